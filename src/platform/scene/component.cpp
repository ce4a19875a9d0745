/*
 * Reaches the scene and its host's services through the owning game object, so those getters need
 * one, and switches a component on or off while keeping the scene's lists and the enable callbacks
 * in step.
 */
#include "platform/scene/component.h"

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace Halbrook {

Scene& Component::GetScene() const {
    return gameObject_->GetScene();
}
Engine& Component::GetEngine() const {
    return GetScene().GetEngine();
}
const Time& Component::GetTime() const {
    return GetScene().Host().GetTime();
}
Random& Component::GetRandom() const {
    return GetScene().Host().GetRandom();
}
const InputState& Component::GetInput() const {
    return GetScene().Host().GetInput();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && gameObject_ != nullptr && gameObject_->ActiveInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (gameObject_ == nullptr) return;
    GetScene().Relist(*this);
    if (!gameObject_->ActiveInHierarchy() || !awoken_) return;
    if (value && !enabledCalled_) {
        // Set before the callback runs, so an OnEnable that calls SetEnabled(false) gets its
        // matching OnDisable at once, nested inside it.
        enabledCalled_ = true;
        Scene::SafeCall(*this, "OnEnable", [this] { OnEnable(); });
    } else if (!value && enabledCalled_) {
        enabledCalled_ = false;
        Scene::SafeCall(*this, "OnDisable", [this] { OnDisable(); });
    }
}

}  // namespace Halbrook
