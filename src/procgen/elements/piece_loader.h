// Loads piece templates from content/pieces/ (object-tree files of ContentLoader) and makes
// them usable by the generator:
//   - the tree holds exactly one GridData (or Path, Backdrop, Pickup, Coin), on its root, so
//     that a pool's copies are found on the copied root;
//   - its `gridMatrix` names a file of the grid library, which is read and attached;
//   - orientation LEFT and a missing rotationPivot are refused for what cannot show them;
//   - the weight curve takes its remote override now: templates are dormant and never wake,
//     yet the weighted choice among pools reads the template's own weight;
//   - every template its components name by file (ITemplateUser, content/templates/) is
//     loaded, once per loader however many pieces name it, and handed to them.
// A refused file throws ContentError with the piece file, the line of the offending field and
// the reason; the half-made template is destroyed with the frame's other destroyed objects.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Halbrook {
class ComponentRegistry;
class GameObject;
class IRemoteSettings;
class Scene;
}  // namespace Halbrook

namespace Halbrook::ProcGen::Elements {

class GridMatrixLibrary;

class PieceLoader {
  public:
    PieceLoader(const ComponentRegistry& registry, GridMatrixLibrary& matrices,
                IRemoteSettings& remoteSettings);

    // content/pieces/<name>.yaml
    static std::filesystem::path PiecePath(std::string_view name);
    // content/templates/<name>.yaml
    static std::filesystem::path TemplatePath(std::string_view name);

    GameObject& LoadPiece(Scene& scene, const std::filesystem::path& file) const;

  private:
    // Hands `piece`'s template users what they name; throws ContentError at the naming field.
    void ResolveTemplates(Scene& scene, GameObject& piece, const std::string& file) const;

    const ComponentRegistry* registry_;
    GridMatrixLibrary* matrices_;
    IRemoteSettings* remoteSettings_;
    // The templates named so far, by name: loading one is part of loading the first piece that
    // names it.
    mutable std::map<std::string, GameObject*, std::less<>> namedTemplates_;
};

}  // namespace Halbrook::ProcGen::Elements
