#pragma once
// Draws recorded frames into a renderer's output and presents them. An output that keeps its
// pixels (SDL's software renderer in the window's own surface, or in a surface of ours) is drawn
// and presented only where the frame differs from the one it shows, and there no pixel is drawn
// (or cleared) that a later draw of the frame replaces; any other (a GPU's, a
// browser's: their back buffers are not kept) is drawn and presented whole, and only when the
// frame differs at all.
#include <SDL.h>

#include "engine/core/draw_list.h"

namespace engine::sdl {

class SdlRenderer;

class FramePresenter {
public:
    explicit FramePresenter(SdlRenderer& renderer);

    // The list to record the next frame into, measured against the output as it is now.
    DrawList& record();
    // Draws and presents the recorded frame where it differs from the frame shown (everywhere
    // after forget()); false when nothing differs and nothing was drawn.
    bool present();
    // The output no longer shows the last frame (resized, exposed, drawn over).
    void forget() { shownValid_ = false; }

    // What the last present drew, and every pixel presented so far.
    const Damage& lastDamage() const { return damage_; }
    int64_t pixelsPresented() const { return pixelsPresented_; }

private:
    // The recorded frame, whole or in the area, into the output as it stands.
    void draw(const PixelBox* area, bool inParts);
    void presentAreas();

    SdlRenderer& renderer_;
    DrawList frame_, shown_;
    bool shownValid_ = false;
    SDL_Surface* shownTarget_ = nullptr;  // the surface the shown frame is in, when it keeps pixels
    Damage damage_;
    SDL_Rect rects_[Damage::kMaxBoxes] = {};
    int64_t pixelsPresented_ = 0;
};

}  // namespace engine::sdl
