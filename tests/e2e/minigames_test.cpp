// The real binary, scripted: from a locked hair style the player cannot afford, through the
// mini-game menu and a round of game 1 left to run out, home to the menu and back to the hair
// scene the menu was pushed over.
#include <string>
#include <utility>
#include <vector>

#include "game_run.h"

namespace {

class MinigamesE2E : public e2e::GameRun {
protected:
    double firstTime(const std::string& kind, const std::string& what) const {
        for (auto& t : trace())
            if (t.kind == kind && t.what == what) return t.seconds;
        return -1;
    }
    int count(const std::string& kind, const std::string& what) const {
        int n = 0;
        for (auto& t : trace()) n += t.kind == kind && t.what == what;
        return n;
    }
};

TEST_F(MinigamesE2E, ARoundLeftToRunOutLeadsBackToTheHairScene) {
    // The hair scene's styles open at 3 s; item 3 brings the coin store, whose buy finds no coins
    // and brings the mini-game offer; the menu enters at 6.5 s and its cards stand by 8.5 s; game 1
    // enters half a second after its card and its sixty ticks end 63 s after it was built; its
    // panel's home button is squashed for 0.2 s; the menu's close button bounces for 0.2 s.
    const std::string script =
        "3.0 tap 160 188\n"   // hair styles
        "3.5 tap 95 678\n"    // item 3, locked
        "5.0 tap 240 436\n"   // buy
        "6.5 tap 320 468\n"   // mini-games
        "9.0 tap 165 688\n"   // game 1
        "74.0 tap 160 358\n"  // home on the final panel
        "76.0 tap 520 948\n"; // close
    ASSERT_EQ(play(script, 77.5, {"--start", "Scene_Hairs"}), 0);

    const auto s = scenes();
    const std::vector<std::pair<std::string, double>> expected = {
        {"Scene_Hairs", 0.0}, {"miniSelection", 6.52}, {"miniPlay1", 9.52}, {"miniSelection", 74.22},
        {"Scene_Hairs", 76.22}};
    ASSERT_EQ(s.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(s[i].what, expected[i].first) << "scene " << i;
        EXPECT_NEAR(s[i].seconds, expected[i].second, 0.05) << s[i].what;
    }

    EXPECT_EQ(count("host", "cacheSlot1"), 1);
    EXPECT_NEAR(firstTime("host", "cacheSlot1"), 9.52, 0.05) << "when the game is built";
    EXPECT_EQ(count("host", "showSlot1"), 1);
    EXPECT_NEAR(firstTime("host", "showSlot1"), 9.52 + 63, 0.05) << "when time is up";
    EXPECT_NEAR(firstTime("sound", "miniGame/mg_m_finish.mp3"), 9.52 + 63, 0.05);
    EXPECT_NEAR(firstTime("music", "miniGame/mg_m_bg.mp3"), 6.52, 0.05);

    auto kv = store();
    EXPECT_EQ(kv.count("COINS"), 1u) << "the round pays its pot, even when it is empty";
    EXPECT_EQ(kv["COINS"], 0);
    EXPECT_EQ(kv["coin"], 0);
    EXPECT_EQ(kv["hairss1"], 0) << "still locked";
}

}  // namespace
