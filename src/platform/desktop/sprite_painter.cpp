/*
 * Draws small named pictures, some of them animated, straight into an ImGui draw list without any
 * image files. Paint looks the name up in kSprites, works out a Box from the target rectangle and
 * calls the painter found there. Square pictures place their points through Box::At, while
 * confetti, edge glow and speed streaks use the full rectangle. Painters keep no state between
 * calls: the picture follows from the rectangle, the colour and `seconds` alone, so the caller's
 * clock drives the motion.
 */
#include "platform/desktop/sprite_painter.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Halbrook::Desktop {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Where a picture goes. For a rectangle of 200 by 100, `half` is 50 and the square sits in the
// middle with 50 left free on each side.
struct Box {
    ImVec2 centre;
    float half;  // half the shorter side: the pictures are drawn square
    ImVec2 min;  // the whole rectangle, for the pictures that fill it
    ImVec2 max;

    // Maps picture coordinates to the screen: -1 to 1 spans the square, with y growing downwards
    // as in ImGui, so (0, -1) is the middle of the top edge.
    ImVec2 At(float x, float y) const { return {centre.x + x * half, centre.y + y * half}; }
};

// Scales the colour's own alpha instead of replacing it, so a sprite that is already half
// transparent fades from there: alpha 200 at factor 0.5 becomes 100. The clamp keeps the result
// within its 8 bits, so it cannot spill into the other channels.
unsigned WithAlpha(unsigned color, float factor) {
    const unsigned alpha = (color >> IM_COL32_A_SHIFT) & 0xFF;
    const auto faded =
        static_cast<unsigned>(static_cast<float>(alpha) * std::clamp(factor, 0.0f, 1.0f));
    return (color & ~IM_COL32_A_MASK) | (faded << IM_COL32_A_SHIFT);
}

// An arrow pointing along (dx, dy), made of a shaft and a head.
void Arrow(ImDrawList& list, const Box& box, float dx, float dy, unsigned color) {
    // Rotates a point of an arrow drawn pointing right. (dx, dy) must have length 1, or the arrow
    // changes size as well. For up, (0, -1), the tip at 0.9 along lands at (0, -0.9).
    auto turn = [&](float along, float across) {
        return box.At(along * dx - across * dy, along * dy + across * dx);
    };
    list.AddQuadFilled(turn(-0.8f, -0.18f), turn(0.1f, -0.18f), turn(0.1f, 0.18f),
                       turn(-0.8f, 0.18f), color);
    list.AddTriangleFilled(turn(0.9f, 0.0f), turn(0.05f, 0.6f), turn(0.05f, -0.6f), color);
}

void Speaker(ImDrawList& list, const Box& box, unsigned color) {
    list.AddRectFilled(box.At(-0.8f, -0.3f), box.At(-0.4f, 0.3f), color);
    const ImVec2 cone[4] = {box.At(-0.45f, -0.3f), box.At(0.05f, -0.75f), box.At(0.05f, 0.75f),
                            box.At(-0.45f, 0.3f)};
    list.AddConvexPolyFilled(cone, 4, color);
}

void SoundOn(ImDrawList& list, const Box& box, unsigned color) {
    Speaker(list, box, color);
    for (const float radius : {0.35f, 0.65f}) {
        // Arcs of 54 degrees either side of straight right, centred on the mouth of the cone.
        // PathStroke empties the path afterwards, so the second arc does not join on to the first.
        list.PathArcTo(box.At(0.05f, 0.0f), radius * box.half, -0.3f * kPi, 0.3f * kPi, 12);
        list.PathStroke(color, 0, 0.12f * box.half);
    }
}

void SoundOff(ImDrawList& list, const Box& box, unsigned color) {
    Speaker(list, box, color);
    const float width = 0.13f * box.half;
    list.AddLine(box.At(0.3f, -0.35f), box.At(0.9f, 0.35f), color, width);
    list.AddLine(box.At(0.3f, 0.35f), box.At(0.9f, -0.35f), color, width);
}

// A fingertip sliding from the bottom of the box to the top in a second, with a fading trail,
// then a short rest.
void FingerSwipe(ImDrawList& list, const Box& box, unsigned color, double seconds) {
    constexpr float kCycle = 1.6f;
    // Runs from 0 to 1.6 seconds: the finger moves up to 1, then stays at the top and fades.
    const float t = std::fmod(static_cast<float>(seconds), kCycle) / 1.0f;
    const float travel = std::min(t, 1.0f);
    // Smoothstep, slow at both ends: a quarter of the way through the second the finger has
    // covered only about 16% of its path.
    const float eased = travel * travel * (3.0f - 2.0f * travel);
    const float y = 0.75f - 1.5f * eased;
    // Falls from 1 to 0 over the last 0.6 s, for example to 0.5 at t = 1.3, so the jump back to
    // the bottom happens while nothing is visible.
    const float fade = t > 1.0f ? 1.0f - (t - 1.0f) / (kCycle - 1.0f) : 1.0f;
    for (int i = 1; i <= 6; ++i) {
        // The dots trail below the tip but never below its starting point; at the start of a swipe
        // they lie on top of each other there.
        const float trailY = std::min(y + 0.12f * static_cast<float>(i), 0.75f);
        list.AddCircleFilled(box.At(0.0f, trailY), (0.16f - 0.015f * i) * box.half,
                             WithAlpha(color, 0.35f * fade * (1.0f - i / 7.0f)));
    }
    // The finger: a rounded tip with the rest of the finger below it.
    list.AddRectFilled(box.At(-0.16f, y), box.At(0.16f, y + 0.7f), WithAlpha(color, fade),
                       0.16f * box.half);
    list.AddCircleFilled(box.At(0.0f, y), 0.2f * box.half, WithAlpha(color, 0.5f * fade));
}

// A phone rocking 25 degrees each way, with arrows at its sides showing the way it turns.
void PhoneTilt(ImDrawList& list, const Box& box, unsigned color, double seconds) {
    const float angle = 25.0f * kPi / 180.0f * std::sin(static_cast<float>(seconds) * 2.0f);
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    auto turned = [&](float x, float y) { return box.At(x * c - y * s, x * s + y * c); };
    const ImVec2 body[4] = {turned(-0.32f, -0.62f), turned(0.32f, -0.62f), turned(0.32f, 0.62f),
                            turned(-0.32f, 0.62f)};
    list.AddPolyline(body, 4, color, ImDrawFlags_Closed, 0.1f * box.half);
    list.AddCircleFilled(turned(0.0f, 0.48f), 0.06f * box.half, color);
    // With y pointing down, a positive angle turns the phone clockwise and lowers its right side,
    // so the arrow sits on the side that is down.
    const float side = angle > 0.0f ? 1.0f : -1.0f;
    const ImVec2 arrowCentre = box.At(0.78f * side, 0.0f);
    const float arrowHalf = 0.22f * box.half;
    Box arrowBox{arrowCentre,
                 arrowHalf,
                 {arrowCentre.x - arrowHalf, arrowCentre.y - arrowHalf},
                 {arrowCentre.x + arrowHalf, arrowCentre.y + arrowHalf}};
    // The arrow's strength follows the tilt. It is invisible when the phone is level, which hides
    // its switch from one side to the other.
    Arrow(list, arrowBox, 0.0f, 1.0f, WithAlpha(color, std::fabs(angle) / (25.0f * kPi / 180.0f)));
}

// Bits of paper in the game's colours falling and turning across the whole rectangle, over and
// over: the new best's celebration.
void Confetti(ImDrawList& list, const Box& box, unsigned color, double seconds) {
    constexpr std::array<unsigned, 5> kColors = {
        IM_COL32(255, 106, 61, 255), IM_COL32(255, 210, 63, 255), IM_COL32(94, 200, 229, 255),
        IM_COL32(238, 66, 102, 255), IM_COL32(255, 255, 255, 255)};
    const float width = box.max.x - box.min.x;
    const float height = box.max.y - box.min.y;
    // Taken from the longer side, so the bits keep their proportions in tall and wide rectangles:
    // 12 pixels for a side of 1000.
    const float size = 0.012f * std::max(width, height);
    for (int i = 0; i < 48; ++i) {
        // A fixed scatter per bit: where it falls, how fast, how it turns.
        const float seed = static_cast<float>(i);
        // Steps of 0.618, near the golden ratio, spread neighbouring bits far apart: 0, 0.618,
        // 0.236, 0.854 and so on.
        const float x = std::fmod(seed * 0.618f, 1.0f);
        const float speed = 0.25f + std::fmod(seed * 0.37f, 0.3f);
        // The share of the height fallen, wrapping from the bottom to the top. The seed's offset
        // starts the bits at different heights, so they do not fall as one row.
        const float fall = std::fmod(static_cast<float>(seconds) * speed + seed * 0.13f, 1.0f);
        const float sway = 0.03f * std::sin(static_cast<float>(seconds) * 3.0f + seed);
        const ImVec2 at{box.min.x + (x + sway) * width, box.min.y + fall * height};
        const float turn = static_cast<float>(seconds) * (2.0f + std::fmod(seed, 3.0f)) + seed;
        const float c = std::cos(turn) * size;
        // Halving the sine makes the bit shrink to half its size at a quarter turn and grow again,
        // which looks like paper tumbling.
        const float s = std::sin(turn) * size * 0.5f;
        // Only the alpha of `color` counts here, so the caller can fade the whole shower while the
        // bits keep their own colours.
        const unsigned bit = WithAlpha(kColors[static_cast<std::size_t>(i) % kColors.size()],
                                       ((color >> IM_COL32_A_SHIFT) & 0xFF) / 255.0f);
        list.AddQuadFilled({at.x - c, at.y - s}, {at.x + s, at.y - c}, {at.x + c, at.y + s},
                           {at.x - s, at.y + c}, bit);
    }
}

// The colour rising from the rectangle's bottom edge and fading out towards its top: a glow
// at the edge of the screen.
void EdgeGlow(ImDrawList& list, const Box& box, unsigned color, double) {
    // The same red, green and blue at zero alpha, so the gradient changes only in opacity and does
    // not darken on the way up.
    const unsigned clear = WithAlpha(color, 0.0f);
    // The corner colours run clockwise from the top left: both top corners clear, both bottom ones
    // full.
    list.AddRectFilledMultiColor(box.min, box.max, clear, clear, color, color);
}

// Streaks rushing down the left and right edges of the rectangle: speed.
void SpeedStreaks(ImDrawList& list, const Box& box, unsigned color, double seconds) {
    const float width = box.max.x - box.min.x;
    const float height = box.max.y - box.min.y;
    for (int i = 0; i < 16; ++i) {
        const float seed = static_cast<float>(i);
        // Even streaks lie within 2% to 14% of the width from the left, odd ones as far from the
        // right, leaving the middle free.
        const float side = i % 2 == 0 ? 0.02f + std::fmod(seed * 0.031f, 0.12f)
                                      : 0.98f - std::fmod(seed * 0.029f, 0.12f);
        // Runs from -0.3 to 1.0. A streak is 0.22 of the height long, so it starts wholly above
        // the rectangle and leaves wholly below it, and its jump back is not seen inside.
        const float fall =
            std::fmod(static_cast<float>(seconds) * 2.2f + seed * 0.37f, 1.3f) - 0.3f;
        const ImVec2 top{box.min.x + side * width, box.min.y + fall * height};
        const ImVec2 bottom{top.x, top.y + 0.22f * height};
        // The added pixel keeps streaks visible in a narrow rectangle.
        list.AddLine(top, bottom, color, 0.004f * width + 1.0f);
    }
}

using Painter = void (*)(ImDrawList&, const Box&, unsigned, double);

struct Sprite {
    std::string_view name;
    Painter paint;
};

// The painters share one signature, so still pictures simply ignore the time. The array's size
// must match the list: a spare place would hold a null painter.
const std::array<Sprite, 12> kSprites = {{
    {"circle", [](ImDrawList& list, const Box& box, unsigned color,
                  double) { list.AddCircleFilled(box.centre, box.half, color, 32); }},
    {"ring",
     [](ImDrawList& list, const Box& box, unsigned color, double) {
         list.AddCircle(box.centre, box.half * 0.9f, color, 32, box.half * 0.18f);
     }},
    {"arrow_left", [](ImDrawList& list, const Box& box, unsigned color,
                      double) { Arrow(list, box, -1.0f, 0.0f, color); }},
    {"arrow_right", [](ImDrawList& list, const Box& box, unsigned color,
                       double) { Arrow(list, box, 1.0f, 0.0f, color); }},
    {"arrow_up", [](ImDrawList& list, const Box& box, unsigned color,
                    double) { Arrow(list, box, 0.0f, -1.0f, color); }},
    {"sound_on",
     [](ImDrawList& list, const Box& box, unsigned color, double) { SoundOn(list, box, color); }},
    {"sound_off",
     [](ImDrawList& list, const Box& box, unsigned color, double) { SoundOff(list, box, color); }},
    {"tutorial_swipe", FingerSwipe},
    {"tutorial_tilt", PhoneTilt},
    {"confetti", Confetti},
    {"edge_glow", EdgeGlow},
    {"speed_lines", SpeedStreaks},
}};

const Sprite* Find(std::string_view name) {
    for (const Sprite& sprite : kSprites) {
        if (sprite.name == name) return &sprite;
    }
    return nullptr;
}

}  // namespace

bool SpritePainter::Knows(std::string_view sprite) {
    return Find(sprite) != nullptr;
}

// Returns false and draws nothing when the name is unknown, so the caller can draw something else
// instead. `color` is a packed ImGui colour.
bool SpritePainter::Paint(ImDrawList& list, std::string_view sprite, const ImVec2& min,
                          const ImVec2& max, unsigned color, double seconds) {
    const Sprite* found = Find(sprite);
    if (found == nullptr) return false;
    const Box box{{(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f},
                  std::min(max.x - min.x, max.y - min.y) * 0.5f,
                  min,
                  max};
    found->paint(list, box, color, seconds);
    return true;
}

}  // namespace Halbrook::Desktop
