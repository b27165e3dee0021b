// The real binary, scripted: the shoes section chosen on the selection screen, a free item of
// every category put on the shoe, the finish button and the completion panel's next button.
#include <cstdio>
#include <string>
#include <vector>

#include "game_run.h"

namespace {

using e2e::Point;
using e2e::Script;

constexpr Point kShoesSection{140, 238};
constexpr Point kCategories[] = {{100, 148}, {250, 148}, {400, 148}, {550, 148}};
constexpr Point kFirstItem{95, 913}, kSecondItem{95, 798};
constexpr Point kFinish{545, 988}, kNext{445, 578};

class ShoesE2E : public e2e::GameRun {};

TEST_F(ShoesE2E, FourCategoriesOnTheShoeThenTheFinishAndTheSelection) {
    Script s;
    s.tapAt(6.0, kShoesSection);  // the selection takes touches from about 5.4 s
    double t = 18.5;              // the shoe scene enters at 14.5 s; its buttons are home 2.7 s later
    for (int c = 0; c < 4; ++c) {
        s.tapAt(t, kCategories[c]);
        s.tapAt(t + 0.2, c % 2 ? kSecondItem : kFirstItem);
        t += 1.5;  // the copy's flight
    }
    s.tapAt(t, kFinish);
    s.tapAt(t + 4.5, kNext);  // fanfare, then the panel grows in
    ASSERT_EQ(play(s.text(), t + 6.5, {"--start", "Scene_Selection"}), 0);

    std::vector<std::string> names;
    for (auto& e : scenes()) names.push_back(e.what);
    EXPECT_EQ(names, (std::vector<std::string>{"Scene_Selection", "Scene_Loading", "Scene_Shoes_Decoration",
                                               "Scene_Selection"}));
    int sparkles = 0, finishAds = 0;
    for (auto& e : trace()) {
        sparkles += e.kind == "sound" && e.what == "m_sparking.mp3";
        finishAds += e.kind == "host" && e.what == "showSlot3";
    }
    EXPECT_EQ(sparkles, 4) << "one sparkle per item put on the shoe";
    EXPECT_EQ(finishAds, 1);
    auto kv = store();
    EXPECT_EQ(kv["level"], 4);
    EXPECT_EQ(kv["coin"], 0) << "free items cost nothing";
}

}  // namespace
