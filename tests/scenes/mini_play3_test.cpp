// Mini-game 3: the boxes' kinds, the tool column and the swipes that sort the tool on the stage.
#include "minigames/mini_play3.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "engine/core/sprite.h"
#include "engine/headless/harness.h"
#include "kit/keys.h"
#include "tests/scenes/minigame_play.h"

using namespace engine;
using engine::headless::Harness;
using namespace minigame_play;

namespace {

constexpr Point kStage{320, 408};
// Both points are 220 from the stage and level with it, so a swipe between them and the stage is
// purely sideways.
constexpr Point kLeft{100, 408}, kRight{540, 408};
// Places from the stage upwards. The first four are 140 apart; the fifth is 336 above the fourth,
// which keeps the next tool out of sight until the column moves.
constexpr Point kColumn[] = {{320, 408}, {320, 548}, {320, 688}, {320, 828}, {320, 1164}};
// A sorted tool is sent up here, far above the visible column, to be dealt again.
constexpr Point kTop{320, 2508};
constexpr std::string_view kClick = "miniGame/mg_m_click.mp3";
constexpr std::string_view kFail = "miniGame/mg_m_fail.mp3";
constexpr std::string_view kRightSound = "miniGame/mg_m_right.mp3";

// A tool's tag is the index of its box and not a kind, so the picture is found through the box: if
// boxKind(2) is 5, a tool tagged 2 shows "mg_p3_tool_5.png". The kind goes into the name as it is,
// with nothing added.
std::string toolPicture(const miniPlay3& game, int box) {
    return "miniGame/mg_p3_tool_" + std::to_string(game.boxKind(box)) + ".png";
}

// Tests call start() to get past the countdown, then swipe() or sortOne(). The game pointer
// belongs to the running scene, so it is valid only while that scene runs.
class MiniPlay3Test : public ::testing::Test {
protected:
    miniPlay3* start() {
        h.run(miniPlay3::createScene());
        game = h.layer<miniPlay3>();
        h.step(kPlayStartsSec + 0.01f);
        return game;
    }
    // Boxes 0 and 2 take swipes to the left, boxes 1 and 3 swipes to the right, so an even tag
    // means left.
    bool currentGoesLeft() const { return game->tool(game->currentTool())->tag() % 2 == 0; }
    // From the stage to a side in 0.2 s, then the answer plays out.
    void swipe(bool toLeft, float settleSec = 0.25f) {
        h.drag(kStage, toLeft ? kLeft : kRight, 0.2f);
        h.step(settleSec);
    }
    // The side is read before the drag begins, because a right swipe moves currentTool() on to the
    // next tool.
    void sortOne() { swipe(currentGoesLeft()); }
    Harness h;
    miniPlay3* game = nullptr;
};

TEST_F(MiniPlay3Test, TheFourBoxesShowFourKindsAndEveryToolNamesExactlyOneOfThem) {
    for (uint64_t seed = 1; seed <= 100; ++seed) {
        // The deal is drawn while the scene is created, so the seed has to be set first. The
        // scenes here are not run; the test looks at the fresh deal.
        h.random.seed(seed);
        auto scene = miniPlay3::createScene();
        miniPlay3& g = *scene->layerAs<miniPlay3>();
        std::set<int> kinds;
        for (int b = 0; b < miniPlay3::kBoxes; ++b) kinds.insert(g.boxKind(b));
        // A set drops duplicates, so four entries mean four different kinds.
        ASSERT_EQ(kinds.size(), 4u) << "seed " << seed;
        for (int t = 0; t < miniPlay3::kTools; ++t) {
            const int box = g.tool(t)->tag();
            // The first eight tools must belong to boxes 0 and 1, because boxes 2 and 3 start at
            // scale 0 and grow in after the sixth swipe. From the ninth tool on all four boxes are
            // possible.
            EXPECT_LT(box, t < 8 ? 2 : 4) << "tool " << t << ", seed " << seed;
            EXPECT_EQ(g.tool(t)->texture()->name, toolPicture(g, box));
        }
        EXPECT_FLOAT_EQ(g.box(2)->scale(), 0);
        EXPECT_FLOAT_EQ(g.box(3)->scale(), 0);
        // The helper hands out the four kinds left, then no more.
        for (int more = 0; more < 4; ++more) EXPECT_TRUE(kinds.insert(g.randomGenerator()).second);
        // Four kinds in the boxes and four more handed out make eight; after that the helper
        // answers -1.
        EXPECT_EQ(g.randomGenerator(), -1);
        // Boxes 0 and 2 count as colliding even though box 2 is still at scale 0; boxes 0 and 1,
        // on opposite sides, do not.
        EXPECT_TRUE(miniPlay3::checkCollosion(g.box(0), g.box(2)));
        EXPECT_FALSE(miniPlay3::checkCollosion(g.box(0), g.box(1)));
    }
}

TEST_F(MiniPlay3Test, ARightSwipeSendsTheToolAwayAndTheColumnComesDownAPlace) {
    // Both sides are played because their answers take different times.
    for (const bool left : {true, false}) {
        SCOPED_TRACE(left ? "left" : "right");
        // A seed whose first tool belongs on that side.
        for (uint64_t seed = 1;; ++seed) {
            h.random.seed(seed);
            if ((miniPlay3::createScene()->layerAs<miniPlay3>()->tool(0)->tag() % 2 == 0) == left) {
                // Creating the scene to look at its first tool used up random numbers. Seeding
                // again makes start() deal the same tools.
                h.random.seed(seed);
                break;
            }
        }
        start();
        // The harness serves both passes, so sounds from the first pass and from the countdown are
        // dropped before counting.
        h.audio.clear();
        h.down(kStage);
        EXPECT_EQ(h.audio.count("effect", kClick), 1);
        EXPECT_TRUE(game->isDragging());
        // A small move picks the tool up, which shows in its larger scale, but reaches neither
        // side and so gives no answer yet.
        h.move({320, 420});
        EXPECT_FLOAT_EQ(game->tool(0)->scale(), 1.1f);
        EXPECT_FALSE(game->isResolving()) << "between the zones";
        h.move(left ? kLeft : kRight);
        // Reaching the side decides the swipe at once; the finger is still down.
        EXPECT_TRUE(game->isResolving());
        h.frame();
        EXPECT_EQ(game->roundScore(), 2);
        // With the frame above this makes about 0.19 s on the left, just under 0.2, or about 0.10
        // s on the right, just under 0.11. The next 0.04 s passes either limit.
        h.step(left ? 0.17f : 0.08f);
        EXPECT_TRUE(game->isResolving());
        h.step(0.04f);
        EXPECT_FALSE(game->isResolving()) << "0.2 s to the left, 0.11 s to the right";
        EXPECT_FALSE(game->isDragging());
        // The finger has not been lifted, so without a fresh start on the stage this move would
        // count as a wrong swipe of the next tool.
        h.move(left ? kRight : kLeft);
        EXPECT_FALSE(game->isResolving()) << "the finger must start again on the stage";
        h.up(kLeft);
        // Gives the column time to come down before the places are compared exactly.
        h.step(0.3f);

        EXPECT_EQ(game->currentTool(), 1);
        EXPECT_EQ(game->tool(0)->position(), kTop);
        EXPECT_FLOAT_EQ(game->tool(0)->rotation(), 0) << "re-dealt upright";
        EXPECT_FLOAT_EQ(game->tool(0)->scale(), 1);
        EXPECT_EQ(game->tool(0)->texture()->name, toolPicture(*game, game->tool(0)->tag()));
        // The sorted tool has gone to the back of the queue: with tool 1 on the stage, nine tools
        // wait behind it and tool 0 is the last.
        EXPECT_EQ(game->behind(8), 0);
        for (int place = 0; place < 5; ++place) {
            // Place 0 is the stage itself, so place n holds the tool that behind() lists at n - 1.
            const int t = place == 0 ? game->currentTool() : game->behind(place - 1);
            EXPECT_EQ(game->tool(t)->position(), kColumn[place]) << "place " << place;
        }
        EXPECT_GE(game->tool(game->behind(3))->boundingBox().minY(), 1096) << "the next tool waits out of sight";
        EXPECT_EQ(h.audio.count("effect", kFail), 0);
    }
}

// The sorted tool itself goes back up the column a tenth of a second in; a copy of it finishes the
// flight into its box and drops in, so the tool is seen to land.
TEST_F(MiniPlay3Test, ASortedToolIsSeenToLandInItsBox) {
    start();
    const int box = game->tool(0)->tag();
    // Saved before the swipe, since the tool may be dealt a different picture as soon as it is
    // back at the top.
    const std::string picture = game->tool(0)->texture()->name;
    EXPECT_FALSE(game->landing()->isVisible());
    h.down(kStage);
    h.move(box % 2 == 0 ? kLeft : kRight);
    // Just past the tenth of a second at which the tool leaves and its copy takes over.
    h.step(0.12f);
    EXPECT_EQ(game->tool(0)->position(), kTop);
    ASSERT_TRUE(game->landing()->isVisible());
    EXPECT_EQ(game->landing()->texture()->name, picture);
    EXPECT_NE(game->landing()->position(), game->box(box)->position()) << "still on its way";
    // By 0.32 s the copy has reached the box but still shows; 0.12 s later it has dropped in and
    // is hidden.
    h.step(0.2f);
    EXPECT_EQ(game->landing()->position(), game->box(box)->position());
    h.step(0.12f);
    EXPECT_FALSE(game->landing()->isVisible()) << "in the box";
    h.up(kLeft);
}

TEST_F(MiniPlay3Test, EverySecondRightSwipeEarnsACoin) {
    start();
    // Coins are half the right swipes, rounded down: after three swipes 3 / 2 = 1.
    const int32_t coinsAfter[] = {0, 1, 1, 2};
    for (int swipes = 1; swipes <= 4; ++swipes) {
        sortOne();
        EXPECT_EQ(h.audio.count("effect", kRightSound), swipes) << "every right swipe sounds happy";
        EXPECT_EQ(game->roundScore(), 2 * swipes);
        EXPECT_EQ(game->round().roundCoins(), coinsAfter[swipes - 1]) << swipes << " swipes";
    }
    // The label is read only after a further half second, so that the last coin has time to show
    // in it.
    h.step(0.5f);
    EXPECT_EQ(game->round().coinLabel()->string(), "2");
}

TEST_F(MiniPlay3Test, AWrongSwipeBlinksAndTheSameToolStays) {
    start();
    // Clears what the countdown played, so the single stop below belongs to the wrong swipe.
    h.audio.clear();
    // The short wait stops in the middle of the answer, while the tool still blinks.
    swipe(!currentGoesLeft(), 0.1f);
    EXPECT_TRUE(game->isResolving());
    EXPECT_EQ(h.audio.count("effect", kFail), 1);
    EXPECT_EQ(h.audio.count("effect", kRightSound), 0);
    EXPECT_EQ(h.audio.count("stopAllEffects"), 1);
    h.step(0.15f);
    EXPECT_FALSE(game->isResolving());
    EXPECT_EQ(game->roundScore(), 0);
    EXPECT_EQ(game->currentTool(), 0);
    EXPECT_EQ(game->tool(0)->position(), kStage);
    // Blinking switches visibility on and off, so ending on the wrong half would leave an
    // invisible tool on the stage.
    EXPECT_TRUE(game->tool(0)->isVisible()) << "the blinking ends shown";
    EXPECT_FLOAT_EQ(game->tool(0)->scale(), 1) << "let go";
    sortOne();
    EXPECT_EQ(game->roundScore(), 2) << "it is sorted the next time";
}

TEST_F(MiniPlay3Test, ASwipeMustStartOnTheStage) {
    start();
    // One start is above the stage, one below it and one already in the left zone. Dragging to
    // both sides makes sure that an accepted swipe would be heard, as right or as wrong.
    for (Point from : {Point{320, 600}, Point{320, 300}, Point{100, 408}}) {
        h.drag(from, kLeft, 0.2f);
        h.drag(from, kRight, 0.2f);
        EXPECT_FALSE(game->isDragging());
    }
    h.step(0.3f);
    EXPECT_EQ(game->roundScore(), 0);
    EXPECT_EQ(h.audio.count("effect", kFail), 0);
    EXPECT_EQ(h.audio.count("effect", kClick), 0);
}

TEST_F(MiniPlay3Test, BoxesThreeAndFourGrowInAfterTheSixthSwipeAndTakeTheirSidesTools) {
    start();
    bool sortedLater = false;
    // The first eight tools belong to boxes 0 and 1, so the loop cannot end before the ninth swipe
    // and the checks after swipes 5 and 6 are reached.
    for (int swipes = 1; swipes <= 30 && !sortedLater; ++swipes) {
        const int box = game->tool(game->currentTool())->tag();
        if (box >= 2) {
            // Twelve points are six right swipes at 2 points each, the moment at which boxes 3 and
            // 4 start to grow.
            EXPECT_GE(game->roundScore(), 12) << "a tool of box " << box + 1 << " before its box";
            sortedLater = true;
        }
        sortOne();
        ASSERT_EQ(game->roundScore(), 2 * swipes) << "box " << box + 1 << " to the " << (box % 2 ? "right" : "left");
        if (swipes == 5) {
            EXPECT_FLOAT_EQ(game->box(2)->scale(), 0);
        }
        if (swipes == 6) {
            // The boxes grow over time, so they are measured after a pause and not right after the
            // swipe.
            h.step(0.4f);
            EXPECT_FLOAT_EQ(game->box(2)->scale(), 1);
            EXPECT_FLOAT_EQ(game->box(3)->scale(), 1);
        }
    }
    EXPECT_TRUE(sortedLater) << "no tool of box 3 or 4 came in thirty swipes";
}

TEST_F(MiniPlay3Test, SwipesWaitForTheCountdownAndStopWithTheRoundWhichPaysItsCoins) {
    h.settings.setInt(keys::kPendingCoins, 1);
    h.run(miniPlay3::createScene());
    game = h.layer<miniPlay3>();
    h.step(1.0f);
    // One swipe to each side, so that one of them would be right for the tool on the stage if
    // input were taken during the countdown.
    swipe(true);
    swipe(false);
    EXPECT_EQ(game->roundScore(), 0);
    EXPECT_EQ(h.audio.count("effect", kClick), 0);
    // The early swipes have used up part of the countdown; only the rest of it is stepped.
    h.step(kPlayStartsSec + 0.01f - static_cast<float>(h.time()));
    for (int n = 0; n < 4; ++n) sortOne();
    h.step(kRoundEndsSec + 0.01f - static_cast<float>(h.time()));
    ASSERT_TRUE(game->round().isRoundOver());
    swipe(currentGoesLeft());
    // Four right swipes at 2 points make 8. The fifth, after the end, would make it 10 if it
    // counted.
    EXPECT_EQ(game->roundScore(), 8);
    EXPECT_EQ(game->round().scoreNumber()->string(), "8");
    EXPECT_EQ(game->round().coinsNumber()->string(), "2");
    // One coin pending before the round and two earned in it make 3.
    EXPECT_EQ(h.settings.getInt(keys::kPendingCoins), 3);
}

}  // namespace
