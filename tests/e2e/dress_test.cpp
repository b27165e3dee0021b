// The real binary, scripted: the dress section chosen on the selection screen and played by touch,
// its five steps, a pocket and a design, the finish button and the completion panel's next button.
#include <string>
#include <vector>

#include "game_run.h"

namespace {

using e2e::Point;
using e2e::Script;

constexpr Point kSprayTray{100, 288}, kSprayRest{120, 288}, kIronTray{270, 288}, kPinTray{420, 288};
constexpr Point kSpots[] = {{270, 648}, {490, 488}, {490, 648}};
constexpr Point kWrinkle{320, 648};
constexpr Point kMarks[] = {{160, 898}, {530, 898}, {160, 528}, {530, 528}};
// Each cut starts where the one before left the scissors.
constexpr Point kScissorsAt[] = {{520, 288}, {466, 608}, {370, 818}, {150, 618}};
constexpr double kCutSec[] = {6.0, 6.0, 4.5, 3.0};
constexpr Point kPockets{160, 288}, kDesigns{480, 288}, kFirstItem{80, 148}, kSecondItem{180, 148};
constexpr Point kDressSection{130, 548};
constexpr Point kFinish{545, 988}, kNext{445, 578};

class DressE2E : public e2e::GameRun {};

TEST_F(DressE2E, TheWholeSectionPaysItsCoinsAndEndsAtTheSelection) {
    Script s(18.3);  // the dress scene enters at 14.5 s; its tools are on the tray 3.7 s later
    s.tapAt(6.0, kDressSection);  // the selection takes touches from about 5.4 s
    s.drag(kSprayTray, kSpots[0]);
    s.wait(4.0);  // to the spot, four puffs, home
    for (int d = 1; d < 3; ++d) {
        s.drag(kSprayRest, kSpots[d]);
        s.wait(4.0);
    }
    s.drag(kIronTray, kWrinkle, 226);
    s.wait(3.0);  // the iron goes home, the pin marks fade in
    for (Point mark : kMarks) {
        s.drag(kPinTray, mark);
        s.wait(0.6);
    }
    s.wait(0.4);
    for (int n = 0; n < 4; ++n) {
        s.tap(kScissorsAt[n], 0.2);
        s.wait(kCutSec[n]);
    }
    s.wait(5.8);  // scraps fade, tools leave, the category buttons come in
    s.tap(kPockets, 0.2);
    s.tap(kFirstItem, 0.2);
    s.wait(1.2);
    s.tap(kDesigns, 0.2);
    s.tap(kSecondItem, 0.2);
    s.wait(1.2);
    const double finished = s.now();
    s.tap(kFinish, 0.2);
    s.wait(4.4);  // fanfare, then the panel grows in
    s.tap(kNext, 0.2);
    ASSERT_EQ(play(s.text(), s.now() + 1.5, {"--start", "Scene_Selection"}), 0);

    std::vector<std::string> names;
    for (auto& t : scenes()) names.push_back(t.what);
    EXPECT_EQ(names,
              (std::vector<std::string>{"Scene_Selection", "Scene_Loading", "Scene_Dress_Decoration", "Scene_Selection"}));
    EXPECT_EQ(store()["coin"], 105) << "5 for the ironing, 20 a pin, 5 a cut";

    int finishAds = 0, cheers = 0;
    for (auto& t : trace()) {
        finishAds += t.kind == "host" && t.what == "showSlot3";
        cheers += t.kind == "sound" && t.what == "m_scene_done.mp3" && t.seconds > finished;
    }
    EXPECT_EQ(finishAds, 1) << "the finish button asks for the placement";
    EXPECT_EQ(cheers, 1) << "the completion panel's fanfare";
}

}  // namespace
