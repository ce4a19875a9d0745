#include "app/piece_fairness.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "obstacles/bullet_behaviour.h"
#include "platform/audio/recording_audio.h"
#include "platform/content/content_path.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/prefs/memory_prefs.h"
#include "platform/remote/memory_remote_settings.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "player/course_bounds.h"
#include "procgen/elements/grid_data.h"
#include "procgen/elements/grid_matrix.h"
#include "procgen/elements/grid_matrix_library.h"
#include "procgen/elements/piece_loader.h"
#include "scenes/game_scenes.h"

namespace Halbrook::App {
namespace {

using ProcGen::Elements::GridData;
using ProcGen::Elements::GridMatrix;
using ProcGen::Elements::NodeOccupiedState;

constexpr int kColumns = 10;
constexpr int kSkaterLayer = 8;
// The probe's bullets fly through the skaters (each skater is an experiment of its own, and a
// bullet that burst on the first skater in its row would shield all the others from it); a
// bullet that touches a skater is a hit all the same.
constexpr int kBulletLayer = 9;
constexpr float kStep = 0.02f;
constexpr float kPhaseSpacing = 0.25f;
// Where the piece's footprint starts, and where the skaters wait before it.
constexpr float kPieceZ = 10.0f;
constexpr float kStartGap = 2.5f;
// A skater stepping aside leaves its column from a metre before the piece on.
constexpr float kStepAsideFrom = kPieceZ - 1.0f;
// A skater's own push: the pace of a skater who flings now and then, reached within half a second.
constexpr float kSkaterSpeed = 5.0f;
constexpr float kSkaterAcceleration = 10.0f;
// Time to cross after setting off, beyond what the distance takes at full pace.
constexpr float kCrossingMargin = 4.0f;

GameObject& StaticBox(Scene& scene, const std::string& name, const std::string& tag, Vec3 centre,
                      Vec3 size) {
    GameObject& object = scene.CreateObject(name);
    object.SetTag(tag);
    object.GetTransform().SetPosition(centre);
    object.AddComponent<BoxCollider>()->size = size;
    return object;
}

RigidBody& Skater(Scene& scene, int column) {
    GameObject& object = scene.CreateObject("Skater" + std::to_string(column));
    object.SetTag("Player");
    object.SetLayer(kSkaterLayer);
    object.GetTransform().SetPosition(
        {static_cast<float>(column) + 0.5f, 0.5f, kPieceZ - kStartGap});
    object.AddComponent<SphereCollider>()->radius = 0.5f;
    auto* body = object.AddComponent<RigidBody>();
    body->mass = 1.0f;
    body->freezeRotation = true;
    auto* bounds = object.AddComponent<Player::CourseBounds>();
    bounds->body = body;
    bounds->minX = 0.5f;
    bounds->maxX = 9.5f;
    return *body;
}

// For each column of the course, whether any cell of the piece's footprint in it is in
// `state`, for a piece whose footprint starts at `footprintLeft`.
std::vector<bool> LanesWith(const GridMatrix& matrix, int footprintLeft, NodeOccupiedState state) {
    std::vector<bool> lanes(kColumns, false);
    const int matrixLeft = footprintLeft - matrix.objectRootX;
    for (int column = 0; column < kColumns; ++column) {
        const int j = column - matrixLeft;
        if (j < 0 || j >= matrix.width) continue;
        for (int i = matrix.objectRootZ; i < matrix.objectRootZ + matrix.concreteObjectHeight;
             ++i) {
            if (matrix.GetNode(i, j).occupiedState == state) lanes[column] = true;
        }
    }
    return lanes;
}

enum class Contact { None, Part, Bullet };

// What the skater at `at` touches: one of its cannons' bullets in flight (the only bullets in
// the probe's world), else a solid part of the piece (a wall, a car, an arm), else nothing.
Contact ContactWithThePiece(PhysicsWorld& physics, Vec3 at, const GridData& piece) {
    Contact contact = Contact::None;
    for (const Collider* collider : physics.OverlapSphere(at, 0.52f, PhysicsWorld::kAllLayers)) {
        const GameObject& touched = collider->GetGameObject();
        if (touched.GetComponent<BulletBehaviour>() != nullptr) return Contact::Bullet;
        if (collider->isTrigger) continue;
        for (const GameObject* object = &touched; object != nullptr; object = object->Parent()) {
            if (object == &piece.GetGameObject()) contact = Contact::Part;
        }
    }
    return contact;
}

}  // namespace

int PieceFairness::Passed() const {
    int passed = 0;
    for (int count : passedByColumn)
        passed += count;
    return passed;
}

std::vector<int> PieceFairness::ClosedOpenLanes() const {
    std::vector<int> closed;
    for (std::size_t column = 0; column < openOnMap.size(); ++column) {
        if (openOnMap[column] && passedByColumn[column] == 0 &&
            passedSidewaysByColumn[column] == 0) {
            closed.push_back(int(column));
        }
    }
    return closed;
}

std::vector<int> PieceFairness::SidewaysLanes() const {
    std::vector<int> sideways;
    for (std::size_t column = 0; column < passedSidewaysByColumn.size(); ++column) {
        if (passedByColumn[column] == 0 && passedSidewaysByColumn[column] > 0) {
            sideways.push_back(int(column));
        }
    }
    return sideways;
}

std::vector<int> PieceFairness::NeverClosedTimedLanes() const {
    std::vector<int> open;
    for (std::size_t column = 0; column < timedOnMap.size(); ++column) {
        if (timedOnMap[column] && closedByColumn[column] == 0) {
            open.push_back(int(column));
        }
    }
    return open;
}

std::vector<std::string> ObstaclePieceNames() {
    std::vector<std::string> names;
    const ComponentRegistry registry = Scenes::MakeComponentRegistry();
    MemoryRemoteSettings remote;
    Engine engine{EngineServices{nullptr, nullptr, &remote}};
    engine.RegisterScene(1, [](Scene&) {});
    engine.LoadScene(1);
    ProcGen::Elements::GridMatrixLibrary matrices(ContentPath("grids"));
    const ProcGen::Elements::PieceLoader loader(registry, matrices, remote);
    for (const auto& entry : std::filesystem::directory_iterator(ContentPath("pieces"))) {
        if (entry.path().extension() != ".yaml") continue;
        GameObject& piece = loader.LoadPiece(*engine.ActiveScene(), entry.path());
        const GridData* data = piece.GetComponent<GridData>();
        if (data != nullptr && data->TypeName() == std::string(GridData::kTypeName)) {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

PieceFairness ProbePiece(const std::filesystem::path& file, int phases) {
    const ComponentRegistry registry = Scenes::MakeComponentRegistry();
    RecordingAudio audio;
    MemoryPrefs prefs;
    MemoryRemoteSettings remote;
    Engine engine{EngineServices{&audio, &prefs, &remote}};
    engine.RegisterScene(1, [](Scene&) {});
    engine.LoadScene(1);
    Scene& scene = *engine.ActiveScene();
    PhysicsWorld& physics = PhysicsWorld::Of(scene);
    physics.SetLayersCollide(kSkaterLayer, kSkaterLayer, false);
    physics.SetLayersCollide(kSkaterLayer, kBulletLayer, false);

    ProcGen::Elements::GridMatrixLibrary matrices(ContentPath("grids"));
    const ProcGen::Elements::PieceLoader loader(registry, matrices, remote);
    GameObject& model = loader.LoadPiece(scene, file);
    GameObject& copy = scene.Instantiate(model);
    GridData& piece = *copy.GetComponent<GridData>();
    piece.Despawn();
    const GridMatrix& matrix = *piece.GetMatrix();
    const int left = std::max(0, (kColumns - matrix.concreteObjectWidth) / 2);
    const float pieceEnd = kPieceZ + static_cast<float>(matrix.concreteObjectHeight);

    // The path and the side walls the course gives every piece.
    const float length = pieceEnd + 20.0f;
    StaticBox(scene, "Path", "Untagged", {5.0f, -0.5f, length / 2.0f}, {10.0f, 1.0f, length});
    StaticBox(scene, "LeftWall", "Wall", {-0.5f, 0.75f, length / 2.0f}, {1.0f, 1.5f, length});
    StaticBox(scene, "RightWall", "Wall", {10.5f, 0.75f, length / 2.0f}, {1.0f, 1.5f, length});

    PieceFairness result;
    result.piece = file.stem().string();
    result.columnsTried = kColumns;
    result.phasesTried = phases;
    result.passedByColumn.assign(kColumns, 0);
    result.closedByColumn.assign(kColumns, 0);
    result.passedSidewaysByColumn.assign(kColumns, 0);
    result.openOnMap = LanesWith(matrix, left, NodeOccupiedState::Blocked);
    result.openOnMap.flip();
    result.timedOnMap = LanesWith(matrix, left, NodeOccupiedState::BlockedAtTimes);

    const float crossingSeconds = (pieceEnd - kPieceZ + kStartGap) / kSkaterSpeed + kCrossingMargin;
    // One skater per column at each start time, each held to its column until it reaches the
    // piece and to the column `step` to the side from there on. Per column: how many start
    // times got it through, and how many found the lane closed.
    const auto run = [&](int step, std::vector<int>& through, std::vector<int>& closed) {
        for (int phase = 0; phase < phases; ++phase) {
            piece.Spawn({static_cast<float>(left), 0.0f, kPieceZ});
            std::vector<RigidBody*> skaters;
            for (int column = 0; column < kColumns; ++column)
                skaters.push_back(&Skater(scene, column));
            // The skaters wait before the piece while its moving parts run on.
            const int waitSteps = static_cast<int>(std::lround(phase * kPhaseSpacing / kStep));
            for (int s = 0; s < waitSteps; ++s) {
                for (RigidBody* skater : skaters)
                    skater->SetVelocity({0.0f, skater->Velocity().y, 0.0f});
                engine.Frame(kStep);
            }
            std::vector<bool> got(kColumns, false);
            std::vector<bool> met(kColumns, false);
            std::vector<bool> shot(kColumns, false);
            const int crossingSteps = static_cast<int>(crossingSeconds / kStep);
            for (int s = 0; s < crossingSteps; ++s) {
                for (int column = 0; column < kColumns; ++column) {
                    RigidBody& skater = *skaters[static_cast<std::size_t>(column)];
                    const Vec3 at = skater.GetGameObject().GetTransform().Position();
                    if (at.z > pieceEnd + 0.5f && at.y > -1.0f) got[column] = true;
                    if (!got[column]) {
                        const Contact contact = ContactWithThePiece(physics, at, piece);
                        if (contact != Contact::None) met[column] = true;
                        if (contact == Contact::Bullet) shot[column] = true;
                    }
                    // Along its lane: steering back to the lane's middle, pushing on.
                    const int lane =
                        at.z < kStepAsideFrom ? column : std::clamp(column + step, 0, kColumns - 1);
                    Vec3 velocity = skater.Velocity();
                    velocity.x =
                        std::clamp((static_cast<float>(lane) + 0.5f - at.x) * 3.0f, -2.0f, 2.0f);
                    if (velocity.z < kSkaterSpeed) {
                        velocity.z =
                            std::min(kSkaterSpeed, velocity.z + kSkaterAcceleration * kStep);
                    }
                    skater.SetVelocity(velocity);
                }
                for (BulletBehaviour* bullet : scene.ActiveAndEnabled<BulletBehaviour>())
                    bullet->GetGameObject().SetLayer(kBulletLayer);
                engine.Frame(kStep);
            }
            for (int column = 0; column < kColumns; ++column) {
                // A skater a bullet hit was blown off its way, wherever it then rolled.
                if (got[column] && !shot[column]) ++through[static_cast<std::size_t>(column)];
                if (!got[column] || met[column]) ++closed[static_cast<std::size_t>(column)];
                scene.Destroy(skaters[static_cast<std::size_t>(column)]->GetGameObject());
            }
            piece.Despawn();
            engine.Frame(kStep);
        }
    };
    run(0, result.passedByColumn, result.closedByColumn);
    // A lane the map calls open that no straight run got through may need a step aside inside
    // the piece (round a post, into a gap): one or two columns either way.
    if (!result.ClosedOpenLanes().empty()) {
        std::vector<int> closedSideways(kColumns, 0);
        for (int step : {-1, 1, -2, 2}) {
            std::vector<int> through(kColumns, 0);
            run(step, through, closedSideways);
            for (int column : result.ClosedOpenLanes())
                result.passedSidewaysByColumn[static_cast<std::size_t>(column)] +=
                    through[static_cast<std::size_t>(column)];
        }
    }
    return result;
}

std::string FairnessTable(const std::vector<PieceFairness>& results) {
    const auto list = [](const std::vector<int>& columns) {
        std::string text;
        for (int column : columns)
            text += (text.empty() ? "" : " ") + std::to_string(column);
        return text.empty() ? std::string("-") : text;
    };
    std::string table =
        "piece            columns  phases  passed  share  never opened  never closed (T)"
        "  only sideways\n";
    char line[200];
    for (const PieceFairness& r : results) {
        std::snprintf(line, sizeof line, "%-16s %7d %7d %7d %5.0f%%  %-12s  %-16s  %-13s%s\n",
                      r.piece.c_str(), r.columnsTried, r.phasesTried, r.Passed(),
                      r.Probes() > 0 ? 100.0 * r.Passed() / r.Probes() : 0.0,
                      list(r.ClosedOpenLanes()).c_str(), list(r.NeverClosedTimedLanes()).c_str(),
                      list(r.SidewaysLanes()).c_str(),
                      r.Fair() ? "" : (r.Passable() ? "  UNFAIR" : "  IMPASSABLE"));
        table += line;
    }
    return table;
}

}  // namespace Halbrook::App
