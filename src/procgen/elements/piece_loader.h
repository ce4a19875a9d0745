// Loads piece templates from content/pieces/ (object-tree files of ContentLoader) and makes
// them usable by the generator:
//   - the tree holds exactly one GridData (or Path, Backdrop, Pickup, Coin), on its root, so
//     that a pool's copies are found on the copied root;
//   - its `gridMatrix` names a file of the grid library, which is read and attached;
//   - orientation LEFT and a missing rotationPivot are refused for what cannot show them;
//   - the weight curve takes its remote override now: templates are dormant and never wake,
//     yet the weighted choice among pools reads the template's own weight.
// A refused file throws ContentError with the piece file, the line of the offending field and
// the reason; the half-made template is destroyed with the frame's other destroyed objects.
#pragma once

#include <filesystem>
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

    GameObject& LoadPiece(Scene& scene, const std::filesystem::path& file) const;

  private:
    const ComponentRegistry* registry_;
    GridMatrixLibrary* matrices_;
    IRemoteSettings* remoteSettings_;
};

}  // namespace Halbrook::ProcGen::Elements
