// Cost of drawing with our renderer into the software surface the headless runs use.
//   BM_RenderScene: 120 sprites (40 full-canvas overlays stored trimmed, 20 turned and scaled)
//     through the node tree and SdlRenderer, against a hand-written loop of plain SDL calls that
//     draws the same rectangles with the same textures; vs_raw is ours / raw.
//   BM_PixelPath: ns_per_pixel of each of the renderer's own pixel loops, over the pixels it
//     covers: a large opaque picture turned over the whole canvas (mapped), and a canvas-sized
//     picture of clear, solid and soft parts scaled a little (blended, faded, tinted, added) and at
//     its stored size, and turned a degree either way (swaying).
//     "cold": the caches emptied before each draw, as a frame's other work does in the game.
//   BM_BusiestScreen: frame_ms, the median draw of the costliest registered screen; every
//     screen's median is printed too, and allocs_per_frame counts allocations while drawing.
// Before timing, the renderer's correctness checks run (engine/sdl/renderer_checks.h, also the
// renderer test): a wrong flip, turn or copy fails the run rather than timing a wrong picture.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "app/scene_registry.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/headless/harness.h"
#include "engine/sdl/renderer_checks.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/sdl/sdl_text.h"
#include "engine/sdl/sdl_textures.h"

#include "allocation_counter.h"

using namespace engine;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kW = 640, kH = 1096;

// The build's asset set beside the bench folder, unless ATELIER_ASSETS names another.
std::string assetRoot() {
    if (const char* env = std::getenv("ATELIER_ASSETS")) return env;
    char* base = SDL_GetBasePath();
    std::string root = std::string(base ? base : "./") + "../assets";
    SDL_free(base);
    return root;
}

// A software target like the headless runtime's, with a director around it.
struct Bench {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, sdl::kTextureFormat);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    sdl::SdlRenderer renderer{sdl};
    std::unique_ptr<sdl::SdlTextureSource> textures;
    std::unique_ptr<sdl::SdlTextRenderer> text;
    std::unique_ptr<headless::Harness> harness;  // the director with test services, drawing real pictures

    explicit Bench(const std::string& root = assetRoot()) {
        textures = std::make_unique<sdl::SdlTextureSource>(sdl, AssetLocator(root));
        text = std::make_unique<sdl::SdlTextRenderer>(sdl, AssetLocator(root));
        harness = std::make_unique<headless::Harness>(
            headless::HarnessOptions{.assetRoot = root, .textures = textures.get(), .text = text.get()});
        renderer.setSoftwareTarget(surface);
    }
    Director& director() { return harness->director(); }
    ~Bench() {
        harness.reset();
        text.reset();
        textures.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    void drawFrame() {
        renderer.beginFrame();
        director().draw(renderer);
        SDL_RenderFlush(sdl);
    }
};

using sdl::checks::makeTexture;

// --- BM_RenderScene -----------------------------------------------------------------------------

struct SceneSprite {
    const Texture* texture;
    Point at;
    float rotation = 0, scale = 1;
};

void BM_RenderScene(benchmark::State& state) {
    if (std::string failure = sdl::checks::checkRenderer(); !failure.empty()) {
        state.SkipWithError(failure.c_str());
        return;
    }
    Bench b;
    // Full-canvas overlays whose content is a 220 x 180 patch; small props; turning props.
    constexpr int kPatchW = 220, kPatchH = 180;
    SDL_Texture* overlay = makeTexture(b.sdl, kPatchW, kPatchH, [](int x, int y) {
        return SDL_Color{255, static_cast<Uint8>(x), static_cast<Uint8>(y), static_cast<Uint8>((x + y) % 2 ? 255 : 160)};
    });
    SDL_Texture* prop = makeTexture(b.sdl, 90, 90, [](int x, int y) {
        return SDL_Color{static_cast<Uint8>(x * 2), 120, 200, static_cast<Uint8>(std::hypot(x - 45, y - 45) < 44 ? 255 : 0)};
    });
    SDL_Texture* spinner = makeTexture(b.sdl, 128, 128, [](int x, int y) {
        return SDL_Color{90, static_cast<Uint8>(y * 2), 60, 255};
    });
    std::vector<Texture> overlays;
    overlays.reserve(40);
    for (int i = 0; i < 40; ++i) {
        float x = static_cast<float>((i * 53) % (kW - kPatchW)), y = static_cast<float>((i * 97) % (kH - kPatchH));
        overlays.push_back({"overlay", {kW, kH}, {{x, y}, {kPatchW, kPatchH}}, overlay, false});
    }
    Texture propTex{"prop", {90, 90}, {{0, 0}, {90, 90}}, prop, false};
    Texture spinnerTex{"spinner", {128, 128}, {{0, 0}, {128, 128}}, spinner, false};

    std::vector<SceneSprite> sprites;
    for (auto& o : overlays) sprites.push_back({&o, {kW / 2.0f, kH / 2.0f}});
    for (int i = 0; i < 60; ++i)
        sprites.push_back({&propTex, {static_cast<float>(45 + (i * 71) % 550), static_cast<float>(45 + (i * 131) % 1000)}});
    for (int i = 0; i < 20; ++i)
        sprites.push_back({&spinnerTex, {static_cast<float>(80 + (i * 89) % 480), static_cast<float>(80 + (i * 173) % 940)},
                           static_cast<float>(17 + i * 23), 0.8f + 0.03f * static_cast<float>(i)});

    auto scene = std::make_unique<Scene>();
    for (const auto& sp : sprites) {
        Sprite* s = scene->addChild(Sprite::createWithTexture(sp.texture));
        s->setPosition(sp.at);
        s->setRotation(sp.rotation);
        s->setScale(sp.scale);
    }
    b.director().runWithScene(std::move(scene));
    b.director().tick(0);

    // The raw loop: the same rectangles, as a hand-written game would compute them once.
    struct RawDraw {
        SDL_Texture* tex;
        SDL_Rect src;
        SDL_FRect dst;
        double angle;
        bool rotated;
    };
    std::vector<RawDraw> raw;
    for (const auto& sp : sprites) {
        const Texture& t = *sp.texture;
        float w = t.trim.size.width * sp.scale, h = t.trim.size.height * sp.scale;
        // The stored patch's centre in canvas points, then in surface pixels (y down).
        float cx = sp.at.x - t.size.width / 2 + t.trim.midX();
        float cy = kH - (sp.at.y - t.size.height / 2 + t.trim.midY());
        raw.push_back({static_cast<SDL_Texture*>(t.handle),
                       {0, 0, static_cast<int>(t.trim.size.width), static_cast<int>(t.trim.size.height)},
                       {cx - w / 2, cy - h / 2, w, h}, sp.rotation, sp.rotation != 0});
    }
    auto drawRaw = [&] {
        SDL_SetRenderDrawColor(b.sdl, 0, 0, 0, 255);
        SDL_RenderClear(b.sdl);
        for (const auto& d : raw) {
            if (d.rotated) {
                SDL_RenderCopyExF(b.sdl, d.tex, &d.src, &d.dst, d.angle, nullptr, SDL_FLIP_NONE);
            } else {
                SDL_RenderCopyF(b.sdl, d.tex, &d.src, &d.dst);
            }
        }
        SDL_RenderFlush(b.sdl);
    };

    double oursSec = 0, rawSec = 0;
    long frames = 0;
    b.drawFrame();  // warm up
    drawRaw();
    long ourAllocations = 0;
    for (auto _ : state) {
        long a = allocations.load();
        auto t0 = Clock::now();
        b.drawFrame();
        auto t1 = Clock::now();
        ourAllocations += allocations.load() - a;
        drawRaw();
        auto t2 = Clock::now();
        oursSec += std::chrono::duration<double>(t1 - t0).count();
        rawSec += std::chrono::duration<double>(t2 - t1).count();
        ++frames;
    }
    state.counters["ours_ms"] = oursSec / static_cast<double>(frames) * 1e3;
    state.counters["raw_ms"] = rawSec / static_cast<double>(frames) * 1e3;
    state.counters["vs_raw"] = oursSec / rawSec;
    state.counters["allocs_per_frame"] = static_cast<double>(ourAllocations) / static_cast<double>(frames);
    b.harness.reset();
    SDL_DestroyTexture(overlay);
    SDL_DestroyTexture(prop);
    SDL_DestroyTexture(spinner);
}
BENCHMARK(BM_RenderScene)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// --- BM_PixelPath -------------------------------------------------------------------------------

struct PixelCase {
    const char* name;
    bool mapped;  // the turned backdrop, else the soft overlay scaled
    uint8_t opacity = 255;
    Color3 tint = {};
    BlendMode blend = BlendMode::Alpha;
    bool cold = false;  // caches emptied before each draw
    float scale = 1.02f;  // the overlay's
    float sway = 0;       // degrees either way the overlay turns about its centre, as grass sways
};

constexpr PixelCase kPixelCases[] = {
    {"mapped opaque", true},
    {"mapped opaque, cold", true, 255, {}, BlendMode::Alpha, true},
    {"mapped faded", true, 128},
    {"scaled blended", false},
    {"scaled faded", false, 160},
    {"scaled tinted", false, 255, {250, 180, 90}},
    {"scaled additive", false, 255, {}, BlendMode::Additive},
    {"stored size blended", false, 255, {}, BlendMode::Alpha, false, 1},
    {"stored size faded", false, 160, {}, BlendMode::Alpha, false, 1},
    {"swaying blended", false, 255, {}, BlendMode::Alpha, false, 1, 1},
    {"swaying blended, cold", false, 255, {}, BlendMode::Alpha, true, 1, 1},
};

void BM_PixelPath(benchmark::State& state) {
    const PixelCase& c = kPixelCases[state.range(0)];
    state.SetLabel(c.name);
    Bench b;
    // The backdrop: 1280 x 1280 opaque noise-like texels (nothing for a cache to share).
    SDL_Texture* backdrop = makeTexture(b.sdl, 1280, 1280, [](int x, int y) {
        Uint32 h = static_cast<Uint32>(x) * 73856093u ^ static_cast<Uint32>(y) * 19349663u;
        return SDL_Color{static_cast<Uint8>(h), static_cast<Uint8>(h >> 8), static_cast<Uint8>(h >> 16), 255};
    });
    sdl::markOpaque(backdrop);
    // The overlay: a third clear, a third solid, a third soft, as the game's art is.
    SDL_Texture* overlay = makeTexture(b.sdl, kW, kH, [](int x, int y) {
        int band = (x / 40 + y / 60) % 3;
        auto a = static_cast<Uint8>(band == 0 ? 0 : band == 1 ? 255 : (x * 7 + y) % 256);
        return SDL_Color{static_cast<Uint8>(x), static_cast<Uint8>(y), static_cast<Uint8>(x + y), a};
    });
    Texture backdropTex{"backdrop", {1280, 1280}, {{0, 0}, {1280, 1280}}, backdrop, false};
    Texture overlayTex{"overlay", {kW, kH}, {{0, 0}, {kW, kH}}, overlay, false};
    TextureDraw d;
    d.opacity = c.opacity;
    d.tint = c.tint;
    d.blend = c.blend;
    if (c.mapped) {
        d.texture = &backdropTex;
        d.source = {{0, 0}, {1280, 1280}};
    } else {
        d.texture = &overlayTex;
        d.source = {{0, 0}, {kW, kH}};
    }
    float turn = 0;
    long pixels = 0;
    std::vector<char> evict(c.cold ? 64 << 20 : 0);
    for (auto _ : state) {
        if (c.cold) {
            // As in the game, where a frame's other work and other programs come between draws.
            state.PauseTiming();
            for (size_t i = 0; i < evict.size(); i += 64) ++evict[i];
            benchmark::DoNotOptimize(evict.data());
            state.ResumeTiming();
        }
        b.renderer.beginFrame();
        if (c.mapped) {
            // Centred on the canvas, turning a little each frame as the menu's rays do.
            turn += 0.25f;
            float ca = std::cos(turn * 0.0174533f), sa = std::sin(turn * 0.0174533f);
            d.toCanvas = Affine{ca, sa, -sa, ca, kW / 2.0f, kH / 2.0f} * Affine{1, 0, 0, 1, -640, -640};
            pixels += static_cast<long>(kW) * kH;  // the picture covers the whole canvas at every turn
        } else if (c.sway > 0) {
            turn += 0.05f;
            float a = c.sway * std::sin(turn) * 0.0174533f, ca = std::cos(a), sa = std::sin(a);
            d.toCanvas = Affine{ca, sa, -sa, ca, kW / 2.0f, kH / 2.0f} * Affine{1, 0, 0, 1, -kW / 2.0f, -kH / 2.0f};
            pixels += static_cast<long>(kW) * kH;  // a corner or two off the canvas: nearly all
        } else {
            d.toCanvas = {c.scale, 0, 0, c.scale, (1 - c.scale) * kW / 2, (1 - c.scale) * kH / 2};
            pixels += static_cast<long>(kW) * kH;
        }
        b.renderer.drawTexture(d);
        SDL_RenderFlush(b.sdl);
        benchmark::DoNotOptimize(b.surface->pixels);
    }
    state.counters["ns_per_pixel"] =
        benchmark::Counter(static_cast<double>(pixels) * 1e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    SDL_DestroyTexture(backdrop);
    SDL_DestroyTexture(overlay);
}
BENCHMARK(BM_PixelPath)->DenseRange(0, std::size(kPixelCases) - 1)->Unit(benchmark::kMillisecond);

// --- BM_BusiestScreen ---------------------------------------------------------------------------

void BM_BusiestScreen(benchmark::State& state) {
    constexpr float kSettleSec = 3.0f;  // entrance animations are over by then
    constexpr int kSamples = 60;
    double worstMs = 0;
    std::string worst;
    std::vector<std::pair<std::string_view, double>> costs;
    long drawAllocations = 0, frames = 0;
    for (auto _ : state) {
        costs.clear();
        for (auto name : sceneNames()) {
            Bench b;
            b.director().runWithScene(createSceneByName(name));
            for (int i = 0; i < static_cast<int>(kSettleSec * 60); ++i) b.director().tick(1.0f / 60);
            std::vector<double> ms;
            ms.reserve(kSamples);
            for (int i = 0; i < kSamples; ++i) {
                long a = allocations.load();
                auto t0 = Clock::now();
                b.drawFrame();
                ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
                drawAllocations += allocations.load() - a;
                ++frames;
                b.director().tick(1.0f / 60);
            }
            std::nth_element(ms.begin(), ms.begin() + kSamples / 2, ms.end());
            costs.push_back({name, ms[kSamples / 2]});
            if (ms[kSamples / 2] > worstMs) {
                worstMs = ms[kSamples / 2];
                worst = std::string(name);
            }
        }
    }
    // Every screen once, costliest first, so a screen creeping up is seen before it is the worst.
    std::sort(costs.begin(), costs.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::printf("median frame_ms of every screen:\n");
    for (const auto& [name, cost] : costs) std::printf("  %-28.*s %6.2f\n", static_cast<int>(name.size()), name.data(), cost);
    std::fflush(stdout);
    state.counters["frame_ms"] = worstMs;
    state.counters["allocs_per_frame"] = static_cast<double>(drawAllocations) / static_cast<double>(frames);
    state.SetLabel(worst);
}
BENCHMARK(BM_BusiestScreen)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
