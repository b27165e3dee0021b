#pragma once
// The desktop runtime: SDL, a window (or, headless, a software surface), the real services, the
// director and the frame loop in fixed steps of the frame interval. The automation interface
// (script, snapshots, trace, --run-for) drives the same loop.
#include <memory>
#include <string>

#include "engine/automation/automation_options.h"
#include "engine/automation/automation_script.h"
#include "engine/core/director.h"
#include "engine/services/settings.h"
#include "engine/sdl/runtime_platform.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {
class Settings;
class SqliteSettings;
class Album;
namespace automation {
class Trace;
}
}  // namespace engine

namespace engine::sdl {

class SdlRenderer;
class SdlTextureSource;
class SdlTextRenderer;
class SdlAudio;
class DesktopHost;
class SdlCamera;
class FramePresenter;

class Runtime final : private automation::AutomationTarget {
public:
    explicit Runtime(automation::RunOptions options, std::string windowTitle = "Tiny Atelier");
    ~Runtime() override;
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The game's domain of each stored key, for the store to repair what it loads (before start).
    void setStoredValueRules(std::vector<SettingRule> rules) { storedValueRules_ = std::move(rules); }

    // What differs on this platform; set before start().
    void setPlatform(RuntimePlatform platform) { platform_ = std::move(platform); }
    // Reads the script, opens the store, SDL, the window or surface and the services. Returns 0,
    // or the exit status after saying on stderr what is wrong (2: bad input, 1: cannot run).
    int start();

    Director& director() { return *director_; }
    Host& host() { return *services_.host; }
    // The design canvas, stretched to the whole window.
    void setCanvasSize(Size canvas);
    void setFrameInterval(double seconds) { frameSec_ = seconds; }

    // Runs until the window closes, the game ends, the script quits or --run-for is reached.
    int run();
    // One turn of the window loop (runWindowPass below), for a platform that drives the loop
    // itself; false once the game is over.
    bool frame();
    // Without threads: writes the store's last good copy when one is due; true when it wrote.
    bool saveLastGoodIfDue();
    // Virtual seconds since start-up, the trace's clock.
    double seconds() const { return traceNow(); }
    // The platform's own page or app life; the time spent in the background is not caught up.
    void enterBackground() override;
    void enterForeground() override;

    // --- The window loop, one pass at a time (a browser's frame callback runs these) -----------
    // Starts the clock the passes step by.
    void beginWindowLoop();
    // One pass: the events waiting, the frames of time the clock owes, and drawing and presenting
    // only when the picture differs from the one shown. Returns the seconds until the next pass
    // has something to do: at most a frame while anything moves, longer (or infinity) while the
    // screen is still. A desktop waits that long for an event; a browser may ignore it.
    double runWindowPass();
    bool isFinished() const { return finished_; }
    // Desktop only: sleeps until an event arrives or the seconds are over.
    void waitForEvent(double seconds);

    // For benchmarks: the window's renderer, and counts of frames stepped and presented.
    SDL_Renderer* sdlRenderer() const { return sdlRenderer_; }
    SDL_Window* window() const { return window_; }
    int64_t framesStepped() const { return frames_; }
    int64_t framesPresented() const { return presented_; }
    // Output pixels presented so far (a frame drawn only where it changed counts those alone).
    int64_t pixelsPresented() const;
    // Pixels of draws left out so far because a later draw replaced them.
    int64_t pixelsSkipped() const;
    SdlTextureSource& textures() { return *textures_; }
    // One step of time, as the loops take it (scripts, snaps and the end included).
    void stepFrame() { advance(); }
    // Draws what the screen shows now, whole, without presenting it.
    void drawOnce();

private:
    int openSdl();
    void openServices();
    void beginPlaying();
    int runWindow();
    int runHeadless();
    void advance();
    void takeDueSnaps();
    // Draws the screen (scenes, then the host's card) into any renderer.
    void drawFrame(Renderer& renderer);
    void presentIfChanged();
    double secondsUntilNextStep() const;
    bool saveSnap(const std::string& file);
    void pollEvents();
    Point windowToCanvas(int x, int y) const;
    void syncBackground();
    double traceNow() const;

    // AutomationTarget: script events and window events take the same way in.
    void touchDown(Point p) override;
    void touchMove(Point p) override;
    void touchUp(Point p) override;
    void backKey() override;
    void report(const std::string& text) override;
    void snap(const std::string& file) override;
    void quit() override { finished_ = true; }

    automation::RunOptions options_;
    std::vector<SettingRule> storedValueRules_;
    RuntimePlatform platform_;
    std::string title_;
    std::string assetRoot_;
    Size canvas_{kCanvasWidth, kCanvasHeight};
    double frameSec_ = 1.0 / 60;

    std::vector<automation::ScriptEvent> scriptEvents_;
    automation::ScriptPlayer script_;
    std::vector<automation::TimedSnap> snaps_;  // sorted by time
    size_t nextSnap_ = 0;
    bool snapFailed_ = false;

    bool sdlStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless target
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<SdlTextureSource> textures_;
    std::unique_ptr<SdlTextRenderer> text_;
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<DesktopHost> desktopHost_;
    std::unique_ptr<SqliteSettings> store_;
    std::unique_ptr<Album> album_;
    std::unique_ptr<SdlCamera> camera_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<Calendar> calendar_;
    std::unique_ptr<automation::Trace> trace_;
    std::unique_ptr<Audio> tracedAudio_;
    std::unique_ptr<Host> tracedHost_;
    std::unique_ptr<Settings> tracedSettings_;
    Services services_;
    std::unique_ptr<Director> director_;

    int64_t frames_ = 0;       // frames stepped since start-up
    double now_ = 0;           // virtual seconds since start-up: frames_ * frameSec_
    double pausedSec_ = 0;     // of which the director spent in the background
    uint64_t lastTick_ = 0;    // performance counter at the last frame(), 0: none yet
    double pendingSec_ = 0;    // wall time not yet stepped
    bool lifecycleBackground_ = false;
    bool playing_ = false;     // the script has started
    bool finished_ = false;
    // The window loop's clock and what it last showed.
    double plannedWaitSec_ = 0;  // what the last pass asked to wait
    std::unique_ptr<FramePresenter> presenter_;  // the window's frames, drawn where they differ
    int64_t presented_ = 0;

    bool mouseDown_ = false;
    long long finger_ = -1;    // the one finger followed, or -1
};

}  // namespace engine::sdl
