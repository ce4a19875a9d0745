// A scene: its live objects, its dormant templates, the per-frame walks over their components,
// its timed routines and what the runtime attached to it (its physics world).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/routines.h"
#include "platform/scene/scene_host.h"

namespace Halbrook {

class Scene {
  public:
    // Something the runtime gives a scene for its whole life (its physics world). Attachments
    // are freed after every object of the scene, which may still use them while it shuts down.
    class Attachment {
      public:
        virtual ~Attachment() = default;
    };

    Scene(SceneHost& host, int index);
    // Runs OnDisable and OnDestroy on every live component, then frees everything.
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int Index() const { return index_; }
    SceneHost& Host() const { return *host_; }
    Engine& GetEngine() const { return host_->Owner(); }
    Routines& GetRoutines() { return routines_; }

    // A live, active object (a root, or a child of `parent`).
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // A dormant template root; its components take no callbacks and add nothing to physics.
    GameObject& CreateTemplate(std::string name);
    // A live copy of `original` (a template or a live object) and its whole tree. References
    // inside the original's tree point into the copy; references outside it stay. The copy's
    // root is active whatever the original's state.
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // Destroyed at the end of the frame (OnDisable, OnDestroy, then freed).
    void Destroy(GameObject& object);

    // A live object by root name or by a path of names ("Player/Body"); inactive ones too.
    GameObject* Find(std::string_view path) const;
    GameObject* FindTemplate(std::string_view name) const;
    // The first live component of type T, active or not, in creation order.
    template <class T>
    T* FindComponent() const {
        for (Component* component : components_) {
            if (auto* typed = dynamic_cast<T*>(component)) return typed;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindComponents() const {
        std::vector<T*> found;
        for (Component* component : components_) {
            if (auto* typed = dynamic_cast<T*>(component)) found.push_back(typed);
        }
        return found;
    }
    void Attach(std::unique_ptr<Attachment> attachment);
    // The attachment of type T, or null.
    template <class T>
    T* FindAttachment() const {
        for (const auto& attachment : attachments_) {
            if (auto* typed = dynamic_cast<T*>(attachment.get())) return typed;
        }
        return nullptr;
    }

    std::size_t RootCount() const { return roots_.size(); }
    GameObject& Root(std::size_t index) const { return *roots_[index]; }

    // Frame phases, called by the engine in this order.
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void AdvanceRoutines(float scaledDeltaTime);
    void FlushDestroyed();

    // Calls `callback` on `component`; an exception escaping it is logged with the object's
    // name and swallowed, so that the frame goes on.
    static void SafeCall(Component& component, const char* what,
                         const std::function<void()>& callback);

    // Hands a root object to another scene (objects that survive scene loads). Such objects
    // keep their components' state and take no callbacks for the move; they carry no colliders.
    std::unique_ptr<GameObject> ReleaseRoot(GameObject& root);
    void AdoptRoot(std::unique_ptr<GameObject> root);

  private:
    friend class GameObject;

    std::unique_ptr<GameObject> ReleaseRootObject(GameObject& root);
    void AddRootObject(std::unique_ptr<GameObject> root);
    void Register(Component& component);
    void Unregister(Component& component);
    void DestroyNow(GameObject& object);
    std::unique_ptr<GameObject> CloneTree(const GameObject& original,
                                          std::vector<std::pair<const void*, void*>>& map);
    void RegisterTree(GameObject& object);
    void UnregisterTree(GameObject& object);
    void SetSceneOfTree(GameObject& object);

    SceneHost* host_;
    int index_;
    std::vector<std::unique_ptr<Attachment>> attachments_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<std::unique_ptr<GameObject>> templates_;
    // Live components in creation order; null where one was removed (compacted between frames).
    std::vector<Component*> components_;
    std::vector<GameObject*> destroyQueue_;
    Routines routines_;
    bool hasRemovedComponents_ = false;
};

}  // namespace Halbrook
