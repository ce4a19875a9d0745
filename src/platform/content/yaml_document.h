// A content file's YAML as the loaders read it: fast first (libyaml's nodes, without lines),
// and, when the file is refused from those nodes, again with lines (yaml-cpp's), so that the
// error names the line the fault is on. The page reads every file with lines.
#pragma once

#include <functional>
#include <string>

namespace YAML {
class Node;
}

namespace Halbrook {

// The root of `text`, the contents of `file`, read with lines: the alias check first, and a
// syntax error named with its line.
YAML::Node ReadYamlWithLines(const std::string& text, const std::string& file);

// Runs `build` on the root of `text` (the contents of `file`) read fast, telling it whether the
// nodes carry lines; when `build` refuses this file from nodes without lines, it runs again on
// nodes read with them, so that the error names its line. `build` must leave nothing behind
// when it throws.
void BuildWithLines(const std::string& text, const std::string& file,
                    const std::function<void(const YAML::Node& root, bool marked)>& build);

}  // namespace Halbrook
