// The window loop's costs in a real window (whatever SDL opens: X11, e.g. under Xvfb, or the
// offscreen driver), each beside a bare SDL loop that clears and presents at 60 Hz in the same
// window and renderer, the two taking turns so the machine's load falls on both alike:
//   still: the selection screen after its intro (nothing moves): process CPU share of each loop,
//     and still / bare (goal <= 1.5).
//   busiest: CPU per presented frame of every screen's first seconds; the five costliest against
//     the bare loop's CPU per frame (goal <= 3); and how much of the window a frame drew and
//     presented on average (a frame is drawn only where it changed, on SDL's software renderer),
//     and how many pixels of its draws were skipped for each pixel presented (a later draw
//     replaced them).
//   pictures: decoded picture memory at its peak over a tour of every section, with the game's
//     own fades and pushes (peak_texture_mib), and the largest single screen's (largest_screen_mib).
// usage: window_bench [--window WxH] [--seconds S] [--pictures]
//   (S: each still measurement, default 8; --pictures: the pictures alone, no window needed)
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/scene_registry.h"
#include "app/shell.h"
#include "engine/automation/automation_trace.h"
#include "engine/core/director.h"
#include "engine/sdl/runtime.h"
#include "engine/sdl/sdl_textures.h"
#include "engine/services/host.h"

using namespace engine;

namespace {

constexpr double kFrameSec = 1.0 / 60;
constexpr double kMiB = 1024.0 * 1024.0;

double mib(int64_t bytes) { return static_cast<double>(bytes) / kMiB; }

double cpuNow() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double wallNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Cost {
    double cpuSec = 0, wallSec = 0;
    double loadCpuSec = 0;  // of cpuSec, decoding and uploading the screen's pictures as it opens
    int64_t frames = 0;  // presented
    int64_t pixels = 0;  // presented: a frame drawn only where it changed counts those
    int64_t skipped = 0;  // pixels of draws left out: a later draw replaced them
    Cost& operator+=(const Cost& o) {
        cpuSec += o.cpuSec;
        loadCpuSec += o.loadCpuSec;
        wallSec += o.wallSec;
        frames += o.frames;
        pixels += o.pixels;
        skipped += o.skipped;
        return *this;
    }
    double share() const { return wallSec > 0 ? cpuSec / wallSec : 0; }
    double msPerFrame() const { return frames > 0 ? cpuSec * 1000 / static_cast<double>(frames) : 0; }
    // A frame's own cost: the screen's pictures are loaded once, when it opens, not every frame.
    double drawMsPerFrame() const { return frames > 0 ? (cpuSec - loadCpuSec) * 1000 / static_cast<double>(frames) : 0; }
    // The share of the window a presented frame drew and presented, on average.
    double drawnShare(double windowPixels) const {
        return frames > 0 ? static_cast<double>(pixels) / (static_cast<double>(frames) * windowPixels) : 0;
    }
    double skippedShare() const { return pixels > 0 ? static_cast<double>(skipped) / static_cast<double>(pixels) : 0; }
};

// What a plain SDL program does at 60 Hz: take the events, clear, present; paced by the clock
// when the present does not wait for the screen.
Cost bareLoop(SDL_Renderer* renderer, double seconds) {
    Cost c;
    double cpu0 = cpuNow(), wall0 = wallNow(), next = wall0;
    while (wallNow() - wall0 < seconds) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        ++c.frames;
        next += kFrameSec;
        double now = wallNow();
        if (next > now) {
            SDL_Delay(static_cast<Uint32>((next - now) * 1000));
        } else if (now - next > 0.1) {
            next = now;
        }
    }
    c.cpuSec = cpuNow() - cpu0;
    c.wallSec = wallNow() - wall0;
    return c;
}

// The same loop as a plain SDL program has it: a window of that size with SDL's default renderer
// (on a machine without a GPU, usually OpenGL rasterised on the CPU, which the game passes over).
Cost plainProgramLoop(int width, int height, double seconds, std::string& rendererName) {
    SDL_Window* window = SDL_CreateWindow("bare SDL program", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          width, height, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    Cost c;
    SDL_RendererInfo info{};
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0) {
        rendererName = info.name;
        c = bareLoop(renderer, seconds);
    }
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    return c;
}

// The game's own window loop for that long.
Cost gameLoop(sdl::Runtime& runtime, double seconds) {
    Cost c;
    int64_t presented = runtime.framesPresented(), pixels = runtime.pixelsPresented(), skipped = runtime.pixelsSkipped();
    double load0 = runtime.textures().loadCpuSeconds();
    double cpu0 = cpuNow(), wall0 = wallNow();
    runtime.beginWindowLoop();
    while (!runtime.isFinished()) {
        double wait = runtime.runWindowPass();
        double left = seconds - (wallNow() - wall0);
        if (left <= 0) break;
        runtime.waitForEvent(std::min(wait, left));
    }
    c.cpuSec = cpuNow() - cpu0;
    c.loadCpuSec = runtime.textures().loadCpuSeconds() - load0;
    c.wallSec = wallNow() - wall0;
    c.frames = runtime.framesPresented() - presented;
    c.pixels = runtime.pixelsPresented() - pixels;
    c.skipped = runtime.pixelsSkipped() - skipped;
    return c;
}

void show(sdl::Runtime& runtime, std::string_view scene, float fadeSec = 0) {
    runtime.director().replaceScene(createSceneByName(scene), fadeSec);
}

struct TourStep {
    enum Op { Replace, Push, Pop } op;
    const char* scene;
    float fadeSec;
};

// Every section through the navigation graph, with the game's fades: each activity from the
// selection through loading, the make-up close-up and back, the daily bonus.
constexpr TourStep kSections[] = {
    {TourStep::Replace, "Scene_Home", 1}, {TourStep::Replace, "Scene_Selection", 1},
    {TourStep::Replace, "Scene_Loading", 0.8f}, {TourStep::Replace, "Scene_Washing", 0.8f},
    {TourStep::Replace, "Scene_Hairs", 1}, {TourStep::Replace, "Scene_Selection", 1},
    {TourStep::Replace, "Scene_Loading", 0.8f}, {TourStep::Replace, "Scene_Dress_Decoration", 0.8f},
    {TourStep::Replace, "Scene_Selection", 1}, {TourStep::Replace, "Scene_Loading", 0.8f},
    {TourStep::Replace, "Scene_Bag_Decoration", 0.8f}, {TourStep::Replace, "Scene_Selection", 1},
    {TourStep::Replace, "Scene_Loading", 0.8f}, {TourStep::Replace, "Scene_Shoes_Decoration", 0.8f},
    {TourStep::Replace, "Scene_Selection", 1}, {TourStep::Replace, "Scene_Loading", 0.8f},
    {TourStep::Replace, "Scene_FancyMakeUp", 0.8f}, {TourStep::Replace, "Scene_FancyMakeUp_popUp", 1},
    {TourStep::Replace, "Scene_FancyMakeUp", 1}, {TourStep::Replace, "Scene_Selection", 1},
    {TourStep::Replace, "Scene_Loading", 0.8f}, {TourStep::Replace, "Scene_Designer", 0.8f},
    {TourStep::Replace, "Scene_Home", 1}, {TourStep::Replace, "Scene_DailyBonus", 1},
    {TourStep::Replace, "Scene_Selection", 1},
};
// The coin offer's ways out of an activity: the mini-games pushed over it, the rewarded video.
constexpr TourStep kPushes[] = {
    {TourStep::Push, "miniSelection", 1}, {TourStep::Replace, "miniPlay1", 1},
    {TourStep::Replace, "miniPlay2", 1}, {TourStep::Replace, "miniPlay3", 1},
    {TourStep::Replace, "miniPlay4", 1}, {TourStep::Replace, "miniSelection", 1},
    {TourStep::Pop, nullptr, 0}, {TourStep::Push, "Reward_Video", 0},
    {TourStep::Pop, nullptr, 0},
};
constexpr double kDwellSec = 3;  // less than the loading screen's own 6.5 s, so the tour leads

// Pictures are decoded when first drawn: every frame is drawn.
void drawAndStep(sdl::Runtime& runtime) {
    runtime.drawOnce();
    runtime.stepFrame();
}

// Walks the steps, each followed by a dwell; with `report`, each step's longest frame (a scene
// change decodes its pictures in one) and the most pictures held in its dwell.
template <size_t N>
void tour(sdl::Runtime& runtime, const TourStep (&steps)[N], bool report = false) {
    for (const TourStep& s : steps) {
        switch (s.op) {
            case TourStep::Replace: show(runtime, s.scene, s.fadeSec); break;
            case TourStep::Push: runtime.director().pushScene(createSceneByName(s.scene), s.fadeSec); break;
            case TourStep::Pop: runtime.director().popScene(); break;
        }
        double longestMs = 0, mostMib = 0;
        for (int i = 0; i < static_cast<int>(kDwellSec / kFrameSec); ++i) {
            double start = wallNow();
            drawAndStep(runtime);
            longestMs = std::max(longestMs, (wallNow() - start) * 1000);
            mostMib = std::max(mostMib, mib(runtime.textures().residentBytes()));
        }
        static constexpr const char* kOps[] = {"replace", "push", "pop"};
        if (report)
            std::printf("  %-7s %-14s then %-14s longest frame %5.1f ms, pictures up to %5.1f MiB\n", kOps[s.op],
                        s.scene ? s.scene : "", automation::sceneTraceName(*runtime.director().runningScene()).c_str(),
                        longestMs, mostMib);
    }
}

void measurePictures(sdl::Runtime& runtime) {
    auto& textures = runtime.textures();
    show(runtime, "Scene_Splash");
    drawAndStep(runtime);
    textures.resetPeak();
    tour(runtime, kSections);
    double sections = mib(textures.peakResidentBytes());
    show(runtime, "Scene_Hairs", 1);
    for (int i = 0; i < static_cast<int>(kDwellSec / kFrameSec); ++i) drawAndStep(runtime);
    textures.resetPeak();
    tour(runtime, kPushes, true);
    double pushes = mib(textures.peakResidentBytes());

    // Each screen alone: what it holds while it runs its first seconds by itself.
    double largest = 0;
    std::string largestName;
    for (auto name : sceneNames()) {
        while (runtime.director().isInTransition() && !runtime.isFinished()) drawAndStep(runtime);  // one that left by itself
        show(runtime, name);
        runtime.stepFrame();
        Scene* scene = runtime.director().runningScene();
        double most = 0;
        for (int i = 0; i < static_cast<int>(kDwellSec / kFrameSec); ++i) {
            if (runtime.director().runningScene() != scene || runtime.director().isInTransition()) break;
            drawAndStep(runtime);
            most = std::max(most, mib(textures.residentBytes()));
        }
        std::printf("  screen %-24s %6.1f MiB\n", std::string(name).c_str(), most);
        if (most > largest) {
            largest = most;
            largestName = name;
        }
    }
    std::printf("peak_texture_mib %.1f (every section)\nlargest_screen_mib %.1f (%s)\n"
                "peak_over_largest %.2f (goal <= 1.25)\n"
                "peak_with_pushes_mib %.1f (an activity with the mini-games and the video pushed over it)\n",
                sections, largest, largestName.c_str(), sections / largest, pushes);
}

}  // namespace

int main(int argc, char** argv) {
    automation::RunOptions options;
    options.mute = true;
    options.ads = automation::AdsMode::None;
    options.seed = 1;
    // A store of its own, so two benches at once do not share one file.
    char scratch[] = "/tmp/window_bench-XXXXXX";
    if (!mkdtemp(scratch)) {
        std::perror("window_bench: mkdtemp");
        return 1;
    }
    struct RemoveAfter {
        std::string dir;
        ~RemoveAfter() { std::filesystem::remove_all(dir); }
    } removeAfter{scratch};
    options.storePath = removeAfter.dir + "/settings.db";
    // The build's asset set beside the bench folder, unless ATELIER_ASSETS names another.
    if (const char* env = std::getenv("ATELIER_ASSETS")) {
        options.assetsDir = env;
    } else {
        char* base = SDL_GetBasePath();
        options.assetsDir = std::string(base ? base : "./") + "../assets";
        SDL_free(base);
    }
    double stillSec = 8;
    bool picturesOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc) {
            stillSec = std::atof(argv[++i]);
        } else if (!std::strcmp(argv[i], "--window") && i + 1 < argc) {
            automation::WindowSize w;
            if (std::sscanf(argv[++i], "%dx%d", &w.width, &w.height) == 2) options.window = w;
        } else if (!std::strcmp(argv[i], "--pictures")) {
            picturesOnly = true;
        } else {
            std::fprintf(stderr, "usage: %s [--window WxH] [--seconds S] [--pictures]\n", argv[0]);
            return 2;
        }
    }
    if (!options.window) options.window = automation::WindowSize{640, 1096};
    installShell();  // the shell's routes, as the game's start-up installs them

    if (!picturesOnly) {
        sdl::Runtime runtime(options, "Tiny Atelier bench");
        if (int status = runtime.start()) return status;
        runtime.host().initAds();
        runtime.setFrameInterval(kFrameSec);
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(runtime.sdlRenderer(), &info);
        std::printf("window %dx%d, video %s, renderer %s\n", options.window->width, options.window->height,
                    SDL_GetCurrentVideoDriver(), info.name);

        // Still: the selection after its intro, the two loops taking turns.
        show(runtime, "Scene_Selection");
        gameLoop(runtime, 7);
        Cost still, bare;
        constexpr int kTurns = 4;
        for (int k = 0; k < kTurns; ++k) {
            still += gameLoop(runtime, stillSec / kTurns);
            bare += bareLoop(runtime.sdlRenderer(), stillSec / kTurns);
        }
        const double windowPixels = static_cast<double>(options.window->width) * options.window->height;
        std::printf("still_cpu_share %.3f (%lld frames presented, drawn %.1f%%)\nbare_cpu_share %.3f (%lld frames)\n"
                    "still_over_bare %.2f (goal <= 1.5)\n",
                    still.share(), static_cast<long long>(still.frames), still.drawnShare(windowPixels) * 100, bare.share(),
                    static_cast<long long>(bare.frames), bare.share() > 0 ? still.share() / bare.share() : 0);

        // Busiest: every screen's first seconds, each beside a bare turn.
        struct Row {
            std::string name;
            Cost game;
        };
        std::vector<Row> rows;
        Cost bareAll;
        for (auto name : sceneNames()) {
            show(runtime, name);
            rows.push_back({std::string(name), gameLoop(runtime, 3)});
            bareAll += bareLoop(runtime.sdlRenderer(), 1);
        }
        // The busiest take the most CPU; a still screen's few frames would make any per-frame cost look big.
        std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.game.share() > b.game.share(); });
        std::string plainName = "none";
        Cost plain = plainProgramLoop(options.window->width, options.window->height, stillSec / 2, plainName);
        std::printf("bare_ms_per_frame %.3f\nplain_sdl_ms_per_frame %.3f (a plain SDL program here: renderer %s)\n",
                    bareAll.msPerFrame(), plain.msPerFrame(), plainName.c_str());
        // Each row: the whole cost over its frames, then a frame's own (without loading the
        // screen's pictures as it opens), each against the bare loop.
        for (size_t i = 0; i < rows.size(); ++i) {
            const Cost& g = rows[i].game;
            std::printf("%s %-24s cpu %5.3f %7.3f ms/frame x%.2f of bare, a frame's own %6.3f ms x%.2f of bare%s"
                        "  %4lld frames drawn %3.0f%% skipped %3.0f%%  x%.2f of plain\n",
                        i < 5 ? "busiest" : "       ", rows[i].name.c_str(), g.share(), g.msPerFrame(),
                        g.msPerFrame() / bareAll.msPerFrame(), g.drawMsPerFrame(), g.drawMsPerFrame() / bareAll.msPerFrame(),
                        i < 5 ? " (goal <= 3)" : "", static_cast<long long>(g.frames), g.drawnShare(windowPixels) * 100,
                        g.skippedShare() * 100, plain.frames > 0 ? g.msPerFrame() / plain.msPerFrame() : 0);
        }
    }
    {
        // Pictures do not depend on the window: stepped headless, as fast as it goes.
        options.headless = true;
        options.window.reset();
        options.runForSec = 1e9;
        sdl::Runtime runtime(options, "Tiny Atelier bench");
        if (int status = runtime.start()) return status;
        runtime.host().initAds();
        runtime.setFrameInterval(kFrameSec);
        measurePictures(runtime);
    }
    return 0;
}
