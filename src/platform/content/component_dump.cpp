/*
 * Turns a component into YAML text by having it visit its own fields. DumpComponent opens a map
 * with the type name, passes a YamlFieldWriter to VisitFields and closes the map. The writer's
 * fields, groups and lists go through Key, which writes the name and settles the form of a list
 * item. The references it is given could be changed, but it only reads them. Begin and End calls
 * must pair up, or the emitter's nesting and the items_ stack go wrong.
 */
#include "platform/content/component_dump.h"

#include <yaml-cpp/yaml.h>

#include <charconv>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace Halbrook {
namespace {

class YamlFieldWriter final : public FieldVisitor {
  public:
    explicit YamlFieldWriter(YAML::Emitter& out) : out_(out) {}

    void Field(std::string_view name, float& value) override { Key(name) << Number(value); }
    void Field(std::string_view name, int& value) override { Key(name) << value; }
    void Field(std::string_view name, bool& value) override { Key(name) << value; }
    void Field(std::string_view name, std::string& value) override {
        // The quotes keep text such as true or 12 a string when it is read back.
        Key(name) << YAML::DoubleQuoted << value;
    }
    void Field(std::string_view name, Vec2& value) override { Numbers(name, {value.x, value.y}); }
    void Field(std::string_view name, Vec3& value) override {
        Numbers(name, {value.x, value.y, value.z});
    }
    void Field(std::string_view name, Quat& value) override {
        // A rotation is written as three Euler angles, not as its four components.
        const Vec3 degrees = value.EulerAngles();
        Numbers(name, {degrees.x, degrees.y, degrees.z});
    }
    void Field(std::string_view name, Color& value) override {
        Numbers(name, {value.r, value.g, value.b, value.a});
    }
    void Field(std::string_view name, std::span<float> values) override {
        Numbers(name, std::vector<float>(values.begin(), values.end()));
    }
    void Field(std::string_view name, std::vector<float>& values) override {
        Numbers(name, values);
    }
    void Enum(std::string_view name, int& value, std::span<const char* const> names) override {
        // A value with no name is written as its number, so it is not lost: with three names, 2
        // gives the last name and 5 gives 5.
        if (value >= 0 && static_cast<std::size_t>(value) < names.size()) {
            Key(name) << names[static_cast<std::size_t>(value)];
        } else {
            Key(name) << value;
        }
    }
    void ObjectRef(std::string_view name, GameObject*& ref) override { Path(name, ref); }
    void ComponentRef(std::string_view name, Component*& ref, const ComponentMatcher&) override {
        // Only the path of the component's object is written, so the text does not say which of
        // the object's components was meant.
        Path(name, ref ? &ref->GetGameObject() : nullptr);
    }
    void BeginGroup(std::string_view name) override { Key(name) << YAML::BeginMap; }
    void EndGroup() override { out_ << YAML::EndMap; }
    std::size_t BeginList(std::string_view name, std::size_t size) override {
        Key(name) << YAML::BeginSeq;
        return size;
    }
    // Nothing is written yet: whether the item is a map is known only at its first field.
    void BeginItem(std::size_t) override { items_.push_back(Item::Empty); }
    void EndItem() override {
        if (items_.back() == Item::Map) out_ << YAML::EndMap;
        // An item without fields is written as {}, so the list keeps its number of entries.
        if (items_.back() == Item::Empty) out_ << YAML::Flow << YAML::BeginMap << YAML::EndMap;
        items_.pop_back();
    }
    void EndList() override { out_ << YAML::EndSeq; }

  private:
    // A list item is a bare value when it is read with an empty name, otherwise a map.
    enum class Item { Empty, Value, Map };

    YAML::Emitter& Key(std::string_view name) {
        // Only an item's first field decides its form. An empty name leaves a bare value, as in "-
        // 3"; a name opens a map, which EndItem closes.
        if (!items_.empty() && items_.back() == Item::Empty) {
            items_.back() = name.empty() ? Item::Value : Item::Map;
            if (!name.empty()) out_ << YAML::BeginMap;
        }
        if (!name.empty()) out_ << YAML::Key << std::string(name) << YAML::Value;
        return out_;
    }
    // The shortest text that reads back as the same float (0.1, not 0.100000001).
    static std::string Number(float value) {
        if (value == 0.0f) value = 0.0f;  // no "-0" in content files
        char text[32];
        // std::to_chars writes no terminating zero, so the text's end comes from result.ptr.
        const auto result = std::to_chars(text, text + sizeof text, value);
        return std::string(text, result.ptr);
    }
    void Numbers(std::string_view name, const std::vector<float>& values) {
        // Flow style keeps the numbers on one line, as in [1, 2, 3].
        Key(name) << YAML::Flow << YAML::BeginSeq;
        for (float value : values)
            out_ << Number(value);
        out_ << YAML::EndSeq;
    }
    void Path(std::string_view name, GameObject* object) {
        if (object == nullptr) {
            // An empty reference still gets its key, with null as the value.
            Key(name) << YAML::Null;
            return;
        }
        std::string path = object->Name();
        // Climbs to the root, putting each parent in front: Gun under Tank under Level gives
        // Level/Tank/Gun.
        for (GameObject* parent = object->Parent(); parent; parent = parent->Parent()) {
            path = parent->Name() + "/" + path;
        }
        Key(name) << path;
    }

    YAML::Emitter& out_;
    // One entry for each open list item, the innermost last, so lists can nest.
    std::vector<Item> items_;
};

}  // namespace

std::string DumpComponent(Component& component) {
    YAML::Emitter out;
    out << YAML::BeginMap << YAML::Key << "type" << YAML::Value << component.TypeName();
    YamlFieldWriter writer(out);
    component.VisitFields(writer);
    out << YAML::EndMap;
    // The emitter owns this text; returning a std::string copies it before the emitter is
    // destroyed.
    return out.c_str();
}

}  // namespace Halbrook
