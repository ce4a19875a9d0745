// Every number a content file can set has a declared range in its component's field list, so
// that the content loader, the tuning overlay and remote settings all refuse a value the game
// cannot play. A component that adds a number field without a range fails here, by name, as
// does a range that is empty or not finite, or a default outside its own range.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/content/component_registry.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene.h"
#include "scenes/game_scenes.h"

namespace Halbrook {
namespace {

// Walks a component's field list, lists open by one item so that the items' fields are seen too,
// and writes down every number field that comes without a range or with an unusable one.
class RangeAuditor final : public ReferenceVisitor {
  public:
    std::string Faults() const { return faults_.str(); }

    using ReferenceVisitor::Field;
    void Field(std::string_view name, float&) override { Unranged(name); }
    void Field(std::string_view name, int&) override { Unranged(name); }
    void Field(std::string_view name, std::span<float>) override { Unranged(name); }
    void Field(std::string_view name, std::vector<float>&) override { Unranged(name); }
    void Field(std::string_view name, float& value, FieldRange range) override {
        Check(name, range);
        CheckDefault(name, value, range);
    }
    void Field(std::string_view name, int& value, FieldRange range) override {
        Check(name, range);
        CheckDefault(name, static_cast<float>(value), range);
    }
    void Field(std::string_view name, std::span<float>, FieldRange range) override {
        Check(name, range);
    }
    void ObjectRef(std::string_view, GameObject*&) override {}
    void ComponentRef(std::string_view, Component*&, const ComponentMatcher&) override {}
    void BeginGroup(std::string_view name) override { path_.emplace_back(name); }
    void EndGroup() override { path_.pop_back(); }
    std::size_t BeginList(std::string_view name, std::size_t size) override {
        path_.emplace_back(name);
        ++openLists_;
        return size == 0 ? 1 : size;
    }
    void BeginItem(std::size_t) override {}
    void EndItem() override {}
    void EndList() override {
        path_.pop_back();
        --openLists_;
    }

  private:
    std::string Path(std::string_view name) const {
        std::string path;
        for (const std::string& part : path_)
            path += part + ".";
        return path + std::string(name);
    }
    void Unranged(std::string_view name) { faults_ << "  " << Path(name) << ": no range\n"; }
    // Empty (min past max) or not finite at either end.
    void Check(std::string_view name, FieldRange range) {
        if (!range.Contains(range.min) || !range.Contains(range.max))
            faults_ << "  " << Path(name) << ": the range " << range.Text() << " is unusable\n";
    }

    // Content that leaves a field out gets its default, so the default must be playable too. An
    // item of a list opened here only for the walk has no default of its own.
    void CheckDefault(std::string_view name, float value, FieldRange range) {
        if (openLists_ == 0 && !range.Contains(value))
            faults_ << "  " << Path(name) << ": the default " << value << " is outside "
                    << range.Text() << "\n";
    }

    std::vector<std::string> path_;
    int openLists_ = 0;
    std::ostringstream faults_;
};

class FieldRangeDeclaredTest : public ::testing::TestWithParam<std::string> {
  protected:
    const ComponentRegistry registry = Scenes::MakeComponentRegistry();
    Engine engine{EngineServices{}};
    std::unique_ptr<Scene> scene = engine.NewScene(0);
};

TEST_P(FieldRangeDeclaredTest, EveryNumberFieldHasAUsableRange) {
    // A template takes no callbacks, so the component never runs with the opened lists.
    GameObject& holder = scene->CreateTemplate("Holder");
    Component& component = *holder.AddComponent(registry.Create(GetParam()));
    RangeAuditor auditor;
    component.VisitFields(auditor);
    EXPECT_EQ(auditor.Faults(), "") << GetParam() << ":\n" << auditor.Faults();
}

INSTANTIATE_TEST_SUITE_P(EveryContentType, FieldRangeDeclaredTest,
                         ::testing::ValuesIn(Scenes::MakeComponentRegistry().TypeNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

}  // namespace
}  // namespace Halbrook
