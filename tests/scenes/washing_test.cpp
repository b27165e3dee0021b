// The washing activity, step by step, through the headless harness.
#include "activities/scene_washing.h"

#include <gtest/gtest.h>

#include "activity_driver.h"
#include "engine/core/menu.h"
#include "engine/particles/particle_system.h"
#include "kit/keys.h"

using namespace engine;
using namespace activity_driver;

namespace {

// Each test gets its own harness and driver, so coins, sounds and scene progress never carry over
// from one test to the next. coins() reads the stored setting, not the number on the frame's
// counter, which can lag behind it while a coin flies.
class WashingTest : public ::testing::Test {
protected:
    WashingTest() : play(h) {}
    int32_t coins() { return h.settings.getInt(keys::kCoin, 0); }
    // Must stay above play: members are built in declaration order, and the driver is constructed
    // from this harness.
    Harness h;
    Washing play;
};

// The lock covers all the tools together: at 2.9 s the soap already rests at home, yet pressing it
// picks nothing up. By 3.05 s the tools are ready.
TEST_F(WashingTest, NoToolCanBePickedBeforeTheTowelHasArrived) {
    h.run(Scene_Washing::createScene());
    Scene_Washing* w = h.layer<Scene_Washing>();
    h.step(2.9f);  // the soap is home, the towel still on its way
    EXPECT_FALSE(w->grooming().areToolsReady());
    h.down(kSoapHome);
    EXPECT_FALSE(w->frame().isBusy());
    h.up(kSoapHome);
    h.step(0.15f);
    EXPECT_TRUE(w->grooming().areToolsReady());
    EXPECT_EQ(h.audio.count("effect", "m_btn.mp3"), 5) << "character, hair, soap, shower, towel";
}

// Dirt and foam move 5 levels per movement in opposite directions: after 45 movements the dirt is
// at 255 - 225 = 30 and the foam at 225. The 46th movement does not go on to 25 but finishes the
// step, jumping to 0 and 255.
TEST_F(WashingTest, TheFaceIsSoapedOnTheFortySixthMovement) {
    Scene_Washing* w = play.start();
    h.down(kSoapHome);
    rub(h, kFace, 45);
    EXPECT_EQ(w->faceDirt()->opacity(), 30);
    EXPECT_EQ(w->faceFoam()->opacity(), 225);
    EXPECT_FALSE(w->isSoapDone());
    rub(h, kFace, 1);
    EXPECT_EQ(w->faceDirt()->opacity(), 0);
    EXPECT_EQ(w->faceFoam()->opacity(), 255);
    EXPECT_TRUE(w->isSoapDone());
    // The finger is still down here: finishing the step releases the soap by itself, without
    // waiting for the lift.
    EXPECT_FALSE(w->frame().isBusy());
    h.up(kFace);
    // The step counts as done before it is paid for; the 3 coins arrive only once the soap has
    // left.
    EXPECT_EQ(coins(), 0);
    h.step(1.85f);  // the soap leaves, then pays
    EXPECT_EQ(coins(), 3);
}

TEST_F(WashingTest, RinsingAndDryingTheFaceTakeFortySixMovementsEach) {
    Scene_Washing* w = play.start();
    play.soapFace();
    h.down(kShowerHome);
    rub(h, kFace, 45);
    EXPECT_FALSE(w->isFaceRinsed());
    EXPECT_EQ(w->faceFoam()->opacity(), 30);
    rub(h, kFace, 1);
    EXPECT_TRUE(w->isFaceRinsed());
    // The rinse leaves the five drops fully visible on the face; they are what the towel has to
    // wipe next.
    for (int d = 0; d < 5; ++d) EXPECT_EQ(w->grooming().drop(d)->opacity(), 255);
    h.up(kFace);
    h.step(1.9f);

    h.down(kTowelHome);
    rub(h, kDrops, 45);
    EXPECT_EQ(w->grooming().drop(0)->opacity(), 30);
    rub(h, kDrops, 1);
    h.up(kDrops);
    for (int d = 0; d < 5; ++d) EXPECT_EQ(w->grooming().drop(d)->opacity(), 0);
    h.step(1.85f);
    EXPECT_TRUE(w->grooming().isFaceDried());
    // Soaping paid 3 of these; rinsing and drying together bring the other 6.
    EXPECT_EQ(coins(), 9);
}

// Rinsing takes 100 levels per movement, so a bubble goes 255, 155, 55, and the third movement
// stops at 0 instead of passing below it. Unlike the face tools, the scrub pad and the rinsing
// shower stay held when the finger lifts.
TEST_F(WashingTest, ABubbleFoamsAfterThreeMovementsAndRinsesAfterThree) {
    Scene_Washing* w = play.start();
    play.playThrough(4);
    ASSERT_TRUE(w->isShampooDone());
    h.down(kScrubPad);
    rub(h, kBubbles[0], 2);
    EXPECT_EQ(w->bubble(0)->opacity(), 200);
    EXPECT_EQ(w->bubble(1)->opacity(), 200) << "bubbles 1 and 2 lie on one point";
    rub(h, kBubbles[0], 1);
    EXPECT_EQ(w->bubble(0)->opacity(), 255);
    EXPECT_FALSE(w->isHairFoamed());
    h.up(kBubbles[0]);
    EXPECT_TRUE(w->frame().isBusy()) << "the scrub pad is still held";
    // Lifting the finger left the pad where it was; the next drag carries it on.
    h.down({500, 60});
    // One movement is enough to bring the pad under the finger, although the press was far away
    // from it.
    rub(h, kBubbles[15], 1);
    EXPECT_EQ(w->scrubPad()->position(), kBubbles[15]);
    // Runs inside the drag begun above, so the finger is lifted only after the last bubble.
    play.scrubBubbles();
    h.up(kBubbles[15]);
    EXPECT_TRUE(w->isHairFoamed());

    h.down(kShowerHome);
    rub(h, kBubbles[0], 2);
    EXPECT_EQ(w->bubble(0)->opacity(), 55);
    for (int j = 0; j < 10; ++j) EXPECT_EQ(w->drip(j)->opacity(), 255);
    rub(h, kBubbles[0], 1);
    EXPECT_EQ(w->bubble(0)->opacity(), 0);
    h.up(kBubbles[0]);
    h.down({500, 60});
    rub(h, {300, 700}, 1);
    EXPECT_EQ(w->shower()->position(), Point(300, 700)) << "the rinsing shower stays held";
    play.scrubBubbles();
    h.up(kBubbles[15]);
    EXPECT_TRUE(w->isHairRinsed());
    // The face steps had paid 9; the other 40 come between the shampoo and the end of the rinse.
    EXPECT_EQ(coins(), 49);
}

// The drips fade far more slowly than the face: 225 movements take the last one from 255 to 30,
// one level each, and the next movement clears all ten. Payment comes with that movement, while
// the finger is still down, and not after the towel has left as with the soap.
TEST_F(WashingTest, DryingTheHairTakes226MovementsAndPays30CoinsAtOnce) {
    Scene_Washing* w = play.start();
    play.playThrough(6);
    ASSERT_EQ(coins(), 49);
    h.down(kTowelHome);
    rub(h, kDrips, 225);
    EXPECT_EQ(coins(), 49);
    EXPECT_EQ(w->drip(9)->opacity(), 30);
    const int coinSounds = h.audio.count("effect", "m_coin.mp3");
    rub(h, kDrips, 1);
    EXPECT_EQ(coins(), 79);
    EXPECT_EQ(h.audio.count("effect", "m_coin.mp3"), coinSounds + 1) << "one coin flight for the ten drips";
    for (int j = 0; j < 10; ++j) EXPECT_EQ(w->drip(j)->opacity(), 0);
    h.up(kDrips);
    // Long enough for the towel to go and the tweezers to arrive, which opens the plucking steps.
    h.step(3.7f);
    EXPECT_TRUE(w->isHairDried());
    EXPECT_EQ(w->grooming().tweezers()->position(), kTweezersHome);
}

// Drying ten drips under one finger used to start the towel sound forty times a second.
TEST_F(WashingTest, RubSoundsStartAtMostFourTimesASecond) {
    Scene_Washing* w = play.start();
    h.down(kSoapHome);
    rub(h, kFace, 46);  // 0.77 s
    h.up(kFace);
    ASSERT_TRUE(w->isSoapDone());
    const int soaps = h.audio.count("effect", "m_soap.mp3");
    // Starts at 0, 0.25, 0.5 and 0.75 s fit into 0.77 s, hence at most 4. The lower bound keeps
    // the limit from silencing the rub altogether.
    EXPECT_GE(soaps, 2);
    EXPECT_LE(soaps, 4);

    h.step(1.9f);
    play.rinseFace();
    play.dryFace();
    play.tapShampoo();
    play.foamHair();
    play.rinseHair();
    // Drying the face has already played this sound, so only the starts after this point are
    // counted.
    const int towelsBefore = h.audio.count("effect", "m_towel.mp3");
    h.down(kTowelHome);
    rub(h, kDrips, 226);  // 3.77 s
    h.up(kDrips);
    const int towels = h.audio.count("effect", "m_towel.mp3") - towelsBefore;
    // At four a second, 3.77 s has room for 16 starts, the first at 0 and the last at 3.75 s.
    EXPECT_GE(towels, 12);
    EXPECT_LE(towels, 16);
    EXPECT_EQ(coins(), 79);
}

// The total stands at 79 once the hair is dry, so the two plucks add nothing. The hand-over
// follows the second pluck by itself, between 3.88 and 3.92 s after the tweezers reach the hair.
TEST_F(WashingTest, AWholeRunPays79CoinsAndHandsOverAfterTheLastPluck) {
    Scene_Washing* w = play.start();
    play.playThrough(8);
    ASSERT_TRUE(w->grooming().isPlucked(0));
    play.reachEyebrow(1);
    h.tap(kTweezersHome);  // the tweezers are plucking: busy
    EXPECT_FALSE(w->grooming().isPlucked(1));
    h.step(3.5f);
    EXPECT_TRUE(w->grooming().isPlucked(1));
    EXPECT_EQ(coins(), 79);
    EXPECT_EQ(w->frame().balance(), 79);
    h.step(0.38f);
    EXPECT_EQ(sceneName(h), "Scene_Washing");
    h.step(0.04f);
    EXPECT_EQ(sceneName(h), "Scene_Hairs");
    EXPECT_TRUE(h.director().isInTransition());
    // Still read from the washing through w, so these checks come right at the start of the
    // transition.
    EXPECT_FALSE(w->frame().finishButton()->isVisible()) << "the washing never shows its finish button";
    EXPECT_FALSE(w->frame().completionPanel()->isVisible());
}

// Progress lives in the dirt, not in the drag: 20 movements leave it at 255 - 100 = 155, and 26
// more make up the 46 that finish the step.
TEST_F(WashingTest, LettingGoSendsFaceToolsHomeWithTheirProgressKept) {
    Scene_Washing* w = play.start();
    h.down(kSoapHome);
    rub(h, kFace, 20);
    h.up(kFace);
    EXPECT_FALSE(w->frame().isBusy());
    h.step(0.5f);
    EXPECT_EQ(w->soap()->position(), kSoapHome);
    EXPECT_EQ(w->faceDirt()->opacity(), 155);
    play.hold(kSoapHome, kFace, 26, 1.9f);
    EXPECT_TRUE(w->isSoapDone());
    EXPECT_EQ(coins(), 3);
}

// A dropped tool neither shrinks nor leaves a touch area bigger than its picture.
TEST_F(WashingTest, ADroppedToolRestsAtTheSizeItHadBeforeItWasPicked) {
    Scene_Washing* w = play.start();
    struct Case {
        const char* name;
        engine::Sprite* tool;
        Point home, over;
    };
    // Ordered as the activity unlocks them: the shower needs a soaped face and the towel a rinsed
    // one, which the loop supplies before each case.
    const Case cases[] = {{"soap", w->soap(), kSoapHome, kFace},
                          {"shower", w->shower(), kShowerHome, kFace},
                          {"towel", w->grooming().towel(), kTowelHome, kDrops}};
    for (const Case& c : cases) {
        if (c.tool == w->shower()) play.soapFace();
        if (c.tool == w->grooming().towel()) play.rinseFace();
        // Measured after the earlier steps have been played and just before the pick, so it is the
        // size the tool really rests at.
        const float resting = c.tool->scale();
        h.down(c.home);
        rub(h, c.over, 10);
        h.up(c.over);
        h.step(0.6f);
        EXPECT_EQ(c.tool->position(), c.home) << c.name;
        EXPECT_FLOAT_EQ(c.tool->scale(), resting) << c.name;
    }
}

// A towel on its way out or home, touched where it rests, must not stop there for good.
TEST_F(WashingTest, ALeavingTowelCannotBePickedAgain) {
    Scene_Washing* w = play.start();
    play.playThrough(2);
    // Waits only 0.3 s after the last movement, so the tap below lands while the towel is on its
    // way out. If the tap took hold of it, the step would not reach its end and its coins would be
    // missing.
    play.hold(kTowelHome, kDrops, 46, 0.3f);
    h.tap(kTowelHome);
    h.step(3.0f);
    EXPECT_TRUE(w->grooming().isFaceDried());
    EXPECT_EQ(coins(), 9);

    play.tapShampoo();
    play.foamHair();
    play.rinseHair();
    play.hold(kTowelHome, kDrips, 226, 0.8f);  // the towel is going home
    h.tap(kTowelHome);
    h.step(3.7f);
    EXPECT_TRUE(w->isHairDried());
    EXPECT_EQ(w->grooming().tweezers()->position(), kTweezersHome);
}

// The next tool may be taken while the last one is still leaving.
TEST_F(WashingTest, ATakenToolIsHeldSteadyAndDriedDropsStayDry) {
    Scene_Washing* w = play.start();
    // Only 0.1 s passes, well short of the 1.85 s the soap needs to leave and pay, so the two
    // tools overlap.
    play.hold(kSoapHome, kFace, 46, 0.1f);
    h.down(kShowerHome);
    rub(h, kFace, 10);
    h.step(2.0f);  // the soap has gone, the shower is still held
    EXPECT_EQ(w->shower()->rotation(), 0) << "a held tool does not wobble";
    EXPECT_TRUE(w->spray()->isActive());
    h.up(kFace);
    EXPECT_FALSE(w->spray()->isActive()) << "the spray rests with its shower";
    // With the 10 movements made before the lift, these 36 complete the 46 of the rinse.
    play.hold(kShowerHome, kFace, 36, 0.1f);
    ASSERT_TRUE(w->isFaceRinsed());
    h.down(kTowelHome);
    rub(h, kDrops, 46);
    h.up(kDrops);
    // Outlasts anything the departing shower still has to do, so a late effect of it on the drops
    // would show here.
    h.step(4.0f);
    for (int d = 0; d < 5; ++d) EXPECT_EQ(w->grooming().drop(d)->opacity(), 0) << "no dripping after the face is dry";
    EXPECT_TRUE(w->grooming().isFaceDried());
    EXPECT_EQ(coins(), 9);
}

// The tweezers stay held like the scrub pad, hanging 20 above the last finger position: a finger
// at (450, 500) leaves them at (450, 520). After the first pluck they are back home, so the loop
// picks them up there again.
TEST_F(WashingTest, LiftingTheFingerInThePluckStepsLeavesTheTweezersWhereTheyAre) {
    Scene_Washing* w = play.start();
    play.playThrough(7);
    for (int i = 0; i < 2; ++i) {
        h.down(kTweezersHome);
        rub(h, {450, 500}, 1);
        h.up({450, 500});
        h.step(0.5f);
        EXPECT_EQ(w->grooming().tweezers()->position(), Point(450, 520)) << "pluck " << i + 1;
        h.down({100, 60});  // anywhere: the tweezers are still held
        rub(h, kPluckAt[i], 1);
        h.up(kPluckAt[i]);
        h.step(3.55f);
        EXPECT_TRUE(w->grooming().isPlucked(i));
    }
}

// The tweezers' tips are drawn 46 left of and 66 below their centre, and they ride 20 above the
// finger: a hair is plucked when the tips are on its curl, not when the finger is.
TEST_F(WashingTest, TheTweezersPluckEachHairWhenTheirTipsAreOnItsCurl) {
    Scene_Washing* w = play.start();
    play.playThrough(7);
    constexpr Point kCurl[2] = {{385, 865}, {232, 865}};  // where each hair curls, as drawn
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "hair 1" : "hair 2");
        h.down(kTweezersHome);
        rub(h, kCurl[i], 1);  // the finger on the curl, the tips below and left of it
        h.up(kCurl[i]);
        // As long as the wait after a real pluck below, so a pluck that had started would be
        // finished and seen.
        h.step(3.55f);
        EXPECT_FALSE(w->grooming().isPlucked(i));
        h.down({100, 60});  // the tweezers are still held
        // For hair 1 the tips reach (385, 865) when the centre is at (431, 931), which puts the
        // finger at (431, 911), 46 right of and 46 above the curl.
        rub(h, kPluckAt[i], 1);
        const Point tips = w->grooming().tweezers()->position() + Point{-46, -66};
        EXPECT_EQ(tips, kCurl[i]);
        h.up(kPluckAt[i]);
        h.step(3.55f);
        EXPECT_TRUE(w->grooming().isPlucked(i));
    }
}

TEST_F(WashingTest, TheFrameShowsTheStoredBalanceAndHidesTheMiniGameButton) {
    // Stored before the scene starts, since the counter is expected to show it from the start.
    h.settings.setInt(keys::kCoin, 412);
    Scene_Washing* w = play.start();
    EXPECT_EQ(w->frame().counterLabel()->string(), "412");
    EXPECT_FALSE(w->frame().offerButton(2)->isVisible());
    EXPECT_EQ(w->frame().offerButton(1)->position(), Point(320, 568)) << "the video alone, in the middle";
    EXPECT_EQ(h.host.count("cacheAd", "gameover"), 1);
    play.soapFace();
    EXPECT_EQ(w->frame().counterLabel()->string(), "412") << "the coin is still flying";
    h.step(0.5f);
    EXPECT_EQ(w->frame().counterLabel()->string(), "415");
}

// Back is pressed 3.3 s into the pluck, and the 2 s after it run past the moment, about 3.9 s in,
// when the activity would hand over. That hand-over must not replace the home scene or start
// another transition.
TEST_F(WashingTest, TheBackKeyDuringTheLastPluckStillEndsAtHome) {
    play.start();
    play.playThrough(8);
    play.reachEyebrow(1);
    h.step(3.3f);
    h.back();
    h.step(2.0f);
    EXPECT_EQ(sceneName(h), "Scene_Home");
    EXPECT_FALSE(h.director().isInTransition());
}

// Both presses fall before the next frame; the single click sound shows that the second is
// ignored.
TEST_F(WashingTest, TheBackKeyReturnsHomeOnce) {
    play.start();
    h.back();
    h.back();
    EXPECT_EQ(h.audio.count("effect", "m_click.mp3"), 1);
    h.frame();
    EXPECT_EQ(sceneName(h), "Scene_Home");
}

}  // namespace
