// The game's scenes, built from content/: index 0 is the main menu, index 1 the gameplay scene.
#pragma once

#include <optional>
#include <string>

#include "platform/content/component_registry.h"

namespace Halbrook {
class Engine;
class GameObject;
class Scene;
}  // namespace Halbrook

namespace Halbrook::Scenes {

inline constexpr int kMainMenuScene = 0;
inline constexpr int kGameplayScene = 1;

struct SceneOptions {
    // Replaces the composition root's randomSeed setting of the gameplay scene.
    std::optional<std::string> randomSeed;
};

// Every component type the content files may name: the engine's and the game's.
ComponentRegistry MakeComponentRegistry();

// Loads what a gameplay scene's root needs before it wakes: the catalogue's piece templates.
void PrepareGameplayRoot(GameObject& root, const ComponentRegistry& registry, Scene& scene);

// Registers the builders of the game's scenes with the engine. `registry` must outlive it.
void RegisterScenes(Engine& engine, const ComponentRegistry& registry, SceneOptions options);

}  // namespace Halbrook::Scenes
