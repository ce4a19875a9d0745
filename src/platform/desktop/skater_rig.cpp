#include "platform/desktop/skater_rig.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Halbrook::Desktop {
namespace {

constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
constexpr float kThigh = 0.45f;
constexpr float kShin = 0.45f;
constexpr float kStandingHip = 0.86f;
constexpr float kCrouchingHip = 0.58f;
constexpr float kTorso = 0.55f;
constexpr float kArm = 0.55f;
constexpr Color kSkates{0.17f, 0.18f, 0.26f, 1.0f};
constexpr Color kSkin{0.96f, 0.78f, 0.62f, 1.0f};

// Straight down turned forward (+z) by `angle` radians.
Vec3 Down(float angle) {
    return {0.0f, -std::cos(angle), std::sin(angle)};
}

Color Darker(Color c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

// A capsule from `from` to `to` with round ends reaching `radius` past both points.
PrimitivePart Limb(Vec3 from, Vec3 to, float radius, Color color) {
    const Vec3 along = to - from;
    // LookRotation points +z along the limb; the quarter turn about x first brings +y there.
    const Quat rotation = Quat::LookRotation(along) * Quat::AngleAxis(90.0f, Vec3::Right());
    return {Primitive::Capsule,
            (from + to) * 0.5f,
            rotation,
            {2.0f * radius, along.Magnitude() * 0.5f + radius, 2.0f * radius},
            color};
}

}  // namespace

void SkaterRig::Build(const SkaterPose& pose, Color suit, std::vector<PrimitivePart>& parts) {
    parts.clear();
    const float crouch = std::clamp(pose.crouch, 0.0f, 1.0f);
    // The weight landing after a push bends the knees a little.
    const float hipHeight =
        kStandingHip + (kCrouchingHip - kStandingHip) * crouch - 0.07f * pose.balance;
    const Vec3 hip{0.0f, kGroundY + hipHeight + 0.06f * pose.kick, 0.0f};
    const Color trousers = Darker(suit, 0.55f);

    float legSwing[2];
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -0.12f : 0.12f;
        float swing = pose.strideAmount * 0.45f *
                      std::sin(pose.stridePhase + (side == 0 ? 0.0f : std::numbers::pi_v<float>));
        // The push leg is the right one: the kick sweeps it out behind.
        if (side == 1) swing -= 0.9f * pose.kick;
        legSwing[side] = swing;
        const Vec3 hipJoint = hip + Vec3{x, 0.0f, 0.0f};
        // Bend the knee just enough for the skate to reach the ground along the swing.
        const float reach = hipHeight / std::max(std::cos(swing), 0.3f);
        const float bend = std::acos(std::clamp(reach / (kThigh + kShin), 0.0f, 1.0f));
        const Vec3 knee = hipJoint + Down(swing + bend) * kThigh;
        const Vec3 foot = knee + Down(swing - bend) * kShin;
        parts.push_back(Limb(hipJoint, knee, 0.085f, trousers));
        parts.push_back(Limb(knee, foot, 0.075f, trousers));
        parts.push_back({Primitive::Box,
                         foot + Vec3{0.0f, 0.02f, 0.05f},
                         Quat::Identity(),
                         {0.14f, 0.09f, 0.42f},
                         kSkates});
    }

    // A skater bends forward, the more so in a crouch and into the push.
    const float pitch = 0.3f + 0.55f * crouch + 0.3f * pose.kick;
    const Quat torsoTurn = Quat::AngleAxis(pitch * kRadToDeg, Vec3::Right());
    const Vec3 up = torsoTurn * Vec3::Up();
    parts.push_back(
        {Primitive::Box, hip + up * (kTorso * 0.5f), torsoTurn, {0.4f, kTorso, 0.24f}, suit});
    parts.push_back({Primitive::Sphere, hip + up * (kTorso + 0.17f), Quat::Identity(),
                     Vec3::One() * 0.3f, kSkin});

    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? -1.0f : 1.0f;
        const Vec3 shoulder = hip + up * (kTorso - 0.06f) + Vec3{0.24f * sign, 0.0f, 0.0f};
        // Arms swing against the leg of their side, reach forward in a crouch and open out
        // sideways in a lean, and all but level as the weight lands after a push.
        const float forward =
            (-1.2f * legSwing[side] + 0.9f * crouch) * (1.0f - 0.7f * pose.balance);
        const float outward =
            std::min(0.25f + 0.6f * std::fabs(pose.lean) + 1.05f * pose.balance, 1.45f);
        const Vec3 hand = shoulder + Vec3{sign * std::sin(outward) * kArm,
                                          -std::cos(outward) * std::cos(forward) * kArm,
                                          std::cos(outward) * std::sin(forward) * kArm};
        parts.push_back(Limb(shoulder, hand, 0.06f, suit));
    }

    // The lean tips the whole skater about the skates' contact with the ground.
    const Quat lean = Quat::AngleAxis(-18.0f * std::clamp(pose.lean, -1.0f, 1.0f), Vec3::Forward());
    const Vec3 pivot{0.0f, kGroundY, 0.0f};
    for (PrimitivePart& part : parts) {
        part.position = pivot + lean * (part.position - pivot);
        part.rotation = lean * part.rotation;
    }
}

}  // namespace Halbrook::Desktop
