#include "platform/content/yaml_field_reader.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "platform/content/content_error.h"
#include "platform/scene/game_object.h"

namespace Halbrook {
namespace {

// For records, lists and references, absent and empty (`~`, or a key with nothing after it)
// both mean "not given"; a value field left empty is a mistake in the file.
bool Present(const YAML::Node& node) {
    return node.IsDefined() && !node.IsNull();
}

// An empty path adds no dot, so a field of the outer map reads "speed", while a nested one reads
// "zones[2].speed".
std::string Join(const std::string& path, std::string_view name) {
    return path.empty() ? std::string(name) : path + "." + std::string(name);
}

// What the file has instead of the expected value, for messages.
std::string Found(const YAML::Node& node) {
    if (!node.IsDefined() || node.IsNull()) return ", but it is empty";
    if (node.IsScalar()) return ", not '" + node.Scalar() + "'";
    if (node.IsSequence()) return ", not a list";
    return ", not a map";
}

// Takes '#' followed by three or four pairs of hex digits: "#FF8000" gives 1, 128/255 (about 0.5)
// and 0, with alpha left at 1. `color` is written only once every pair has parsed, so a failure
// leaves it as it was.
bool ParseHexColor(std::string_view text, Color& color) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return false;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; 1 + 2 * i < text.size(); ++i) {
        const char* first = text.data() + 1 + 2 * i;
        unsigned value = 0;
        const auto [end, error] = std::from_chars(first, first + 2, value, 16);
        // from_chars stops at the first character that is not a digit and still reports success,
        // so "1G" is caught only by comparing `end`.
        if (error != std::errc() || end != first + 2) return false;
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    color = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

}  // namespace

// One level of nesting: the outer map, a group, a list or a list item.
struct YamlFieldReader::Frame {
    // Not present when the file leaves the record out: its fields keep their values.
    YAML::Node node;
    // "speedController", "zones[2]"; empty for the outer map.
    std::string path;
    // Names asked for so far in this map, whether or not the file has them; RejectUnknown compares
    // the map's keys with these.
    std::vector<std::string> known;
};

YamlFieldReader::YamlFieldReader(std::string file, const YAML::Node& fields, std::string owner,
                                 Pass pass, GameObject* pathBase, bool pathBaseIsObject)
    : file_(std::move(file)),
      owner_(std::move(owner)),
      pass_(pass),
      pathBase_(pathBase),
      pathBaseIsObject_(pathBaseIsObject) {
    // This frame stays at the front for the reader's whole life, which is what RejectUnknownKeys
    // relies on.
    frames_.push_back(Frame{fields, "", {}});
}

// Defined here because destroying `frames_` needs the complete Frame, which the header only
// declares.
YamlFieldReader::~YamlFieldReader() = default;

// Goes straight to Lookup, so it returns the value in either pass. Lookup searches the innermost
// frame, so the outer map is reached only while no group or list is open.
YAML::Node YamlFieldReader::Take(std::string_view key) {
    return Lookup(key);
}

void YamlFieldReader::RejectUnknownKeys() const {
    RejectUnknown(frames_.front());
}

YAML::Node YamlFieldReader::Lookup(std::string_view name) {
    Frame& frame = frames_.back();
    // A list item read as a whole (a number, a reference).
    if (name.empty()) return frame.node;
    // Inside a record the file leaves out, every name comes back undefined, and so the fields keep
    // their values.
    if (!Present(frame.node)) return YAML::Node(YAML::NodeType::Undefined);
    // BeginGroup has already checked its node, but BeginItem has not: a bare number in a list of
    // records is caught here, at the first field asked for by name.
    if (!frame.node.IsMap()) {
        Fail(frame.node, "field '" + frame.path + "' of " + owner_ + " must be a map of fields" +
                             Found(frame.node));
    }
    // Recorded before the search, so an absent field is known too. The first matching key wins
    // below; a second one is left for RejectUnknown to report.
    frame.known.emplace_back(name);
    // Walks the entries instead of indexing the map, because the key node itself is needed for its
    // line.
    for (const auto& entry : frame.node) {
        if (entry.first.IsScalar() && entry.first.Scalar() == name) {
            keyLine_ = entry.first.Mark().line + 1;
            return entry.second;
        }
    }
    return YAML::Node(YAML::NodeType::Undefined);
}

// Lookup runs before the pass is tested, since it also records the name as known. In the
// references pass the undefined result makes each value field return without touching its target.
YAML::Node YamlFieldReader::ValueOf(std::string_view name) {
    YAML::Node node = Lookup(name);
    if (pass_ != Pass::Values) return YAML::Node(YAML::NodeType::Undefined);
    return node;
}

std::string YamlFieldReader::FieldName(std::string_view name) const {
    const std::string& path = frames_.back().path;
    return name.empty() ? path : Join(path, name);
}

std::string YamlFieldReader::Problem(std::string_view name, const std::string& what) const {
    return "field '" + FieldName(name) + "' of " + owner_ + " " + what;
}

// Picks the best line it can: the node's own, then that of the last key found, then that of the
// nearest enclosing frame. yaml-cpp counts lines from zero, hence the + 1. If no frame has a
// defined node either, the line stays 0.
void YamlFieldReader::Fail(const YAML::Node& at, const std::string& message) const {
    int line = 0;
    if (at.IsDefined() && !at.IsNull()) {
        line = at.Mark().line + 1;
    } else if (keyLine_ > 0) {
        // An empty value is marked where the parser found the next thing: name the key's line.
        line = keyLine_;
    } else {
        for (auto frame = frames_.rbegin(); frame != frames_.rend() && line == 0; ++frame) {
            if (frame->node.IsDefined()) line = frame->node.Mark().line + 1;
        }
    }
    throw ContentError(file_, line, message);
}

float YamlFieldReader::Number(const YAML::Node& node, std::string_view name,
                              const std::string& shape) const {
    float value = 0.0f;
    // YAML can spell infinity and not-a-number (.inf, .nan), and these convert without error, so
    // isfinite has to refuse them.
    if (!node.IsDefined() || !node.IsScalar() || !YAML::convert<float>::decode(node, value) ||
        !std::isfinite(value)) {
        Fail(node, Problem(name, "must be " + shape + Found(node)));
    }
    return value;
}

// `shape` describes the whole field, so a bad item is reported as, say, "must be [x, y], not 'a'".
// An empty list passes and gives no numbers.
std::vector<float> YamlFieldReader::Numbers(const YAML::Node& node, std::string_view name,
                                            const std::string& shape) const {
    if (!node.IsSequence()) Fail(node, Problem(name, "must be " + shape + Found(node)));
    std::vector<float> numbers;
    for (const YAML::Node& item : node)
        numbers.push_back(Number(item, name, shape));
    return numbers;
}

// Callers index the result without checking, relying on exactly `count` numbers. Items are
// converted first, so a bad number is reported before a wrong count.
std::vector<float> YamlFieldReader::Fixed(const YAML::Node& node, std::string_view name,
                                          std::size_t count, const std::string& shape) const {
    std::vector<float> numbers = Numbers(node, name, shape);
    if (numbers.size() != count) {
        Fail(node, Problem(name, "must be " + shape + ", but it has " +
                                     std::to_string(numbers.size()) + " numbers"));
    }
    return numbers;
}

void YamlFieldReader::Field(std::string_view name, float& value) {
    const YAML::Node node = ValueOf(name);
    // Tests IsDefined, not Present: an omitted key keeps the old value, but a key with nothing
    // after it must reach Number and fail there.
    if (node.IsDefined()) value = Number(node, name, "a number");
}

void YamlFieldReader::Field(std::string_view name, int& value) {
    const YAML::Node node = ValueOf(name);
    if (!node.IsDefined()) return;
    // The conversion must use up the whole text, so 2.5 is refused instead of being cut to 2.
    if (!node.IsScalar() || !YAML::convert<int>::decode(node, value)) {
        Fail(node, Problem(name, "must be a whole number" + Found(node)));
    }
}

void YamlFieldReader::Field(std::string_view name, bool& value) {
    const YAML::Node node = ValueOf(name);
    if (!node.IsDefined()) return;
    if (!node.IsScalar() || !YAML::convert<bool>::decode(node, value)) {
        Fail(node, Problem(name, "must be true or false" + Found(node)));
    }
}

void YamlFieldReader::Field(std::string_view name, std::string& value) {
    const YAML::Node node = ValueOf(name);
    if (!node.IsDefined()) return;
    // A key with nothing after it is null, not a scalar, and fails; a quoted "" is a scalar and
    // sets an empty string.
    if (!node.IsScalar()) Fail(node, Problem(name, "must be text" + Found(node)));
    value = node.Scalar();
}

void YamlFieldReader::Field(std::string_view name, Vec2& value) {
    const YAML::Node node = ValueOf(name);
    if (!node.IsDefined()) return;
    const std::vector<float> xy = Fixed(node, name, 2, "[x, y]");
    value = {xy[0], xy[1]};
}

void YamlFieldReader::Field(std::string_view name, Vec3& value) {
    const YAML::Node node = ValueOf(name);
    if (!node.IsDefined()) return;
    const std::vector<float> xyz = Fixed(node, name, 3, "[x, y, z]");
    value = {xyz[0], xyz[1], xyz[2]};
}

void YamlFieldReader::Field(std::string_view name, Quat& value) {
    const YAML::Node node = ValueOf(name);
    if (!node.IsDefined()) return;
    const std::vector<float> degrees = Fixed(node, name, 3, "Euler degrees [x, y, z]");
    value = Quat::Euler(degrees[0], degrees[1], degrees[2]);
}

void YamlFieldReader::Field(std::string_view name, Color& value) {
    const YAML::Node node = ValueOf(name);
    if (!node.IsDefined()) return;
    const std::string shape = "[r, g, b], [r, g, b, a] or \"#RRGGBB\"";
    if (node.IsNull()) {
        // `color: #FF0000` is a comment to YAML: the hex text needs quotes.
        Fail(node, Problem(name, "must be " + shape +
                                     ", but it is empty (quote a hex colour: "
                                     "a bare # starts a comment)"));
    }
    if (node.IsScalar()) {
        if (!ParseHexColor(node.Scalar(), value)) {
            Fail(node, Problem(name, "must be " + shape + " or \"#RRGGBBAA\"" + Found(node)));
        }
        return;
    }
    const std::vector<float> channels = Numbers(node, name, shape);
    if (channels.size() != 3 && channels.size() != 4) {
        Fail(node, Problem(name, "must be " + shape + ", but it has " +
                                     std::to_string(channels.size()) + " numbers"));
    }
    // Only lists need this check, as hex pairs divided by 255 cannot leave the range. A list such
    // as [255, 0, 0] ends here.
    if (std::any_of(channels.begin(), channels.end(), [](float c) { return c < 0 || c > 1; })) {
        Fail(node, Problem(name, "has a channel outside 0 to 1 (for 0 to 255, write \"#RRGGBB\")"));
    }
    // Three channels set alpha to 1; the alpha the field had before is not kept.
    value = {channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1.0f};
}

void YamlFieldReader::Field(std::string_view name, std::span<float> values) {
    const YAML::Node node = ValueOf(name);
    if (!node.IsDefined()) return;
    const std::vector<float> numbers =
        Fixed(node, name, values.size(), "a list of " + std::to_string(values.size()) + " numbers");
    std::copy(numbers.begin(), numbers.end(), values.begin());
}

void YamlFieldReader::Field(std::string_view name, float& value, FieldRange range) {
    const YAML::Node node = ValueOf(name);
    if (!node.IsDefined()) return;
    const float read = Number(node, name, "a number");
    CheckRange(node, FieldName(name), read, range);
    value = read;
}

void YamlFieldReader::Field(std::string_view name, int& value, FieldRange range) {
    int read = value;
    Field(name, read);
    CheckRange(ValueOf(name), FieldName(name), read, range);
    value = read;
}

void YamlFieldReader::Field(std::string_view name, std::span<float> values, FieldRange range) {
    const YAML::Node node = ValueOf(name);
    if (!node.IsDefined()) return;
    const std::vector<float> numbers =
        Fixed(node, name, values.size(), "a list of " + std::to_string(values.size()) + " numbers");
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        CheckRange(node[i], FieldName(name) + "[" + std::to_string(i) + "]", numbers[i], range);
    }
    std::copy(numbers.begin(), numbers.end(), values.begin());
}

void YamlFieldReader::CheckRange(const YAML::Node& at, const std::string& field, double value,
                                 FieldRange range) const {
    if (!at.IsDefined() || range.Contains(value)) return;
    Fail(at, owner_ + ": " + range.Refusal(field, value));
}

// Replaces the whole vector with whatever length the file has, so [] empties it.
void YamlFieldReader::Field(std::string_view name, std::vector<float>& values) {
    const YAML::Node node = ValueOf(name);
    if (node.IsDefined()) values = Numbers(node, name, "a list of numbers");
}

// Stores the position in `names`, so their order must match the enum's numbering from 0. The
// comparison is exact, case included, and a list or map falls through to the same error as an
// unknown word.
void YamlFieldReader::Enum(std::string_view name, int& value, std::span<const char* const> names) {
    const YAML::Node node = ValueOf(name);
    if (!node.IsDefined()) return;
    if (node.IsScalar()) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (node.Scalar() == names[i]) {
                value = static_cast<int>(i);
                return;
            }
        }
    }
    std::string choices;
    for (const char* choice : names)
        choices += (choices.empty() ? "" : ", ") + std::string(choice);
    Fail(node, Problem(name, "must be one of " + choices + Found(node)));
}

// Descends one child per segment from `pathBase_`, which must not be null. "Player/Body" first
// looks for "Player" among the base's children, then for "Body" among that object's; with no slash
// left, the second match is returned.
GameObject* YamlFieldReader::Resolve(const YAML::Node& node, std::string_view name) const {
    const std::string shape = "an object path like \"Player/Body\"";
    if (!node.IsScalar() || node.Scalar().empty()) {
        Fail(node, Problem(name, "must be " + shape + Found(node)));
    }
    const std::string& path = node.Scalar();
    if (pathBaseIsObject_ && path == ".") return pathBase_;
    GameObject* current = pathBase_;
    std::string_view rest = path;
    while (true) {
        const std::size_t slash = rest.find('/');
        const std::string_view segment = rest.substr(0, slash);
        GameObject* next = nullptr;
        for (std::size_t i = 0; i < current->ChildCount(); ++i) {
            // The scan goes on after a match, because names among siblings need not be unique and
            // an ambiguous path must fail instead of picking the first.
            if (current->Child(i).Name() != segment) continue;
            if (next) {
                Fail(node, Problem(name, "refers to '" + path +
                                             "', but more than one object there "
                                             "is named '" +
                                             std::string(segment) + "'"));
            }
            next = &current->Child(i);
        }
        if (next == nullptr) {
            Fail(node, Problem(name, "refers to '" + path + "', but there is no such object"));
        }
        current = next;
        if (slash == std::string_view::npos) return current;
        rest = rest.substr(slash + 1);
    }
}

void YamlFieldReader::ObjectRef(std::string_view name, GameObject*& ref) {
    const YAML::Node node = Lookup(name);
    // The lookup above has already marked the name as known, so the values pass does not reject a
    // reference key it leaves unread.
    if (pass_ != Pass::References || !Present(node)) return;
    ref = Resolve(node, name);
}

void YamlFieldReader::ComponentRef(std::string_view name, Component*& ref,
                                   const ComponentMatcher& matches) {
    const YAML::Node node = Lookup(name);
    if (pass_ != Pass::References || !Present(node)) return;
    const GameObject& object = *Resolve(node, name);
    std::string types;
    // The first component that matches wins, in the object's own order. The type names gathered on
    // the way serve only the error message.
    for (const auto& component : object.Components()) {
        if (matches(component.get())) {
            ref = component.get();
            return;
        }
        types += (types.empty() ? "" : ", ") + std::string(component->TypeName());
    }
    Fail(node, Problem(name, "refers to '" + node.Scalar() +
                                 "', which has no component of the field's type (it has: " +
                                 (types.empty() ? "none" : types) + ")"));
}

void YamlFieldReader::BeginGroup(std::string_view name) {
    const YAML::Node node = Lookup(name);
    if (Present(node) && !node.IsMap()) {
        Fail(node, Problem(name, "must be a map of fields" + Found(node)));
    }
    // Pushed even when the group is absent, so EndGroup has a frame to pop and the fields in
    // between find nothing to read.
    frames_.push_back(Frame{node, FieldName(name), {}});
}

void YamlFieldReader::EndGroup() {
    // Must come before the pop, which discards the names known for this record.
    if (pass_ == Pass::Values) RejectUnknown(frames_.back());
    frames_.pop_back();
}

// Returns how many items to visit: the file's count if the list is given, otherwise the caller's
// `size`. So [] gives 0, while a missing or empty key gives `size` back.
std::size_t YamlFieldReader::BeginList(std::string_view name, std::size_t size) {
    const YAML::Node node = Lookup(name);
    if (Present(node) && !node.IsSequence()) {
        Fail(node, Problem(name, "must be a list" + Found(node)));
    }
    frames_.push_back(Frame{node, FieldName(name), {}});
    return Present(node) ? node.size() : size;
}

void YamlFieldReader::BeginItem(std::size_t index) {
    const Frame& list = frames_.back();
    YAML::Node item = Present(list.node) ? list.node[index] : YAML::Node(YAML::NodeType::Undefined);
    // The new Frame is built from `list.path` before push_back can move the vector's storage and
    // leave `list` dangling.
    frames_.push_back(Frame{item, list.path + "[" + std::to_string(index) + "]", {}});
}

void YamlFieldReader::EndItem() {
    // An item that is a plain number or a reference has no keys, and RejectUnknown lets it
    // through.
    if (pass_ == Pass::Values) RejectUnknown(frames_.back());
    frames_.pop_back();
}

// The list frame has no keys of its own to check; each item was checked in EndItem.
void YamlFieldReader::EndList() {
    frames_.pop_back();
}

void YamlFieldReader::RejectUnknown(const Frame& frame) const {
    if (!Present(frame.node) || !frame.node.IsMap()) return;
    std::vector<std::string> seen;
    for (const auto& entry : frame.node) {
        const YAML::Node& key = entry.first;
        if (!key.IsScalar()) Fail(key, "a key in " + owner_ + " must be a plain name");
        const std::string field = Join(frame.path, key.Scalar());
        // Lookup reads only the first of two equal keys, so without this the second would be
        // silently ignored.
        if (std::find(seen.begin(), seen.end(), key.Scalar()) != seen.end()) {
            Fail(key, "field '" + field + "' of " + owner_ + " is written twice");
        }
        seen.push_back(key.Scalar());
        if (std::find(frame.known.begin(), frame.known.end(), key.Scalar()) == frame.known.end()) {
            Fail(key, "field '" + field + "' is not a field of " + owner_);
        }
    }
}

}  // namespace Halbrook
