#include "platform/content/component_registry.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "content_test_support.h"

namespace Halbrook {
namespace {

TEST(ComponentRegistryTest, CreatesRegisteredTypesByName) {
    ComponentRegistry registry;
    registry.Register<Testing::Tuning>();
    registry.Register<Testing::Follower>();

    const std::unique_ptr<Component> tuning = registry.Create("Tuning");
    EXPECT_NE(dynamic_cast<Testing::Tuning*>(tuning.get()), nullptr);
    EXPECT_NE(dynamic_cast<Testing::Follower*>(registry.Create("Follower").get()), nullptr);
    // An unknown name gives null rather than an exception, so a caller has to check the result.
    EXPECT_EQ(registry.Create("Tunning"), nullptr);
    // The first Tuning is still alive here, so equal addresses could only mean a shared object.
    EXPECT_NE(registry.Create("Tuning"), tuning) << "each call makes a fresh component";
    // The names come back sorted: Tuning was registered first but is listed second.
    EXPECT_EQ(registry.TypeNames(), (std::vector<std::string>{"Follower", "Tuning"}));
}

TEST(ComponentRegistryTest, RefusesASecondTypeUnderATakenName) {
    ComponentRegistry registry;
    registry.Register<Testing::Tuning>();
    EXPECT_THROW(registry.Register("Tuning", [] { return std::make_unique<Testing::Follower>(); }),
                 std::logic_error);
    // The refused call must leave the first factory in place.
    EXPECT_NE(dynamic_cast<Testing::Tuning*>(registry.Create("Tuning").get()), nullptr);
}

// A type that registers itself, as a component in a file of its own does.
class SelfRegisteredMarker : public ComponentOf<SelfRegisteredMarker> {
  public:
    static constexpr const char* kTypeName = "SelfRegisteredMarker";
    float height = 1.0f;
    void VisitFields(FieldVisitor& visitor) override { visitor.Field("height", height, {0, 10}); }
};
const ComponentRegistration<SelfRegisteredMarker> markerRegistration;

TEST(ComponentRegistryTest, TakesTheTypesThatRegisteredThemselvesOnlyWhenAsked) {
    ComponentRegistry listed;
    listed.Register<Testing::Tuning>();
    EXPECT_EQ(listed.Create("SelfRegisteredMarker"), nullptr);

    listed.RegisterSelfRegistered();
    EXPECT_NE(dynamic_cast<SelfRegisteredMarker*>(listed.Create("SelfRegisteredMarker").get()),
              nullptr);
    EXPECT_NE(listed.Create("Tuning"), nullptr);
}

TEST(ComponentRegistryTest, RefusesASelfRegisteredTypeUnderANameAlreadyListed) {
    ComponentRegistry registry;
    registry.Register("SelfRegisteredMarker", [] { return std::make_unique<Testing::Tuning>(); });
    EXPECT_THROW(registry.RegisterSelfRegistered(), std::logic_error);
}

}  // namespace
}  // namespace Halbrook
