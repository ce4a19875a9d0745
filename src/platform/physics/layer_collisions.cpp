#include "platform/physics/layer_collisions.h"

#include <algorithm>

#include "platform/physics/layer_table.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/field_visitor.h"
#include "platform/scene/game_object.h"

namespace Halbrook {
namespace {

constexpr FieldRange kLayers{0, PhysicsDetail::LayerTable::kLayerCount - 1};

}  // namespace

void LayerCollisions::Rule::VisitFields(FieldVisitor& visitor) {
    visitor.Field("layer", layer, kLayers);
    meets.resize(visitor.BeginList("meets", meets.size()));
    for (std::size_t i = 0; i < meets.size(); ++i) {
        visitor.BeginItem(i);
        visitor.Field("", meets[i], kLayers);
        visitor.EndItem();
    }
    visitor.EndList();
}

void LayerCollisions::Awake() {
    PhysicsWorld& world = PhysicsWorld::Of(GetScene());
    for (const Rule& rule : onlyMeets) {
        for (int other = 0; other < PhysicsDetail::LayerTable::kLayerCount; ++other) {
            const bool listed =
                std::find(rule.meets.begin(), rule.meets.end(), other) != rule.meets.end();
            world.SetLayersCollide(rule.layer, other, listed);
        }
    }
}

void LayerCollisions::VisitFields(FieldVisitor& visitor) {
    visitor.List("onlyMeets", onlyMeets);
}

}  // namespace Halbrook
