/*
 * Inverts an affine transform, and bounds a transformed rectangle by its four mapped corners.
 */
#include "engine/core/geometry.h"

#include <algorithm>

namespace engine {

Affine Affine::inverted() const {
    float det = a * d - b * c;
    // A flattened transform has no inverse; the all-zero result maps every finite point to (0, 0).
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    float inv = 1.0f / det;
    Affine r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    // With scale 2 and tx 10, a becomes 0.5 and tx -5, so 30 maps back to 10.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Rect Affine::applyToRect(const Rect& r) const {
    Point p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
                  apply({r.minX(), r.maxY()}), apply({r.maxX(), r.maxY()})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (auto& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {{minX, minY}, {maxX - minX, maxY - minY}};
}

}  // namespace engine
