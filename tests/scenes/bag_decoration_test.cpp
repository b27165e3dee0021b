// The bag activity, step by step, through the headless harness.
#include "activities/scene_bag_decoration.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "tailoring_driver.h"
#include "engine/core/menu.h"
#include "engine/core/sprite.h"
#include "kit/keys.h"

using namespace engine;
using engine::headless::Harness;
using namespace tailoring_driver;

namespace {

constexpr Point kWrinkle{400, 648};
constexpr Point kBag{320, 698};
// Seconds that cuts 1 to 4 take, in the order they are made. The cutting test looks 0.05 s before
// and 0.05 s after each of these ends, so a change in the scene's timing has to be repeated here.
constexpr std::array<float, 4> kCutSec = {2.5f, 8.5f, 2.0f, 7.5f};
constexpr float kCleanUpSec = 3.9f;  // after the last cut, until the cloth can be folded
// The sum of the steps in the seam test: 0.3 s to the seam, 7 x 0.6 s for the pairs and 1.55 s for
// the rest and the way out make 6.05 s.
constexpr float kSeamSec = 6.05f;    // to the seam, seven pairs, a rest, the way out
constexpr Point kCategoryHomes[3] = {{160, 288}, {320, 288}, {480, 288}};
// The 113 is the number of rubbing moves the wrinkle takes, which the ironing test counts out one
// short and then complete. The table is a template argument of Tailor, so it has to stay a
// compile-time constant.
constexpr Table kTable{0, kWrinkle, 113, kCutSec, kCleanUpSec, kCategoryHomes};

class Bag : public Tailor<Scene_Bag_Decoration, kTable> {
public:
    using Tailor::Tailor;
    // Half a second after the first tap its fold already counts, so the second tap makes the
    // second fold. With one fold made beforehand, the first tap completes the folding and the
    // second changes nothing.
    void foldTwice() {
        h.tap(kBag);
        h.step(0.5f);
        h.tap(kBag);
        h.step(1.0f);  // the needle comes in
    }
    // Sews whichever seam comes next, since the scene keeps track of that; two calls make both.
    // The needle must have come in first, and the wait covers a whole seam, so a second call finds
    // it back at rest.
    void sew() {
        drag(s->needle(), kBag);
        h.step(kSeamSec);
    }
    // Steps 1 .. last, whole: spraying, ironing, pinning, cutting with the clean-up, folding,
    // the two seams and the category buttons coming in.
    void playThrough(int last) {
        Tailor::playThrough(last);
        // Separate ifs, so a higher step runs the earlier ones too. These three steps keep no
        // record of what was done: after playThrough(5) a test goes on with sew(), because
        // playThrough(6) would tap the bag twice more before sewing.
        if (last >= 5) foldTwice();
        if (last >= 6) sew();
        // The last button sets off 0.9 s after the second seam ends. sew() returns about 0.05 s
        // after that end, so 1.5 s more reaches 1.55 s, with all three buttons home.
        if (last >= 7) {
            sew();
            h.step(1.5f);
        }
    }
};

using BagTest = TailorTest<Bag>;

// --- Order of the steps ----------------------------------------------------------------------------

TEST_F(BagTest, EachStepWaitsForItsGate) {
    Scene_Bag_Decoration* s = play.start();
    // Tells whether a press was taken, and reads it while the finger is still down, before the
    // release can change anything. The scissors have a busy flag of their own beside the frame's,
    // so both are asked. The 1.1 s afterwards let whatever the press started settle before the
    // next attempt.
    auto tryAt = [&](Point p) {
        h.down(p);
        const bool took = s->frame().isBusy() || s->tailoring().areScissorsBusy();
        h.up(p);
        h.step(1.1f);
        return took;
    };
    EXPECT_FALSE(tryAt(where(s->tailoring().iron()))) << "the iron before the third spot";
    EXPECT_FALSE(tryAt(where(s->tailoring().scissors()))) << "the scissors before the pins";
    EXPECT_FALSE(tryAt(kBag)) << "the cloth before the tools have left";
    // Pins go on first here; the cloth is still dirty and wrinkled, so the scissors wait.
    for (int k = 1; k <= 4; ++k) play.pin(k);
    EXPECT_TRUE(s->tailoring().arePinsDone());
    EXPECT_FALSE(tryAt(where(s->tailoring().scissors()))) << "the scissors before the ironing";
    play.playThrough(2);
    play.playThrough(4);
    EXPECT_FALSE(tryAt(where(s->needle()))) << "the needle is still off screen";
    h.tap(kBag);
    h.step(0.5f);
    EXPECT_EQ(s->foldsDone(), 1);
    // The needle will rest at this very point after the second fold, so a tap here would find it
    // if it had come in too early.
    EXPECT_FALSE(tryAt({320, 298})) << "the needle before the second fold";
    play.playThrough(5);  // the second tap of foldTwice folds again, the third does nothing
    EXPECT_EQ(s->foldsDone(), 2);
    EXPECT_EQ(pictureOf(s->tailoring().clothPiece(1)), "sbd_fold_2.png");
    EXPECT_EQ(h.audio.count("effect", "m_btn.mp3"), 1) << "the needle came in once";
    // It arrives at y 298, but returns to y 288 after a let-go or a seam, so the two rest
    // positions are not interchangeable in the tests.
    EXPECT_EQ(s->needle()->position(), (Point{320, 298}));
}

// --- Spraying, ironing, pinning ------------------------------------------------------------------------

TEST_F(BagTest, EverySpotKeepsTheSprayThreeAndAThirdSeconds) {
    Scene_Bag_Decoration* s = play.start();
    for (int d = 1; d <= 3; ++d) {
        play.drag(s->tailoring().spray(), kSpots[d - 1]);
        // Reckoned from the let-go: 0.3 s on the way and 3.33 s of spraying end at about 3.63 s.
        // The two checks, at 3.55 s and 3.65 s, close in on that moment from both sides.
        h.step(0.3f + 3.25f);
        EXPECT_FALSE(s->tailoring().isSpotCleaned(d)) << "spot " << d;
        h.step(0.1f);
        EXPECT_TRUE(s->tailoring().isSpotCleaned(d)) << "spot " << d;
        h.step(0.4f);
    }
    EXPECT_TRUE(s->tailoring().isSprayDone());
    EXPECT_EQ(h.audio.count("effect", "m_spray.mp3"), 12);
}

TEST_F(BagTest, IroningTakesOneHundredAndThirteenMovesWithASoundEveryFifteenth) {
    Scene_Bag_Decoration* s = play.start();
    play.playThrough(1);
    h.down(where(s->tailoring().iron()));
    rub(h, kWrinkle, 112);
    // One move before the end the counter still reads 31, so it is not a count of the moves left.
    EXPECT_EQ(s->tailoring().wrinkleCounter(), 31);
    EXPECT_FALSE(s->tailoring().isIronDone());
    // 112 / 15 gives 7 whole groups; the eighth sound would need move 120, which the 113 moves
    // never reach.
    EXPECT_EQ(h.audio.count("effect", "m_iron.mp3"), 7) << "moves 15, 30 .. 105";
    rub(h, kWrinkle, 1);
    EXPECT_TRUE(s->tailoring().isIronDone());
    EXPECT_EQ(s->tailoring().wrinkle()->opacity(), 0);
    EXPECT_EQ(coins(), 5);
    h.up(kWrinkle);
}

TEST_F(BagTest, PinsPlacedBeforeTheIroningKeepTheirMarksHidden) {
    Scene_Bag_Decoration* s = play.start();
    play.pin(1);
    play.pin(2);
    // A pin pays 20 coins. Ironing adds 5 and the last two pins 40, which makes the 85 at the end;
    // spraying pays nothing.
    EXPECT_EQ(coins(), 40);
    play.playThrough(2);  // the marks fade in after the ironing
    EXPECT_FALSE(s->tailoring().pinMark(1)->isVisible());
    EXPECT_FALSE(s->tailoring().pinMark(2)->isVisible());
    EXPECT_EQ(s->tailoring().pinMark(3)->opacity(), 255);
    EXPECT_EQ(s->tailoring().pinMark(4)->opacity(), 255);
    EXPECT_EQ(h.audio.count("effect", "m_popUp.mp3"), 4);
    play.pin(3);
    play.pin(4);
    EXPECT_TRUE(s->tailoring().arePinsDone());
    EXPECT_EQ(coins(), 85);
}

// A hint that asks for a tap the tool would ignore confuses: with the pins on first, the scissors
// wait for the ironing to rock, and the pin button, empty, no longer rocks after it.
TEST_F(BagTest, PinsPutOnFirstLeaveTheHintsToTheScissorsOnceTheClothIsIroned) {
    Scene_Bag_Decoration* s = play.start();
    for (int k = 1; k <= 4; ++k) play.pin(k);
    h.step(0.6f);
    ASSERT_TRUE(s->tailoring().arePinsDone());
    // Rocking is a running action on the node, so a count of zero means that no hint is playing.
    EXPECT_EQ(s->tailoring().scissors()->numberOfRunningActions(), 0) << "the cloth is not ironed yet";
    play.playThrough(2);
    EXPECT_EQ(s->tailoring().pinButton()->numberOfRunningActions(), 0);
    EXPECT_GT(s->tailoring().scissors()->numberOfRunningActions(), 0);
    play.cut(1);
    EXPECT_EQ(s->tailoring().nextCut(), 2);
}

// --- Cutting ----------------------------------------------------------------------------------------------

TEST_F(BagTest, EachTapRunsOneCutAlongItsPath) {
    Scene_Bag_Decoration* s = play.start();
    play.playThrough(3);
    // What one cut leaves behind: the piece it takes off, where that scrap comes to rest, and
    // where and at what angle the scissors stop.
    struct CutCase {
        int piece;
        Point pieceAt;
        Point scissorsAt;
        float angle;
    };
    // Rows follow the order of the cuts, not the numbers of the pieces: cut 1 frees piece 4, cut 2
    // piece 5, and so on. Piece 1 is missing because it is the bag itself. The last row holds the
    // scissors' home, as they leave the cloth after cut 4.
    const CutCase cases[] = {{4, {370, 698}, {510, 868}, 0},
                             {5, {370, 748}, {170, 888}, -180},
                             {3, {270, 698}, {140, 468}, 90},
                             {2, {320, 648}, {540, 288}, 0}};
    for (int n = 1; n <= 4; ++n) {
        ASSERT_EQ(s->tailoring().nextCut(), n);
        h.tap(where(s->tailoring().scissors()));
        h.step(0.5f);
        h.tap(where(s->tailoring().scissors()));  // mid-cut: ignored
        // Together with the half second above this stops 0.05 s short of the end: for cut 1, 0.5 +
        // 1.95 = 2.45 s of 2.5 s. Had the second tap restarted or queued a cut, the scissors would
        // still be busy 0.1 s later.
        h.step(kCutSec[n - 1] - 0.5f - 0.05f);
        EXPECT_TRUE(s->tailoring().areScissorsBusy()) << "cut " << n;
        h.step(0.1f);
        EXPECT_FALSE(s->tailoring().areScissorsBusy()) << "cut " << n;
        EXPECT_EQ(coins(), 85 + 5 * n);
        h.step(1.0f);  // the scrap slides; after the last cut the scissors are home
        const CutCase& c = cases[n - 1];
        EXPECT_EQ(s->tailoring().clothPiece(c.piece)->position(), c.pieceAt) << "cut " << n;
        EXPECT_EQ(s->tailoring().scissors()->position(), c.scissorsAt) << "cut " << n;
        // Compares angles modulo a full turn, since the scissors may reach the same heading by
        // turning either way: 180 against -180 differs by 360 and leaves 0.
        EXPECT_FLOAT_EQ(std::fmod(s->tailoring().scissors()->rotation() - c.angle, 360.0f), 0) << "cut " << n;
    }
    EXPECT_EQ(s->tailoring().pin(3)->position(), (Point{160, 478}));
    EXPECT_EQ(s->tailoring().pin(4)->position(), (Point{530, 478}));
    h.tap(where(s->tailoring().scissors()));
    EXPECT_FALSE(s->tailoring().areScissorsBusy()) << "no fifth cut";
    // The last pass of the loop has already used 1 s of the clean-up, so 2.9 s remain.
    h.step(kCleanUpSec - 1.0f);
    EXPECT_TRUE(s->isReadyToFold());
    EXPECT_TRUE(s->tailoring().spotHand(1)->isVisible());
    EXPECT_EQ(s->tailoring().clothPiece(1)->opacity(), 255) << "the bag stays";
    EXPECT_EQ(s->tailoring().clothPiece(5)->opacity(), 0);
}

// --- The seams ----------------------------------------------------------------------------------------------

TEST_F(BagTest, ASeamFillsItsStitchLineAndTheNeedleLeavesAfterTheSecond) {
    Scene_Bag_Decoration* s = play.start();
    play.playThrough(5);
    play.drag(s->needle(), {320, 350});  // let go short of the cloth
    EXPECT_TRUE(s->tailoring().spotHand(1)->isVisible());
    h.step(1.05f);
    EXPECT_EQ(s->needle()->position(), (Point{320, 288}));
    EXPECT_FALSE(s->frame().isBusy());

    // The failed drag made sounds too; clearing the log lets the click count below start at the
    // successful take.
    h.audio.clear();
    play.drag(s->needle(), kBag);
    EXPECT_FALSE(s->tailoring().spotHand(1)->isVisible());
    h.step(0.3f);  // to the seam's start
    // A pair adds 17 to the counter and the line shows it as a percentage that stops at 100: five
    // pairs give 85, the sixth would give 102. The counter itself runs on to 7 x 17 = 119.
    const float shown[7] = {17, 34, 51, 68, 85, 100, 100};
    for (int pair = 0; pair < 7; ++pair) {
        h.step(0.6f);
        EXPECT_FLOAT_EQ(s->stitchLine(1)->percentage(), shown[pair]) << "pair " << pair + 1;
    }
    EXPECT_EQ(s->stitchCounter(1), 119);
    EXPECT_FALSE(s->isSeamDone(1));
    h.step(1.55f);
    EXPECT_TRUE(s->isSeamDone(1));
    EXPECT_TRUE(s->needle()->isFlipX());
    EXPECT_EQ(s->needle()->position(), (Point{320, 288}));
    h.step(0.25f);
    EXPECT_NE(s->needle()->rotation(), 0) << "it rocks";
    EXPECT_EQ(s->needle()->numberOfRunningActions(), 1) << "the rocking alone: the hint from the let-go is gone";
    EXPECT_FLOAT_EQ(s->needle()->scale(), 1);
    // Pair 1 is silent, pair 2 clicks once and pairs 3 to 7 twice: 1 + 5 x 2 = 11, and the take
    // makes 12.
    EXPECT_EQ(h.audio.count("effect", "m_click.mp3"), 1 + 11)
        << "the take, then one click in pair 2 and two in each pair after";

    play.sew();
    EXPECT_TRUE(s->isSeamDone(2));
    EXPECT_FLOAT_EQ(s->stitchLine(2)->percentage(), 100);
    // After the second seam the needle ends 1000 points to the right of its resting place instead
    // of coming back for another.
    EXPECT_EQ(s->needle()->position(), (Point{1320, 288}));
    EXPECT_TRUE(s->needle()->isFlipX());
}

TEST_F(BagTest, TheCategoryButtonsArriveOnlyAfterTheSecondSeam) {
    Scene_Bag_Decoration* s = play.start();
    play.playThrough(6);
    // One seam is sewn at this point, and it must not bring the buttons in.
    for (int c = 1; c <= 3; ++c) EXPECT_NE(s->tailoring().categoryButton(c)->position(), kCategoryHomes[c - 1]);
    play.sew();
    h.step(0.2f);  // 0.25 s after the seam's end: none has left yet
    EXPECT_EQ(s->tailoring().categoryButton(1)->position(), (Point{-640, 288}));
    h.step(0.6f);  // button 1 left at 0.3 s and is home
    EXPECT_EQ(s->tailoring().categoryButton(1)->position(), kCategoryHomes[0]);
    EXPECT_EQ(s->tailoring().categoryButton(3)->position(), (Point{320, -512})) << "button 3 leaves last, at 0.9 s";
    h.step(0.6f);
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(s->tailoring().categoryButton(c)->position(), kCategoryHomes[c - 1]) << c;
}

// --- Decorating ------------------------------------------------------------------------------------------

TEST_F(BagTest, TheFinishButtonWaitsForAllThreeCategoriesAndStays) {
    Scene_Bag_Decoration* s = play.start();
    play.playThrough(7);
    // 5 for the ironing, 4 x 20 for the pins and 4 x 5 for the cuts.
    EXPECT_EQ(coins(), 105) << "a full run";
    struct ApplyCase {
        int category;
        int item;
        std::string_view picture;
        Point at;
    };
    const ApplyCase cases[] = {{Scene_Bag_Decoration::kStraps, 2, "sbd_strap_2.png", {320, 718}},
                               {Scene_Bag_Decoration::kButtons, 1, "sbd_button_1.png", {320, 698}},
                               {Scene_Bag_Decoration::kPearls, 2, "sbd_pearl_2.png", {320, 698}}};
    // The finish button is checked before each choice, so the last pass proves that two categories
    // out of three are not enough.
    for (const ApplyCase& c : cases) {
        EXPECT_FALSE(s->frame().finishButton()->isVisible());
        play.apply(c.category, c.item);
        EXPECT_TRUE(s->tailoring().layer(c.category)->isVisible());
        EXPECT_EQ(pictureOf(s->tailoring().layer(c.category)), c.picture);
        EXPECT_EQ(s->tailoring().layer(c.category)->position(), c.at);
        EXPECT_FALSE(s->tailoring().isOpen(c.category));
    }
    EXPECT_TRUE(s->frame().finishButton()->isVisible());
    EXPECT_EQ(coins(), 105) << "items 1 and 2 are free";
    // Changing a finished category must neither hide the button again nor leave the frame busy, or
    // the press below would go unanswered.
    play.apply(Scene_Bag_Decoration::kButtons, 2);
    EXPECT_TRUE(s->frame().finishButton()->isVisible());
    EXPECT_FALSE(s->frame().isBusy());
    press(h, s->frame().finishButton());
    h.step(4.2f);
    press(h, s->frame().panelButton(ActivityFrame::kNext));
    h.step(1.1f);
    EXPECT_EQ(sceneName(h), "Scene_Selection");
}

TEST_F(BagTest, BuyingTheSixthStrapStoresAHundred) {
    Scene_Bag_Decoration* s = play.start();
    play.playThrough(7);
    h.tap(kCategoryHomes[2]);
    // The frame counts categories and slots from 0, while touchItem() takes the item's number from
    // 1: item 6 is slot 5. The first two slots are free and carry no tag.
    for (int slot = 2; slot < 6; ++slot) EXPECT_TRUE(s->frame().priceTag(2, slot)->isVisible()) << slot;
    play.touchItem(Scene_Bag_Decoration::kStraps, 6);
    EXPECT_EQ(s->frame().priceLabel()->string(), "100");
    h.step(1.05f);
    press(h, s->frame().buyButton());
    // The lock keys count from the first priced item, so item 6 is stored as strap4, and the value
    // is the price paid. The 105 coins of a full run leave 5.
    EXPECT_EQ(h.settings.getInt("strap4", 0), 100);
    EXPECT_EQ(coins(), 5);
    EXPECT_FALSE(s->frame().priceTag(2, 5)->isVisible());
    // Buying only unlocks the strap; it takes another tap on the slot to put it on.
    h.tap(kSlots[5]);
    h.step(1.05f);
    EXPECT_EQ(pictureOf(s->tailoring().layer(Scene_Bag_Decoration::kStraps)), "sbd_strap_6.png");

    // With 5 coins the fifth pearl is out of reach: the mini-game offer comes instead.
    play.touchItem(Scene_Bag_Decoration::kPearls, 5);
    h.step(1.05f);
    press(h, s->frame().buyButton());
    EXPECT_EQ(h.audio.count("effect", "m_wrong.mp3"), 1);
    // A refused purchase must leave the lock at 0, since a stored price is what marks an item as
    // bought.
    EXPECT_EQ(h.settings.getInt("pearl3", 0), 0);
    EXPECT_TRUE(s->frame().isBusy());
}

TEST_F(BagTest, TheBackKeyClicksAndGoesHome) {
    play.start();
    // The second press comes while the scene is already leaving and must not click again.
    h.back();
    h.back();
    EXPECT_EQ(h.audio.count("effect", "m_click.mp3"), 1);
    h.step(1.1f);
    EXPECT_EQ(sceneName(h), "Scene_Home");
}

}  // namespace
