// The make-up scene: its four stages from the stored "makeup", the grooming steps by touch, the
// make-up buttons and the ways out.
#include "activities/scene_fancy_make_up.h"

#include <gtest/gtest.h>

#include "activity_driver.h"
#include "engine/core/menu.h"
#include "engine/particles/particle_system.h"
#include "kit/keys.h"

using namespace engine;
using namespace activity_driver;

namespace {

constexpr float kReadySec = 3.05f;  // 1 s to the intro, 2 s until the towel is home
// The steamer, the tweezers and the make-up buttons share one resting place, so a touch at {320,
// 198} goes to whichever of them is there and ready at that moment. The helpers rely on the
// earlier tool having left.
constexpr Point kMachineHome{120, 198}, kSteamerHome{320, 198}, kTowelHome{520, 198}, kTweezersHome{320, 198};
constexpr Point kButtonHome{320, 198};
// A finger at y 668 puts the working end at 808. A finger at 818 would put it at 958, which misses
// the fuzz.
constexpr Point kRollerOnFace{305, 668};  // the machine and the steamer work 140 above the finger
constexpr Point kDrops{320, 818};
// Where the finger goes to pluck each stray eyebrow hair: the tweezers' tips, 46 left of and 46
// below it, then lie on the hair's curl.
constexpr Point kBrows[2] = {{431, 911}, {278, 911}};

// Fixture holding one harness and the scene that start() builds in it. The helpers shave, steam,
// dry and pluck have to run in that order, because a tool does not answer until the one before it
// has finished. Each helper also steps past the tool's exit, so the next one begins with a settled
// scene.
class MakeUpTest : public ::testing::Test {
protected:
    // Stage 0 leaves the key unwritten, as on a first visit. Any other stage has to be stored
    // before createScene(), since the scene decides what to build from it. The member s stays null
    // until this has run.
    Scene_FancyMakeUp* start(int stage = 0) {
        if (stage != 0) h.settings.setInt(keys::kMakeup, stage);
        h.run(Scene_FancyMakeUp::createScene());
        s = h.layer<Scene_FancyMakeUp>();
        h.step(kReadySec);
        return s;
    }
    // One whole use of a tool: pick it up at its home, make the given number of movements at the
    // target, let go there, then wait. The wait has to cover the tool's way out, or the next touch
    // comes too early.
    void hold(Point tool, Point target, int moves, float afterSec) {
        h.down(tool);
        rub(h, target, moves);
        h.up(target);
        h.step(afterSec);
    }
    // 46 movements are the exact number that finishes the machine. The coins are paid during the
    // wait, within 1.85 s of letting go.
    void shave() { hold(kMachineHome, kRollerOnFace, 46, 1.9f); }
    void steam() { hold(kSteamerHome, kRollerOnFace, 45, 1.9f); }
    void dry() { hold(kTowelHome, kDrops, 46, 3.0f); }  // the towel leaves, the tweezers come in
    // A single movement onto the hair is enough. The 3.55 s run until the hair counts as plucked
    // and the tweezers can be used again.
    void pluck(int i) {
        h.down(kTweezersHome);
        rub(h, kBrows[i], 1);
        h.up(kBrows[i]);
        h.step(3.55f);
    }
    void groom() {
        shave();
        steam();
        dry();
        pluck(0);
        pluck(1);
    }
    // The default -100 lies outside the values these tests store, so reading it back means that
    // the key was never written. A plain 0 could not show that, because 0 is a real stored stage.
    int32_t stored(std::string_view key) { return h.settings.getInt(key, -100); }
    int clicks() { return h.audio.count("effect", "m_click.mp3"); }

    Harness h;
    Scene_FancyMakeUp* s = nullptr;
};

// --- Stages ------------------------------------------------------------------------------------------

TEST_F(MakeUpTest, TheStoredStagePicksWhatIsBuilt) {
    struct Case {
        int32_t makeup;
        int stage;
    };
    // Stages 2 to 4 are taken as stored. Everything else tried here, 0, -1 and 5 included, builds
    // the grooming stage, so a damaged value cannot leave the scene without a stage.
    for (Case c : {Case{0, 1}, {1, 1}, {-1, 1}, {5, 1}, {2, 2}, {3, 3}, {4, 4}}) {
        Harness local;
        local.settings.setInt(keys::kMakeup, c.makeup);
        local.run(Scene_FancyMakeUp::createScene());
        auto* m = local.layer<Scene_FancyMakeUp>();
        SCOPED_TRACE(c.makeup);
        EXPECT_EQ(m->stage(), c.stage);
        const bool grooming = c.stage == 1;
        for (Sprite* tool : {m->machine(), m->steamer(), m->grooming().towel(), m->fuzz()})
            EXPECT_EQ(tool->isVisible(), grooming);
        // When grooming, the girl starts to the right of her place and has yet to slide in; in
        // later stages she stands at x 320 from the start.
        EXPECT_EQ(m->grooming().character()->position(), grooming ? Point(960, 548) : Point(320, 548));
        // The blush and the band are not built before their stage, so their getters return null
        // until then. Callers have to check the pointer, not the visibility.
        EXPECT_EQ(m->blush() != nullptr, c.stage >= 3);
        EXPECT_EQ(m->band() != nullptr, c.stage == 4);
        EXPECT_EQ(m->frame().finishButton()->isVisible(), c.stage == 4);
        local.step(kReadySec);
        EXPECT_EQ(m->grooming().eyebrow(0)->isVisible(), grooming) << "the hairs come with the girl only when grooming";
        // Button indexes count from 0, so stage 2 rests button 1 and stage 3 button 2. Stage 1 is
        // left out because its button waits for the hairs, stage 4 because it shows the finish
        // button.
        if (c.stage == 2 || c.stage == 3) {
            EXPECT_EQ(m->makeupButton(c.stage - 1)->position(), kButtonHome);
        }
    }
}

TEST_F(MakeUpTest, TheWornPicturesAreTheStoredChoices) {
    struct Case {
        int32_t makeup, lips, blush, band;
        const char *lipsPicture, *blushPicture, *bandPicture;
    };
    // A stored choice n shows picture n + 1: lips 4 gives sfm_lips_5.png. In the input columns
    // -100 means that the key is not written; an empty picture means that the sprite does not
    // exist at that stage. In the last row 9, -2 and 6 are out of range and fall back to picture
    // 1.
    const Case cases[] = {
        {0, -100, -100, -100, "sfm_lips_1.png", "", ""},  // never chosen: picture 1
        {1, 4, 2, 2, "sfm_lips_5.png", "", ""},
        {3, 2, 5, -100, "sfm_lips_3.png", "sfm_blush_6.png", ""},
        {4, 0, 1, 3, "sfm_lips_1.png", "sfm_blush_2.png", "sfm_band_4.png"},
        {4, 9, -2, 6, "sfm_lips_1.png", "sfm_blush_1.png", "sfm_band_1.png"},  // nothing the pop-up writes
    };
    for (const Case& c : cases) {
        Harness local;
        local.settings.setInt(keys::kMakeup, c.makeup);
        if (c.lips != -100) local.settings.setInt(keys::kLips, c.lips);
        if (c.blush != -100) local.settings.setInt(keys::kBlush, c.blush);
        if (c.band != -100) local.settings.setInt(keys::kBand, c.band);
        local.run(Scene_FancyMakeUp::createScene());
        auto* m = local.layer<Scene_FancyMakeUp>();
        SCOPED_TRACE(c.lipsPicture);
        EXPECT_EQ(pictureOf(m->lips()), c.lipsPicture);
        EXPECT_EQ(m->blush() ? pictureOf(m->blush()) : "", c.blushPicture);
        EXPECT_EQ(m->band() ? pictureOf(m->band()) : "", c.bandPicture);
    }
}

// --- Grooming ------------------------------------------------------------------------------------------

TEST_F(MakeUpTest, NothingCanBePickedBeforeTheTowelHasArrived) {
    // This does not use start(), which would already step past the arrival. 2.9 s is just short of
    // it, and the further 0.15 s adds up to the same 3.05 s.
    h.run(Scene_FancyMakeUp::createScene());
    s = h.layer<Scene_FancyMakeUp>();
    h.step(2.9f);
    h.down(kMachineHome);
    EXPECT_FALSE(s->frame().isBusy());
    h.up(kMachineHome);
    h.step(0.15f);
    EXPECT_TRUE(s->grooming().areToolsReady());
    EXPECT_EQ(h.audio.count("effect", "m_btn.mp3"), 5) << "girl, hair, machine, steamer, towel";
}

TEST_F(MakeUpTest, TheMachineTakesTheFuzzOffOnTheFortySixthMovementOfItsRoller) {
    start();
    h.down(kMachineHome);
    rub(h, kDrops, 10);  // the finger on the face puts the roller above it
    EXPECT_EQ(s->fuzz()->opacity(), 255);
    EXPECT_EQ(s->machine()->position(), Point(320, 918)) << "the machine rides 100 above the finger";
    // The ten movements before this missed the fuzz and do not count. A hit takes 5 off the
    // opacity: 255 - 45 * 5 = 30. The next hit takes the remaining 30 at once instead of leaving
    // 25.
    rub(h, kRollerOnFace, 45);
    EXPECT_EQ(s->fuzz()->opacity(), 30);
    EXPECT_FALSE(s->isMachineDone());
    rub(h, kRollerOnFace, 1);
    EXPECT_EQ(s->fuzz()->opacity(), 0);
    EXPECT_TRUE(s->isMachineDone());
    // The machine lets go by itself on the last hit, while the finger is still down, so the later
    // release has nothing left to drop.
    EXPECT_FALSE(s->frame().isBusy());
    h.up(kRollerOnFace);
    // Every fourth hit rubs, but never more than one sound a quarter second.
    const int rubs = h.audio.count("effect", "m_soap.mp3");
    // Counting hits alone, 46 would give 11 sounds. The time limit cuts that down, and the range
    // leaves room for how the movements fall into quarter seconds.
    EXPECT_GE(rubs, 2);
    EXPECT_LE(rubs, 4);
    // The reward comes with the tool's exit, not with the last hit, so the key is still unwritten
    // here.
    EXPECT_EQ(stored(keys::kCoin), -100);
    h.step(1.85f);
    EXPECT_EQ(stored(keys::kCoin), 3);
    EXPECT_EQ(s->machine()->position(), Point(-1880, 198));
}

TEST_F(MakeUpTest, TheToolsGoInOrder) {
    start();
    h.tap(kSteamerHome);
    h.tap(kTowelHome);
    EXPECT_EQ(clicks(), 0);
    shave();
    // Finishing the machine frees the steamer but not yet the towel, so the click count stays at
    // the one from shave().
    h.tap(kTowelHome);
    EXPECT_EQ(clicks(), 1) << "the tap on the machine";
    h.down(kSteamerHome);
    EXPECT_TRUE(s->frame().isBusy());
    EXPECT_TRUE(s->steam()->isActive());
    h.up(kSteamerHome);
    EXPECT_FALSE(s->steam()->isActive()) << "the steam rests with its steamer";
}

TEST_F(MakeUpTest, SteamingTakesFortyFiveMovementsAndStartsTheDrops) {
    start();
    shave();
    h.down(kSteamerHome);
    // Opacity rises by 5 a movement: 44 * 5 = 220. The 45th jumps straight to 255 instead of 225.
    rub(h, kRollerOnFace, 44);
    EXPECT_EQ(s->grooming().drop(0)->opacity(), 220);
    EXPECT_FALSE(s->isFaceSteamed());
    rub(h, kRollerOnFace, 1);
    for (int d = 0; d < 5; ++d) EXPECT_EQ(s->grooming().drop(d)->opacity(), 255);
    EXPECT_TRUE(s->isFaceSteamed());
    h.up(kRollerOnFace);
    h.step(1.85f);
    EXPECT_EQ(stored(keys::kCoin), 6);
    EXPECT_FALSE(s->steam()->isActive());
    h.step(2.2f);  // the first drop runs
    EXPECT_LT(s->grooming().drop(0)->opacity(), 255);
    EXPECT_LT(s->grooming().drop(0)->position().y, 818);
}

TEST_F(MakeUpTest, EachDropDriesOnTheFortySixthTowelMovementAndTheTweezersComeIn) {
    start();
    shave();
    steam();
    h.step(2.0f);  // dripping
    h.down(kTowelHome);
    // The drops are already running when the towel takes hold, yet all five must read 255 - 45 * 5
    // = 30. The dripping may not disturb the count.
    rub(h, kDrops, 45);
    for (int d = 0; d < 5; ++d) EXPECT_EQ(s->grooming().drop(d)->opacity(), 30);
    rub(h, kDrops, 1);
    h.up(kDrops);
    for (int d = 0; d < 5; ++d) EXPECT_EQ(s->grooming().drop(d)->opacity(), 0);
    h.step(3.0f);
    EXPECT_TRUE(s->grooming().isFaceDried());
    EXPECT_EQ(stored(keys::kCoin), 9);
    EXPECT_EQ(s->grooming().tweezers()->position(), kTweezersHome);
}

TEST_F(MakeUpTest, LettingGoSendsAToolHomeWithItsProgressKept) {
    start();
    h.down(kMachineHome);
    rub(h, kRollerOnFace, 20);
    h.up(kRollerOnFace);
    EXPECT_FALSE(s->frame().isBusy());
    EXPECT_FALSE(s->grooming().arrow()->isVisible());
    h.step(0.5f);
    EXPECT_EQ(s->machine()->position(), kMachineHome);
    EXPECT_EQ(s->fuzz()->opacity(), 155);
    h.step(0.3f);
    EXPECT_NE(s->machine()->rotation(), 0) << "wobbling again";
    // 20 movements were made before letting go, so 26 more reach 46. If letting go reset the
    // progress, this would fall short.
    hold(kMachineHome, kRollerOnFace, 26, 1.9f);
    EXPECT_TRUE(s->isMachineDone());
    steam();
    hold(kTowelHome, kDrops, 10, 0.5f);
    EXPECT_FLOAT_EQ(s->grooming().towel()->scale(), 1.0f) << "it rests at the size it was held at";
    EXPECT_EQ(s->grooming().towel()->position(), kTowelHome);
}

// The towel lingers on its way out; touching where it rests then must not stop it for good.
TEST_F(MakeUpTest, TheLeavingTowelCannotBePickedAgain) {
    start();
    shave();
    steam();
    hold(kTowelHome, kDrops, 46, 0.3f);
    h.tap(kTowelHome);
    h.down(kTowelHome);
    rub(h, kDrops, 3);
    h.up(kDrops);
    h.step(3.0f);
    EXPECT_TRUE(s->grooming().isFaceDried());
    EXPECT_EQ(s->grooming().tweezers()->position(), kTweezersHome);
}

TEST_F(MakeUpTest, ATowelTakenBeforeTheSteamerHasGoneKeepsTheDropsDry) {
    start();
    shave();
    // The wait of 0.1 s is deliberately too short for the steamer to leave. The drops start
    // running around its exit, and that start must not bring back drops which the towel has dried
    // in the meantime.
    hold(kSteamerHome, kRollerOnFace, 45, 0.1f);
    h.down(kTowelHome);
    rub(h, kDrops, 46);
    h.up(kDrops);
    h.step(4.0f);
    for (int d = 0; d < 5; ++d) EXPECT_EQ(s->grooming().drop(d)->opacity(), 0) << "no dripping after the face is dry";
    EXPECT_TRUE(s->grooming().isFaceDried());
    EXPECT_EQ(stored(keys::kCoin), 9);
}

// The tweezers close on a hair and open again when the first hair has turned, the second faded.
TEST_F(MakeUpTest, TheTweezersOpenAsAtTheWashTable) {
    start();
    shave();
    steam();
    dry();
    struct Case {
        float closedSec, openSec;  // from the touch on the hair
    };
    // The two hairs end differently, so the tweezers open 0.4 s later for the second. Each pair
    // brackets the opening within 0.1 s, and the last step fills up to the 3.55 s that pluck()
    // waits.
    const Case cases[] = {{2.05f, 2.15f}, {2.45f, 2.55f}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        h.down(kTweezersHome);
        rub(h, kBrows[i], 1);
        h.up(kBrows[i]);
        h.step(cases[i].closedSec);
        EXPECT_EQ(pictureOf(s->grooming().tweezers()), "sw_tweezers_1.png");
        h.step(cases[i].openSec - cases[i].closedSec);
        EXPECT_EQ(pictureOf(s->grooming().tweezers()), "sw_tweezers.png");
        h.step(3.55f - cases[i].openSec);
        EXPECT_TRUE(s->grooming().isPlucked(i));
    }
}

TEST_F(MakeUpTest, TheFirstButtonWaitsForTheSecondHair) {
    start();
    shave();
    steam();
    dry();
    pluck(0);
    ASSERT_TRUE(s->grooming().isPlucked(0));
    // Put the button where it will rest, with the tweezers out of its way: it still does nothing.
    s->makeupButton(0)->setPosition(kButtonHome);
    s->grooming().tweezers()->setPosition({320, -502});
    h.tap(kButtonHome);
    EXPECT_EQ(stored(keys::kMakeup), -100);
    EXPECT_FALSE(s->frame().isBusy());
    // Both go back where the scene had them, or pluck(1) would find no tweezers to pick up.
    s->makeupButton(0)->setPosition({860, 188});
    s->grooming().tweezers()->setPosition(kTweezersHome);
    pluck(1);
    EXPECT_TRUE(s->grooming().isPlucked(1));
    EXPECT_EQ(h.audio.count("effect", "m_sparking.mp3"), 4);
    h.step(2.1f);  // in, and two bumps
    EXPECT_EQ(s->makeupButton(0)->position(), kButtonHome);
    EXPECT_EQ(stored(keys::kCoin), 9) << "the hairs pay nothing";
    h.tap(kButtonHome);
    EXPECT_EQ(stored(keys::kMakeup), 1);
    EXPECT_TRUE(s->frame().isBusy());
    h.tap(kButtonHome);
    EXPECT_EQ(h.director().isInTransition(), true);
    h.step(1.05f);
    EXPECT_EQ(sceneName(h), "Scene_FancyMakeUp_popUp");
}

// --- Later stages -------------------------------------------------------------------------------------

TEST_F(MakeUpTest, LaterStagesOfferOnlyTheirButton) {
    for (int stage : {2, 3}) {
        Harness local;
        local.settings.setInt(keys::kMakeup, stage);
        local.run(Scene_FancyMakeUp::createScene());
        auto* m = local.layer<Scene_FancyMakeUp>();
        local.step(kReadySec);
        SCOPED_TRACE(stage);
        // The spots where tools would rest when grooming, and the face itself. A drag from any of
        // them must leave no click, no held tool and the fuzz untouched.
        for (Point rest : {kMachineHome, kTowelHome, Point{320, 818}}) {
            local.down(rest);
            rub(local, kRollerOnFace, 3);
            local.up(kRollerOnFace);
        }
        EXPECT_EQ(local.audio.count("effect", "m_click.mp3"), 0);
        EXPECT_FALSE(m->frame().isBusy());
        EXPECT_EQ(m->fuzz()->opacity(), 255);
        local.tap(kButtonHome);
        EXPECT_EQ(local.audio.count("effect", "m_click.mp3"), 1);
        EXPECT_EQ(local.settings.getInt(keys::kMakeup, 0), stage) << "the pop-up moves the stage on";
        local.step(1.05f);
        EXPECT_EQ(sceneName(local), "Scene_FancyMakeUp_popUp");
    }
}

TEST_F(MakeUpTest, TheLastStageFinishesAndStartsAgainFromTheFirst) {
    start(4);
    press(h, s->frame().finishButton());
    EXPECT_EQ(stored(keys::kMakeup), 0);
    EXPECT_EQ(h.host.count("isAdAvailable", "gameover"), 1) << "showSlot3";
    h.step(kPanelUpSec);
    EXPECT_TRUE(s->frame().completionPanel()->isVisible());
    // The count stays at the one click of the finish button, so the open panel keeps touches from
    // what lies under it.
    h.tap(kButtonHome);
    EXPECT_EQ(clicks(), 1) << "only the panel answers now";
    press(h, s->frame().panelButton(ActivityFrame::kPlayAgain));
    h.step(1.05f);
    EXPECT_EQ(sceneName(h), "Scene_FancyMakeUp");
    // The finish stored 0, which builds stage 1. The new scene is fetched from the harness because
    // s still points at the one it replaced.
    EXPECT_EQ(h.layer<Scene_FancyMakeUp>()->stage(), 1);
}

TEST_F(MakeUpTest, TheBackKeyInAnyStageResetsTheStageAndGoesHome) {
    for (int stage : {1, 2, 3, 4}) {
        Harness local;
        local.settings.setInt(keys::kMakeup, stage);
        local.run(Scene_FancyMakeUp::createScene());
        // Half a second in, the intro is still running, so leaving must work before the scene is
        // ready. The second back press is swallowed, which the single click shows.
        local.step(0.5f);
        local.back();
        local.back();
        SCOPED_TRACE(stage);
        EXPECT_EQ(local.settings.getInt(keys::kMakeup, -1), 0);
        EXPECT_EQ(local.audio.count("effect", "m_click.mp3"), 1);
        local.step(1.05f);
        EXPECT_EQ(sceneName(local), "Scene_Home");
    }
}

}  // namespace
