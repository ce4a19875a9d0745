#include "platform/desktop/frame_builder.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/animator.h"
#include "platform/render/line_renderer.h"
#include "platform/render/spinner.h"
#include "scene_rig.h"

namespace Halbrook::Desktop {
namespace {

using Testing::SceneRig;

std::size_t Index(Primitive p) {
    return static_cast<std::size_t>(p);
}

TEST(FrameBuilderTest, BatchesPiecesByPrimitiveAndLeavesOutWhatNoPassSees) {
    SceneRig rig;
    rig.TopDownCamera(5.0f);
    rig.Sun({90.0f, 0.0f, 0.0f}, ShadowMode::Hard);
    rig.Add(Primitive::Box, {0.0f, 0.0f, 0.0f}, Vec3::One(), Color{});
    rig.Add(Primitive::Box, {1.0f, 0.0f, 1.0f}, Vec3::One(), Color{}).castShadows = false;
    rig.Add(Primitive::Sphere, {-2.0f, 0.0f, 0.0f}, Vec3::One(), Color{});
    rig.Add(Primitive::Box, {300.0f, 0.0f, 0.0f}, Vec3::One(), Color{});  // far off to the side
    rig.Add(Primitive::Box, {0.0f, 0.0f, 2.0f}, Vec3::One(), Color{}).SetEnabled(false);
    rig.Frame();
    FrameBuilder builder;
    FrameData frame;
    builder.Build(rig.TheScene(), frame);
    ASSERT_TRUE(frame.hasCamera);
    const PrimitiveBatch& boxes = frame.batches[Index(Primitive::Box)];
    EXPECT_EQ(boxes.ViewCount(), 2u);
    EXPECT_EQ(boxes.ShadowCount(), 1u);
    EXPECT_EQ(boxes.instances.size(), 2u);
    EXPECT_EQ(frame.batches[Index(Primitive::Sphere)].ViewCount(), 1u);
    EXPECT_EQ(frame.light.shadows, ShadowMode::Hard);
}

TEST(FrameBuilderTest, ACasterOutsideTheViewStillCastsIntoIt) {
    SceneRig rig;
    rig.TopDownCamera(5.0f);
    // Low sun from -z: a tall wall beyond the bottom edge of the view throws its shadow in.
    rig.Sun({30.0f, 0.0f, 0.0f}, ShadowMode::Soft);
    rig.Add(Primitive::Box, {0.0f, 3.0f, -12.0f}, {4.0f, 6.0f, 1.0f}, Color{});
    rig.Frame();
    FrameBuilder builder;
    FrameData frame;
    builder.Build(rig.TheScene(), frame);
    const PrimitiveBatch& boxes = frame.batches[Index(Primitive::Box)];
    EXPECT_EQ(boxes.ViewCount(), 0u);
    EXPECT_EQ(boxes.shadowOnly, 1u);
}

TEST(FrameBuilderTest, ASkatersRendererIsDrawnAsThePosedSkater) {
    SceneRig rig;
    rig.TopDownCamera(5.0f);
    MeshRenderer& body = rig.Add(Primitive::Capsule, {0.0f, 0.5f, 0.0f}, Vec3::One(),
                                 Color{1.0f, 0.42f, 0.24f, 1.0f});
    Animator& animator = *body.GetGameObject().AddComponent<Animator>();
    animator.controller = SkaterAnimator::kController;
    rig.Frame();
    FrameBuilder builder;
    FrameData frame;
    builder.Build(rig.TheScene(), frame);
    std::size_t parts = 0;
    for (const PrimitiveBatch& batch : frame.batches)
        parts += batch.ViewCount();
    EXPECT_GT(parts, 8u) << "skates, legs, torso, arms and head";
    EXPECT_EQ(frame.batches[Index(Primitive::Sphere)].ViewCount(), 1u);

    animator.controller = "SomethingElse";
    builder.Build(rig.TheScene(), frame);
    EXPECT_EQ(frame.batches[Index(Primitive::Capsule)].ViewCount(), 1u);
    EXPECT_EQ(frame.batches[Index(Primitive::Sphere)].ViewCount(), 0u);
}

// A coin's spin: the face hangs off-centre below the spinning object, which turns 90 degrees
// a second. The drawing turns the face about the spinner; the transforms never move.
TEST(FrameBuilderTest, ASpinnerTurnsWhatHangsBelowItInTheDrawingOnly) {
    SceneRig rig;
    rig.TopDownCamera(5.0f);
    GameObject& spin = rig.TheScene().CreateObject("Spin");
    spin.GetTransform().SetPosition({1.0f, 0.5f, 0.0f});
    spin.AddComponent<Spinner>()->degreesPerSecond = 90.0f;
    MeshRenderer& face = rig.Add(Primitive::Cylinder, {0.0f, 0.0f, 0.0f}, Vec3::One(), Color{});
    face.GetGameObject().SetParent(&spin);
    face.GetGameObject().GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    const Quat faceRotation = face.GetGameObject().GetTransform().Rotation();
    for (int frame = 0; frame < 4; ++frame)
        rig.Frame(0.25f);  // a quarter turn in all
    FrameBuilder builder;
    FrameData frame;
    builder.Build(rig.TheScene(), frame);
    const PrimitiveBatch& cylinders = frame.batches[Index(Primitive::Cylinder)];
    ASSERT_EQ(cylinders.instances.size(), 1u);
    const MeshInstance& drawn = cylinders.instances[0];
    // A quarter turn about +y takes the offset +x to -z.
    EXPECT_NEAR(drawn.position[0], 1.0f, 1e-4f);
    EXPECT_NEAR(drawn.position[1], 0.5f, 1e-4f);
    EXPECT_NEAR(drawn.position[2], -1.0f, 1e-4f);
    const Quat expected = (Quat::AngleAxis(90.0f, Vec3::Up()) * faceRotation).Normalized();
    const float dot = drawn.rotation[0] * expected.x + drawn.rotation[1] * expected.y +
                      drawn.rotation[2] * expected.z + drawn.rotation[3] * expected.w;
    EXPECT_NEAR(std::fabs(dot), 1.0f, 1e-4f);

    EXPECT_EQ(face.GetGameObject().GetTransform().Position(), (Vec3{2.0f, 0.5f, 0.0f}));
    EXPECT_EQ(face.GetGameObject().GetTransform().Rotation(), faceRotation);
}

TEST(FrameBuilderTest, LinesBecomeQuadsFacingTheCamera) {
    SceneRig rig;
    rig.TopDownCamera(5.0f);
    GameObject& object = rig.TheScene().CreateObject("Arrow");
    LineRenderer& line = *object.AddComponent<LineRenderer>();
    line.points = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 2.0f}, {1.0f, 0.0f, 2.0f}};
    line.width = 0.2f;
    rig.Frame();
    FrameBuilder builder;
    FrameData frame;
    builder.Build(rig.TheScene(), frame);
    ASSERT_EQ(frame.overlay.size(), 12u);  // two segments, two triangles each
    // Seen from above, the first segment (along z) is widened along x by half the width.
    float minX = 1e9f;
    float maxX = -1e9f;
    for (int i = 0; i < 6; ++i) {
        minX = std::min(minX, frame.overlay[i].position[0]);
        maxX = std::max(maxX, frame.overlay[i].position[0]);
        EXPECT_FLOAT_EQ(frame.overlay[i].position[1], 0.0f);
    }
    EXPECT_FLOAT_EQ(minX, -0.1f);
    EXPECT_FLOAT_EQ(maxX, 0.1f);
    line.SetEnabled(false);
    builder.Build(rig.TheScene(), frame);
    EXPECT_TRUE(frame.overlay.empty());
}

// A perspective pitched 20 degrees down with 60 degrees up and down: a level line ahead
// vanishes tan 20 / tan 30 of the way from the middle to the top; a haze that swallows the
// ground 50 m off brings the sky's edge down to where the ground is lost; looking straight
// down, or orthographically, there is no horizon on the screen.
TEST(FrameBuilderTest, TheSkyMeetsTheGroundAtTheHorizonOrWhereTheHazeHidesIt) {
    constexpr float kDeg = 0.017453292519943295f;
    SceneRig rig(200, 200);
    Camera& camera = rig.TopDownCamera();
    Transform& transform = camera.GetGameObject().GetTransform();
    transform.SetPosition({0.0f, 10.0f, 0.0f});
    transform.SetRotation(Quat::Euler(20.0f, 0.0f, 0.0f));
    camera.orthographic = false;
    camera.fieldOfView = 60.0f;
    auto horizon = [&] {
        rig.Frame();
        FrameBuilder builder;
        FrameData frame;
        builder.Build(rig.TheScene(), frame);
        return frame.sky.horizonY;
    };
    EXPECT_NEAR(horizon(), std::tan(20.0f * kDeg) / std::tan(30.0f * kDeg), 1e-4f);

    camera.fogStart = 10.0f;
    camera.fogEnd = 50.0f;
    // The ground point 50 m from the camera: sqrt(50^2 - 10^2) m ahead, 10 m below.
    const float below = std::atan2(10.0f, std::sqrt(50.0f * 50.0f - 100.0f)) / kDeg;
    EXPECT_NEAR(horizon(), std::tan((20.0f - below) * kDeg) / std::tan(30.0f * kDeg), 1e-3f);

    transform.SetRotation(Quat::Euler(90.0f, 0.0f, 0.0f));
    EXPECT_GT(horizon(), 1.0f);
    transform.SetRotation(Quat::Euler(20.0f, 0.0f, 0.0f));
    camera.orthographic = true;
    EXPECT_GT(horizon(), 1.0f);
}

TEST(FrameBuilderTest, WithoutACameraThereIsNothingToDraw) {
    SceneRig rig;
    rig.Add(Primitive::Box, {}, Vec3::One(), Color{});
    rig.Frame();
    FrameBuilder builder;
    FrameData frame;
    builder.Build(rig.TheScene(), frame);
    EXPECT_FALSE(frame.hasCamera);
    EXPECT_TRUE(frame.batches[Index(Primitive::Box)].instances.empty());
}

}  // namespace
}  // namespace Halbrook::Desktop
