#include "platform/scene/field_range_finder.h"

#include "platform/scene/component.h"
#include "platform/scene/field_visitor.h"

namespace Halbrook {
namespace {

class RangeFinder final : public ReferenceVisitor {
  public:
    explicit RangeFinder(const void* field) : field_(field) {}

    using ReferenceVisitor::Field;
    void Field(std::string_view, float& value, FieldRange range) override { Match(&value, range); }
    void Field(std::string_view, int& value, FieldRange range) override { Match(&value, range); }
    void Field(std::string_view, std::span<float> values, FieldRange range) override {
        for (float& value : values)
            Match(&value, range);
    }
    void ObjectRef(std::string_view, GameObject*&) override {}
    void ComponentRef(std::string_view, Component*&, const ComponentMatcher&) override {}

    std::optional<FieldRange> found;

  private:
    void Match(const void* candidate, FieldRange range) {
        if (candidate == field_) found = range;
    }

    const void* field_;
};

}  // namespace

std::optional<FieldRange> DeclaredRange(Component& owner, const void* field) {
    RangeFinder finder(field);
    owner.VisitFields(finder);
    return finder.found;
}

}  // namespace Halbrook
