/*
 * Builds a filled rectangle node and draws it in one fillRect call, skipped when nothing would
 * show.
 */
#include "engine/core/color_rect.h"

#include "engine/core/renderer.h"

namespace engine {

std::unique_ptr<ColorRect> ColorRect::create(Color4 colour, Size size) {
    auto r = std::make_unique<ColorRect>();
    r->fill_ = colour;
    r->setContentSize(size);
    return r;
}

void ColorRect::draw(Renderer& renderer, const Affine& world, uint8_t opacity) {
    Color4 c = fill_;
    // The product is an int, so it cannot overflow a byte: 128 at opacity 128 gives 64.
    c.a = static_cast<uint8_t>(c.a * opacity / 255);
    if (c.a == 0) return;
    renderer.fillRect(world.applyToRect({{0, 0}, contentSize()}), c);
}

}  // namespace engine
