#pragma once
// The node tree's Renderer over an SDL_Renderer (a window's, or a software one on a surface).
// Canvas points (y up, origin bottom left) are stretched to the whole output (y down), and each
// picture takes the cheapest SDL call that draws its transform exactly.
#include <SDL.h>

#include "engine/core/draw_list.h"
#include "engine/core/renderer.h"
#include "engine/sdl/cover_rows.h"

namespace engine::sdl {

class SdlTextureSource;

// Which SDL call a transform needs.
enum class DrawCall : uint8_t {
    Skip,      // nothing visible
    Copy,      // upright: SDL's own copy (an opaque one at the stored size, or with no software target)
    Scaled,    // upright into a software target, any other copy: scaled, flipped and blended by us
    Rotated,   // a rotation with per-axis scale and flip
    Geometry,  // a true skew: two textured triangles
    Mapped,    // a large turned or skewed picture, mapped pixel by pixel into a software target
};

// The pixel format pictures are stored in, and the headless surface's.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;
// Marks a texture whose pixels are all opaque: drawn fully opaque, it is copied, not blended.
void markOpaque(SDL_Texture* texture);
// Uploads a surface of kTextureFormat. A software renderer's textures stay readable (streaming),
// so large turned pictures can be mapped directly.
SDL_Texture* uploadSurface(SDL_Renderer* renderer, SDL_Surface* surface);

class SdlRenderer final : public Renderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer, Size canvas = {kCanvasWidth, kCanvasHeight});

    void setCanvasSize(Size canvas) { canvas_ = canvas; }
    // The software renderer's target surface (kTextureFormat). Every picture but an opaque one
    // at its stored size is drawn into it directly: SDL blends one pixel at a time, scales a
    // blended picture through a slow general path (and filters a stretch in a window), and turns
    // a whole new copy of a picture at every draw before it blends it.
    void setSoftwareTarget(SDL_Surface* target) { target_ = target; }
    // The window a software renderer draws into: its surface becomes the target at each frame (it
    // changes when the window is resized).
    void setWindow(SDL_Window* window) { window_ = window; }
    SDL_Window* window() const { return window_; }
    // Where released pictures are loaded again when one is drawn after all.
    void setTextureSource(SdlTextureSource* textures) { textures_ = textures; }
    Size canvasSize() const { return canvas_; }
    // Reads the output's size and target and draws everywhere; call at the start of every frame.
    void beginOutput();
    // beginOutput, then clears the whole output.
    void beginFrame(Color4 clear = {0, 0, 0, 255});
    // After beginOutput: draws only in this part of the output, until the next clipTo, beginArea
    // or beginOutput. Every path honours it, and no pixel inside it comes out otherwise than a
    // whole redraw would draw it.
    void clipTo(const PixelBox& area);
    // clipTo, then clears the area.
    void beginArea(const PixelBox& area, Color4 clear = {0, 0, 0, 255});
    // Where canvas points land since the last beginOutput.
    OutputMapping outputMapping() const { return {toPixels_, outW_, outH_}; }
    // The output keeps its pixels from one frame to the next, so a frame may be drawn in parts:
    // SDL's software renderer into a surface we can write (the window's own, or ours).
    bool keepsPixels() const { return software_ && target_ != nullptr; }
    SDL_Surface* softwareTarget() const { return target_; }
    // Frames are drawn in parts: every upright copy is made by us (stretches always are), so that
    // whether a draw is clipped never decides which code draws it.
    void setDrawsInParts(bool inParts) { inParts_ = inParts; }

    // A frame (or beginArea's part of it) in two passes, when frames are drawn in parts: its
    // draws given last first, each only noting the pixels it will replace whatever lies under
    // them, then the same draws first to last, each skipping the pixels a later one replaces.
    // Only the pixels we write ourselves are noted or skipped; SDL's draw everything.
    // The pass between clears what it is to draw in (the output, or clipTo's area) but what the
    // frame's draws replace.
    void beginCoverPass();
    void beginCoveredDraws(Color4 clear = {0, 0, 0, 255});
    void endCoveredDraws();
    // Pixels left out so far because a later draw replaced them.
    int64_t pixelsSkipped() const { return pixelsSkipped_; }

    void drawTexture(const TextureDraw& draw) override;
    void fillRect(const Rect& canvasRect, Color4 color) override;

    SDL_Renderer* sdl() const { return renderer_; }
    // Canvas point of an output pixel position (for input).
    Point canvasPointAt(float pixelX, float pixelY) const;
    DrawCall lastCall() const { return lastCall_; }

private:
    // Part of the stored pixels, in texels (u right, v down).
    struct TexelRange {
        float u0, v0, u1, v1;
    };
    void drawCopy(SDL_Texture* tex, const Affine& texelsToPixels, const TexelRange& r, Size pixels,
                  const TextureDraw& draw);
    bool drawScaled(SDL_Texture* tex, const SDL_Rect& src, const SDL_Rect& dst, bool flipX, bool flipY,
                    const TextureDraw& draw);
    // The stored pixels of a texture this renderer may read, or null.
    const Uint8* lockForReading(SDL_Texture* tex, int& pitch);
    void drawRotated(SDL_Texture* tex, const Affine& texelsToPixels, const TexelRange& r);
    void drawGeometry(SDL_Texture* tex, const Affine& texelsToPixels, const TexelRange& r, Size pixels,
                      const TextureDraw& draw);
    bool drawMapped(SDL_Texture* tex, const Affine& texelsToPixels, const TexelRange& r, const TextureDraw& draw);
    // A see-through fill of the output pixels r covers, into our own target, as SDL's blended fill
    // does; false (left to SDL) without one.
    bool fillBlended(const SDL_FRect& r, Color4 color);
    // Fills the pixels drawn (the output, or clipTo's area) as SDL's clear does.
    void fillClip(Color4 clear);
    // The draw's number from the frame's end in the passes (-1 outside them).
    int takeLabel();

    SDL_Renderer* renderer_;
    bool software_ = false;  // SDL's software renderer: its geometry is slow and crashes on large quads
    SDL_Window* window_ = nullptr;
    SdlTextureSource* textures_ = nullptr;
    SDL_Surface* target_ = nullptr;
    Size canvas_;
    int outW_ = 0, outH_ = 0;
    Affine toPixels_;  // canvas points -> output pixels
    SDL_Rect clip_{};  // the output pixels drawn: all of them, or beginArea's
    bool inParts_ = false;
    DrawCall lastCall_ = DrawCall::Skip;
    enum class Pass : uint8_t { Plain, Cover, Covered };
    Pass pass_ = Pass::Plain;
    int draws_ = 0;   // draws noted in the cover pass, then those still to come
    int label_ = -1;  // the current draw's
    CoverRows cover_;
    int64_t pixelsSkipped_ = 0;
};

}  // namespace engine::sdl
