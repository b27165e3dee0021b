// The activity frame: coins, item locks, the coin store and the mini-game offer, the completion
// panel and the back key, on the hair scene, and on a bare frame for the pausing back key.
#include "activities/activity_frame.h"
#include "gate_driver.h"

#include <gtest/gtest.h>

#include <limits>

#include "activity_driver.h"
#include "engine/core/menu.h"
#include "kit/keys.h"

using namespace engine;
using namespace activity_driver;

namespace {

// Drives the hair scene with simulated touches and checks what comes out of it: labels and
// visibility, stored settings, and the sounds and host calls that the harness records. The fixture
// holds one harness and a driver bound to it, while table tests build a local pair for each row so
// that no balance or scene carries over. Starting balances and unlocks are stored before the scene
// starts, and popups get time to settle before their buttons are pressed. The last part swaps the
// scene for a small layer holding just a frame, to test the pausing back key.
class FrameTest : public ::testing::Test {
protected:
    FrameTest() : play(h) {}
    // Reads a missing key as 0, so it cannot tell an absent value from a stored zero; where that
    // matters, a test asks has() or passes another fallback.
    int32_t stored(std::string_view key) { return h.settings.getInt(key, 0); }
    Harness h;
    Hairs play;
};

// The counter's white pocket ("c_coin_menu.png", 220 wide at the counter) runs 36 to 164 points
// right of the counter's left end; every balance up to the coin ceiling, and beyond, reads inside it.
TEST_F(FrameTest, EveryBalanceUpToTheCeilingReadsInsideTheCounter) {
    h.settings.setInt(keys::kCoin, 99999);
    Scene_Hairs* s = play.start();
    const Point counterAt{320, 1018};
    for (int32_t balance : {99999, 0, 7, keys::kCoinCeiling, std::numeric_limits<int32_t>::max()}) {
        s->frame().counterLabel()->setString(std::to_string(balance));  // as the collector writes it
        const Rect box = s->frame().counterLabel()->boundingBox();
        // The counter's left end is at 320 - 110 = 210, so the label has to stay between x = 210 +
        // 74 = 284 and x = 210 + 202 = 412, even for the ten digits of the int32_t maximum.
        EXPECT_GE(box.minX(), counterAt.x - 110 + 74) << balance << ": clear of the coin";
        EXPECT_LE(box.maxX(), counterAt.x - 110 + 202) << balance << ": inside the pocket";
    }
}

TEST_F(FrameTest, AFirstStartShowsNoCoinsAndTagsItemsThreeToSixOfBothPanels) {
    Scene_Hairs* s = play.start();
    EXPECT_EQ(s->frame().counterLabel()->string(), "0");
    for (int c = 0; c < 2; ++c) {
        play.openPanel(c);
        // Slots 0 and 1 have no tag object at all, so callers must expect null there; slots 2 to 5
        // have one that is shown or hidden.
        EXPECT_EQ(s->frame().priceTag(c, 0), nullptr);
        EXPECT_EQ(s->frame().priceTag(c, 1), nullptr);
        for (int slot = 2; slot < 6; ++slot) {
            ASSERT_NE(s->frame().priceTag(c, slot), nullptr);
            EXPECT_TRUE(s->frame().priceTag(c, slot)->isVisible()) << "category " << c << " slot " << slot;
            // Tags of the other category stay hidden. On the second pass this also proves that
            // opening panel 1 takes away the tags of panel 0.
            EXPECT_EQ(s->frame().priceTag(1 - c, slot)->isVisible(), false);
        }
    }
    EXPECT_TRUE(s->frame().offerButton(2)->isVisible()) << "the hair scene offers the mini-games";
}

struct PurchaseCase {
    int category, slot;
    int32_t price;
    std::string_view key;
};

TEST_F(FrameTest, BuyingWithExactlyThePriceUnlocksTheItemAndLeavesNothing) {
    const PurchaseCase cases[] = {
        {0, 2, 50, "hairss1"}, {0, 3, 60, "hairss2"}, {0, 4, 80, "hairss3"}, {0, 5, 100, "hairss4"}, {1, 3, 60, "pins2"}};
    for (const PurchaseCase& c : cases) {
        Harness local;
        local.settings.setInt(keys::kCoin, c.price);
        Hairs p(local);
        Scene_Hairs* s = p.start();
        p.touchItem(c.category, c.slot);
        local.step(kPopupInSec);
        ASSERT_TRUE(s->frame().coinStore()->isVisible()) << c.key;
        EXPECT_EQ(s->frame().priceLabel()->string(), std::to_string(c.price));
        // Both counts are taken with the store already up, so the differences below belong to the
        // purchase alone.
        const int groups = local.settings.groups;
        const int coinSounds = local.audio.count("effect", "m_coin.mp3");
        press(local, s->frame().buyButton());
        // The fallback of -1 makes a missing coin key fail: the balance must really be stored as
        // 0.
        EXPECT_EQ(local.settings.getInt(keys::kCoin, -1), 0) << c.key;
        // The price paid is itself the unlock value, for example 50 under hairss1. A price below
        // 10 would leave its item locked, as the test of values below ten shows.
        EXPECT_EQ(local.settings.getInt(c.key, 0), c.price) << c.key;
        EXPECT_EQ(local.settings.groups, groups + 1) << "paid and unlocked in one commit";
        EXPECT_FALSE(s->frame().coinStore()->isVisible());
        EXPECT_FALSE(s->frame().priceTag(c.category, c.slot)->isVisible());
        EXPECT_FALSE(s->frame().isLocked(c.category, c.slot));
        EXPECT_EQ(local.audio.count("effect", "m_coin.mp3"), coinSounds + 1) << "the coin flies: one ring";
        EXPECT_FALSE(s->frame().isBusy());
        local.step(0.5f);
        EXPECT_EQ(s->frame().counterLabel()->string(), "0");
        // The panel stayed open: a second touch applies the bought item.
        local.tap(kItemAt[c.slot]);
        local.step(kCopySec);
        const Sprite* overlay = c.category == 0 ? s->hairOverlay() : s->pinOverlay();
        // Picture names count from 1 and slots from 0, so slot 2 of the hair styles must show
        // sw_hairs_3.png.
        EXPECT_EQ(pictureOf(overlay), (c.category == 0 ? "sw_hairs_" : "sw_pin_") + std::to_string(c.slot + 1) + ".png");
    }
}

TEST_F(FrameTest, OneCoinShortPlaysTheWrongSoundAndBringsInTheOffer) {
    // Slot 3 of the hair styles costs 60, so 59 is the largest balance that must still be refused.
    h.settings.setInt(keys::kCoin, 59);
    Scene_Hairs* s = play.start();
    play.touchItem(0, 3);
    h.step(kPopupInSec);
    press(h, s->frame().buyButton());
    EXPECT_EQ(h.audio.count("effect", "m_wrong.mp3"), 1);
    EXPECT_TRUE(s->frame().miniGameOffer()->isVisible());
    // The offer is up while the store is still falling, so the frame has to stay busy across the
    // change from one popup to the other.
    EXPECT_TRUE(s->frame().isBusy());
    h.step(0.7f);
    EXPECT_FALSE(s->frame().coinStore()->isVisible()) << "the store fell out of the screen";
    EXPECT_EQ(stored(keys::kCoin), 59);
    // Asks for the key itself, because a stored 0 would also read as locked.
    EXPECT_FALSE(h.settings.has("hairss2"));
    // Closing the offer frees the scene; the item is still for sale.
    press(h, s->frame().offerButton(3));
    EXPECT_FALSE(s->frame().miniGameOffer()->isVisible());
    EXPECT_FALSE(s->frame().isBusy());
    EXPECT_TRUE(s->frame().priceTag(0, 3)->isVisible());
}

TEST_F(FrameTest, CancelClosesTheStoreAndBuysNothing) {
    // With 500 coins the item is affordable, so an unchanged balance can only come from
    // cancelling.
    h.settings.setInt(keys::kCoin, 500);
    Scene_Hairs* s = play.start();
    play.touchItem(1, 5);
    h.step(kPopupInSec);
    press(h, s->frame().cancelButton());
    EXPECT_FALSE(s->frame().coinStore()->isVisible());
    EXPECT_FALSE(s->frame().isBusy());
    EXPECT_EQ(stored(keys::kCoin), 500);
    EXPECT_TRUE(s->frame().isLocked(1, 5));
}

TEST_F(FrameTest, ValuesBelowTenStayLockedWithTheirTag) {
    // The values straddle the limit: 9 is still locked and 10 is the first that unlocks.
    for (int32_t value : {1, 5, 9, 10}) {
        Harness local;
        local.settings.setInt("hairss1", value);
        Hairs p(local);
        Scene_Hairs* s = p.start();
        p.openPanel(0);
        const bool locked = value < 10;
        EXPECT_EQ(s->frame().priceTag(0, 2)->isVisible(), locked) << value;
        // The same tap has two outcomes: a locked item brings up the coin store and leaves the
        // plain hair picture, an unlocked one is applied. The wait of 1.05 s is long enough for
        // either.
        local.tap(kItemAt[2]);
        local.step(kPopupInSec);
        EXPECT_EQ(s->frame().coinStore()->isVisible(), locked) << value;
        EXPECT_EQ(pictureOf(s->hairOverlay()), locked ? "sw_hairs.png" : "sw_hairs_3.png") << value;
    }
}

TEST_F(FrameTest, PendingCoinsShowWithinAFifthOfASecondAndThePotEmpties) {
    h.settings.setInt(keys::kCoin, 40);
    Scene_Hairs* s = play.start();
    // Lets the scene run first, so the pending coins arrive in the middle of play and not at the
    // start: 40 + 30 must then read 70 within 0.2 s.
    h.step(0.3f);
    h.settings.setInt(keys::kPendingCoins, 30);
    h.step(0.2f);
    EXPECT_EQ(s->frame().counterLabel()->string(), "70");
    EXPECT_EQ(stored(keys::kCoin), 70);
    EXPECT_EQ(stored(keys::kPendingCoins), 0);
    // With nothing to fold in, the collector leaves the store alone.
    const int writes = h.settings.writes, groups = h.settings.groups;
    // Two seconds is ten times the span in which the coins above were folded in, so a collector
    // that wrote on idle passes would show up in these counts.
    h.step(2.0f);
    EXPECT_EQ(h.settings.writes, writes);
    EXPECT_EQ(h.settings.groups, groups);
}

TEST_F(FrameTest, CoinsSaturateAtTheLargestBalance) {
    // Folding in 100 from 5 below the ceiling would overshoot by 95; the balance and the label
    // must both stop at the ceiling.
    h.settings.setInt(keys::kCoin, keys::kCoinCeiling - 5);
    h.settings.setInt(keys::kPendingCoins, 100);
    Scene_Hairs* s = play.start();
    h.step(0.25f);
    EXPECT_EQ(stored(keys::kCoin), keys::kCoinCeiling);
    EXPECT_EQ(s->frame().counterLabel()->string(), std::to_string(keys::kCoinCeiling));
}

TEST_F(FrameTest, TwoBackPressesWithinASecondActOnce) {
    play.start();
    h.back();
    // No frame runs between the two presses, so the hair scene is still current and the second one
    // has to be refused by the frame itself.
    h.back();
    EXPECT_EQ(h.audio.count("effect", "m_click.mp3"), 1);
    h.frame();
    EXPECT_EQ(sceneName(h), "Scene_Home");
}

TEST_F(FrameTest, LeavingDuringTheIntroSilencesWhatIsStillToCome) {
    play.start();
    h.step(1.1f);  // the category buttons are about to slide in, each with a sound
    h.back();
    h.step(1.5f);  // the home screen's own sounds start later
    EXPECT_EQ(sceneName(h), "Scene_Home");
    EXPECT_EQ(h.audio.count("effect", "m_btn.mp3"), 0);
}

struct PanelCase {
    int button;
    std::string_view scene;
};

TEST_F(FrameTest, ThePanelLeadsHomeToAReplayOfTheWashingOrToTheSelection) {
    const PanelCase cases[] = {{ActivityFrame::kHome, "Scene_Home"},
                               {ActivityFrame::kPlayAgain, "Scene_Washing"},
                               {ActivityFrame::kNext, "Scene_Selection"}};
    for (const PanelCase& c : cases) {
        // A fresh harness for each button, since pressing it leaves the scene that holds the
        // panel.
        Harness local;
        Hairs p(local);
        Scene_Hairs* s = p.start();
        // Puts on one free item from each category before pressing the finish button, then waits
        // for the panel to drop in.
        p.finish();
        ASSERT_TRUE(s->frame().completionPanel()->isVisible());
        press(local, s->frame().panelButton(c.button));
        local.frame();
        EXPECT_EQ(sceneName(local), c.scene);
    }
}

TEST_F(FrameTest, RateAndMoreGamesOnThePanelKeepTheScene) {
    Scene_Hairs* s = play.start();
    play.finish();
    press(h, s->frame().panelButton(ActivityFrame::kRateUs));
    // The press alone must open nothing. Each of the two buttons passes its own gate and opens one
    // page, which makes the count of 2 below.
    EXPECT_EQ(h.host.count("url"), 0) << "a grown-up says yes first";
    ASSERT_TRUE(gate_driver::passGate(h));
    press(h, s->frame().panelButton(ActivityFrame::kMoreGames));
    ASSERT_TRUE(gate_driver::passGate(h));
    EXPECT_EQ(h.host.count("url"), 2);
    h.frame();
    EXPECT_EQ(sceneName(h), "Scene_Hairs");
}

TEST_F(FrameTest, NothingReactsWhileTheCompletionPanelIsUp) {
    Scene_Hairs* s = play.start();
    play.apply(0, 0);
    play.apply(1, 0);
    press(h, s->frame().finishButton());
    EXPECT_FALSE(s->frame().finishButton()->isVisible());
    EXPECT_EQ(h.audio.count("stopAllEffects"), 1);
    EXPECT_EQ(h.host.count("isAdAvailable", "gameover"), 1) << "showSlot3";
    h.step(kPanelUpSec);
    // Taken after the finish press and the panel's arrival, so a click sound from the taps that
    // follow would raise it.
    const int clicks = h.audio.count("effect", "m_click.mp3");
    play.openPanel(0);
    play.openPanel(1);
    h.tap(kItemAt[1]);
    h.step(1.1f);
    EXPECT_FALSE(s->isPanelOpen(0));
    EXPECT_FALSE(s->isPanelOpen(1));
    EXPECT_EQ(h.audio.count("effect", "m_click.mp3"), clicks);
    EXPECT_TRUE(s->frame().isBusy());
}

// A finish press while the chosen item is still on its way is kept: the activity finishes once
// the item has landed, and only once, however often the button was pressed.
TEST_F(FrameTest, AFinishPressWhileAnItemFadesInFinishesOnceItHasLanded) {
    Scene_Hairs* s = play.start();
    play.apply(0, 0);
    play.apply(1, 0);
    // Unlike apply, touchItem does not wait, so both finish presses land while the item is on its
    // way.
    play.touchItem(0, 1);
    press(h, s->frame().finishButton());
    press(h, s->frame().finishButton());
    EXPECT_EQ(h.audio.count("effect", "m_scene_done.mp3"), 0) << "the item is still fading in";
    EXPECT_TRUE(s->frame().finishButton()->isVisible());
    h.step(kCopySec);
    EXPECT_EQ(s->chosenHairStyle(), 1) << "the item is on";
    EXPECT_FALSE(s->frame().finishButton()->isVisible());
    EXPECT_TRUE(s->frame().isBusy()) << "the panel is on its way";
    EXPECT_EQ(h.audio.count("effect", "m_scene_done.mp3"), 1);
    EXPECT_EQ(h.host.count("isAdAvailable", "gameover"), 1) << "showSlot3";
    // Longer than the 4.2 s the panel needs, which leaves room for a second finish to show itself
    // if the second press had been kept as well.
    h.step(5.0f);
    EXPECT_EQ(h.audio.count("effect", "m_scene_done.mp3"), 1) << "finished once";
    EXPECT_FLOAT_EQ(s->frame().completionPanel()->scale(), 1);
}

// Under the coin store a press is not kept: the store is answered first, and the press is gone.
TEST_F(FrameTest, AFinishPressUnderTheCoinStoreIsNotKept) {
    Scene_Hairs* s = play.start();
    play.apply(0, 0);
    play.apply(1, 0);
    play.touchItem(0, 2);  // locked: the coin store comes up
    ASSERT_TRUE(s->frame().coinStore()->isVisible());
    press(h, s->frame().finishButton());
    // The finish press falls under the open store. A second passes before the cancel and another
    // after it, so a press that had been kept would have had time to play its fanfare.
    h.step(1.0f);
    press(h, s->frame().cancelButton());
    h.step(1.0f);
    EXPECT_TRUE(s->frame().finishButton()->isVisible());
    EXPECT_EQ(h.audio.count("effect", "m_scene_done.mp3"), 0);
}

// --- The pausing back key, on a bare frame ---------------------------------------------------------

constexpr ActivityConfig kPausing = [] {
    // Starts from the decoration row and overrides what this test depends on; fields not named
    // here keep that row's values. Turning off the back key's click is what lets the test expect
    // no effect sounds at all.
    ActivityConfig row = kDecorationRow;
    row.offersMiniGames = false;
    row.playAgain = &Scene_Washing::createScene;
    row.backKey = BackKeyVariant::PauseOnly;
    row.backKeyClicks = false;
    row.hasIntro = false;
    row.unlockRows = UnlockRows{keys::kDesignRow};
    return row;
}();

// A layer with nothing but a frame: no panels and no items to tap. Its init succeeds only if the
// frame builds, and the build callback adds tags priced 20 to category 0.
class PausingActivity : public engine::Layer {
public:
    PausingActivity() : frame_(*this, kPausing, {}) {}
    bool init() override {
        return frame_.build([this] {
            frame_.addPriceTags(0, kBottomRowSlots, 20);
            return true;
        });
    }
    // Opens the store for slot 2 directly, since there is no item here to touch.
    void touchLockedItem() { frame_.openCoinStore(0, 2); }
    const ActivityFrame& frame() const { return frame_; }

private:
    ActivityFrame frame_;
};

TEST(FrameBackKey, PauseOnlyLocksInputForASecondAndKeepsAnOpenPopupBusy) {
    Harness h;
    h.run(sceneWithLayer<PausingActivity>());
    auto* a = h.layer<PausingActivity>();
    h.back();
    h.step(0.5f);
    h.back();
    EXPECT_EQ(h.audio.count("effect"), 0) << "the pause plays nothing";
    EXPECT_TRUE(a->frame().isBusy());
    // Now 1.05 s after the first press. Had the second press at 0.5 s restarted the lock, it would
    // hold until 1.5 s and the frame would still be busy.
    h.step(0.55f);
    EXPECT_FALSE(a->frame().isBusy());
    EXPECT_EQ(sceneName(h), "PausingActivity");

    a->touchLockedItem();
    h.back();
    // The one-second lock has run out by now, so the open store is the one thing left to keep the
    // frame busy. The end of the pause must not clear that.
    h.step(1.1f);
    EXPECT_TRUE(a->frame().isBusy()) << "the coin store is still open";
    // The panel counts as visible while its scale is 0, so visibility alone does not tell whether
    // it can be seen here.
    EXPECT_TRUE(a->frame().completionPanel()->isVisible() && a->frame().completionPanel()->scale() == 0)
        << "grows in place";
}

}  // namespace
