// The real binary, scripted: the dress section chosen on the selection screen and played by touch,
// its five steps, a pocket and a design, the finish button and the completion panel's next button.
#include "tailoring_run.h"

namespace {

using namespace e2e;

constexpr TailoringTouches kDress{
    .sprayFirst = {100, 288},
    .wrinkle = {320, 648},
    .ironMoves = 226,
    .scissorsAt = {{{520, 288}, {466, 608}, {370, 818}, {150, 618}}},
    .cutSec = {6.0, 6.0, 4.5, 3.0},
};
constexpr Point kPockets{160, 288}, kDesigns{480, 288};
constexpr Point kDressSection{130, 548};

class DressE2E : public TailoringE2E {};

TEST_F(DressE2E, TheWholeSectionPaysItsCoinsAndEndsAtTheSelection) {
    Script s(18.3);  // the dress scene enters at 14.5 s; its tools are on the tray 3.7 s later
    s.tapAt(6.0, kDressSection);  // the selection takes touches from about 5.4 s
    tailor(s, kDress);
    s.wait(5.8);  // scraps fade, tools leave, the category buttons come in
    decorate(s, kPockets, kFirstItem);
    decorate(s, kDesigns, kSecondItem);
    const double finished = s.now();
    finishAndGoOn(s);
    ASSERT_EQ(play(s.text(), s.now() + 1.5, {"--start", "Scene_Selection"}), 0);

    expectFullRun("Scene_Dress_Decoration");
    int cheers = 0;
    for (auto& t : trace()) cheers += t.kind == "sound" && t.what == "m_scene_done.mp3" && t.seconds > finished;
    EXPECT_EQ(cheers, 1) << "the completion panel's fanfare";
}

}  // namespace
