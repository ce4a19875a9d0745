#include "platform/content/libyaml_tree.h"

#include <yaml-cpp/yaml.h>
#include <yaml.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Halbrook {
namespace {

// yaml-cpp's plain scalars that stand for "no value".
bool IsNullText(const char* text, std::size_t length) {
    const std::string_view value(text, length);
    return value.empty() || value == "~" || value == "null" || value == "Null" || value == "NULL";
}

class Parser {
  public:
    explicit Parser(const std::string& text) {
        yaml_parser_initialize(&parser_);
        yaml_parser_set_input_string(&parser_, reinterpret_cast<const unsigned char*>(text.data()),
                                     text.size());
    }
    ~Parser() { yaml_parser_delete(&parser_); }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    // False on a syntax error.
    bool Next(yaml_event_t& event) { return yaml_parser_parse(&parser_, &event) != 0; }

  private:
    yaml_parser_t parser_{};
};

struct EventHolder {
    yaml_event_t event{};
    ~EventHolder() { yaml_event_delete(&event); }
};

// A list or map being filled, with its anchor and, for a map, a key waiting for its value.
struct OpenNode {
    YAML::Node node;
    std::string anchor;
    std::optional<YAML::Node> key;
    std::size_t valuesBefore;
};

// A named node and the number of values it stands for.
struct Anchored {
    YAML::Node node;
    std::size_t values;
};

// Also counts the values the document stands for, each alias as all the node it names does.
class DocumentBuilder {
  public:
    void Add(YAML::Node node, std::size_t values = 1) {
        values_ += values;
        if (open_.empty()) {
            root_ = std::move(node);
            return;
        }
        OpenNode& parent = open_.back();
        if (parent.node.IsSequence()) {
            parent.node.push_back(node);
        } else if (!parent.key) {
            parent.key = std::move(node);
        } else {
            parent.node.force_insert(*parent.key, node);
            parent.key.reset();
        }
    }
    void Scalar(YAML::Node node, const std::string& anchor) {
        if (!anchor.empty()) anchors_[anchor] = {node, 1};
        Add(std::move(node));
    }
    // A list or map joins its parent before it is filled: each node then joins a tree that
    // already holds its parent's memory, where yaml-cpp merges one node instead of a subtree.
    void Open(YAML::NodeType::value type, std::string anchor) {
        YAML::Node node(type);
        const std::size_t before = values_;
        Add(node);
        open_.push_back({std::move(node), std::move(anchor), std::nullopt, before});
    }
    void Close() {
        const OpenNode& done = open_.back();
        if (!done.anchor.empty()) anchors_[done.anchor] = {done.node, values_ - done.valuesBefore};
        open_.pop_back();
    }
    // An alias of a node not yet complete (one inside the node it names) is left to yaml-cpp.
    bool Alias(const std::string& anchor) {
        const auto found = anchors_.find(anchor);
        if (found == anchors_.end()) return false;
        Add(found->second.node, found->second.values);
        return true;
    }
    std::size_t Values() const { return values_; }
    YAML::Node Root() const { return root_; }

  private:
    YAML::Node root_{YAML::NodeType::Null};
    std::vector<OpenNode> open_;
    std::unordered_map<std::string, Anchored> anchors_;
    std::size_t values_ = 0;
};

std::string Text(const yaml_char_t* text) {
    return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

}  // namespace

bool ReadYamlTree(const std::string& text, std::size_t maxValues, YAML::Node& tree) {
    Parser parser(text);
    DocumentBuilder builder;
    for (;;) {
        EventHolder holder;
        yaml_event_t& event = holder.event;
        if (!parser.Next(event)) return false;
        if (builder.Values() > maxValues) return false;
        switch (event.type) {
            case YAML_STREAM_START_EVENT:
            case YAML_DOCUMENT_START_EVENT:
            case YAML_NO_EVENT:
                break;
            // Like yaml-cpp's Load, only the first document counts.
            case YAML_DOCUMENT_END_EVENT:
            case YAML_STREAM_END_EVENT:
                tree = builder.Root();
                return true;
            case YAML_ALIAS_EVENT:
                if (!builder.Alias(Text(event.data.alias.anchor))) return false;
                break;
            case YAML_SCALAR_EVENT: {
                const auto& scalar = event.data.scalar;
                if (scalar.tag) return false;
                const char* value = reinterpret_cast<const char*>(scalar.value);
                YAML::Node node =
                    scalar.style == YAML_PLAIN_SCALAR_STYLE && IsNullText(value, scalar.length)
                        ? YAML::Node(YAML::NodeType::Null)
                        : YAML::Node(std::string(value, scalar.length));
                builder.Scalar(std::move(node), Text(scalar.anchor));
                break;
            }
            case YAML_SEQUENCE_START_EVENT:
                if (event.data.sequence_start.tag) return false;
                builder.Open(YAML::NodeType::Sequence, Text(event.data.sequence_start.anchor));
                break;
            case YAML_MAPPING_START_EVENT:
                if (event.data.mapping_start.tag) return false;
                builder.Open(YAML::NodeType::Map, Text(event.data.mapping_start.anchor));
                break;
            case YAML_SEQUENCE_END_EVENT:
            case YAML_MAPPING_END_EVENT:
                builder.Close();
                break;
        }
    }
}

}  // namespace Halbrook
