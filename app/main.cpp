// The game binary: the application object, start-up, and the automation command line.
#include <cstdio>
#include <string>

#include "app/scene_registry.h"
#include "app/scene_splash.h"
#include "app/shell.h"
#include "engine/automation/automation_options.h"
#include "engine/sdl/runtime.h"
#include "engine/services/host.h"
#include "kit/keys.h"
#include "kit/music_state.h"
#ifdef __EMSCRIPTEN__
#include "engine/web/browser_loop.h"
#endif

namespace {

constexpr engine::Size kDesignCanvas{engine::kCanvasWidth, engine::kCanvasHeight};
constexpr double kFrameSec = 1.0 / 60;

// The application object: one per process; every launch starts with music on.
class AtelierApp {
public:
    AtelierApp() {
        setMusicState(1);
        installShell();
    }

    // Start-up, once the runtime stands: the advertisement service first, then the canvas and the
    // frame rate, then the first screen.
    // `--start` names another first screen (already checked to exist).
    void didFinishLaunching(engine::sdl::Runtime& runtime, std::string_view startScene) {
        runtime.host().initAds();
        runtime.setCanvasSize(kDesignCanvas);
        runtime.setFrameInterval(kFrameSec);
        if (startScene.empty()) {
            runtime.director().runWithScene(Scene_Splash::createScene());
        } else if (std::string_view under = sceneUnder(startScene); !under.empty()) {
            // A screen that is only ever pushed runs over the one it is pushed over, to return to it.
            runtime.director().runWithScene(createSceneByName(under));
            runtime.director().pushScene(createSceneByName(startScene));
        } else {
            runtime.director().runWithScene(createSceneByName(startScene));
        }
    }
};

std::string knownScenes() {
    std::string list;
    for (auto name : sceneNames()) list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
}

bool isKnownScene(std::string_view name) {
    for (auto known : sceneNames())
        if (known == name) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    engine::automation::RunOptions options;
    std::string error;
    if (!engine::automation::parseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(engine::automation::usageText("atelier").c_str(), stdout);
        return 0;
    }
    if (!options.startScene.empty() && !isKnownScene(options.startScene)) {
        std::fprintf(stderr, "unknown scene '%s'; known scenes: %s\n", options.startScene.c_str(), knownScenes().c_str());
        return 2;
    }

    AtelierApp app;
    engine::sdl::Runtime runtime(options);
    runtime.setStoredValueRules(keys::storedValueRules());
#ifdef __EMSCRIPTEN__
    engine::web::prepareRuntime(runtime);
#endif
    if (int status = runtime.start()) return status;
    app.didFinishLaunching(runtime, options.startScene);
#ifdef __EMSCRIPTEN__
    return engine::web::runInBrowser(runtime);
#else
    return runtime.run();
#endif
}
