// The colours the player reads the course by, as content/ paints it: the skater's hue is no
// obstacle's, and a coin's is no wall's, so that nothing is taken for something else.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/content_loader.h"
#include "platform/content/content_path.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "scenes/gameplay_scene_rig.h"

namespace Halbrook {
namespace {

// Degrees apart two hues must be to read as different colours.
constexpr float kDistinctHues = 20.0f;

// The hue (0 to 360) of a colour that reads as one: greys, whites, dull browns and near blacks
// have none.
std::optional<float> Hue(const Color& c) {
    const float high = std::max({c.r, c.g, c.b});
    const float low = std::min({c.r, c.g, c.b});
    if (high < 0.3f || (high - low) / high < 0.45f) return std::nullopt;
    const float d = high - low;
    float hue = 0.0f;
    if (high == c.r) {
        hue = std::fmod((c.g - c.b) / d, 6.0f);
    } else if (high == c.g) {
        hue = (c.b - c.r) / d + 2.0f;
    } else {
        hue = (c.r - c.g) / d + 4.0f;
    }
    return std::fmod(hue * 60.0f + 360.0f, 360.0f);
}

float HueDistance(float a, float b) {
    const float d = std::fabs(a - b);
    return std::min(d, 360.0f - d);
}

class PaletteTest : public Testing::GameplaySceneRig {
  protected:
    // The hues of every renderer in the piece `name` (content/pieces/<name>.yaml), and whether
    // the piece is an obstacle.
    std::vector<float> PieceHues(const std::string& name, bool* isObstacle = nullptr) {
        Scene& scene = *engine.ActiveScene();
        GameObject& piece =
            ContentLoader(registry).LoadTemplate(scene, ContentPath("pieces/" + name + ".yaml"));
        if (isObstacle != nullptr) *isObstacle = piece.CompareTag("Obstacle");
        std::vector<float> hues;
        for (const MeshRenderer* renderer : piece.GetComponentsInChildren<MeshRenderer>()) {
            if (const auto hue = Hue(renderer->color)) hues.push_back(*hue);
        }
        return hues;
    }
    float HueOf(const char* path) {
        const GameObject* object = engine.ActiveScene()->Find(path);
        EXPECT_NE(object, nullptr) << path;
        const std::optional<float> hue = Hue(object->GetComponent<MeshRenderer>()->color);
        EXPECT_TRUE(hue.has_value()) << path;
        return hue.value_or(0.0f);
    }
};

TEST_F(PaletteTest, TheSkaterSharesNoHueWithAnObstacleNorACoinWithAWall) {
    Load(std::string("palette"));
    const float skater = HueOf("Player/Body");
    const std::vector<float> coin = PieceHues("coin");
    ASSERT_FALSE(coin.empty());
    for (const auto& entry : std::filesystem::directory_iterator(ContentPath("pieces"))) {
        if (entry.path().extension() != ".yaml") continue;
        const std::string name = entry.path().stem().string();
        if (name == "coin") continue;
        const bool isWall = name.find("wall") != std::string::npos;
        bool isObstacle = false;
        for (const float hue : PieceHues(name, &isObstacle)) {
            if (isObstacle) {
                EXPECT_GE(HueDistance(skater, hue), kDistinctHues) << name << " at hue " << hue;
            }
            if (!isWall) continue;
            for (const float coinHue : coin)
                EXPECT_GE(HueDistance(coinHue, hue), kDistinctHues) << name << " at hue " << hue;
        }
    }
}

}  // namespace
}  // namespace Halbrook
