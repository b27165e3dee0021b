#include "engine/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/core/texture.h"
#include "engine/sdl/pixel_blend.h"
#include "engine/sdl/sdl_textures.h"
#include "engine/sdl/texel_runs.h"

namespace engine::sdl {

namespace {

constexpr float kRadToDeg = 57.29577951308232f;

char opaqueTag;

SDL_BlendMode sdlBlend(BlendMode mode, SDL_Texture* tex, uint8_t opacity) {
    switch (mode) {
        case BlendMode::Additive: return SDL_BLENDMODE_ADD;
        case BlendMode::None: return SDL_BLENDMODE_NONE;
        case BlendMode::Alpha: break;
    }
    // Blending an opaque picture at full opacity changes nothing and costs many times a copy.
    if (opacity == 255 && SDL_GetTextureUserData(tex) == &opaqueTag) return SDL_BLENDMODE_NONE;
    return SDL_BLENDMODE_BLEND;
}

using pixels::Modulation;
using pixels::PixelMode;
using pixels::Rounding;

PixelMode pixelMode(const TextureDraw& draw, SDL_Texture* tex) {
    return {sdlBlend(draw.blend, tex, draw.opacity), draw.opacity, draw.tint.r, draw.tint.g, draw.tint.b};
}

// A texel source whose pixels take consecutive texels: read four at a time.
struct TexelsInRow {
    const Uint32* texels;  // pixel `first`'s
    int first = 0;
    Uint32 operator()(int x) const { return texels[x - first]; }
};

// dst[x] for x in [x0, x1) takes the picture pixel texel(x), called once for each x in order.
template <SDL_BlendMode Mode, Modulation Mod, Rounding Round, class Texel>
void putRowAs(Uint32* dst, int x0, int x1, const PixelMode& pm, Texel& texel) {
    int x = x0;
    if constexpr (Mode == SDL_BLENDMODE_NONE) {
        for (; x < x1; ++x) dst[x] = pixels::modulate<Mod>(texel(x), pm);
        return;
    }
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
    constexpr bool wholeLoads = std::is_same_v<std::remove_cv_t<Texel>, TexelsInRow> && Mod == Modulation::None;
    for (; x + 4 <= x1; x += 4) {
        __m128i s;
        if constexpr (wholeLoads) {
            s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texel.texels + (x - texel.first)));
        } else {
            uint32_t t0 = pixels::modulate<Mod>(texel(x), pm), t1 = pixels::modulate<Mod>(texel(x + 1), pm);
            uint32_t t2 = pixels::modulate<Mod>(texel(x + 2), pm), t3 = pixels::modulate<Mod>(texel(x + 3), pm);
            s = _mm_set_epi32(static_cast<int>(t3), static_cast<int>(t2), static_cast<int>(t1), static_cast<int>(t0));
        }
        __m128i alpha = _mm_and_si128(s, opaque);
        // Runs of clear pixels are skipped and, blending, runs of solid ones copied.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xffff) continue;
        auto* out = reinterpret_cast<__m128i*>(dst + x);
        if (Mode == SDL_BLENDMODE_BLEND && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, opaque)) == 0xffff) {
            _mm_storeu_si128(out, s);
            continue;
        }
        __m128i d = _mm_loadu_si128(out);
        _mm_storeu_si128(out, Mode == SDL_BLENDMODE_ADD ? pixels::add4(d, s) : pixels::blend4<Round>(d, s));
    }
#endif
    for (; x < x1; ++x) dst[x] = pixels::landPixel<Mode, Mod, Round>(dst[x], texel(x), pm);
}

template <SDL_BlendMode Mode, class Texel>
void putRowIn(Uint32* dst, int x0, int x1, const PixelMode& pm, Rounding round, Texel& texel) {
    switch (pm.modulation()) {
        case Modulation::None:
            if (Mode == SDL_BLENDMODE_BLEND && round == Rounding::By256)
                return putRowAs<Mode, Modulation::None, Rounding::By256>(dst, x0, x1, pm, texel);
            return putRowAs<Mode, Modulation::None, Rounding::Exact>(dst, x0, x1, pm, texel);
        case Modulation::Alpha: return putRowAs<Mode, Modulation::Alpha, Rounding::Exact>(dst, x0, x1, pm, texel);
        case Modulation::Color: return putRowAs<Mode, Modulation::Color, Rounding::Exact>(dst, x0, x1, pm, texel);
    }
}

// SDL's blitters round an unmodulated blend by 256 and the rest exactly; round says which of
// the two an unmodulated blend takes. texel is called for every pixel: callers mark it
// always_inline, or the compiler may call it once a pixel from these many instantiations (it
// did, at twice the cost of a mapped pixel).
template <class Texel>
void putRow(Uint32* dst, int x0, int x1, const PixelMode& pm, Texel&& texel, Rounding round = Rounding::Exact) {
    switch (pm.mode) {
        case SDL_BLENDMODE_NONE: return putRowIn<SDL_BLENDMODE_NONE>(dst, x0, x1, pm, round, texel);
        case SDL_BLENDMODE_ADD: return putRowIn<SDL_BLENDMODE_ADD>(dst, x0, x1, pm, round, texel);
        default: return putRowIn<SDL_BLENDMODE_BLEND>(dst, x0, x1, pm, round, texel);
    }
}

// A turned row walks the picture on a slant, reaching a new row of texels every few pixels: one
// output row touches hundreds of the picture's rows (and memory pages) before the next row comes
// back to them. Drawn in tiles, the texels a tile reads stay in cache.
constexpr int kTileRows = 32, kTileCols = 128;
// Texels a turned row asks for ahead of the one it reads: their rows are far apart in memory, where
// the processor's own prefetch does not follow, and each first read would wait on memory.
constexpr int kPrefetchPixels = 32;

// Asks for texels [0, count) of a picture row ahead of their reading: a picture's rows lie apart in
// memory, and each new row would start by waiting on it.
void prefetchTexels(const Uint32* texels, int count) {
    constexpr int kLine = 64 / sizeof(Uint32);
    for (int i = 0; i < count; i += kLine) __builtin_prefetch(texels + i);
    if (count > 0) __builtin_prefetch(texels + count - 1);
}

// The pixels of one output row that a mapped picture covers, [xs, xe), and the texel position
// under the centre of its pixel 0 in fixed point: pixel x adds x steps, so a pixel takes the same
// texel wherever its run or tile begins.
struct MappedRun {
    int xs, xe;
    int64_t u, v;
    int parts;  // of [xs, xe) that no later draw covers
    CoverRows::Part part[CoverRows::kMaxParts];
};

// Calls put(row, x0, x1) for each part of the target's rows [y0, y1), columns [x0, x1), that no
// draw after `label` replaces.
template <class Put>
void forUncoveredParts(SDL_Surface* target, const CoverRows& cover, int label, int x0, int y0, int x1, int y1,
                       Put&& put) {
    CoverRows::Part parts[CoverRows::kMaxParts];
    for (int y = y0; y < y1; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + y * target->pitch);
        const int count = cover.uncovered(y, x0, x1, label, parts);
        for (int k = 0; k < count; ++k) put(row, parts[k].x0, parts[k].x1);
    }
}

// Which pixels of a draw land as they are, whatever lies under them.
enum class Replaces : uint8_t { None, OpaqueTexels, All };

Replaces replacedBy(const PixelMode& pm, const Texture& t) {
    // Copied: every pixel.
    if (pm.mode == SDL_BLENDMODE_NONE) return Replaces::All;
    // Blended at full opacity, a texel of alpha 255 lands as itself, tinted or not (every
    // rounding of the blend keeps a solid pixel whole).
    if (pm.mode == SDL_BLENDMODE_BLEND && pm.alpha == 255 && !t.opaqueRows.empty() &&
        t.opaqueRows.size() == static_cast<size_t>(t.trim.size.height))
        return Replaces::OpaqueTexels;
    return Replaces::None;
}

// The columns [c0, c1) of a row scaled from w texels onto w * 65536 / step pixels whose texels
// lie in [a, b): column c takes texel (step / 2 + c * step) >> 16 (counted from the far end
// when flipped).
int64_t ceilDiv(int64_t n, int64_t d) { return n >= 0 ? (n + d - 1) / d : -(-n / d); }
void scaledColumns(int a, int b, int32_t step, int pixels, bool flip, int& c0, int& c1) {
    const int64_t half = step / 2;
    int64_t lo = ceilDiv((int64_t{a} << 16) - half, step), hi = ceilDiv((int64_t{b} << 16) - half, step);
    if (flip) {
        const int64_t mirroredLo = pixels - hi;
        hi = pixels - lo;
        lo = mirroredLo;
    }
    c0 = static_cast<int>(std::clamp<int64_t>(lo, 0, pixels));
    c1 = static_cast<int>(std::clamp<int64_t>(hi, 0, pixels));
}

// Every texel of columns [u0, u1] and rows [v0, v1] is opaque.
bool opaqueThroughout(const Texture& t, int u0, int u1, int v0, int v1) {
    if (t.opaqueRows.size() != static_cast<size_t>(t.trim.size.height) || v0 < 0 ||
        static_cast<size_t>(v1) >= t.opaqueRows.size())
        return false;
    for (int v = v0; v <= v1; ++v) {
        const OpaqueRun& run = t.opaqueRows[static_cast<size_t>(v)];
        if (run.first > u0 || run.end <= u1) return false;
    }
    return true;
}

constexpr double kFixedScale = static_cast<double>(kFixedOne);
inline int64_t fixedFloor(double t) { return static_cast<int64_t>(std::floor(t * kFixedScale)); }

}  // namespace

void markOpaque(SDL_Texture* texture) { SDL_SetTextureUserData(texture, &opaqueTag); }

SDL_Texture* uploadSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    if (!(info.flags & SDL_RENDERER_SOFTWARE) || surface->format->format != kTextureFormat)
        return SDL_CreateTextureFromSurface(renderer, surface);
    SDL_Texture* t = SDL_CreateTexture(renderer, kTextureFormat, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
    if (t && SDL_UpdateTexture(t, nullptr, surface->pixels, surface->pitch) != 0) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    return t;
}

// Surfaces we write pixels into: the texture format, or the same without alpha (a window's).
static bool isWritableTarget(const SDL_Surface* s) {
    return s && s->pixels && (s->format->format == kTextureFormat || s->format->format == SDL_PIXELFORMAT_RGB888);
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Size canvas) : renderer_(renderer), canvas_(canvas) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void SdlRenderer::beginOutput() {
    if (window_ && software_) {
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        target_ = isWritableTarget(surface) ? surface : nullptr;
    }
    SDL_GetRendererOutputSize(renderer_, &outW_, &outH_);
    float sx = static_cast<float>(outW_) / canvas_.width, sy = static_cast<float>(outH_) / canvas_.height;
    toPixels_ = {sx, 0, 0, -sy, 0, canvas_.height * sy};
    clip_ = {0, 0, outW_, outH_};
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::beginFrame(Color4 clear) {
    beginOutput();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::clipTo(const PixelBox& area) {
    PixelBox b = area.intersected({0, 0, outW_, outH_});
    clip_ = {b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
    SDL_RenderSetClipRect(renderer_, &clip_);
}

void SdlRenderer::beginArea(const PixelBox& area, Color4 clear) {
    clipTo(area);
    fillClip(clear);
}

void SdlRenderer::fillClip(Color4 clear) {
    // SDL's clear ignores the clip: the area is filled instead, with the same colour.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderFillRect(renderer_, &clip_);
}

Point SdlRenderer::canvasPointAt(float pixelX, float pixelY) const {
    if (outW_ <= 0 || outH_ <= 0) return {};
    return {pixelX / static_cast<float>(outW_) * canvas_.width, canvas_.height - pixelY / static_cast<float>(outH_) * canvas_.height};
}

void SdlRenderer::beginCoverPass() {
    pass_ = Pass::Cover;
    draws_ = 0;
    cover_.clear(outH_, clip_.y, clip_.y + clip_.h);
}

void SdlRenderer::beginCoveredDraws(Color4 clear) {
    pass_ = Pass::Covered;
    if (!isWritableTarget(target_)) return fillClip(clear);
    SDL_RenderFlush(renderer_);
    // The colour SDL's clear and fill put, in the target's format; below every draw of the frame.
    const Uint32 colour = SDL_MapRGBA(target_->format, clear.r, clear.g, clear.b, clear.a);
    forUncoveredParts(target_, cover_, draws_, std::max(0, clip_.x), std::max(0, clip_.y),
                      std::min(target_->w, clip_.x + clip_.w), std::min(target_->h, clip_.y + clip_.h),
                      [colour](Uint32* row, int x0, int x1) { std::fill(row + x0, row + x1, colour); });
}

void SdlRenderer::endCoveredDraws() { pass_ = Pass::Plain; }

int SdlRenderer::takeLabel() {
    switch (pass_) {
        case Pass::Cover: return draws_++;
        case Pass::Covered: return --draws_;
        case Pass::Plain: break;
    }
    return -1;
}

void SdlRenderer::fillRect(const Rect& canvasRect, Color4 color) {
    label_ = takeLabel();
    if (color.a == 0 || pass_ == Pass::Cover) return;
    Rect px = toPixels_.applyToRect(canvasRect);
    SDL_FRect r{px.minX(), px.minY(), px.size.width, px.size.height};
    if (color.a != 255 && fillBlended(r, color)) return;
    SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer_, &r);
}

// SDL blends a fill one pixel at a time, as costly as a picture's blend: a fade's veil over the
// whole window is blended here four pixels at a time instead, to the same values (the exact blend
// of one colour).
bool SdlRenderer::fillBlended(const SDL_FRect& r, Color4 color) {
    if (!isWritableTarget(target_)) return false;
    // The pixels SDL's fill covers: each number truncated, at least one pixel each way.
    SDL_Rect box{static_cast<int>(r.x), static_cast<int>(r.y), std::max(static_cast<int>(r.w), 1),
                 std::max(static_cast<int>(r.h), 1)};
    SDL_Rect within{};
    if (!SDL_IntersectRect(&box, &clip_, &within)) return true;
    // Earlier draws are still queued: they go first.
    SDL_RenderFlush(renderer_);
    const Uint32 texel = Uint32{color.a} << 24 | Uint32{color.r} << 16 | Uint32{color.g} << 8 | color.b;
    const PixelMode pm{SDL_BLENDMODE_BLEND, 255, 255, 255, 255};
    forUncoveredParts(target_, cover_, label_, within.x, within.y, within.x + within.w, within.y + within.h,
                      [&](Uint32* row, int x0, int x1) {
                          putRow(row, x0, x1, pm, [texel](int) __attribute__((always_inline)) { return texel; });
                      });
    return true;
}

void SdlRenderer::drawTexture(const TextureDraw& draw) {
    lastCall_ = DrawCall::Skip;
    label_ = takeLabel();
    if (!draw.texture || draw.opacity == 0) return;
    if (!draw.texture->handle && !(textures_ && textures_->reload(*draw.texture))) return;
    const Texture& t = *draw.texture;
    auto* tex = static_cast<SDL_Texture*>(t.handle);
    Rect trim = t.trim.size.width > 0 ? t.trim : Rect{{0, 0}, t.size};

    // Only the stored pixels inside the requested part are drawn.
    float x0 = std::max(draw.source.minX(), trim.minX()), x1 = std::min(draw.source.maxX(), trim.maxX());
    float y0 = std::max(draw.source.minY(), trim.minY()), y1 = std::min(draw.source.maxY(), trim.maxY());
    if (x1 <= x0 || y1 <= y0) return;
    TexelRange r{x0 - trim.minX(), trim.maxY() - y1, x1 - trim.minX(), trim.maxY() - y0};

    // Texels (u right, v down in the stored pixels) -> output pixels.
    Affine fromTexels{1, 0, 0, -1, trim.minX(), trim.maxY()};
    Affine m = toPixels_ * draw.toCanvas * fromTexels;
    float scale = std::abs(m.a) + std::abs(m.b) + std::abs(m.c) + std::abs(m.d);
    if (scale == 0) return;
    float eps = 1e-5f * scale;

    // Cull what lies wholly outside the output.
    Point c[4] = {m.apply({r.u0, r.v0}), m.apply({r.u1, r.v0}), m.apply({r.u0, r.v1}), m.apply({r.u1, r.v1})};
    float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    if (maxX <= 0 || maxY <= 0 || minX >= static_cast<float>(outW_) || minY >= static_cast<float>(outH_)) return;

    SDL_SetTextureBlendMode(tex, sdlBlend(draw.blend, tex, draw.opacity));
    bool upright = std::abs(m.b) <= eps && std::abs(m.c) <= eps;
    bool orthogonal = std::abs(m.a * m.c + m.b * m.d) <= eps * scale;
    // SDL's software renderer turns or rasterises a whole copy of a picture before it blends it:
    // into a software target, turned pictures are mapped straight.
    if (!upright && drawMapped(tex, m, r, draw)) return;
    if (!upright && pass_ == Pass::Cover) return;
    // SDL's software geometry is never used: it has crashed on large quads. With no surface to
    // map into, a skew is drawn as the nearest rotated copy.
    if (!upright && !orthogonal && !software_) {
        // Geometry takes its modulation from the vertices.
        drawGeometry(tex, m, r, trim.size, draw);
        return;
    }
    SDL_SetTextureColorMod(tex, draw.tint.r, draw.tint.g, draw.tint.b);
    SDL_SetTextureAlphaMod(tex, draw.opacity);
    if (upright) {
        drawCopy(tex, m, r, trim.size, draw);
    } else {
        drawRotated(tex, m, r);
    }
}

void SdlRenderer::drawCopy(SDL_Texture* tex, const Affine& m, const TexelRange& r, Size pixels,
                           const TextureDraw& draw) {
    // x = a*u + tx and y = d*v + ty. Clip the texel range to the output first: SDL would otherwise
    // scale through a temporary surface.
    auto axis = [](float k, float t, float lo, float hi, float limit, float texels, int& s0, int& s1,
                   float& out0, float& out1) {
        float e0 = k * lo + t, e1 = k * hi + t;
        float vis0 = std::max(std::min(e0, e1), 0.0f), vis1 = std::min(std::max(e0, e1), limit);
        float ua = (vis0 - t) / k, ub = (vis1 - t) / k;
        float cl0 = std::max(lo, std::min(ua, ub)), cl1 = std::min(hi, std::max(ua, ub));
        // Clipped edges round outward (the clamp below trims the rest); free edges to nearest.
        float a0 = cl0 > lo + 1e-3f ? std::floor(cl0) : std::round(lo);
        float a1 = cl1 < hi - 1e-3f ? std::ceil(cl1) : std::round(hi);
        s0 = static_cast<int>(std::clamp(a0, 0.0f, texels));
        s1 = static_cast<int>(std::clamp(a1, 0.0f, texels));
        float d0 = k * static_cast<float>(s0) + t, d1 = k * static_cast<float>(s1) + t;
        out0 = std::clamp(std::min(d0, d1), 0.0f, limit);
        out1 = std::clamp(std::max(d0, d1), 0.0f, limit);
    };
    int su0, su1, sv0, sv1;
    float left, right, top, bottom;
    axis(m.a, m.tx, r.u0, r.u1, static_cast<float>(outW_), pixels.width, su0, su1, left, right);
    axis(m.d, m.ty, r.v0, r.v1, static_cast<float>(outH_), pixels.height, sv0, sv1, top, bottom);
    if (su1 <= su0 || sv1 <= sv0 || right <= left || bottom <= top) return;
    SDL_Rect src{su0, sv0, su1 - su0, sv1 - sv0};
    SDL_FRect dst{left, top, right - left, bottom - top};
    int flip = (m.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (m.d < 0 ? SDL_FLIP_VERTICAL : 0);
    // The pixels SDL's software copy would cover: each of its numbers truncated.
    SDL_Rect covered{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                     static_cast<int>(dst.h)};
    bool stored = covered.w == src.w && covered.h == src.h;
    // SDL's own copy of an opaque picture at its stored size is as fast as ours. Anything else
    // would go through its slower paths: blends one pixel at a time, a stretch that filters
    // (in a window), a flip into a temporary copy.
    bool plain = flip == 0 && stored && draw.opacity == 255 && draw.tint == Color3{} &&
                 sdlBlend(draw.blend, tex, draw.opacity) == SDL_BLENDMODE_NONE;
    if ((!plain || inParts_) && drawScaled(tex, src, covered, m.a < 0, m.d < 0, draw)) return;
    if (pass_ == Pass::Cover) return;
    lastCall_ = DrawCall::Copy;
    if (flip == 0) {
        SDL_RenderCopyF(renderer_, tex, &src, &dst);
    } else {
        SDL_RenderCopyExF(renderer_, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
}

const Uint8* SdlRenderer::lockForReading(SDL_Texture* tex, int& pitch) {
    if (!isWritableTarget(target_)) return nullptr;
    int access = 0;
    Uint32 format = 0;
    if (SDL_QueryTexture(tex, &format, &access, nullptr, nullptr) != 0 || access != SDL_TEXTUREACCESS_STREAMING ||
        format != kTextureFormat)
        return nullptr;
    void* texels = nullptr;
    if (SDL_LockTexture(tex, nullptr, &texels, &pitch) != 0) return nullptr;
    return static_cast<const Uint8*>(texels);
}

bool SdlRenderer::drawScaled(SDL_Texture* tex, const SDL_Rect& src, const SDL_Rect& dst, bool flipX, bool flipY,
                             const TextureDraw& draw) {
    int texPitch = 0;
    const Uint8* texels = lockForReading(tex, texPitch);
    if (!texels) return false;
    if (dst.w <= 0 || dst.h <= 0 || dst.x < 0 || dst.y < 0 || dst.x + dst.w > target_->w ||
        dst.y + dst.h > target_->h) {
        // Too thin to cover a pixel, or not clipped to this target: left to SDL.
        SDL_UnlockTexture(tex);
        return false;
    }
    // Earlier draws are still queued: they go first.
    if (pass_ != Pass::Cover) SDL_RenderFlush(renderer_);
    // Nearest texels in 16.16 fixed point from each pixel's centre, as SDL's scaled blits step;
    // a flip takes the unflipped copy's pixels in mirror order, as SDL's flipped copy does.
    const int32_t stepX = (src.w << 16) / dst.w, stepY = (src.h << 16) / dst.h;
    const int32_t startX = stepX / 2 + (flipX ? (dst.w - 1) * stepX : 0);
    const int32_t startY = stepY / 2 + (flipY ? (dst.h - 1) * stepY : 0);
    const int32_t dirX = flipX ? -stepX : stepX, dirY = flipY ? -stepY : stepY;
    const PixelMode pm = pixelMode(draw, tex);
    // At the stored size and unflipped, this is the copy SDL made before: its pixels are kept.
    const Rounding rounding = src.w == dst.w && src.h == dst.h && !flipX && !flipY ? Rounding::By256 : Rounding::Exact;
    auto* dstBase = static_cast<Uint8*>(target_->pixels) + dst.y * target_->pitch;
    // Only the rows and columns inside the clip, each with the texel it has unclipped.
    const int col0 = std::max(0, clip_.x - dst.x), col1 = std::min(dst.w, clip_.x + clip_.w - dst.x);
    const int row0 = std::max(0, clip_.y - dst.y), row1 = std::min(dst.h, clip_.y + clip_.h - dst.y);
    // Nearly one texel a pixel: runs of texels one after another, a plain copy copying them whole.
    const bool inRuns = !flipX && copiesInRuns(stepX);
    const bool plainCopy = pm.mode == SDL_BLENDMODE_NONE && pm.modulation() == Modulation::None;
    const Replaces replaces = pass_ == Pass::Cover ? replacedBy(pm, *draw.texture) : Replaces::None;
    if (pass_ == Pass::Cover && replaces == Replaces::None) {  // covers nothing: no row to note
        SDL_UnlockTexture(tex);
        return true;
    }
    CoverRows::Part parts[CoverRows::kMaxParts];
    int32_t posY = startY + row0 * dirY;
    for (int y = row0; y < row1 && col0 < col1; ++y, posY += dirY) {
        const int texRow = src.y + (posY >> 16);
        if (pass_ == Pass::Cover) {
            int c0 = col0, c1 = col1;
            if (replaces == Replaces::OpaqueTexels) {
                const OpaqueRun& run = draw.texture->opaqueRows[static_cast<size_t>(texRow)];
                int a = std::max(run.first - src.x, 0), b = std::min(run.end - src.x, src.w);
                if (b <= a) continue;
                scaledColumns(a, b, stepX, dst.w, flipX, c0, c1);
                c0 = std::max(c0, col0);
                c1 = std::min(c1, col1);
            }
            cover_.add(dst.y + y, dst.x + c0, dst.x + c1, label_);
            continue;
        }
        auto* row = reinterpret_cast<const Uint32*>(texels + texRow * texPitch) + src.x;
        if (const int nextRow = src.y + ((posY + dirY) >> 16); y + 1 < row1 && nextRow != texRow) {
            const int a = (startX + col0 * dirX) >> 16, b = (startX + (col1 - 1) * dirX) >> 16;
            prefetchTexels(reinterpret_cast<const Uint32*>(texels + nextRow * texPitch) + src.x + std::min(a, b),
                           std::abs(b - a) + 1);
        }
        auto* out = reinterpret_cast<Uint32*>(dstBase + y * target_->pitch) + dst.x;
        const int count = cover_.uncovered(dst.y + y, dst.x + col0, dst.x + col1, label_, parts);
        int drawn = 0;
        for (int k = 0; k < count; ++k) {
            const int c0 = parts[k].x0 - dst.x, c1 = parts[k].x1 - dst.x;
            drawn += c1 - c0;
            int32_t posX = startX + c0 * dirX;
            if (inRuns) {
                forTexelRuns(c0, c1, posX, stepX, [&](int c, int n, int32_t t) {
                    if (plainCopy)
                        std::memcpy(out + c, row + t, static_cast<size_t>(n) * sizeof(Uint32));
                    else
                        putRow(out, c, c + n, pm, TexelsInRow{row + t, c}, rounding);
                });
                continue;
            }
            putRow(
                out, c0, c1, pm,
                [&](int) __attribute__((always_inline)) {
                    Uint32 s = row[posX >> 16];
                    posX += dirX;
                    return s;
                },
                rounding);
        }
        pixelsSkipped_ += col1 - col0 - drawn;
    }
    SDL_UnlockTexture(tex);
    if (pass_ != Pass::Cover) lastCall_ = DrawCall::Scaled;
    return true;
}

void SdlRenderer::drawRotated(SDL_Texture* tex, const Affine& m, const TexelRange& r) {
    // SDL flips in the destination rectangle, then turns it clockwise about its centre:
    // m = rotation(angle) * diag(+-kx, ky). A mirror image flips horizontally.
    float kx = std::hypot(m.a, m.b), ky = std::hypot(m.c, m.d);
    bool mirrored = m.a * m.d - m.b * m.c < 0;
    float angle = mirrored ? std::atan2(-m.b, -m.a) : std::atan2(m.b, m.a);
    int su0 = static_cast<int>(std::round(r.u0)), su1 = static_cast<int>(std::round(r.u1));
    int sv0 = static_cast<int>(std::round(r.v0)), sv1 = static_cast<int>(std::round(r.v1));
    if (su1 <= su0 || sv1 <= sv0) return;
    Point centre = m.apply({static_cast<float>(su0 + su1) * 0.5f, static_cast<float>(sv0 + sv1) * 0.5f});
    float w = kx * static_cast<float>(su1 - su0), h = ky * static_cast<float>(sv1 - sv0);
    SDL_Rect src{su0, sv0, su1 - su0, sv1 - sv0};
    SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
    lastCall_ = DrawCall::Rotated;
    SDL_RenderCopyExF(renderer_, tex, &src, &dst, angle * kRadToDeg, nullptr,
                      mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlRenderer::drawGeometry(SDL_Texture* tex, const Affine& m, const TexelRange& r, Size pixels,
                               const TextureDraw& draw) {
    SDL_Color color{draw.tint.r, draw.tint.g, draw.tint.b, draw.opacity};
    auto vertex = [&](float u, float v) {
        Point p = m.apply({u, v});
        return SDL_Vertex{{p.x, p.y}, color, {u / pixels.width, v / pixels.height}};
    };
    SDL_Vertex quad[4] = {vertex(r.u0, r.v0), vertex(r.u1, r.v0), vertex(r.u0, r.v1), vertex(r.u1, r.v1)};
    static constexpr int kIndices[6] = {0, 1, 2, 2, 1, 3};
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    lastCall_ = DrawCall::Geometry;
    SDL_RenderGeometry(renderer_, tex, quad, 4, kIndices, 6);
}

bool SdlRenderer::drawMapped(SDL_Texture* tex, const Affine& m, const TexelRange& r, const TextureDraw& draw) {
    Affine inv = m.inverted();
    int texPitch = 0;
    const Uint8* srcBase = lockForReading(tex, texPitch);
    if (!srcBase) return false;
    if (inv.a == 0 && inv.b == 0 && inv.c == 0 && inv.d == 0) {  // flat: nothing to draw
        SDL_UnlockTexture(tex);
        return true;
    }
    // Earlier draws are still queued: they go first.
    if (pass_ != Pass::Cover) SDL_RenderFlush(renderer_);

    Point c[4] = {m.apply({r.u0, r.v0}), m.apply({r.u1, r.v0}), m.apply({r.u0, r.v1}), m.apply({r.u1, r.v1})};
    float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    // Within the clip; the texel under each pixel is found from the pixel alone, so a clipped draw
    // puts the same texels as a whole one.
    int y0 = std::max(clip_.y, static_cast<int>(std::floor(minY)));
    int y1 = std::min({target_->h, clip_.y + clip_.h, static_cast<int>(std::ceil(maxY))});
    const float clipX0 = static_cast<float>(clip_.x), clipX1 = static_cast<float>(std::min(target_->w, clip_.x + clip_.w));
    const float left = std::max(clipX0, std::floor(minX)), right = std::min(clipX1, std::ceil(maxX));
    const int iu0 = static_cast<int>(std::floor(r.u0)), iu1 = static_cast<int>(std::ceil(r.u1)) - 1;
    const int iv0 = static_cast<int>(std::floor(r.v0)), iv1 = static_cast<int>(std::ceil(r.v1)) - 1;
    const int64_t stepU = std::llround(static_cast<double>(inv.a) * kFixedScale);
    const int64_t stepV = std::llround(static_cast<double>(inv.b) * kFixedScale);
    const int64_t aheadU = stepU * kPrefetchPixels, aheadV = stepV * kPrefetchPixels;
    const bool straight = walksStraightRuns(stepU, stepV);

    const PixelMode pm = pixelMode(draw, tex);
    // A turned picture covers the pixels it draws when every texel it may take is opaque.
    Replaces replaces = pass_ == Pass::Cover ? replacedBy(pm, *draw.texture) : Replaces::None;
    if (replaces == Replaces::OpaqueTexels && !opaqueThroughout(*draw.texture, iu0, iu1, iv0, iv1))
        replaces = Replaces::None;
    if (pass_ == Pass::Cover && replaces == Replaces::None) {
        SDL_UnlockTexture(tex);
        return true;
    }
    auto* dstBase = static_cast<Uint8*>(target_->pixels);
    MappedRun runs[kTileRows];
    for (int band = y0; band < y1; band += kTileRows) {
        const int rows = std::min(kTileRows, y1 - band);
        int bandLeft = target_->w, bandRight = 0;
        for (int i = 0; i < rows; ++i) {
            // Texel under the centre of pixel (x, y): base + step * x.
            float py = static_cast<float>(band + i) + 0.5f;
            float uBase = inv.a * 0.5f + inv.c * py + inv.tx, vBase = inv.b * 0.5f + inv.d * py + inv.ty;
            float xl = left, xr = right;
            // The pixels whose texel lies inside the range, from each axis's two bounds.
            auto narrow = [&](float base, float step, float lo, float hi) {
                if (std::abs(step) < 1e-12f) {
                    if (base < lo || base >= hi) xr = xl;
                    return;
                }
                float a = (lo - base) / step, b = (hi - base) / step;
                xl = std::max(xl, std::min(a, b));
                xr = std::min(xr, std::max(a, b));
            };
            narrow(uBase, inv.a, r.u0, r.u1);
            narrow(vBase, inv.b, r.v0, r.v1);
            MappedRun& run = runs[i];
            run.xs = static_cast<int>(std::ceil(xl));
            run.xe = std::max(run.xs, static_cast<int>(std::ceil(xr)));
            run.u = fixedFloor(static_cast<double>(inv.a) * 0.5 + static_cast<double>(inv.c) * py + static_cast<double>(inv.tx));
            run.v = fixedFloor(static_cast<double>(inv.b) * 0.5 + static_cast<double>(inv.d) * py + static_cast<double>(inv.ty));
            if (run.xe > run.xs) {
                bandLeft = std::min(bandLeft, run.xs);
                bandRight = std::max(bandRight, run.xe);
            }
        }
        if (pass_ == Pass::Cover) {
            if (replaces != Replaces::None)
                for (int i = 0; i < rows; ++i) cover_.add(band + i, runs[i].xs, runs[i].xe, label_);
            continue;
        }
        for (int i = 0; i < rows; ++i) {
            MappedRun& run = runs[i];
            run.parts = run.xe > run.xs ? cover_.uncovered(band + i, run.xs, run.xe, label_, run.part) : 0;
            pixelsSkipped_ += run.xe - run.xs;
            for (int k = 0; k < run.parts; ++k) pixelsSkipped_ -= run.part[k].x1 - run.part[k].x0;
        }
        // A straight walk reads its rows whole, as an upright copy does, and the processor's own
        // prefetch follows it.
        const int tileCols = straight ? std::max(1, bandRight - bandLeft) : kTileCols;
        for (int tileX = bandLeft; tileX < bandRight; tileX += tileCols)
            for (int i = 0; i < rows; ++i) {
                const MappedRun& run = runs[i];
                auto* dst = reinterpret_cast<Uint32*>(dstBase + (band + i) * target_->pitch);
                for (int k = 0; k < run.parts; ++k) {
                    const int xs = std::max(run.part[k].x0, tileX), xe = std::min(run.part[k].x1, tileX + tileCols);
                    if (xe <= xs) continue;
                    int64_t u = run.u + stepU * xs, v = run.v + stepV * xs;
                    // Texel positions run straight along a row: when both ends are inside the
                    // stored pixels, every texel between is too.
                    int64_t uEnd = u + stepU * (xe - 1 - xs), vEnd = v + stepV * (xe - 1 - xs);
                    bool inside = (std::min(u, uEnd) >> 32) >= iu0 && (std::max(u, uEnd) >> 32) <= iu1 &&
                                  (std::min(v, vEnd) >> 32) >= iv0 && (std::max(v, vEnd) >> 32) <= iv1;
                    if (inside && straight) {
                        if (i + 1 < rows) {  // the next row's first run of texels
                            const MappedRun& next = runs[i + 1];
                            const int64_t nu = next.u + stepU * xs, nv = next.v + stepV * xs;
                            const int64_t tu = nu >> 32, tv = nv >> 32;
                            if (tu >= iu0 && tu <= iu1 && tv >= iv0 && tv <= iv1) {
                                const int n = std::min<int>(straightRun(nu, nv, stepU, stepV, xe - xs),
                                                            static_cast<int>(iu1 - tu + 1));
                                prefetchTexels(reinterpret_cast<const Uint32*>(srcBase + tv * texPitch) + tu, n);
                            }
                        }
                        for (int x = xs; x < xe;) {
                            const int n = straightRun(u, v, stepU, stepV, xe - x);
                            auto* texels = reinterpret_cast<const Uint32*>(srcBase + (v >> 32) * texPitch) + (u >> 32);
                            putRow(dst, x, x + n, pm, TexelsInRow{texels, x});
                            x += n;
                            u += stepU * n;
                            v += stepV * n;
                        }
                    } else if (inside) {
                        putRow(
                            dst, xs, xe, pm, [&](int) __attribute__((always_inline)) {
                                // An address past the picture's end is only a hint: it is never read.
                                __builtin_prefetch(reinterpret_cast<const void*>(
                                    reinterpret_cast<uintptr_t>(srcBase) + ((v + aheadV) >> 32) * texPitch +
                                    ((u + aheadU) >> 32) * static_cast<int64_t>(sizeof(Uint32))));
                                auto t = reinterpret_cast<const Uint32*>(srcBase + (v >> 32) * texPitch)[u >> 32];
                                u += stepU;
                                v += stepV;
                                return t;
                            });
                    } else {
                        // Rounding put an end a texel outside: the nearest edge texel instead.
                        putRow(
                            dst, xs, xe, pm, [&](int) __attribute__((always_inline)) {
                                int iu = static_cast<int>(std::clamp<int64_t>(u >> 32, iu0, iu1));
                                int iv = static_cast<int>(std::clamp<int64_t>(v >> 32, iv0, iv1));
                                u += stepU;
                                v += stepV;
                                return reinterpret_cast<const Uint32*>(srcBase + iv * texPitch)[iu];
                            });
                    }
                }
            }
    }
    SDL_UnlockTexture(tex);
    if (pass_ != Pass::Cover) lastCall_ = DrawCall::Mapped;
    return true;
}

}  // namespace engine::sdl
