#include "platform/content/yaml_document.h"

#include <yaml-cpp/yaml.h>

#include <ios>

#include "platform/content/content_error.h"
#include "platform/content/content_file.h"
#include "platform/content/libyaml_tree.h"

namespace Halbrook {

YAML::Node ReadYamlWithLines(const std::string& text, const std::string& file) {
    CheckYamlAliases(text, file);
    try {
        return YAML::Load(text);
    } catch (const YAML::ParserException& error) {
        throw ContentError(file, error.mark.line + 1, "YAML syntax error: " + error.msg);
    } catch (const std::ios_base::failure& error) {
        throw ContentError(file, 0, std::string("cannot read the file: ") + error.what());
    }
}

void BuildWithLines(const std::string& text, const std::string& file,
                    const std::function<void(const YAML::Node& root, bool marked)>& build) {
#ifndef __EMSCRIPTEN__
    // What the fast reader leaves alone, the alias check and yaml-cpp report with a line.
    if (YAML::Node fast; ReadYamlTree(text, kMaxYamlValues, fast)) {
        try {
            build(fast, false);
            return;
        } catch (const ContentError& error) {
            if (error.File() != file) throw;
        }
    }
#endif
    build(ReadYamlWithLines(text, file), true);
}

}  // namespace Halbrook
