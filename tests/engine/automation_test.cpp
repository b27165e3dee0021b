// The automation pieces without SDL: script parsing and playing, the command line, the trace.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/automation/automation_options.h"
#include "engine/automation/automation_script.h"
#include "engine/automation/automation_trace.h"
#include "engine/core/node.h"
#include "engine/headless/recording.h"

using namespace engine;
using namespace engine::automation;

namespace {

// A parse error is reported with its text but does not stop the test, as ASSERT cannot be used in
// a function that returns a value. The caller then gets an empty list.
std::vector<ScriptEvent> parse(std::string_view text) {
    std::vector<ScriptEvent> events;
    std::string error;
    EXPECT_TRUE(parseScript(text, events, error)) << error;
    return events;
}

// Records what a script delivers, one readable line per step.
struct Recorder : AutomationTarget {
    // Set by play() before each frame, so every line logged carries the time of the frame that
    // delivered it.
    double now = 0;
    std::vector<std::string> log;
    void add(const std::string& what) {
        char t[16];
        std::snprintf(t, sizeof t, "%.3f ", now);
        log.push_back(t + what);
    }
    static std::string at(Point p) {
        char s[48];
        // %g drops trailing zeros, so a whole coordinate reads "5,6" and the expected lines stay
        // short.
        std::snprintf(s, sizeof s, "%g,%g", p.x, p.y);
        return s;
    }
    void touchDown(Point p) override { add("down " + at(p)); }
    void touchMove(Point p) override { add("move " + at(p)); }
    void touchUp(Point p) override { add("up " + at(p)); }
    void backKey() override { add("back"); }
    void report(const std::string& text) override { add("report " + text); }
    void enterBackground() override { add("background"); }
    void enterForeground() override { add("foreground"); }
    void snap(const std::string& file) override { add("snap " + file); }
    void quit() override { add("quit"); }
};

// Plays the script frame by frame for the given number of frames.
std::vector<std::string> play(std::string_view script, int frames, double frameSec = 0.1) {
    ScriptPlayer player(parse(script), frameSec);
    Recorder r;
    for (int i = 0; i < frames; ++i) {
        // Multiplied from the frame number and not added up, so rounding errors do not pile up
        // over the frames. The loop also goes on after a quit, which lets a test see that nothing
        // more is delivered.
        r.now = i * frameSec;
        player.deliverDue(r.now, r);
    }
    return r.log;
}

// A file that cannot be opened gives an empty string, so a missing trace shows up as a failed
// comparison.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(ScriptParser, ReadsEveryEventWithCommentsAndBlankLines) {
    auto events = parse(
        "# a warm-up\n"
        "\n"
        "0.5 tap 320 200   # the play button\n"
        "1 drag 100 100 300 150 0.5\n"
        "2 report video_watched\n"
        "2.5 snap /tmp/shot.PNG\n"
        "3 back\n"
        "3.5 background\n"
        "4 foreground\n"
        "4.5 down 1 2\n"
        "4.6 move 3 4\n"
        "4.7 up 5 6\n"
        "9 quit");
    // Thirteen lines of text give eleven events: the comment and the blank line yield none.
    ASSERT_EQ(events.size(), 11u);
    EXPECT_EQ(events[0].op, ScriptOp::Tap);
    // Lines are counted from 1 and include the comment and the blank one, so the number matches
    // what an editor shows.
    EXPECT_EQ(events[0].line, 3);
    EXPECT_EQ(events[0].at, (Point{320, 200}));
    EXPECT_EQ(events[1].op, ScriptOp::Drag);
    EXPECT_EQ(events[1].to, (Point{300, 150}));
    EXPECT_DOUBLE_EQ(events[1].dragSeconds, 0.5);
    EXPECT_EQ(events[2].text, "video_watched");
    // The ending is accepted in capitals and the name is kept as written, not lowered.
    EXPECT_EQ(events[3].text, "/tmp/shot.PNG");
    EXPECT_EQ(events[10].op, ScriptOp::Quit);
    EXPECT_DOUBLE_EQ(events[10].seconds, 9);
}

TEST(ScriptParser, KeepsScriptOrderForEqualTimesAndSortsTheRest) {
    // The event at 2 stands first in the text and must come out last, while the two at 1 keep
    // their order. That takes a stable sort, or events meant for the same moment could swap.
    auto events = parse("2 back\n1 report first\n1 report second\n");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].text, "first");
    EXPECT_EQ(events[1].text, "second");
    EXPECT_EQ(events[2].op, ScriptOp::Back);
}

TEST(ScriptParser, NamesTheFirstBadLineAndWhatIsWrong) {
    struct Case {
        const char* script;
        const char* error;
    };
    // Each message gives the line, the word at fault and often the form expected. The limits
    // differ in kind: a time may be 0 but a drag may not, "nan" is refused as no number at all,
    // and 1e300 is a number but lies too far out.
    const Case cases[] = {
        {"1 tap 1 2\n2 wobble\n", "script line 2: unknown event 'wobble'"},
        {"\n\n1 tap 10\n", "script line 3: 'tap' needs X Y"},
        {"1 tap 10 abc\n", "script line 1: 'abc' is not a number (tap X Y)"},
        {"soon tap 1 2\n", "script line 1: 'soon' is not a time in seconds (a number >= 0)"},
        {"-1 back\n", "script line 1: '-1' is not a time in seconds (a number >= 0)"},
        {"1 back now\n", "script line 1: unexpected 'now' after back"},
        {"1 snap shot.jpg\n", "script line 1: snap file 'shot.jpg' must end in .png"},
        {"1 report\n", "script line 1: 'report' needs TEXT"},
        {"1 drag 0 0 10 10 0\n", "script line 1: a drag lasts more than 0 seconds"},
        {"1 drag 0 0 10 10\n", "script line 1: 'drag' needs X1 Y1 X2 Y2 SECONDS"},
        {"1\n", "script line 1: an event is missing after the time"},
        {"1 tap nan 2\n", "script line 1: 'nan' is not a number (tap X Y)"},
        {"1 tap 1e300 2\n", "script line 1: '1e300' is not a point on the canvas (at most 100000 points out)"},
        {"1 drag 0 0 10 -1e39 1\n",
         "script line 1: '-1e39' is not a point on the canvas (at most 100000 points out)"},
        {"1 drag 0 0 10 10 1e9\n", "script line 1: a drag lasts at most 600 seconds"},
    };
    for (const Case& c : cases) {
        std::vector<ScriptEvent> events{ScriptEvent{}};
        std::string error;
        EXPECT_FALSE(parseScript(c.script, events, error)) << c.script;
        EXPECT_EQ(error, c.error) << c.script;
        EXPECT_EQ(events.size(), 1u) << "a failed parse leaves the output alone";
    }
}

TEST(ScriptParser, UnreadableFileIsAnErrorNamingIt) {
    std::vector<ScriptEvent> events;
    std::string error;
    // The error names the file, as there is no script line to point at.
    EXPECT_FALSE(loadScript("/nonexistent/script.txt", events, error));
    EXPECT_EQ(error, "cannot read script '/nonexistent/script.txt'");
    // A folder opens like a file on Linux and reads as nothing: not an empty script.
    const std::string folder = ::testing::TempDir();
    EXPECT_FALSE(loadScript(folder, events, error));
    EXPECT_EQ(error, "cannot read script '" + folder + "': it is a folder");
}

TEST(ScriptPlayer, TapIsADownAndOneFrameLaterAnUp) {
    // Frames come every 0.1 s, so the tap at 0.2 falls on frame 2 and its release on frame 3. The
    // press is thus held across a frame and never begins and ends within the same one.
    EXPECT_EQ(play("0.2 tap 5 6\n", 6),
              (std::vector<std::string>{"0.200 down 5,6", "0.300 up 5,6"}));
    // Between frames: the down waits for the next frame, the up for the one after.
    EXPECT_EQ(play("0.25 tap 5 6\n", 6),
              (std::vector<std::string>{"0.300 down 5,6", "0.400 up 5,6"}));
}

TEST(ScriptPlayer, DragMovesEveryFrameAlongTheLineAndEndsOnItsEnd) {
    // The position follows the share of time gone by: at 0.1 of 0.4 s a quarter of the way, 10,5.
    // The final move and the up share the frame at 0.4, so the finger reaches the end point before
    // it lifts, and the later frames add nothing.
    EXPECT_EQ(play("0 drag 0 0 40 20 0.4\n", 8),
              (std::vector<std::string>{"0.000 down 0,0", "0.100 move 10,5", "0.200 move 20,10",
                                        "0.300 move 30,15", "0.400 move 40,20", "0.400 up 40,20"}));
}

TEST(ScriptPlayer, DeliversInTimeOrderAndStopsAtQuit) {
    // Three events fall due at 0.3. The script order decides: back runs, then quit, and the report
    // written after quit is dropped although its time has come too.
    EXPECT_EQ(play("0.3 back\n0.1 snap a.png\n0.3 quit\n0.3 report late\n0.5 background\n", 8),
              (std::vector<std::string>{"0.100 snap a.png", "0.300 back", "0.300 quit"}));
    ScriptPlayer player(parse("1 quit\n"), 0.1);
    // Known from the script alone, before any event has been delivered.
    EXPECT_TRUE(player.quits());
}

TEST(RunOptions, ReadsTheWholeCommandLine) {
    const char* argv[] = {"atelier", "--headless", "--store", "s.db", "--seed", "42", "--start", "Scene_Home",
                          "--script", "play.txt", "--snap", "0.5:a.png", "--snap", "2:b.png", "--run-for", "3.5",
                          "--trace", "t.txt", "--ads", "sim", "--mute", "--no-links", "--assets", "art", "--lang", "pt_BR"};
    RunOptions o;
    std::string error;
    // The count includes argv[0], the program name, which is not read as an option.
    ASSERT_TRUE(parseOptions(std::size(argv), argv, o, error)) << error;
    EXPECT_TRUE(o.headless && o.mute && o.noLinks);
    EXPECT_EQ(o.storePath, "s.db");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.startScene, "Scene_Home");
    EXPECT_EQ(o.scriptPath, "play.txt");
    // The option may be repeated; each use adds a picture in the order given and does not replace
    // the one before.
    ASSERT_EQ(o.snaps.size(), 2u);
    EXPECT_DOUBLE_EQ(o.snaps[0].seconds, 0.5);
    EXPECT_EQ(o.snaps[1].file, "b.png");
    EXPECT_EQ(o.runForSec, 3.5);
    EXPECT_EQ(o.tracePath, "t.txt");
    EXPECT_EQ(o.ads, AdsMode::Sim);
    EXPECT_EQ(o.assetsDir, "art");
    EXPECT_EQ(o.language, "pt_BR");

    const char* plain[] = {"atelier"};
    // A new object and not o, so the checks below see the defaults and nothing left from the long
    // command line.
    RunOptions d;
    ASSERT_TRUE(parseOptions(1, plain, d, error));
    EXPECT_FALSE(d.headless || d.seed || d.runForSec);
    EXPECT_EQ(d.ads, AdsMode::None);  // no ad cards unless asked for
}

TEST(RunOptions, RefusesBadArgumentsByName) {
    struct Case {
        std::vector<const char*> args;
        const char* error;
    };
    // A value is taken as it comes even when it starts with a dash: "-3" after --seed is refused
    // as a number, not reported as a missing value. Only an option at the very end of the line,
    // like --store here, lacks one.
    const Case cases[] = {
        {{"--wobble"}, "unknown argument '--wobble' (try --help)"},
        {{"--store"}, "--store needs a value"},
        {{"--seed", "-3"}, "--seed takes a whole number >= 0, not '-3'"},
        {{"--run-for", "soon"}, "--run-for takes seconds (a number >= 0), not 'soon'"},
        {{"--snap", "a.png"}, "--snap takes SECONDS:FILE.png, not 'a.png'"},
        {{"--snap", "1:a.jpg"}, "--snap file 'a.jpg' must end in .png"},
        {{"--ads", "real"}, "--ads takes none or sim, not 'real'"},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv{"atelier"};
        // The arguments go behind a program name, laid out as main() would receive them.
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        RunOptions o;
        std::string error;
        EXPECT_FALSE(parseOptions(static_cast<int>(argv.size()), argv.data(), o, error));
        EXPECT_EQ(error, c.error);
    }
}

// Gives each test an open trace on a temporary file and a clock that it sets by hand through now,
// so the times in the expected text are exact.
class TraceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time from writing to one
        // another's file.
        path_ = (std::filesystem::temp_directory_path() /
                 ("automation_trace_" + std::to_string(::getpid()) + ".txt")).string();
        std::string error;
        // The clock reads the member each time it is asked, so changing now in a test affects the
        // next line written. ASSERT in SetUp keeps the test body from running when the file cannot
        // be opened.
        ASSERT_TRUE(trace.open(path_, [this] { return now; }, error)) << error;
    }
    void TearDown() override { std::filesystem::remove(path_); }
    // Reads the file while the trace is still open, so every line has to be written out at once; a
    // trace that held lines back in a buffer would look empty here.
    std::string lines() { return readFile(path_); }

    // Declared before trace, and members are destroyed in reverse order, so the value the clock
    // reads outlives the trace that calls it.
    double now = 0;
    Trace trace;
    std::string path_;
};

TEST_F(TraceTest, SettingsLogOnlySetsThatChangeAStoredValue) {
    headless::MemorySettings store;
    TracingSettings settings(store, trace);
    // Times are written with two decimals, so 1.004 appears as 1.00.
    now = 1.004;
    settings.setInt("coin", 0);  // absent before: a change, though it equals the default
    settings.setInt("coin", 0);
    settings.setInt("coin", -50);
    now = 2.5;
    // Logged even though false is the usual default, since the key was not stored before. The
    // trace writes a bool as 0 or 1.
    settings.setBool("Video_Watched", false);
    settings.setBool("Video_Watched", false);
    settings.setBool("Video_Watched", true);
    // The wrapper passes the values on, so the real store holds the last one set.
    EXPECT_EQ(store.getInt("coin"), -50);
    // Six sets leave four lines: the second 0 and the second false change nothing.
    EXPECT_EQ(lines(), "1.00 set coin 0\n1.00 set coin -50\n2.50 set Video_Watched 0\n2.50 set Video_Watched 1\n");
}

TEST_F(TraceTest, AudioHostAndHostMessagesAreTracedAndReportsStillArrive) {
    headless::RecordingAudio audio;
    headless::RecordingHost host;
    TracingAudio tracedAudio(audio, trace);
    TracingHost tracedHost(host, trace);
    std::string got;
    // The handler is given to the wrapper, while the report below is delivered on the inner host.
    // It arrives only if the wrapper hands the handler on.
    tracedHost.setReportHandler([&](const Value& v) { got = std::get<ValueMap>(v).at("test_response"); });

    now = 0.5;
    tracedAudio.playMusic("m_bg.mp3", true);
    // The id has to be one the inner audio understands, because stopEffect passes it back through
    // the wrapper.
    int id = tracedAudio.playEffect("m_click.mp3");
    tracedAudio.stopEffect(id);
    tracedAudio.stopMusic();
    now = 6;
    tracedHost.noteMessage("showSlot2");
    tracedHost.cacheAd("gameover");
    tracedHost.showAd("home");
    tracedHost.openUrl("market://details?id=x");
    host.deliverReport(ValueMap{{"test_response", "video_watched"}});

    EXPECT_EQ(got, "video_watched");
    // Stopping an effect reaches the inner audio but leaves no line in the trace below, and the
    // same goes for the delivered report.
    EXPECT_EQ(audio.count("stopEffect"), 1);
    EXPECT_EQ(host.count("url", "market://details?id=x"), 1);
    EXPECT_EQ(lines(),
              "0.50 music m_bg.mp3\n0.50 sound m_click.mp3\n0.50 music stop\n6.00 host showSlot2\n"
              "6.00 ad cache gameover\n6.00 ad show home\n6.00 url market://details?id=x\n");
}

TEST(TraceScene, NamesAnUnnamedSceneByItsLayerClass) {
    struct Scene_Example : Layer {};
    Scene scene;
    scene.addChild(std::make_unique<Scene_Example>());
    // Looks for a part of the name and not an exact match, since the class is local to this test
    // and its full name may carry more around it.
    EXPECT_NE(sceneTraceName(scene).find("Scene_Example"), std::string::npos);
    // A name given to the scene wins over the class of its layer.
    scene.setName("Named");
    EXPECT_EQ(sceneTraceName(scene), "Named");
}
