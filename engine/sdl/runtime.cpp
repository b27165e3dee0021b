#include "engine/sdl/runtime.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/album/album_store.h"
#include "engine/automation/automation_trace.h"
#include "engine/sdl/desktop_host.h"
#include "engine/sdl/frame_presenter.h"
#include "engine/sdl/sdl_camera.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/sdl/sdl_text.h"
#include "engine/sdl/sdl_textures.h"
#include "engine/services/clock.h"
#include "engine/services/random.h"
#include "engine/sqlite/sqlite_settings.h"

namespace engine::sdl {

namespace {

constexpr double kDueSlackSec = 1e-6;
constexpr double kMaxFrameSec = 0.25;  // a longer stall (a debugger, a suspend) is not caught up
constexpr int kMaxStepsPerFrame = 4;
constexpr double kMaxStillCatchUpSec = 60;
constexpr double kMaxWaitSec = 1;
constexpr float kWindowShareOfScreen = 0.9f;

// Found from the program's own location, so a moved install still works: "assets" beside it in a
// build tree, "../share/tiny-atelier" once installed in a bin/ folder.
std::string defaultAssetRoot() {
    char* base = SDL_GetBasePath();
    std::filesystem::path dir = base ? base : "";
    SDL_free(base);
    std::error_code ec;
    auto installed = (dir / "../share/tiny-atelier").lexically_normal();
    if (!std::filesystem::is_directory(dir / "assets", ec) && std::filesystem::is_directory(installed, ec))
        return installed.string();
    return (dir / "assets").string();
}

// SDL falls back to an invisible window when there is no display; say so instead, unless a video
// driver was asked for by name.
bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

bool hasDisplay() { return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("SDL_VIDEODRIVER"); }

bool isOnScreen() {
    if (isSet("SDL_VIDEODRIVER")) return true;
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string_view name = driver ? driver : "";
    return name != "offscreen" && name != "dummy";
}

// A GL that rasterises on the CPU (Mesa's llvmpipe, on a machine without a GPU) spends several
// times what SDL's software renderer does drawing straight into the window's framebuffer.
bool isSoftwareGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).find("opengl") == std::string_view::npos)
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    std::string_view n = name ? reinterpret_cast<const char*>(name) : "";
    for (std::string_view cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader"})
        if (n.find(cpu) != std::string_view::npos) return true;
    return false;
}

// The GPU's renderer when there is one; otherwise SDL's software renderer, writing into the
// window's own framebuffer rather than through a GL texture. SDL_RENDER_DRIVER still decides.
SDL_Renderer* createWindowRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer && !isSet("SDL_RENDER_DRIVER") && isSoftwareGl(renderer)) {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    return renderer ? renderer : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

Runtime::Runtime(automation::RunOptions options, std::string windowTitle)
    : options_(std::move(options)), title_(std::move(windowTitle)) {}

Runtime::~Runtime() {
    // Scenes hold text images and the host its card texts: they go before their renderer.
    director_.reset();
    album_.reset();  // photos still on their way reach the disk
    camera_.reset();
    tracedHost_.reset();
    desktopHost_.reset();
    text_.reset();
    textures_.reset();
    tracedAudio_.reset();
    audio_.reset();
    presenter_.reset();
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) {
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }
}

int Runtime::start() {
    std::vector<automation::ScriptEvent> events;
    if (!options_.scriptPath.empty()) {
        std::string error;
        if (!automation::loadScript(options_.scriptPath, events, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
    }
    scriptEvents_ = std::move(events);
    bool scriptQuits = std::any_of(scriptEvents_.begin(), scriptEvents_.end(),
                                   [](const auto& e) { return e.op == automation::ScriptOp::Quit; });
    if (options_.headless && !options_.runForSec && !scriptQuits) {
        std::fprintf(stderr, "--headless needs an end: --run-for SECONDS, or a script with a quit\n");
        return 2;
    }
    snaps_ = options_.snaps;
    std::stable_sort(snaps_.begin(), snaps_.end(), [](const auto& a, const auto& b) { return a.seconds < b.seconds; });

    assetRoot_ = options_.assetsDir.empty() ? defaultAssetRoot() : options_.assetsDir;
    std::error_code ec;
    if (!std::filesystem::is_directory(assetRoot_, ec)) {
        std::fprintf(stderr, "asset folder '%s' not found: build the assets, or pass --assets DIR\n", assetRoot_.c_str());
        return 1;
    }
    if (!options_.tracePath.empty()) {
        trace_ = std::make_unique<automation::Trace>();
        std::string error;
        if (!trace_->open(options_.tracePath, [this] { return traceNow(); }, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
    }
    if (int status = openSdl()) return status;
    openServices();
    return 0;
}

int Runtime::openSdl() {
    if (options_.headless) {
        // Nothing of the machine's display or sound is needed: a software surface and no device.
        if (SDL_Init(0) != 0) {
            std::fprintf(stderr, "SDL failed to start: %s\n", SDL_GetError());
            return 1;
        }
        sdlStarted_ = true;
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(canvas_.width), static_cast<int>(canvas_.height),
                                                  32, kTextureFormat);
        sdlRenderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    } else {
        if (!hasDisplay() || SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || !isOnScreen()) {
            std::fprintf(stderr,
                         "no display to open a window on (%s).\n"
                         "Run with --headless (and --run-for SECONDS or a script) to play without one.\n",
                         hasDisplay() ? SDL_GetError() : "neither DISPLAY nor WAYLAND_DISPLAY is set");
            return 1;
        }
        sdlStarted_ = true;
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        // The default window fits the screen's height, in the canvas's proportions.
        SDL_Rect usable{0, 0, 640, 1096};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
        int h = std::max(200, static_cast<int>(static_cast<float>(usable.h) * kWindowShareOfScreen));
        int w = static_cast<int>(static_cast<float>(h) * canvas_.width / canvas_.height);
        if (options_.window) {
            w = options_.window->width;
            h = options_.window->height;
        }
        window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            std::fprintf(stderr, "cannot open a window (%s); try --headless\n", SDL_GetError());
            return 1;
        }
        sdlRenderer_ = createWindowRenderer(window_);
    }
    if (!sdlRenderer_) {
        std::fprintf(stderr, "cannot create a renderer: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawBlendMode(sdlRenderer_, SDL_BLENDMODE_BLEND);
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    if (TTF_Init() != 0) std::fprintf(stderr, "text: SDL_ttf failed to start: %s\n", TTF_GetError());
    return 0;
}

void Runtime::openServices() {
    AssetLocator assets(assetRoot_, chooseLanguage(assetRoot_, options_.language.empty() ? localeLanguage() : options_.language));
    renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_, canvas_);
    if (surface_) renderer_->setSoftwareTarget(surface_);
    if (window_) renderer_->setWindow(window_);
    presenter_ = std::make_unique<FramePresenter>(*renderer_);
    // Helper threads decode a scene's pictures side by side, leaving a core to the rest.
    int decodeHelpers =
        platform_.hasThreads ? std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, 3) : 0;
    textures_ = std::make_unique<SdlTextureSource>(sdlRenderer_, assets, decodeHelpers);
    renderer_->setTextureSource(textures_.get());
    text_ = std::make_unique<SdlTextRenderer>(sdlRenderer_, assets);
    audio_ = std::make_unique<SdlAudio>(assets, !options_.headless && !options_.mute);
    DesktopHostOptions hostOptions;
    hostOptions.simulateAds = options_.ads == automation::AdsMode::Sim;
    hostOptions.openLinks = !options_.noLinks;
    hostOptions.openLink = platform_.openLink;
    desktopHost_ = std::make_unique<DesktopHost>(hostOptions, text_.get());
    const std::string storePath = options_.storePath.empty() ? SqliteSettings::defaultStorePath() : options_.storePath;
    SqliteSettingsOptions storeOptions;
    storeOptions.rules = std::move(storedValueRules_);
    storeOptions.afterCommit = platform_.afterStoreCommit;
    storeOptions.lastGood = platform_.hasThreads ? LastGoodCopies::Background : LastGoodCopies::OnRequest;
    store_ = std::make_unique<SqliteSettings>(storePath, std::move(storeOptions));
    // Photos live beside the store, their rows in its file; copies go where the user keeps pictures.
    album_ = std::make_unique<photo::AlbumStore>(
        storePath, photo::AlbumStoreOptions{.ownThread = platform_.hasThreads,
                                            .exportFolder = platform_.hasPicturesFolder ? photo::picturesFolder() : "",
                                            .afterChange = platform_.afterStoreCommit});
    camera_ = std::make_unique<SdlCamera>(*renderer_, surface_);
    uint64_t seed = options_.seed ? *options_.seed
                                  : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    random_ = std::make_unique<Random>(seed);
    calendar_ = std::make_unique<SystemCalendar>();

    services_.settings = store_.get();
    services_.audio = audio_.get();
    services_.host = desktopHost_.get();
    if (trace_) {
        tracedAudio_ = std::make_unique<automation::TracingAudio>(*audio_, *trace_);
        tracedHost_ = std::make_unique<automation::TracingHost>(*desktopHost_, *trace_);
        tracedSettings_ = std::make_unique<automation::TracingSettings>(*store_, *trace_);
        services_.settings = tracedSettings_.get();
        services_.audio = tracedAudio_.get();
        services_.host = tracedHost_.get();
    }
    services_.random = random_.get();
    services_.calendar = calendar_.get();
    services_.textures = textures_.get();
    services_.text = text_.get();
    services_.assets = assets;
    services_.album = album_.get();
    services_.camera = camera_.get();
    director_ = std::make_unique<Director>(services_);
    if (trace_)
        director_->setSceneObserver([this](const Scene& s) { trace_->write("scene", automation::sceneTraceName(s)); });
}

void Runtime::setCanvasSize(Size canvas) {
    canvas_ = canvas;
    if (renderer_) renderer_->setCanvasSize(canvas);
}

bool Runtime::saveLastGoodIfDue() { return store_ && store_->saveLastGoodIfDue(); }

double Runtime::traceNow() const { return director_ ? director_->time() + pausedSec_ : 0; }

int Runtime::run() {
    beginPlaying();
    int status = options_.headless ? runHeadless() : runWindow();
    return snapFailed_ && status == 0 ? 1 : status;
}

int Runtime::runHeadless() {
    while (!finished_) advance();
    return 0;
}

int Runtime::runWindow() {
    beginWindowLoop();
    while (!finished_) waitForEvent(runWindowPass());
    return 0;
}

// The script runs at the frame interval start-up chose, so it is read once start-up is over.
void Runtime::beginPlaying() {
    if (playing_) return;
    playing_ = true;
    script_ = automation::ScriptPlayer(scriptEvents_, frameSec_);
}

void Runtime::beginWindowLoop() {
    lastTick_ = 0;
    pendingSec_ = plannedWaitSec_ = 0;
    presenter_->forget();
}

bool Runtime::frame() {
    if (finished_) return false;
    runWindowPass();
    return !finished_;
}

double Runtime::runWindowPass() {
    beginPlaying();
    pollEvents();
    const uint64_t ticks = SDL_GetPerformanceCounter();
    // The time a still screen meant to wait is stepped through in full (cheap: nothing moves);
    // a longer stall (a debugger, a suspend) is not caught up, nor the time in the background.
    double waited = std::min(plannedWaitSec_, kMaxStillCatchUpSec);
    if (lastTick_ != 0) {
        double elapsed =
            static_cast<double>(ticks - lastTick_) / static_cast<double>(SDL_GetPerformanceFrequency());
        pendingSec_ += std::min(elapsed, waited + kMaxFrameSec);
    }
    lastTick_ = ticks;
    int maxSteps = kMaxStepsPerFrame + static_cast<int>(waited / frameSec_);
    int steps = 0;
    while (pendingSec_ + kDueSlackSec >= frameSec_ && !finished_) {
        if (steps == maxSteps) {
            pendingSec_ = 0;  // behind: drop the rest rather than spiral
            break;
        }
        advance();
        pendingSec_ -= frameSec_;
        ++steps;
    }
    if (finished_) return 0;
    presentIfChanged();
    // The time a scene waited for its pictures (a pop, a fade's middle) is not caught up: it goes
    // on from where it stood rather than jumping.
    if (lastTick_ != 0)
        lastTick_ +=
            static_cast<uint64_t>(textures_->takeLoadSeconds() * static_cast<double>(SDL_GetPerformanceFrequency()));
    plannedWaitSec_ = secondsUntilNextStep();
    return plannedWaitSec_;
}

void Runtime::presentIfChanged() {
    drawFrame(presenter_->record());
    if (presenter_->present()) ++presented_;  // a still frame: the window keeps what it shows
}

int64_t Runtime::pixelsPresented() const { return presenter_->pixelsPresented(); }

int64_t Runtime::pixelsSkipped() const { return renderer_->pixelsSkipped(); }

double Runtime::secondsUntilNextStep() const {
    // The host's card counts down on screen; otherwise the director, the script, snaps and the end.
    double due = desktopHost_->isCardShown() ? 0 : director_->secondsUntilDue();
    due = std::min(due, script_.nextSeconds() - now_);
    if (nextSnap_ < snaps_.size()) due = std::min(due, snaps_[nextSnap_].seconds - now_);
    if (options_.runForSec) due = std::min(due, *options_.runForSec - now_);
    if (std::isinf(due)) return due;
    // Time moves in whole steps: wait for the one that reaches it, and at least for the next.
    double steps = std::max(1.0, std::ceil(due / frameSec_ - kDueSlackSec));
    return std::max(0.0, steps * frameSec_ - pendingSec_);
}

void Runtime::waitForEvent(double seconds) {
    if (finished_ || !(seconds > 0)) return;
    // Rounded up, so a wake-up finds the step due; an endless wait still looks up now and then.
    double ms = std::ceil(std::min(seconds, kMaxWaitSec) * 1000);
    SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
}

// One frame at now_: script events due, snapshots due, the end, then one step of time.
void Runtime::advance() {
    script_.deliverDue(now_, *this);
    takeDueSnaps();
    if (finished_) return;
    if (options_.runForSec && now_ + kDueSlackSec >= *options_.runForSec) {
        finished_ = true;
        return;
    }
    desktopHost_->update(frameSec_);
    syncBackground();
    if (director_->isInBackground()) {
        pausedSec_ += frameSec_;
    } else {
        director_->tick(static_cast<float>(frameSec_));
    }
    ++frames_;
    now_ = static_cast<double>(frames_) * frameSec_;
    syncBackground();
    if (director_->hasEnded()) finished_ = true;
}

void Runtime::syncBackground() {
    bool background = lifecycleBackground_ || desktopHost_->isCardShown();
    if (background == director_->isInBackground()) return;
    if (background) {
        director_->enterBackground();
        audio_->pause();
    } else {
        director_->enterForeground();
        audio_->resume();
    }
}

void Runtime::takeDueSnaps() {
    while (nextSnap_ < snaps_.size() && snaps_[nextSnap_].seconds <= now_ + kDueSlackSec)
        snap(snaps_[nextSnap_++].file);
}

void Runtime::drawFrame(Renderer& renderer) {
    director_->draw(renderer);
    desktopHost_->drawCard(renderer);
}

void Runtime::drawOnce() {
    renderer_->beginFrame();
    drawFrame(*renderer_);
    presenter_->forget();  // the output no longer holds the frame shown
}

void Runtime::snap(const std::string& file) {
    // A window that keeps its pixels shows this moment drawn as every frame is: the snap is what
    // the player sees. A GPU's back buffer is undefined after a present: drawn whole, not shown.
    if (window_ && renderer_->keepsPixels()) {
        presentIfChanged();
    } else {
        drawOnce();
    }
    if (!saveSnap(file)) snapFailed_ = true;
}

bool Runtime::saveSnap(const std::string& file) {
    SDL_RenderFlush(sdlRenderer_);
    SDL_Surface* shot = surface_;
    if (!shot) {
        // A window: read back what it shows, at its own size.
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
        shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (!shot || SDL_RenderReadPixels(sdlRenderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0) {
            std::fprintf(stderr, "snap %s: cannot read the window: %s\n", file.c_str(), SDL_GetError());
            if (shot) SDL_FreeSurface(shot);
            return false;
        }
    }
    bool ok = IMG_SavePNG(shot, file.c_str()) == 0;
    if (!ok) std::fprintf(stderr, "snap: cannot write %s: %s\n", file.c_str(), IMG_GetError());
    if (shot != surface_) SDL_FreeSurface(shot);
    return ok;
}

Point Runtime::windowToCanvas(int x, int y) const {
    int w = 1, h = 1;
    SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(x) * canvas_.width / static_cast<float>(std::max(w, 1)),
            canvas_.height - static_cast<float>(y) * canvas_.height / static_cast<float>(std::max(h, 1))};
}

void Runtime::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: finished_ = true; break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                    mouseDown_ = true;
                    touchDown(windowToCanvas(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (mouseDown_ && e.motion.which != SDL_TOUCH_MOUSEID) touchMove(windowToCanvas(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (mouseDown_ && e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                    mouseDown_ = false;
                    touchUp(windowToCanvas(e.button.x, e.button.y));
                }
                break;
            case SDL_FINGERDOWN:
                if (finger_ < 0) {
                    finger_ = e.tfinger.fingerId;
                    touchDown({e.tfinger.x * canvas_.width, (1 - e.tfinger.y) * canvas_.height});
                }
                break;
            case SDL_FINGERMOTION:
                if (e.tfinger.fingerId == finger_)
                    touchMove({e.tfinger.x * canvas_.width, (1 - e.tfinger.y) * canvas_.height});
                break;
            case SDL_FINGERUP:
                if (e.tfinger.fingerId == finger_) {
                    finger_ = -1;
                    touchUp({e.tfinger.x * canvas_.width, (1 - e.tfinger.y) * canvas_.height});
                }
                break;
            case SDL_KEYUP:
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE ||
                    e.key.keysym.sym == SDLK_AC_BACK)
                    backKey();
                break;
            case SDL_APP_WILLENTERBACKGROUND: enterBackground(); break;
            case SDL_APP_DIDENTERFOREGROUND: enterForeground(); break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_EXPOSED: presenter_->forget(); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        if (platform_.focusLossIsBackground) enterBackground();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        if (platform_.focusLossIsBackground && !(SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED))
                            enterForeground();
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN: enterBackground(); break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                        if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED)) enterForeground();
                        break;
                }
                break;
        }
    }
}

void Runtime::touchDown(Point p) {
    if (desktopHost_->isCardShown()) {
        desktopHost_->touchBegan(p);
    } else {
        director_->touchBegan(p);
    }
}

void Runtime::touchMove(Point p) {
    if (!desktopHost_->isCardShown()) director_->touchMoved(p);
}

void Runtime::touchUp(Point p) {
    if (desktopHost_->isCardShown()) {
        desktopHost_->touchEnded(p);
    } else {
        director_->touchEnded(p);
    }
}

void Runtime::backKey() {
    if (trace_) trace_->write("key", "back");
    director_->keyReleased(Key::Back);
}

void Runtime::report(const std::string& text) {
    services_.host->deliverReport(ValueMap{{std::string(kReportKey), text}});
}

void Runtime::enterBackground() {
    lifecycleBackground_ = true;
    syncBackground();
}

void Runtime::enterForeground() {
    lifecycleBackground_ = false;
    lastTick_ = 0;  // the time away is not caught up
    pendingSec_ = 0;
    syncBackground();
}

}  // namespace engine::sdl
