#include "app/bot/hazard_field.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "app/course_recorder.h"
#include "obstacles/bullet_behaviour.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace Halbrook::App {
namespace {

// The course's columns span x 0 to this.
constexpr float kCourseWidth = 10.0f;
// A jump further than this between two looks is a pooled copy put somewhere new, not motion.
constexpr float kLongestStep = 2.0f;

// Taken per component, so that turned axes pointing opposite ways add up instead of cancelling.
Vec3 Abs(Vec3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

bool KeyBefore(const void* a, const void* b) {
    return std::less<const void*>()(a, b);
}

}  // namespace

void HazardField::Look(const Scene& scene, Vec3 around, float reach, float seconds) {
    boxes_.clear();
    lastCentres_.swap(centres_);
    centres_.clear();
    for (BoxCollider* box : scene.ActiveAndEnabled<BoxCollider>()) {
        if (box->isTrigger) continue;
        const GameObject& object = box->GetGameObject();
        if (!object.CompareTag("Obstacle")) continue;
        const Transform& transform = object.GetTransform();
        const Vec3 centre = transform.TransformPoint(box->center);
        if (std::fabs(centre.z - around.z) > reach) continue;
        const Vec3 velocity = See(box, centre, seconds);
        if (Standing(velocity)) continue;
        const Vec3 scale = transform.LossyScale();
        const Vec3 half{box->size.x * std::fabs(scale.x) * 0.5f,
                        box->size.y * std::fabs(scale.y) * 0.5f,
                        box->size.z * std::fabs(scale.z) * 0.5f};
        // The box turned into the world: the extents of its three turned half axes.
        const Vec3 extent = Abs(transform.Right()) * half.x + Abs(transform.Up()) * half.y +
                            Abs(transform.Forward()) * half.z;
        boxes_.push_back({centre, extent, velocity});
    }
    for (BulletBehaviour* bullet : scene.ActiveAndEnabled<BulletBehaviour>()) {
        const Vec3 centre = bullet->GetGameObject().GetTransform().Position();
        if (std::fabs(centre.z - around.z) > reach) continue;
        const Vec3 velocity = See(bullet, centre, seconds);
        if (Standing(velocity)) continue;
        const float r = bullet->explosionRadius;
        boxes_.push_back({centre, {r, r, r}, velocity});
    }
    std::sort(centres_.begin(), centres_.end(),
              [](const Seen& a, const Seen& b) { return KeyBefore(a.key, b.key); });
}

const Vec3* HazardField::LastCentreOf(const void* key) const {
    const auto found = std::lower_bound(
        lastCentres_.begin(), lastCentres_.end(), key,
        [](const Seen& seen, const void* wanted) { return KeyBefore(seen.key, wanted); });
    return found != lastCentres_.end() && found->key == key ? &found->centre : nullptr;
}

Vec3 HazardField::See(const void* key, Vec3 centre, float seconds) {
    centres_.push_back({key, centre});
    Vec3 velocity;
    if (const Vec3* last = LastCentreOf(key); last != nullptr && seconds > 0.0f) {
        const Vec3 step = centre - *last;
        if (step.Magnitude() < kLongestStep) velocity = step / seconds;
    }
    return velocity;
}

bool HazardField::Standing(Vec3 velocity) {
    return velocity.SqrMagnitude() < 1e-6f;
}

HazardField::Cell HazardField::CellAt(float x, float z) const {
    if (x < 0.0f || x >= kCourseWidth) return Cell::Blocked;
    return CellIn(RowAt(static_cast<int>(std::floor(z))), static_cast<int>(x));
}

const std::string* HazardField::RowAt(int row) const {
    const std::vector<CourseRecorder::Batch>& batches = course_.Batches();
    // Later batches lie further along: the latest one that starts at or before the row holds it.
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        const int inBatch = row - batch->z;
        if (inBatch < 0) continue;
        if (inBatch >= static_cast<int>(batch->cells.size())) return nullptr;
        return &batch->cells[static_cast<std::size_t>(inBatch)];
    }
    return nullptr;
}

HazardField::Cell HazardField::CellIn(const std::string* cells, int column) {
    if (cells == nullptr || column < 0 || column >= static_cast<int>(cells->size()))
        return Cell::Free;
    switch ((*cells)[static_cast<std::size_t>(column)]) {
        case 'B':
            return Cell::Blocked;
        // Blocked at times: the bot sees the train that closes it among the moving parts.
        case 'P':
        case 'T':
            return Cell::Passable;
        default:
            return Cell::Free;
    }
}

void HazardField::Chart(float z, int reach) {
    constexpr int kColumns = static_cast<int>(kCourseWidth);
    // What a step through a passable cell costs, in sideways steps.
    constexpr float kPassableCost = 0.3f;
    // The chart depends on its first row, its length and the batches laid: until one of them
    // changes (the skater crosses a row, or a batch is laid), it stands as charted.
    const int firstRow = static_cast<int>(std::floor(z));
    const std::size_t batchCount = course_.Batches().size();
    if (firstRow == chartRow_ && reach == chartReach_ && batchCount == chartBatches_) return;
    chartRow_ = firstRow;
    chartReach_ = reach;
    chartBatches_ = batchCount;
    chart_.assign(static_cast<std::size_t>(reach * kColumns), 0.0f);
    next_.assign(static_cast<std::size_t>(reach * kColumns), 0);
    for (int row = reach - 1; row >= 0; --row) {
        const std::string* cells = RowAt(chartRow_ + row);
        for (int column = 0; column < kColumns; ++column) {
            const Cell cell = CellIn(cells, column);
            float cost = kNoWay;
            int way = column;
            if (cell != Cell::Blocked) {
                if (row == reach - 1) {
                    cost = 0.0f;
                } else {
                    // Sideways first: a step the way needs anyway is best taken early.
                    for (const int step : {-1, 1, 0}) {
                        const int next = column + step;
                        if (next < 0 || next >= kColumns) continue;
                        const float through =
                            chart_[static_cast<std::size_t>((row + 1) * kColumns + next)] +
                            static_cast<float>(std::abs(step));
                        if (through < cost) {
                            cost = through;
                            way = next;
                        }
                    }
                }
                if (cell == Cell::Passable) cost += kPassableCost;
            }
            chart_[static_cast<std::size_t>(row * kColumns + column)] = std::min(cost, kNoWay);
            next_[static_cast<std::size_t>(row * kColumns + column)] = way;
        }
        // Sideways along the row itself: a skater right before a wall that a diagonal step
        // cannot clear gets across to the gap on this row first, instead of finding no way.
        const auto at = [&](int column) {
            return static_cast<std::size_t>(row * kColumns + column);
        };
        for (const int step : {1, -1}) {
            const int from = step > 0 ? 1 : kColumns - 2;
            for (int column = from; column >= 0 && column < kColumns; column += step) {
                const int beside = column - step;
                if (CellIn(cells, column) == Cell::Blocked ||
                    CellIn(cells, beside) == Cell::Blocked) {
                    continue;
                }
                const float across = chart_[at(beside)] + 1.0f;
                if (across < chart_[at(column)]) {
                    chart_[at(column)] = across;
                    next_[at(column)] = beside;
                }
            }
        }
    }
}

HazardField::Waypoint HazardField::WaypointAhead(float z, int column, int ahead) const {
    constexpr int kColumns = static_cast<int>(kCourseWidth);
    const int rows = static_cast<int>(chart_.size()) / kColumns;
    const int first = static_cast<int>(std::floor(z)) - chartRow_;
    int row = first;
    column = std::clamp(column, 0, kColumns - 1);
    while (row - first < ahead && row >= 0 && row < rows - 1) {
        column = next_[static_cast<std::size_t>(row * kColumns + column)];
        ++row;
        const std::string* cells = RowAt(chartRow_ + row);
        bool walled = false;
        for (int x = 0; x < kColumns && !walled; ++x)
            walled = CellIn(cells, x) == Cell::Blocked;
        if (walled) break;
    }
    return {column, std::max(row - first, 1)};
}

bool HazardField::BlockedHit(float x, float z, float radius) const {
    // The ball's four corners: cells are a metre across, the ball under one.
    for (const float ox : {-radius, radius}) {
        // Points beyond the course's sides count as blocked, so a ball of radius 0.3 at x = 0.2
        // already hits the edge.
        for (const float oz : {-radius, radius}) {
            if (CellAt(x + ox, z + oz) == Cell::Blocked) return true;
        }
    }
    return false;
}

bool HazardField::MovingHit(float x, float z, float radius, float seconds) const {
    for (const Box& box : boxes_) {
        // Straight-line motion from the last look; height is ignored. A box at z = 30 moving at
        // -10 m/s is taken to be at 15 after 1.5 s, and with a half size of 2 and a radius of 0.4
        // it covers z from 12.6 to 17.4.
        const Vec3 centre = box.centre + box.velocity * seconds;
        if (std::fabs(x - centre.x) < box.halfSize.x + radius &&
            std::fabs(z - centre.z) < box.halfSize.z + radius) {
            return true;
        }
    }
    return false;
}

}  // namespace Halbrook::App
