#include "procgen/elements/piece_loader.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/content/content_error.h"
#include "platform/content/content_loader.h"
#include "platform/content/content_path.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "procgen/elements/grid_data.h"
#include "procgen/elements/grid_matrix.h"
#include "procgen/elements/grid_matrix_library.h"
#include "procgen/elements/i_template_user.h"

namespace Halbrook::ProcGen::Elements {
namespace {

// Leading dashes are stripped along with blanks, so that a list entry such as '- type: Spinner' is
// found under the key 'type'.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r-");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The 1-based line on which `key:` is written (with `value`, when one is given), 0 when none
// is, so that a fault the object tree cannot see is still reported where a designer looks.
int KeyLine(const std::string& file, const std::string& key, const std::string& value = {}) {
    std::ifstream text(file);
    std::string line;
    for (int number = 1; std::getline(text, line); ++number) {
        const std::string entry = Trim(line.substr(0, line.find('#')));
        // The colon is part of the match, so 'type' does not match a longer key such as
        // 'typeName:'.
        if (entry.rfind(key + ":", 0) != 0) continue;
        std::string written = Trim(entry.substr(key.size() + 1));
        // Quotes are taken off so that a quoted value in the file compares equal to the loaded
        // field, which is passed in without them.
        if (written.size() >= 2 && (written.front() == '"' || written.front() == '\'')) {
            written = written.substr(1, written.size() - 2);
        }
        // The first match wins: when two components share a type, the line of the earlier one is
        // given.
        if (value.empty() || written == value) return number;
    }
    return 0;
}

}  // namespace

// Only addresses are kept, so the registry, the library and the settings must outlive the loader.
PieceLoader::PieceLoader(const ComponentRegistry& registry, GridMatrixLibrary& matrices,
                         IRemoteSettings& remoteSettings)
    : registry_(&registry), matrices_(&matrices), remoteSettings_(&remoteSettings) {}

std::filesystem::path PieceLoader::PiecePath(std::string_view name) {
    return ContentPath("pieces/" + std::string(name) + ".yaml");
}

std::filesystem::path PieceLoader::TemplatePath(std::string_view name) {
    return ContentPath("templates/" + std::string(name) + ".yaml");
}

void PieceLoader::ResolveTemplates(Scene& scene, GameObject& piece, const std::string& file) const {
    const ITemplateUser::TemplateSource load = [&](const std::string& field,
                                                   const std::string& name) -> GameObject& {
        if (const auto known = namedTemplates_.find(name); known != namedTemplates_.end()) {
            if (known->second == nullptr) {
                // Still loading: the template names itself, directly or through another.
                throw ContentError(file, KeyLine(file, field, name),
                                   "field '" + field + "' names '" + name +
                                       "', a template that names itself through its own "
                                       "templates");
            }
            return *known->second;
        }
        const std::filesystem::path path = TemplatePath(name);
        if (!std::filesystem::is_regular_file(path)) {
            throw ContentError(file, KeyLine(file, field, name),
                               "field '" + field + "' names '" + name +
                                   "', but there is no template " + path.string());
        }
        GameObject& loaded = ContentLoader(*registry_).LoadTemplate(scene, path);
        // A template's own components may name templates too; they are handed theirs now, so
        // none is left without, and none may lead back to a template still being loaded.
        namedTemplates_.emplace(name, nullptr);
        try {
            ResolveTemplates(scene, loaded, path.string());
        } catch (...) {
            namedTemplates_.erase(name);
            scene.Destroy(loaded);
            throw;
        }
        namedTemplates_[name] = &loaded;
        return loaded;
    };
    for (ITemplateUser* user : piece.GetComponentsInChildren<ITemplateUser>()) {
        try {
            user->ResolveTemplates(load);
        } catch (const std::invalid_argument& wrongKind) {
            throw ContentError(file,
                               KeyLine(file, "type", dynamic_cast<Component&>(*user).TypeName()),
                               wrongKind.what());
        }
    }
}

GameObject& PieceLoader::LoadPiece(Scene& scene, const std::filesystem::path& path) const {
    const std::string file = path.string();
    GameObject& piece = ContentLoader(*registry_).LoadTemplate(scene, path);
    try {
        const std::vector<GridData*> found = piece.GetComponentsInChildren<GridData>();
        // The size test comes first, so front() is not called on an empty list. The search covers
        // children too, which is how a GridData on a child object is noticed and refused.
        if (found.size() != 1 || !found.front()->HasGameObject() ||
            &found.front()->GetGameObject() != &piece) {
            const int line = found.empty() ? 1 : KeyLine(file, "type", found.back()->TypeName());
            throw ContentError(file, line,
                               "a piece needs exactly one GridData (or Path, Backdrop, Pickup, "
                               "Coin), on its root object '" +
                                   piece.Name() + "'; found " + std::to_string(found.size()));
        }
        GridData& data = *found.front();
        const int typeLine = KeyLine(file, "type", data.TypeName());
        if (data.gridMatrixName.empty()) {
            throw ContentError(file, typeLine,
                               std::string(data.TypeName()) +
                                   " needs 'gridMatrix': the name of a grid in content/grids/");
        }
        const int matrixLine = KeyLine(file, "gridMatrix", data.gridMatrixName);
        if (!matrices_->Has(data.gridMatrixName)) {
            throw ContentError(file, matrixLine,
                               "field 'gridMatrix' names '" + data.gridMatrixName +
                                   "', but there is no grid " +
                                   matrices_->FileOf(data.gridMatrixName).string());
        }
        // The piece points at the library's matrix instead of holding its own, so the matrix must
        // stay in place as long as the piece uses it.
        data.gridMatrix = &matrices_->Get(data.gridMatrixName);
        const bool flippable = data.gridMatrix->isFlippableHorizontally;
        // GetMatrix gives nullptr for LEFT on such a grid, so the piece would start without a
        // usable matrix.
        if (!flippable && data.orientation == Orientation::LEFT) {
            throw ContentError(file, KeyLine(file, "orientation"),
                               "orientation LEFT needs a flippable grid, and '" +
                                   data.gridMatrixName + "' is not flippable");
        }
        if (flippable && data.rotationPivot == nullptr) {
            throw ContentError(file, matrixLine,
                               "grid '" + data.gridMatrixName +
                                   "' is flippable, so the piece needs 'rotationPivot': the "
                                   "child turned 180 degrees to show LEFT");
        }
        // The pivot shows the authored orientation from the start, as every copy inherits it.
        data.SetOrientation(data.orientation);
        data.weightController.CheckForRemoteUpdates(*remoteSettings_);
        // Left to the end so that a piece refused by an earlier check does not load further
        // templates into the scene.
        ResolveTemplates(scene, piece, file);
    } catch (...) {
        // Covers every failure since the piece was loaded, whatever its type; the same exception
        // then goes on to the caller.
        scene.Destroy(piece);
        throw;
    }
    return piece;
}

}  // namespace Halbrook::ProcGen::Elements
