#include "platform/content/content_loader.h"

#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/content/component_registry.h"
#include "platform/content/content_error.h"
#include "platform/content/content_file.h"
#include "platform/content/yaml_document.h"
#include "platform/content/yaml_field_reader.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace Halbrook {
namespace {

// More copies than a piece could ever show is a slip of the keyboard, not a design; so is a
// file whose repeats, one inside another, multiply into more objects than a scene could hold.
constexpr int kMaxRepeatCount = 1000;
constexpr int kMaxRepeatedObjects = 10000;

int LineOf(const YAML::Node& node) {
    return node.IsDefined() ? node.Mark().line + 1 : 0;
}

// An explicit `~` counts as absent, just like a missing key: `children: ~` is an object without
// children, not a fault.
bool Present(const YAML::Node& node) {
    return node.IsDefined() && !node.IsNull();
}

// Builds a file's objects as templates below a staging parent, values first, then references.
class TreeBuilder {
  public:
    TreeBuilder(const ComponentRegistry& registry, Scene& scene, std::string file)
        : registry_(registry), scene_(scene), file_(std::move(file)) {}

    // A root object of the file; a root cannot repeat.
    GameObject& BuildRoot(const YAML::Node& node, GameObject& parent) {
        return Build(node, parent, Where::Root);
    }
    void ResolveReferences(GameObject& pathBase, bool pathBaseIsObject) const;

  private:
    struct Pending {
        Component* component;
        YAML::Node fields;
    };
    // A child written once and built `count` times, each copy `step` further on than the one
    // before it.
    struct Repeat {
        int count = 1;
        Vec3 step;
    };

    // A root of the file, a child as written, or a child in a copy that a repeat made.
    enum class Where { Root, Child, InCopy };

    // The object `node` describes, or for a repeated child its copies; returns the first.
    GameObject& Build(const YAML::Node& node, GameObject& parent, Where where);
    Repeat ReadRepeat(const YAML::Node& node, const std::string& name) const;
    void AddComponent(const YAML::Node& node, GameObject& object);
    [[noreturn]] void Fail(const YAML::Node& at, const std::string& problem) const {
        throw ContentError(file_, LineOf(at), problem);
    }

    const ComponentRegistry& registry_;
    Scene& scene_;
    std::string file_;
    std::vector<Pending> pending_;
    // Objects the file has beyond those written out: copies, and everything inside them.
    int repeatedObjects_ = 0;
};

GameObject& TreeBuilder::Build(const YAML::Node& node, GameObject& parent, Where where) {
    if (!node.IsMap()) Fail(node, "a game object must be a map with at least a name");
    const YAML::Node& map = node;
    const YAML::Node nameNode = map["name"];
    if (!Present(nameNode) || !nameNode.IsScalar() || nameNode.Scalar().empty()) {
        Fail(Present(nameNode) ? nameNode : node, "a game object needs a name");
    }
    const std::string& name = nameNode.Scalar();
    if (name.find('/') != std::string::npos) {
        Fail(nameNode, "the name '" + name + "' must not contain '/': it separates path names");
    }

    YamlFieldReader fields(file_, node, "game object '" + name + "'",
                           YamlFieldReader::Pass::Values);
    fields.Take("name");
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::One();
    fields.Field("tag", tag);
    fields.Field("layer", layer);
    fields.Field("active", active);
    fields.Field("position", position);
    fields.Field("rotation", rotation);
    fields.Field("scale", scale);
    const YAML::Node components = fields.Take("components");
    const YAML::Node children = fields.Take("children");
    const YAML::Node repeatNode = fields.Take("repeat");
    fields.RejectUnknownKeys();
    if (Present(repeatNode) && where == Where::Root) {
        Fail(repeatNode,
             "game object '" + name + "' is a root object of the file: only a child can repeat");
    }
    const Repeat repeat = Present(repeatNode) ? ReadRepeat(repeatNode, name) : Repeat{};
    if (layer < 0 || layer > 31) {
        Fail(map["layer"], "layer " + std::to_string(layer) + " of game object '" + name +
                               "' is outside 0 to 31");
    }
    if (Present(components) && !components.IsSequence()) {
        Fail(components, "the components of game object '" + name + "' must be a list");
    }
    if (Present(children) && !children.IsSequence()) {
        Fail(children, "the children of game object '" + name + "' must be a list");
    }

    GameObject* first = nullptr;
    for (int copy = 0; copy < repeat.count; ++copy) {
        // Copies are numbered from 1 after the name they share: Post1, Post2, ...
        const std::string copyName = Present(repeatNode) ? name + std::to_string(copy + 1) : name;
        const bool copied = where == Where::InCopy || copy > 0;
        if (copied && ++repeatedObjects_ > kMaxRepeatedObjects) {
            Fail(Present(repeatNode) ? repeatNode : nameNode,
                 "the repeats of the file make more than " + std::to_string(kMaxRepeatedObjects) +
                     " objects");
        }
        GameObject& object = scene_.CreateObject(copyName, &parent);
        object.SetTag(tag);
        object.SetLayer(layer);
        object.SetActive(active);
        object.GetTransform().SetLocalPosition(position + repeat.step * static_cast<float>(copy));
        object.GetTransform().SetLocalRotation(rotation);
        object.GetTransform().SetLocalScale(scale);
        if (Present(components)) {
            for (const YAML::Node& component : components)
                AddComponent(component, object);
        }
        if (Present(children)) {
            for (const YAML::Node& child : children)
                Build(child, object, copied ? Where::InCopy : Where::Child);
        }
        if (first == nullptr) first = &object;
    }
    return *first;
}

TreeBuilder::Repeat TreeBuilder::ReadRepeat(const YAML::Node& node, const std::string& name) const {
    if (!node.IsMap()) {
        Fail(node, "the repeat of game object '" + name + "' must be a map of count and step");
    }
    YamlFieldReader fields(file_, node, "the repeat of game object '" + name + "'",
                           YamlFieldReader::Pass::Values);
    // No count written is no count: zero, refused below.
    Repeat repeat{0, Vec3()};
    fields.Field("count", repeat.count);
    fields.Field("step", repeat.step);
    fields.RejectUnknownKeys();
    if (repeat.count < 1 || repeat.count > kMaxRepeatCount) {
        Fail(Present(node["count"]) ? node["count"] : node, "the repeat of game object '" + name +
                                                                "' needs a count of 1 to " +
                                                                std::to_string(kMaxRepeatCount));
    }
    if (!Present(node["step"])) {
        Fail(node, "the repeat of game object '" + name +
                       "' needs a step, [x, y, z]: how far each copy is from the one before");
    }
    return repeat;
}

// Attaches the new component first, then lets it read its own fields by visiting them with a
// Values reader. What it does not visit, apart from `type`, is rejected as an unknown key.
void TreeBuilder::AddComponent(const YAML::Node& node, GameObject& object) {
    if (!node.IsMap()) Fail(node, "a component must be a map with a type");
    const YAML::Node& map = node;
    const YAML::Node type = map["type"];
    if (!Present(type) || !type.IsScalar()) {
        Fail(Present(type) ? type : node,
             "a component of game object '" + object.Name() + "' needs a type");
    }
    std::unique_ptr<Component> created = registry_.Create(type.Scalar());
    if (!created) Fail(type, "unknown component type '" + type.Scalar() + "'");
    // Ownership passes to the object here. pending_ keeps only a plain pointer, so the tree must
    // stay alive until ResolveReferences is done.
    Component& component = *object.AddComponent(std::move(created));
    YamlFieldReader fields(file_, node, component.TypeName(), YamlFieldReader::Pass::Values);
    fields.Take("type");
    component.VisitFields(fields);
    fields.RejectUnknownKeys();
    pending_.push_back(Pending{&component, node});
}

// Call this after the last Build, or a forward reference has no object to find. The base is where
// the file's paths begin: the staging parent for a scene file, the root itself for a template,
// which pathBaseIsObject tells apart. Unknown keys were already rejected in the first pass.
void TreeBuilder::ResolveReferences(GameObject& pathBase, bool pathBaseIsObject) const {
    for (const Pending& pending : pending_) {
        YamlFieldReader references(file_, pending.fields, pending.component->TypeName(),
                                   YamlFieldReader::Pass::References, &pathBase, pathBaseIsObject);
        pending.component->VisitFields(references);
    }
}

}  // namespace

std::vector<GameObject*> ContentLoader::LoadObjects(
    Scene& scene, const std::filesystem::path& path,
    const std::function<void(GameObject&)>& prepare) const {
    const std::string file = path.string();
    // Templates below a parent the scene does not know: a fault anywhere leaves it untouched.
    std::optional<GameObject> staging;
    std::vector<bool> active;
    YAML::Node objects;
    const std::string text = ReadContentFile(file);
    bool marked = false;
    BuildWithLines(text, file, [&](const YAML::Node& root, bool withLines) {
        marked = withLines;
        staging.reset();
        active.clear();
        if (!root.IsMap()) {
            throw ContentError(file, LineOf(root), "the file must hold 'objects:', a list");
        }
        YamlFieldReader top(file, root, "a scene file, which holds only 'objects'",
                            YamlFieldReader::Pass::Values);
        objects = top.Take("objects");
        top.RejectUnknownKeys();
        if (!objects.IsDefined() || !objects.IsSequence()) {
            throw ContentError(file, LineOf(objects.IsDefined() ? objects : root),
                               "'objects' must be a list of game objects");
        }
        staging.emplace(scene, "(staging)", true);
        TreeBuilder builder(*registry_, scene, file);
        // The roots stay asleep until all of them are in the scene; then each gets its own
        // state.
        for (const YAML::Node& object : objects) {
            GameObject& root = builder.BuildRoot(object, *staging);
            active.push_back(root.ActiveSelf());
            root.SetActive(false);
        }
        builder.ResolveReferences(*staging, false);
    });
    // The line of a root, read again with lines when the file was read without them.
    const auto rootLine = [&](std::size_t index) {
        const YAML::Node roots = marked ? objects : ReadYamlWithLines(text, file)["objects"];
        return LineOf(roots[index]);
    };

    // One copy of the whole staging tree, so that Instantiate also remaps references from one
    // root of the file to another. The copy goes below a parent outside the scene, where nothing
    // wakes; the roots move into the scene asleep and wake once all of them are there.
    GameObject asleep(scene, "(asleep)", false);
    GameObject& copy = scene.Instantiate(*staging, &asleep);
    std::vector<GameObject*> roots;
    while (copy.ChildCount() > 0) {
        GameObject& root = copy.Child(0);
        root.SetParent(nullptr, false);
        roots.push_back(&root);
    }
    if (prepare) {
        // The game refuses a value it cannot use (std::invalid_argument): the file's fault,
        // reported at the root object it was found below.
        for (std::size_t i = 0; i < roots.size(); ++i) {
            try {
                prepare(*roots[i]);
            } catch (const std::invalid_argument& refused) {
                throw ContentError(file, rootLine(i),
                                   "game object '" + roots[i]->Name() + "': " + refused.what());
            }
        }
    }
    for (std::size_t i = 0; i < roots.size(); ++i)
        roots[i]->SetActive(active[i]);
    return roots;
}

GameObject& ContentLoader::LoadTemplate(Scene& scene, const std::filesystem::path& path) const {
    const std::string file = path.string();
    std::optional<GameObject> staging;
    GameObject* root = nullptr;
    BuildWithLines(ReadContentFile(file), file, [&](const YAML::Node& node, bool /*marked*/) {
        staging.emplace(scene, "(staging)", true);
        TreeBuilder builder(*registry_, scene, file);
        root = &builder.BuildRoot(node, *staging);
        builder.ResolveReferences(*root, true);
    });
    // Moving the root out of the staging parent makes it one of the scene's templates.
    root->SetParent(nullptr, false);
    return *root;
}

}  // namespace Halbrook
