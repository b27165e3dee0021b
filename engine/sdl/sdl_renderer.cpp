#include "engine/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/texture.h"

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

}  // namespace

void markOpaque(SDL_Texture* texture) { SDL_SetTextureUserData(texture, &opaqueTag); }

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Size canvas) : renderer_(renderer), canvas_(canvas) {}

void SdlRenderer::beginFrame(Color4 clear) {
    SDL_GetRendererOutputSize(renderer_, &outW_, &outH_);
    float sx = outW_ / canvas_.width, sy = outH_ / canvas_.height;
    toPixels_ = {sx, 0, 0, -sy, 0, canvas_.height * sy};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
}

Point SdlRenderer::canvasPointAt(float pixelX, float pixelY) const {
    if (outW_ <= 0 || outH_ <= 0) return {};
    return {pixelX / outW_ * canvas_.width, canvas_.height - pixelY / outH_ * canvas_.height};
}

void SdlRenderer::fillRect(const Rect& canvasRect, Color4 color) {
    if (color.a == 0) return;
    Rect px = toPixels_.applyToRect(canvasRect);
    SDL_FRect r{px.minX(), px.minY(), px.size.width, px.size.height};
    SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer_, &r);
}

void SdlRenderer::drawTexture(const TextureDraw& draw) {
    lastCall_ = DrawCall::Skip;
    if (!draw.texture || !draw.texture->handle || draw.opacity == 0) return;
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
    if (maxX <= 0 || maxY <= 0 || minX >= outW_ || minY >= outH_) return;

    SDL_SetTextureBlendMode(tex, sdlBlend(draw.blend, tex, draw.opacity));
    bool upright = std::abs(m.b) <= eps && std::abs(m.c) <= eps;
    bool orthogonal = std::abs(m.a * m.c + m.b * m.d) <= eps * scale;
    if (!upright && !orthogonal) {
        // Geometry takes its modulation from the vertices.
        drawGeometry(tex, m, r, trim.size, draw);
        return;
    }
    SDL_SetTextureColorMod(tex, draw.tint.r, draw.tint.g, draw.tint.b);
    SDL_SetTextureAlphaMod(tex, draw.opacity);
    if (upright) {
        drawCopy(tex, m, r, trim.size);
    } else {
        drawRotated(tex, m, r);
    }
}

void SdlRenderer::drawCopy(SDL_Texture* tex, const Affine& m, const TexelRange& r, Size pixels) {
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
        float d0 = k * s0 + t, d1 = k * s1 + t;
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
    lastCall_ = DrawCall::Copy;
    if (flip == 0) {
        SDL_RenderCopyF(renderer_, tex, &src, &dst);
    } else {
        SDL_RenderCopyExF(renderer_, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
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
    Point centre = m.apply({(su0 + su1) * 0.5f, (sv0 + sv1) * 0.5f});
    float w = kx * (su1 - su0), h = ky * (sv1 - sv0);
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

}  // namespace engine::sdl
