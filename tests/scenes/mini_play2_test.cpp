// Mini-game 2: the darting animal, the freezing tap and the catch over the outline.
#include "minigames/mini_play2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/sprite.h"
#include "engine/headless/harness.h"
#include "kit/animations.h"
#include "kit/keys.h"
#include "tests/scenes/minigame_play.h"

using namespace engine;
using engine::headless::Harness;
using namespace minigame_play;

namespace {

// The freezing tap lands on this one point wherever the animal is, so the tests decide when to tap
// and not where.
constexpr Point kAnywhere{320, 200};
// The first dart starts 946 above 548, the height of the catch area's centre, and leaves 946 below
// it.
constexpr Point kStartsAt{-230, 1494};
constexpr std::string_view kDone = "miniGame/mg_m_done.mp3";
constexpr float kRevealSec = 1.3f;  // wait 1 s, outline out 0.2 s, the next animal in 0.1 s

// Animal numbers count from 0 and the picture files from 1: number 0 with "_bound.png" gives
// "miniGame/mg_p2_animal_1_bound.png".
std::string picture(int k, std::string_view ending) {
    return "miniGame/mg_p2_animal_" + std::to_string(k + 1) + std::string(ending);
}

// Overlap of the two rectangles is enough; the animal need not lie wholly inside the catch area.
bool overOutline(const miniPlay2& game) {
    return Animations::rectSize(game.animal(), 0, 0, 0, 0).intersectsRect(game.catchArea());
}

// Each test gets a new fixture and so its own harness. The pointer game is borrowed from the
// running scene and stays null until a test sets it, so freezeWhere() and catchOne() need start()
// first.
class MiniPlay2Test : public ::testing::Test {
protected:
    // Stops a hundredth of a second into play, when the first dart is under way and taps already
    // count.
    miniPlay2* start() {
        h.run(miniPlay2::createScene());
        game = h.layer<miniPlay2>();
        h.step(kPlayStartsSec + 0.01f);
        return game;
    }
    // Steps frame by frame until the animal darts over the outline (or, far, clear of it) and taps.
    void freezeWhere(bool over) {
        // At 60 frames a second this gives the animal two seconds to come into place.
        for (int frames = 0; frames < 120; ++frames) {
            // A tap freezes the animal only during a dart; while it is frozen the same tap would
            // let it go, and while touches are busy it would be lost. For the far case it is not
            // enough to miss the area, which spans x 245 to 395: past 700 or below -60 the
            // animal's position is at least 305 from the nearer edge, which keeps near misses out.
            if (game->isMoving() && !game->isFrozen() && !game->isTouchBusy() && overOutline(*game) == over &&
                (over || game->animal()->position().x > 700 || game->animal()->position().x < -60)) {
                h.tap(kAnywhere);
                return;
            }
            h.frame();
        }
        // This records the failure but does not stop the test, so later expectations may fail as a
        // consequence.
        ADD_FAILURE() << "the animal never came " << (over ? "over" : "far from") << " the outline";
    }
    // Freezes it over the outline and waits for the next animal to dart.
    void catchOne() {
        freezeWhere(true);
        // The spare tenth of a second covers the gap between the tap and the catch test that
        // notices the overlap.
        h.step(kRevealSec + 0.1f);
    }
    Harness h;
    miniPlay2* game = nullptr;
};

TEST_F(MiniPlay2Test, TheGreyAnimalWaitsOffScreenUntilPlayStartsAndTheCatchAreaIsTheMarkersSize) {
    h.run(miniPlay2::createScene());
    game = h.layer<miniPlay2>();
    // The area runs from x 245 to 395 and y 473 to 623, so its centre is (320, 548), the height
    // from which the dart test measures.
    EXPECT_EQ(game->catchArea(), (Rect{{245, 473}, {150, 150}}));
    // The outline and the coloured animal must come from the same animal number, or the player
    // would be matching two different animals.
    EXPECT_EQ(game->outline()->texture()->name, picture(game->animalNumber(), "_bound.png"));
    EXPECT_EQ(game->animal()->texture()->name, picture(game->animalNumber(), ".png"));
    EXPECT_FLOAT_EQ(game->animal()->scale(), 0.5f);
    h.step(kPlayStartsSec - 0.05f);
    EXPECT_EQ(game->animal()->position(), kStartsAt);
    EXPECT_EQ(game->animal()->color(), (Color3{128, 128, 128}));
    h.tap(kAnywhere);
    EXPECT_FALSE(game->isFrozen()) << "taps wait for the countdown";
    // This ends 0.15 s after play starts, enough for the first dart to have moved the animal off
    // its starting point.
    h.step(0.2f);
    EXPECT_TRUE(game->isMoving());
    EXPECT_NE(game->animal()->position(), kStartsAt);
}

TEST_F(MiniPlay2Test, DartsLeaveAlternatelyLeftAndRightAtAHeightWithinReach) {
    start();
    float lastX = 0;
    // Each pass runs the current dart to its end, reads where the animal rests, then steps until
    // the next dart begins. Without that last wait the next pass would read the same resting place
    // again.
    for (int dart = 0; dart < 8; ++dart) {
        while (game->isMoving()) h.frame();
        const Point out = game->animal()->position();
        // Both exits lie 550 from the middle: 320 - 550 = -230 and 320 + 550 = 870.
        EXPECT_TRUE(out.x == -230 || out.x == 870) << out.x;
        // The first dart has no predecessor; the 0 in lastX is not an exit and must not be
        // compared.
        if (dart > 0) {
            EXPECT_NE(out.x, lastX) << "dart " << dart;
        }
        lastX = out.x;
        // The distance counts the same above and below the centre: a y of 473 and a y of 623 both
        // give 75.
        const float dy = std::abs(548 - out.y);
        if (dart == 0) {
            EXPECT_FLOAT_EQ(out.y, 548 - 946);
        } else {
            EXPECT_TRUE(dy >= 75 && dy <= 1020) << out.y;
        }
        while (!game->isMoving()) h.frame();
    }
}

TEST_F(MiniPlay2Test, FrozenOverTheOutlineTheAnimalIsCaughtOnceAndTheNextOneComes) {
    start();
    // Kept now because animalNumber() changes when the next animal comes, while the filled-in
    // outline must show this one.
    const int first = game->animalNumber();
    freezeWhere(true);
    const Point frozenAt = game->animal()->position();
    // The catch is not tested in the very frame of the tap, so the loop allows a few frames and
    // stops as soon as the score is in.
    for (int frames = 0; frames < 7 && !game->isScored(); ++frames) h.frame();  // the next catch test
    ASSERT_TRUE(game->isScored());
    EXPECT_EQ(game->round().roundCoins(), 3);
    EXPECT_GE(game->scoreCount(), 4);
    EXPECT_LE(game->scoreCount(), 8);
    // The caught animal is hidden by its scale, which leaves its position readable for the check
    // on the paused dart below.
    EXPECT_FLOAT_EQ(game->animal()->scale(), 0);
    EXPECT_EQ(game->outline()->texture()->name, picture(first, ".png")) << "the outline fills in colour";
    EXPECT_EQ(h.audio.count("effect", kDone), 1);

    h.step(0.8f);  // more catch tests while it is revealed
    // The frozen animal still overlaps the area here, so a catch test that ignored the earlier
    // score would pay another 3 coins.
    EXPECT_EQ(game->round().roundCoins(), 3);
    EXPECT_EQ(game->animal()->position(), frozenAt) << "the dart stays paused while the outline shows";
    EXPECT_EQ(game->round().coinLabel()->string(), "3");

    // Together with the 0.8 s above this makes 1.32 s since the catch, just past the whole reveal.
    h.step(kRevealSec - 0.8f + 0.02f);
    EXPECT_FALSE(game->isScored());
    EXPECT_FALSE(game->isFrozen());
    EXPECT_EQ(game->outline()->texture()->name, picture(game->animalNumber(), "_bound.png"));
    EXPECT_EQ(game->animal()->texture()->name, picture(game->animalNumber(), ".png"));
    EXPECT_FLOAT_EQ(game->animal()->scale(), 0.5f);
    EXPECT_FLOAT_EQ(game->outline()->scale(), 1);
    EXPECT_NE(game->animal()->position(), frozenAt) << "the interrupted dart goes on";
}

TEST_F(MiniPlay2Test, FrozenFarFromTheOutlineItScoresNothingAndStaysUntilTheNextTap) {
    start();
    freezeWhere(false);
    const Point frozenAt = game->animal()->position();
    // A full second gives the catch test many chances to run, so the zeros below show that a miss
    // is not paid late.
    h.step(1.0f);
    EXPECT_TRUE(game->isFrozen());
    EXPECT_EQ(game->animal()->position(), frozenAt);
    EXPECT_EQ(game->round().roundCoins(), 0);
    EXPECT_EQ(game->scoreCount(), 0);
    h.tap(kAnywhere);
    EXPECT_FALSE(game->isFrozen());
    h.step(0.05f);
    EXPECT_NE(game->animal()->position(), frozenAt);
}

TEST_F(MiniPlay2Test, ASecondTapWithinASixthOfASecondIsIgnored) {
    start();
    freezeWhere(false);
    ASSERT_TRUE(game->isFrozen());
    // A tenth of a second is still inside the wait of a sixth.
    h.step(0.1f);
    h.tap(kAnywhere);
    EXPECT_TRUE(game->isFrozen()) << "ignored";
    // The ignored tap must not start the wait afresh: if it did, this next tap, only 0.05 s later,
    // would be ignored too.
    h.step(0.05f);
    h.tap(kAnywhere);
    EXPECT_FALSE(game->isFrozen());
}

TEST_F(MiniPlay2Test, ATapBetweenDartsFreezesNothing) {
    start();
    while (game->isMoving() || h.time() < kPlayStartsSec + 0.2) h.frame();
    // The loop above left the animal at rest between two darts, at least 0.2 s into play.
    h.tap(kAnywhere);
    EXPECT_FALSE(game->isFrozen());
    h.step(0.15f);
    EXPECT_TRUE(game->isMoving()) << "the next dart starts as usual";
}

TEST_F(MiniPlay2Test, ThreeCatchesPayNineCoinsAndAScoreOfTwelveToTwentyFour) {
    // Coins already pending must be added to and not overwritten: 5 + 3 catches of 3 coins = 14.
    h.settings.setInt(keys::kPendingCoins, 5);
    start();
    for (int n = 0; n < 3; ++n) catchOne();
    // The clock counts from the start of the harness, so this steps just what is left of the
    // round, however long the three catches took.
    h.step(kRoundEndsSec + 0.1f - static_cast<float>(h.time()));
    ASSERT_TRUE(game->round().isRoundOver());
    EXPECT_EQ(game->round().coinsNumber()->string(), "9");
    const int score = std::stoi(game->round().scoreNumber()->string());
    // A catch scores 4 to 8, so three give at least 3 * 4 = 12 and at most 3 * 8 = 24.
    EXPECT_GE(score, 12);
    EXPECT_LE(score, 24);
    EXPECT_EQ(score, game->scoreCount());
    EXPECT_EQ(h.settings.getInt(keys::kPendingCoins), 14);

    // Read before the wait and used only in the failure message, to tell an unfinished dart from a
    // newly started one.
    const bool moving = game->isMoving();
    h.tap(kAnywhere);
    EXPECT_FALSE(game->isFrozen()) << "taps after the round change nothing";
    h.step(2.0f);
    EXPECT_EQ(game->isMoving(), false) << (moving ? "the last dart finishes" : "") << " and no new one starts";
}

}  // namespace
