// The real binary, scripted: the first session from the splash to the loading screen, and leaving
// the game through the exit dialog.
#include <filesystem>
#include <string>
#include <vector>

#include "game_run.h"

namespace fs = std::filesystem;

namespace {

class ShellE2E : public e2e::GameRun {};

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
