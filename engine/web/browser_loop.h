#pragma once
// The game in a browser page: the page's frame callback drives the runtime one turn at a time,
// the store lives in the browser's storage, links open in a new tab, a hidden page is the
// background, and the end of the game hands the page back to its "play again" screen.
namespace engine::sdl {
class Runtime;
}

namespace engine::web {

// The platform differences, given to the runtime before it starts.
void prepareRuntime(sdl::Runtime& runtime);
// Hands the runtime to the browser's frame loop; returns only on a platform without one.
int runInBrowser(sdl::Runtime& runtime);

}  // namespace engine::web
