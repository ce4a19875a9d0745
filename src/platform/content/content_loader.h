// Builds game objects and templates from the object-tree files of content/ (YAML):
//
//   objects:                      # a scene file; a template file is one object, without this
//     - name: Player              # required; names must not contain '/'
//       tag: Player               # default "Untagged"
//       layer: 8                  # 0 to 31, default 0
//       active: true              # default true
//       position: [0, 0.5, 0]     # local position
//       rotation: [0, 90, 0]      # local Euler degrees (pitch, yaw, roll)
//       scale: [1, 1, 1]
//       components:
//         - type: RigidBody       # a name from the ComponentRegistry
//           mass: 1               # any field the component visits, by its name
//       children:
//         - name: Body
//         - name: Post                # a child written once, built count times: Post1 at
//           repeat: {count: 5, step: [2, 0, 0]}  # position, Post2 a step on, ... Post5
//           position: [-4, 0, 0]
//
// Field values: numbers, true/false, text; Vec2 [x, y]; Vec3 [x, y, z]; Quat as Euler degrees
// [x, y, z]; Color [r, g, b], [r, g, b, a] (0 to 1) or a quoted "#RRGGBB" / "#RRGGBBAA"; enums
// by name; groups as maps; lists as sequences; fixed-size number lists with exactly their size.
// A reference is the path of an object ("Player/Body"): in a scene file from the file's root
// objects, in a template file from the template's root ("." is the root itself). A component
// reference takes the first component of the field's type on that object. `~` or no key: none.
// References may point forward: they are resolved once every object of the file exists.
//
// Anything the loader cannot make sense of throws ContentError naming file and line, and leaves
// the scene as it was: objects are built dormant, outside the scene, and enter it only whole.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

namespace Halbrook {

class ComponentRegistry;
class GameObject;
class Scene;

class ContentLoader {
  public:
    explicit ContentLoader(const ComponentRegistry& registry) : registry_(&registry) {}

    // The file's root objects as live root objects of `scene`, in file order. Awake runs only
    // once every object of the file is in the scene with its references set.
    // `prepare`, when given, sees each root (with its tree) just before it wakes: the place
    // for settings that the command line overrides. A std::invalid_argument it throws
    // becomes a ContentError at the line of that root.
    std::vector<GameObject*> LoadObjects(
        Scene& scene, const std::filesystem::path& file,
        const std::function<void(GameObject&)>& prepare = {}) const;
    // A dormant template of `scene` from a file whose top level is one object.
    GameObject& LoadTemplate(Scene& scene, const std::filesystem::path& file) const;

  private:
    const ComponentRegistry* registry_;
};

}  // namespace Halbrook
