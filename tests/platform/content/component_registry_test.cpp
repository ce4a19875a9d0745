/*
 * Checks that the registry makes components from type names and holds one type per name.
 */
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

}  // namespace
}  // namespace Halbrook
