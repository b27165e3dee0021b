// The dress activity, step by step, through the headless harness.
#include "activities/scene_dress_decoration.h"

#include "activities/camera_button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>

#include "tailoring_driver.h"
#include "engine/core/menu.h"
#include "engine/core/sprite.h"
#include "kit/keys.h"
#include "tests/support/scratch_folder.h"

using namespace engine;
using engine::headless::Harness;
using namespace tailoring_driver;

namespace {

// All five values below feed kTable. The timing tests step to just before and just after a moment,
// so a changed duration in the scene has to be followed here.
constexpr float kIntroSec = 3.75f;  // the scissors are the last tool to settle on the tray
constexpr Point kWrinkle{320, 648};
// Seconds per cut, first to last, read as kCutSec[n - 1] for cut n. The cutting test checks each
// one to within 0.05 s on either side.
constexpr std::array<float, 4> kCutSec = {6.0f, 6.0f, 4.5f, 3.0f};
// Rest positions of the category buttons once the clean-up has brought them in. Index 0 opens the
// pockets, as the price tag test relies on.
constexpr Point kCategoryHomes[2] = {{160, 288}, {480, 288}};
constexpr float kCleanUpSec = 5.6f;  // after the last cut, until both category buttons are home
// Tailor takes the table as a template argument, so it and the values in it must stay constexpr.
// The 226 is the number of rubbing moves that finishes the wrinkle, the same count the ironing
// test reaches with 100 + 125 + 1.
constexpr Table kTable{kIntroSec, kWrinkle, 226, kCutSec, kCleanUpSec, kCategoryHomes};

using Dress = Tailor<Scene_Dress_Decoration, kTable>;
using DressTest = TailorTest<Dress>;

// --- Order of the steps ------------------------------------------------------------------------------

TEST_F(DressTest, EachToolWaitsForTheStepBeforeIt) {
    Scene_Dress_Decoration* s = play.start();
    // Presses a tool and reads the answer while the finger is still down. A cut shows in the
    // scissors' own busy flag, so both flags are asked. The 1.1 s after letting go gives a tool
    // that was taken time to get home, so one try cannot disturb the next.
    auto tryTool = [&](const Node* tool) {
        h.down(where(tool));
        const bool took = s->frame().isBusy() || s->tailoring().areScissorsBusy();
        h.up(where(tool));
        h.step(1.1f);
        return took;
    };
    EXPECT_FALSE(tryTool(s->tailoring().iron())) << "the iron before the third spot";
    EXPECT_FALSE(tryTool(s->tailoring().pin(1))) << "a pin before the wrinkle is gone";
    EXPECT_FALSE(tryTool(s->tailoring().scissors())) << "the scissors before the pins";
    // From here the run is carried one step further at a time: with the spots clean the pins and
    // scissors still refuse, and with the wrinkle gone the scissors still wait for the pins.
    play.playThrough(1);
    EXPECT_FALSE(tryTool(s->tailoring().pin(1)));
    EXPECT_FALSE(tryTool(s->tailoring().scissors()));
    play.playThrough(2);
    EXPECT_FALSE(tryTool(s->tailoring().scissors()));
    // The refused presses paid nothing: 5 coins is the same total the ironing test finds at the
    // end of its step.
    EXPECT_EQ(coins(), 5);
}

// --- Spraying ------------------------------------------------------------------------------------------

TEST_F(DressTest, TheSpotsAreCleanedInOrderOnePerDrag) {
    Scene_Dress_Decoration* s = play.start();
    // The three dirt pictures cover the same cloth: a drag cleans the next spot, wherever it ends.
    play.drag(s->tailoring().spray(), kSpots[2]);
    // The drag ended on the third spot, yet it is the first spot's hand that goes. The third keeps
    // its hand because that spot is still dirty.
    EXPECT_FALSE(s->tailoring().spotHand(1)->isVisible());
    EXPECT_TRUE(s->tailoring().spotHand(3)->isVisible());
    // The 0.3 s comes before the spraying proper. Cleaning is due 0.3 + 3.3 = 3.6 s after the
    // drag, so this check falls at 3.55 s and the next at 3.65 s.
    h.step(0.3f + 3.25f);
    EXPECT_FALSE(s->tailoring().isSpotCleaned(1)) << "spot 1 keeps the spray 3.3 s";
    h.step(0.1f);
    EXPECT_TRUE(s->tailoring().isSpotCleaned(1));
    EXPECT_FALSE(s->tailoring().isSpotCleaned(2));
    EXPECT_EQ(h.audio.count("effect", "m_spray.mp3"), 4);
    EXPECT_FALSE(s->frame().isBusy());
    h.step(0.4f);

    // Spots 2 and 3 are due at 0.3 + 3.2 = 3.5 s, and the two checks fall at 3.45 s and 3.55 s.
    // One shared duration for all three spots would fail either here or above.
    for (int d = 2; d <= 3; ++d) {
        play.drag(s->tailoring().spray(), kSpots[d - 1]);
        h.step(0.3f + 3.15f);
        EXPECT_FALSE(s->tailoring().isSpotCleaned(d)) << "spot " << d;
        h.step(0.1f);
        EXPECT_TRUE(s->tailoring().isSpotCleaned(d)) << "spots 2 and 3 keep it 3.2 s";
        h.step(0.4f);
    }
    EXPECT_TRUE(s->tailoring().isSprayDone());
    EXPECT_EQ(s->tailoring().dirt(3)->opacity(), 0);
    // A fourth drag has no spot left to clean. It must not take the spray at all, or the frame
    // would turn busy for nothing.
    play.drag(s->tailoring().spray(), kSpots[0]);
    EXPECT_FALSE(s->frame().isBusy()) << "the spray is done";
}

TEST_F(DressTest, ASprayLetGoBeforeASpotGoesBackAndCleansNothing) {
    Scene_Dress_Decoration* s = play.start();
    // This point lies on none of the spots, so the spray has to fly home. The frame stays busy
    // during the flight, and 1.05 s is enough to see it end at its tray place.
    play.drag(s->tailoring().spray(), {320, 250});
    EXPECT_TRUE(s->frame().isBusy());
    h.step(1.05f);
    EXPECT_FALSE(s->frame().isBusy());
    EXPECT_EQ(s->tailoring().spray()->position(), (Point{120, 288}));
    EXPECT_FALSE(s->tailoring().isSpotCleaned(1));
    // The failed drag must not use up a spot or leave the spray unusable, so a proper one follows
    // and still cleans spot 1.
    play.spray(1);
    EXPECT_TRUE(s->tailoring().isSpotCleaned(1));
}

// --- Ironing ---------------------------------------------------------------------------------------------

// The hand that comes with the iron points right of the dress; ironing where it points, at either
// end of its bob, smooths the wrinkle.
TEST_F(DressTest, IroningWhereTheHintHandPointsWorks) {
    Scene_Dress_Decoration* s = play.start();
    play.playThrough(1);
    // The two offsets add up to (-25, 21) from the second spot. With the bob of (30, 30) added,
    // the other end of the movement is (5, 51) from it.
    const Point fingertip = kSpots[1] + Point{0, 100} + Point{-25, -79};  // the hand's centre at rest, then its tip
    for (Point bob : {Point{0, 0}, Point{30, 30}}) {
        const Point shown = fingertip + bob;
        h.down(where(s->tailoring().iron()));
        // The hand has to come back for the second pick-up too. Without this check, the hidden
        // hand after the rub could simply be left over from the first round.
        ASSERT_TRUE(s->tailoring().spotHand(2)->isVisible());
        // One move is enough: the hand goes away as soon as a move counts on the wrinkle, which
        // makes it the sign that the point was a hit.
        rub(h, shown, 1);
        EXPECT_FALSE(s->tailoring().spotHand(2)->isVisible()) << shown.x << ", " << shown.y << " is not on the wrinkle";
        h.up(shown);
        h.step(1.1f);
    }
    // The counter starts at 255 and loses one per counted move. One move in each of the two rounds
    // leaves 253, so both ends of the bob counted and the release between them reset nothing.
    EXPECT_EQ(s->tailoring().wrinkleCounter(), 253);
}

TEST_F(DressTest, IroningTakesTwoHundredAndTwentySixMovesAndKeepsItsProgress) {
    Scene_Dress_Decoration* s = play.start();
    play.playThrough(1);
    h.down(where(s->tailoring().iron()));
    EXPECT_TRUE(s->tailoring().spotHand(2)->isVisible()) << "the hand points at the cloth again";
    rub(h, kWrinkle, 100);
    // While ironing, the opacity follows the counter: 255 - 100 = 155.
    EXPECT_EQ(s->tailoring().wrinkle()->opacity(), 155);
    EXPECT_EQ(h.audio.count("effect", "m_iron.mp3"), 10) << "every tenth move";
    h.up(kWrinkle);
    h.step(1.05f);
    EXPECT_EQ(s->tailoring().iron()->position(), (Point{270, 288}));
    EXPECT_EQ(s->tailoring().wrinkle()->opacity(), 155) << "let go: the wrinkle stays as far as it was ironed";

    h.down(where(s->tailoring().iron()));
    // 100 + 125 = 225 moves leave the counter at 255 - 225 = 30, which is still not done. The next
    // single move finishes the step, and the wrinkle goes straight to opacity 0 instead of fading
    // through the remaining values.
    rub(h, kWrinkle, 125);
    EXPECT_EQ(s->tailoring().wrinkleCounter(), 30);
    EXPECT_FALSE(s->tailoring().isIronDone());
    rub(h, kWrinkle, 1);
    EXPECT_TRUE(s->tailoring().isIronDone());
    EXPECT_EQ(s->tailoring().wrinkle()->opacity(), 0);
    EXPECT_EQ(coins(), 5);
    EXPECT_TRUE(s->frame().isBusy()) << "until the iron is back on the tray";
    // The step is done while the iron is still held, but the frame is freed only after the release
    // and the flight home. The scale of 0.4 shows the iron is back at its tray size.
    h.up(kWrinkle);
    h.step(1.05f);
    EXPECT_FALSE(s->frame().isBusy());
    EXPECT_FLOAT_EQ(s->tailoring().iron()->scale(), 0.4f);
}

TEST_F(DressTest, ThePinMarksFadeInOneAfterAnotherWithAPop) {
    Scene_Dress_Decoration* s = play.start();
    play.playThrough(1);
    play.drag(s->tailoring().iron(), kWrinkle, 226);
    h.step(1.0f);  // the iron is home: the marks start
    // Each mark waits, then fades in for 0.6 s: full at 0.9, 1.5, 1.2 and 1.8 s.
    const float fullAt[4] = {0.9f, 1.5f, 1.2f, 1.8f};
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(s->tailoring().pinMark(k)->opacity(), 0) << "mark " << k;
    // step() takes a span, not a moment, so the time reached so far is kept here and subtracted.
    float now = 0;
    // Two samples surround each full moment by 0.05 s, and all four marks are checked at every
    // sample. At 1.25 s, for example, marks 1 and 3 must be full and marks 2 and 4 must not. This
    // catches a mark that is early, late or out of order.
    for (float t : {0.85f, 0.95f, 1.15f, 1.25f, 1.45f, 1.55f, 1.75f, 1.85f}) {
        h.step(t - now);
        now = t;
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(s->tailoring().pinMark(k)->opacity() == 255, t > fullAt[k - 1]) << "mark " << k << " at " << t;
    }
    EXPECT_EQ(h.audio.count("effect", "m_popUp.mp3"), 4);
}

// --- Pinning ----------------------------------------------------------------------------------------------

TEST_F(DressTest, APinLetGoOffItsMarkFliesBackAndIsTakenAgainFromThePinButton) {
    Scene_Dress_Decoration* s = play.start();
    play.playThrough(2);
    play.pin(1);
    EXPECT_TRUE(s->tailoring().isPinPlaced(1));
    EXPECT_FALSE(s->tailoring().pinMark(1)->isVisible());
    // 5 coins from the steps before and 20 for the pin. The three others bring 60 more, which
    // gives the 85 at the end.
    EXPECT_EQ(coins(), 25);

    play.drag(s->tailoring().pin(2), {320, 700});
    // The hand over the missed mark shows while the pin flies back and is gone once it has landed.
    EXPECT_TRUE(s->tailoring().markHand(2)->isVisible());
    h.step(1.05f);
    EXPECT_EQ(s->tailoring().pin(2)->position(), (Point{370, 288}));
    EXPECT_FALSE(s->tailoring().pin(2)->isVisible());
    EXPECT_FALSE(s->tailoring().markHand(2)->isVisible());
    EXPECT_FALSE(s->frame().isBusy());

    // Pin 2 now lies hidden beside the pin button, pins 3 and 4 under it: a touch on the button
    // takes the first unplaced pin whose rectangle holds the point.
    h.down(kPinTray);
    EXPECT_TRUE(s->tailoring().pin(2)->isVisible());
    EXPECT_FALSE(s->tailoring().pin(3)->isVisible());
    // Letting go at the tray misses the mark again, so the pin needs its flight home before the
    // loop can start from a settled tray.
    h.up(kPinTray);
    h.step(1.05f);
    for (int k : {2, 3, 4}) play.pin(k);
    EXPECT_TRUE(s->tailoring().arePinsDone());
    EXPECT_EQ(coins(), 85);
}

// --- Cutting ----------------------------------------------------------------------------------------------

TEST_F(DressTest, EachTapRunsOneCutAndTapsDuringACutAreIgnored) {
    Scene_Dress_Decoration* s = play.start();
    play.playThrough(3);
    // The tap point is looked up anew for every tap because the scissors stay where a cut leaves
    // them, and move while one is running.
    for (int n = 1; n <= 4; ++n) {
        ASSERT_EQ(s->tailoring().nextCut(), n);
        h.tap(where(s->tailoring().scissors()));
        EXPECT_TRUE(s->tailoring().areScissorsBusy());
        h.step(1.0f);
        // A tap that restarted or queued a cut would leave the scissors busy past the usual end.
        // The last busy check falls 0.05 s before that end and the first idle check 0.05 s after
        // it.
        h.tap(where(s->tailoring().scissors()));  // mid-cut
        h.step(kCutSec[n - 1] - 1.0f - 0.05f);
        EXPECT_TRUE(s->tailoring().areScissorsBusy()) << "cut " << n << " still running";
        h.step(0.1f);
        EXPECT_FALSE(s->tailoring().areScissorsBusy()) << "cut " << n;
        // A cut pays 5 coins once: 90, 95, 100 and 105. An ignored tap that still paid would show
        // here.
        EXPECT_EQ(coins(), 85 + 5 * n);
    }
    // Zero means that no cut is left, which is what makes later taps harmless.
    EXPECT_EQ(s->tailoring().nextCut(), 0);
    EXPECT_EQ(h.audio.count("stopAllEffects"), 3 + 4) << "the spots, then each cut's end";
}

// The last pin still settling, the scissors already cut: their hint must not shrink them on the way.
TEST_F(DressTest, AQuickTapAfterTheLastPinCutsAtFullSize) {
    Scene_Dress_Decoration* s = play.start();
    play.playThrough(2);
    // pin() waits for the pin to settle, while the bare drag below does not. That puts the tap
    // inside the last pin's settling time, where the scissors' hint may still be about to run.
    for (int k = 1; k <= 3; ++k) play.pin(k);
    play.drag(s->tailoring().pin(4), kMarks[3]);
    h.tap(where(s->tailoring().scissors()));
    ASSERT_TRUE(s->tailoring().areScissorsBusy());
    h.step(kCutSec[0] + 0.1f);
    EXPECT_EQ(s->tailoring().nextCut(), 2);
    EXPECT_FLOAT_EQ(s->tailoring().scissors()->scale(), 1.0f);
}

TEST_F(DressTest, CutsSlideTheirScrapsAndLeaveTheScissorsWhereTheyStop) {
    Scene_Dress_Decoration* s = play.start();
    play.playThrough(3);
    // The state expected after a cut: which cloth piece was cut off, where it slid to, and where
    // and at what angle the scissors rest. Piece 1 is absent because it is the dress itself.
    struct CutCase {
        int piece;
        Point pieceAt;
        Point scissorsAt;
        float angle;
    };
    // The order is the order of the cuts, while the pieces run from 5 down to 2. The last scissors
    // position is their tray place, and the third cut is the only one that leaves them turned.
    const CutCase cases[] = {{5, {370, 598}, {466, 608}, 0},
                             {4, {370, 698}, {370, 818}, 0},
                             {3, {270, 698}, {150, 618}, -90},
                             {2, {270, 598}, {520, 288}, 0}};
    for (int n = 1; n <= 3; ++n) {
        play.cut(n);
        h.step(1.0f);  // the scrap slides
        const CutCase& c = cases[n - 1];
        EXPECT_EQ(s->tailoring().clothPiece(c.piece)->position(), c.pieceAt) << "cut " << n;
        EXPECT_EQ(s->tailoring().scissors()->position(), c.scissorsAt) << "cut " << n;
        EXPECT_FLOAT_EQ(s->tailoring().scissors()->rotation(), c.angle) << "cut " << n;
    }
    play.cut(4);
    h.step(1.0f);  // the scrap slides and the scissors are home
    EXPECT_EQ(s->tailoring().clothPiece(2)->position(), cases[3].pieceAt);
    EXPECT_EQ(s->tailoring().scissors()->position(), cases[3].scissorsAt);
    // Cut 3 left them at -90, so this also proves that the last cut or the way home turns them
    // back.
    EXPECT_FLOAT_EQ(s->tailoring().scissors()->rotation(), 0);
}

// Once the last cut is done the scissors only go home: a tap would snip for ever and stop the
// clean-up on its way.
TEST_F(DressTest, ATapOnTheScissorsAfterTheLastCutDoesNotStopTheCleanUp) {
    Scene_Dress_Decoration* s = play.start();
    play.playThrough(3);
    for (int n = 1; n <= 4; ++n) play.cut(n);
    // Half a second after the last cut the scissors are still visible and on their way, which is
    // when a tap could reach them.
    h.step(0.5f);
    h.tap(where(s->tailoring().scissors()));
    EXPECT_FALSE(s->tailoring().areScissorsBusy());
    h.step(kCleanUpSec);
    EXPECT_EQ(s->tailoring().categoryButton(1)->position(), (Point{160, 288}));
    EXPECT_EQ(s->tailoring().categoryButton(2)->position(), (Point{480, 288}));
    // The tray place is x = 520, so the scissors have left 1080 to the left, well past the edge.
    EXPECT_EQ(s->tailoring().scissors()->position(), (Point{-560, 288}));
    EXPECT_EQ(s->tailoring().clothPiece(3)->opacity(), 0);
    EXPECT_EQ(s->tailoring().clothPiece(1)->opacity(), 255) << "the dress stays";
    EXPECT_EQ(h.audio.count("effect", "m_btn.mp3"), 4 + 2) << "the tools came in, the buttons arrived";
}

// --- Decorating ----------------------------------------------------------------------------------------

TEST_F(DressTest, FreeItemsApplyAndTheFinishButtonWaitsForBothCategories) {
    Scene_Dress_Decoration* s = play.start();
    play.playThrough(4);
    EXPECT_EQ(coins(), 105) << "a full run";
    play.touchItem(Scene_Dress_Decoration::kDesign, 2);
    EXPECT_TRUE(s->tailoring().flyingCopy()->isVisible());
    // In these picture names the first number is the category, 2 for designs and 1 for pockets,
    // and the second is the item.
    EXPECT_EQ(activity_driver::pictureOf(s->tailoring().flyingCopy()), "sdd_btn_2_2.png");
    h.step(1.05f);
    EXPECT_TRUE(s->tailoring().layer(Scene_Dress_Decoration::kDesign)->isVisible());
    EXPECT_EQ(activity_driver::pictureOf(s->tailoring().layer(Scene_Dress_Decoration::kDesign)), "sdd_btn_2_2.png");
    EXPECT_FALSE(s->tailoring().isOpen(Scene_Dress_Decoration::kDesign)) << "the row closes";
    // A design alone is not enough. The button comes with the first pocket below, and changing
    // that pocket afterwards must not take it away again.
    EXPECT_FALSE(s->frame().finishButton()->isVisible());

    play.apply(Scene_Dress_Decoration::kPocket, 1);
    EXPECT_TRUE(s->frame().finishButton()->isVisible());
    play.apply(Scene_Dress_Decoration::kPocket, 2);
    EXPECT_EQ(activity_driver::pictureOf(s->tailoring().layer(Scene_Dress_Decoration::kPocket)), "sdd_btn_1_2.png");
    EXPECT_TRUE(s->frame().finishButton()->isVisible()) << "and stays";
    EXPECT_FALSE(s->frame().isBusy());

    // Earlier steps may have asked already, so the test compares with the count before the press
    // instead of expecting a fixed number.
    const int asked = h.host.count("isAdAvailable");
    press(h, s->frame().finishButton());
    EXPECT_GT(h.host.count("isAdAvailable"), asked) << "the finish button asks for a placement";
    EXPECT_TRUE(s->frame().isBusy());
    h.step(4.2f);
    press(h, s->frame().panelButton(ActivityFrame::kPlayAgain));
    h.step(1.1f);
    EXPECT_EQ(sceneName(h), "Scene_Dress_Decoration");
}

TEST_F(DressTest, LockedItemsShowTheirPriceAndOpenTheCoinStore) {
    // The two first items are free, so key number n belongs to item n + 2: pocket3 is item 5 here,
    // design2 is item 4 and design1 is item 3 in the tests below. It must be set before start(),
    // as the purchase is expected from the beginning.
    h.settings.setInt("pocket3", 80);  // item 5 of the pockets is bought
    Scene_Dress_Decoration* s = play.start();
    play.playThrough(4);
    h.tap(kCategoryHomes[0]);
    const bool tagged[6] = {false, false, true, true, false, true};
    for (int n = 1; n <= 6; ++n) {
        // Row 0 holds the pockets and row 1 the designs, and the slots count from 0. A free item
        // may have no tag at all, hence the null check.
        Sprite* tag = s->frame().priceTag(0, n - 1);
        EXPECT_EQ(tag != nullptr && tag->isVisible(), tagged[n - 1]) << "item " << n;
    }
    // Indexed by n - 3. The entry for item 5 is never read, as that item is already bought and the
    // loop skips it.
    const char* prices[] = {"50", "60", "", "100"};
    for (int n : {3, 4, 6}) {
        play.touchItem(Scene_Dress_Decoration::kPocket, n);
        EXPECT_TRUE(s->frame().coinStore()->isVisible()) << "item " << n;
        EXPECT_EQ(s->frame().priceLabel()->string(), prices[n - 3]);
        // The store has to close again after every item, or the next touch would land on a busy
        // frame.
        press(h, s->frame().cancelButton());
        EXPECT_FALSE(s->frame().isBusy());
    }
    play.apply(Scene_Dress_Decoration::kPocket, 5);
    EXPECT_EQ(activity_driver::pictureOf(s->tailoring().layer(Scene_Dress_Decoration::kPocket)), "sdd_btn_1_5.png");
}

TEST_F(DressTest, BuyingDesignFourStoresSixtyAndTheNextTouchAppliesIt) {
    h.settings.setInt(keys::kCoin, 0);
    Scene_Dress_Decoration* s = play.start();
    play.playThrough(4);  // 105 coins
    play.touchItem(Scene_Dress_Decoration::kDesign, 4);
    h.step(1.05f);
    press(h, s->frame().buyButton());
    // The value stored is the price paid, not just a flag. 105 - 60 leaves the 45 coins checked
    // next.
    EXPECT_EQ(h.settings.getInt("design2", 0), 60);
    EXPECT_EQ(coins(), 45);
    EXPECT_FALSE(s->frame().priceTag(1, 3)->isVisible());
    EXPECT_TRUE(s->tailoring().isOpen(Scene_Dress_Decoration::kDesign)) << "the row stays open";
    EXPECT_FALSE(s->tailoring().flyingCopy()->isVisible());
    // Buying does not put the item on. The row is still open, so the slot can be touched directly
    // without the category button.
    h.tap(kSlots[3]);
    h.step(1.05f);
    EXPECT_EQ(activity_driver::pictureOf(s->tailoring().layer(Scene_Dress_Decoration::kDesign)), "sdd_btn_2_4.png");
}

// A stored value below any price is no purchase; the item is offered for sale rather than
// leaving the scene waiting for nothing.
TEST_F(DressTest, AnItemWithAStrayStoredValueIsForSale) {
    h.settings.setInt("design1", 7);
    Scene_Dress_Decoration* s = play.start();
    play.playThrough(4);
    play.touchItem(Scene_Dress_Decoration::kDesign, 3);
    EXPECT_TRUE(s->frame().coinStore()->isVisible());
    press(h, s->frame().cancelButton());
    EXPECT_FALSE(s->frame().isBusy());
    // A free item still goes on after the store was cancelled, which shows the scene did not get
    // stuck on the stray value.
    play.apply(Scene_Dress_Decoration::kDesign, 1);
    EXPECT_TRUE(s->tailoring().isApplied(Scene_Dress_Decoration::kDesign));
}

// --- The frame's row for this scene ------------------------------------------------------------------------

// Looping effects started and not stopped since.
int loopsStillPlaying(const engine::headless::RecordingAudio& audio) {
    std::set<int> playing;
    // The calls are replayed in the order they were made, so a sound started again after a stop
    // counts as playing. Effects that do not loop are left out, as they end by themselves, and
    // erasing an id that is not in the set does nothing.
    for (const auto& c : audio.calls) {
        if (c.op == "effect" && c.loop) playing.insert(c.id);
        if (c.op == "stopEffect") playing.erase(c.id);
        if (c.op == "stopAllEffects") playing.clear();
    }
    return static_cast<int>(playing.size());
}

// The scissors' snipping loops: leaving in the middle of a cut must not take it home.
TEST_F(DressTest, TheBackKeyDuringACutSilencesTheScissors) {
    Scene_Dress_Decoration* s = play.start();
    play.playThrough(3);
    h.tap(where(s->tailoring().scissors()));
    h.step(1.0f);
    // Without a loop running at this point the checks below would pass even if nothing were ever
    // stopped.
    ASSERT_GT(loopsStillPlaying(h.audio), 0);
    h.back();
    // Checked twice: at once, while the scene is still leaving, and again in the home scene, in
    // case the cut started another loop on its way out.
    EXPECT_EQ(loopsStillPlaying(h.audio), 0);
    h.step(1.2f);
    EXPECT_EQ(sceneName(h), "Scene_Home");
    EXPECT_EQ(loopsStillPlaying(h.audio), 0);
}

TEST_F(DressTest, TheScissorsDoNotCutOnceTheBackKeyIsPressed) {
    Scene_Dress_Decoration* s = play.start();
    play.playThrough(3);
    h.back();
    h.tap(where(s->tailoring().scissors()));
    EXPECT_FALSE(s->tailoring().areScissorsBusy()) << "the scene is on its way home";
    h.step(1.2f);
    EXPECT_EQ(loopsStillPlaying(h.audio), 0);
}

TEST_F(DressTest, TheBackKeyGoesHomeWithoutAClick) {
    Scene_Dress_Decoration* s = play.start();
    h.back();
    EXPECT_TRUE(s->frame().isBusy());
    // The second press comes while the scene is already leaving. It must neither click nor disturb
    // the change to the home scene.
    h.back();
    EXPECT_EQ(h.audio.count("effect", "m_click.mp3"), 0);
    h.step(1.1f);
    EXPECT_EQ(sceneName(h), "Scene_Home");
}

// --- Photos ------------------------------------------------------------------------------------------

TEST(DressPhotos, TheHintHandsStayOutOfThePhoto) {
    const test_support::ScratchFolder folder("dress-photo");
    {
        Harness h(headless::HarnessOptions{.albumStore = (folder.path() / "settings.db").string()});
        Dress play(h);
        Scene_Dress_Decoration* s = play.start();
        EXPECT_FALSE(s->frame().camera()->isShown()) << "nothing done yet";
        play.spray(1);  // a spot sprayed clean: the camera comes
        ASSERT_TRUE(s->frame().camera()->isShown());
        ASSERT_TRUE(s->tailoring().spotHand(3)->isVisible()) << "a hand points at a spot still dirty";
        press(h, s->frame().camera()->sceneButton());
        // The names of the pictures drawn into the photo. A hand or camera button that was merely
        // covered would still be listed, so the counts of 0 prove they were left out.
        const auto& drawn = h.camera.lastPhoto;
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "sdd_hand.png"), 0);
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "c_btn_camera.png"), 0);
        EXPECT_EQ(h.album()->count(), 1);
        EXPECT_EQ(h.album()->photos()[0].section, 2) << "the dress section";
        EXPECT_TRUE(s->tailoring().spotHand(3)->isVisible()) << "and it is back on the screen";
    }
}

}  // namespace
