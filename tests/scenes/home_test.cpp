// The home screen and its exit dialog, driven through the headless harness.
#include "gate_driver.h"
#include "app/scene_home.h"

#include <gtest/gtest.h>

#include "kit/music_state.h"
#include "bridge/private_message.h"
#include "engine/core/menu.h"
#include "engine/headless/harness.h"
#include "kit/keys.h"

using namespace engine;
using engine::headless::Harness;

namespace {

// The day is a plain integer. The tests make other days by adding or subtracting a few, so it has
// to stay far enough from a month's end for the results to be real days.
constexpr int32_t kToday = 20260315;
constexpr float kButtonsInSec = 5.6f;  // play has grown to full size

// Where a button is on the canvas now.
Point where(const Node* item) { return item->parent()->convertToWorldSpace(item->position()); }

// Fixture with a harness fixed to kToday. The music state lives outside the harness and outlasts
// it, so it is set to 1 both before and after a test; otherwise a test that turns the sound off
// would change the next one.
class HomeTest : public ::testing::Test {
protected:
    HomeTest() : h(headless::HarnessOptions{.today = kToday}) { setMusicState(1); }
    ~HomeTest() override { setMusicState(1); }

    Scene_Home* start() {
        h.run(Scene_Home::createScene());
        return h.layer<Scene_Home>();
    }
    // Down and up in the same frame: the button is hit where it is now, even in flight.
    void press(const Node* item) {
        h.down(where(item));
        h.up(where(item));
    }
    // A scene change is applied on the next frame, so one frame runs before the name is read. The
    // result is empty when no scene is left.
    std::string nextScene() {
        h.frame();
        return h.scene() ? h.scene()->name() : "";
    }

    Harness h;
};

// --- Daily bonus offer ----------------------------------------------------------------------------

struct OfferCase {
    int32_t collected, counter;
    bool offered;
};

TEST(HomeOffer, PlayOffersTheBonusOnlyWhenTheCounterMeetsTheThreshold) {
    // With no bonus collected the threshold is 0; with n collected it is n + 2, so 1 needs 3 and 6
    // needs 8. The counter has to equal it: 4 after one bonus is refused. Seven collected, or a
    // negative number, gets no offer in these rows.
    const OfferCase cases[] = {
        {0, 0, true},  {1, 2, false}, {1, 3, true},  {1, 4, false}, {2, 4, true},
        {6, 8, true},  {6, 7, false}, {7, 8, false}, {7, 0, false}, {-1, 0, false},
    };
    for (const OfferCase& c : cases) {
        Harness local(headless::HarnessOptions{.today = kToday});
        local.settings.setInt(keys::kBonusesCollected, c.collected);
        local.settings.setInt(keys::kBonusCounter, c.counter);
        // Marking today as already counted keeps the home screen from raising the counter, so the
        // row's own value is the one compared.
        local.settings.setInt(keys::kBonusCountedOn, kToday);
        local.run(Scene_Home::createScene());
        local.step(kButtonsInSec);
        MenuItemImage* play = local.layer<Scene_Home>()->playButton();
        local.tap(where(play));
        local.frame();
        EXPECT_EQ(local.scene()->name(), c.offered ? "Scene_DailyBonus" : "Scene_Selection")
            << "ARRVAL " << c.collected << ", DBCOUNT " << c.counter;
    }
}

TEST_F(HomeTest, FirstLaunchOffersTheBonus) {
    // With nothing stored, both numbers read as 0 and the threshold for the first bonus is met at
    // once.
    start();
    h.step(kButtonsInSec);
    press(h.layer<Scene_Home>()->playButton());
    EXPECT_EQ(nextScene(), "Scene_DailyBonus");
    EXPECT_EQ(h.audio.count("effect", "m_click.mp3"), 1);
}

TEST_F(HomeTest, PlayCannotBePressedBeforeItHasGrown) {
    Scene_Home* home = start();
    // At 4.4 s the play button still has scale 0, so there is nothing to hit although it already
    // has its position.
    h.step(4.4f);
    h.tap(where(home->playButton()));
    EXPECT_EQ(nextScene(), "Scene_Home");
}

// --- Counting days of play ------------------------------------------------------------------------

struct DayCase {
    const char* what;
    bool hasDay;
    int32_t countedOn, collected, counter;
    int32_t expectCounter;
};

TEST(HomeDays, TheFirstHomeScreenOfANewDayMovesTheCounterUpToTheThreshold) {
    // The counter rises by one on a new day but stops at collected + 2: after one bonus, 2 becomes
    // 3 and 3 stays 3. After all seven it stays put. A stored day later than today also counts as
    // new, because what matters is that the day differs, not that it is later.
    const DayCase cases[] = {
        {"first launch", false, 0, 0, 0, 0},
        {"new day after the first bonus", true, kToday - 1, 1, 0, 1},
        {"new day, one short of the threshold", true, kToday - 1, 1, 2, 3},
        {"new day, already at the threshold", true, kToday - 1, 1, 3, 3},
        {"same day", true, kToday, 1, 1, 1},
        {"every bonus collected", true, kToday - 1, 7, 0, 0},
        {"clock set back", true, kToday + 5, 2, 0, 1},
    };
    for (const DayCase& c : cases) {
        Harness local(headless::HarnessOptions{.today = kToday});
        // Without this key the game has not been opened before; that first day is recorded but not
        // counted.
        if (c.hasDay) local.settings.setInt(keys::kBonusCountedOn, c.countedOn);
        local.settings.setInt(keys::kBonusesCollected, c.collected);
        local.settings.setInt(keys::kBonusCounter, c.counter);
        local.run(Scene_Home::createScene());
        // No time is stepped first: the counting is done by the time the scene is running, before
        // any button can be pressed.
        EXPECT_EQ(local.settings.getInt(keys::kBonusCounter), c.expectCounter) << c.what;
        EXPECT_EQ(local.settings.getInt(keys::kBonusCountedOn), kToday) << c.what;
    }
}

TEST(HomeDays, TheSecondBonusComesThreeDaysOfPlayAfterTheFirst) {
    // The first bonus was collected today; then the game is played on three more days.
    decltype(headless::MemorySettings::values) store = {
        {std::string(keys::kBonusesCollected), int32_t{1}},
        {std::string(keys::kBonusCounter), int32_t{0}},
        {std::string(keys::kBonusCountedOn), kToday},
    };
    // The first entry is the day already counted. Then the counter goes 1, stays 1 for the
    // repeated day, 2, and 3 on the last, which meets the threshold of 1 + 2. The gap of skipped
    // days adds nothing extra, since days of play are counted, not days passed.
    for (int32_t day : {kToday, kToday + 1, kToday + 1, kToday + 2, kToday + 5}) {
        Harness local(headless::HarnessOptions{.today = day});
        local.settings.values = store;
        local.run(Scene_Home::createScene());
        EXPECT_EQ(local.layer<Scene_Home>()->isBonusDue(), day == kToday + 5) << "day " << day;
        // The store is the one thing that passes from one launch to the next, as with a real
        // restart.
        store = local.settings.values;
    }
    EXPECT_EQ(std::get<int32_t>(store[std::string(keys::kBonusCounter)]), 3);
}

// --- Sound toggle ---------------------------------------------------------------------------------

TEST_F(HomeTest, MusicStartsLoopingWhenTheFlagIsOn) {
    Scene_Home* home = start();
    // This has to stop the test on failure, because the lines below index the first call. It also
    // shows that nothing else sounds at the start.
    ASSERT_EQ(h.audio.calls.size(), 1u);
    EXPECT_EQ(h.audio.calls[0].op, "music");
    EXPECT_EQ(h.audio.calls[0].file, "m_bg.mp3");
    EXPECT_TRUE(h.audio.calls[0].loop);
    EXPECT_TRUE(home->soundOnButton()->isVisible());
    EXPECT_FALSE(home->soundOffButton()->isVisible());
}

TEST_F(HomeTest, SoundOffStopsTheMusicAndTheNextHomeScreenStaysSilent) {
    Scene_Home* home = start();
    h.step(4.6f);  // the sound buttons have arrived
    press(home->soundOnButton());
    EXPECT_EQ(getMusicState(), 0);
    EXPECT_EQ(h.audio.count("stopMusic"), 1);
    EXPECT_TRUE(home->soundOffButton()->isVisible());
    EXPECT_FALSE(home->soundOnButton()->isVisible());

    // Clearing the log drops the first screen's music call, so the count below belongs to the
    // second screen alone.
    h.audio.clear();
    h.director().replaceScene(Scene_Home::createScene());
    h.frame();
    Scene_Home* again = h.layer<Scene_Home>();
    EXPECT_EQ(h.audio.count("music"), 0);
    EXPECT_TRUE(again->soundOffButton()->isVisible());
    EXPECT_FALSE(again->soundOnButton()->isVisible());
}

TEST_F(HomeTest, SoundOnPlaysTheTuneOnceNotLooped) {
    setMusicState(0);
    Scene_Home* home = start();
    EXPECT_EQ(h.audio.count("music"), 0);
    h.step(4.6f);
    press(home->soundOffButton());
    EXPECT_EQ(getMusicState(), 1);
    ASSERT_EQ(h.audio.count("music", "m_bg.mp3"), 1);
    // The home screen loops the tune when it opens with sound on, but the button plays it once.
    // Checking each recorded music call keeps that difference.
    for (const auto& c : h.audio.calls)
        if (c.op == "music") {
            EXPECT_FALSE(c.loop);
        }
    EXPECT_TRUE(home->soundOnButton()->isVisible());
}

// --- Rate and more games --------------------------------------------------------------------------

TEST_F(HomeTest, RateAndMoreGamesSendTheirMessagesWhileFlyingIn) {
    Scene_Home* home = start();
    h.step(3.2f);  // more games is on its way in
    // The button rests at x 540 and comes from the right, so a larger x proves that it is still
    // moving when pressed.
    ASSERT_GT(home->moreGamesButton()->position().x, 540);
    press(home->moreGamesButton());
    EXPECT_EQ(h.host.messages.back().arg, "moreGames");
    // Passing the gate is asserted, because the address is not opened until the answer has been
    // given.
    ASSERT_TRUE(gate_driver::passGate(h));
    EXPECT_EQ(h.host.count("url", "https://play.google.com/store/apps/developer?id=Tiny+Atelier+Studio"), 1);
    // The gate froze the home screen: its buttons are where they were.
    ASSERT_GT(home->rateButton()->position().x, 540);
    press(home->rateButton());
    ASSERT_TRUE(gate_driver::passGate(h));
    EXPECT_EQ(h.host.count("url", "market://details?id=com.tinyatelier.game"), 1);
    EXPECT_EQ(h.scene()->name(), "Scene_Home");
}

TEST_F(HomeTest, TheAlbumButtonFliesInBottomLeftAndOpensTheAlbum) {
    Scene_Home* home = start();
    h.step(kButtonsInSec);
    const Rect album = home->albumButton()->boundingBox();
    // The lower left corner has to lie on the canvas; the rest of the button is covered by the
    // overlap check below.
    EXPECT_TRUE(Rect({0, 0}, {640, 1096}).containsPoint({album.minX(), album.minY()}));
    for (const MenuItemImage* other : {home->playButton(), home->moreGamesButton(), home->rateButton(), home->soundOnButton()})
        EXPECT_FALSE(album.intersectsRect(other->boundingBox())) << "it covers no other button";
    h.back();  // the exit dialog blocks it like the others
    h.tap(where(home->albumButton()));
    EXPECT_EQ(nextScene(), "Scene_Home");
    // The back key is locked for a second after use. Without this wait the next press would be
    // ignored and the dialog would stay open.
    h.step(1.0f);
    h.back();
    press(home->albumButton());
    EXPECT_EQ(nextScene(), "Scene_Album");
}

// Compares with a small tolerance, since a position reached through many animation steps may
// differ from the target by float rounding.
void expectAt(const Node* node, Point at) {
    EXPECT_NEAR(node->position().x, at.x, 0.01f);
    EXPECT_NEAR(node->position().y, at.y, 0.01f);
}

TEST_F(HomeTest, TitleAndButtonsArriveOnTime) {
    Scene_Home* home = start();
    h.step(2.75f);
    EXPECT_EQ(h.audio.count("effect", "m_btn.mp3"), 3);  // the last letter lands at 2.8 s
    h.step(0.1f);
    EXPECT_EQ(h.audio.count("effect", "m_btn.mp3"), 4);
    // Steps by difference to land on 4.45 s: the side buttons have arrived and play has not begun
    // to grow. The next 0.1 s crosses 4.5 s, where the sound buttons settle and play starts
    // growing.
    h.step(4.45f - 2.85f);
    expectAt(home->moreGamesButton(), {540, 108});
    expectAt(home->rateButton(), {540, 328});
    EXPECT_FLOAT_EQ(home->playButton()->scale(), 0);
    h.step(0.1f);  // the sound buttons have settled at 4.5 s
    expectAt(home->soundOnButton(), {540, 548});
    expectAt(home->soundOffButton(), {540, 548});
    EXPECT_GT(home->playButton()->scale(), 0);
    h.step(1.0f);
    EXPECT_FLOAT_EQ(home->playButton()->scale(), 1);
}

// --- Exit dialog ------------------------------------------------------------------------------------

TEST_F(HomeTest, BackTwiceWithinASecondOpensTheDialogAndLeavesItOpen) {
    Scene_Home* home = start();
    h.back();
    EXPECT_TRUE(home->isDialogShown());
    h.step(0.5f);
    h.back();
    EXPECT_TRUE(home->isDialogShown());
    EXPECT_EQ(h.audio.count("effect", "m_click.mp3"), 1);
    // 0.5 + 0.6 = 1.1 s after the first press, past the one-second lock. The ignored press in
    // between did not extend it.
    h.step(0.6f);  // the lock has expired
    h.back();
    EXPECT_FALSE(home->isDialogShown());
}

TEST_F(HomeTest, NoClosesTheDialogAndBackWaitsForTheLock) {
    Scene_Home* home = start();
    h.back();
    h.step(0.3f);
    h.tap(where(home->dialogButton(1)));
    EXPECT_FALSE(home->isDialogShown());
    // About 0.6 s after the back press the lock still holds, although No has closed the dialog. It
    // runs from the back press, so a further 0.5 s is enough for back to open the dialog again.
    h.step(0.3f);
    h.back();
    EXPECT_FALSE(home->isDialogShown());
    h.step(0.5f);
    h.back();
    EXPECT_TRUE(home->isDialogShown());
}

TEST_F(HomeTest, EachIconSendsOneMessageAndKeepsTheDialogOpen) {
    const char* pages[] = {"com.tinyatelier.bakery", "com.tinyatelier.pets", "com.tinyatelier.cars",
                           "com.tinyatelier.castle"};
    Scene_Home* home = start();
    h.back();
    for (int i = 0; i < 4; ++i) {
        // Clearing the calls for each icon lets the size check prove that one touch sends exactly
        // one message.
        h.host.clear();
        // Dialog buttons 0 and 1 are yes and no, so the four icons start at index 2, in the order
        // of the pages above.
        h.tap(where(home->dialogButton(2 + i)));
        ASSERT_TRUE(gate_driver::passGate(h));
        ASSERT_EQ(h.host.calls.size(), 1u) << "icon " << i + 1;
        EXPECT_EQ(h.host.calls[0].arg, std::string("https://play.google.com/store/apps/details?id=") + pages[i]);
        EXPECT_TRUE(home->isDialogShown());
    }
}

TEST_F(HomeTest, TheOpenDialogBlocksTheButtonsUnderIt) {
    Scene_Home* home = start();
    h.step(kButtonsInSec);
    h.back();
    h.tap(where(home->playButton()));
    h.tap(where(home->soundOnButton()));
    EXPECT_EQ(nextScene(), "Scene_Home");
    // The state stays 1, so the tap on the sound button did not reach it through the dialog.
    EXPECT_EQ(getMusicState(), 1);
    h.step(1.0f);
    h.back();  // closed again: the buttons work
    press(home->playButton());
    EXPECT_EQ(nextScene(), "Scene_DailyBonus");
}

TEST_F(HomeTest, TheDialogIsHiddenAndItsButtonsUntouchableUntilOpened) {
    Scene_Home* home = start();
    // The dialog's buttons exist from the start. If the hidden yes could be touched, this tap
    // would end the game.
    h.tap(where(home->dialogButton(0)));
    EXPECT_FALSE(h.director().hasEnded());
    EXPECT_EQ(h.host.calls.size(), 0u);
}

TEST_F(HomeTest, YesEndsTheGame) {
    Scene_Home* home = start();
    // The dialog has to be opened first, because its buttons do not answer while it is hidden.
    h.back();
    h.tap(where(home->dialogButton(0)));
    EXPECT_TRUE(h.director().hasEnded());
}

}  // namespace
