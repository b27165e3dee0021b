#include "engine/core/draw_list.h"

#include "engine/core/texture.h"

namespace engine {

namespace {
bool sameAffine(const Affine& x, const Affine& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}
}  // namespace

bool DrawList::Command::operator==(const Command& o) const {
    // A texture compares by its serial: another picture may since live at the same address.
    return serial == o.serial && (draw.texture == nullptr) == (o.draw.texture == nullptr) &&
           draw.source == o.draw.source && sameAffine(draw.toCanvas, o.draw.toCanvas) && draw.tint == o.draw.tint &&
           draw.opacity == o.draw.opacity && draw.blend == o.draw.blend && rect == o.rect && color == o.color;
}

void DrawList::drawTexture(const TextureDraw& draw) {
    Command c;
    c.draw = draw;
    c.serial = draw.texture ? draw.texture->serial : 0;
    commands_.push_back(c);
}

void DrawList::fillRect(const Rect& canvasRect, Color4 color) {
    Command c;
    c.rect = canvasRect;
    c.color = color;
    commands_.push_back(c);
}

void DrawList::replay(Renderer& renderer) const {
    for (const Command& c : commands_) {
        if (c.draw.texture) {
            renderer.drawTexture(c.draw);
        } else {
            renderer.fillRect(c.rect, c.color);
        }
    }
}

}  // namespace engine
