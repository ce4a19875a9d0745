// The render and widget components read from content files by their field and enum names.
#include <gtest/gtest.h>

#include "platform/content/content_test_support.h"
#include "platform/render/camera.h"
#include "platform/render/keyed_curve.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/game_object.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace Halbrook {
namespace {

// A component that carries a curve, as the game's feedback components do.
class CurveHolder : public ComponentOf<CurveHolder> {
  public:
    // The name by which a content file's type entry asks for this component.
    static constexpr const char* kTypeName = "CurveHolder";
    KeyedCurve sparkCurve;
    // The group's name is the key in the file; the curve's own fields, here keys, are read from
    // the mapping beneath it.
    void VisitFields(FieldVisitor& visitor) override { visitor.Group("sparkCurve", sparkCurve); }
};

class RenderContentTest : public Testing::ContentTest {
  protected:
    // The loader makes components from their type names, so each type used in the document below
    // has to be registered before the test body loads it.
    RenderContentTest() {
        registry.Register<Camera>();
        registry.Register<MeshRenderer>();
        registry.Register<Light>();
        registry.Register<LineRenderer>();
        registry.Register<ParticleSystem>();
        registry.Register<Text>();
        registry.Register<Slider>();
        registry.Register<InputField>();
        registry.Register<CurveHolder>();
    }
    // The object must exist and carry a T, since neither lookup is checked before it is
    // dereferenced.
    template <class T>
    T& Loaded(const char* object) {
        return *scene().Find(object)->GetComponent<T>();
    }
};

TEST_F(RenderContentTest, ComponentsLoadTheirFieldsAndEnumsByName) {
    // Between them the entries cover the forms a field can take here: booleans, numbers, enum
    // names, a hex colour and a colour list, vectors, a list of points, quoted text and a nested
    // curve.
    loader.LoadObjects(scene(), Write("look.yaml", R"(objects:
  - name: Cam
    tag: MainCamera
    components:
      - type: Camera
        orthographic: false
        fieldOfView: 50
  - name: Crate
    components:
      - type: MeshRenderer
        primitive: Capsule
        color: "#FF8000"
        castShadows: false
  - name: Sun
    components:
      - type: Light
        shadows: Soft
        intensity: 0.8
  - name: Arrow
    components:
      - type: LineRenderer
        points: [[0, 0, 0], [1, 2, 3]]
        width: 0.25
  - name: Sparks
    components:
      - type: ParticleSystem
        rateOverTime: 40
        emissionEnabled: false
        startColor: [1, 1, 0, 0.5]
      - type: CurveHolder
        sparkCurve:
          keys:
            - {time: 0, value: 0}
            - {time: 10, value: 2}
  - name: Score
    components:
      - type: Text
        text: "High score: "
        alignment: Right
        anchor: [0.5, 1]
        offset: [0, -80]
  - name: Stamina
    components:
      - type: Slider
        maxValue: 2
        value: 1.5
  - name: trainSpeedInp
    components:
      - type: InputField
        contentType: Integer
        keyboard: NumbersAndPunctuation
        text: "12"
)"));

    // Compares addresses: the main camera must be the very component loaded onto Cam, the object
    // tagged MainCamera.
    EXPECT_EQ(Camera::Main(scene()), &Loaded<Camera>("Cam"));
    EXPECT_FALSE(Loaded<Camera>("Cam").orthographic);
    EXPECT_EQ(Loaded<Camera>("Cam").fieldOfView, 50.0f);
    const MeshRenderer& crate = Loaded<MeshRenderer>("Crate");
    EXPECT_EQ(crate.primitive, Primitive::Capsule);
    // The green part of #FF8000 is hex 80, which is 128 of 255, or about 0.502.
    EXPECT_NEAR(crate.color.g, 128.0f / 255.0f, 1e-6f);
    EXPECT_FALSE(crate.castShadows);
    EXPECT_EQ(Loaded<Light>("Sun").shadows, ShadowMode::Soft);
    EXPECT_EQ(Loaded<LineRenderer>("Arrow").points, (std::vector<Vec3>{{0, 0, 0}, {1, 2, 3}}));
    EXPECT_FALSE(Loaded<ParticleSystem>("Sparks").emissionEnabled);
    EXPECT_EQ(Loaded<ParticleSystem>("Sparks").startColor, (Color{1, 1, 0, 0.5f}));
    // Time 2.5 is a quarter of the way from 0 to 10, so the value is a quarter of 2.
    EXPECT_FLOAT_EQ(Loaded<CurveHolder>("Sparks").sparkCurve.Evaluate(2.5f), 0.5f);
    const Text& score = Loaded<Text>("Score");
    // The space at the end must survive loading, which is why the file quotes the text.
    EXPECT_EQ(score.text, "High score: ");
    EXPECT_EQ(score.alignment, TextAlignment::Right);
    // The anchor picks a point of the screen area and the offset is added to it. The numbers fit
    // an area of 1080 by 1920: 0.5 * 1080 + 0 = 540 and 1 * 1920 - 80 = 1840.
    EXPECT_EQ(score.ScreenPosition(), Vec2(540.0f, 1840.0f));
    EXPECT_EQ(Loaded<Slider>("Stamina").Value(), 1.5f);
    const InputField& field = Loaded<InputField>("trainSpeedInp");
    EXPECT_EQ(field.contentType, InputContentType::Integer);
    // The field holds the text "12"; the number is parsed from it on reading.
    EXPECT_EQ(field.ReadInteger(), 12);
}

}  // namespace
}  // namespace Halbrook
