#include "app/course_recorder.h"

#include "app/json_writer.h"
#include "flow/injector.h"
#include "platform/runtime/engine.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "procgen/elements/grid_node.h"
#include "procgen/elements/i_spawnable.h"
#include "procgen/mappers/node_map.h"
#include "procgen/proc_gen_injector.h"

namespace Halbrook::App {
namespace {

char CellLetter(ProcGen::Elements::NodeOccupiedState state) {
    switch (state) {
        case ProcGen::Elements::NodeOccupiedState::Passable:
            return 'P';
        case ProcGen::Elements::NodeOccupiedState::Blocked:
            return 'B';
        case ProcGen::Elements::NodeOccupiedState::BlockedAtTimes:
            return 'T';
        default:
            return '.';
    }
}

// The name belongs to the game object, so the piece is cast across to Component; one that is no
// component, or has no game object, gets an empty name.
std::string PieceName(const ProcGen::Elements::ISpawnable& piece) {
    const auto* component = dynamic_cast<const Component*>(&piece);
    return component != nullptr && component->HasGameObject() ? component->GetGameObject().Name()
                                                              : std::string();
}

}  // namespace

CourseRecorder::CourseRecorder(Engine& engine) {
    engine.AddSceneLoadedHook([this](Scene& scene) { OnSceneLoaded(scene); });
}

void CourseRecorder::OnSceneLoaded(Scene& scene) {
    auto* injector = scene.FindComponent<Flow::Injector>();
    if (injector == nullptr || !injector->wiring->procGenInjector) return;
    injector->wiring->procGenInjector->SetObstacleBatchObserver(
        [this](int startZ, const ProcGen::Mappers::NodeMap& map) { Record(startZ, map); });
}

// Rows count from the batch's own start: with startZ 40, a piece rooted in the third row is stored
// as row 2 of batch 40.
void CourseRecorder::Record(int startZ, const ProcGen::Mappers::NodeMap& map) {
    Batch batch{startZ, {}, {}};
    for (int z = 0; z < map.Height(); ++z) {
        std::string row;
        for (int x = 0; x < map.Width(); ++x) {
            const ProcGen::Mappers::MapperNode& cell = map[z][x];
            row += CellLetter(cell.GetGridNode().occupiedState);
            // Only a root cell adds a piece; the other cells show just as letters in the row.
            if (cell.IsObjectRoot())
                batch.pieces.push_back({PieceName(*cell.GetSpawnable()), x, z});
        }
        batch.cells.push_back(std::move(row));
    }
    batches_.push_back(std::move(batch));
}

void CourseRecorder::WriteJson(JsonWriter& json) const {
    json.BeginArray();
    for (const Batch& batch : batches_) {
        json.BeginObject();
        json.Key("z");
        json.Integer(batch.z);
        json.Key("pieces");
        json.BeginArray();
        for (const Piece& piece : batch.pieces) {
            json.BeginObject();
            json.Key("name");
            json.String(piece.name);
            json.Key("column");
            json.Integer(piece.column);
            json.Key("row");
            json.Integer(piece.row);
            json.EndObject();
        }
        json.EndArray();
        json.Key("cells");
        json.BeginArray();
        for (const std::string& row : batch.cells)
            json.String(row);
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
}

}  // namespace Halbrook::App
