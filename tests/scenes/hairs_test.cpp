// Hair styling: the two panels, the flying copy and the finish button, through the harness.
#include "activities/scene_hairs.h"

#include <gtest/gtest.h>

#include "activity_driver.h"
#include "kit/keys.h"

using namespace engine;
using namespace activity_driver;

namespace {

constexpr int kStyles = Scene_Hairs::kHairStyles, kPins = Scene_Hairs::kPins;

// Fixture for one visit: play wraps the harness and supplies the gestures. It is built from h, and
// members are built in the order they are declared, so h has to stay above it.
class HairsTest : public ::testing::Test {
protected:
    HairsTest() : play(h) {}
    // True when all six slots show. It is not the opposite of itemsHidden: a panel with some slots
    // showing fails both, so a half-finished switch cannot pass as either state.
    bool itemsShown(Scene_Hairs* s, int c) {
        for (int slot = 0; slot < 6; ++slot)
            if (!s->panels().itemButton(c, slot)->isVisible()) return false;
        return true;
    }
    bool itemsHidden(Scene_Hairs* s, int c) {
        for (int slot = 0; slot < 6; ++slot)
            if (s->panels().itemButton(c, slot)->isVisible()) return false;
        return true;
    }
    Harness h;
    Hairs play;
};

TEST_F(HairsTest, CategoryButtonsAnswerAtTheirRestAreasFromTheFirstFrame) {
    Scene_Hairs* s = play.start();
    EXPECT_EQ(s->panels().categoryButton(0)->position(), (Point{-640, 188})) << "still off screen";
    // The button is drawn at x -640, yet a touch at its resting place opens the panel. Touches are
    // matched against a fixed area, not against where the sprite is during its slide.
    play.openPanel(kStyles);
    EXPECT_TRUE(s->isPanelOpen(kStyles));
    EXPECT_TRUE(s->panelBackdrop()->isVisible());

    h.step(kIntroDoneSec);
    EXPECT_EQ(s->panels().categoryButton(1)->position(), (Point{470, 198}));
    // The top edge of the button where it came to rest lies above the area it answers in.
    const Rect drawn = s->panels().categoryButton(1)->boundingBox();
    // Two units under the top edge of the drawn button. The two assertions that follow make sure
    // the point is on the picture but outside the touch area; without both, the tap would prove
    // nothing.
    const Point topEdge{480, drawn.maxY() - 2};
    ASSERT_TRUE(drawn.containsPoint(topEdge));
    ASSERT_FALSE(s->categoryArea(1).containsPoint(topEdge));
    h.tap(topEdge);
    EXPECT_FALSE(s->isPanelOpen(kPins));
    h.tap(kCategoryRest[kPins]);
    EXPECT_TRUE(s->isPanelOpen(kPins));
    EXPECT_EQ(h.audio.count("effect", "m_btn.mp3"), 2);
}

TEST_F(HairsTest, TouchingTheOpenCategoryChangesNothingAndTheOtherOneSwitchesPanels) {
    Scene_Hairs* s = play.start();
    play.openPanel(kStyles);
    ASSERT_TRUE(itemsShown(s, kStyles));
    // Opening the panel has already clicked, so the count is compared with this value and not with
    // zero.
    const int clicks = h.audio.count("effect", "m_click.mp3");
    play.openPanel(kStyles);
    EXPECT_EQ(h.audio.count("effect", "m_click.mp3"), clicks);
    EXPECT_TRUE(itemsShown(s, kStyles));
    play.openPanel(kPins);
    EXPECT_FALSE(s->isPanelOpen(kStyles));
    EXPECT_TRUE(s->isPanelOpen(kPins));
    EXPECT_TRUE(itemsHidden(s, kStyles));
    EXPECT_TRUE(itemsShown(s, kPins));
    // Slots 0 and 1 have no tag and their getter returns null, so starting this loop at 0 would
    // dereference a null pointer.
    for (int slot = 2; slot < 6; ++slot) {
        EXPECT_FALSE(s->frame().priceTag(kStyles, slot)->isVisible());
        EXPECT_TRUE(s->frame().priceTag(kPins, slot)->isVisible());
    }
}

TEST_F(HairsTest, ItemsOneAndTwoAreNeverTaggedAndApplyWithNoCoins) {
    for (int c : {kStyles, kPins}) {
        for (int slot : {0, 1}) {
            // A fresh harness for each of the four items, with no coins stored. An earlier choice
            // can then neither leave its picture on nor add to the sound count.
            Harness local;
            Hairs p(local);
            Scene_Hairs* s = p.start();
            p.touchItem(c, slot);
            EXPECT_EQ(s->frame().priceTag(c, slot), nullptr);
            EXPECT_FALSE(s->frame().coinStore()->isVisible());
            local.step(kCopySec);
            const Sprite* overlay = c == kStyles ? s->hairOverlay() : s->pinOverlay();
            EXPECT_TRUE(overlay->isVisible());
            // Slots count from 0 and pictures from 1, so slot 1 of the styles shows
            // sw_hairs_2.png.
            EXPECT_EQ(pictureOf(overlay), (c == kStyles ? "sw_hairs_" : "sw_pin_") + std::to_string(slot + 1) + ".png");
            EXPECT_FALSE(s->isPanelOpen(c)) << "applying closes the panel";
            EXPECT_FALSE(s->panelBackdrop()->isVisible());
            EXPECT_EQ(local.audio.count("effect", "m_sparking.mp3"), 1);
        }
    }
}

TEST_F(HairsTest, TheFinishButtonComesWithTheFirstStyleAfterAPinAndStays) {
    Scene_Hairs* s = play.start();
    // Two pins alone do not bring the button; a style has to join them. Once shown, it survives
    // changing either choice.
    play.apply(kPins, 0);
    play.apply(kPins, 1);
    EXPECT_FALSE(s->frame().finishButton()->isVisible());
    play.apply(kStyles, 1);
    EXPECT_TRUE(s->frame().finishButton()->isVisible());
    play.apply(kStyles, 0);
    play.apply(kPins, 0);
    EXPECT_TRUE(s->frame().finishButton()->isVisible());
    EXPECT_EQ(s->chosenHairStyle(), 0);
    EXPECT_EQ(pictureOf(s->pinOverlay()), "sw_pin_1.png");
}

// The curls and buns of the new styles reach up to the coin counter; the number stays readable.
TEST_F(HairsTest, TheCoinCounterIsDrawnOverTheStylesAndUnderThePanel) {
    Scene_Hairs* s = play.start();
    const int counter = s->frame().counterLabel()->localZOrder();
    // Drawing orders can be compared only between children of the same node, so the shared parent
    // is asserted before the numbers are used.
    ASSERT_EQ(s->frame().counterLabel()->parent(), s->hairOverlay()->parent());
    for (const Node* over : {static_cast<const Node*>(s->hairOverlay()), static_cast<const Node*>(s->pinOverlay()),
                             static_cast<const Node*>(s->flyingCopy())})
        EXPECT_GT(counter, over->localZOrder());
    EXPECT_LT(counter, s->frame().completionPanel()->localZOrder());
}

TEST_F(HairsTest, OneChoiceAtATimeWhileTheCopyFadesIn) {
    Scene_Hairs* s = play.start();
    play.touchItem(kStyles, 1);
    // About halfway through the fade, where the opacity has to lie strictly between 0 and 255. The
    // tap on another item and the touch on the other category must both be ignored here.
    h.step(0.5f);
    EXPECT_GT(s->flyingCopy()->opacity(), 0);
    EXPECT_LT(s->flyingCopy()->opacity(), 255);
    h.tap(kItemAt[0]);
    play.openPanel(kPins);
    EXPECT_FALSE(s->isPanelOpen(kPins));
    // The choice is recorded as soon as the item is touched, while the hair overlay takes the
    // picture when the copy has finished, about 1.05 s after the touch.
    EXPECT_EQ(s->chosenHairStyle(), 1);
    EXPECT_EQ(pictureOf(s->flyingCopy()), "sw_hairs_2.png");
    h.step(0.55f);
    EXPECT_EQ(pictureOf(s->hairOverlay()), "sw_hairs_2.png");
    EXPECT_FALSE(s->flyingCopy()->isVisible());
    EXPECT_FALSE(s->frame().isBusy());
}

TEST_F(HairsTest, BuyingStyleThreeStoresFiftyAndHidesItsTag) {
    h.settings.setInt(keys::kCoin, 70);
    Scene_Hairs* s = play.start();
    play.touchItem(kStyles, 2);
    h.step(kPopupInSec);
    press(h, s->frame().buyButton());
    // Buying writes 50 under the item's own key and takes 50 from the coins: 70 - 50 = 20. The key
    // is spelled out, so renaming it in the scene would fail here instead of losing what players
    // have bought.
    EXPECT_EQ(h.settings.getInt("hairss1", 0), 50);
    EXPECT_EQ(h.settings.getInt(keys::kCoin, 0), 20);
    EXPECT_FALSE(s->frame().priceTag(kStyles, 2)->isVisible());
    EXPECT_TRUE(s->isPanelOpen(kStyles));
    // A new visit reads the key: the style stays bought.
    Harness again;
    // Copying the whole store carries over the purchase and the remaining 20 coins, as a restart
    // would.
    again.settings.values = h.settings.values;
    Hairs p(again);
    Scene_Hairs* s2 = p.start();
    p.openPanel(kStyles);
    EXPECT_FALSE(s2->frame().priceTag(kStyles, 2)->isVisible());
    EXPECT_EQ(s2->frame().counterLabel()->string(), "20");
}

}  // namespace
