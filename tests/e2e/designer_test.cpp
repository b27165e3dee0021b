// The real binary, scripted: the designer chosen on the selection screen, a shape, a pattern, a
// neck and a waist piece, the finish button and the panel's play-again; the shape is remembered.
#include <cstdio>
#include <string>
#include <vector>

#include "game_run.h"

namespace {

using e2e::Point;
using e2e::Script;

constexpr Point kDesignerSection{140, 848};
constexpr Point kCategories[] = {{100, 288}, {250, 288}, {400, 288}, {550, 288}};
constexpr Point kSlots[] = {{80, 148}, {180, 148}};
constexpr Point kFinish{545, 988}, kPlayAgain{195, 578};

class DesignerE2E : public e2e::GameRun {};

TEST_F(DesignerE2E, AWholeGarmentThenTheFinishAndPlayAgainKeepTheShape) {
    Script s;
    s.tapAt(6.0, kDesignerSection);  // the selection takes touches from about 5.4 s
    double t = 18.5;                 // the designer enters at 14.5 s; its buttons are home 2.7 s later
    for (int c = 0; c < 4; ++c) {
        s.tapAt(t, kCategories[c]);
        s.tapAt(t + 0.2, kSlots[c == 0 ? 1 : 0]);  // shape 2, then the first of the others
        t += 1.5;
    }
    s.tapAt(t, kFinish);
    s.tapAt(t + 4.5, kPlayAgain);
    ASSERT_EQ(play(s.text(), t + 6.5, {"--start", "Scene_Selection"}), 0);

    std::vector<std::string> names;
    for (auto& e : scenes()) names.push_back(e.what);
    EXPECT_EQ(names, (std::vector<std::string>{"Scene_Selection", "Scene_Loading", "Scene_Designer",
                                               "Scene_Designer"}));
    int sparkles = 0;
    for (auto& e : trace()) sparkles += e.kind == "sound" && e.what == "m_sparking.mp3";
    EXPECT_EQ(sparkles, 4);
    auto kv = store();
    EXPECT_EQ(kv["level"], 0);
    EXPECT_EQ(kv["shape"], 1) << "shape 2 is remembered for the next design";
}

}  // namespace
