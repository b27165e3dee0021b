// The real binary, scripted: the whole washing section by touch, on to the hair styling, a style
// and a pin, the finish button and the completion panel's next button.
#include <cstdio>
#include <string>
#include <vector>

#include "game_run.h"

namespace {

using e2e::Point;
using e2e::Script;

constexpr Point kSoapHome{120, 198}, kShowerHome{320, 198}, kTowelHome{520, 198}, kShampooHome{120, 198},
    kTweezersHome{320, 198};
constexpr Point kFace{305, 808}, kDrops{320, 818}, kDrips{320, 752}, kScrubPad{350, 548};
constexpr Point kBubbles[] = {{205, 648}, {205, 748}, {205, 778}, {205, 818}, {205, 858}, {205, 888},
                              {205, 928}, {355, 928}, {305, 938}, {255, 928}, {405, 898}, {405, 698},
                              {405, 858}};
// Where the finger goes to pluck each stray eyebrow hair: the tweezers' tips, 46 left of and 46
// below it, then lie on the hair's curl.
constexpr Point kEyebrows[] = {{431, 911}, {278, 911}};
constexpr Point kHairStyles{160, 188}, kPins{480, 188}, kFirstItem{95, 913}, kFinish{545, 968}, kNext{445, 578};

class WashingE2E : public e2e::GameRun {};

TEST_F(WashingE2E, TheWholeSectionPaysItsCoinsAndEndsAtTheSelection) {
    Script s(3.2);  // the tools are home 3 s after start
    s.drag(kSoapHome, kFace, 50);
    s.wait(2.0);  // the soap leaves and pays
    s.drag(kShowerHome, kFace, 50);
    s.wait(2.0);
    s.drag(kTowelHome, kDrops, 50);
    s.wait(3.1);  // shampoo, shower and towel come back
    s.tap(kShampooHome);
    s.wait(1.1);
    s.down(kScrubPad);
    for (Point b : kBubbles) s.rub(b, 3);
    s.up(kBubbles[12]);
    s.wait(0.2);
    s.down(kShowerHome);
    for (Point b : kBubbles) s.rub(b, 3);
    s.up(kBubbles[12]);
    s.wait(1.7);
    s.drag(kTowelHome, kDrips, 230);
    s.wait(3.8);  // the tool row leaves, the tweezers come in
    for (Point brow : kEyebrows) {
        s.down(kTweezersHome);
        s.rub(brow, 1);
        s.up(brow);
        s.wait(3.7);
    }
    const double handOver = s.now();
    s.wait(1.6);  // the hair scene fades in
    s.tap(kHairStyles);
    s.tap(kFirstItem);
    s.wait(1.2);
    s.tap(kPins);
    s.tap(kFirstItem);
    s.wait(1.2);
    s.tap(kFinish);
    s.wait(4.4);  // fanfare, then the panel drops in
    s.tap(kNext);
    ASSERT_EQ(play(s.text(), s.now() + 1.5, {"--start", "Scene_Washing"}), 0);

    const auto entered = scenes();
    std::vector<std::string> names;
    for (auto& t : entered) names.push_back(t.what);
    EXPECT_EQ(names, (std::vector<std::string>{"Scene_Washing", "Scene_Hairs", "Scene_Selection"}));
    ASSERT_GE(entered.size(), 2u);
    EXPECT_NEAR(entered[1].seconds, handOver, 0.6) << "the hair scene follows the last pluck";
    EXPECT_EQ(store()["coin"], 79);

    int finishAds = 0;
    for (auto& t : trace()) finishAds += t.kind == "host" && t.what == "showSlot3";
    EXPECT_EQ(finishAds, 1) << "the finish button asks for the placement";
}

}  // namespace
