// Every component type content/ may name survives cloning with all its fields: each field and
// reference its VisitFields lists is given a distinct value that is not the default, the object
// is instantiated, and the clone must read the same through the field list, with references
// into the cloned tree moved into the copy and references out of it kept. A copy constructor
// that forgets a field fails here.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/content/component_dump.h"
#include "platform/content/component_registry.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene.h"
#include "scenes/game_scenes.h"

namespace Halbrook {
namespace {

// What a reference may be pointed at: an object and one component of every registered type on it.
struct RefTargets {
    GameObject* object = nullptr;
    std::vector<Component*> components;
};

// Writes into every field a value of its own that no default has, and points the references
// in turn inside and outside the tree to be cloned.
class DistinctValueWriter final : public FieldVisitor {
  public:
    DistinctValueWriter(RefTargets inside, RefTargets outside)
        : inside_(std::move(inside)), outside_(std::move(outside)) {}

    // References no registered type can fill.
    const std::vector<std::string>& Unfilled() const { return unfilled_; }

    void Field(std::string_view, float& value) override { value = Number(); }
    void Field(std::string_view, int& value) override { value = 1000 + next_++; }
    void Field(std::string_view, bool& value) override { value = !value; }
    void Field(std::string_view, std::string& value) override {
        value = "text " + std::to_string(next_++);
    }
    void Field(std::string_view, Vec2& value) override { value = {Number(), Number()}; }
    void Field(std::string_view, Vec3& value) override { value = {Number(), Number(), Number()}; }
    // A turn of its own about each axis, small enough to read back as the same angles.
    void Field(std::string_view, Quat& value) override {
        value = Quat::Euler(Angle(), Angle(), Angle());
    }
    void Field(std::string_view, Color& value) override {
        value = {Number(), Number(), Number(), Number()};
    }
    void Field(std::string_view, std::span<float> values) override {
        for (float& value : values)
            value = Number();
    }
    void Field(std::string_view, std::vector<float>& values) override {
        values.resize(values.size() + 2);
        for (float& value : values)
            value = Number();
    }
    void Enum(std::string_view, int& value, std::span<const char* const> names) override {
        value = (value + 1) % static_cast<int>(names.size());
    }
    void ObjectRef(std::string_view, GameObject*& ref) override { ref = NextTargets().object; }
    void ComponentRef(std::string_view name, Component*& ref,
                      const ComponentMatcher& matches) override {
        for (Component* candidate : NextTargets().components) {
            if (matches(candidate)) {
                ref = candidate;
                return;
            }
        }
        unfilled_.emplace_back(name);
    }
    void BeginGroup(std::string_view) override {}
    void EndGroup() override {}
    std::size_t BeginList(std::string_view, std::size_t size) override { return size + 2; }
    void BeginItem(std::size_t) override {}
    void EndItem() override {}
    void EndList() override {}

  private:
    float Number() { return 1000.25f + static_cast<float>(next_++); }
    float Angle() { return 1.0f + static_cast<float>(next_++ % 80); }
    const RefTargets& NextTargets() { return refs_++ % 2 == 0 ? inside_ : outside_; }

    RefTargets inside_;
    RefTargets outside_;
    int next_ = 0;
    int refs_ = 0;
    std::vector<std::string> unfilled_;
};

// Where each reference points, a line each: a reference into the tree under `root` as its place
// in that tree (child indices, then the component's index on its object), so that a clone's
// remapped references read like the original's; one out of the tree as the address it holds,
// which the clone must share.
class ReferencePlaceWriter final : public ReferenceVisitor {
  public:
    explicit ReferencePlaceWriter(const GameObject& root) : root_(root) {}

    std::string Text() const { return text_.str(); }

    void ObjectRef(std::string_view name, GameObject*& ref) override {
        text_ << name << ": " << Place(ref) << '\n';
    }
    void ComponentRef(std::string_view name, Component*& ref, const ComponentMatcher&) override {
        text_ << name << ": ";
        if (ref == nullptr) {
            text_ << "null\n";
            return;
        }
        const GameObject& object = ref->GetGameObject();
        std::size_t index = 0;
        while (object.Components()[index].get() != ref)
            ++index;
        text_ << Place(&object) << " component " << index << '\n';
    }

  private:
    std::string Place(const GameObject* object) const {
        if (object == nullptr) return "null";
        std::string path;
        for (const GameObject* at = object; at; at = at->Parent()) {
            if (at == &root_) return "inside /" + path;
            const GameObject* parent = at->Parent();
            if (parent == nullptr) break;
            std::size_t index = 0;
            while (&parent->Child(index) != at)
                ++index;
            path = std::to_string(index) + "/" + path;
        }
        std::ostringstream address;
        address << "outside " << static_cast<const void*>(object);
        return address.str();
    }

    const GameObject& root_;
    std::ostringstream text_;
};

// The component's fields as the game dumps them, then where its references point.
std::string FieldText(Component& component, const GameObject& root) {
    ReferencePlaceWriter places(root);
    component.VisitFields(places);
    return std::string("enabled: ") + (component.IsEnabled() ? "true" : "false") + "\n" +
           DumpComponent(component) + "\n" + places.Text();
}

RefTargets OneOfEveryType(const ComponentRegistry& registry, GameObject& object) {
    RefTargets targets{&object, {}};
    for (const std::string& name : registry.TypeNames())
        targets.components.push_back(object.AddComponent(registry.Create(name)));
    return targets;
}

class ComponentCloneTest : public ::testing::TestWithParam<std::string> {
  protected:
    const ComponentRegistry registry = Scenes::MakeComponentRegistry();
    Engine engine{EngineServices{}};
    std::unique_ptr<Scene> scene = engine.NewScene(0);
};

TEST_P(ComponentCloneTest, AClonedObjectKeepsEveryVisitedFieldOfTheComponent) {
    // Templates take no callbacks, and the copy goes under an inactive object, so no component
    // runs with the values written here. Both trees hang under a "Holder", so that the dump's
    // object paths from the root read the same for both.
    GameObject& original = scene->CreateObject("Original", &scene->CreateTemplate("Holder"));
    Component& component = *original.AddComponent(registry.Create(GetParam()));
    const std::string defaults = FieldText(component, original);
    DistinctValueWriter writer(OneOfEveryType(registry, scene->CreateObject("Inner", &original)),
                               OneOfEveryType(registry, scene->CreateTemplate("Outer")));
    component.VisitFields(writer);
    component.SetEnabled(false);
    EXPECT_TRUE(writer.Unfilled().empty())
        << "no registered type fits the reference " << writer.Unfilled().front();
    const std::string written = FieldText(component, original);
    ASSERT_NE(written, defaults);

    GameObject& holder = scene->CreateObject("Holder");
    holder.SetActive(false);
    GameObject& copy = scene->Instantiate(original, &holder);
    Component& clone = *copy.Components().front();

    EXPECT_EQ(clone.TypeName(), GetParam());
    EXPECT_EQ(FieldText(clone, copy), written);
    EXPECT_EQ(FieldText(component, original), written) << "cloning changed the original";
}

INSTANTIATE_TEST_SUITE_P(EveryContentType, ComponentCloneTest,
                         ::testing::ValuesIn(Scenes::MakeComponentRegistry().TypeNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

}  // namespace
}  // namespace Halbrook
