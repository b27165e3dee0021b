// The real binary, scripted: the bag section chosen on the selection screen and played by touch,
// its eight steps, a button, a pearl and a strap, the finish button and the completion panel's
// next button.
#include <string>
#include <vector>

#include "game_run.h"

namespace {

using e2e::Point;
using e2e::Script;

constexpr Point kSprayTray{120, 288}, kIronTray{270, 288}, kPinTray{420, 288};
constexpr Point kSpots[] = {{270, 648}, {490, 488}, {490, 648}};
constexpr Point kWrinkle{520, 648};
constexpr Point kMarks[] = {{160, 898}, {530, 898}, {160, 528}, {530, 528}};
// Each cut starts where the one before left the scissors.
constexpr Point kScissorsAt[] = {{520, 288}, {510, 868}, {170, 888}, {140, 468}};
constexpr double kCutSec[] = {2.5, 8.5, 2.0, 7.5};
constexpr Point kBag{320, 698}, kNeedleHome{320, 298}, kNeedleRest{320, 288};
constexpr Point kButtons{160, 288}, kPearls{320, 288}, kStraps{480, 288}, kFirstItem{80, 148}, kSecondItem{180, 148};
constexpr Point kBagSection{507, 548};
constexpr Point kFinish{545, 988}, kNext{445, 578};

class BagE2E : public e2e::GameRun {};

TEST_F(BagE2E, TheWholeSectionPaysItsCoinsAndEndsAtTheSelection) {
    Script s(15.6);  // the bag scene enters at 14.5 s, its tools on the tray, and takes touches once it has faded in
    s.tapAt(6.0, kBagSection);  // the selection takes touches from about 5.4 s
    for (Point spot : kSpots) {
        s.drag(kSprayTray, spot);
        s.wait(4.0);  // to the spot, four puffs, home
    }
    s.drag(kIronTray, kWrinkle, 113);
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
    s.wait(4.0);  // scraps fade, tools leave
    s.tap(kBag, 0.2);
    s.wait(0.4);
    s.tap(kBag, 0.2);
    s.wait(0.9);  // the needle comes in
    s.drag(kNeedleHome, kBag);
    s.wait(6.2);
    s.drag(kNeedleRest, kBag);
    s.wait(6.2);
    s.wait(1.6);  // the category buttons come in
    s.tap(kButtons, 0.2);
    s.tap(kFirstItem, 0.2);
    s.wait(1.2);
    s.tap(kPearls, 0.2);
    s.tap(kSecondItem, 0.2);
    s.wait(1.2);
    s.tap(kStraps, 0.2);
    s.tap(kFirstItem, 0.2);
    s.wait(1.2);
    s.tap(kFinish, 0.2);
    s.wait(4.4);  // fanfare, then the panel grows in
    s.tap(kNext, 0.2);
    ASSERT_EQ(play(s.text(), s.now() + 1.5, {"--start", "Scene_Selection"}), 0);

    std::vector<std::string> names;
    for (auto& t : scenes()) names.push_back(t.what);
    EXPECT_EQ(names,
              (std::vector<std::string>{"Scene_Selection", "Scene_Loading", "Scene_Bag_Decoration", "Scene_Selection"}));
    EXPECT_EQ(store()["coin"], 105) << "5 for the ironing, 20 a pin, 5 a cut";

    int finishAds = 0;
    for (auto& t : trace()) finishAds += t.kind == "host" && t.what == "showSlot3";
    EXPECT_EQ(finishAds, 1) << "the finish button asks for the placement";
}

}  // namespace
