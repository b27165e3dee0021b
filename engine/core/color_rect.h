#pragma once
// A rectangle of one colour, its content size from the origin: a dimming veil, a flash, a frame.
// Drawn with the renderer's own filled rectangle (cheaper than a faded full-screen picture);
// upright only, as a veil and a flash are. Its opacity and its parents' scale its colour's alpha.
#include <memory>

#include "engine/core/node.h"

namespace engine {

class ColorRect : public Node {
public:
    static std::unique_ptr<ColorRect> create(Color4 colour, Size size);
    void setFill(Color4 colour) { fill_ = colour; }
    Color4 fill() const { return fill_; }
    void draw(Renderer& renderer, const Affine& world, uint8_t opacity) override;

private:
    Color4 fill_{};
};

}  // namespace engine
