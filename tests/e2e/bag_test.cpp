// The real binary, scripted: the bag section chosen on the selection screen and played by touch,
// its eight steps, a button, a pearl and a strap, the finish button and the completion panel's
// next button.
#include "tailoring_run.h"

namespace {

using namespace e2e;

constexpr TailoringTouches kBagTouches{
    .sprayFirst = kSprayRest,
    .wrinkle = {400, 648},
    .ironMoves = 113,
    .scissorsAt = {{{520, 288}, {510, 868}, {170, 888}, {140, 468}}},
    .cutSec = {2.5, 8.5, 2.0, 7.5},
};
constexpr Point kBag{320, 698}, kNeedleHome{320, 298}, kNeedleRest{320, 288};
constexpr Point kButtons{160, 288}, kPearls{320, 288}, kStraps{480, 288};
constexpr Point kBagSection{507, 548};

class BagE2E : public TailoringE2E {};

TEST_F(BagE2E, TheWholeSectionPaysItsCoinsAndEndsAtTheSelection) {
    Script s(15.6);  // the bag scene enters at 14.5 s, its tools on the tray, and takes touches once it has faded in
    s.tapAt(6.0, kBagSection);  // the selection takes touches from about 5.4 s
    tailor(s, kBagTouches);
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
    decorate(s, kButtons, kFirstItem);
    decorate(s, kPearls, kSecondItem);
    decorate(s, kStraps, kFirstItem);
    finishAndGoOn(s);
    ASSERT_EQ(play(s.text(), s.now() + 1.5, {"--start", "Scene_Selection"}), 0);

    expectFullRun("Scene_Bag_Decoration");
}

}  // namespace
