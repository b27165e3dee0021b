// The real binary, scripted: from the mini-game menu, a round each of games 2, 3 and 4 played by
// touch to its final panel and home to the menu again; each round pays its coins into the pot.
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game_run.h"

namespace {

class Minigames234E2E : public e2e::GameRun {
protected:
    int count(const std::string& kind, const std::string& what) const {
        int n = 0;
        for (auto& t : trace()) n += t.kind == kind && t.what == what;
        return n;
    }
    // The values written to the pot, in order ("<seconds> set COINS <value>" in the trace).
    std::vector<long long> potWrites() const {
        std::vector<long long> out;
        std::ifstream in(dir / "trace.txt");
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            double at = 0;
            std::string kind, key;
            long long value = 0;
            if (fields >> at >> kind >> key >> value && kind == "set" && key == "COINS") out.push_back(value);
        }
        return out;
    }
};

TEST_F(Minigames234E2E, ARoundOfEachGameByTouchPaysItsCoinsAndLeadsBackToTheMenu) {
    // A card starts its game 0.52 s after the tap; play starts 3.5 s after the game is built and
    // time is up 63 s after; the panel's home button then leads to the menu in 0.22 s, whose cards
    // stand 2 s later.
    std::ostringstream script;
    script << "2.5 tap 465 498\n";  // game 2, built at 3.02
    script << "6.71 tap 320 200\n";  // freezes the first dart over the outline
    script << "67.5 tap 160 358\n";  // home
    script << "70.2 tap 165 498\n";  // game 3, built at 70.72
    for (int swipe = 0; swipe < 20; ++swipe)  // right and left in turn: one of each pair sorts
        script << 74.5 + 0.6 * swipe << " drag 320 408 " << (swipe % 2 ? 100 : 540) << " 408 0.2\n";
    script << "135.2 tap 160 358\n";  // home
    script << "138.0 tap 465 688\n";  // game 4, built at 138.52, its flies out from 142.52
    for (int tap = 0; tap < 60; ++tap) script << 143.0 + 0.25 * tap << " tap 320 700\n";
    script << "203.0 tap 160 358\n";  // home
    // The menu is only ever pushed over an activity: it starts over one.
    ASSERT_EQ(play(script.str(), 204.0, {"--start", "miniSelection"}), 0);

    const auto s = scenes();
    const std::vector<std::pair<std::string, double>> expected = {
        {"Scene_Hairs", 0.0},      {"miniSelection", 0.0},    {"miniPlay2", 3.02},   {"miniSelection", 67.72}, {"miniPlay3", 70.72},
        {"miniSelection", 135.42}, {"miniPlay4", 138.52}, {"miniSelection", 203.22}};
    ASSERT_EQ(s.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(s[i].what, expected[i].first) << "scene " << i;
        EXPECT_NEAR(s[i].seconds, expected[i].second, 0.05) << s[i].what;
    }
    EXPECT_EQ(count("host", "showSlot1"), 3);
    EXPECT_EQ(count("sound", "miniGame/mg_m_finish.mp3"), 3);
    EXPECT_EQ(count("sound", "miniGame/mg_m_done.mp3"), 1) << "one animal caught";

    // The pot after each round: one catch is 3 coins; the sorting and the swatting earn some.
    const std::vector<long long> pot = potWrites();
    ASSERT_EQ(pot.size(), 3u);
    EXPECT_EQ(pot[0], 3);
    EXPECT_GT(pot[1], pot[0]);
    EXPECT_GT(pot[2], pot[1]);
    EXPECT_EQ(store()["COINS"], pot[2]);
    EXPECT_EQ(store().count("coin"), 0u) << "the wallet is the activities' to fill";
}

}  // namespace
