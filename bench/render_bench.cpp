// Cost of drawing with our renderer into the software surface the headless runs use.
//   BM_RenderScene: 120 sprites (40 full-canvas overlays stored trimmed, 20 turned and scaled)
//     through the node tree and SdlRenderer, against a hand-written loop of plain SDL calls that
//     draws the same rectangles with the same textures; vs_raw is ours / raw.
//   BM_BusiestScreen: frame_ms, the median draw of the costliest registered screen; every
//     screen's median is printed too, and allocs_per_frame counts allocations while drawing.
// Before timing, the renderer's fast calls are checked against where each corner of an
// asymmetric picture must land (a wrong flip or turn fails the run), and its own scaled copies
// against SDL's, pixel for pixel.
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
#include "engine/headless/recording.h"
#include "engine/services/clock.h"
#include "engine/services/random.h"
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
    headless::MemorySettings settings;
    headless::RecordingAudio audio;
    headless::RecordingHost host;
    Random random{1};
    FixedCalendar calendar;
    std::unique_ptr<sdl::SdlTextureSource> textures;
    std::unique_ptr<sdl::SdlTextRenderer> text;
    std::unique_ptr<Director> director;

    explicit Bench(const std::string& root = assetRoot()) {
        textures = std::make_unique<sdl::SdlTextureSource>(sdl, AssetLocator(root));
        text = std::make_unique<sdl::SdlTextRenderer>(sdl, AssetLocator(root));
        Services s;
        s.settings = &settings;
        s.audio = &audio;
        s.host = &host;
        s.random = &random;
        s.calendar = &calendar;
        s.textures = textures.get();
        s.text = text.get();
        s.assets = AssetLocator(root);
        director = std::make_unique<Director>(std::move(s));
        renderer.setSoftwareTarget(surface);
    }
    ~Bench() {
        director.reset();
        text.reset();
        textures.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    void drawFrame() {
        renderer.beginFrame();
        director->draw(renderer);
        SDL_RenderFlush(sdl);
    }
    Uint32 pixel(int x, int y) const {
        return static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
    }
};

// A texture of w x h stored pixels, filled by fn(x, y) -> RGBA.
template <class Fn>
SDL_Texture* makeTexture(SDL_Renderer* r, int w, int h, Fn fn) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, sdl::kTextureFormat);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            SDL_Color c = fn(x, y);
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
        }
    SDL_Texture* t = sdl::uploadSurface(r, s);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(s);
    return t;
}

// --- The transform check ------------------------------------------------------------------------

// Quadrants of the picture in its own points (y up): top-left red, top-right green,
// bottom-left blue, bottom-right yellow.
constexpr SDL_Color kQuadrant[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};

bool checkTransforms(std::string& failure) {
    Bench b;
    auto quadrants = [&](int side) {
        return makeTexture(b.sdl, side, side, [side](int x, int y) {
            bool top = y < side / 2, left = x < side / 2;  // texel rows run down
            return kQuadrant[(top ? 0 : 2) + (left ? 0 : 1)];
        });
    };
    constexpr float kSmall = 96, kLarge = 600;
    SDL_Texture* small = quadrants(static_cast<int>(kSmall));
    SDL_Texture* large = quadrants(static_cast<int>(kLarge));
    Texture smallPicture{"quadrants", {kSmall, kSmall}, {{0, 0}, {kSmall, kSmall}}, small, false};
    Texture largePicture{"large quadrants", {kLarge, kLarge}, {{0, 0}, {kLarge, kLarge}}, large, false};
    struct Case {
        const char* name;
        float rotation, scaleX, scaleY;
        bool flipX, flipY;
        float parentRotation, parentScaleX;  // a parent that skews the child when both are set
        sdl::DrawCall call;
        Point at = {320, 548};
        const Texture* picture = nullptr;  // the small one when not given
    };
    const Case cases[] = {
        {"upright", 0, 1, 1, false, false, 0, 1, sdl::DrawCall::Copy},
        // A software target scales and flips upright pictures itself: SDL's scaled blend is slow.
        {"scaled", 0, 1.5f, 0.75f, false, false, 0, 1, sdl::DrawCall::Scaled},
        {"flipped x", 0, 1, 1, true, false, 0, 1, sdl::DrawCall::Scaled},
        {"flipped y", 0, 1, 1, false, true, 0, 1, sdl::DrawCall::Scaled},
        {"negative scale", 0, -1.2f, 1, false, false, 0, 1, sdl::DrawCall::Scaled},
        {"turned 180 and scaled", 180, 0.5f, 0.5f, false, false, 0, 1, sdl::DrawCall::Scaled},
        {"large and scaled", 0, 1.1f, 1.1f, false, false, 0, 1, sdl::DrawCall::Scaled, {320, 548}, &largePicture},
        {"turned 30", 30, 1, 1, false, false, 0, 1, sdl::DrawCall::Rotated},
        {"turned 90", 90, 1, 1, false, false, 0, 1, sdl::DrawCall::Rotated},
        {"turned -135 and scaled", -135, 1.4f, 0.8f, false, false, 0, 1, sdl::DrawCall::Rotated},
        {"turned 40 and flipped x", 40, 1, 1, true, false, 0, 1, sdl::DrawCall::Rotated},
        {"turned 200 and flipped y", 200, 1.2f, 1, false, true, 0, 1, sdl::DrawCall::Rotated},
        // A software target maps skews itself: SDL's geometry is slow there and fails on large ones.
        {"skewed", 30, 1, 1, false, false, 0, 0.5f, sdl::DrawCall::Mapped},
        {"large, turned 30 and scaled", 30, 1.2f, 0.9f, false, false, 0, 1, sdl::DrawCall::Mapped, {320, 548},
         &largePicture},
        {"large, turned -100, flipped y, across the edge", -100, 1, 1, false, true, 0, 1, sdl::DrawCall::Mapped,
         {40, 300}, &largePicture},
        {"large and skewed", 60, 1, 1, true, false, 20, 0.6f, sdl::DrawCall::Mapped, {320, 548}, &largePicture},
        // Across the output's edges: the copy is clipped first.
        {"scaled across the left edge", 0, 1.5f, 1.5f, false, false, 0, 1, sdl::DrawCall::Scaled, {10, 548}},
        {"flipped across the top edge", 0, 2, 1.25f, true, false, 0, 1, sdl::DrawCall::Scaled, {320, 1090}},
        {"across the bottom right corner", 0, 1.1f, 1.1f, false, true, 0, 1, sdl::DrawCall::Scaled, {630, 8}},
        {"upright across the right edge", 0, 1, 1, false, false, 0, 1, sdl::DrawCall::Copy, {620, 548}},
    };
    for (const Case& c : cases) {
        auto scene = std::make_unique<Scene>();
        Node* parent = scene->addChild(std::make_unique<Node>());
        parent->setPosition(c.at);
        parent->setScaleX(c.parentScaleX);
        parent->setRotation(c.parentRotation);
        const Texture* picture = c.picture ? c.picture : &smallPicture;
        float side = picture->size.width;
        Sprite* s = parent->addChild(Sprite::createWithTexture(picture));
        s->setRotation(c.rotation);
        s->setScaleX(c.scaleX);
        s->setScaleY(c.scaleY);
        s->setFlipX(c.flipX);
        s->setFlipY(c.flipY);
        b.director->runWithScene(std::move(scene));
        b.director->tick(0);
        b.drawFrame();
        if (b.renderer.lastCall() != c.call) {
            failure = std::string(c.name) + ": drawn with the wrong kind of call";
            return false;
        }
        // The centre of each quadrant, through the sprite's own transform, must show its colour.
        Affine world = s->nodeToWorldTransform();
        for (int q = 0; q < 4; ++q) {
            float lx = (q % 2 == 0 ? 0.25f : 0.75f) * side;
            float ly = (q < 2 ? 0.75f : 0.25f) * side;
            if (c.flipX) lx = side - lx;
            if (c.flipY) ly = side - ly;
            Point p = world.apply({lx, ly});
            int px = static_cast<int>(p.x), py = static_cast<int>(kH - p.y);
            if (px < 0 || py < 0 || px >= kW || py >= kH) continue;  // that quadrant is off the output
            Uint8 r, g, bl, a;
            SDL_GetRGBA(b.pixel(px, py), b.surface->format, &r, &g, &bl, &a);
            const SDL_Color& want = kQuadrant[q];
            if (std::abs(r - want.r) > 8 || std::abs(g - want.g) > 8 || std::abs(bl - want.b) > 8) {
                failure = std::string(c.name) + ": quadrant " + std::to_string(q) + " in the wrong place";
                return false;
            }
        }
    }
    b.director.reset();
    SDL_DestroyTexture(small);
    SDL_DestroyTexture(large);
    return true;
}

// Our scaled and flipped copies against SDL's own, pixel for pixel: a picture with every alpha,
// over a striped backdrop, through each blend, tint and opacity, across the output's edges.
bool checkAgainstSdl(std::string& failure) {
    Bench b;
    constexpr int kSide = 150;
    SDL_Texture* tex = makeTexture(b.sdl, kSide, kSide, [](int x, int y) {
        return SDL_Color{static_cast<Uint8>(x * 255 / kSide), static_cast<Uint8>(y * 255 / kSide),
                         static_cast<Uint8>((x * 7 + y * 3) % 256), static_cast<Uint8>((x + 2 * y) % 256)};
    });
    Texture picture{"check", {kSide, kSide}, {{0, 0}, {kSide, kSide}}, tex, false};
    struct Case {
        const char* name;
        float scaleX, scaleY;
        Point at;  // bottom left, in canvas points
        Color3 tint = {};
        uint8_t opacity = 255;
        BlendMode blend = BlendMode::Alpha;
        Rect source = {{0, 0}, {kSide, kSide}};
    };
    const Case cases[] = {
        {"grown", 1.37f, 1.1f, {100, 300}},
        {"part of it, grown and flipped x", -2.1f, 1.3f, {300, 500}, {}, 255, BlendMode::Alpha, {{20, 30}, {90, 70}}},
        {"shrunk, half opacity", 0.63f, 0.9f, {233.3f, 411.7f}, {}, 128},
        {"tinted and flipped x", -1.2f, 1, {400, 200}, {200, 120, 60}},
        {"additive, flipped y", 0.9f, -1.05f, {120, 900}, {}, 200, BlendMode::Additive},
        {"unblended, both flipped", -0.77f, -0.8f, {500, 700}, {}, 255, BlendMode::None},
        {"across the left and top edges", 1.6f, 1.6f, {-80.5f, 1000.25f}, {255, 255, 255}, 230},
        {"across the right and bottom edges", 1.25f, 0.95f, {560.6f, -40.4f}},
    };
    std::vector<Uint32> ours(static_cast<size_t>(kW) * kH);
    bool ok = true;
    for (const Case& c : cases) {
        // Once by the renderer into its software target, once by SDL alone.
        for (SDL_Surface* target : {b.surface, static_cast<SDL_Surface*>(nullptr)}) {
            b.renderer.setSoftwareTarget(target);
            b.renderer.beginFrame({40, 90, 160, 255});
            for (int i = 0; i < 8; ++i)
                b.renderer.fillRect({{i * 80.0f, 0}, {40, static_cast<float>(kH)}}, {230, 200, static_cast<Uint8>(i * 30), 255});
            TextureDraw d;
            d.texture = &picture;
            d.source = c.source;
            d.toCanvas = {c.scaleX, 0, 0, c.scaleY, c.at.x + (c.scaleX < 0 ? -c.scaleX * kSide : 0),
                          c.at.y + (c.scaleY < 0 ? -c.scaleY * kSide : 0)};
            d.tint = c.tint;
            d.opacity = c.opacity;
            d.blend = c.blend;
            b.renderer.drawTexture(d);
            SDL_RenderFlush(b.sdl);
            if (!target) break;
            if (b.renderer.lastCall() != sdl::DrawCall::Scaled) {
                failure = std::string(c.name) + ": not copied by the renderer itself";
                ok = false;
                break;
            }
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) ours[static_cast<size_t>(y) * kW + x] = b.pixel(x, y);
        }
        if (!ok) break;
        // SDL blends a flipped copy with its approximate unscaled blender.
        const int tolerance = c.scaleX < 0 || c.scaleY < 0 ? 2 : 1;
        for (int y = 0; y < kH && ok; ++y)
            for (int x = 0; x < kW && ok; ++x) {
                Uint32 p = ours[static_cast<size_t>(y) * kW + x], q = b.pixel(x, y);
                for (int shift = 0; shift < 24; shift += 8)
                    if (std::abs(static_cast<int>(p >> shift & 255) - static_cast<int>(q >> shift & 255)) > tolerance) {
                        failure = std::string(c.name) + ": pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                  ") differs from SDL's copy";
                        ok = false;
                        break;
                    }
            }
    }
    b.renderer.setSoftwareTarget(b.surface);
    SDL_DestroyTexture(tex);
    return ok;
}

// --- BM_RenderScene -----------------------------------------------------------------------------

struct SceneSprite {
    const Texture* texture;
    Point at;
    float rotation = 0, scale = 1;
};

void BM_RenderScene(benchmark::State& state) {
    std::string failure;
    if (!checkTransforms(failure) || !checkAgainstSdl(failure)) {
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
                           static_cast<float>(17 + i * 23), 0.8f + 0.03f * i});

    auto scene = std::make_unique<Scene>();
    for (const auto& sp : sprites) {
        Sprite* s = scene->addChild(Sprite::createWithTexture(sp.texture));
        s->setPosition(sp.at);
        s->setRotation(sp.rotation);
        s->setScale(sp.scale);
    }
    b.director->runWithScene(std::move(scene));
    b.director->tick(0);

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
    state.counters["ours_ms"] = oursSec / frames * 1e3;
    state.counters["raw_ms"] = rawSec / frames * 1e3;
    state.counters["vs_raw"] = oursSec / rawSec;
    state.counters["allocs_per_frame"] = static_cast<double>(ourAllocations) / frames;
    b.director.reset();
    SDL_DestroyTexture(overlay);
    SDL_DestroyTexture(prop);
    SDL_DestroyTexture(spinner);
}
BENCHMARK(BM_RenderScene)->Unit(benchmark::kMillisecond)->MinTime(2.0);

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
            b.director->runWithScene(createSceneByName(name));
            for (int i = 0; i < static_cast<int>(kSettleSec * 60); ++i) b.director->tick(1.0f / 60);
            std::vector<double> ms;
            ms.reserve(kSamples);
            for (int i = 0; i < kSamples; ++i) {
                long a = allocations.load();
                auto t0 = Clock::now();
                b.drawFrame();
                ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
                drawAllocations += allocations.load() - a;
                ++frames;
                b.director->tick(1.0f / 60);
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
    state.counters["allocs_per_frame"] = static_cast<double>(drawAllocations) / frames;
    state.SetLabel(worst);
}
BENCHMARK(BM_BusiestScreen)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
