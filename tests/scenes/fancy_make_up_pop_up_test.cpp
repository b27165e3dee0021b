// The make-up close-up: the category from the stored stage, the tray of six, the travelling copy,
// the stored choice, buying through the shared lock row and the way back.
#include "activities/scene_fancy_make_up_pop_up.h"

#include <gtest/gtest.h>

#include "activities/scene_fancy_make_up.h"
#include "activity_driver.h"
#include "engine/core/menu.h"
#include "kit/keys.h"

using namespace engine;
using namespace activity_driver;

namespace {

using PopUp = Scene_FancyMakeUp_popUp;

constexpr Point kCategoryButton{320, 128};
// Slots count from 0 and lie 100 apart. The pictures count from 1, so slot 0 shows picture 1, and
// the stored choice is the slot number.
constexpr Point kItemAt[6] = {{80, 308}, {180, 308}, {280, 308}, {380, 308}, {480, 308}, {580, 308}};
// Just past the time a chosen item needs to reach the face. Before that the choice is neither
// stored nor shown there.
constexpr float kCopySec = 1.05f;
constexpr float kPopupInSec = 1.05f;

// What one stage value should produce. The key is where the choice is stored, and facePrefix plus
// slot + 1 gives the picture on the face: slot 1 of the lips is sfmp_lips_2.png.
struct CategoryCase {
    int makeup;
    const char* key;
    const char* closeUp;
    const char* hair;  // "" for none
    const char* button;
    const char* firstItem;
    const char* facePrefix;
    bool faceShownAtStart;
};
constexpr CategoryCase kCases[] = {
    {1, "lips", "sfm_chr.png", "", "sfm_btn_1.png", "sfm_btn_1_1.png", "sfmp_lips_", true},
    {2, "blush", "sfm_face.png", "sfmp_hairs.png", "sfm_btn_2.png", "sfmp_btn_blush_1_1.png", "sfmp_blush_", false},
    {3, "band", "sfm_face_1.png", "sfmp_hairs_1.png", "sfm_btn_3.png", "sfmp_btn_band_1_1.png", "sfmp_band_", false},
};

class PopUpTest : public ::testing::Test {
protected:
    // The stage has to be stored before the scene is created, because the scene picks its category
    // from it. Purchases and earlier choices that a test needs must be stored before this call
    // too.
    PopUp* start(int makeup) {
        h.settings.setInt(keys::kMakeup, makeup);
        h.run(PopUp::createScene());
        p = h.layer<PopUp>();
        return p;
    }
    // Opens the tray only if it is closed, so it also serves for a second choice. It does not
    // wait: the copy has just set off, or the coin store is opening, when it returns.
    void choose(int slot) {
        if (!p->areItemsOpen()) h.tap(kCategoryButton);
        h.tap(kItemAt[slot]);
    }
    // Only for slots 2 to 5. The free slots 0 and 1 have no tag, and the null pointer would be
    // followed here.
    bool tagShown(int slot) { return p->frame().priceTag(0, slot)->isVisible(); }

    Harness h;
    // Points into the scene that h runs, so it must not be used once another scene has taken over.
    PopUp* p = nullptr;
};

TEST_F(PopUpTest, TheStoredStagePicksTheCategory) {
    for (const CategoryCase& c : kCases) {
        // A harness of its own keeps the settings and the scene of one case from reaching the
        // next.
        Harness local;
        local.settings.setInt(keys::kMakeup, c.makeup);
        local.run(PopUp::createScene());
        auto* m = local.layer<PopUp>();
        SCOPED_TRACE(c.key);
        EXPECT_EQ(m->makeupCategory(), c.makeup);
        EXPECT_EQ(pictureOf(m->closeUp()), c.closeUp);
        EXPECT_EQ(m->hair() ? pictureOf(m->hair()) : "", c.hair);
        EXPECT_EQ(pictureOf(m->categoryButton()), c.button);
        EXPECT_EQ(pictureOf(m->itemButton(0)), c.firstItem);
        // The first picture is already set before a choice is made. For blush and band it is
        // merely hidden, so the picture and the visibility are checked separately.
        EXPECT_EQ(pictureOf(m->faceItem()), std::string(c.facePrefix) + "1.png");
        EXPECT_EQ(m->faceItem()->isVisible(), c.faceShownAtStart) << "only the lipstick shows before a choice";
        EXPECT_FALSE(m->itemBar()->isVisible());
        EXPECT_FALSE(m->frame().finishButton()->isVisible());
    }
}

TEST_F(PopUpTest, AStageWithNoCategoryIsAnEmptyCloseUpLeftByTheBackKey) {
    // Only 1 to 3 name a category. The values are an unset stage, one just above the range and one
    // below zero.
    for (int makeup : {0, 4, -3}) {
        Harness local;
        local.settings.setInt(keys::kMakeup, makeup);
        local.run(PopUp::createScene());
        auto* m = local.layer<PopUp>();
        SCOPED_TRACE(makeup);
        EXPECT_EQ(m->makeupCategory(), 0);
        EXPECT_EQ(m->closeUp(), nullptr);
        // Both taps land where the button and the first item would be. With no category there is
        // nothing to touch, so no click is heard.
        local.tap(kCategoryButton);
        local.tap(kItemAt[0]);
        EXPECT_EQ(local.audio.count("effect", "m_click.mp3"), 0);
        local.back();
        // Leaving writes the stage back as 0, which also clears the 4 and the -3. The fallback of
        // -1 tells a stored 0 from a missing value.
        EXPECT_EQ(local.settings.getInt(keys::kMakeup, -1), 0);
        local.step(1.05f);
        EXPECT_EQ(sceneName(local), "Scene_Home");
    }
}

TEST_F(PopUpTest, TheCategoryButtonOpensTheTrayOnce) {
    // Key number n unlocks slot n + 1, so hairss2 is slot 3, the fourth item.
    h.settings.setInt("hairss2", 60);
    start(1);
    h.tap(kCategoryButton);
    EXPECT_TRUE(p->areItemsOpen());
    EXPECT_TRUE(p->itemBar()->isVisible());
    for (int slot = 0; slot < 6; ++slot) EXPECT_TRUE(p->itemButton(slot)->isVisible());
    // The two free items have no tag at all, while a bought one keeps its tag hidden, as slot 3
    // shows.
    EXPECT_EQ(p->frame().priceTag(0, 0), nullptr);
    EXPECT_EQ(p->frame().priceTag(0, 1), nullptr);
    EXPECT_TRUE(tagShown(2));
    EXPECT_FALSE(tagShown(3)) << "item 4 was bought";
    EXPECT_TRUE(tagShown(4));
    EXPECT_TRUE(tagShown(5));
    h.tap(kCategoryButton);
    EXPECT_EQ(h.audio.count("effect", "m_click.mp3"), 1) << "the open tray's button does nothing";
}

TEST_F(PopUpTest, AFreeItemGoesOnTheFaceAndIsStored) {
    for (const CategoryCase& c : kCases) {
        for (int slot : {0, 1}) {
            Harness local;
            local.settings.setInt(keys::kMakeup, c.makeup);
            local.run(PopUp::createScene());
            auto* m = local.layer<PopUp>();
            SCOPED_TRACE(std::string(c.key) + " " + std::to_string(slot));
            local.tap(kCategoryButton);
            local.tap(kItemAt[slot]);
            EXPECT_TRUE(m->frame().isBusy());
            EXPECT_FALSE(local.settings.has(c.key)) << "stored once it has arrived";
            // About halfway, to catch the copy between its start and its end.
            local.step(0.5f);
            const Sprite* copy = m->flyingCopy();
            EXPECT_EQ(pictureOf(copy), std::string(c.facePrefix) + std::to_string(slot + 1) + ".png");
            // The lipstick copy fades in at its final place, so its opacity is partway. The other
            // two travel down and grow, so their position and scale are partway instead.
            if (c.makeup == 1) {
                EXPECT_EQ(copy->position(), Point(320, 548));
                EXPECT_GT(copy->opacity(), 0);
                EXPECT_LT(copy->opacity(), 255);
            } else {
                EXPECT_GT(copy->scale(), 0.3f);
                EXPECT_LT(copy->scale(), 0.7f);
                EXPECT_GT(copy->position().y, 288);
                EXPECT_LT(copy->position().y, 548);
            }
            local.step(0.55f);
            EXPECT_FALSE(copy->isVisible());
            EXPECT_TRUE(m->faceItem()->isVisible());
            EXPECT_EQ(pictureOf(m->faceItem()), pictureOf(copy));
            EXPECT_EQ(local.settings.getInt(c.key, -1), slot);
            EXPECT_FALSE(m->areItemsOpen());
            EXPECT_FALSE(m->itemBar()->isVisible());
            EXPECT_FALSE(m->itemButton(slot)->isVisible());
            EXPECT_TRUE(m->frame().finishButton()->isVisible());
            EXPECT_FALSE(m->frame().isBusy());
            // Another second passes to show that nothing applies the item again after it has
            // arrived.
            local.step(1.0f);
            EXPECT_EQ(local.audio.count("effect", "m_sparking.mp3"), 1) << "applied once";
        }
    }
}

TEST_F(PopUpTest, AHairBandLeavesTheBlushAsItWasAndTheMakeUpSceneShowsBoth) {
    // A blush chosen earlier. Slot 4 must come through the band's visit unchanged and appear as
    // picture 5 in the make-up scene.
    h.settings.setInt(keys::kBlush, 4);
    start(3);
    choose(1);
    h.step(kCopySec);
    EXPECT_EQ(h.settings.getInt(keys::kBand, -1), 1);
    EXPECT_EQ(h.settings.getInt(keys::kBlush, -1), 4);
    press(h, p->frame().finishButton());
    h.step(1.05f);
    ASSERT_EQ(sceneName(h), "Scene_FancyMakeUp");
    auto* m = h.layer<Scene_FancyMakeUp>();
    // The band was stage 3, and the finish button moved it on by one.
    EXPECT_EQ(m->stage(), 4);
    EXPECT_EQ(pictureOf(m->blush()), "sfm_blush_5.png");
    EXPECT_EQ(pictureOf(m->band()), "sfm_band_2.png");
}

// A blush or band close-up still shows the lipstick and blush chosen before, under the new item;
// a damaged stored choice shows the first picture.
TEST_F(PopUpTest, EachCloseUpWearsWhatTheEarlierOnesGaveHer) {
    struct Case {
        int makeup, lips, blush;
        const char* wornLips;   // "" for none
        const char* wornBlush;  // "" for none
    };
    // The lipstick close-up wears nothing earlier, the blush one wears the lipstick, and the band
    // one wears both. Pictures are the stored slot + 1, so 3 gives picture 4. In the last row 9
    // and -1 are outside the six slots and both fall back to picture 1.
    constexpr Case kWorn[] = {
        {1, 3, 2, "", ""},
        {2, 3, 2, "sfmp_lips_4.png", ""},
        {3, 5, 2, "sfmp_lips_6.png", "sfmp_blush_3.png"},
        {3, 9, -1, "sfmp_lips_1.png", "sfmp_blush_1.png"},
    };
    for (const Case& c : kWorn) {
        Harness local;
        local.settings.setInt(keys::kMakeup, c.makeup);
        local.settings.setInt(keys::kLips, c.lips);
        local.settings.setInt(keys::kBlush, c.blush);
        local.run(PopUp::createScene());
        auto* m = local.layer<PopUp>();
        SCOPED_TRACE(c.makeup);
        for (auto [category, expected] : {std::pair{1, c.wornLips}, std::pair{2, c.wornBlush}}) {
            Sprite* worn = m->worn(category);
            EXPECT_EQ(worn ? pictureOf(worn) : "", expected);
            if (!worn) continue;
            EXPECT_TRUE(worn->isVisible());
            EXPECT_EQ(worn->parent(), m->closeUp());
            const auto& under = m->closeUp()->children();
            // Gives the place among the close-up's children. A node that is not there gets size(),
            // so a missing worn item could not pass the comparison below.
            auto indexOf = [&](const Node* n) {
                for (size_t i = 0; i < under.size(); ++i)
                    if (under[i].get() == n) return i;
                return under.size();
            };
            EXPECT_LT(indexOf(worn), indexOf(m->faceItem())) << "the new item lies over the earlier ones";
        }
    }
}

TEST_F(PopUpTest, AnotherChoiceOverwritesTheFirst) {
    start(2);
    choose(0);
    h.step(kCopySec);
    choose(1);
    h.step(0.5f);
    // The button is already visible from the first choice, so it can be pressed here. The scene
    // must stay until the second copy has landed.
    press(h, p->frame().finishButton());  // the copy is still on its way
    EXPECT_EQ(sceneName(h), "Scene_FancyMakeUp_popUp");
    h.step(0.55f);
    EXPECT_EQ(h.settings.getInt(keys::kBlush, -1), 1);
    EXPECT_EQ(pictureOf(p->faceItem()), "sfmp_blush_2.png");
}

TEST_F(PopUpTest, TheFinishButtonMovesTheStageOn) {
    for (const CategoryCase& c : kCases) {
        Harness local;
        local.settings.setInt(keys::kMakeup, c.makeup);
        local.run(PopUp::createScene());
        auto* m = local.layer<PopUp>();
        local.tap(kCategoryButton);
        local.tap(kItemAt[0]);
        local.step(kCopySec);
        press(local, m->frame().finishButton());
        SCOPED_TRACE(c.key);
        EXPECT_FALSE(m->frame().finishButton()->isVisible());
        // The stage is stored at the press, not at the end of the change, which takes until about
        // 1 s later.
        EXPECT_EQ(local.settings.getInt(keys::kMakeup, 0), c.makeup + 1);
        EXPECT_EQ(local.host.count("isAdAvailable", "gameover"), 0) << "no placement is shown here";
        local.step(0.9f);
        EXPECT_FALSE(m->frame().completionPanel()->isVisible()) << "no panel on the way out either";
        local.step(0.15f);
        EXPECT_EQ(sceneName(local), "Scene_FancyMakeUp");
    }
}

// A press while a second choice still fades in moves the stage on once it is on: with that choice.
TEST_F(PopUpTest, AFinishPressWhileAChoiceFadesInMovesOnOnceItIsOn) {
    start(1);
    choose(0);
    h.step(kCopySec);
    choose(1);
    h.step(0.3f);
    press(h, p->frame().finishButton());
    // The press is remembered, not carried out. Moving on now would leave slot 0 stored, although
    // she has already chosen slot 1.
    EXPECT_EQ(h.settings.getInt(keys::kMakeup, 0), 1) << "the lipstick is still on its way";
    // By now 1.35 s have passed since the second choice. It has arrived and been stored, and only
    // then did the stage go from 1 to 2.
    h.step(kCopySec);
    EXPECT_EQ(h.settings.getInt(keys::kLips, -1), 1);
    EXPECT_EQ(h.settings.getInt(keys::kMakeup, 0), 2);
    h.step(1.1f);
    EXPECT_EQ(sceneName(h), "Scene_FancyMakeUp");
}

TEST_F(PopUpTest, BuyingItemThreeOfTheBlushesUnlocksItForEveryCategory) {
    h.settings.setInt(keys::kCoin, 70);
    start(2);
    choose(2);
    // Touching a locked item opens the store instead of sending a copy to the face.
    EXPECT_FALSE(p->flyingCopy()->isVisible());
    h.step(kPopupInSec);
    EXPECT_EQ(p->frame().priceLabel()->string(), "50");
    press(h, p->frame().buyButton());
    // The price is stored under the shared key, and 70 - 50 leaves 20 coins. The blush itself is
    // not stored until the second touch has put it on.
    EXPECT_EQ(h.settings.getInt("hairss1", 0), 50);
    EXPECT_EQ(h.settings.getInt(keys::kCoin, 0), 20);
    EXPECT_FALSE(tagShown(2));
    EXPECT_TRUE(p->areItemsOpen()) << "a second touch puts it on";
    h.tap(kItemAt[2]);
    h.step(kCopySec);
    EXPECT_EQ(h.settings.getInt(keys::kBlush, -1), 2);

    for (int makeup : {1, 3}) {
        Harness again;
        // Takes over everything stored so far, as a later visit would find it, and then changes
        // only the stage.
        again.settings.values = h.settings.values;
        again.settings.setInt(keys::kMakeup, makeup);
        again.run(PopUp::createScene());
        auto* m = again.layer<PopUp>();
        again.tap(kCategoryButton);
        EXPECT_FALSE(m->frame().priceTag(0, 2)->isVisible());
        // The next item is still locked, so the purchase opened slot 2 alone.
        EXPECT_TRUE(m->frame().priceTag(0, 3)->isVisible());
        again.tap(kItemAt[2]);
        EXPECT_FALSE(m->frame().coinStore()->isVisible());
        // Still 20 coins: the item is not paid for a second time in another category.
        EXPECT_EQ(m->frame().counterLabel()->string(), "20");
    }
}

TEST_F(PopUpTest, TooFewCoinsKeepTheItemLockedAndOfferTheMiniGames) {
    // One coin short of the price of 60, so a comparison that is off by one would let the purchase
    // through.
    h.settings.setInt(keys::kCoin, 59);
    start(1);
    choose(3);
    h.step(kPopupInSec);
    EXPECT_EQ(p->frame().priceLabel()->string(), "60");
    press(h, p->frame().buyButton());
    EXPECT_EQ(h.audio.count("effect", "m_wrong.mp3"), 1);
    EXPECT_TRUE(p->frame().isBusy());
    EXPECT_EQ(h.settings.getInt("hairss2", 0), 0);
    EXPECT_EQ(h.settings.getInt(keys::kCoin, 0), 59);
    // The offer needs its own time to come in after the wrong sound, and the frame stays busy
    // meanwhile.
    h.step(kPopupInSec);
    EXPECT_TRUE(p->frame().miniGameOffer()->isVisible());
    EXPECT_TRUE(p->frame().offerButton(2)->isVisible());
    // This button turns the offer down. The tray is open as before, the tag is still on, and no
    // lipstick has been stored.
    press(h, p->frame().offerButton(3));
    EXPECT_FALSE(p->frame().isBusy());
    EXPECT_TRUE(p->areItemsOpen());
    EXPECT_TRUE(tagShown(3));
    EXPECT_FALSE(h.settings.has(keys::kLips));
}

TEST_F(PopUpTest, ItemFiveBoughtInTheHairSceneIsFreeHere) {
    // hairss3 is slot 4, at a price of 80. The purchase is read from the same key as the other
    // categories use, so the item goes straight on without the store.
    h.settings.setInt("hairss3", 80);
    start(1);
    choose(4);
    EXPECT_FALSE(p->frame().coinStore()->isVisible());
    h.step(kCopySec);
    EXPECT_EQ(h.settings.getInt(keys::kLips, -1), 4);
}

}  // namespace
