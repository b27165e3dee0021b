// Mini-game 1 and the round frame it plays in, driven through the headless harness.
#include "gate_driver.h"
#include "minigames/mini_play1.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "bridge/private_message.h"
#include "engine/core/sprite.h"
#include "engine/headless/harness.h"
#include "kit/keys.h"
#include "tests/scenes/minigame_play.h"

using namespace engine;
using engine::headless::Harness;
using namespace minigame_play;

namespace {

// Plays whole rounds of mini-game 1 in the headless harness and checks the countdown, the clock,
// the end of the round, the buttons and the rules of the tile grid. start() runs the scene; tests
// then step to absolute moments, tap screen points and read the layer, the recorded sounds, the
// host messages and the stored pot. Tiles are dealt from the harness's random source, so seeding
// it before the scene is built fixes the first grid. Taps on tiles count only between the end of
// the countdown and the end of the round.
constexpr std::string_view kTick = "miniGame/mg_m_time.mp3";
constexpr std::string_view kFinish = "miniGame/mg_m_finish.mp3";
constexpr std::string_view kClick = "miniGame/mg_m_click.mp3";
constexpr std::string_view kTaps[] = {"miniGame/mg_m_tap_1.mp3", "miniGame/mg_m_tap_2.mp3"};
constexpr Point kInGameHomeAt{520, 948};
constexpr Point kPanelHomeAt{160, 358};
constexpr Point kReplayAt{320, 368};
constexpr Point kMoreGamesAt{480, 358};
constexpr float kPanelUpSec = kRoundEndsSec + 1.0f;  // the final panel has settled

// A tap may sound with either clip, so the number of audible taps is the sum of both counts.
int tapSounds(const Harness& h) { return h.audio.count("effect", kTaps[0]) + h.audio.count("effect", kTaps[1]); }

class MiniPlay1Test : public ::testing::Test {
protected:
    miniPlay1* start() {
        h.run(miniPlay1::createScene());
        return h.layer<miniPlay1>();
    }
    // The first seed whose first grid is as asked; the scenes probed are never run.
    uint64_t seedGiving(const std::function<bool(const miniPlay1&)>& wanted) {
        for (uint64_t seed = 1; seed < 20000; ++seed) {
            h.random.seed(seed);
            auto probe = miniPlay1::createScene();
            if (wanted(*probe->layerAs<miniPlay1>())) {
                h.random.seed(seed);
                h.audio.clear();
                return seed;
            }
        }
        // Marks the test as failed but lets it go on, so the caller still continues with whatever
        // grid it gets.
        ADD_FAILURE() << "no seed gives that grid";
        return 0;
    }
    Harness h;
};

int countTurned(const miniPlay1& game) {
    int turned = 0;
    // Looks only at the first columns * rows tiles; the rest of the pool is not part of the grid.
    for (int i = 0; i < game.columns() * game.rows(); ++i) turned += game.tile(i).upright ? 0 : 1;
    return turned;
}

// --- The round frame -------------------------------------------------------------------------------

TEST_F(MiniPlay1Test, CountsDownThreeTwoOneGoAndPlayStartsThreeAndAHalfSecondsAfterBuilding) {
    // Has to exist before start(), because the cacheSlot1 message is expected at time 0.
    HostMessages host(h);
    miniPlay1* game = start();
    EXPECT_EQ(host.timesOf("cacheSlot1"), std::vector<double>{0.0});
    struct Moment {
        float at;
        std::string_view picture;
        float scale;
    };
    // The pictures are numbered in the order shown, so number 1 is the "three" and number 4 the
    // "go". The last mark catches the fourth picture halfway through shrinking away.
    const Moment moments[] = {{0.25f, "miniGame/mg_c_num_1.png", 0}, {0.45f, "miniGame/mg_c_num_1.png", 1},
                              {1.5f, "miniGame/mg_c_num_2.png", 1},  {2.3f, "miniGame/mg_c_num_3.png", 1},
                              {3.1f, "miniGame/mg_c_num_4.png", 1},  {3.45f, "miniGame/mg_c_num_4.png", 0.5f}};
    for (const Moment& m : moments) {
        h.step(m.at - static_cast<float>(h.time()));
        EXPECT_EQ(game->round().countdownNumber()->texture()->name, m.picture) << "at " << m.at;
        EXPECT_NEAR(game->round().countdownNumber()->scale(), m.scale, 0.01f) << "at " << m.at;
        // The round counts as over until play starts; the same flag is true again once time is up.
        EXPECT_TRUE(game->round().isRoundOver()) << "at " << m.at;
    }
    h.step(3.49f - static_cast<float>(h.time()));
    EXPECT_TRUE(game->round().isRoundOver());
    h.step(0.02f);
    EXPECT_FALSE(game->round().isRoundOver());
    EXPECT_EQ(game->round().countdownStep(), 4);
    EXPECT_FLOAT_EQ(game->round().countdownNumber()->scale(), 0);
}

TEST_F(MiniPlay1Test, ARoundThatEarnsNothingAddsNothingToThePotAndShowsZero) {
    // A pot that is not empty shows that a round without coins neither adds to it nor resets it.
    h.settings.setInt(keys::kPendingCoins, 7);
    HostMessages host(h);
    miniPlay1* game = start();
    h.step(kRoundEndsSec - 0.05f);
    EXPECT_FALSE(game->round().isRoundOver());
    EXPECT_TRUE(host.timesOf("showSlot1").empty());
    h.step(0.1f);
    EXPECT_TRUE(game->round().isRoundOver());
    EXPECT_EQ(h.settings.getInt(keys::kPendingCoins), 7);
    EXPECT_EQ(game->round().coinsNumber()->string(), "0");
    // The score is twice the coins plus 0 to 9. With no coins that leaves 0 to 9; the test with 13
    // coins expects 26 to 35.
    const int score = std::stoi(game->round().scoreNumber()->string());
    EXPECT_GE(score, 0);
    EXPECT_LE(score, 9);
    EXPECT_FLOAT_EQ(game->round().timeBar()->percentage(), 0);
    ASSERT_EQ(host.timesOf("showSlot1").size(), 1u);
    EXPECT_NEAR(host.timesOf("showSlot1")[0], kRoundEndsSec, 0.02);
    EXPECT_FLOAT_EQ(game->round().finalPanel()->scale(), 0) << "the panel waits half a second";
    h.step(kPanelUpSec - static_cast<float>(h.time()));
    EXPECT_FLOAT_EQ(game->round().finalPanel()->scale(), 1);
}

TEST_F(MiniPlay1Test, TicksOnTheLastTenSecondsAndOnceMoreTogetherWithTheFinish) {
    miniPlay1* game = start();
    // Just short of 10 s, when the glide begun by the sixth tick at 9 s is all but finished: 100 -
    // 9.96 = 90.04.
    h.step(9.999f);
    EXPECT_NEAR(game->round().timeBar()->percentage(), 100 - 1.66f * 6, 0.05f) << "six ticks by 9 s, each gliding 1 s";
    h.step(kRoundEndsSec + 3 - static_cast<float>(h.time()));

    std::vector<double> ticks;
    for (const auto& c : h.audio.calls)
        if (c.op == "effect" && c.file == kTick) ticks.push_back(c.time);
    // One tick a second from 53 s to 63 s makes eleven, ten for the last seconds and one together
    // with the finish.
    ASSERT_EQ(ticks.size(), 11u);
    for (size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], 53.0 + static_cast<double>(i), 0.02) << "tick " << i;

    // At the end: every effect stopped, then the finish, then the last tick.
    std::vector<std::string> last;
    for (const auto& c : h.audio.calls)
        if (c.time > kRoundEndsSec - 0.5) last.push_back(c.op + " " + c.file);
    const std::vector<std::string> expected = {"stopAllEffects ", "effect " + std::string(kFinish),
                                               "effect " + std::string(kTick)};
    EXPECT_EQ(last, expected);
}

TEST_F(MiniPlay1Test, ReplayThenHomeWithinTheFadeActsOnce) {
    start();
    h.step(kPanelUpSec);
    h.audio.clear();
    h.tap(kReplayAt);
    h.step(0.1f);
    h.tap(kPanelHomeAt);  // still squashing replay: the buttons are busy
    EXPECT_EQ(h.audio.count("effect", kClick), 1);
    // By now the fade has begun. This second tap on home must be ignored too, which the unchanged
    // click count and the scene name below confirm.
    h.step(0.2f);
    EXPECT_TRUE(h.director().isInTransition());
    h.tap(kPanelHomeAt);
    h.step(1.0f);
    EXPECT_EQ(h.audio.count("effect", kClick), 1);
    ASSERT_EQ(h.scene()->name(), "miniPlay1");
    // The layer has to be fetched again, as the replay built a new scene. Its countdown is still
    // running, so all 60 seconds are left.
    miniPlay1* again = h.layer<miniPlay1>();
    EXPECT_EQ(again->round().secondsLeft(), 60);
    EXPECT_FLOAT_EQ(again->round().finalPanel()->scale(), 0);
    EXPECT_EQ(h.settings.getInt(keys::kPendingCoins), 0);
}

TEST_F(MiniPlay1Test, MoreGamesOpensThePublishersPageAndFreesTheButtons) {
    start();
    h.step(kPanelUpSec);
    const std::string page = std::string(storeLinks::kPublisherPrefix) + std::string(storeLinks::kPublisherId);
    // The second press can only work if the first one freed the buttons. The count is a running
    // total, so it equals the number of the press.
    for (int press = 1; press <= 2; ++press) {
        h.tap(kMoreGamesAt);
        h.step(0.3f);
        // The page is expected only after the gate has been passed.
        ASSERT_TRUE(gate_driver::passGate(h));
        EXPECT_EQ(h.host.count("url", page), press);
    }
    EXPECT_EQ(h.scene()->name(), "miniPlay1");
    EXPECT_FALSE(h.layer<miniPlay1>()->round().areButtonsBusy());
}

TEST_F(MiniPlay1Test, TheInGameHomeButtonLeavesForTheMenuBeforeTheRoundEnds) {
    HostMessages host(h);
    miniPlay1* game = start();
    h.step(kPlayStartsSec + 0.1f);
    solveGrid(h, *game);
    ASSERT_EQ(game->round().roundCoins(), 1);
    h.tap(kInGameHomeAt);
    EXPECT_EQ(h.audio.count("effect", kClick), 1);
    // One frame is enough for the change of scene here, unlike the replay button with its fade.
    h.frame();
    EXPECT_EQ(h.scene()->name(), "miniSelection");
    // Steps by a full round's length, past the moment the abandoned round would have ended, to
    // show that it no longer reports or pays its coin.
    h.step(kRoundEndsSec);
    EXPECT_TRUE(host.timesOf("showSlot1").empty());
    EXPECT_EQ(h.settings.getInt(keys::kPendingCoins), 0) << "the pot is paid only when time is up";
}

// --- Game 1 ----------------------------------------------------------------------------------------

TEST_F(MiniPlay1Test, ATwoByTwoGridWithOneOddTileIsSolvedByOneTap) {
    seedGiving([](const miniPlay1& g) { return g.columns() == 2 && g.rows() == 2 && countTurned(g) == 1; });
    miniPlay1* game = start();
    h.step(kPlayStartsSec + 0.1f);
    // The search ends within the four tiles because the seed was chosen for exactly one turned
    // tile.
    int odd = 0;
    while (game->tile(odd).upright) ++odd;
    h.tap(tileAt(*game, odd));
    EXPECT_EQ(tapSounds(h), 1);
    // The coin is counted at the tap, while the label on screen waits for the flying coin.
    EXPECT_EQ(game->round().roundCoins(), 1);
    EXPECT_EQ(game->round().coinLabel()->string(), "0") << "the counter changes when the coin arrives";
    h.step(0.5f);
    EXPECT_EQ(game->round().coinLabel()->string(), "1");

    // The next grid is already in place, so the size is read again. If it is 2 by 3, tiles 0 to 5
    // must show and the rest of the pool must be hidden.
    const int n = game->columns() * game->rows();
    EXPECT_GE(game->columns(), 2);
    EXPECT_LE(game->columns(), 3);
    EXPECT_FALSE(game->isSolved());
    for (int i = 0; i < miniPlay1::kPoolSize; ++i) EXPECT_EQ(game->tile(i).sprite->isVisible(), i < n) << i;
}

// A pulsing tile stays inside its own cell: a quick tap beside it turns its neighbour alone.
TEST_F(MiniPlay1Test, APulsingTileStaysInItsCellSoATapBesideItTurnsOnlyTheNeighbour) {
    seedGiving([](const miniPlay1& g) { return g.columns() == 3 && countTurned(g) >= 1; });
    miniPlay1* game = start();
    h.step(kPlayStartsSec + 0.1f);
    ASSERT_FALSE(game->isSolved());
    const int rows = game->rows();
    // Tiles are numbered column by column from the bottom, index = row + column * rows. With 3
    // rows the middle tile is 3, its left and right neighbours are 0 and 6, and the one above is
    // 4.
    const int middle = 0 + rows * 1;  // column 1, row 0: a neighbour on each side and above
    h.tap(tileAt(*game, middle));
    h.step(0.08f);  // the pulse at its biggest
    const Rect pulsed = game->tile(middle).sprite->boundingBox();
    for (int neighbour : {middle - rows, middle + rows, middle + 1}) {
        const Rect other = game->tile(neighbour).sprite->boundingBox();
        EXPECT_FALSE(pulsed.intersectsRect(other)) << "tile " << neighbour;
    }
    // Just inside the right neighbour, next to the pulsing tile.
    const int right = middle + rows;
    // Both states are read after the first tap, so the comparison sees the effect of the second
    // tap alone.
    const bool rightBefore = game->tile(right).upright, middleBefore = game->tile(middle).upright;
    const Rect rightBox = game->tile(right).sprite->boundingBox();
    h.tap({rightBox.minX() + 2, rightBox.midY()});
    EXPECT_NE(game->tile(right).upright, rightBefore);
    EXPECT_EQ(game->tile(middle).upright, middleBefore) << "the pulsing tile was not turned back";
    // The three columns stand centred across the screen.
    EXPECT_FLOAT_EQ(tileAt(*game, 0).x + tileAt(*game, 2 * rows).x, 640);
}

TEST_F(MiniPlay1Test, AGridTurnedAllToTheSecondPictureCountsAsSolved) {
    miniPlay1* game = start();
    h.step(kPlayStartsSec + 0.1f);
    // The points are gathered before any tap, because each tap turns a tile and solving the grid
    // deals a new one.
    std::vector<Point> upright;
    for (int i = 0; i < game->columns() * game->rows(); ++i)
        if (game->tile(i).upright) upright.push_back(tileAt(*game, i));
    ASSERT_FALSE(upright.empty());
    for (size_t k = 0; k < upright.size(); ++k) {
        // Checked before each tap: as long as one tile is upright among turned ones, the grid must
        // not pay. Only the last tap makes all tiles alike.
        EXPECT_EQ(game->round().roundCoins(), 0) << "after " << k << " taps";
        h.tap(upright[k]);
        h.step(kTapGapSec);
    }
    EXPECT_EQ(game->round().roundCoins(), 1);
}

TEST_F(MiniPlay1Test, AfterTenSolvedGridsTheGridsHaveThreeOrFourTilesASide) {
    miniPlay1* game = start();
    h.step(kPlayStartsSec + 0.1f);
    for (int solved = 1; solved <= 13; ++solved) {
        solveGrid(h, *game);
        ASSERT_EQ(game->round().roundCoins(), solved);
        // Concerns the grid dealt after this solve. After the tenth, the eleventh grid still has 2
        // or 3 tiles a side; after the eleventh, the sides are 3 or 4.
        const int least = solved <= 10 ? 2 : 3;
        for (int side : {game->columns(), game->rows()}) {
            EXPECT_GE(side, least) << "after " << solved;
            EXPECT_LE(side, least + 1) << "after " << solved;
        }
    }
    h.step(kRoundEndsSec + 0.1f - static_cast<float>(h.time()));
    EXPECT_EQ(h.settings.getInt(keys::kPendingCoins), 13);
    EXPECT_EQ(game->round().coinsNumber()->string(), "13");
    const int score = std::stoi(game->round().scoreNumber()->string());
    EXPECT_GE(score, 26);
    EXPECT_LE(score, 35);
}

TEST_F(MiniPlay1Test, TouchesDuringTheCountdownAndAfterTheLastSecondChangeNothingAndAreSilent) {
    miniPlay1* game = start();
    for (float at : {0.5f, 3.3f, kRoundEndsSec + 0.1f}) {  // a tap takes a frame; the panel is not up yet
        h.step(at - static_cast<float>(h.time()));
        std::vector<bool> before;
        // Nine covers the largest first grid, 3 by 3, and no other grid is dealt since no tap may
        // count.
        for (int i = 0; i < 9; ++i) before.push_back(game->tile(i).upright);
        // Nine taps at a frame each take 0.15 s, so those begun at 3.3 s end before play starts at
        // 3.5 s, and those after the round end before the panel comes up at half a second.
        for (int i = 0; i < game->columns() * game->rows(); ++i) h.tap(tileAt(*game, i));
        for (int i = 0; i < 9; ++i) EXPECT_EQ(game->tile(i).upright, before[i]) << "tile " << i << " at " << at;
        EXPECT_EQ(tapSounds(h), 0) << "at " << at;
        EXPECT_EQ(game->round().roundCoins(), 0);
    }
}

// The bottom row of a grid by its size, and the most tiles a scramble may turn.
struct GridRule {
    int size;
    float bottomY;
    // A percentage of the tiles in the grid, rounded up when it is checked.
    int mostTurnedPercent;
};
constexpr GridRule kRules[] = {{4, 408, 45}, {5, 348, 65}};

TEST_F(MiniPlay1Test, AScrambledGridIsNeverAlreadySolvedForEverySizeAndVariant) {
    std::set<std::pair<int, int>> seen;  // (size, variant)
    for (uint64_t seed = 1; seed <= 150; ++seed) {
        h.random.seed(seed);
        // The scene is never run; the grid is dealt while it is built. The pointer must outlive
        // the game reference taken from its layer.
        auto scene = miniPlay1::createScene();
        miniPlay1& game = *scene->layerAs<miniPlay1>();
        ASSERT_FALSE(game.isSolved()) << "first grid, seed " << seed;
        // The first grid has a tighter limit than the table, which would allow 5 turned tiles out
        // of 9.
        EXPECT_LE(countTurned(game), 3);
        for (int round = 0; round < 4; ++round) {
            for (const GridRule& rule : kRules) {
                game.MakeGrid(rule.size);
                seen.insert({rule.size, game.variant()});
                const int n = game.columns() * game.rows();
                ASSERT_FALSE(game.isSolved()) << "size " << rule.size << ", seed " << seed;
                // Adding 99 before dividing rounds up in whole numbers: 6 tiles at 45 percent give
                // 270, plus 99 is 369, so 3 tiles at most.
                EXPECT_LE(countTurned(game), (n * rule.mostTurnedPercent + 99) / 100);
                for (int side : {game.columns(), game.rows()}) {
                    EXPECT_GE(side, rule.size - 2);
                    EXPECT_LE(side, rule.size - 1);
                }
                // Centred across the screen, whatever the variant and the width.
                const Point origin{320 - 65.0f * static_cast<float>(game.columns() - 1), rule.bottomY};
                for (int i = 0; i < game.columns(); ++i)
                    for (int j = 0; j < game.rows(); ++j)
                        EXPECT_EQ(game.tile(j + i * game.rows()).sprite->position(),
                                  (Point{origin.x + 130.0f * static_cast<float>(i), origin.y + 117.0f * static_cast<float>(j)}));
            }
        }
    }
    // Two sizes with three variants each.
    EXPECT_EQ(seen.size(), 6u) << "every variant of both sizes came up";
}

}  // namespace
