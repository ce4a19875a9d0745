#include "obstacles/bullet_pooler.h"

#include <algorithm>
#include <stdexcept>

#include "obstacles/bullet_behaviour.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace Halbrook::ProcGen::Elements {

BulletPooler::BulletPooler(BulletBehaviour* model, int size) : bulletModel(model), poolSize(size) {
    CreateSpawnables();
}

// Nothing is reserved here: a second call before the caller spawns the bullet finds the same one.
BulletBehaviour* BulletPooler::GetBullet() const {
    for (BulletBehaviour* bullet : bullets) {
        if (bullet->AvailableToSpawn()) return bullet;
    }
    return nullptr;
}

int BulletPooler::CurrentlyAvailable() const {
    return static_cast<int>(std::count_if(
        bullets.begin(), bullets.end(), [](BulletBehaviour* b) { return b->AvailableToSpawn(); }));
}

void BulletPooler::DespawnAll() {
    for (BulletBehaviour* bullet : bullets)
        bullet->Despawn();
}

void BulletPooler::DestroyAll() {
    for (BulletBehaviour* bullet : bullets) {
        GameObject& object = bullet->GetGameObject();
        object.GetScene().Destroy(object);
    }
    bullets.clear();
}

void BulletPooler::CreateSpawnables() {
    bullets.clear();
    // Returning before the template check lets an empty pool do without a template.
    if (poolSize <= 0) return;
    if (bulletModel == nullptr || !bulletModel->HasGameObject()) {
        throw std::runtime_error(modelMissingMessage);
    }
    bullets.reserve(static_cast<std::size_t>(poolSize));
    const GameObject& model = bulletModel->GetGameObject();
    for (int i = 0; i < poolSize; ++i) {
        GameObject& copy = model.GetScene().Instantiate(model);
        auto* bullet = copy.GetComponent<BulletBehaviour>();
        // Clones go through the same Despawn as in DespawnAll before they join the pool.
        bullet->Despawn();
        bullets.push_back(bullet);
    }
}

}  // namespace Halbrook::ProcGen::Elements
