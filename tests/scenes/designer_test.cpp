// The designer: shapes and their patterns, the neck and waist pieces, the remembered shape, the
// locks shared with the shoe scene and the finish button, through the harness.
#include "activities/scene_designer.h"

#include <gtest/gtest.h>

#include <string>

#include "activities/scene_shoes_decoration.h"
#include "activity_driver.h"
#include "engine/particles/particle_system.h"
#include "kit/keys.h"

using namespace engine;
using namespace activity_driver;
using namespace designer;

namespace {

// Resting places of the category buttons and, below, of the items in an open row. Both are indexed
// from 0, as are the categories and slots in this file.
constexpr Point kHomes[4] = {{100, 288}, {250, 288}, {400, 288}, {550, 288}};
constexpr Point kSlots[6] = {{80, 148}, {180, 148}, {280, 148}, {380, 148}, {480, 148}, {580, 148}};
constexpr float kIntroDoneSec = 2.8f;
// Just over the time a chosen item needs to reach the garment; the layers change when it lands.
constexpr float kFlightSec = 1.05f;

// Shape and pattern are numbered from 1 in the picture names, unlike the slots: slot 1 on shape 4
// is pattern(4, 2), "sde_shape_4_2.png".
std::string pattern(int shape, int n) { return "sde_shape_" + std::to_string(shape) + "_" + std::to_string(n) + ".png"; }

// Plays the designer by taps. start() has to run before the other methods, as they use the scene
// it finds, and the harness must outlive the driver, which holds just a reference to it.
class Designer {
public:
    explicit Designer(Harness& harness) : h(harness) {}
    Scene_Designer* start() {
        h.run(Scene_Designer::createScene());
        s = h.layer<Scene_Designer>();
        h.step(kIntroDoneSec);
        return s;
    }
    void openRow(int c) { h.tap(kHomes[c]); }
    // Taps the category button only while its row is closed, so a row left open, as after a
    // purchase, is not tapped a second time.
    void touchItem(int c, int slot) {
        if (!s->isRowOpen(c)) openRow(c);
        h.tap(kSlots[slot]);
    }
    // For items that are free or bought. A locked one opens the coin store instead of flying, and
    // needs touchItem() followed by a wait for the popup.
    void apply(int c, int slot) {
        touchItem(c, slot);
        h.step(kFlightSec);
    }

    Harness& h;
    Scene_Designer* s = nullptr;
};

class DesignerTest : public ::testing::Test {
protected:
    DesignerTest() : play(h) {}
    Harness h;
    Designer play;
};

TEST_F(DesignerTest, AFirstVisitShowsShapeOneAloneAndTheButtonsRise) {
    h.run(Scene_Designer::createScene());
    auto* s = h.layer<Scene_Designer>();
    EXPECT_EQ(pictureOf(s->garmentLayer(kShape)), "sde_shape_1.png");
    EXPECT_TRUE(s->garmentLayer(kShape)->isVisible());
    for (int c : {kPattern, kNeck, kWaist}) EXPECT_FALSE(s->garmentLayer(c)->isVisible()) << "layer " << c;
    // The hidden pattern layer already holds a picture of shape 1, so its visibility, not its
    // picture, tells whether a pattern was chosen.
    EXPECT_EQ(pictureOf(s->garmentLayer(kPattern)), pattern(1, 3));
    h.step(kIntroDoneSec);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(s->panels().categoryButton(c)->position(), kHomes[c]);
    EXPECT_EQ(h.audio.count("effect", "m_btn.mp3"), 4);
    EXPECT_FALSE(s->frame().finishButton()->isVisible());
}

TEST_F(DesignerTest, ChoosingShapeFourStoresThreeAndPatternsAreCutToIt) {
    h.settings.setInt("design2", 60);  // shape 4, bought
    auto* s = play.start();
    play.touchItem(kShape, 3);
    EXPECT_EQ(pictureOf(s->panels().flyingCopy(kCopyA)), "sde_shape_4.png");
    h.step(kFlightSec);
    // The stored shape counts from 0 and the picture from 1, so slot 3 stores 3 and shows shape 4.
    EXPECT_EQ(h.settings.getInt(keys::kShape, -1), 3);
    EXPECT_EQ(s->storedShape(), 3);
    EXPECT_EQ(pictureOf(s->garmentLayer(kShape)), "sde_shape_4.png");
    EXPECT_FALSE(s->garmentLayer(kPattern)->isVisible()) << "no pattern chosen yet";
    play.touchItem(kPattern, 1);
    EXPECT_EQ(pictureOf(s->panels().flyingCopy(kCopyA)), pattern(4, 2));
    h.step(kFlightSec);
    EXPECT_TRUE(s->garmentLayer(kPattern)->isVisible());
    EXPECT_EQ(pictureOf(s->garmentLayer(kPattern)), pattern(4, 2));
}

TEST_F(DesignerTest, ANewShapeRedrawsTheSamePatternForIt) {
    h.settings.setInt("design4", 100);  // shape 6, bought
    auto* s = play.start();
    play.apply(kPattern, 1);
    ASSERT_EQ(pictureOf(s->garmentLayer(kPattern)), pattern(1, 2));
    // The pattern is not touched again: landing a new shape must swap its picture from pattern(1,
    // 2) to pattern(6, 2) by itself.
    play.apply(kShape, 5);
    EXPECT_EQ(pictureOf(s->garmentLayer(kShape)), "sde_shape_6.png");
    EXPECT_EQ(pictureOf(s->garmentLayer(kPattern)), pattern(6, 2));
    EXPECT_TRUE(s->garmentLayer(kPattern)->isVisible());
}

TEST_F(DesignerTest, ALaterVisitStartsFromTheStoredShape) {
    struct Case {
        int stored;
        std::string shape, firstPattern;
    };
    const Case cases[] = {
        {2, "sde_shape_3.png", pattern(3, 5)},
        {5, "sde_shape_6.png", pattern(6, 5)},
        {9, "sde_shape_1.png", pattern(1, 5)},   // no such shape: the first
        {-1, "sde_shape_1.png", pattern(1, 5)},
    };
    for (const Case& c : cases) {
        Harness local;
        local.settings.setInt(keys::kShape, c.stored);
        // Pattern locks are kept under the sole keys, numbered from the first priced slot: slot 4
        // is sole3.
        local.settings.setInt("sole3", 80);  // pattern 5, bought
        Designer p(local);
        auto* s = p.start();
        EXPECT_EQ(pictureOf(s->garmentLayer(kShape)), c.shape) << c.stored;
        // The stored shape shows in the pattern's picture too, so this also proves that a value
        // off the list falls back to shape 1 for the patterns.
        p.apply(kPattern, 4);
        EXPECT_EQ(pictureOf(s->garmentLayer(kPattern)), c.firstPattern) << c.stored;
    }
}

TEST_F(DesignerTest, NeckAndWaistPiecesLandOnTheirOwnLinesAndChangeOnlyTheirLayer) {
    auto* s = play.start();
    play.touchItem(kNeck, 1);
    // Neck and waist pieces fly as copy B, shapes and patterns as copy A, so a test has to ask for
    // the right one.
    const Sprite* copy = s->panels().flyingCopy(kCopyB);
    EXPECT_EQ(pictureOf(copy), "sde_btn_3_2.png");
    EXPECT_NEAR(copy->position().y, kSlots[1].y, 15) << "a frame off its slot";
    // The copy starts almost invisible at its slot and grows on the way.
    EXPECT_LT(copy->scale(), 0.05f);
    // Shortly before the landing, while the copy is still in flight but nearly at its goal; the
    // rest of the flight time follows below.
    h.step(0.98f);
    EXPECT_NEAR(copy->position().y, 748, 5) << "the neck piece flies to the neckline";
    h.step(kFlightSec - 0.98f);
    EXPECT_EQ(pictureOf(s->garmentLayer(kNeck)), "sde_btn_3_2.png");
    EXPECT_EQ(s->garmentLayer(kNeck)->position(), (Point{320, 748}));
    EXPECT_FALSE(s->garmentLayer(kWaist)->isVisible());

    play.apply(kWaist, 0);
    EXPECT_EQ(pictureOf(s->garmentLayer(kWaist)), "sde_btn_4_1.png");
    EXPECT_EQ(pictureOf(s->garmentLayer(kNeck)), "sde_btn_3_2.png") << "the neck keeps its piece";
    // The sparkle stands on the waist line, 100 points below the neckline, so it follows the piece
    // chosen last.
    EXPECT_EQ(s->frame().sparkleEffect()->position(), (Point{320, 648}));
    EXPECT_FALSE(s->isRowOpen(kWaist));
    EXPECT_FALSE(s->panels().itemButton(kWaist, 0)->isVisible());
}

TEST_F(DesignerTest, BuyingShapeThreeStoresFiftyAndUnlocksTheShoeSoleThree) {
    // Exactly the price, so the purchase must go through when nothing is left over.
    h.settings.setInt(keys::kCoin, 50);
    auto* s = play.start();
    play.openRow(kShape);
    for (int slot = 2; slot < 6; ++slot) EXPECT_TRUE(s->frame().priceTag(kShape, slot)->isVisible());
    play.touchItem(kShape, 2);
    h.step(kPopupInSec);
    EXPECT_EQ(s->frame().priceLabel()->string(), "50");
    press(h, s->frame().buyButton());
    EXPECT_EQ(h.settings.getInt("design1", 0), 50);
    EXPECT_EQ(h.settings.getInt(keys::kCoin, -1), 0);
    EXPECT_FALSE(s->frame().priceTag(kShape, 2)->isVisible());
    // Buying neither closes the row nor puts the shape on; the choice that follows needs just the
    // item's tap.
    EXPECT_TRUE(s->isRowOpen(kShape));
    play.apply(kShape, 2);
    EXPECT_EQ(pictureOf(s->garmentLayer(kShape)), "sde_shape_3.png");

    Harness shoe;
    // Only the stored values pass to the second harness, so the shoe scene can learn of the
    // purchase from nothing but the shared key. Slot 3 staying locked shows that one key opens one
    // item.
    shoe.settings.values = h.settings.values;
    shoe.run(Scene_Shoes_Decoration::createScene());
    auto* sh = shoe.layer<Scene_Shoes_Decoration>();
    EXPECT_FALSE(sh->frame().isLocked(shoes::kSole, 2));
    EXPECT_TRUE(sh->frame().isLocked(shoes::kSole, 3));
}

TEST_F(DesignerTest, TouchesWhileAnItemFliesAreIgnored) {
    auto* s = play.start();
    play.touchItem(kShape, 1);
    h.step(0.5f);
    // Both taps fall in mid-flight, one on another item and one on another category, and neither
    // may change the choice or open a row.
    h.tap(kSlots[0]);
    play.openRow(kPattern);
    EXPECT_FALSE(s->isRowOpen(kPattern));
    EXPECT_EQ(s->panels().chosen(kShape), 1);
    // Completes the 1.05 s of the flight that began before the ignored taps.
    h.step(0.55f);
    EXPECT_EQ(pictureOf(s->garmentLayer(kShape)), "sde_shape_2.png");
    EXPECT_FALSE(s->frame().isBusy());
}

// In the intro a rising button passes over the item row: a tap there opens its row and does
// nothing more, however the items lie under the finger.
TEST_F(DesignerTest, ATapOnARisingButtonOverTheItemRowOnlyOpensItsRow) {
    h.run(Scene_Designer::createScene());
    auto* s = h.layer<Scene_Designer>();
    h.step(1.3f);  // the first button sets off
    // Steps frame by frame until the rising button covers the first slot. The limit of 30 frames
    // turns a change in the intro's timing into a failure of the check below and not an endless
    // loop.
    for (int frames = 0; frames < 30 && !s->panels().categoryButton(kShape)->boundingBox().containsPoint(kSlots[0]);
         ++frames)
        h.frame();
    ASSERT_TRUE(s->panels().categoryButton(kShape)->boundingBox().containsPoint(kSlots[0]));
    const int clicks = h.audio.count("effect", "m_click.mp3");
    h.tap(kSlots[0]);
    EXPECT_TRUE(s->isRowOpen(kShape));
    EXPECT_FALSE(s->panels().flyingCopy(kCopyA)->isVisible()) << "no item chosen in the same tap";
    EXPECT_FALSE(s->frame().isBusy());
    EXPECT_EQ(h.audio.count("effect", "m_click.mp3"), clicks + 1);
    // Had an item been chosen unseen, it would have landed by now and changed a layer.
    h.step(kFlightSec);
    EXPECT_FALSE(s->garmentLayer(kPattern)->isVisible());
    EXPECT_EQ(pictureOf(s->garmentLayer(kShape)), "sde_shape_1.png");
}

// The neck and waist buttons are the pieces themselves: in the row they stand above the band of
// their price tag (its top 14 points below the slot's middle), and answer over the whole slot.
TEST_F(DesignerTest, NeckAndWaistPiecesStandClearOfTheirPriceBandsAndAnswerOverTheirSlot) {
    auto* s = play.start();
    for (int c : {kNeck, kWaist}) {
        play.openRow(c);
        for (int slot = 2; slot < 6; ++slot) {
            ASSERT_TRUE(s->frame().priceTag(c, slot)->isVisible());
            // The slot's middle is at y 148, so the piece's lower edge may not go below 134.
            EXPECT_GE(s->panels().itemButton(c, slot)->boundingBox().minY(), kSlots[slot].y - 14) << c << ", " << slot;
        }
        // Slot 1 is free, so the tap starts a flight and not the coin store. At y 108 it lies
        // under the 134 that the priced pieces keep clear of, and hits the slot rather than the
        // drawing.
        h.tap({kSlots[1].x, kSlots[1].y - 40});  // low in the slot, below the piece as drawn
        EXPECT_TRUE(s->frame().isBusy()) << "item 2 of category " << c << " is on its way";
        h.step(kFlightSec);
        EXPECT_EQ(s->panels().chosen(c), 1);
    }
}

// The finish press is kept while the chosen item flies, and answered once it has landed.
TEST_F(DesignerTest, AFinishPressWhileAnItemFliesFinishesOnceItHasLanded) {
    auto* s = play.start();
    for (int c = 0; c < 4; ++c) play.apply(c, 0);
    ASSERT_TRUE(s->frame().finishButton()->isVisible());
    play.touchItem(kShape, 1);
    h.step(0.3f);
    // 0.3 s into the flight. The press must not be lost, nor finish the scene before shape 2 is on
    // the garment.
    press(h, s->frame().finishButton());
    EXPECT_EQ(h.audio.count("effect", "m_scene_done.mp3"), 0);
    h.step(kFlightSec);
    EXPECT_EQ(pictureOf(s->garmentLayer(kShape)), "sde_shape_2.png");
    // Exactly one, so the kept press is answered once and then forgotten.
    EXPECT_EQ(h.audio.count("effect", "m_scene_done.mp3"), 1);
    h.step(kPanelUpSec);
    EXPECT_EQ(s->frame().completionPanel()->scale(), 1.0f);
}

TEST_F(DesignerTest, TheFinishButtonComesOnlyWithAllFourCategories) {
    auto* s = play.start();
    play.apply(kShape, 0);
    // A second shape must not count as another category: four items are on by the check below, but
    // from three categories.
    play.apply(kShape, 1);
    play.apply(kPattern, 0);
    play.apply(kNeck, 1);
    EXPECT_FALSE(s->frame().finishButton()->isVisible());
    play.apply(kWaist, 1);
    EXPECT_TRUE(s->frame().finishButton()->isVisible());
    press(h, s->frame().finishButton());
    h.step(kPanelUpSec);
    EXPECT_EQ(s->frame().completionPanel()->scale(), 1.0f);
    press(h, s->frame().panelButton(ActivityFrame::kNext));
    h.step(1.1f);
    EXPECT_EQ(sceneName(h), "Scene_Selection");
}

}  // namespace
