#pragma once
// The command line of the game binary:
//   atelier [--headless] [--store FILE] [--seed N] [--start SCENE] [--script FILE]
//           [--snap SECONDS:FILE.png]... [--run-for SECONDS] [--trace FILE] [--ads none|sim]
//           [--mute] [--no-links] [--assets DIR] [--lang CODE] [--window WxH]
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::automation {

enum class AdsMode { None, Sim };

struct TimedSnap {
    double seconds = 0;
    std::string file;
};

struct WindowSize {
    int width = 0, height = 0;  // pixels
};
// Sizes --window accepts, in pixels on each side.
constexpr int kMinWindowSide = 64, kMaxWindowSide = 8192;

struct RunOptions {
    bool headless = false;
    std::string storePath;         // empty: the default store
    std::optional<uint64_t> seed;  // none: seeded from the clock
    std::string startScene;        // empty: the game's own first screen
    std::string scriptPath;
    std::vector<TimedSnap> snaps;
    std::optional<double> runForSec;
    std::string tracePath;
    AdsMode ads = AdsMode::None;  // a desktop player sees no ads; sim is a development aid
    bool mute = false;
    bool noLinks = false;
    std::string assetsDir;             // empty: "assets" next to the executable, else ../share/tiny-atelier
    std::string language;              // empty: the desktop's locale; unknown ones are English
    std::optional<WindowSize> window;  // none: fits the screen in the canvas's proportions
    bool help = false;
};

// Reads argv; false with a message naming the bad argument.
bool parseOptions(int argc, const char* const* argv, RunOptions& out, std::string& error);
std::string usageText(const std::string& program);

}  // namespace engine::automation
