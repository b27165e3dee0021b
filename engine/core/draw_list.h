#pragma once
// What one frame draws, recorded instead of drawn: the frame loop compares it with the frame last
// shown, and only a frame that differs is drawn (replayed) and presented, whole or only where it
// differs. Recording allocates nothing once the list has grown to a screen's size.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/renderer.h"

namespace engine {

// Output pixels [x0, x1) x [y0, y1), y down.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int64_t area() const { return empty() ? 0 : int64_t{x1 - x0} * (y1 - y0); }
    bool intersects(const PixelBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    PixelBox united(const PixelBox& o) const;
    PixelBox intersected(const PixelBox& o) const;
    bool operator==(const PixelBox&) const = default;
};

// Where canvas points land on the output: what a frame's pixels depend on besides its draws.
struct OutputMapping {
    Affine toPixels;  // canvas points -> output pixels
    int width = 0, height = 0;  // 0: not known, so nothing can be compared
    bool operator==(const OutputMapping& o) const;
};

// The output pixels that may differ between two frames: none, a few boxes, or the whole output.
struct Damage {
    static constexpr int kMaxBoxes = 4;
    bool whole = false;
    int count = 0;
    PixelBox boxes[kMaxBoxes];
    bool none() const { return !whole && count == 0; }
    int64_t area(const OutputMapping& output) const;
};

class DrawList final : public Renderer {
public:
    // Starts a new frame; each draw's output box is taken from the mapping (none without one).
    void clear(const OutputMapping& output = {});
    void drawTexture(const TextureDraw& draw) override;
    void fillRect(const Rect& canvasRect, Color4 color) override;

    // The same calls with the same values in the same order: the same pixels.
    bool operator==(const DrawList& other) const { return commands_ == other.commands_; }
    // What drawing this frame over `shown` changes. Draws found in both, in the same order, draw the
    // same pixels; the rest (found in one of the two only) damage their boxes. A different
    // mapping damages the whole output.
    Damage damageSince(const DrawList& shown) const;
    void replay(Renderer& renderer) const;
    // Only the draws whose output box meets the area (the renderer clips to it).
    void replay(Renderer& renderer, const PixelBox& area) const;
    // The same draws (all of them, or those meeting the area) last first.
    void replayLastFirst(Renderer& renderer, const PixelBox* area = nullptr) const;
    size_t size() const { return commands_.size(); }
    const OutputMapping& output() const { return output_; }

private:
    struct Command {
        TextureDraw draw;        // texture null: a rectangle of rect and colour
        uint64_t serial = 0;     // the texture's, kept: it may be gone when the next frame compares
        Rect rect;
        Color4 color;
        PixelBox box;            // the output pixels it may touch, rounded out; empty: none
        bool operator==(const Command& o) const;
    };
    void play(Renderer& renderer, const Command& c) const;
    std::vector<Command> commands_;
    OutputMapping output_;
};

}  // namespace engine
