// The real window loop (SDL's offscreen video driver and its software renderer, no display) draws
// every screen as the headless snapshot of the same moment shows it, at window sizes whose
// proportions differ from the canvas's, so every upright picture is stretched unevenly and every
// turning one becomes a skew.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr double kSnapSec = 1.5;
struct WindowSize {
    int width, height;
};
constexpr WindowSize kWindows[] = {{537, 921}, {1080, 1920}, {777, 1000}};

// The screens, as the binary lists them when asked for one it does not know.
std::vector<std::string> screenNames() {
    std::vector<std::string> names;
    FILE* p = popen((std::string(ATELIER_BINARY) + " --start none-such 2>&1").c_str(), "r");
    if (!p) return names;
    std::string out;
    char buf[512];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    pclose(p);
    size_t at = out.find("known scenes: ");
    if (at == std::string::npos) return names;
    std::string list = out.substr(at + 14);
    size_t start = 0;
    while (start < list.size()) {
        size_t end = list.find_first_of(", \n", start);
        if (end == std::string::npos) end = list.size();
        if (end > start) names.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// Starts the game; the window runs get SDL's offscreen driver and software renderer.
pid_t spawnGame(const std::vector<std::string>& args, bool window) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string_view v = *e;
        if (!v.starts_with("SDL_VIDEODRIVER=") && !v.starts_with("SDL_RENDER_DRIVER=")) env.emplace_back(v);
    }
    if (window) {
        env.emplace_back("SDL_VIDEODRIVER=offscreen");
        env.emplace_back("SDL_RENDER_DRIVER=software");
    }
    std::vector<char*> argv, envp;
    std::vector<std::string> a = args;
    for (auto& s : a) argv.push_back(s.data());
    argv.push_back(nullptr);
    for (auto& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    return pid;
}

int waitFor(pid_t pid) {
    int status = 0;
    if (pid <= 0 || waitpid(pid, &status, 0) != pid) return -1;
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A picture reduced to the mean colour of each cell of a fixed grid over the whole canvas, so
// pictures of different sizes compare cell by cell and a one-pixel shift of an edge counts little.
struct Cells {
    static constexpr int kCols = 32, kRows = 55;  // cells of 20 x ~20 canvas points
    std::vector<double> rgb = std::vector<double>(kCols * kRows * 3, 0);
    int width = 0, height = 0;
};

bool readCells(const fs::path& file, Cells& out) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return false;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) return false;
    out.width = s->w;
    out.height = s->h;
    std::vector<double> count(Cells::kCols * Cells::kRows, 0);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        int cy = std::min(Cells::kRows - 1, static_cast<int>((y + 0.5) * Cells::kRows / s->h));
        for (int x = 0; x < s->w; ++x) {
            int cx = std::min(Cells::kCols - 1, static_cast<int>((x + 0.5) * Cells::kCols / s->w));
            int c = cy * Cells::kCols + cx;
            for (int k = 0; k < 3; ++k) out.rgb[c * 3 + k] += row[x * 4 + k];
            count[c] += 1;
        }
    }
    SDL_FreeSurface(s);
    for (int c = 0; c < Cells::kCols * Cells::kRows; ++c)
        for (int k = 0; k < 3; ++k) out.rgb[c * 3 + k] /= std::max(1.0, count[c]);
    return true;
}

struct Difference {
    double meanLevel = 0;  // mean over cells and channels, in levels of 255
    double worstCell = 0;  // the largest channel difference of one cell
};

Difference compare(const Cells& a, const Cells& b) {
    Difference d;
    for (size_t i = 0; i < a.rgb.size(); ++i) {
        double e = std::abs(a.rgb[i] - b.rgb[i]);
        d.meanLevel += e;
        d.worstCell = std::max(d.worstCell, e);
    }
    d.meanLevel /= static_cast<double>(a.rgb.size());
    return d;
}

// Window and headless differ only by the stretch: nearest texels at another size, edges rounded
// to other pixels.
constexpr double kMeanLevelTolerance = 3.0, kWorstCellTolerance = 40.0;

class WindowPath : public testing::TestWithParam<std::string> {
protected:
    std::vector<std::string> args(const std::string& tag, const fs::path& snap) const {
        char moment[64];
        std::snprintf(moment, sizeof moment, "%.3f:", kSnapSec);
        return {ATELIER_BINARY, "--start", GetParam(), "--seed", "1", "--ads", "none", "--mute",
                "--store", (dir / (tag + ".db")).string(), "--run-for", std::to_string(kSnapSec + 0.05),
                "--snap", moment + snap.string()};
    }
    // Its snaps stay for a look when a size draws otherwise.
    test_support::ScratchFolder scratch{"atelier_window", test_support::ScratchFolder::Keep::WhenFailed};
    const fs::path dir = scratch.path();
};

TEST_P(WindowPath, EachWindowSizeDrawsWhatHeadlessDraws) {
    // All four runs at once: the window runs take real time.
    std::vector<pid_t> runs;
    std::vector<std::string> headless = args("headless", dir / "headless.png");
    headless.insert(headless.begin() + 1, "--headless");
    runs.push_back(spawnGame(headless, false));
    for (const auto& w : kWindows) {
        std::string size = std::to_string(w.width) + "x" + std::to_string(w.height);
        std::vector<std::string> a = args(size, dir / (size + ".png"));
        a.insert(a.end(), {"--window", size});
        runs.push_back(spawnGame(a, true));
    }
    for (size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(waitFor(runs[i]), 0) << "run " << i << " of " << GetParam();

    Cells reference;
    ASSERT_TRUE(readCells(dir / "headless.png", reference)) << "no headless snap in " << dir;
    for (const auto& w : kWindows) {
        std::string size = std::to_string(w.width) + "x" + std::to_string(w.height);
        Cells shown;
        ASSERT_TRUE(readCells(dir / (size + ".png"), shown)) << "no window snap at " << size << " in " << dir;
        EXPECT_EQ(shown.width, w.width);
        EXPECT_EQ(shown.height, w.height);
        Difference d = compare(shown, reference);
        std::printf("%s at %s: mean %.2f, worst cell %.1f levels\n", GetParam().c_str(), size.c_str(), d.meanLevel,
                    d.worstCell);
        EXPECT_LE(d.meanLevel, kMeanLevelTolerance) << GetParam() << " at " << size << " (snaps in " << dir << ")";
        EXPECT_LE(d.worstCell, kWorstCellTolerance) << GetParam() << " at " << size << " (snaps in " << dir << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowPath, testing::ValuesIn(screenNames()),
                         [](const testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
