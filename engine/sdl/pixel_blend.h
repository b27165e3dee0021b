#pragma once
// How one ARGB8888 picture pixel lands on a target pixel, as SDL's software blitters define it:
// colour and alpha modulated first (each product divided by 255, rounded down), then copied,
// blended (colour premultiplied by alpha, the target kept by 255 - alpha) or added (saturated).
// Two channels are worked at once in the 16-bit halves of a 32-bit word (red and blue, alpha and
// green); every product of two channels is at most 255 * 255, so no half carries into the other.
#include <SDL.h>

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::sdl::pixels {

constexpr uint32_t kLanes = 0x00ff00ffu;

// x / 255 rounded down, exactly, for x in [0, 255 * 255].
constexpr uint32_t div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }
// The same in both 16-bit halves at once (each at most 255 * 255; the sum stays below 65536).
constexpr uint32_t div255x2(uint32_t x) { return ((x + 0x00010001u + ((x >> 8) & kLanes)) >> 8) & kLanes; }

// Modulation: none, opacity only (a fade), or colour too (a tint).
enum class Modulation : uint8_t { None, Alpha, Color };

struct PixelMode {
    SDL_BlendMode mode;
    uint32_t alpha, r, g, b;  // modulation, 255 = none
    Modulation modulation() const {
        if ((r & g & b) != 255) return Modulation::Color;
        return alpha != 255 ? Modulation::Alpha : Modulation::None;
    }
};

// The source pixel after modulation.
template <Modulation Mod>
inline uint32_t modulate(uint32_t s, const PixelMode& pm) {
    if constexpr (Mod == Modulation::None) {
        return s;
    } else {
        uint32_t sa = div255((s >> 24) * pm.alpha);
        if constexpr (Mod == Modulation::Alpha) {
            return sa << 24 | (s & 0x00ffffffu);
        } else {
            uint32_t rb = div255x2((s >> 16 & 255) * pm.r << 16 | (s & 255) * pm.b);
            return sa << 24 | rb | div255((s >> 8 & 255) * pm.g) << 8;
        }
    }
}

// Blends a modulated source pixel of alpha sa, 0 < sa < 255, over d.
inline uint32_t blendPartial(uint32_t d, uint32_t s, uint32_t sa) {
    uint32_t keep = 255 - sa;
    // The alpha half takes 255 * sa / 255 = sa: a blend's alpha is sa + da * keep / 255.
    uint32_t rb = div255x2((s & kLanes) * sa) + div255x2((d & kLanes) * keep);
    uint32_t ag = div255x2(((s >> 8 & 255) | 0x00ff0000u) * sa) + div255x2((d >> 8 & kLanes) * keep);
    return rb | ag << 8;
}

// Adds a modulated source pixel of alpha sa to d, each colour channel saturated at 255; d's
// alpha stays.
inline uint32_t addPartial(uint32_t d, uint32_t s, uint32_t sa) {
    uint32_t rb = (d & kLanes) + div255x2((s & kLanes) * sa);
    uint32_t g = (d >> 8 & 255) + div255((s >> 8 & 255) * sa);
    uint32_t over = rb & 0x01000100u;
    rb = (rb | (over - (over >> 8))) & kLanes;
    return (d & 0xff000000u) | rb | (g > 255 ? 255u : g) << 8;
}

// SDL's own blend of an unmodulated picture at its stored size (its x86 blitter) divides each
// product by 256 instead: (sc * sa >> 8) + (dc * keep >> 8), and (255 * sa >> 8) + (da * keep >> 8)
// for alpha. Copies that SDL used to make keep its pixels.
inline uint32_t blendPartialBy256(uint32_t d, uint32_t s, uint32_t sa) {
    uint32_t keep = 255 - sa;
    uint32_t rb = ((s & kLanes) * sa >> 8 & kLanes) + ((d & kLanes) * keep >> 8 & kLanes);
    uint32_t ag = ((((s >> 8 & 255) | 0x00ff0000u) * sa) >> 8 & kLanes) + ((d >> 8 & kLanes) * keep >> 8 & kLanes);
    return rb | ag << 8;
}

// How a blend rounds: exactly, or as SDL's unscaled blend does.
enum class Rounding : uint8_t { Exact, By256 };

// d after the picture pixel s lands on it.
template <SDL_BlendMode Mode, Modulation Mod, Rounding Round = Rounding::Exact>
inline uint32_t landPixel(uint32_t d, uint32_t s, const PixelMode& pm) {
    s = modulate<Mod>(s, pm);
    if constexpr (Mode == SDL_BLENDMODE_NONE) return s;
    uint32_t sa = s >> 24;
    if (sa == 0) return d;
    if constexpr (Mode == SDL_BLENDMODE_ADD) {
        return addPartial(d, s, sa);
    } else if (sa == 255) {
        return s;
    } else {
        return Round == Rounding::Exact ? blendPartial(d, s, sa) : blendPartialBy256(d, s, sa);
    }
}

#if defined(__SSE2__)
// Four pixels at once, two to a register in 16-bit lanes (blue, green, red, alpha).
inline __m128i div255x8(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// Each pixel's alpha in all four of its lanes.
inline __m128i spreadAlpha(__m128i x) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, 0xff), 0xff); }

// blendPartial (or landPixel's blend by 256) for four modulated pixels; right for every alpha, 0
// and 255 too.
template <Rounding Round = Rounding::Exact>
inline __m128i blend4(__m128i d, __m128i s) {
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    auto divide = [](__m128i x) { return Round == Rounding::Exact ? div255x8(x) : _mm_srli_epi16(x, 8); };
    auto half = [&](__m128i sh, __m128i dh) {
        __m128i a = spreadAlpha(sh);
        // A blend's alpha is sa + da * keep / 255: the source's alpha lane takes 255 * sa / 255.
        __m128i src = divide(_mm_mullo_epi16(_mm_or_si128(sh, alphaLanes), a));
        return _mm_add_epi16(src, divide(_mm_mullo_epi16(dh, _mm_sub_epi16(full, a))));
    };
    __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    __m128i blended = _mm_packus_epi16(lo, hi);
    if constexpr (Round == Rounding::Exact) {
        return blended;
    } else {
        // Dividing by 256 would dim a solid pixel and the target under a clear one: those two
        // are copied and kept, as SDL does.
        const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000u));
        __m128i alpha = _mm_and_si128(s, alphaMask);
        __m128i solid = _mm_cmpeq_epi32(alpha, alphaMask), clear = _mm_cmpeq_epi32(alpha, zero);
        blended = _mm_or_si128(_mm_and_si128(solid, s), _mm_andnot_si128(solid, blended));
        return _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, blended));
    }
}

// addPartial for four modulated pixels: colour premultiplied, added with saturation.
inline __m128i add4(__m128i d, __m128i s) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i colourLanes = _mm_set_epi16(0, 255, 255, 255, 0, 255, 255, 255);
    auto half = [&](__m128i sh) { return div255x8(_mm_mullo_epi16(_mm_and_si128(sh, colourLanes), spreadAlpha(sh))); };
    __m128i premultiplied = _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero)), half(_mm_unpackhi_epi8(s, zero)));
    return _mm_adds_epu8(d, premultiplied);
}
#endif  // __SSE2__

}  // namespace engine::sdl::pixels
