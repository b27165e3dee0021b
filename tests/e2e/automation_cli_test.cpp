// The automation interface of the real binary: refusals before anything runs, the trace of the
// first seconds, snapshots, and the desktop host's link check.
#include <gtest/gtest.h>
#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../../engine/sdl/link_policy.h"
#include "tests/support/scratch_folder.h"

// Runs the game as a child process and judges it from outside, by its exit status, what it wrote
// to stderr and the files it left behind. Each fixture test goes through run(), which builds the
// arguments and environment, spawns the binary, waits for it to end and only then reads the
// captured text. Script, trace, snapshots and store share one scratch folder, so a test writes its
// script there before the run and looks for results there after it. The link test at the end needs
// no process and calls the policy function directly.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// A failed spawn or a death by signal leaves status at -1, so a crash cannot pass for any of the
// expected codes 0, 1 and 2.
struct Outcome {
    int status = -1;  // exit status, -1 when it did not exit by itself
    std::string err;
};

// A file that cannot be opened reads as an empty string. Binary mode keeps PNG bytes unchanged.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class AutomationE2E : public ::testing::Test {
protected:
    // Runs the binary with its store in the test folder and stderr captured; env lists variables
    // to drop ("-NAME") or set ("NAME=value").
    Outcome run(std::vector<std::string> args, const std::vector<std::string>& env = {}) {
        // These go in front because argv[0] must be the binary's path; the test's own arguments
        // follow.
        args.insert(args.begin(), {ATELIER_BINARY, "--store", (dir / "store.db").string(), "--mute", "--no-links"});
        // The pointers refer to the strings' own buffers, so args must not change from here until
        // the spawn.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> vars;
        for (char** e = environ; *e; ++e) vars.emplace_back(*e);
        for (const auto& change : env) {
            std::string name = change[0] == '-' ? change.substr(1) : change.substr(0, change.find('='));
            // The "=" in the prefix keeps a longer name with the same beginning from being dropped
            // too. Removing before adding means a set variable appears once: "DISPLAY=" drops the
            // inherited value and then adds an empty one.
            std::erase_if(vars, [&](const std::string& v) { return v.rfind(name + "=", 0) == 0; });
            if (change[0] != '-') vars.push_back(change);
        }
        // Built after the last edit of vars, since adding or erasing strings would leave these
        // pointers dangling.
        std::vector<char*> envp;
        for (auto& v : vars) envp.push_back(v.data());
        envp.push_back(nullptr);

        std::string errPath = (dir / "stderr.txt").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Descriptor 2 is opened in the child only. Truncation matters when one test runs the
        // binary twice: each Outcome then holds just its own messages.
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        Outcome r;
        pid_t pid = 0;
        int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) return r;
        int status = 0;
        if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) r.status = WEXITSTATUS(status);
        r.err = readFile(errPath);
        return r;
    }
    std::string path(const char* name) const { return (dir / name).string(); }

    // Must stay declared before dir, which is initialised from it; members are initialised in
    // declaration order.
    test_support::ScratchFolder scratch{"atelier_automation"};
    const fs::path dir = scratch.path();
};

}  // namespace

TEST_F(AutomationE2E, BadScriptLineStopsBeforeAnythingRuns) {
    std::ofstream(dir / "script.txt") << "# warm up\n0.5 tap 320 200\n2 wobble 1\n3 quit\n";
    Outcome r = run({"--headless", "--script", path("script.txt"), "--trace", path("trace.txt"), "--run-for", "3"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("script line 3: unknown event 'wobble'"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(dir / "trace.txt")) << "nothing ran, so nothing was traced";
    EXPECT_FALSE(fs::exists(dir / "store.db"));
}

TEST_F(AutomationE2E, UnknownStartSceneListsTheKnownOnes) {
    Outcome r = run({"--headless", "--start", "Nope", "--run-for", "1"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("unknown scene 'Nope'"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Scene_Splash"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Scene_Home"), std::string::npos) << r.err;
}

TEST_F(AutomationE2E, HeadlessRunWithoutAnEndIsRefused) {
    Outcome r = run({"--headless"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--run-for"), std::string::npos) << r.err;
}

TEST_F(AutomationE2E, NoDisplayPointsToHeadless) {
    // Unset, or set to nothing: either way there is no display to name.
    const std::vector<std::string> environments[] = {{"-DISPLAY", "-WAYLAND_DISPLAY", "-SDL_VIDEODRIVER"},
                                                      {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="}};
    // No --headless here, so a display is needed. SDL_VIDEODRIVER is cleared as well because it
    // could pick a driver that works without one.
    for (const auto& env : environments) {
        Outcome r = run({"--run-for", "1"}, env);
        // A missing display gives 1, whereas the refused scripts and arguments above give 2.
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("neither DISPLAY nor WAYLAND_DISPLAY is set"), std::string::npos) << r.err;
    }
}

TEST_F(AutomationE2E, FirstSecondsAreTracedAndSnappedAtTheCanvasSize) {
    // Each --snap value is a time and a path joined by a colon. The first falls within the splash,
    // the second half a second after the home scene enters.
    Outcome r = run({"--headless", "--run-for", "3", "--trace", path("trace.txt"), "--snap", "0.5:" + path("splash.png"),
                 "--snap", "1.5:" + path("fade.png")});
    ASSERT_EQ(r.status, 0) << r.err;
    std::string trace = readFile(dir / "trace.txt");
    EXPECT_EQ(trace.rfind("0.00 scene Scene_Splash\n", 0), 0u) << trace;
    EXPECT_NE(trace.find("1.00 scene Scene_Home\n"), std::string::npos) << trace;
    for (const char* shot : {"splash.png", "fade.png"}) {
        // The PNG header: signature, then IHDR with width and height, big-endian.
        std::string png = readFile(dir / shot);
        // Width sits in bytes 16 to 19 and height in 20 to 23, so be32 needs at least 24 bytes to
        // stay in range.
        ASSERT_GE(png.size(), 24u) << shot;
        auto be32 = [&](size_t at) {
            // The cast to uint8_t comes first because char may be signed. The width 640 is stored
            // as 00 00 02 80, and a sign-extended 80 would spoil the upper bytes.
            return (uint32_t(uint8_t(png[at])) << 24) | (uint32_t(uint8_t(png[at + 1])) << 16) |
                   (uint32_t(uint8_t(png[at + 2])) << 8) | uint32_t(uint8_t(png[at + 3]));
        };
        EXPECT_EQ(png.substr(1, 3), "PNG");
        EXPECT_EQ(be32(16), 640u) << shot;
        EXPECT_EQ(be32(20), 1096u) << shot;
    }
}

TEST_F(AutomationE2E, StartSceneRunsFirstAtTimeZero) {
    Outcome r = run({"--headless", "--start", "Scene_Home", "--run-for", "0.5", "--trace", path("trace.txt")});
    ASSERT_EQ(r.status, 0) << r.err;
    // The screen builds (and may start its music) before it enters.
    std::string trace = readFile(dir / "trace.txt");
    // Finds the first scene entry whatever lines precede it. The match begins at the space after
    // the time, so stepping back 4 characters reaches the start of "0.00".
    size_t firstScene = trace.find(" scene ");
    ASSERT_NE(firstScene, std::string::npos) << trace;
    const std::string expected = "0.00 scene Scene_Home\n";
    EXPECT_EQ(trace.substr(firstScene - 4, expected.size()), expected) << trace;
    EXPECT_EQ(trace.find("Scene_Splash"), std::string::npos) << trace;
}

TEST_F(AutomationE2E, BackgroundStopsTheGameUntilForeground) {
    std::ofstream(dir / "script.txt") << "0.5 background\n2.5 foreground\n";
    Outcome r = run({"--headless", "--script", path("script.txt"), "--run-for", "4", "--trace", path("trace.txt")});
    ASSERT_EQ(r.status, 0) << r.err;
    // The splash's second is 0.5 s before and 0.5 s after the two seconds away.
    std::string trace = readFile(dir / "trace.txt");
    // The trace clock runs on while the game is away: 0.5 + 2.0 + 0.5 gives 3.00, where an
    // uninterrupted run enters the home scene at 1.00.
    EXPECT_NE(trace.find("3.00 scene Scene_Home\n"), std::string::npos) << trace;
}

TEST(DesktopLinks, OnlySecureWebAndStoreLinksAreOpened) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // A hex escape swallows any hex digits that follow it, so the letter after one must not be a
    // to f; the g and n here end theirs. The accented address passes because it is
    // percent-encoded, while raw non-ASCII bytes are refused.
    const Case cases[] = {
        {"https://play.google.com/store/apps/details?id=com.tinyatelier.game", true},
        {"market://details?id=com.tinyatelier.game", true},
        {"http://example.com/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"HTTPS://example.com/", false},
        {"https://", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--flag", false},
        {"market://details?id=x\x7f", false},
        {"https://example.com/\xe2\x80\xaegpj.exe", false},  // a right-to-left override disguises it
        {"https://example.com/\xc2\x85next", false},          // a C1 line break
        {"https://example.com/caf%C3%A9", true},
        {" https://example.com/", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::sdl::isAllowedLink(c.url), c.allowed) << c.url;
}
