// A scene: its live objects, its dormant templates, the per-frame walks over their components,
// its timed routines and what the runtime attached to it (its physics world). Its lists of the
// live components (ComponentLists) let each walk and each lookup by type visit only the
// components it is about.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component_lists.h"
#include "platform/scene/components_of.h"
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
        return Live<T>().First();
    }
    template <class T>
    std::vector<T*> FindComponents() const {
        return Live<T>().ToVector();
    }
    // The same, walked where they stand, with nothing copied (for the work of every frame).
    template <class T>
    ComponentsOf<T> LiveComponents() const {
        return Live<T>();
    }
    // The enabled components of type T on active objects, in creation order: what a frame
    // draws or looks up. The scene keeps a type's list from its first lookup on, as components
    // are enabled and disabled, so that a lookup visits only its members.
    template <class T>
    ComponentsOf<T> ActiveAndEnabled() const {
        return ComponentsOf<T>(lists_.KindOf<T>().activeAndEnabled.Before(lists_.NextOrder()));
    }
    // How many components the walk of one frame phase holds now (those that override its
    // callback and are active and enabled; for Start, those waiting for their first frame).
    std::size_t WalkLength(FrameCallback phase) const;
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
    template <class Callback>
    static void SafeCall(Component& component, const char* what, const Callback& callback) {
        try {
            callback();
        } catch (...) {
            LogEscaped(component, what, std::current_exception());
        }
    }

    // Grows whenever an object of the scene changes parent.
    std::uint64_t ParentingVersion() const { return parentingVersion_; }

    // Hands a root object to another scene (objects that survive scene loads). Such objects
    // keep their components' state and take no callbacks for the move; they carry no colliders.
    std::unique_ptr<GameObject> ReleaseRoot(GameObject& root);
    void AdoptRoot(std::unique_ptr<GameObject> root);

  private:
    friend class Component;
    friend class GameObject;

    static void LogEscaped(Component& component, const char* what, std::exception_ptr error);
    template <class T>
    ComponentsOf<T> Live() const {
        return ComponentsOf<T>(lists_.KindOf<T>().live.Before(lists_.NextOrder()));
    }
    std::unique_ptr<GameObject> ReleaseRootObject(GameObject& root);
    void AddRootObject(std::unique_ptr<GameObject> root);
    void Register(Component& component) { lists_.Add(component); }
    void Unregister(Component& component) { lists_.Remove(component); }
    // After the component became (in)active or (dis)abled.
    void Relist(Component& component) { lists_.Refresh(component); }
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
    // Lookups by type begin a type's lists on first use, from a const scene too.
    mutable ComponentLists lists_;
    std::vector<GameObject*> destroyQueue_;
    Routines routines_;
    std::uint64_t parentingVersion_ = 0;
};

}  // namespace Halbrook
