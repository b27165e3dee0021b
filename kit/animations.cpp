/*
 * Stateless helpers that act only on the node or sprite passed in.
 */
#include "kit/animations.h"

#include "engine/core/action.h"
#include "engine/core/sprite.h"

using namespace engine;

namespace {
constexpr float kBreathSec = 1.0f;
constexpr float kBreathLow = 0.9f;
constexpr float kBreathHigh = 1.1f;
}  // namespace

void Animations::changetexture(Sprite* sprite, std::string file) { sprite->setTexture(file); }

void Animations::scaleUpDown2(Node* node) {
    node->runAction(repeatForever(seq(scaleTo(kBreathSec, kBreathLow), scaleTo(kBreathSec, kBreathHigh))));
}

Rect Animations::rectSize(Sprite* sprite, int dx, int dy, int dw, int dh) {
    const Point p = sprite->position();
    // The origin is the lower-left corner, so dw and dh extend right and up: a 100 by 80 sprite at
    // (320, 548) with dx -10 and dw 20 gives x 260 to 380.
    const Size s = sprite->contentSize();
    const auto f = [](int v) { return static_cast<float>(v); };
    return Rect{{p.x - s.width / 2 + f(dx), p.y - s.height / 2 + f(dy)}, {s.width + f(dw), s.height + f(dh)}};
}
