#include "engine/web/browser_loop.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/sdl/runtime.h"
#include "engine/web/frame_costs.h"

// The page's side of the seam (web/pre.js defines Module.atelierPage).
EM_JS(void, page_write_back, (), { Module.atelierPage.writeBack(); });
EM_JS(int, page_open_link, (const char* url), {
    // A new tab with no way back to this page: the store page cannot reach or replace the game.
    window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
    return 1;
});
EM_JS(void, page_game_over, (), { Module.atelierPage.gameOver(); });
EM_JS(int, page_is_hidden, (), { return document.hidden ? 1 : 0; });

namespace engine::web {
namespace {

sdl::Runtime* gRuntime = nullptr;
FrameCosts gCosts;

void turn(void*) {
    const double start = emscripten_get_now();
    const bool going = gRuntime->frame();
    gCosts.add(emscripten_get_now() - start);
    // Between frames is the idle moment a thread-less store copies itself in (a file to write back).
    if (gRuntime->saveLastGoodIfDue()) page_write_back();
    if (going) return;
    emscripten_cancel_main_loop();
    page_game_over();
}

EM_BOOL visibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (event->hidden) {
        gRuntime->enterBackground();
    } else {
        gRuntime->enterForeground();
    }
    return EM_FALSE;
}

}  // namespace

void prepareRuntime(sdl::Runtime& runtime) {
    sdl::RuntimePlatform platform;
    platform.afterStoreCommit = page_write_back;
    platform.openLink = [](const std::string& url) { return page_open_link(url.c_str()) != 0; };
    platform.focusLossIsBackground = false;
    platform.hasThreads = false;
    platform.hasPicturesFolder = false;
    runtime.setPlatform(std::move(platform));
}

int runInBrowser(sdl::Runtime& runtime) {
    gRuntime = &runtime;
    if (page_is_hidden()) runtime.enterBackground();
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, visibilityChanged);
    // The browser calls turn() once per display frame; main() ends here and the runtime, on its
    // stack, lives on.
    emscripten_set_main_loop_arg(turn, nullptr, 0, 1);
    return 0;
}

}  // namespace engine::web

// The browser's back (Android's back button, a back gesture), which page.js keeps from leaving the
// page: the phone's back key, taken in with the next frame's events as Escape is.
extern "C" EMSCRIPTEN_KEEPALIVE void atelier_back_key() {
    if (!engine::web::gRuntime) return;
    SDL_Event back{};
    back.type = SDL_KEYUP;
    back.key.state = SDL_RELEASED;
    back.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    back.key.keysym.sym = SDLK_AC_BACK;
    SDL_PushEvent(&back);
}
// For tests: the game's clock (the trace's seconds).
extern "C" EMSCRIPTEN_KEEPALIVE double atelier_seconds() {
    return engine::web::gRuntime ? engine::web::gRuntime->seconds() : 0;
}
// For the bench: the kept frame costs, oldest first, then forgets them.
extern "C" EMSCRIPTEN_KEEPALIVE int atelier_frame_cost_count() { return static_cast<int>(engine::web::gCosts.count()); }
extern "C" EMSCRIPTEN_KEEPALIVE double atelier_frame_cost(int i) { return engine::web::gCosts.at(static_cast<size_t>(i)); }
extern "C" EMSCRIPTEN_KEEPALIVE void atelier_frame_costs_clear() { engine::web::gCosts.clear(); }
