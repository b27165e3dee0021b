#pragma once
// What the node tree needs from whatever draws it. The SDL backend implements it; tests may not
// draw at all.
#include "engine/core/geometry.h"

namespace engine {

struct Texture;

enum class BlendMode : uint8_t {
    Alpha,     // source over
    Additive,  // glow: source added to destination
    None,
};

struct TextureDraw {
    const Texture* texture = nullptr;
    // Part of the picture to draw, in the picture's untrimmed points, y up from its bottom-left.
    Rect source;
    // Maps the picture's untrimmed local points (y up, origin bottom left) to canvas points.
    Affine toCanvas;
    Color3 tint;
    uint8_t opacity = 255;
    BlendMode blend = BlendMode::Alpha;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void drawTexture(const TextureDraw& draw) = 0;
    // An axis-aligned coloured rectangle in canvas points (fades, placeholders, cards).
    virtual void fillRect(const Rect& canvasRect, Color4 color) = 0;
};

}  // namespace engine
