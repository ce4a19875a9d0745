// Reads one YAML map of a content file into a component's fields. The component's own
// VisitFields list drives it, so a field is loadable as soon as the component lists it, and a
// key that the component does not list is a mistake in the file. Internal to the content
// loader: only the loader's .cpp files see yaml-cpp.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/field_visitor.h"

namespace YAML {
class Node;
}

namespace Halbrook {

class YamlFieldReader final : public FieldVisitor {
  public:
    // References can point forward in a file, so they are read in a second pass, once every
    // object of the file exists.
    enum class Pass { Values, References };

    // `owner` names what the map describes in messages ("Crusher", "game object 'Player'").
    // References are paths of object names below `pathBase`; when `pathBaseIsObject`, the path
    // "." names `pathBase` itself (a template's root).
    YamlFieldReader(std::string file, const YAML::Node& fields, std::string owner, Pass pass,
                    GameObject* pathBase = nullptr, bool pathBaseIsObject = false);
    ~YamlFieldReader() override;

    // The value under `key` of the outer map (undefined when absent); the key counts as known.
    YAML::Node Take(std::string_view key);
    // Throws for a key of the outer map that no visit or Take asked for, or one written twice.
    void RejectUnknownKeys() const;

    void Field(std::string_view name, float& value) override;
    void Field(std::string_view name, int& value) override;
    void Field(std::string_view name, bool& value) override;
    void Field(std::string_view name, std::string& value) override;
    void Field(std::string_view name, Vec2& value) override;
    void Field(std::string_view name, Vec3& value) override;
    void Field(std::string_view name, Quat& value) override;
    void Field(std::string_view name, Color& value) override;
    void Field(std::string_view name, std::span<float> values) override;
    void Field(std::string_view name, std::vector<float>& values) override;
    void Field(std::string_view name, float& value, FieldRange range) override;
    void Field(std::string_view name, int& value, FieldRange range) override;
    void Field(std::string_view name, std::span<float> values, FieldRange range) override;
    void Enum(std::string_view name, int& value, std::span<const char* const> names) override;
    void ObjectRef(std::string_view name, GameObject*& ref) override;
    void ComponentRef(std::string_view name, Component*& ref,
                      const ComponentMatcher& matches) override;
    void BeginGroup(std::string_view name) override;
    void EndGroup() override;
    std::size_t BeginList(std::string_view name, std::size_t size) override;
    void BeginItem(std::size_t index) override;
    void EndItem() override;
    void EndList() override;

  private:
    struct Frame;

    YAML::Node Lookup(std::string_view name);
    // The value to read in the values pass, or an undefined node when there is none.
    YAML::Node ValueOf(std::string_view name);
    std::string FieldName(std::string_view name) const;
    std::string Problem(std::string_view name, const std::string& what) const;
    [[noreturn]] void Fail(const YAML::Node& at, const std::string& message) const;
    float Number(const YAML::Node& node, std::string_view name, const std::string& shape) const;
    std::vector<float> Numbers(const YAML::Node& node, std::string_view name,
                               const std::string& shape) const;
    std::vector<float> Fixed(const YAML::Node& node, std::string_view name, std::size_t count,
                             const std::string& shape) const;
    // Fails naming the field (its whole path), the value and the range when `value` lies
    // outside `range`.
    void CheckRange(const YAML::Node& at, const std::string& field, double value,
                    FieldRange range) const;
    GameObject* Resolve(const YAML::Node& node, std::string_view name) const;
    void RejectUnknown(const Frame& frame) const;

    std::string file_;
    std::string owner_;
    Pass pass_;
    GameObject* pathBase_;
    bool pathBaseIsObject_;
    std::vector<Frame> frames_;
    // The line of the key last looked up, for messages about its value.
    int keyLine_ = 0;
};

}  // namespace Halbrook
