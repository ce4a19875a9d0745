// Small components covering every kind of field and reference, a registry that knows them, and
// a fixture with a fresh scene and a folder for the content files a test writes.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/content/component_registry.h"
#include "platform/content/content_loader.h"
#include "platform/prefs/temp_directory.h"
#include "platform/runtime/engine.h"

namespace Halbrook::Testing {

// The names below must stay in the order of these enumerators, since position is what ties a name
// to its value.
enum class Lane { Left, Middle, Right };
inline constexpr const char* kLaneNames[] = {"Left", "Middle", "Right"};

struct CatchUp {
    float speed = 1.0f;
    // The loader test leaves this field out of its file and expects 2, so the default is part of
    // that check.
    int steps = 2;
    void VisitFields(FieldVisitor& visitor) {
        visitor.Field("speed", speed);
        visitor.Field("steps", steps);
    }
};

struct Area {
    std::string label;
    Vec2 size;
    void VisitFields(FieldVisitor& visitor) {
        visitor.Field("label", label);
        visitor.Field("size", size);
    }
};

// One field of every kind.
class Tuning : public ComponentOf<Tuning> {
  public:
    // Register is called without a name, so this is the name under which content files ask for the
    // type.
    static constexpr const char* kTypeName = "Tuning";

    float speed = 0.0f;
    int count = 0;
    bool loud = false;
    std::string label = "none";
    Vec2 size;
    Vec3 offset;
    Quat turn;
    Color tint;
    std::array<float, 3> zones{};
    std::vector<float> steps;
    Lane lane = Lane::Left;
    CatchUp catchUp;
    std::vector<Area> areas;

    void VisitFields(FieldVisitor& visitor) override {
        visitor.Field("speed", speed);
        visitor.Field("count", count);
        visitor.Field("loud", loud);
        visitor.Field("label", label);
        visitor.Field("size", size);
        visitor.Field("offset", offset);
        visitor.Field("turn", turn);
        visitor.Field("tint", tint);
        // A span cannot grow, so a file must give exactly three numbers here, whereas steps, a
        // vector, takes a list of any length.
        visitor.Field("zones", std::span<float>(zones));
        visitor.Field("steps", steps);
        visitor.Enum("lane", lane, kLaneNames);
        visitor.Group("catchUp", catchUp);
        visitor.List("areas", areas);
    }
};

// References of every kind; remembers what it saw when it woke.
class Follower : public ComponentOf<Follower> {
  public:
    static constexpr const char* kTypeName = "Follower";

    GameObject* target = nullptr;
    Tuning* tuning = nullptr;
    std::vector<GameObject*> waypoints;

    // These four are left out of VisitFields, so they are neither loaded nor dumped; Awake alone
    // fills them.
    int awakeCalls = 0;
    GameObject* targetAtAwake = nullptr;
    Tuning* tuningAtAwake = nullptr;
    std::size_t rootsAtAwake = 0;

    void Awake() override {
        ++awakeCalls;
        targetAtAwake = target;
        tuningAtAwake = tuning;
        rootsAtAwake = GetScene().RootCount();
    }
    // The dump writes the fields in the order visited here, and the dump test compares that text
    // exactly.
    void VisitFields(FieldVisitor& visitor) override {
        visitor.Ref("target", target);
        visitor.Ref("tuning", tuning);
        visitor.RefList("waypoints", waypoints);
    }
};

class ContentTest : public ::testing::Test {
  protected:
    // The scene is registered with an empty builder, so each test starts with no objects.
    // LoadScene has to run here, because scene() dereferences the active scene.
    ContentTest() {
        registry.Register<Tuning>();
        registry.Register<Follower>();
        engine.RegisterScene(0, [](Scene&) {});
        engine.LoadScene(0);
    }

    Scene& scene() { return *engine.ActiveScene(); }
    // Returns the full path, which is what the loader takes and what its errors begin with.
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = folder.File(name);
        WriteFile(path, text);
        return path;
    }

    TempDirectory folder;
    // Must be declared before the loader, which is built from it. The types are added later, in
    // the constructor's body, so the loader has to see this registry as it is at load time.
    // Members are destroyed in reverse order, so the engine and its components go first.
    ComponentRegistry registry;
    ContentLoader loader{registry};
    Engine engine{EngineServices{}};
};

}  // namespace Halbrook::Testing
