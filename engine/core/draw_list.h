#pragma once
// What one frame draws, recorded instead of drawn: the frame loop compares it with the frame last
// shown, and only a frame that differs is drawn (replayed) and presented. Recording allocates
// nothing once the list has grown to a screen's size.
#include <cstddef>
#include <vector>

#include "engine/core/renderer.h"

namespace engine {

class DrawList final : public Renderer {
public:
    void clear() { commands_.clear(); }
    void drawTexture(const TextureDraw& draw) override;
    void fillRect(const Rect& canvasRect, Color4 color) override;

    // The same calls with the same values in the same order: the same pixels.
    bool operator==(const DrawList& other) const { return commands_ == other.commands_; }
    void replay(Renderer& renderer) const;
    size_t size() const { return commands_.size(); }

private:
    struct Command {
        TextureDraw draw;        // texture null: a rectangle of rect and colour
        uint64_t serial = 0;     // the texture's, kept: it may be gone when the next frame compares
        Rect rect;
        Color4 color;
        bool operator==(const Command& o) const;
    };
    std::vector<Command> commands_;
};

}  // namespace engine
