// The renderer's pixel arithmetic against SDL's per-channel definition and SDL's own blitter: the
// division by 255 for every product it can meet, and each blend, modulation and the four-at-once
// forms over every source alpha, source channel and target channel.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>

#include "engine/sdl/pixel_blend.h"

using namespace engine::sdl::pixels;

namespace {

// Checks the pixel blending code against two yardsticks, counting mismatched pixels and expecting
// none. A reference written with plain integer division judges single pixels over a full sweep of
// alpha and channel values and over random pixels with modulation. Where SSE2 is available, SDL's
// own blits judge them too, and the four-pixel forms are then held to the single-pixel ones.
// Pixels are packed as ARGB with alpha in the top byte, and every path shares that layout.
uint32_t pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return a << 24 | r << 16 | g << 8 | b; }
uint32_t channel(uint32_t p, int i) { return p >> (24 - 8 * i) & 255; }  // 0 alpha, 1 red, 2 green, 3 blue

// One channel at a time, as SDL's blitters write it out.
uint32_t reference(SDL_BlendMode mode, uint32_t d, uint32_t s, const PixelMode& pm) {
    // Every product is cut down to a whole number before the next step uses it, so the order of
    // divisions matters. Source alpha 200 under a modulation of 128 gives 25600 / 255 = 100, and
    // under a modulation of 1 it gives 0, which leaves the target as it was.
    uint32_t sa = channel(s, 0) * pm.alpha / 255;
    std::array<uint32_t, 3> sc = {channel(s, 1) * pm.r / 255, channel(s, 2) * pm.g / 255, channel(s, 3) * pm.b / 255};
    if (mode == SDL_BLENDMODE_NONE) return pack(sa, sc[0], sc[1], sc[2]);
    if (sa == 0) return d;
    std::array<uint32_t, 4> out{};
    for (int i = 0; i < 3; ++i) {
        uint32_t premultiplied = sc[i] * sa / 255, dc = channel(d, i + 1);
        // With sa 100, a source channel of 200 becomes 78. Over a target of 50 the blend gives 78
        // + 7750 / 255 = 108. The blend needs no clamp, as its two parts are at most sa and 255 -
        // sa; adding does, since 200 + 78 would spill into the next channel.
        out[i + 1] = mode == SDL_BLENDMODE_ADD ? std::min(255u, dc + premultiplied)
                                               : premultiplied + dc * (255 - sa) / 255;
    }
    // Adding keeps the target's alpha; blending builds it up from both.
    out[0] = mode == SDL_BLENDMODE_ADD ? channel(d, 0) : sa + channel(d, 0) * (255 - sa) / 255;
    return pack(out[0], out[1], out[2], out[3]);
}

// Turns the run-time mode and modulation into the template arguments landPixel needs. Any mode
// other than NONE and ADD is drawn as BLEND, so a new mode needs its own line here.
uint32_t land(SDL_BlendMode mode, uint32_t d, uint32_t s, const PixelMode& pm) {
    auto as = [&]<SDL_BlendMode M>() {
        switch (pm.modulation()) {
            case Modulation::None: return landPixel<M, Modulation::None>(d, s, pm);
            case Modulation::Alpha: return landPixel<M, Modulation::Alpha>(d, s, pm);
            case Modulation::Color: return landPixel<M, Modulation::Color>(d, s, pm);
        }
        return 0u;
    };
    if (mode == SDL_BLENDMODE_NONE) return as.template operator()<SDL_BLENDMODE_NONE>();
    if (mode == SDL_BLENDMODE_ADD) return as.template operator()<SDL_BLENDMODE_ADD>();
    return as.template operator()<SDL_BLENDMODE_BLEND>();
}

TEST(PixelBlend, DividesBy255ExactlyForEveryProductOfTwoChannels) {
    for (uint32_t x = 0; x <= 255 * 255; ++x) {
        ASSERT_EQ(div255(x), x / 255) << x;
        // Both halves stay at or below 65025, so each fits its 16 bits and the packed value holds
        // two separate products.
        uint32_t y = 255 * 255 - x;  // the other half different, so a carry between them shows
        ASSERT_EQ(div255x2(x << 16 | y), (x / 255) << 16 | y / 255) << x;
    }
}

// Every source alpha, source channel and target channel, with the four channels of each pixel
// different so a channel taking its neighbour's value shows.
template <class Check>
void everyAlphaAndChannel(Check check) {
    // Makes 256 * 256 * 256 calls with the target channel changing fastest, so four calls in a row
    // share one source pixel. The XORs and subtractions still take each colour channel through all
    // 256 values.
    for (uint32_t sa = 0; sa < 256; ++sa)
        for (uint32_t sc = 0; sc < 256; ++sc)
            for (uint32_t dc = 0; dc < 256; ++dc)
                check(pack(dc ^ 0x5a, dc, 255 - dc, dc ^ 0xc3), pack(sa, sc, sc ^ 0x96, 255 - sc));
}

TEST(PixelBlend, BlendsAndAddsAsSdlDoesForEveryAlphaAndChannel) {
    for (SDL_BlendMode mode : {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD}) {
        const PixelMode plain{mode, 255, 255, 255, 255};
        long wrong = 0;
        // Mismatches are summed, so a broken blend gives one failure with a count instead of
        // millions of messages.
        everyAlphaAndChannel([&](uint32_t d, uint32_t s) { wrong += land(mode, d, s, plain) != reference(mode, d, s, plain); });
        EXPECT_EQ(wrong, 0) << "blend mode " << mode;
    }
}

TEST(PixelBlend, ModulatesAsSdlDoesInEveryMode) {
    const PixelMode modulations[] = {
        {SDL_BLENDMODE_NONE, 255, 255, 255, 255}, {SDL_BLENDMODE_NONE, 77, 255, 255, 255},
        {SDL_BLENDMODE_NONE, 255, 200, 120, 60},  {SDL_BLENDMODE_BLEND, 128, 255, 255, 255},
        {SDL_BLENDMODE_BLEND, 1, 255, 255, 255},  {SDL_BLENDMODE_BLEND, 230, 250, 180, 90},
        {SDL_BLENDMODE_BLEND, 255, 0, 255, 254},  {SDL_BLENDMODE_ADD, 200, 255, 255, 255},
        {SDL_BLENDMODE_ADD, 255, 90, 255, 10},
    };
    // The fixed seed makes a failing run repeatable.
    std::mt19937 random(7);
    for (const PixelMode& pm : modulations) {
        long wrong = 0;
        for (int i = 0; i < 1 << 20; ++i) {
            auto d = static_cast<uint32_t>(random()), s = static_cast<uint32_t>(random());
            // In each group of four sources, the second has alpha 0, the fourth has alpha 255 and
            // the other two stay random.
            if (i & 1) s = (i & 2 ? 0xff000000u : 0) | (s & 0x00ffffffu);  // solid and clear pixels too
            wrong += land(pm.mode, d, s, pm) != reference(pm.mode, d, s, pm);
        }
        EXPECT_EQ(wrong, 0) << "mode " << pm.mode << " alpha " << pm.alpha << " tint " << pm.r << "," << pm.g << "," << pm.b;
    }
}

#if defined(__SSE2__)
// SDL's own blitter (the x86 one) on every source alpha, source channel and target channel: one
// blit of a 256 x 256 picture (alpha down, channel across) for each target channel.
long differencesFromSdl(const PixelMode& pm, Rounding round) {
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
    // The -1 fails the caller's comparison with 0, so a surface that could not be made never
    // passes as a match.
    if (!src || !dst) return -1;
    auto at = [](SDL_Surface* s, int x, int y) -> uint32_t& { return static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x]; };
    for (uint32_t sa = 0; sa < 256; ++sa)
        for (uint32_t sc = 0; sc < 256; ++sc) at(src, static_cast<int>(sc), static_cast<int>(sa)) = pack(sa, sc, sc ^ 0x96, 255 - sc);
    // The blend mode and both modulations belong to the source surface, and SDL reads them from
    // there at each blit.
    SDL_SetSurfaceBlendMode(src, pm.mode);
    SDL_SetSurfaceAlphaMod(src, static_cast<Uint8>(pm.alpha));
    SDL_SetSurfaceColorMod(src, static_cast<Uint8>(pm.r), static_cast<Uint8>(pm.g), static_cast<Uint8>(pm.b));
    long wrong = 0;
    for (uint32_t dc = 0; dc < 256; ++dc) {
        uint32_t d = pack(dc ^ 0x5a, dc, 255 - dc, dc ^ 0xc3);
        // The blit overwrites the target, so it is filled afresh for each target value.
        SDL_FillRect(dst, nullptr, d);
        SDL_BlitSurface(src, nullptr, dst, nullptr);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                // The By256 path ignores the modulation in pm and always blends, so it suits only
                // an unmodulated BLEND case.
                uint32_t s = at(src, x, y), ours = round == Rounding::By256
                                                       ? landPixel<SDL_BLENDMODE_BLEND, Modulation::None, Rounding::By256>(d, s, pm)
                                                       : land(pm.mode, d, s, pm);
                wrong += ours != at(dst, x, y);
            }
    }
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
    return wrong;
}

TEST(PixelBlend, MatchesSdlsOwnBlitterForEveryAlphaAndChannel) {
    struct Case {
        PixelMode pm;
        Rounding round;
    };
    const Case cases[] = {
        {{SDL_BLENDMODE_BLEND, 255, 255, 255, 255}, Rounding::By256},  // SDL's unmodulated blend
        {{SDL_BLENDMODE_BLEND, 140, 255, 255, 255}, Rounding::Exact},
        {{SDL_BLENDMODE_BLEND, 255, 90, 255, 170}, Rounding::Exact},
        {{SDL_BLENDMODE_ADD, 255, 255, 255, 255}, Rounding::Exact},
        {{SDL_BLENDMODE_ADD, 200, 255, 255, 255}, Rounding::Exact},
    };
    for (const Case& c : cases)
        EXPECT_EQ(differencesFromSdl(c.pm, c.round), 0)
            << "mode " << c.pm.mode << " alpha " << c.pm.alpha << " tint " << c.pm.r << "," << c.pm.g << "," << c.pm.b;
}

TEST(PixelBlend, FourAtOnceMatchOneAtATimeForEveryAlphaAndChannel) {
    for (SDL_BlendMode mode : {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD}) {
        const PixelMode plain{mode, 255, 255, 255, 255};
        // The aligned SSE loads and stores below require 16-byte addresses.
        alignas(16) std::array<uint32_t, 4> ds{}, ss{}, out{};
        int n = 0;
        long wrong = 0;
        everyAlphaAndChannel([&](uint32_t d, uint32_t s) {
            ds[n] = d;
            ss[n] = s;
            // Pixels are gathered until four are ready. The sweep's call count divides by four, so
            // no pixels are left unchecked at the end.
            if (++n < 4) return;
            n = 0;
            __m128i dv = _mm_load_si128(reinterpret_cast<const __m128i*>(ds.data()));
            __m128i sv = _mm_load_si128(reinterpret_cast<const __m128i*>(ss.data()));
            _mm_store_si128(reinterpret_cast<__m128i*>(out.data()), mode == SDL_BLENDMODE_ADD ? add4(dv, sv) : blend4(dv, sv));
            for (int i = 0; i < 4; ++i) wrong += out[i] != land(mode, ds[i], ss[i], plain);
            // Only blending has a By256 form to compare here; out is free for reuse once the first
            // comparison is done.
            if (mode != SDL_BLENDMODE_BLEND) return;
            _mm_store_si128(reinterpret_cast<__m128i*>(out.data()), blend4<Rounding::By256>(dv, sv));
            for (int i = 0; i < 4; ++i)
                wrong += out[i] != landPixel<SDL_BLENDMODE_BLEND, Modulation::None, Rounding::By256>(ds[i], ss[i], plain);
        });
        EXPECT_EQ(wrong, 0) << "blend mode " << mode;
    }
}
#endif

}  // namespace
