// One cannon's bullets: poolSize clones of the bullet template, made when the pool is built and
// then only handed out and taken back. Each clone is a root object of its own, so the bullets in
// flight are no part of the cannon's piece.
#pragma once

#include <string>
#include <vector>

namespace Halbrook {
class BulletBehaviour;
}

namespace Halbrook::ProcGen::Elements {

class BulletPooler {
  public:
    inline static const std::string modelMissingMessage = "Bullet Model missing!";

    // Clones the template poolSize times (none for 0 or less); throws std::runtime_error
    // "Bullet Model missing!" without a template.
    BulletPooler(BulletBehaviour* model, int size);
    BulletPooler(const BulletPooler&) = delete;
    BulletPooler& operator=(const BulletPooler&) = delete;

    // The first free bullet in creation order, or nullptr when all are in flight.
    BulletBehaviour* GetBullet() const;
    int CurrentlyAvailable() const;
    void DespawnAll();
    // The bullets leave the scene with their cannon (at the end of the frame).
    void DestroyAll();

  private:
    void CreateSpawnables();

    BulletBehaviour* bulletModel;
    std::vector<BulletBehaviour*> bullets;
    int poolSize;
};

}  // namespace Halbrook::ProcGen::Elements
