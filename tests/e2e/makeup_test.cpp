// The real binary, scripted: the make-up section from the selection screen, the grooming by touch,
// a lipstick, a blush and a hair band in the close-up, the finish button and the completion panel.
#include <cstdio>
#include <string>
#include <vector>

#include "game_run.h"

namespace {

using e2e::Point;
using e2e::Script;

constexpr Point kMakeUpSection{500, 238};  // the selection screen's sixth card
constexpr Point kMachineHome{120, 198}, kSteamerHome{320, 198}, kTowelHome{520, 198}, kTweezersHome{320, 198};
constexpr Point kRollerOnFace{305, 668}, kDrops{320, 818};
// Where the finger goes to pluck each stray eyebrow hair: the tweezers' tips, 46 left of and 46
// below it, then lie on the hair's curl.
constexpr Point kBrows[] = {{431, 911}, {278, 911}};
constexpr Point kMakeUpButton{320, 198}, kCategoryButton{320, 128}, kFinish{545, 968}, kNext{445, 578};
constexpr Point kItem2{180, 308};

class MakeUpE2E : public e2e::GameRun {};

TEST_F(MakeUpE2E, TheWholeSectionPaysNineCoinsAndEndsAtTheSelection) {
    Script s(6.0);                // the selection's cards take touches
    s.tap(kMakeUpSection, 11.9);  // 2 s to the loading screen, 6.5 s of it, 3 s until the tools are home
    s.drag(kMachineHome, kRollerOnFace, 50, 2.0);
    s.drag(kSteamerHome, kRollerOnFace, 50, 2.0);
    s.drag(kTowelHome, kDrops, 50, 3.0);  // the towel leaves, the tweezers come in
    for (Point brow : kBrows) {
        s.drag(kTweezersHome, brow, 1, 3.7);
    }
    s.wait(1.0);                // the first make-up button comes in
    s.tap(kMakeUpButton, 2.2);  // the close-up fades in
    for (int visit = 0; visit < 3; ++visit) {
        s.tap(kCategoryButton, 0.1);
        s.tap(kItem2, 1.2);
        s.tap(kFinish, 2.2);  // the make-up scene fades in and its next button arrives
        if (visit < 2) s.tap(kMakeUpButton, 2.2);
    }
    s.tap(kFinish, 4.4);  // fanfare, then the panel drops in
    s.tap(kNext, 0.1);
    ASSERT_EQ(play(s.text(), s.now() + 1.5, {"--start", "Scene_Selection"}), 0);

    std::vector<std::string> names;
    for (auto& t : scenes()) names.push_back(t.what);
    const std::string m = "Scene_FancyMakeUp", p = "Scene_FancyMakeUp_popUp";
    EXPECT_EQ(names, (std::vector<std::string>{"Scene_Selection", "Scene_Loading", m, p, m, p, m, p, m,
                                               "Scene_Selection"}));
    auto stored = store();
    EXPECT_EQ(stored["coin"], 9);
    EXPECT_EQ(stored["makeup"], 0) << "the next visit grooms again";
    EXPECT_EQ(stored["lips"], 1);
    EXPECT_EQ(stored["blush"], 1);
    EXPECT_EQ(stored["band"], 1);
}

}  // namespace
