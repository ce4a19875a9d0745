// A zone obstacle's tracking of what is inside its trigger volume: the bodies (components of
// kind T on the entering collider's own object) of the player and of loose physics props, in
// order of entry and each once, and word to the derived zone when the player enters or leaves.
// Deactivation gives no leave reports, so disabling the zone releases the player itself.
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "obstacles/obs_behaviour.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"

namespace Halbrook {

template <class T>
class LocalUpdater : public ProcGen::Elements::ObsBehaviour {
  public:
    static constexpr std::string_view playerTag = "Player";
    static constexpr std::string_view decorationTag = "PhysicsDecoration";

    void OnTriggerEnter(Collider& other) override {
        GameObject& object = other.GetGameObject();
        if (!IsZoneMatter(object)) return;
        if (object.CompareTag(playerTag)) PlayerEnters(object);
        T* body = object.GetComponent<T>();
        if (body == nullptr || IsContained(*body)) return;
        currentlyContained.push_back(body);
    }

    void OnTriggerExit(Collider& other) override {
        GameObject& object = other.GetGameObject();
        if (!IsZoneMatter(object)) return;
        if (object.CompareTag(playerTag)) PlayerExits(object);
        if (T* body = object.GetComponent<T>()) std::erase(currentlyContained, body);
    }

    void OnDisable() override {
        for (T* body : currentlyContained) {
            GameObject& object = body->GetGameObject();
            if (object.CompareTag(playerTag)) PlayerExits(object);
        }
        currentlyContained.clear();
    }

  protected:
    // Room for what a zone usually holds, so that an entry does not allocate mid-run.
    LocalUpdater() { currentlyContained.reserve(4); }
    // A copy starts with nothing inside.
    LocalUpdater(const LocalUpdater& other) : ObsBehaviour(other) { currentlyContained.reserve(4); }

    virtual void PlayerEnters(GameObject& /*player*/) {}
    virtual void PlayerExits(GameObject& /*player*/) {}

    // Held, not owned: the bodies belong to the scene.
    std::vector<T*> currentlyContained;

  private:
    static bool IsZoneMatter(const GameObject& object) {
        return object.CompareTag(playerTag) || object.CompareTag(decorationTag);
    }
    bool IsContained(const T& body) const {
        return std::find(currentlyContained.begin(), currentlyContained.end(), &body) !=
               currentlyContained.end();
    }
};

}  // namespace Halbrook
