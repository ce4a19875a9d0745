// One list of a component's tunable fields and references serves loading from content/,
// cloning (reference remapping) and the tuning tools. A component names each field once in
// VisitFields; each visitor does its own job with the list.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/quat.h"
#include "platform/core/vec2.h"
#include "platform/core/vec3.h"
#include "platform/scene/field_range.h"

namespace Halbrook {

class Component;
class GameObject;

class FieldVisitor {
  public:
    using ComponentMatcher = std::function<bool(Component*)>;

    virtual ~FieldVisitor() = default;

    virtual void Field(std::string_view name, float& value) = 0;
    virtual void Field(std::string_view name, int& value) = 0;
    virtual void Field(std::string_view name, bool& value) = 0;
    virtual void Field(std::string_view name, std::string& value) = 0;
    virtual void Field(std::string_view name, Vec2& value) = 0;
    virtual void Field(std::string_view name, Vec3& value) = 0;
    virtual void Field(std::string_view name, Quat& value) = 0;
    virtual void Field(std::string_view name, Color& value) = 0;
    // A fixed number of floats (five zone values, say).
    virtual void Field(std::string_view name, std::span<float> values) = 0;
    virtual void Field(std::string_view name, std::vector<float>& values) = 0;
    // A tunable with its declared range. A visitor that takes values in from outside refuses one
    // outside the range; every other visitor sees the plain field.
    virtual void Field(std::string_view name, float& value, FieldRange) { Field(name, value); }
    virtual void Field(std::string_view name, int& value, FieldRange) { Field(name, value); }
    virtual void Field(std::string_view name, std::span<float> values, FieldRange) {
        Field(name, values);
    }
    // An enumeration stored as its index into `names`.
    virtual void Enum(std::string_view name, int& value, std::span<const char* const> names) = 0;

    virtual void ObjectRef(std::string_view name, GameObject*& ref) = 0;
    // `matches` tells whether a component is of the field's type.
    virtual void ComponentRef(std::string_view name, Component*& ref,
                              const ComponentMatcher& matches) = 0;

    // A record embedded in the component; the fields visited until EndGroup belong to it.
    virtual void BeginGroup(std::string_view name) = 0;
    virtual void EndGroup() = 0;
    // A list of `size` items; returns the size the list must have (a loader may change it).
    // Each item is visited between BeginItem and EndItem with empty field names for scalars.
    virtual std::size_t BeginList(std::string_view name, std::size_t size) = 0;
    virtual void BeginItem(std::size_t index) = 0;
    virtual void EndItem() = 0;
    virtual void EndList() = 0;

    template <class E>
    requires std::is_enum_v<E>
    void Enum(std::string_view name, E& value, std::span<const char* const> names) {
        int index = static_cast<int>(value);
        Enum(name, index, names);
        value = static_cast<E>(index);
    }

    template <class T>
    void Ref(std::string_view name, T*& ref) {
        if constexpr (std::is_same_v<T, GameObject>) {
            ObjectRef(name, ref);
        } else {
            Component* component = dynamic_cast<Component*>(ref);
            ComponentRef(name, component,
                         [](Component* c) { return dynamic_cast<T*>(c) != nullptr; });
            ref = component ? dynamic_cast<T*>(component) : nullptr;
        }
    }

    template <class T>
    void Group(std::string_view name, T& record) {
        BeginGroup(name);
        record.VisitFields(*this);
        EndGroup();
    }

    // A list of records, each with its own VisitFields.
    template <class T>
    void List(std::string_view name, std::vector<T>& items) {
        items.resize(BeginList(name, items.size()));
        for (std::size_t i = 0; i < items.size(); ++i) {
            BeginItem(i);
            items[i].VisitFields(*this);
            EndItem();
        }
        EndList();
    }

    template <class T>
    void RefList(std::string_view name, std::vector<T*>& refs) {
        refs.resize(BeginList(name, refs.size()), nullptr);
        for (std::size_t i = 0; i < refs.size(); ++i) {
            BeginItem(i);
            Ref("", refs[i]);
            EndItem();
        }
        EndList();
    }
};

// A visitor that ignores everything but references; the base for remapping and reference walks.
class ReferenceVisitor : public FieldVisitor {
  public:
    void Field(std::string_view, float&) override {}
    void Field(std::string_view, int&) override {}
    void Field(std::string_view, bool&) override {}
    void Field(std::string_view, std::string&) override {}
    void Field(std::string_view, Vec2&) override {}
    void Field(std::string_view, Vec3&) override {}
    void Field(std::string_view, Quat&) override {}
    void Field(std::string_view, Color&) override {}
    void Field(std::string_view, std::span<float>) override {}
    void Field(std::string_view, std::vector<float>&) override {}
    void Enum(std::string_view, int&, std::span<const char* const>) override {}
    void BeginGroup(std::string_view) override {}
    void EndGroup() override {}
    std::size_t BeginList(std::string_view, std::size_t size) override { return size; }
    void BeginItem(std::size_t) override {}
    void EndItem() override {}
    void EndList() override {}
};

}  // namespace Halbrook
