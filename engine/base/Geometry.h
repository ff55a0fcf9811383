#pragma once

#include <cstdint>

namespace dugout {

// Lengths are points; the origin is at the bottom left.
struct Vec2 {
    float x = 0;
    float y = 0;

    Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    bool operator==(const Vec2&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    Vec2 center() const { return {width / 2, height / 2}; }
    Size operator*(float factor) const { return {width * factor, height * factor}; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Vec2 origin() const { return {x, y}; }
    Size size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    float maxX() const { return x + width; }
    float maxY() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    // Edges count as inside.
    bool contains(Vec2 point) const { return point.x >= x && point.x <= maxX() && point.y >= y && point.y <= maxY(); }
    Rect intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    // The box around the mapped rectangle.
    Rect apply(const Rect& rect) const;
    // This mapping followed by `outer`.
    Affine then(const Affine& outer) const;
    // A collapsed mapping has no inverse: every point then lands far outside any node.
    Affine inverted() const;
};

struct Color3 {
    uint8_t r = 255, g = 255, b = 255;

    bool operator==(const Color3&) const = default;
};

struct Color4 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    Color3 rgb() const { return {r, g, b}; }
    bool operator==(const Color4&) const = default;
};

inline constexpr Color3 kWhite{255, 255, 255};
inline constexpr Color3 kBlack{0, 0, 0};

}  // namespace dugout
