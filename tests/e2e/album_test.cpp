// The real binary, scripted: a choice in the shoes scene, a photo taken as a child takes it, the
// game quit and started again, the album opened and the photo shown there. The photo is the snap
// of the same moment without the camera; the album shows it pixel for pixel. And the binary
// killed at random while taking photos leaves an album with no half photo and no stray row.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <random>
#include <set>
#include <thread>

#include "engine/album/png_file.h"
#include "game_run.h"

namespace {

using e2e::Point;
namespace fs = std::filesystem;

constexpr Point kSoleCategory{100, 148}, kFirstItem{95, 913};
constexpr Point kCamera{64, 1034};
constexpr double kFrameSec = 1.0 / 60;
// Boxes in canvas points: left, bottom, right, top.
struct Box {
    double x0, y0, x1, y1;
};
constexpr double kButtonHalf = 64;
constexpr Box kCameraBox{kCamera.x - kButtonHalf, kCamera.y - kButtonHalf, kCamera.x + kButtonHalf, kCamera.y + kButtonHalf};
// The album's grown-up buttons over the photo at full size.
constexpr Box kDeleteBox{80 - kButtonHalf, 80 - kButtonHalf, 80 + kButtonHalf, 80 + kButtonHalf};
constexpr Box kSaveBox{560 - kButtonHalf, 80 - kButtonHalf, 560 + kButtonHalf, 80 + kButtonHalf};
constexpr Point kFirstTile{112, 800};

engine::Image readPicture(const fs::path& p) {
    engine::Image img;
    std::string error;
    EXPECT_TRUE(engine::photo::readPng(p.string(), img, error)) << p << ": " << error;
    return img;
}

bool inside(const Box& b, int px, int py) {
    const double x = px + 0.5, y = 1096 - (py + 0.5);  // pixel rows run down, canvas y up
    return x >= b.x0 && x <= b.x1 && y >= b.y0 && y <= b.y1;
}

// Pixels that differ (red, green, blue) outside the boxes, and inside them.
struct Difference {
    int outside = 0, inside = 0;
};
Difference compare(const engine::Image& a, const engine::Image& b, std::initializer_list<Box> boxes) {
    Difference d;
    if (a.width != b.width || a.height != b.height) return {-1, -1};
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const size_t i = (static_cast<size_t>(y) * a.width + x) * 4;
            const bool same = a.rgba[i] == b.rgba[i] && a.rgba[i + 1] == b.rgba[i + 1] && a.rgba[i + 2] == b.rgba[i + 2];
            if (same) continue;
            bool boxed = false;
            for (const Box& box : boxes) boxed = boxed || inside(box, x, y);
            ++(boxed ? d.inside : d.outside);
        }
    return d;
}

// A choice in the shoes scene: the sole panel, its first sole. The camera comes then.
std::string chooseASole() {
    char buf[128];
    std::snprintf(buf, sizeof buf, "3.2 tap %.0f %.0f\n3.5 tap %.0f %.0f\n", kSoleCategory.x, kSoleCategory.y,
                  kFirstItem.x, kFirstItem.y);
    return buf;
}

std::string cameraPress(double downSec, const char* snapBefore = nullptr) {
    char buf[256];
    const double upSec = downSec + kFrameSec;
    int n = std::snprintf(buf, sizeof buf, "%.4f down %.0f %.0f\n", downSec, kCamera.x, kCamera.y);
    if (snapBefore) n += std::snprintf(buf + n, sizeof buf - n, "%.4f snap %s\n", upSec, snapBefore);
    std::snprintf(buf + n, sizeof buf - n, "%.4f up %.0f %.0f\n", upSec, kCamera.x, kCamera.y);
    return buf;
}

class AlbumE2E : public e2e::GameRun {
protected:
    fs::path albumFolder() const { return dir / "store-album"; }
    std::vector<long long> rows() const {
        std::vector<long long> out;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2((dir / "store.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT id FROM photos ORDER BY id", -1, &st, nullptr) == SQLITE_OK)
                while (sqlite3_step(st) == SQLITE_ROW) out.push_back(sqlite3_column_int64(st, 0));
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return out;
    }
};

TEST_F(AlbumE2E, APhotoTakenIsInTheAlbumAfterARestartPixelForPixel) {
    const std::string before = (dir / "before.png").string();
    ASSERT_EQ(play(chooseASole() + cameraPress(5.0, before.c_str()) + "6.5 quit\n", 7,
                   {"--start", "Scene_Shoes_Decoration"}),
              0);
    int shutters = 0;
    for (auto& t : trace()) shutters += t.kind == "sound" && t.what == "m_shutter.mp3";
    EXPECT_EQ(shutters, 1);
    ASSERT_EQ(rows().size(), 1u);
    const fs::path photo = albumFolder() / ("photo-" + std::to_string(rows()[0]) + ".png");
    ASSERT_TRUE(fs::exists(photo));

    // The photo is the snap of the same moment, but for the camera button.
    const engine::Image snap = readPicture(before), taken = readPicture(photo);
    ASSERT_EQ(taken.width, 640);
    ASSERT_EQ(taken.height, 1096);
    const Difference d = compare(snap, taken, {kCameraBox});
    EXPECT_EQ(d.outside, 0) << "pixels differ away from the camera";
    EXPECT_GT(d.inside, 500) << "the camera is not in the photo";

    // Started again: the album shows it, first, and at full size exactly as it was taken.
    const std::string full = (dir / "full.png").string();
    char script[128];
    std::snprintf(script, sizeof script, "0.5 tap %.0f %.0f\n1.2 snap %s\n1.5 quit\n", kFirstTile.x, kFirstTile.y,
                  full.c_str());
    ASSERT_EQ(play(script, 2, {"--start", "Scene_Album"}), 0);
    const Difference shown = compare(readPicture(full), taken, {kDeleteBox, kSaveBox});
    EXPECT_EQ(shown.outside, 0) << "the album shows the photo pixel for pixel";
}

// Whether the trace so far shows the camera at work (a shutter, or a full album's shake).
bool cameraAtWork(const fs::path& trace) {
    std::ifstream in(trace);
    std::string line;
    while (std::getline(in, line))
        if (line.find("m_shutter.mp3") != std::string::npos || line.find("m_album_full.mp3") != std::string::npos)
            return true;
    return false;
}

// Runs the binary, waits (as long as a slow machine needs) until it takes photos, lets it go on
// for `thenFor`, and kills it; true when it was still running then.
bool runAndKill(std::vector<std::string> args, const fs::path& trace, std::chrono::milliseconds thenFor,
                const fs::path& errors) {
    args.insert(args.end(), {"--trace", trace.string()});
    std::vector<char*> argv;
    for (auto& s : args) argv.push_back(s.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!spawned) return false;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!cameraAtWork(trace) && std::chrono::steady_clock::now() < giveUp && waitpid(pid, nullptr, WNOHANG) == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(thenFor);
    const bool running = kill(pid, SIGKILL) == 0;
    int status = 0;
    waitpid(pid, &status, 0);
    return running && WIFSIGNALED(status);
}

TEST_F(AlbumE2E, KilledWhileTakingPhotosItLeavesNoHalfPhotoAndNoStrayRow) {
    // A photo every 0.7 s (the flight lasts 0.6 s), from the choice until the album is full.
    std::string script = chooseASole();
    for (double t = 4.5; t < 120; t += 0.7) script += cameraPress(t);
    std::ofstream(dir / "script.txt") << script;
    const std::vector<std::string> args = {ATELIER_BINARY, "--headless", "--store", (dir / "store.db").string(),
                                           "--script", (dir / "script.txt").string(), "--seed", "1", "--mute",
                                           "--start", "Scene_Shoes_Decoration", "--run-for", "120"};
    std::mt19937 rng(13);
    std::uniform_int_distribution<int> delayMs(0, 800);
    int killed = 0;
    for (int round = 0; round < 6; ++round) {
        const fs::path trace = dir / ("trace-" + std::to_string(round) + ".txt");
        killed += runAndKill(args, trace, std::chrono::milliseconds(delayMs(rng)), dir / "errors.txt");

        // What the kill left: every row's picture and thumbnail whole, whatever else lies there.
        for (long long id : rows()) {
            for (const char* end : {".png", "-small.png"}) {
                const fs::path p = albumFolder() / ("photo-" + std::to_string(id) + end);
                engine::Image img;
                std::string error;
                EXPECT_TRUE(engine::photo::readPng(p.string(), img, error)) << "row " << id << ": " << p << " " << error;
            }
        }
    }
    EXPECT_GT(killed, 0) << "the kills came while it ran";

    // Opened again: the album cleans up and opens; files and rows match one for one.
    ASSERT_EQ(play("", 0.5, {"--start", "Scene_Album"}), 0);
    std::set<long long> files;
    for (const auto& e : fs::directory_iterator(albumFolder())) {
        const std::string name = e.path().filename().string();
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
        long long id = 0;
        if (std::sscanf(name.c_str(), "photo-%lld.png", &id) == 1 && name.find("small") == std::string::npos)
            files.insert(id);
    }
    const std::vector<long long> kept = rows();
    EXPECT_EQ(std::set<long long>(kept.begin(), kept.end()), files);
    int cleanUps = 0;
    std::ifstream said(dir / "errors.txt");
    for (std::string line; std::getline(said, line);) cleanUps += line.find("cleaned up") != std::string::npos;
    std::printf("%d kills, %zu photos kept, %d start-ups cleaned up after a kill\n", killed, kept.size(), cleanUps);
    EXPECT_FALSE(kept.empty()) << "some photos were taken before the kills";
}

// A window of another size, on SDL's software renderer: the photo is still the canvas, drawn
// through SDL into its own picture, and it shows what the headless photo of the same moment shows.
TEST_F(AlbumE2E, InAWindowThePhotoIsStillTheWholeCanvas) {
    // The photo while the sole's sparkle is live: its stars are scaled and turned pictures.
    const std::string script = chooseASole() + cameraPress(4.9) + "6.2 quit\n";
    std::ofstream(dir / "script.txt") << script;
    auto run = [&](const std::string& store, bool window) {
        std::vector<std::string> args = {ATELIER_BINARY, "--store", (dir / store).string(), "--script",
                                         (dir / "script.txt").string(), "--seed", "1", "--ads", "none", "--mute",
                                         "--start", "Scene_Shoes_Decoration"};
        if (window) args.insert(args.end(), {"--window", "360x616"});
        else args.insert(args.begin() + 1, "--headless");
        std::vector<std::string> env;
        // Only the two drivers are ours to choose; the rest of SDL's settings (the sanitized preset's
        // EGL one) stay as the test was given them.
        for (char** e = environ; *e; ++e) {
            std::string_view v(*e);
            if (!v.starts_with("SDL_VIDEODRIVER=") && !v.starts_with("SDL_RENDER_DRIVER=")) env.emplace_back(*e);
        }
        env.emplace_back("SDL_VIDEODRIVER=offscreen");
        env.emplace_back("SDL_RENDER_DRIVER=software");
        std::vector<char*> argv, envp;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        pid_t pid = 0;
        int status = 0;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
        if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    };
    ASSERT_EQ(run("headless.db", false), 0);
    ASSERT_EQ(run("window.db", true), 0);
    const engine::Image headless = readPicture(dir / "headless-album" / "photo-1.png");
    const engine::Image window = readPicture(dir / "window-album" / "photo-1.png");
    ASSERT_EQ(window.width, 640);
    ASSERT_EQ(window.height, 1096);
    double sum = 0;
    for (size_t i = 0; i < window.rgba.size(); ++i)
        if (i % 4 != 3) sum += std::abs(int(window.rgba[i]) - int(headless.rgba[i]));
    const double mean = sum / static_cast<double>(window.rgba.size() / 4 * 3);
    std::printf("window photo against the headless one: mean %.2f levels\n", mean);
    EXPECT_LE(mean, 3.0);
}

}  // namespace
