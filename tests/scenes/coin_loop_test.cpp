// The whole coin loop with the real director: a locked hair style the player cannot afford, the
// mini-game menu pushed over the hair scene, a round of game 1, the pot carried back into the
// wallet, and the purchase.
#include <gtest/gtest.h>

#include "activities/scene_hairs.h"
#include "engine/core/menu.h"
#include "engine/core/sprite.h"
#include "engine/headless/harness.h"
#include "kit/keys.h"
#include "minigames/mini_play1.h"
#include "minigames/mini_selection.h"
#include "tests/scenes/minigame_play.h"

using namespace engine;
using engine::headless::Harness;
using namespace minigame_play;

namespace {

constexpr Point kGameOneCardAt{165, 688};
constexpr Point kPanelHomeAt{160, 358};
constexpr Point kCloseAt{520, 948};
constexpr int kLockedSlot = 2;  // item 3: 50 coins
constexpr int32_t kPrice = 50;
constexpr float kFastTapSec = 2.0f / 60;  // a quick finger: two frames between taps

// Where a button is on the canvas, wherever its menu and panel hang.
Point centreOf(const Node* node) {
    const Size s = node->contentSize();
    return node->convertToWorldSpace({s.width / 2, s.height / 2});
}

std::string sceneName(const Harness& h) { return h.scene() ? h.scene()->name() : ""; }

TEST(CoinLoop, CoinsWonInAMiniGameReachTheHairSceneAndBuyTheLockedStyle) {
    Harness h;
    h.settings.setInt(keys::kCoin, 0);
    h.run(Scene_Hairs::createScene());
    Scene_Hairs* hairs = h.layer<Scene_Hairs>();
    ASSERT_NE(hairs, nullptr);
    h.step(3.0f);

    // A locked style, too few coins: the store gives way to the mini-game offer.
    const Rect styles = hairs->categoryArea(Scene_Hairs::kHairStyles);
    h.tap({styles.midX(), styles.midY()});
    ASSERT_TRUE(hairs->isPanelOpen(Scene_Hairs::kHairStyles));
    ASSERT_TRUE(hairs->frame().isLocked(Scene_Hairs::kHairStyles, kLockedSlot));
    h.tap(hairs->panels().itemButton(Scene_Hairs::kHairStyles, kLockedSlot)->position());
    h.step(1.2f);
    ASSERT_TRUE(hairs->frame().coinStore()->isVisible());
    h.tap(centreOf(hairs->frame().buyButton()));
    h.step(1.2f);
    ASSERT_TRUE(hairs->frame().miniGameOffer()->isVisible());
    EXPECT_EQ(hairs->frame().balance(), 0);
    h.tap(centreOf(hairs->frame().offerButton(2)));
    h.step(1.1f);
    ASSERT_EQ(sceneName(h), "miniSelection");
    EXPECT_EQ(h.director().stackDepth(), 2) << "the menu is pushed over the hair scene";

    // Game 1: solve grids by their odd tiles until time runs out.
    h.step(2.0f);
    const double built = h.time() + 0.52;
    h.tap(kGameOneCardAt);
    h.step(1.6f);
    ASSERT_EQ(sceneName(h), "miniPlay1");
    miniPlay1* game = h.layer<miniPlay1>();
    h.step(static_cast<float>(built + kPlayStartsSec + 0.05 - h.time()));
    while (h.time() < built + kRoundEndsSec - 1) solveGrid(h, *game, kFastTapSec, kFastTapSec);
    h.step(static_cast<float>(built + kRoundEndsSec + 1.2 - h.time()));
    ASSERT_TRUE(game->round().isRoundOver());
    const int32_t won = game->round().roundCoins();
    ASSERT_GE(won, kPrice) << "a quick player earns the style in one round";
    EXPECT_EQ(game->round().coinsNumber()->string(), std::to_string(won));
    EXPECT_EQ(h.settings.getInt(keys::kPendingCoins), won);
    EXPECT_EQ(h.settings.getInt(keys::kCoin), 0) << "the round does not touch the wallet";

    // Home to the menu, which shows the pot; close it and the hair scene folds the pot in.
    h.tap(kPanelHomeAt);
    h.step(1.3f);
    ASSERT_EQ(sceneName(h), "miniSelection");
    EXPECT_EQ(h.layer<miniSelection>()->coinLabel()->string(), std::to_string(won));
    h.step(2.0f);
    h.tap(kCloseAt);
    h.step(0.2f);
    ASSERT_EQ(sceneName(h), "Scene_Hairs");
    ASSERT_EQ(h.layer<Scene_Hairs>(), hairs) << "the same hair scene, popped, not rebuilt";
    h.step(0.2f);
    EXPECT_EQ(hairs->frame().counterLabel()->string(), std::to_string(won));
    EXPECT_EQ(hairs->frame().balance(), won);
    EXPECT_EQ(h.settings.getInt(keys::kPendingCoins), 0);

    // Close the offer, touch the style again and buy it.
    h.tap(centreOf(hairs->frame().offerButton(3)));
    h.step(0.1f);
    h.tap(hairs->panels().itemButton(Scene_Hairs::kHairStyles, kLockedSlot)->position());
    h.step(1.2f);
    ASSERT_TRUE(hairs->frame().coinStore()->isVisible());
    h.tap(centreOf(hairs->frame().buyButton()));
    h.step(0.1f);
    EXPECT_FALSE(hairs->frame().isLocked(Scene_Hairs::kHairStyles, kLockedSlot));
    EXPECT_EQ(h.settings.getInt(keys::lockKey(keys::kHairStylesRow, 1)), kPrice);
    EXPECT_EQ(h.settings.getInt(keys::kCoin), won - kPrice);
}

}  // namespace
