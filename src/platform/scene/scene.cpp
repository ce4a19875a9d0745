/*
 * Owns the live roots, templates and attachments of one scene and drives their components'
 * callbacks. Instantiate copies a tree, redirects its inner references, registers its components
 * in lists_ and only then activates it. The Run functions walk those lists, each up to the
 * creation order reached when its walk began. Destroy queues an object and FlushDestroyed takes
 * the queue; DestroyNow runs the last callbacks, unregisters the tree and frees it. The lists hold
 * plain pointers, so a tree must leave them before it is freed or handed to another scene.
 */
#include "platform/scene/scene.h"

#include <algorithm>
#include <exception>
#include <unordered_map>

#include "platform/core/log.h"

namespace Halbrook {
namespace {

// Points references that lead into the copied tree at their copies; others stay.
class CloneRemapper : public ReferenceVisitor {
  public:
    explicit CloneRemapper(const std::unordered_map<const void*, void*>& map) : map_(map) {}

    void ObjectRef(std::string_view, GameObject*& ref) override {
        if (auto it = map_.find(ref); ref && it != map_.end()) {
            ref = static_cast<GameObject*>(it->second);
        }
    }
    // Both sides of the map were stored from Component pointers, so the cast back from void* is
    // exact whatever the component's own type.
    void ComponentRef(std::string_view, Component*& ref, const ComponentMatcher&) override {
        if (auto it = map_.find(ref); ref && it != map_.end()) {
            ref = static_cast<Component*>(it->second);
        }
    }

  private:
    const std::unordered_map<const void*, void*>& map_;
};

}  // namespace

Scene::Scene(SceneHost& host, int index) : host_(&host), index_(index) {}

Scene::~Scene() {
    // OnDisable runs for whole trees first, then OnDestroy for awoken components in creation
    // order; the scene frees its remaining objects only after both.
    for (auto& root : roots_) {
        if (root->ActiveInHierarchy()) root->Deactivate();
    }
    for (Component* component : lists_.Live().Before(lists_.NextOrder())) {
        if (component->awoken_) {
            SafeCall(*component, "OnDestroy", [component] { component->OnDestroy(); });
        }
    }
    // The lists point at components, so they are emptied before the objects that own those
    // components go.
    lists_ = ComponentLists();
    roots_.clear();
    templates_.clear();
    attachments_.clear();
}

void Scene::Attach(std::unique_ptr<Attachment> attachment) {
    attachments_.push_back(std::move(attachment));
}

void Scene::LogEscaped(Component& component, const char* what, std::exception_ptr error) {
    const std::string owner =
        component.HasGameObject() ? component.GetGameObject().Name() : "(detached)";
    const std::string failed = owner + ": " + component.TypeName() + "." + what + " failed";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& escaped) {
        Log::Error(failed + ": " + escaped.what());
    } catch (...) {
        Log::Error(failed);
    }
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    const bool isTemplate = parent != nullptr && parent->IsTemplate();
    auto object = std::make_unique<GameObject>(*this, std::move(name), isTemplate);
    GameObject& created = *object;
    if (parent) {
        created.parent_ = parent;
        parent->children_.push_back(std::move(object));
    } else {
        roots_.push_back(std::move(object));
    }
    created.activeInHierarchy_ = !isTemplate && (parent == nullptr || parent->activeInHierarchy_);
    return created;
}

GameObject& Scene::CreateTemplate(std::string name) {
    templates_.push_back(std::make_unique<GameObject>(*this, std::move(name), true));
    return *templates_.back();
}

// Returns a live copy that no list holds yet. Its references still lead into the original, and
// `map` gains one pair for each object and component so that Instantiate can redirect them.
std::unique_ptr<GameObject> Scene::CloneTree(const GameObject& original,
                                             std::vector<std::pair<const void*, void*>>& map) {
    auto copy = std::make_unique<GameObject>(*this, original.name_, false);
    map.emplace_back(&original, copy.get());
    copy->tag_ = original.tag_;
    copy->layer_ = original.layer_;
    copy->activeSelf_ = original.activeSelf_;
    copy->transform_.CopyLocalFrom(original.transform_);
    for (const auto& component : original.components_) {
        std::unique_ptr<Component> cloned = component->Clone();
        cloned->gameObject_ = copy.get();
        map.emplace_back(component.get(), cloned.get());
        // Stored directly and not through AddComponent, which would register the clone before its
        // references are redirected.
        copy->components_.push_back(std::move(cloned));
    }
    for (const auto& child : original.children_) {
        std::unique_ptr<GameObject> childCopy = CloneTree(*child, map);
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

GameObject& Scene::Instantiate(const GameObject& original, GameObject* parent) {
    if (parent && parent->IsTemplate()) {
        throw std::invalid_argument("a live copy of '" + original.Name() +
                                    "' cannot go under the template '" + parent->Name() + "'");
    }
    std::vector<std::pair<const void*, void*>> pairs;
    std::unique_ptr<GameObject> copy = CloneTree(original, pairs);
    // References may lead forward to parts copied later, so redirecting waits until the whole tree
    // has its pairs.
    const std::unordered_map<const void*, void*> map(pairs.begin(), pairs.end());
    CloneRemapper remapper(map);
    std::vector<GameObject*> stack{copy.get()};
    while (!stack.empty()) {
        GameObject* object = stack.back();
        stack.pop_back();
        for (auto& component : object->components_)
            component->VisitFields(remapper);
        for (auto& child : object->children_)
            stack.push_back(child.get());
    }
    // The copy's root is switched on even if the original was off; its children keep the flags
    // they had.
    copy->activeSelf_ = true;
    GameObject& created = *copy;
    created.parent_ = parent;
    if (parent) {
        parent->children_.push_back(std::move(copy));
    } else {
        roots_.push_back(std::move(copy));
    }
    // Registered before activation, because Activate relists the components and then runs their
    // callbacks.
    RegisterTree(created);
    // Under an inactive parent this activates nothing, and Awake waits until that parent is
    // activated.
    created.RefreshActiveInHierarchy();
    return created;
}

void Scene::RegisterTree(GameObject& object) {
    for (auto& component : object.components_)
        Register(*component);
    for (auto& child : object.children_)
        RegisterTree(*child);
}

void Scene::UnregisterTree(GameObject& object) {
    for (auto& component : object.components_)
        Unregister(*component);
    for (auto& child : object.children_)
        UnregisterTree(*child);
}

void Scene::SetSceneOfTree(GameObject& object) {
    object.scene_ = this;
    for (auto& child : object.children_)
        SetSceneOfTree(*child);
}

void Scene::Destroy(GameObject& object) {
    // The object stays in the tree, its active state unchanged, when it is queued. A repeated
    // request is dropped, so the queue holds an object once.
    if (std::find(destroyQueue_.begin(), destroyQueue_.end(), &object) == destroyQueue_.end()) {
        destroyQueue_.push_back(&object);
    }
}

void Scene::DestroyNow(GameObject& object) {
    if (object.ActiveInHierarchy()) object.Deactivate();
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* current = stack.back();
        // The last child comes off first: with children A and B, the object's own components take
        // OnDestroy, then B's subtree, then A's.
        stack.pop_back();
        for (auto& component : current->components_) {
            // A component that never had Awake gets no OnDestroy either.
            if (component->awoken_) {
                Component* raw = component.get();
                SafeCall(*raw, "OnDestroy", [raw] { raw->OnDestroy(); });
            }
        }
        for (auto& child : current->children_)
            stack.push_back(child.get());
    }
    UnregisterTree(object);
    if (object.parent_) {
        // The returned owner is dropped here, which frees the object and its whole subtree.
        object.parent_->DetachChild(object);
    } else {
        host_->ForgetSurvivor(object);
        ReleaseRootObject(object);
    }
}

void Scene::FlushDestroyed() {
    // Destroying a parent frees its children: drop queued descendants of queued objects first.
    std::vector<GameObject*> queue;
    // The swap empties the shared queue, so what callbacks queue during this flush waits for the
    // next one.
    queue.swap(destroyQueue_);
    for (GameObject* object : queue) {
        bool underQueued = false;
        for (GameObject* ancestor = object->parent_; ancestor; ancestor = ancestor->parent_) {
            if (std::find(queue.begin(), queue.end(), ancestor) != queue.end()) underQueued = true;
        }
        if (!underQueued) DestroyNow(*object);
    }
}

std::unique_ptr<GameObject> Scene::ReleaseRootObject(GameObject& root) {
    auto& list = root.IsTemplate() ? templates_ : roots_;
    auto it = std::find_if(list.begin(), list.end(),
                           [&root](const auto& owned) { return owned.get() == &root; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    return owned;
}

void Scene::AddRootObject(std::unique_ptr<GameObject> root) {
    auto& list = root->IsTemplate() ? templates_ : roots_;
    list.push_back(std::move(root));
}

// Does not call Deactivate: the tree leaves with its active flags as they are, and AdoptRoot does
// not activate it again.
std::unique_ptr<GameObject> Scene::ReleaseRoot(GameObject& root) {
    UnregisterTree(root);
    return ReleaseRootObject(root);
}

// The root must be a live one, since it goes into roots_ whatever its kind. The scene pointers are
// changed first, so registration finds the tree already belonging here.
void Scene::AdoptRoot(std::unique_ptr<GameObject> root) {
    SetSceneOfTree(*root);
    RegisterTree(*root);
    roots_.push_back(std::move(root));
}

GameObject* Scene::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    // Roots may share a name: for "Level/Door" each root named Level is tried until one has a
    // Door. Templates are not searched.
    for (const auto& root : roots_) {
        if (root->Name() != rootName) continue;
        if (slash == std::string_view::npos) return root.get();
        if (GameObject* found = root->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

GameObject* Scene::FindTemplate(std::string_view name) const {
    for (const auto& root : templates_) {
        if (root->Name() == name) return root.get();
    }
    return nullptr;
}

std::size_t Scene::WalkLength(FrameCallback phase) const {
    switch (phase) {
        case kStartCallback:
            return lists_.Starts().Size();
        case kFixedUpdateCallback:
            return lists_.FixedUpdates().Size();
        case kUpdateCallback:
            return lists_.Updates().Size();
    }
    return 0;
}

void Scene::RunStarts() {
    // Each component leaves this list as it starts, for the FixedUpdate and Update lists.
    for (Component* component : lists_.Starts().Before(lists_.NextOrder())) {
        // Marked and relisted before the call, so a Start that throws is not run again on the next
        // pass.
        component->started_ = true;
        lists_.Refresh(*component);
        if (component->frameCallbacks_ & kStartCallback) {
            SafeCall(*component, "Start", [component] { component->Start(); });
        }
    }
}

void Scene::RunFixedUpdates() {
    // If NextOrder() is 10 when the walk begins, orders up to 9 are visited; a component made by a
    // callback waits for the next run.
    for (Component* component : lists_.FixedUpdates().Before(lists_.NextOrder())) {
        SafeCall(*component, "FixedUpdate", [component] { component->FixedUpdate(); });
    }
}

void Scene::RunUpdates() {
    for (Component* component : lists_.Updates().Before(lists_.NextOrder())) {
        SafeCall(*component, "Update", [component] { component->Update(); });
    }
}

void Scene::AdvanceRoutines(float scaledDeltaTime) {
    routines_.Advance(scaledDeltaTime);
}

}  // namespace Halbrook
