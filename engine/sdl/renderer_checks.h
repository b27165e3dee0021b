#pragma once
// Correctness checks of SdlRenderer's own drawing into a software surface, shared by its test and
// the render bench (which runs them before timing, so a fast wrong path never looks good):
//   - transforms: each quadrant of an asymmetric picture lands where the sprite's transform puts
//     it, each transform takes the kind of call it should, and a mapped picture has the nearest
//     texel under every pixel's centre;
//   - copies against SDL: our copies (at the stored size, scaled, flipped, and the unblended
//     copy of an opaque picture) match SDL's own pixel for pixel, over a striped backdrop,
//     through each blend, tint and opacity, part of a picture, across the output's edges;
//   - fills against SDL: a see-through fill matches SDL's own in every channel.
// Pictures are made in memory; no window or display is needed.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/sprite.h"
#include "engine/core/texture.h"
#include "engine/sdl/sdl_renderer.h"

namespace engine::sdl::checks {

constexpr int kOutW = static_cast<int>(kCanvasWidth), kOutH = static_cast<int>(kCanvasHeight);

// A blended texture of w x h stored pixels, filled by fn(x, y) -> SDL_Color.
template <class Fn>
SDL_Texture* makeTexture(SDL_Renderer* renderer, int w, int h, Fn fn) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kTextureFormat);
    if (!s) return nullptr;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            SDL_Color c = fn(x, y);
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
        }
    SDL_Texture* t = uploadSurface(renderer, s);
    SDL_FreeSurface(s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// The opaque runs of a texture made by makeTexture, read back from its stored pixels.
inline std::vector<OpaqueRun> opaqueRowsOf(SDL_Texture* t) {
    int w = 0, h = 0, pitch = 0;
    void* pixels = nullptr;
    if (SDL_QueryTexture(t, nullptr, nullptr, &w, &h) != 0 || SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) return {};
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, kTextureFormat);
    std::vector<OpaqueRun> rows = view ? findOpaqueRows(view) : std::vector<OpaqueRun>{};
    SDL_FreeSurface(view);
    SDL_UnlockTexture(t);
    return rows;
}

// A software renderer drawing into a canvas-sized surface, as headless runs draw.
class SoftwareTarget {
public:
    SoftwareTarget()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, kOutW, kOutH, 32, kTextureFormat)),
          sdl_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr),
          renderer_(sdl_) {
        renderer_.setSoftwareTarget(surface_);
    }
    ~SoftwareTarget() {
        for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
        if (sdl_) SDL_DestroyRenderer(sdl_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    bool ok() const { return surface_ && sdl_; }
    SDL_Surface* surface() const { return surface_; }
    SDL_Renderer* sdl() const { return sdl_; }
    SdlRenderer& renderer() { return renderer_; }
    Uint32 pixel(int x, int y) const {
        return static_cast<const Uint32*>(surface_->pixels)[y * (surface_->pitch / 4) + x];
    }

    // A texture made by makeTexture, freed with the target.
    template <class Fn>
    SDL_Texture* makeTexture(int w, int h, Fn fn) {
        SDL_Texture* t = checks::makeTexture(sdl_, w, h, fn);
        if (t) textures_.push_back(t);
        return t;
    }

private:
    SDL_Surface* surface_;
    SDL_Renderer* sdl_;
    SdlRenderer renderer_;
    std::vector<SDL_Texture*> textures_;
};

// --- Transforms ---------------------------------------------------------------------------------

struct TransformCase {
    const char* name;
    float rotation, scaleX, scaleY;
    bool flipX, flipY;
    float parentRotation, parentScaleX;  // a parent that skews the child when both are set
    DrawCall call;
    Point at = {320, 548};
    bool large = false;  // the 600-point picture rather than the 96-point one
};

inline std::span<const TransformCase> transformCases() {
    static const TransformCase cases[] = {
        {"upright", 0, 1, 1, false, false, 0, 1, DrawCall::Scaled},
        // A software target copies upright pictures itself: SDL blends one pixel at a time.
        {"scaled", 0, 1.5f, 0.75f, false, false, 0, 1, DrawCall::Scaled},
        {"flipped x", 0, 1, 1, true, false, 0, 1, DrawCall::Scaled},
        {"flipped y", 0, 1, 1, false, true, 0, 1, DrawCall::Scaled},
        {"negative scale", 0, -1.2f, 1, false, false, 0, 1, DrawCall::Scaled},
        {"turned 180 and scaled", 180, 0.5f, 0.5f, false, false, 0, 1, DrawCall::Scaled},
        {"large and scaled", 0, 1.1f, 1.1f, false, false, 0, 1, DrawCall::Scaled, {320, 548}, true},
        // A software target maps turns itself: SDL would turn a whole new copy at every draw.
        {"turned 30", 30, 1, 1, false, false, 0, 1, DrawCall::Mapped},
        {"turned 90", 90, 1, 1, false, false, 0, 1, DrawCall::Mapped},
        {"turned -135 and scaled", -135, 1.4f, 0.8f, false, false, 0, 1, DrawCall::Mapped},
        {"turned 40 and flipped x", 40, 1, 1, true, false, 0, 1, DrawCall::Mapped},
        {"turned 200 and flipped y", 200, 1.2f, 1, false, true, 0, 1, DrawCall::Mapped},
        // Nearly upright: read in runs of consecutive texels.
        {"large, turned 1", 1, 1, 1, false, false, 0, 1, DrawCall::Mapped, {320, 548}, true},
        {"turned -2 across the right edge", -2, 1, 1, false, false, 0, 1, DrawCall::Mapped, {620, 548}},
        {"turned 359.5 and a little larger", 359.5f, 1.03f, 0.98f, false, false, 0, 1, DrawCall::Mapped},
        // And skews: SDL's geometry is slow there and fails on large quads.
        {"skewed", 30, 1, 1, false, false, 0, 0.5f, DrawCall::Mapped},
        {"large, turned 30 and scaled", 30, 1.2f, 0.9f, false, false, 0, 1, DrawCall::Mapped, {320, 548}, true},
        {"large, turned -100, flipped y, across the edge", -100, 1, 1, false, true, 0, 1, DrawCall::Mapped,
         {40, 300}, true},
        {"large and skewed", 60, 1, 1, true, false, 20, 0.6f, DrawCall::Mapped, {320, 548}, true},
        // Across the output's edges: the copy is clipped first.
        {"scaled across the left edge", 0, 1.5f, 1.5f, false, false, 0, 1, DrawCall::Scaled, {10, 548}},
        {"flipped across the top edge", 0, 2, 1.25f, true, false, 0, 1, DrawCall::Scaled, {320, 1090}},
        {"across the bottom right corner", 0, 1.1f, 1.1f, false, true, 0, 1, DrawCall::Scaled, {630, 8}},
        {"upright across the right edge", 0, 1, 1, false, false, 0, 1, DrawCall::Scaled, {620, 548}},
    };
    return cases;
}

// Sprites of a picture whose quadrants differ, drawn through a parent node.
class TransformCheck {
public:
    // Quadrants in the picture's own points (y up): top-left red, top-right green,
    // bottom-left blue, bottom-right yellow.
    static constexpr SDL_Color kQuadrant[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};

    TransformCheck() : small_(picture("quadrants", 96)), large_(picture("large quadrants", 600)) {}

    // Empty when the case draws right, else what went wrong.
    std::string run(const TransformCase& c) {
        if (!target_.ok() || !small_.handle || !large_.handle) return "no software target: " + std::string(SDL_GetError());
        Node parent;
        parent.setPosition(c.at);
        parent.setScaleX(c.parentScaleX);
        parent.setRotation(c.parentRotation);
        const Texture& pic = c.large ? large_ : small_;
        float side = pic.size.width;
        Sprite* s = parent.addChild(Sprite::createWithTexture(&pic));
        s->setRotation(c.rotation);
        s->setScaleX(c.scaleX);
        s->setScaleY(c.scaleY);
        s->setFlipX(c.flipX);
        s->setFlipY(c.flipY);
        SdlRenderer& r = target_.renderer();
        r.beginFrame();
        Affine world = s->nodeToWorldTransform();
        s->draw(r, world, 255);
        SDL_RenderFlush(target_.sdl());
        std::string name = c.name;
        if (r.lastCall() != c.call) return name + ": drawn with the wrong kind of call";
        // The centre of each quadrant, through the sprite's own transform, must show its colour.
        for (int q = 0; q < 4; ++q) {
            float lx = (q % 2 == 0 ? 0.25f : 0.75f) * side;
            float ly = (q < 2 ? 0.75f : 0.25f) * side;
            if (c.flipX) lx = side - lx;
            if (c.flipY) ly = side - ly;
            Point p = world.apply({lx, ly});
            int px = static_cast<int>(p.x), py = static_cast<int>(kOutH - p.y);
            if (px < 0 || py < 0 || px >= kOutW || py >= kOutH) continue;  // that quadrant is off the output
            Uint8 red, green, blue, alpha;
            SDL_GetRGBA(target_.pixel(px, py), target_.surface()->format, &red, &green, &blue, &alpha);
            const SDL_Color& want = kQuadrant[q];
            if (std::abs(red - want.r) > 8 || std::abs(green - want.g) > 8 || std::abs(blue - want.b) > 8)
                return name + ": quadrant " + std::to_string(q) + " in the wrong place";
        }
        if (c.call == DrawCall::Mapped) return checkEveryPixel(name, world, side, c.flipX, c.flipY);
        return {};
    }

private:
    // A mapped picture is drawn by us alone, with the nearest texel under each pixel's centre:
    // every pixel whose centre lies clearly inside a quadrant shows it, and clearly outside the
    // picture shows the backdrop. Half a pixel off anywhere shows along the edges.
    std::string checkEveryPixel(const std::string& name, const Affine& world, float side, bool flipX, bool flipY) {
        constexpr float kMargin = 0.05f;  // texels; the renderer steps its texel position along a row
        auto clear = [&](float t) {
            return std::abs(t) > kMargin && std::abs(t - side / 2) > kMargin && std::abs(t - side) > kMargin;
        };
        Affine toLocal = world.inverted();
        for (int y = 0; y < kOutH; ++y)
            for (int x = 0; x < kOutW; ++x) {
                Point p = toLocal.apply({static_cast<float>(x) + 0.5f, static_cast<float>(kOutH) - (static_cast<float>(y) + 0.5f)});
                float lx = flipX ? side - p.x : p.x, ly = flipY ? side - p.y : p.y;
                if (!clear(lx) || !clear(ly)) continue;
                bool inside = lx > 0 && lx < side && ly > 0 && ly < side;
                SDL_Color want = inside ? kQuadrant[(ly > side / 2 ? 0 : 2) + (lx < side / 2 ? 0 : 1)]
                                        : SDL_Color{0, 0, 0, 255};
                Uint8 red, green, blue, alpha;
                SDL_GetRGBA(target_.pixel(x, y), target_.surface()->format, &red, &green, &blue, &alpha);
                if (red != want.r || green != want.g || blue != want.b)
                    return name + ": pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") shows " +
                           (inside ? "the wrong part of the picture" : "the picture outside its edge");
            }
        return {};
    }

    Texture picture(const char* name, int side) {
        SDL_Texture* t = target_.makeTexture(side, side, [side](int x, int y) {
            bool top = y < side / 2, left = x < side / 2;  // texel rows run down
            return kQuadrant[(top ? 0 : 2) + (left ? 0 : 1)];
        });
        float s = static_cast<float>(side);
        return {name, {s, s}, {{0, 0}, {s, s}}, t, false};
    }

    SoftwareTarget target_;
    Texture small_, large_;
};

// --- Copies against SDL's own -------------------------------------------------------------------

constexpr int kCopySide = 150;

struct CopyCase {
    const char* name;
    float scaleX, scaleY;
    Point at;  // bottom left, in canvas points
    Color3 tint = {};
    uint8_t opacity = 255;
    BlendMode blend = BlendMode::Alpha;
    Rect source = {{0, 0}, {kCopySide, kCopySide}};
    bool opaque = false;  // a picture marked opaque, every alpha 255
};

inline std::span<const CopyCase> copyCases() {
    static const CopyCase cases[] = {
        {"grown", 1.37f, 1.1f, {100, 300}},
        // At the stored size, as SDL's own unscaled blend rounds.
        {"at the stored size", 1, 1, {100, 300}},
        {"at the stored size, faded", 1, 1, {210, 420}, {}, 140},
        {"at the stored size, tinted", 1, 1, {30, 700}, {90, 255, 170}},
        {"at the stored size, additive", 1, 1, {400, 150}, {}, 255, BlendMode::Additive},
        {"opaque, grown", 1.3f, 1.2f, {150, 600}, {}, 255, BlendMode::Alpha, {{0, 0}, {kCopySide, kCopySide}}, true},
        {"opaque, grown only upward", 1, 1.3f, {150, 600}, {}, 255, BlendMode::Alpha, {{0, 0}, {kCopySide, kCopySide}}, true},
        // A few texels more or fewer than its pixels: read a run of texels at a time.
        {"opaque, a little narrower", 0.985f, 1, {150.4f, 600}, {}, 255, BlendMode::Alpha, {{0, 0}, {kCopySide, kCopySide}}, true},
        {"opaque, a little wider", 1.04f, 1, {150.7f, 600}, {}, 255, BlendMode::Alpha, {{0, 0}, {kCopySide, kCopySide}}, true},
        {"opaque, across the right edge at a fractional place", 1, 1, {kOutW - 100.5f, 600}, {}, 255, BlendMode::Alpha,
         {{0, 0}, {kCopySide, kCopySide}}, true},
        {"a little larger, blended", 1.03f, 1.03f, {100.3f, 300}},
        {"a little narrower, faded", 0.985f, 1, {210.6f, 420}, {}, 140},
        {"a little wider, tinted, across the right edge", 1.04f, 1, {kOutW - 90.2f, 700}, {90, 255, 170}},
        {"a little larger, additive", 1.02f, 0.97f, {400.5f, 150}, {}, 255, BlendMode::Additive},
        {"part of it, grown and flipped x", -2.1f, 1.3f, {300, 500}, {}, 255, BlendMode::Alpha, {{20, 30}, {90, 70}}},
        {"shrunk, half opacity", 0.63f, 0.9f, {233.3f, 411.7f}, {}, 128},
        {"tinted and flipped x", -1.2f, 1, {400, 200}, {200, 120, 60}},
        {"additive, flipped y", 0.9f, -1.05f, {120, 900}, {}, 200, BlendMode::Additive},
        {"unblended, both flipped", -0.77f, -0.8f, {500, 700}, {}, 255, BlendMode::None},
        // Copied rather than blended: must look the same.
        {"opaque, grown and flipped x", -1.3f, 1.2f, {150, 600}, {}, 255, BlendMode::Alpha,
         {{0, 0}, {kCopySide, kCopySide}}, true},
        {"across the left and top edges", 1.6f, 1.6f, {-80.5f, 1000.25f}, {255, 255, 255}, 230},
        {"across the right and bottom edges", 1.25f, 0.95f, {560.6f, -40.4f}},
    };
    return cases;
}

// A picture with every alpha drawn once by the renderer into its software target and once by SDL
// alone; the two must agree.
class CopyCheck {
public:
    CopyCheck() : picture_(picture("check", false)), opaque_(picture("opaque check", true)),
                  ours_(static_cast<size_t>(kOutW) * kOutH) {
        if (opaque_.handle) markOpaque(static_cast<SDL_Texture*>(opaque_.handle));
    }

    std::string run(const CopyCase& c) {
        if (!target_.ok() || !picture_.handle || !opaque_.handle) return "no software target: " + std::string(SDL_GetError());
        std::string name = c.name;
        SdlRenderer& r = target_.renderer();
        draw(c, false);
        if (r.lastCall() != DrawCall::Scaled) return name + ": not copied by the renderer itself";
        for (int y = 0; y < kOutH; ++y)
            for (int x = 0; x < kOutW; ++x) ours_[static_cast<size_t>(y) * kOutW + x] = target_.pixel(x, y);
        draw(c, true);
        // Copies SDL made before (opaque stretches, blends at the stored size) are kept exactly.
        // SDL blends a scaled copy with its unscaled blender, which rounds by 256, and a flipped
        // one more loosely still.
        const bool flipped = c.scaleX < 0 || c.scaleY < 0;
        const bool kept = !flipped && (c.opaque || (c.scaleX == 1 && c.scaleY == 1));
        const int tolerance = kept ? 0 : flipped ? 2 : 1;
        for (int y = 0; y < kOutH; ++y)
            for (int x = 0; x < kOutW; ++x) {
                Uint32 p = ours_[static_cast<size_t>(y) * kOutW + x], q = target_.pixel(x, y);
                for (int shift = 0; shift < 24; shift += 8)
                    if (std::abs(static_cast<int>(p >> shift & 255) - static_cast<int>(q >> shift & 255)) > tolerance)
                        return name + ": pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                               ") differs from SDL's copy";
            }
        return {};
    }

private:
    Texture picture(const char* name, bool opaque) {
        SDL_Texture* t = target_.makeTexture(kCopySide, kCopySide, [opaque](int x, int y) {
            return SDL_Color{static_cast<Uint8>(x * 255 / kCopySide), static_cast<Uint8>(y * 255 / kCopySide),
                             static_cast<Uint8>((x * 7 + y * 3) % 256),
                             static_cast<Uint8>(opaque ? 255 : (x + 2 * y) % 256)};
        });
        return {name, {kCopySide, kCopySide}, {{0, 0}, {kCopySide, kCopySide}}, t, false};
    }

    // Over a striped backdrop, by the renderer, or by SDL alone: one call of its own with the
    // whole rectangle, so the renderer's choice of blend and part of the picture are checked too.
    // SDL clips a scaled copy by stepping afresh from the clipped edge, so across the output's
    // edges it copies the rectangle the renderer clipped instead.
    void draw(const CopyCase& c, bool bySdl) {
        SdlRenderer& r = target_.renderer();
        r.beginFrame({40, 90, 160, 255});
        for (int i = 0; i < 8; ++i)
            r.fillRect({{static_cast<float>(i) * 80.0f, 0}, {40, kCanvasHeight}}, {230, 200, static_cast<Uint8>(i * 30), 255});
        const Texture& pic = c.opaque ? opaque_ : picture_;
        float tx = c.at.x + (c.scaleX < 0 ? -c.scaleX * kCopySide : 0);
        float ty = c.at.y + (c.scaleY < 0 ? -c.scaleY * kCopySide : 0);
        // Texel (u, v) lands on pixel (scaleX * u + tx, kOutH - ty - scaleY * (side - v)).
        float u0 = c.source.minX(), u1 = c.source.maxX();
        float v0 = kCopySide - c.source.maxY(), v1 = kCopySide - c.source.minY();
        float x0 = c.scaleX * u0 + tx, x1 = c.scaleX * u1 + tx;
        float y0 = kOutH - ty - c.scaleY * (kCopySide - v0), y1 = kOutH - ty - c.scaleY * (kCopySide - v1);
        SDL_FRect dst{std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
        bool inside = dst.x >= 0 && dst.y >= 0 && dst.x + dst.w <= kOutW && dst.y + dst.h <= kOutH;
        if (!bySdl || !inside) {
            TextureDraw d;
            d.texture = &pic;
            d.source = c.source;
            d.toCanvas = {c.scaleX, 0, 0, c.scaleY, tx, ty};
            d.tint = c.tint;
            d.opacity = c.opacity;
            d.blend = c.blend;
            r.setSoftwareTarget(bySdl ? nullptr : target_.surface());
            r.drawTexture(d);
            r.setSoftwareTarget(target_.surface());
        } else {
            auto* tex = static_cast<SDL_Texture*>(pic.handle);
            SDL_Rect src{static_cast<int>(u0), static_cast<int>(v0), static_cast<int>(u1 - u0), static_cast<int>(v1 - v0)};
            SDL_SetTextureBlendMode(tex, c.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD
                                         : c.blend == BlendMode::None   ? SDL_BLENDMODE_NONE
                                                                        : SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(tex, c.tint.r, c.tint.g, c.tint.b);
            SDL_SetTextureAlphaMod(tex, c.opacity);
            int flip = (c.scaleX < 0 ? SDL_FLIP_HORIZONTAL : 0) | (c.scaleY < 0 ? SDL_FLIP_VERTICAL : 0);
            SDL_RenderCopyExF(target_.sdl(), tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        }
        SDL_RenderFlush(target_.sdl());
    }

    SoftwareTarget target_;
    Texture picture_, opaque_;
    std::vector<Uint32> ours_;
};

// --- Fills ---------------------------------------------------------------------------------------

struct FillCase {
    const char* name;
    Rect rect;  // canvas points
    Color4 color;
};

inline std::span<const FillCase> fillCases() {
    static const FillCase cases[] = {
        {"a fade's veil over everything", {{0, 0}, {kCanvasWidth, kCanvasHeight}}, {0, 0, 0, 128}},
        {"nearly clear, at fractional places", {{10.6f, 20.3f}, {300.7f, 500.2f}}, {255, 255, 255, 1}},
        {"nearly solid, coloured", {{100.2f, 400.9f}, {233.6f, 97.7f}}, {200, 40, 90, 254}},
        {"thinner than a pixel", {{50.5f, 50.5f}, {0.3f, 0.4f}}, {10, 200, 30, 77}},
        {"across the output's edges", {{-30.5f, 1000.25f}, {700, 200}}, {90, 120, 250, 200}},
    };
    return cases;
}

// A see-through fill drawn by the renderer into its software target, and by SDL alone, over the
// same backdrop; the two must agree in every channel.
class FillCheck {
public:
    FillCheck() : ours_(static_cast<size_t>(kOutW) * kOutH) {}

    std::string run(const FillCase& c) {
        if (!target_.ok()) return "no software target: " + std::string(SDL_GetError());
        draw(c, false);
        for (int y = 0; y < kOutH; ++y)
            for (int x = 0; x < kOutW; ++x) ours_[static_cast<size_t>(y) * kOutW + x] = target_.pixel(x, y);
        draw(c, true);
        for (int y = 0; y < kOutH; ++y)
            for (int x = 0; x < kOutW; ++x)
                if (ours_[static_cast<size_t>(y) * kOutW + x] != target_.pixel(x, y))
                    return std::string(c.name) + ": pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                           ") differs from SDL's fill";
        return {};
    }

private:
    // Over solid stripes of many shades, with a see-through backdrop between them.
    void draw(const FillCase& c, bool bySdl) {
        SdlRenderer& r = target_.renderer();
        r.beginFrame({40, 90, 160, 90});
        for (int i = 0; i < 16; ++i)
            r.fillRect({{static_cast<float>(i) * 40.0f, 0}, {20, kCanvasHeight}},
                       {static_cast<Uint8>(i * 17), static_cast<Uint8>(255 - i * 13), static_cast<Uint8>(i * 29 % 256), 255});
        r.setSoftwareTarget(bySdl ? nullptr : target_.surface());
        r.fillRect(c.rect, c.color);
        r.setSoftwareTarget(target_.surface());
        SDL_RenderFlush(target_.sdl());
    }

    SoftwareTarget target_;
    std::vector<Uint32> ours_;
};

// Every case of each check; empty when all pass, else the first failure.
inline std::string checkRenderer() {
    TransformCheck transforms;
    for (const TransformCase& c : transformCases())
        if (std::string f = transforms.run(c); !f.empty()) return f;
    CopyCheck copies;
    for (const CopyCase& c : copyCases())
        if (std::string f = copies.run(c); !f.empty()) return f;
    FillCheck fills;
    for (const FillCase& c : fillCases())
        if (std::string f = fills.run(c); !f.empty()) return f;
    return {};
}

}  // namespace engine::sdl::checks
