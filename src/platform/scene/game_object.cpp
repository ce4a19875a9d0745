/*
 * Runs the life of objects in a scene's tree: activation, parenting, lookup by path and the adding
 * of components. activeSelf_ is the object's own setting, activeInHierarchy_ the result of it and
 * the parent's state. SetActive and SetParent change one of these inputs, then walk the subtree
 * with Activate or Deactivate where the result changes. Both relist an object's components with
 * the scene before running their callbacks. Templates keep flags and children too, but their
 * components are not registered and take no callbacks.
 */
#include "platform/scene/game_object.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/scene.h"

namespace Halbrook {

GameObject::GameObject(Scene& scene, std::string name, bool isTemplate)
    : scene_(&scene), name_(std::move(name)), isTemplate_(isTemplate), transform_(*this) {}

GameObject::~GameObject() = default;

// Throws before writing, so a bad value leaves the old layer in place.
void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        throw std::out_of_range("layer " + std::to_string(layer) + " of '" + name_ +
                                "' is outside 0 to 31");
    }
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (isTemplate_) return;
    const bool parentActive = parent_ == nullptr || parent_->activeInHierarchy_;
    // Under an inactive parent only the flag changes; it takes effect when the parent is activated
    // and reaches its children.
    if (!parentActive) return;
    if (active) {
        Activate();
    } else {
        Deactivate();
    }
}

void GameObject::Activate() {
    activeInHierarchy_ = true;
    for (auto& component : components_)
        scene_->Relist(*component);
    // Callbacks may add components or children: walk by index and re-read the sizes.
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
        // The vector may grow in a callback, but the component itself stays where it is, so this
        // reference holds.
        Component& component = *components_[i];
        if (!component.awoken_) {
            // Set before the call, so a callback that re-enters activation does not run Awake
            // twice.
            component.awoken_ = true;
            Scene::SafeCall(component, "Awake", [&component] { component.Awake(); });
        }
        // Awake may have disabled the component or deactivated the object, so the state is read
        // again here.
        if (component.enabled_ && !component.enabledCalled_ && activeInHierarchy_) {
            component.enabledCalled_ = true;
            Scene::SafeCall(component, "OnEnable", [&component] { component.OnEnable(); });
        }
    }
    for (std::size_t i = 0; i < children_.size() && activeInHierarchy_; ++i) {
        GameObject& child = *children_[i];
        if (child.activeSelf_ && !child.activeInHierarchy_) child.Activate();
    }
}

void GameObject::Deactivate() {
    activeInHierarchy_ = false;
    for (auto& component : components_)
        scene_->Relist(*component);
    scene_->GetRoutines().DropOwner(*this);
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        // OnDisable goes only to components that had OnEnable, which keeps the two paired.
        if (component.enabledCalled_) {
            component.enabledCalled_ = false;
            Scene::SafeCall(component, "OnDisable", [&component] { component.OnDisable(); });
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        GameObject& child = *children_[i];
        if (child.activeInHierarchy_) child.Deactivate();
    }
}

void GameObject::RefreshActiveInHierarchy() {
    if (isTemplate_) return;
    const bool shouldBeActive = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy_);
    if (shouldBeActive && !activeInHierarchy_) Activate();
    if (!shouldBeActive && activeInHierarchy_) Deactivate();
}

// `child` must be a direct child of this object. Its parent_ still points here afterwards;
// SetParent replaces it.
std::unique_ptr<GameObject> GameObject::DetachChild(GameObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&child](const auto& owned) { return owned.get() == &child; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    children_.erase(it);
    return owned;
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    // Both checks come before any change, so a refused move leaves the tree as it was.
    for (GameObject* ancestor = parent; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == this) {
            throw std::invalid_argument("'" + name_ + "' cannot become a child of its own child");
        }
    }
    if (parent && (parent->scene_ != scene_ || parent->isTemplate_ != isTemplate_)) {
        throw std::invalid_argument("'" + name_ + "' and '" + parent->name_ +
                                    "' do not belong to the same scene or kind");
    }
    // Read while the old parent is still set, since the world pose depends on it.
    const Vec3 worldPosition = transform_.Position();
    const Quat worldRotation = transform_.Rotation();
    std::unique_ptr<GameObject> self =
        parent_ ? parent_->DetachChild(*this) : scene_->ReleaseRootObject(*this);
    parent_ = parent;
    ++scene_->parentingVersion_;
    if (parent) {
        parent->children_.push_back(std::move(self));
    } else {
        scene_->AddRootObject(std::move(self));
    }
    if (keepWorldPose) {
        transform_.SetPositionAndRotation(worldPosition, worldRotation);
    } else {
        transform_.Touch();
    }
    RefreshActiveInHierarchy();
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* current = this;
    // "Arm/Hand" is cut into "Arm" and "Hand", and each pass goes down one level. An empty path
    // gives this object, and of two siblings with one name only the first is followed.
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : current->children_) {
            if (child->name_ == name) {
                next = child.get();
                break;
            }
        }
        if (next == nullptr) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

GameObject* GameObject::Root() {
    GameObject* root = this;
    while (root->parent_)
        root = root->parent_;
    return root;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* added = component.get();
    added->gameObject_ = this;
    components_.push_back(std::move(component));
    if (isTemplate_) return added;
    scene_->Register(*added);
    // On an inactive object the component is only registered, and Activate gives it Awake later.
    // On an active one Awake runs at once, even if the component is disabled.
    if (activeInHierarchy_) {
        added->awoken_ = true;
        Scene::SafeCall(*added, "Awake", [added] { added->Awake(); });
        if (added->enabled_ && activeInHierarchy_ && !added->enabledCalled_) {
            added->enabledCalled_ = true;
            Scene::SafeCall(*added, "OnEnable", [added] { added->OnEnable(); });
        }
    }
    return added;
}

}  // namespace Halbrook
