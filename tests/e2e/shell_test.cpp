// The real binary, scripted: the first session from the splash to the loading screen, and leaving
// the game through the exit dialog.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

struct TraceLine {
    double seconds;
    std::string kind, what;
};

class ShellE2E : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/atelier_shell_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the game headless with the script; returns its exit status (-1 when it did not exit).
    int play(const std::string& script, double runForSec) {
        std::ofstream(dir / "script.txt") << script;
        std::vector<std::string> args = {ATELIER_BINARY, "--headless", "--store", (dir / "store.db").string(),
                                         "--script", (dir / "script.txt").string(), "--trace",
                                         (dir / "trace.txt").string(), "--seed", "1", "--ads", "none",
                                         "--mute", "--run-for", std::to_string(runForSec)};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
        int status = 0;
        if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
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

    fs::path dir;
};

TEST_F(ShellE2E, AFirstSessionCollectsTheBonusAndLoadsTheWashing) {
    // Home enters at 1 s and its play button is full size at 6.5 s; the bonus fades in by about
    // 8 s; the selection enters about 9.5 s and its buttons take touches from about 14.9 s.
    const std::string script =
        "7.0 tap 320 478\n"    // play
        "8.5 tap 520 128\n"    // collect
        "15.5 tap 500 848\n";  // washing
    ASSERT_EQ(play(script, 24.5), 0);

    const auto s = scenes();
    const std::vector<std::pair<std::string, double>> expected = {
        {"Scene_Splash", 0.0}, {"Scene_Home", 1.0}, {"Scene_DailyBonus", 7.02},
        {"Scene_Selection", 9.52}, {"Scene_Loading", 17.5}};
    ASSERT_GE(s.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(s[i].what, expected[i].first) << "scene " << i;
        EXPECT_NEAR(s[i].seconds, expected[i].second, 0.05) << s[i].what;
    }
    // The loading screen asks for its advertisement at 6 s and starts the washing at 6.5 s, once
    // that activity is in the game.
    double adAt = -1;
    for (auto& t : trace())
        if (t.kind == "host" && t.what == "showSlot2") adAt = t.seconds;
    EXPECT_NEAR(adAt, 23.5, 0.05);
    ASSERT_LE(s.size(), expected.size() + 1);
    if (s.size() > expected.size()) {
        EXPECT_EQ(s.back().what, "Scene_Washing");
        EXPECT_NEAR(s.back().seconds, 24.0, 0.05);
    }

    auto kv = store();
    EXPECT_EQ(kv["coin"], 100);
    EXPECT_EQ(kv["DAY"], 1);
    EXPECT_EQ(kv["ARRVAL"], 1);
    EXPECT_EQ(kv["DBCOUNT"], 0);
    EXPECT_EQ(kv["level"], 1);
    EXPECT_GT(kv["DBDAY"], 20000000);

    bool cached = false;
    for (auto& t : trace())
        if (t.kind == "host" && t.what == "cacheSlot2") cached = true;
    EXPECT_TRUE(cached) << "the selection asks for the home placement";
}

TEST_F(ShellE2E, BackOpensTheExitDialogAndYesLeavesWithStatusZero) {
    const fs::path late = dir / "late.png";
    const std::string script =
        "3.0 back\n"
        "3.5 tap 215 376\n"  // yes
        "10 snap " + late.string() + "\n";
    ASSERT_EQ(play(script, 20.0), 0);
    EXPECT_FALSE(fs::exists(late)) << "the game was still running at 10 s";
    const auto s = scenes();
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s.back().what, "Scene_Home");
}

}  // namespace
