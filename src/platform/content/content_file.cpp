#include "platform/content/content_file.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "platform/content/content_error.h"

namespace Halbrook {
namespace {

// Counts the values the document stands for as the parser meets them; an alias counts as the
// whole node it names.
class AliasCounter final : public YAML::EventHandler {
  public:
    explicit AliasCounter(const std::string& file) : file_(file) {}

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Leaf(mark, anchor); }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  const std::string&) override {
        Leaf(mark, anchor);
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto named = sizes_.find(anchor);
        if (named == sizes_.end()) {
            throw ContentError(file_, mark.line + 1,
                               "an alias stands inside the node it names, which would contain "
                               "itself without end");
        }
        Add(mark, named->second);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Open(mark, anchor);
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Open(mark, anchor);
    }
    void OnMapEnd() override { Close(); }

  private:
    struct OpenNode {
        YAML::anchor_t anchor;
        std::size_t countBefore;
    };

    void Add(const YAML::Mark& mark, std::size_t values) {
        count_ += values;
        if (count_ > kMaxYamlValues) {
            throw ContentError(file_, mark.line + 1,
                               "the file stands for more than " + std::to_string(kMaxYamlValues) +
                                   " values once its aliases are expanded");
        }
    }
    void Leaf(const YAML::Mark& mark, YAML::anchor_t anchor) {
        Add(mark, 1);
        if (anchor != YAML::NullAnchor) sizes_[anchor] = 1;
    }
    void Open(const YAML::Mark& mark, YAML::anchor_t anchor) {
        open_.push_back({anchor, count_});
        Add(mark, 1);
    }
    void Close() {
        const OpenNode node = open_.back();
        open_.pop_back();
        if (node.anchor != YAML::NullAnchor) sizes_[node.anchor] = count_ - node.countBefore;
    }

    const std::string& file_;
    std::size_t count_ = 0;
    std::vector<OpenNode> open_;
    std::unordered_map<YAML::anchor_t, std::size_t> sizes_;
};

}  // namespace

std::string ReadContentFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (fs::is_directory(status)) {
        throw ContentError(path, 0, "a folder stands where the file should be");
    }
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        throw ContentError(path, 0, "not an ordinary file (a FIFO, a socket or a device)");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(path, 0, "cannot open the file");
    if (fs::file_size(path, error) > kMaxContentFileBytes) {
        throw ContentError(path, 0,
                           "the file is larger than " +
                               std::to_string(kMaxContentFileBytes / (1024 * 1024)) + " MB");
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw ContentError(path, 0, "cannot read the file");
    return text.str();
}

void CheckYamlAliases(const std::string& text, const std::string& file) {
    std::istringstream in(text);
    YAML::Parser parser(in);
    AliasCounter counter(file);
    try {
        while (parser.HandleNextDocument(counter)) {
        }
    } catch (const YAML::ParserException&) {
        // The parser proper reports it, with its own line.
    }
}

}  // namespace Halbrook
