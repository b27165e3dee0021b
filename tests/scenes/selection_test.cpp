// The section selection, driven through the headless harness.
#include <gtest/gtest.h>

#include "app/scene_selection.h"
#include "engine/core/sprite.h"
#include "engine/headless/harness.h"
#include "kit/keys.h"
#include "kit/music_state.h"

using namespace engine;
using engine::headless::Harness;

namespace {

// A little after the buttons begin to answer; at 5.2 s they are in place and still ignore taps.
constexpr float kButtonsReactSec = 5.4f;
// Touch points for buttons 1 to 6, so button k is at index k - 1. The same index is what a tap
// stores as the level.
constexpr Point kButtonAt[] = {{140, 848}, {500, 848}, {130, 548}, {507, 548}, {140, 238}, {500, 238}};

class SelectionTest : public ::testing::Test {
protected:
    Scene_Selection* start() {
        h.run(Scene_Selection::createScene());
        return h.layer<Scene_Selection>();
    }
    // A change of scene shows after the next frame, so this runs one before reading the name. It
    // gives an empty string when no scene is running.
    std::string sceneAfterFrame() {
        h.frame();
        return h.scene() ? h.scene()->name() : "";
    }
    Harness h;
};

TEST_F(SelectionTest, AsksForTheHomeAdvertisementAndTheVoiceAtOneSecond) {
    start();
    // Checked before time is stepped: the advertisement is requested as the scene comes up,
    // without waiting for the voice.
    EXPECT_EQ(h.host.count("cacheAd", "home"), 1);
    h.step(0.99f);
    EXPECT_EQ(h.audio.count("effect", "m_select.mp3"), 0);
    h.step(0.02f);
    EXPECT_EQ(h.audio.count("effect", "m_select.mp3"), 1);
}

TEST_F(SelectionTest, ButtonsPopOneAfterAnotherAndAreFullSizeBy4_7Seconds) {
    Scene_Selection* s = start();
    // The steps on both sides of 2.5 s show when the buttons are made: none exists just before,
    // and just after they are there at scale 0, waiting to pop.
    h.step(2.49f);
    EXPECT_EQ(s->sectionButton(1), nullptr);
    h.step(0.02f);
    ASSERT_NE(s->sectionButton(6), nullptr);
    for (int k = 1; k <= 6; ++k) EXPECT_FLOAT_EQ(s->sectionButton(k)->scale(), 0) << k;
    // Subtracts the 2.51 s already played, so the clock stands at 4.8 s.
    h.step(4.8f - 2.51f);
    for (int k = 1; k <= 6; ++k) EXPECT_GE(s->sectionButton(k)->scale(), 0.9f) << k;
    EXPECT_EQ(h.audio.count("effect", "m_popUp.mp3"), 6);
    EXPECT_EQ(h.audio.count("effect", "m_btn.mp3"), 6);
}

TEST_F(SelectionTest, TapsBeforeTheButtonsHaveSettledOnlySilenceEffects) {
    start();
    h.step(5.2f);  // every button is showing, full size
    // The tap is heard, since it stops the running effects, but it gives no click, stores no level
    // and makes no choice.
    h.tap(kButtonAt[1]);
    EXPECT_EQ(h.audio.count("stopAllEffects"), 1);
    EXPECT_EQ(h.audio.count("effect", "m_click.mp3"), 0);
    EXPECT_FALSE(h.settings.has(keys::kLevel));
    EXPECT_FALSE(h.layer<Scene_Selection>()->isSectionChosen());
}

TEST(SelectionButtons, EachButtonStoresItsSectionAndOpensLoadingTwoSecondsLater) {
    // A new harness for each button, because a scene accepts a single choice. Buttons count from 1
    // and stored levels from 0, so button 3 stores 2.
    for (int k = 1; k <= 6; ++k) {
        Harness local;
        local.run(Scene_Selection::createScene());
        local.step(kButtonsReactSec);
        // A point inside the button's box, off its centre.
        const Rect box = local.layer<Scene_Selection>()->sectionButton(k)->boundingBox();
        // A quarter of the way across and three quarters up: in a box 200 wide and 100 high that
        // is 50 and 75 from its lower left corner. It shows that the box takes the touch and not
        // just its middle.
        local.tap({box.minX() + box.size.width * 0.25f, box.minY() + box.size.height * 0.75f});
        EXPECT_EQ(local.settings.getInt(keys::kLevel, -1), k - 1) << "button " << k;
        EXPECT_EQ(local.audio.count("effect", "m_click.mp3"), 1);
        // At 1.95 s after the tap the selection must still be up; 0.1 s later the loading scene is
        // entering.
        local.step(1.95f);
        EXPECT_EQ(local.scene()->name(), "Scene_Selection");
        local.step(0.1f);
        EXPECT_EQ(local.scene()->name(), "Scene_Loading") << "button " << k;
        EXPECT_TRUE(local.director().isInTransition());
    }
}

TEST_F(SelectionTest, OnlyTheFirstOfTwoQuickTapsCounts) {
    start();
    h.step(kButtonsReactSec);
    h.tap(kButtonAt[2]);
    // Button 5 would store 4. The level stays 2 and there is one click, yet both taps silence the
    // effects, because that happens before the choice is checked.
    h.tap(kButtonAt[4]);
    EXPECT_EQ(h.settings.getInt(keys::kLevel, -1), 2);
    EXPECT_EQ(h.audio.count("effect", "m_click.mp3"), 1);
    EXPECT_EQ(h.audio.count("stopAllEffects"), 2);
}

TEST_F(SelectionTest, ATapBesideTheButtonsChoosesNothing) {
    start();
    h.step(kButtonsReactSec);
    // Above the top row, whose centres are at height 848.
    h.tap({320, 1080});
    EXPECT_FALSE(h.layer<Scene_Selection>()->isSectionChosen());
    EXPECT_FALSE(h.settings.has(keys::kLevel));
}

TEST_F(SelectionTest, BackGoesHomeOnce) {
    start();
    h.back();
    // Pressed again before a frame has passed, while the selection is still the running scene. The
    // single click shows that the second press is ignored.
    h.back();
    EXPECT_EQ(h.audio.count("effect", "m_click.mp3"), 1);
    EXPECT_EQ(sceneAfterFrame(), "Scene_Home");
    EXPECT_TRUE(h.director().isInTransition());
}

// Nothing of the selection speaks or pops up while the home screen fades in.
TEST_F(SelectionTest, BackSilencesTheIntroStillToCome) {
    struct Case {
        float backAtSec;
        int popsBefore;
    };
    // At 0.5 s neither the voice nor a button has sounded; at 3.3 s the voice and one pop have.
    // The three seconds that follow would bring more of both, so unchanged counts prove the rest
    // was cancelled.
    for (Case c : {Case{0.5f, 0}, Case{3.3f, 1}}) {
        Harness fresh;
        fresh.run(Scene_Selection::createScene());
        fresh.step(c.backAtSec);
        fresh.back();
        fresh.step(3.0f);
        EXPECT_EQ(fresh.scene()->name(), "Scene_Home");
        EXPECT_EQ(fresh.audio.count("effect", "m_select.mp3"), c.backAtSec < 1 ? 0 : 1) << c.backAtSec;
        EXPECT_EQ(fresh.audio.count("effect", "m_popUp.mp3"), c.popsBefore) << c.backAtSec;
    }
}

TEST_F(SelectionTest, BackAfterAChoiceStaysHome) {
    start();
    h.step(kButtonsReactSec);
    h.tap(kButtonAt[0]);
    // Half way through the two-second wait before loading. Back must cancel that wait, or the
    // loading scene would replace the home screen during the three seconds stepped below.
    h.step(1.0f);
    h.back();
    EXPECT_EQ(sceneAfterFrame(), "Scene_Home");
    h.step(3.0f);
    EXPECT_EQ(h.scene()->name(), "Scene_Home");
}

}  // namespace
