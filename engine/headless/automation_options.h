#pragma once
// The command line of the game binary:
//   atelier [--headless] [--store FILE] [--seed N] [--start SCENE] [--script FILE]
//           [--snap SECONDS:FILE.png]... [--run-for SECONDS] [--trace FILE] [--ads none|sim]
//           [--mute] [--no-links] [--assets DIR]
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::automation {

enum class AdsMode { Sim, None };

struct TimedSnap {
    double seconds = 0;
    std::string file;
};

struct RunOptions {
    bool headless = false;
    std::string storePath;              // empty: the default store
    std::optional<uint64_t> seed;       // none: seeded from the clock
    std::string startScene;             // empty: the game's own first screen
    std::string scriptPath;
    std::vector<TimedSnap> snaps;
    std::optional<double> runForSec;
    std::string tracePath;
    AdsMode ads = AdsMode::Sim;
    bool mute = false;
    bool noLinks = false;
    std::string assetsDir;              // empty: "assets" next to the executable
    bool help = false;
};

// Reads argv; false with a message naming the bad argument.
bool parseOptions(int argc, const char* const* argv, RunOptions& out, std::string& error);
std::string usageText(const std::string& program);

}  // namespace engine::automation
