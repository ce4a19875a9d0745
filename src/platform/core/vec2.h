// Two 32-bit floats: piece footprints in grid cells (x lateral, y forward) and screen points.
#pragma once

namespace Halbrook {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    // Equal when the squared length of the difference is below 1e-10.
    constexpr bool operator==(Vec2 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
};

}  // namespace Halbrook
