// Game objects: a name, a tag, a layer, an active flag, a transform, components and children.
// Objects belong to a scene; live objects take callbacks, templates (dormant copies loaded from
// content/) never do.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace Halbrook {

class Scene;

class GameObject {
  public:
    GameObject(Scene& scene, std::string name, bool isTemplate);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // Physics layer, 0 to 31.
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Activating runs Awake (the first time) and OnEnable below; deactivating runs OnDisable.
    void SetActive(bool active);
    bool IsTemplate() const { return isTemplate_; }

    Scene& GetScene() const { return *scene_; }

    GameObject* Parent() const { return parent_; }
    // Moves the object under `parent` (nullptr: a root of its scene), keeping its world pose.
    void SetParent(GameObject* parent, bool keepWorldPose = true);
    std::size_t ChildCount() const { return children_.size(); }
    GameObject& Child(std::size_t index) const { return *children_[index]; }
    // A direct child by name, or a path of names separated by '/'.
    GameObject* FindChild(std::string_view path) const;
    GameObject* Root();

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
        }
        return nullptr;
    }
    // Depth first: this object, then each child's subtree in order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = true) const {
        if (!includeInactive && !activeInHierarchy_ && !isTemplate_) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : children_) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> found;
        CollectComponents(found);
        return found;
    }
    // The same into `found`, emptied first, for a caller that keeps the list from call to call.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& found) const {
        found.clear();
        CollectComponents(found);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  private:
    friend class Scene;
    friend class Transform;

    template <class T>
    void CollectComponents(std::vector<T*>& found) const {
        for (const auto& component : components_) {
            if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
        }
        for (const auto& child : children_)
            child->CollectComponents(found);
    }
    void RefreshActiveInHierarchy();
    void Activate();
    void Deactivate();
    std::unique_ptr<GameObject> DetachChild(GameObject& child);

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isTemplate_;
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace Halbrook
