#pragma once
// Canvas geometry: points in the 640 x 1096 design space, origin bottom left, y up.
#include <cstdint>

namespace engine {

constexpr float kCanvasWidth = 640.0f;
constexpr float kCanvasHeight = 1096.0f;

struct Point {
    float x = 0, y = 0;
    constexpr Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    constexpr Point operator-(Point o) const { return {x - o.x, y - o.y}; }
    constexpr Point operator*(float k) const { return {x * k, y * k}; }
    constexpr bool operator==(const Point&) const = default;
};

// The middle of the design canvas, where full-canvas pictures are placed.
constexpr Point kCanvasCentre{kCanvasWidth / 2, kCanvasHeight / 2};

struct Size {
    float width = 0, height = 0;
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Point origin;  // bottom-left corner
    Size size;
    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr float midX() const { return origin.x + size.width / 2; }
    constexpr float midY() const { return origin.y + size.height / 2; }
    // Edges included, as hit tests on a finger's point expect.
    constexpr bool containsPoint(Point p) const {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    constexpr bool intersectsRect(const Rect& o) const {
        return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Color3 {
    uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3&) const = default;
};

struct Color4 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color4&) const = default;
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine identity() { return {}; }
    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // (this * o): apply o first, then this.
    constexpr Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine inverted() const;
    // Axis-aligned box of a rectangle after this transform.
    Rect applyToRect(const Rect& r) const;
};

}  // namespace engine
