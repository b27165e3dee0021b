// Shoe decoration: the intro, the item columns, the flying copies, the locks and the finish
// button, through the harness with the real assets.
#include "activities/scene_shoes_decoration.h"

#include <gtest/gtest.h>

#include <string>

#include "activity_driver.h"
#include "engine/particles/particle_system.h"
#include "kit/keys.h"

using namespace engine;
using namespace activity_driver;

namespace {

// Where the four category buttons come to rest, indexed by category: sole, design, heel,
// decoration. They start 700 points lower, off the screen.
constexpr Point kHomes[4] = {{100, 148}, {250, 148}, {400, 148}, {550, 148}};
// The six places of an item column from top to bottom. The columns share them, so what a tap here
// hits depends on which column is open.
constexpr Point kSlots[6] = {{80, 828}, {80, 713}, {80, 593}, {80, 478}, {80, 358}, {80, 248}};
// Added to a slot to reach its item; the price tags sit there too. Slot 2 gives (80 + 15, 593 +
// 85) = (95, 678).
constexpr Point kItemOffset{15, 85};
constexpr float kIntroDoneSec = 2.8f;  // the fourth button is home 2.7 s after building
// Long enough for a copy to land: by then it is hidden and the layer shows the new picture.
constexpr float kFlightSec = 1.05f;

constexpr const char* kPrefixes[4] = {"ssd_sole_", "ssd_design_", "ssd_heel_", "ssd_decoration_"};
// Slots count from 0 and picture files from 1, so category 2 with slot 4 gives "ssd_heel_5.png".
std::string shoePicture(int c, int slot) { return kPrefixes[c] + std::to_string(slot + 1) + ".png"; }

// Plays the scene as a child would, by tapping the screen. Call start() first: the other methods
// tap places that exist once the intro is over, and most of them read the scene pointer that
// start() sets.
class Shoes {
public:
    explicit Shoes(Harness& harness) : h(harness) {}
    Scene_Shoes_Decoration* start() {
        h.run(Scene_Shoes_Decoration::createScene());
        s = h.layer<Scene_Shoes_Decoration>();
        h.step(kIntroDoneSec);
        return s;
    }
    void openColumn(int c) { h.tap(kHomes[c]); }
    // Opens the column first if it is closed, then taps the item. While the scene ignores touches
    // the column stays shut and the second tap finds nothing, so callers must wait for a flight or
    // pause to end.
    void touchItem(int c, int slot) {
        if (!s->isColumnOpen(c)) openColumn(c);
        h.tap(kSlots[slot] + kItemOffset);
    }
    // For items that are free or already bought. A locked one opens the purchase popup instead of
    // flying.
    void apply(int c, int slot) {
        touchItem(c, slot);
        h.step(kFlightSec);
    }
    // Touches a locked item, waits for the popup and presses buy. A successful purchase unlocks
    // the item but does not put it on; that takes another touch.
    void buy(int c, int slot) {
        touchItem(c, slot);
        h.step(kPopupInSec);
        press(h, s->frame().buyButton());
    }

    Harness& h;
    Scene_Shoes_Decoration* s = nullptr;
};

class ShoesTest : public ::testing::Test {
protected:
    ShoesTest() : play(h) {}
    // Built before the driver, which keeps a reference to it.
    Harness h;
    Shoes play;
};

TEST_F(ShoesTest, TheIntroBringsTheBarAndTheButtonsToABareSoleOnTheStool) {
    h.run(Scene_Shoes_Decoration::createScene());
    auto* s = h.layer<Scene_Shoes_Decoration>();
    // The bar waits 640 points to the right of its place at 320, and the buttons 700 points below
    // theirs.
    EXPECT_EQ(s->toolBar()->position(), (Point{960, 548}));
    for (int c = 0; c < 4; ++c) EXPECT_EQ(s->panels().categoryButton(c)->position(), (kHomes[c] + Point{0, -700}));
    EXPECT_TRUE(s->shoeLayer(shoes::kSole)->isVisible());
    EXPECT_EQ(pictureOf(s->shoeLayer(0)), "ssd_sole.png");
    for (int c = 1; c < 4; ++c) EXPECT_FALSE(s->shoeLayer(c)->isVisible()) << "layer " << c;

    // At 1.55 s the bar has arrived and the first button has set off. The counter holds the index
    // of the latest button sent, so it reads 0 here and 3 at the end.
    h.step(1.55f);
    EXPECT_EQ(s->toolBar()->position(), (Point{320, 548}));
    EXPECT_EQ(s->panels().introCounter(), 0) << "button 1 is on its way";
    // Only the remaining 1.25 s, which brings the clock to 2.8 s.
    h.step(kIntroDoneSec - 1.55f);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(s->panels().categoryButton(c)->position(), kHomes[c]);
    EXPECT_EQ(s->panels().introCounter(), 3);
    // One sound for the bar and one for each of the four buttons.
    EXPECT_EQ(h.audio.count("effect", "m_btn.mp3"), 5);
    EXPECT_FALSE(s->frame().finishButton()->isVisible());
    EXPECT_FALSE(s->frame().isBusy());
}

TEST_F(ShoesTest, TheButtonsSetOffAThirdOfASecondApart) {
    h.run(Scene_Shoes_Decoration::createScene());
    auto* s = h.layer<Scene_Shoes_Decoration>();
    const float startsAt[4] = {1.3f, 1.6f, 1.9f, 2.2f};
    float now = 0;
    for (int c = 0; c < 4; ++c) {
        // Goes to 0.05 s before this button's start, less the time already played: for the second
        // button 1.6 - 0.05 - 1.35 = 0.2 s. The next step ends 0.05 s after the start.
        h.step(startsAt[c] - 0.05f - now);
        EXPECT_EQ(s->panels().categoryButton(c)->position(), (kHomes[c] + Point{0, -700}))
            << "button " << c << " waits";
        h.step(0.1f);
        now = startsAt[c] + 0.05f;
        EXPECT_GT(s->panels().categoryButton(c)->position().y, kHomes[c].y - 700) << "button " << c << " is rising";
        // The bar has sounded once before the first button, so button index 0 expects 2 and index
        // 3 expects 5.
        EXPECT_EQ(h.audio.count("effect", "m_btn.mp3"), c + 2) << "the bar and each button so far";
    }
}

TEST_F(ShoesTest, AButtonAnswersAsSoonAsItLiesUnderTheFinger) {
    h.run(Scene_Shoes_Decoration::createScene());
    auto* s = h.layer<Scene_Shoes_Decoration>();
    // The first button starts at 1.3 s, so its resting place is still empty and the tap there must
    // do nothing.
    h.step(1.2f);
    h.tap(kHomes[0]);
    EXPECT_FALSE(s->isColumnOpen(0)) << "still below the screen";
    h.step(0.5f);  // button 1 has arrived, the others are still rising
    h.tap(kHomes[0]);
    EXPECT_TRUE(s->isColumnOpen(0));
}

TEST_F(ShoesTest, FreeItemsOfEveryCategoryFlyOntoTheirLayer) {
    for (int c = 0; c < 4; ++c) {
        // The first two slots of each category are free and have no price tag at all. Locked items
        // begin at slot 2.
        for (int slot : {0, 1}) {
            Harness local;
            Shoes p(local);
            auto* s = p.start();
            p.touchItem(c, slot);
            EXPECT_EQ(s->frame().priceTag(c, slot), nullptr);
            // Two sprites do the flying: the heel uses the second, the other categories share the
            // first.
            const Sprite* copy = s->panels().flyingCopy(c == shoes::kHeel ? 1 : 0);
            EXPECT_TRUE(copy->isVisible());
            EXPECT_EQ(pictureOf(copy), shoePicture(c, slot));
            EXPECT_GT(copy->localZOrder(), s->shoeLayer(c)->localZOrder()) << "seen over the layer it replaces";
            local.step(0.5f);
            // Near the middle of the flight the copy must be between its small and its large size,
            // which tells a gradual growth from a jump at either end.
            EXPECT_GT(copy->scale(), 0.2f);
            EXPECT_LT(copy->scale(), 0.8f);
            EXPECT_GT(copy->position().x, kSlots[slot].x) << "on its way from the slot to the shoe";
            // The rest of the flight, 0.55 s. After it the copy hides, the layer takes over its
            // picture and the column closes.
            local.step(kFlightSec - 0.5f);
            EXPECT_FALSE(copy->isVisible());
            EXPECT_TRUE(s->shoeLayer(c)->isVisible());
            EXPECT_EQ(pictureOf(s->shoeLayer(c)), shoePicture(c, slot));
            EXPECT_TRUE(s->panels().isApplied(c));
            EXPECT_FALSE(s->isColumnOpen(c)) << "applying closes the column";
            EXPECT_FALSE(s->itemBackdrop()->isVisible());
            EXPECT_FALSE(s->panels().itemButton(c, 0)->isVisible());
            EXPECT_EQ(local.audio.count("effect", "m_sparking.mp3"), 1);
            // The sparkle bursts on the part just put on: inside what its picture draws (the
            // layers are full-canvas pictures at the centre, so their trim is in canvas points).
            const Rect drawn = s->shoeLayer(c)->texture()->trim;
            EXPECT_TRUE(drawn.containsPoint(s->frame().sparkleEffect()->position()))
                << "category " << c << ": the sparkle is off the art";
            EXPECT_FALSE(s->frame().isBusy());
        }
    }
}

TEST_F(ShoesTest, TagsStandOverTheLockedItemsOfTheOpenColumnOnly) {
    // A stored price marks an item as bought. These two keys belong to the third sole and the
    // sixth decoration.
    h.settings.setInt("design1", 50);
    h.settings.setInt("shoes4", 100);
    auto* s = play.start();
    play.openColumn(0);
    EXPECT_TRUE(s->itemBackdrop()->isVisible());
    // A bought item still has its tag, just hidden, unlike a free item, which has none. The
    // position can therefore be checked below even though the tag is not seen.
    EXPECT_FALSE(s->frame().priceTag(0, 2)->isVisible()) << "bought already";
    for (int slot = 3; slot < 6; ++slot) EXPECT_TRUE(s->frame().priceTag(0, slot)->isVisible());
    EXPECT_EQ(s->frame().priceTag(0, 2)->position(), (kSlots[2] + kItemOffset));

    play.openColumn(3);
    EXPECT_FALSE(s->isColumnOpen(0));
    EXPECT_FALSE(s->panels().itemButton(0, 0)->isVisible());
    for (int slot = 2; slot < 6; ++slot) {
        EXPECT_FALSE(s->frame().priceTag(0, slot)->isVisible());
        // Slot 5 is the decoration bought above, so its tag alone stays hidden.
        EXPECT_EQ(s->frame().priceTag(3, slot)->isVisible(), slot != 5);
    }
    // The sole column was closed by opening another, so this presses the category again before
    // touching the item.
    play.apply(0, 2);
    EXPECT_EQ(pictureOf(s->shoeLayer(0)), "ssd_sole_3.png") << "a bought item applies at once";
}

TEST_F(ShoesTest, BuyingHeelFiveStoresEightyAndTheNextTouchPutsItOn) {
    h.settings.setInt(keys::kCoin, 100);
    auto* s = play.start();
    play.buy(shoes::kHeel, 4);
    // What is stored is the price paid, which later marks the item as bought. The purse goes from
    // 100 to 20.
    EXPECT_EQ(h.settings.getInt("heel3", 0), 80);
    EXPECT_EQ(h.settings.getInt(keys::kCoin, 0), 20);
    EXPECT_FALSE(s->frame().priceTag(2, 4)->isVisible());
    EXPECT_TRUE(s->isColumnOpen(2)) << "the column stays open";
    EXPECT_FALSE(s->shoeLayer(2)->isVisible()) << "bought, not yet applied";
    // The column is still open, so this taps just the item, and now it flies.
    play.apply(2, 4);
    EXPECT_EQ(pictureOf(s->shoeLayer(2)), "ssd_heel_5.png");
}

TEST_F(ShoesTest, TooFewCoinsLeaveTheColumnOpenAndTheItemLocked) {
    h.settings.setInt(keys::kCoin, 59);
    auto* s = play.start();
    play.buy(shoes::kDecoration, 3);
    EXPECT_EQ(h.audio.count("effect", "m_wrong.mp3"), 1);
    // A refused purchase must store nothing, since any price left here could make the item count
    // as bought the next time.
    EXPECT_EQ(h.settings.getInt("shoes2", 0), 0);
    EXPECT_EQ(h.settings.getInt(keys::kCoin, 0), 59);
    EXPECT_TRUE(s->isColumnOpen(3));
    EXPECT_TRUE(s->frame().priceTag(3, 3)->isVisible());
    EXPECT_TRUE(s->frame().isLocked(3, 3));
    EXPECT_FALSE(s->shoeLayer(3)->isVisible());
    EXPECT_TRUE(s->frame().isBusy()) << "the mini-game offer is up";
    // The offer that follows a refused purchase is shared with other activities; here its
    // mini-game button has to stay hidden.
    EXPECT_FALSE(s->frame().offerButton(2)->isVisible()) << "no mini-games offered here";
}

TEST_F(ShoesTest, TheOpenCategoryTouchedAgainDoesNothing) {
    auto* s = play.start();
    play.openColumn(1);
    // The count after the first opening. A second press on the same category must add no click and
    // must not close or rebuild the column.
    const int clicks = h.audio.count("effect", "m_click.mp3");
    play.openColumn(1);
    EXPECT_EQ(h.audio.count("effect", "m_click.mp3"), clicks);
    EXPECT_TRUE(s->isColumnOpen(1));
    EXPECT_TRUE(s->panels().itemButton(1, 5)->isVisible());
}

TEST_F(ShoesTest, TouchesWhileAnItemFliesAreIgnoredAlsoOnAnotherCategory) {
    auto* s = play.start();
    play.touchItem(1, 1);
    h.step(0.4f);
    // In mid-flight, first another item of the same column and then another category. Both must be
    // dropped: the choice stays slot 1 and the copy keeps its picture.
    h.tap(kSlots[0] + kItemOffset);
    play.openColumn(2);
    EXPECT_FALSE(s->isColumnOpen(2));
    EXPECT_EQ(s->panels().chosen(1), 1);
    EXPECT_EQ(pictureOf(s->panels().flyingCopy(0)), "ssd_design_2.png");
    // Completes the flight: 0.4 + 0.65 = 1.05 s. The first touch lands as if nothing had been
    // pressed in between.
    h.step(0.65f);
    EXPECT_EQ(pictureOf(s->shoeLayer(1)), "ssd_design_2.png");
    EXPECT_FALSE(s->frame().isBusy());
    // Applying closed the column: an item needs a new category press.
    h.tap(kSlots[0] + kItemOffset);
    EXPECT_FALSE(s->panels().flyingCopy(0)->isVisible());
}

TEST_F(ShoesTest, TheFinishButtonComesWithTheFourthDistinctCategory) {
    auto* s = play.start();
    // Alternates two soles, so each one really changes the layer, yet it adds nothing to the
    // number of categories used.
    for (int slot : {0, 1, 0, 1}) play.apply(shoes::kSole, slot);
    EXPECT_FALSE(s->frame().finishButton()->isVisible()) << "four items of one category";
    play.apply(1, 0);
    // Three different categories so far: sole, design and decoration. The heel below is the
    // fourth, which shows that their order does not matter.
    play.apply(3, 1);
    EXPECT_FALSE(s->frame().finishButton()->isVisible());
    play.apply(2, 0);
    EXPECT_TRUE(s->frame().finishButton()->isVisible());
    play.apply(2, 1);
    EXPECT_TRUE(s->frame().finishButton()->isVisible()) << "stays, and the layers still change";
    EXPECT_EQ(pictureOf(s->shoeLayer(2)), "ssd_heel_2.png");

    press(h, s->frame().finishButton());
    h.step(kPanelUpSec);
    // Finishing asks for the game-over advertisement. None is ready here, and the panel must come
    // up all the same.
    EXPECT_EQ(h.host.count("isAdAvailable", "gameover"), 1) << "showSlot3";
    EXPECT_TRUE(s->frame().completionPanel()->isVisible());
    EXPECT_EQ(s->frame().completionPanel()->scale(), 1.0f);
    play.openColumn(0);
    EXPECT_FALSE(s->isColumnOpen(0)) << "the panel holds the activity";
    press(h, s->frame().panelButton(ActivityFrame::kPlayAgain));
    // Time for the restart. The scene has the same name afterwards, so this shows that playing
    // again returns to the shoes and not to another screen.
    h.step(1.1f);
    EXPECT_EQ(sceneName(h), "Scene_Shoes_Decoration");
}

// A finish press while a heel flies is kept; the back key's pause then holds it until the pause
// is over, and the activity finishes once.
TEST_F(ShoesTest, AFinishPressWhileAnItemFliesIsAnsweredOnceTheItemAndThePauseAreOver) {
    auto* s = play.start();
    for (int c = 0; c < 4; ++c) play.apply(c, 0);
    ASSERT_TRUE(s->frame().finishButton()->isVisible());
    // The heel layer already shows the first heel. Changing it once more starts a flight while the
    // finish button is on screen.
    play.touchItem(2, 1);
    h.step(0.2f);
    press(h, s->frame().finishButton());
    h.back();  // a second of pause, past the landing
    // About 1.05 s after the touch: the heel has landed, but the pause, begun at 0.2 s, lasts
    // until about 1.2 s. The finish must wait for the later of the two.
    h.step(0.85f);
    EXPECT_EQ(pictureOf(s->shoeLayer(2)), "ssd_heel_2.png");
    EXPECT_EQ(h.audio.count("effect", "m_scene_done.mp3"), 0) << "still paused";
    // Past the end of the pause, so the kept press is answered now without another touch.
    h.step(0.3f);
    EXPECT_EQ(h.audio.count("effect", "m_scene_done.mp3"), 1);
    h.step(kPanelUpSec);
    EXPECT_EQ(s->frame().completionPanel()->scale(), 1.0f);
    // Counted again after the panel is up, to catch a press answered once by the landing and once
    // more by the end of the pause.
    EXPECT_EQ(h.audio.count("effect", "m_scene_done.mp3"), 1);
}

TEST_F(ShoesTest, TheBackKeyPausesForASecondAndTheShoeStays) {
    auto* s = play.start();
    h.back();
    // Pressed during the pause, so it must be dropped and not kept for later; the column opens
    // with a new press after the second has passed.
    play.openColumn(0);
    EXPECT_FALSE(s->isColumnOpen(0));
    h.step(1.05f);
    play.openColumn(0);
    EXPECT_TRUE(s->isColumnOpen(0));
    EXPECT_EQ(sceneName(h), "Scene_Shoes_Decoration");
}

}  // namespace
