#pragma once
// Static helpers every scene calls: swap a picture in place, a breathing pulse, a hit rectangle.
#include <string>

#include "engine/core/geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class Animations {
public:
    // Shows another picture; position, anchor, scale, rotation, visibility and actions stay.
    static void changetexture(engine::Sprite* sprite, std::string file);
    // Breathes for ever between 90 % and 110 %: to 0.9 in 1 s, to 1.1 in 1 s.
    static void scaleUpDown2(engine::Node* node);
    // The sprite's unscaled picture rectangle around its position, moved by (dx, dy) and grown by
    // (dw, dh) points; assumes a centred anchor.
    static engine::Rect rectSize(engine::Sprite* sprite, int dx, int dy, int dw, int dh);
};
