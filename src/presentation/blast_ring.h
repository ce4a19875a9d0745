// A blast's reach, seen: a ring on the ground at the blast's radius around where a bullet went
// off, thrown out from half the radius to the whole in `growTime` seconds and fading over the
// rest of `showTime`. Its lines are used in turn, so blasts close together each show a ring.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/vec3.h"
#include "platform/scene/component.h"

namespace Halbrook {
class LineRenderer;
}

namespace Halbrook::Player::Presentation {

class BlastRing : public ComponentOf<BlastRing> {
  public:
    static constexpr const char* kTypeName = "BlastRing";

    std::vector<LineRenderer*> rings;
    int segments = 32;
    float growTime = 0.12f;
    float showTime = 0.45f;
    // World height of the ring: just above the course.
    float groundHeight = 0.06f;

    // A blast at `centre` reaching `radius` metres around it.
    void Show(Vec3 centre, float radius);

    void Start() override;
    void Update() override;
    void VisitFields(FieldVisitor& visitor) override;

  private:
    struct Blast {
        Vec3 centre;
        float radius = 0.0f;
        float age = 0.0f;
        float alpha = 1.0f;  // the line's own, faded from
    };
    void Draw(LineRenderer& ring, const Blast& blast);

    std::vector<Blast> blasts;
    std::size_t next = 0;
};

}  // namespace Halbrook::Player::Presentation
