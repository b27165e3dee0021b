#pragma once
// Runs the real binary headless by script, with its store, trace and seed in a fresh folder, and
// reads back what it left: the trace lines and the stored integers.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"

extern char** environ;

namespace e2e {

namespace fs = std::filesystem;

struct Point {
    double x, y;
};

// A script written the way a finger moves: one touch movement a frame, times carried along.
class Script {
public:
    explicit Script(double startSec = 0) : t_(startSec) {}
    void tapAt(double sec, Point p) { line(sec, "tap", p); }  // at a time of its own
    void tap(Point p, double thenSec = 0.1) {
        line(t_, "tap", p);
        t_ += thenSec;
    }
    void down(Point p) { line(t_, "down", p); }
    void up(Point p) { line(t_, "up", p); }
    void rub(Point p, int moves) {
        for (int i = 0; i < moves; ++i) {
            t_ += kFrameSec;
            line(t_, "move", p);
        }
    }
    // Down at the tool, movements over the target, up there.
    void drag(Point tool, Point target, int moves = 1, double thenSec = 0) {
        down(tool);
        rub(target, moves);
        up(target);
        t_ += thenSec;
    }
    void wait(double sec) { t_ += sec; }
    double now() const { return t_; }
    const std::string& text() const { return text_; }

private:
    static constexpr double kFrameSec = 1.0 / 60;
    void line(double sec, const char* event, Point p) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "%.4f %s %.0f %.0f\n", sec, event, p.x, p.y);
        text_ += buf;
    }
    double t_;
    std::string text_;
};

struct TraceLine {
    double seconds;
    std::string kind, what;
};

class GameRun : public ::testing::Test {
protected:
    void TearDown() override {
        if (HasFailure() && !errors().empty()) std::fprintf(stderr, "the game's stderr:\n%s", errors().c_str());
    }

    // Runs the game headless with the script (and any further options, e.g. "--start", NAME);
    // returns its exit status (-1 when it did not exit). Its stderr goes to the folder (errors()).
    int play(const std::string& script, double runForSec, const std::vector<std::string>& more = {}) {
        std::ofstream(dir / "script.txt") << script;
        std::vector<std::string> args = {ATELIER_BINARY, "--headless", "--store", (dir / "store.db").string(),
                                         "--script", (dir / "script.txt").string(), "--trace",
                                         (dir / "trace.txt").string(), "--seed", "1", "--ads", "none",
                                         "--mute", "--run-for", std::to_string(runForSec)};
        args.insert(args.end(), more.begin(), more.end());
        keepForReplay(args);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const std::string errPath = (dir / "stderr.txt").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) return -1;
        int status = 0;
        if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }

    // What the last run wrote on stderr.
    std::string errors() const {
        std::ifstream in(dir / "stderr.txt", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::vector<TraceLine> trace() const {
        std::vector<TraceLine> out;
        std::ifstream in(dir / "trace.txt");
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            TraceLine t;
            if (fields >> t.seconds >> t.kind >> t.what) out.push_back(t);
        }
        return out;
    }
    std::vector<TraceLine> scenes() const {
        std::vector<TraceLine> out;
        for (auto& t : trace())
            if (t.kind == "scene") out.push_back(t);
        return out;
    }

    // Every integer the store holds, read as the game's settings table lays it out.
    std::map<std::string, long long> store() const {
        std::map<std::string, long long> out;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2((dir / "store.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            return out;
        }
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM settings WHERE type = 'int'", -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW)
                out[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] = sqlite3_column_int64(st, 1);
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        return out;
    }

    test_support::ScratchFolder scratch{"atelier_e2e"};
    const fs::path dir = scratch.path();

private:
    // tools/replay-compare sets ATELIER_REPLAY_CAPTURE to a folder: each run's script, arguments
    // (after the binary, one a line) and starting store are kept there, one folder per run, so the
    // same runs can be replayed with another binary.
    void keepForReplay(const std::vector<std::string>& args) {
        const char* root = std::getenv("ATELIER_REPLAY_CAPTURE");
        if (root == nullptr || *root == '\0') return;
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const fs::path out = fs::path(root) / (std::string(test->test_suite_name()) + "." + test->name() + "." +
                                               std::to_string(runs_++));
        fs::create_directories(out);
        fs::copy_file(dir / "script.txt", out / "script.txt", fs::copy_options::overwrite_existing);
        if (fs::exists(dir / "store.db"))
            fs::copy_file(dir / "store.db", out / "store0.db", fs::copy_options::overwrite_existing);
        std::ofstream list(out / "args.txt");
        for (size_t i = 1; i < args.size(); ++i) list << args[i] << "\n";
    }
    int runs_ = 0;
};

}  // namespace e2e
