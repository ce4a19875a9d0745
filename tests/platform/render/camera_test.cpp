#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "one_scene_fixture.h"
#include "platform/core/quat.h"
#include "platform/scene/game_object.h"

namespace Halbrook {
namespace {

constexpr float kDeg = 0.017453292519943295f;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance)
        << "actual " << actual << ", expected " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance)
        << "actual " << actual << ", expected " << expected;
    EXPECT_NEAR(actual.z, expected.z, tolerance)
        << "actual " << actual << ", expected " << expected;
}

class CameraTest : public Testing::OneSceneTest {
  protected:
    // Behind and above the course, pitched 40 degrees down, looking along +z.
    Camera& CourseCamera(bool orthographic) {
        GameObject& object = scene().CreateObject("Camera");
        object.GetTransform().SetPosition({0.0f, 10.0f, -8.0f});
        object.GetTransform().SetRotation(Quat::Euler(40.0f, 0.0f, 0.0f));
        Camera& camera = *object.AddComponent<Camera>();
        camera.orthographic = orthographic;
        camera.orthographicSize = 5.0f;
        camera.fieldOfView = 60.0f;
        return camera;
    }

    const Vec3 position{0.0f, 10.0f, -8.0f};
    const Vec3 up{0.0f, std::cos(40.0f * kDeg), std::sin(40.0f * kDeg)};
    const Vec3 forward{0.0f, -std::sin(40.0f * kDeg), std::cos(40.0f * kDeg)};
};

TEST_F(CameraTest, OrthographicCornersAtDepthZeroSpreadAlongTheCameraAxes) {
    const Camera& camera = CourseCamera(true);
    // 1080 x 1920 portrait: half height 5 m, half width 5 × 1080 / 1920 = 2.8125 m.
    const Vec3 centre = camera.ScreenToWorldPoint({540.0f, 960.0f, 0.0f});
    const Vec3 bottomLeft = camera.ScreenToWorldPoint({0.0f, 0.0f, 0.0f});
    const Vec3 topRight = camera.ScreenToWorldPoint({1080.0f, 1920.0f, 0.0f});

    ExpectNear(centre, position);
    ExpectNear(bottomLeft, position + Vec3{-2.8125f, 0.0f, 0.0f} - up * 5.0f);
    ExpectNear(topRight, position + Vec3{2.8125f, 0.0f, 0.0f} + up * 5.0f);
    // What the fling needs: different touches give points that differ in x and in z.
    EXPECT_GT(std::fabs(topRight.x - bottomLeft.x), 5.0f);
    EXPECT_GT(std::fabs(topRight.z - bottomLeft.z), 5.0f);
}

TEST_F(CameraTest, OrthographicDepthMovesAlongTheViewDirection) {
    const Camera& camera = CourseCamera(true);
    const Vec3 atZero = camera.ScreenToWorldPoint({200.0f, 300.0f, 0.0f});
    const Vec3 atSeven = camera.ScreenToWorldPoint({200.0f, 300.0f, 7.0f});
    ExpectNear(atSeven - atZero, forward * 7.0f);
}

TEST_F(CameraTest, OrthographicMappingFollowsTheScreenSize) {
    engine.GetInput().screenWidth = 800;
    engine.GetInput().screenHeight = 400;
    const Camera& camera = CourseCamera(true);
    // Landscape: half width 5 × 2 = 10 m.
    ExpectNear(camera.ScreenToWorldPoint({800.0f, 200.0f, 0.0f}), position + Vec3{10.0f, 0, 0});
}

struct NarrowCase {
    const char* name;
    int width;
    int height;
    float halfHeight;
};

class CameraNarrowTest : public CameraTest, public ::testing::WithParamInterface<NarrowCase> {};

// A minimum half width of 2.5 m: 9:16 already shows 2.8125 m, a 9:21 screen would show only
// 2.41 m and grows taller instead; landscape is left as it is.
TEST_P(CameraNarrowTest, ANarrowScreenKeepsTheMinimumWidthInView) {
    engine.GetInput().screenWidth = GetParam().width;
    engine.GetInput().screenHeight = GetParam().height;
    Camera& camera = CourseCamera(true);
    camera.minimumHalfWidth = 2.5f;
    EXPECT_FLOAT_EQ(camera.OrthographicHalfHeight(), GetParam().halfHeight);
    const float aspect = static_cast<float>(GetParam().width) / GetParam().height;
    ExpectNear(camera.ScreenToWorldPoint(
                   {static_cast<float>(GetParam().width), GetParam().height * 0.5f, 0.0f}),
               position + Vec3{GetParam().halfHeight * aspect, 0, 0});
    EXPECT_FLOAT_EQ(camera.ProjectionMatrix()[5], 1.0f / GetParam().halfHeight);
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraNarrowTest,
                         ::testing::Values(NarrowCase{"Portrait", 1080, 1920, 5.0f},
                                           NarrowCase{"Narrow", 900, 2100, 2.5f * 2100 / 900},
                                           NarrowCase{"Landscape", 1920, 1080, 5.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A perspective keeping 40 degrees across: 9:16 at 60 degrees up shows 36 degrees across, so
// it grows taller (as 9:21 does, more); landscape already shows more and is left as it is.
TEST_P(CameraNarrowTest, ANarrowScreenKeepsTheMinimumAngleAcrossInAPerspective) {
    engine.GetInput().screenWidth = GetParam().width;
    engine.GetInput().screenHeight = GetParam().height;
    Camera& camera = CourseCamera(false);
    camera.minimumHorizontalFieldOfView = 40.0f;
    const float aspect = static_cast<float>(GetParam().width) / GetParam().height;
    const float tanHalfAcross = std::max(std::tan(30.0f * kDeg) * aspect, std::tan(20.0f * kDeg));
    EXPECT_FLOAT_EQ(camera.TanHalfVerticalFieldOfView(), tanHalfAcross / aspect);
    const float depth = 10.0f;
    ExpectNear(camera.ScreenToWorldPoint(
                   {static_cast<float>(GetParam().width), GetParam().height * 0.5f, depth}),
               position + forward * depth + Vec3{depth * tanHalfAcross, 0, 0}, 1e-3f);
    EXPECT_FLOAT_EQ(camera.ProjectionMatrix()[0], 1.0f / tanHalfAcross);
}

TEST_F(CameraTest, PerspectiveMapsEveryScreenPointAtDepthZeroToTheCameraPosition) {
    const Camera& camera = CourseCamera(false);
    for (const Vec3 screen :
         {Vec3{0, 0, 0}, Vec3{540, 960, 0}, Vec3{1080, 1920, 0}, Vec3{13, 1700, 0}})
        ExpectNear(camera.ScreenToWorldPoint(screen), position);
}

TEST_F(CameraTest, PerspectiveAtDepthWidensWithTheFieldOfView) {
    const Camera& camera = CourseCamera(false);
    const float d = 12.0f;
    const float halfHeight = d * std::tan(30.0f * kDeg);
    const float halfWidth = halfHeight * 1080.0f / 1920.0f;
    const Vec3 centre = position + forward * d;
    ExpectNear(camera.ScreenToWorldPoint({540.0f, 960.0f, d}), centre);
    ExpectNear(camera.ScreenToWorldPoint({540.0f, 1920.0f, d}), centre + up * halfHeight);
    ExpectNear(camera.ScreenToWorldPoint({1080.0f, 960.0f, d}),
               centre + Vec3{halfWidth, 0.0f, 0.0f});
    ExpectNear(camera.ScreenToWorldPoint({0.0f, 0.0f, d}),
               centre - Vec3{halfWidth, 0.0f, 0.0f} - up * halfHeight);
}

TEST_F(CameraTest, WorldToScreenUndoesScreenToWorld) {
    for (const bool orthographic : {true, false}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Camera& camera = CourseCamera(orthographic);
        camera.GetGameObject().GetTransform().SetRotation(Quat::Euler(35.0f, -20.0f, 10.0f));
        for (const Vec3 screen :
             {Vec3{0, 0, 1}, Vec3{540, 960, 4}, Vec3{1080, 1920, 0.5f}, Vec3{77, 1500, 30}}) {
            ExpectNear(camera.WorldToScreenPoint(camera.ScreenToWorldPoint(screen)), screen, 1e-2f);
        }
    }
}

TEST_F(CameraTest, WorldToScreenAgreesWithTheRendererMatrices) {
    for (const bool orthographic : {true, false}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Camera& camera = CourseCamera(orthographic);
        camera.GetGameObject().GetTransform().SetRotation(Quat::Euler(30.0f, 15.0f, 0.0f));
        const Camera::Matrix4 view = camera.ViewMatrix();
        const Camera::Matrix4 projection = camera.ProjectionMatrix();
        for (const Vec3 world : {Vec3{1, 0, 5}, Vec3{-3, 2, 20}, Vec3{0.5f, -1, 9}}) {
            const std::array<float, 4> point{world.x, world.y, world.z, 1.0f};
            std::array<float, 4> eye{}, clip{};
            for (int row = 0; row < 4; ++row) {
                for (int col = 0; col < 4; ++col)
                    eye[row] += view[col * 4 + row] * point[col];
            }
            for (int row = 0; row < 4; ++row) {
                for (int col = 0; col < 4; ++col)
                    clip[row] += projection[col * 4 + row] * eye[col];
            }
            const Vec3 screen = camera.WorldToScreenPoint(world);
            EXPECT_NEAR((clip[0] / clip[3] + 1.0f) * 0.5f * 1080.0f, screen.x, 1e-2f);
            EXPECT_NEAR((clip[1] / clip[3] + 1.0f) * 0.5f * 1920.0f, screen.y, 1e-2f);
            // The view looks down -z, so the depth in front of the camera is -eye.z.
            EXPECT_NEAR(-eye[2], screen.z, 1e-4f);
        }
    }
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraOnAnActiveObjectTaggedMainCamera) {
    EXPECT_EQ(Camera::Main(scene()), nullptr);
    GameObject& untagged = scene().CreateObject("Untagged");
    untagged.AddComponent<Camera>();
    GameObject& hidden = scene().CreateObject("Hidden");
    hidden.SetTag("MainCamera");
    hidden.AddComponent<Camera>();
    hidden.SetActive(false);
    GameObject& main = scene().CreateObject("Main");
    main.SetTag("MainCamera");
    Camera* expected = main.AddComponent<Camera>();
    GameObject& second = scene().CreateObject("Second");
    second.SetTag("MainCamera");
    second.AddComponent<Camera>();

    EXPECT_EQ(Camera::Main(scene()), expected);
    main.SetActive(false);
    EXPECT_EQ(Camera::Main(scene()), second.GetComponent<Camera>());
    main.SetActive(true);
    expected->SetEnabled(false);
    EXPECT_EQ(Camera::Main(scene()), second.GetComponent<Camera>());
    expected->SetEnabled(true);
    EXPECT_EQ(Camera::Main(scene()), expected) << "back in its place in creation order";
    hidden.SetActive(true);
    EXPECT_EQ(Camera::Main(scene()), hidden.GetComponent<Camera>());
}

TEST_F(CameraTest, TheDrawnCameraIsTheViewCameraWhenThereIsOneElseTheMainOne) {
    EXPECT_EQ(Camera::Drawn(scene()), nullptr);
    GameObject& main = scene().CreateObject("Main");
    main.SetTag("MainCamera");
    Camera* mainCamera = main.AddComponent<Camera>();
    EXPECT_EQ(Camera::Drawn(scene()), mainCamera);
    GameObject& view = scene().CreateObject("View", &main);
    view.SetTag("ViewCamera");
    Camera* viewCamera = view.AddComponent<Camera>();
    EXPECT_EQ(Camera::Drawn(scene()), viewCamera);
    EXPECT_EQ(Camera::Main(scene()), mainCamera) << "touches still map through the main camera";
    viewCamera->SetEnabled(false);
    EXPECT_EQ(Camera::Drawn(scene()), mainCamera);
    viewCamera->SetEnabled(true);
    main.SetActive(false);
    EXPECT_EQ(Camera::Drawn(scene()), nullptr) << "a view under an inactive parent draws nothing";
}

TEST_F(CameraTest, AProjectionThatMapsNothingIsNamedInTheLog) {
    GameObject& holder = scene().CreateObject("Holder");
    holder.SetActive(false);
    GameObject& object = scene().CreateObject("FlatCam", &holder);
    object.AddComponent<Camera>()->orthographicSize = 0.0f;
    holder.SetActive(true);
    ASSERT_EQ(Log::Errors().size(), 1u);
    EXPECT_NE(Log::Errors()[0].find("FlatCam"), std::string::npos);
    EXPECT_NE(Log::Errors()[0].find("orthographicSize"), std::string::npos);
}

}  // namespace
}  // namespace Halbrook
