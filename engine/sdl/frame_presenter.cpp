#include "engine/sdl/frame_presenter.h"

#include <utility>

#include "engine/sdl/sdl_renderer.h"

namespace engine::sdl {

FramePresenter::FramePresenter(SdlRenderer& renderer) : renderer_(renderer) {}

DrawList& FramePresenter::record() {
    renderer_.beginOutput();
    frame_.clear(renderer_.outputMapping());
    return frame_;
}

bool FramePresenter::present() {
    const bool inParts = renderer_.keepsPixels();
    renderer_.setDrawsInParts(inParts);
    SDL_Surface* target = renderer_.softwareTarget();
    if (!shownValid_) {
        damage_ = {};
        damage_.whole = true;
    } else if (!inParts || target != shownTarget_) {
        damage_ = {};
        damage_.whole = !(frame_ == shown_);
    } else {
        damage_ = frame_.damageSince(shown_);
    }
    if (damage_.none()) return false;

    if (damage_.whole) {
        if (inParts) {
            renderer_.beginOutput();
        } else {
            renderer_.beginFrame();
        }
        draw(nullptr, inParts);
        SDL_RenderPresent(renderer_.sdl());
    } else {
        presentAreas();
    }
    pixelsPresented_ += damage_.area(frame_.output());
    std::swap(frame_, shown_);
    shownValid_ = true;
    shownTarget_ = inParts ? target : nullptr;
    return true;
}

void FramePresenter::draw(const PixelBox* area, bool inParts) {
    // A surface we write ourselves: no pixel is drawn (nor cleared) that a later draw replaces.
    if (inParts) {
        renderer_.beginCoverPass();
        frame_.replayLastFirst(renderer_, area);
        renderer_.beginCoveredDraws();
    }
    if (area) {
        frame_.replay(renderer_, *area);
    } else {
        frame_.replay(renderer_);
    }
    renderer_.endCoveredDraws();
}

void FramePresenter::presentAreas() {
    for (int i = 0; i < damage_.count; ++i) {
        const PixelBox& b = damage_.boxes[i];
        renderer_.clipTo(b);
        draw(&b, true);
        rects_[i] = {b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
    }
    renderer_.beginOutput();  // the clip off again, for whatever draws next
    SDL_RenderFlush(renderer_.sdl());
    // Into the window's surface: only those rectangles go to the screen. Into a surface of ours
    // there is nothing more to do.
    if (SDL_Window* window = renderer_.window()) SDL_UpdateWindowSurfaceRects(window, rects_, damage_.count);
}

}  // namespace engine::sdl
