// The daily bonus, driven through the headless harness.
#include "app/scene_daily_bonus.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/menu.h"
#include "engine/core/sprite.h"
#include "engine/headless/harness.h"
#include "kit/keys.h"

using namespace engine;
using engine::headless::Harness;

namespace {

// Middle of the button's sway. Taps do not use it, because the button is seldom exactly here.
constexpr Point kCollectAt{520, 128};

class DailyBonusTest : public ::testing::Test {
protected:
    Scene_DailyBonus* start() {
        h.run(Scene_DailyBonus::createScene());
        return h.layer<Scene_DailyBonus>();
    }
    // Reads the button's position at the moment of the tap, as it sways, and converts it from its
    // parent's space to the canvas. Needs a running bonus scene, so start() comes first.
    void collect() {
        MenuItemImage* button = h.layer<Scene_DailyBonus>()->collectButton();
        h.tap(button->parent()->convertToWorldSpace(button->position()));
    }
    // The default of -1 tells a key that was never written from one that holds 0.
    int32_t stored(std::string_view key) { return h.settings.getInt(key, -1); }
    Harness h;
};

// One visit: the stored day, the coins it pays, where the flying coin takes off and the day stored
// afterwards. Day 6 is the last on the ring and is followed by itself.
struct VisitCase {
    int32_t day;  // stored "DAY"
    int32_t reward;
    Point from;
    int32_t dayAfter;
};

TEST(DailyBonusDays, EachDayShowsItsTicksAndPaysItsReward) {
    const VisitCase cases[] = {
        {0, 100, {320, 688}, 1}, {1, 150, {480, 668}, 2}, {3, 250, {440, 448}, 4},
        {5, 400, {180, 428}, 6}, {6, 450, {180, 548}, 6},
    };
    for (const VisitCase& c : cases) {
        // A harness of its own keeps one case's stored day and coins out of the next.
        Harness local;
        local.settings.setInt(keys::kBonusDay, c.day);
        local.settings.setInt(keys::kCoin, 20);
        local.run(Scene_DailyBonus::createScene());
        auto* bonus = local.layer<Scene_DailyBonus>();
        // Days already collected are ticked: a stored day of 3 shows ticks 0, 1 and 2, and tick 3
        // appears with the press below.
        for (int i = 0; i < 7; ++i) EXPECT_EQ(bonus->tick(i)->isVisible(), i < c.day) << "day " << c.day << " tick " << i;

        MenuItemImage* button = bonus->collectButton();
        local.tap(button->parent()->convertToWorldSpace(button->position()));
        EXPECT_EQ(bonus->flyingCoin()->position(), c.from) << "day " << c.day;
        // Starting from 20 coins shows that the reward is added to the wallet and does not replace
        // it.
        EXPECT_EQ(local.settings.getInt(keys::kCoin), 20 + c.reward) << "day " << c.day;
        EXPECT_EQ(local.settings.getInt(keys::kBonusDay), c.dayAfter) << "day " << c.day;
        EXPECT_TRUE(bonus->tick(c.day)->isVisible()) << "day " << c.day;
    }
}

TEST_F(DailyBonusTest, FirstVisitPaysDayZeroAndMovesOnToTheSelection) {
    Scene_DailyBonus* bonus = start();
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(bonus->tick(i)->isVisible());
    EXPECT_EQ(bonus->counterLabel()->string(), "0");
    collect();
    // Everything is stored at the press, before the coin flies. The label follows when the coin
    // lands, between 0.45 s and 0.55 s, and the scene changes between 0.95 s and 1.05 s.
    EXPECT_EQ(stored(keys::kCoin), 100);
    EXPECT_EQ(stored(keys::kBonusDay), 1);
    EXPECT_EQ(stored(keys::kBonusesCollected), 1);
    EXPECT_EQ(stored(keys::kBonusCounter), 0);
    EXPECT_TRUE(bonus->tick(0)->isVisible());
    EXPECT_EQ(h.audio.count("effect", "m_click.mp3"), 1);
    EXPECT_EQ(h.audio.count("effect", "m_coin.mp3"), 1);

    h.step(0.45f);  // the coin is still flying
    EXPECT_EQ(bonus->counterLabel()->string(), "0");
    h.step(0.1f);
    EXPECT_EQ(bonus->counterLabel()->string(), "100");
    EXPECT_FALSE(bonus->flyingCoin()->isVisible());
    h.step(0.4f);
    EXPECT_EQ(h.scene()->name(), "Scene_DailyBonus");
    h.step(0.1f);
    EXPECT_EQ(h.scene()->name(), "Scene_Selection");
}

TEST_F(DailyBonusTest, ASecondPressPaysNothing) {
    start();
    collect();
    collect();
    EXPECT_EQ(stored(keys::kCoin), 100);
    EXPECT_EQ(stored(keys::kBonusesCollected), 1);
    EXPECT_EQ(stored(keys::kBonusDay), 1);
}

TEST_F(DailyBonusTest, CollectingCountsOnFromTheStoredBonuses) {
    h.settings.setInt(keys::kBonusesCollected, 3);
    h.settings.setInt(keys::kBonusCounter, 5);
    h.settings.setInt(keys::kBonusDay, 3);
    start();
    collect();
    EXPECT_EQ(stored(keys::kBonusesCollected), 4);
    // Collecting sets this counter back to 0 whatever it held, here 5, while the number of bonuses
    // goes up by one.
    EXPECT_EQ(stored(keys::kBonusCounter), 0);
}

TEST_F(DailyBonusTest, AFullWalletStaysFull) {
    // 50 below the ceiling, so the first day's 100 would overshoot by 50 and has to be cut off, in
    // the wallet and on the label alike.
    h.settings.setInt(keys::kCoin, keys::kCoinCeiling - 50);
    Scene_DailyBonus* bonus = start();
    collect();
    EXPECT_EQ(stored(keys::kCoin), keys::kCoinCeiling);
    h.step(0.6f);
    EXPECT_EQ(bonus->counterLabel()->string(), std::to_string(keys::kCoinCeiling));
}

TEST_F(DailyBonusTest, AStoredDayOffTheRingPaysTheNearestDay) {
    h.settings.setInt(keys::kBonusDay, 11);
    start();
    collect();
    EXPECT_EQ(stored(keys::kCoin), 450);
    // The reward is that of day 6, the last one, but the stored 11 is left as it was and not
    // pulled back onto the ring.
    EXPECT_EQ(stored(keys::kBonusDay), 11);
}

TEST_F(DailyBonusTest, BackStoresNothingAndGoesHome) {
    h.settings.setInt(keys::kCoin, 70);
    h.settings.setInt(keys::kBonusDay, 2);
    start();
    h.back();
    h.back();
    EXPECT_EQ(h.audio.count("stopAllEffects"), 1);
    EXPECT_EQ(h.audio.count("effect", "m_click.mp3"), 1);
    h.frame();
    EXPECT_EQ(h.scene()->name(), "Scene_Home");
    EXPECT_EQ(stored(keys::kCoin), 70);
    EXPECT_EQ(stored(keys::kBonusDay), 2);
    EXPECT_FALSE(h.settings.has(keys::kBonusesCollected));
    // The counter may be missing or stored as 0; both mean that nothing was counted.
    EXPECT_FALSE(h.settings.has(keys::kBonusCounter) && h.settings.getInt(keys::kBonusCounter) != 0);
    EXPECT_EQ(h.host.calls.size(), 0u);
}

TEST_F(DailyBonusTest, BackAfterCollectingKeepsTheCoinsAndStaysHome) {
    start();
    collect();
    h.step(0.5f);
    h.back();
    // Well past the 1 s at which collecting would move on to the selection, so a change still
    // pending from the press would show up here.
    h.step(3.0f);
    EXPECT_EQ(h.scene()->name(), "Scene_Home");
    EXPECT_EQ(stored(keys::kCoin), 100);
}

TEST_F(DailyBonusTest, TheCollectButtonSways) {
    Scene_DailyBonus* bonus = start();
    // The sway is 10 points to the right after 0.3 s and back in the middle after 0.6 s.
    h.step(0.3f);
    EXPECT_NEAR(bonus->collectButton()->position().x, kCollectAt.x + 10, 0.01f);
    h.step(0.3f);
    EXPECT_NEAR(bonus->collectButton()->position().x, kCollectAt.x, 0.01f);
}

}  // namespace
