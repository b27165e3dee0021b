// Mini-game 4: the flies' launches and paths, the swats and their coins.
#include "minigames/mini_play4.h"

#include <gtest/gtest.h>

#include <algorithm>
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

constexpr float kFirstLaunchSec = 4.0f;  // the first one-second tick after play starts
constexpr std::string_view kBuzz[] = {"miniGame/mg_m_fly_1.mp3", "miniGame/mg_m_fly_2.mp3", "miniGame/mg_m_fly_3.mp3"};
// The flies wait 200 apart and 400 below the y of 48 at which every path starts.
constexpr Point kWaitsAt[] = {{120, -352}, {320, -352}, {520, -352}};

// Each path: its start and tilt, how long its moves take and where they end with the sway on top.
struct PathEnd {
    Point start;
    float rotation;
    float movesSec;
    Point end;
};
// The ends include the sway at the moment the moves stop. On the third path 60 % of a sway of 80
// adds 48 to x; on the fifth 40 % of 100 adds 40 to both x and y, hence 1088 where the others end
// at 1048.
constexpr PathEnd kPaths[] = {
    {{20, 48}, 40, 1.7f, {20, 1048}},
    {{620, 48}, -40, 2.15f, {620, 1048}},
    {{320, 48}, 0, 2.7f, {330 + 48, 1048}},    // swayed out 60 %
    {{-180, 48}, 45, 2.0f, {820, 1048}},       // swayed back
    {{820, 48}, -45, 1.8f, {-180 + 40, 1088}},  // swayed out 40 %
};

// The five starting points differ, so the start alone tells the path. The comparison is exact and
// works only in the frame of the launch; once the fly has moved the answer is -1.
int pathOf(const Sprite* body) {
    for (int p = 0; p < 5; ++p)
        if (body->position() == kPaths[p].start) return p;
    return -1;
}

// A swat may play any of the three buzzes, so their sum is what counts the swats.
int buzzes(const Harness& h) {
    int n = 0;
    for (std::string_view b : kBuzz) n += h.audio.count("effect", b);
    return n;
}

// A test calls start() and then taps through swat() or directly. The flies move on while frames
// pass, so positions are read just before they are used.
class MiniPlay4Test : public ::testing::Test {
protected:
    // The default stops just after the first launch; tests that watch the launch itself pass a
    // slightly earlier time.
    miniPlay4* start(float untilSec = kFirstLaunchSec + 0.01f) {
        h.run(miniPlay4::createScene());
        game = h.layer<miniPlay4>();
        h.step(untilSec);
        return game;
    }
    // Waits for fly f to be clear of the other shown flies and taps it.
    void swat(int f) {
        // Ten seconds at 60 frames a second, long enough for a resting fly to be launched again.
        for (int frames = 0; frames < 600; ++frames) {
            const Point at = game->fly(f)->position();
            // The fly must be well inside the screen, and no other swat may be in progress, or the
            // tap would be ignored.
            bool clear = game->fly(f)->isVisible() && at.y > 100 && at.y < 1000 && !game->isSwatting();
            // The tap goes to the fly's own position. If another fly covers that point it could
            // take the hit, so the tap waits for the next frame.
            for (int other = 0; other < 3; ++other)
                if (other != f && game->fly(other)->isVisible() && game->fly(other)->boundingBox().containsPoint(at))
                    clear = false;
            if (clear) {
                // Returns straight after the tap, with the swat still running, so callers can look
                // at its first moments.
                h.tap(at);
                return;
            }
            h.frame();
        }
        ADD_FAILURE() << "fly " << f + 1 << " was never clear to swat";
    }
    Harness h;
    miniPlay4* game = nullptr;
};

TEST_F(MiniPlay4Test, TheFirstTickAfterTheCountdownLaunchesAllThreeFlies) {
    // A hundredth of a second before the tick the flies must still be waiting; the step of 0.02
    // below crosses it.
    start(kFirstLaunchSec - 0.01f);
    for (int f = 0; f < 3; ++f) {
        EXPECT_FALSE(game->isFlying(f));
        EXPECT_EQ(game->fly(f)->position(), kWaitsAt[f]);
        EXPECT_FLOAT_EQ(game->swatted(f)->scale(), 0);
        // The wings and legs sit on the fly's neck, on its centre line.
        for (int k = 0; k < 2; ++k) {
            // These positions are in the fly's own coordinates, where 152.5 is its centre line; a
            // part may sit up to 8 to either side.
            EXPECT_NEAR(game->wing(f, k)->position().x, 152.5f, 8) << "fly " << f + 1;
            EXPECT_NEAR(game->leg(f, k)->position().x, 152.5f, 8) << "fly " << f + 1;
        }
    }
    h.step(0.02f);
    for (int f = 0; f < 3; ++f) {
        EXPECT_TRUE(game->isFlying(f));
        EXPECT_TRUE(game->fly(f)->isVisible());
        // Paths start at a y of 48 and the waiting place is at -352, so anything above 40 means
        // the fly was moved to a path.
        EXPECT_GT(game->fly(f)->position().y, 40) << "on its way from a path's start";
        EXPECT_EQ(game->wing(f, 0)->numberOfRunningActions(), 2) << "beating and flickering";
    }
    // Ten seconds bring further launches. If old beats were not stopped before new ones start, the
    // count would grow past two.
    h.step(10.0f);
    for (int f = 0; f < 3; ++f)
        EXPECT_EQ(game->wing(f, 0)->numberOfRunningActions(), 2) << "fresh beats each launch, not piled up";
}

TEST_F(MiniPlay4Test, EachPathRisesSteadilyToItsEnd) {
    bool seen[5] = {};
    // The path is drawn at random, so forty seeds are tried and the last check makes sure all five
    // came up.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        h.random.seed(seed);
        // Stopping a thousandth short of the tick lets a single frame cross it, so the fly is seen
        // exactly at its starting point.
        start(kFirstLaunchSec - 0.001f);
        h.frame();
        const double launched = h.time();
        const int p = pathOf(game->fly(0));
        ASSERT_GE(p, 0) << "fly 1 starts where a path does, seed " << seed;
        seen[p] = true;
        EXPECT_FLOAT_EQ(game->fly(0)->rotation(), kPaths[p].rotation);
        float lastY = game->fly(0)->position().y;
        // Samples the height every quarter second while the moves last. A path of 1.7 s gives six
        // samples, up to 1.5 s, and leaves 0.2 s for the last step.
        for (float t = 0.25f; t < kPaths[p].movesSec; t += 0.25f) {
            h.step(0.25f);
            EXPECT_GT(game->fly(0)->position().y, lastY) << "path " << p << " at " << t;
            lastY = game->fly(0)->position().y;
        }
        // Within a frame's flight of the end: the launch falls somewhere inside a frame.
        h.step(kPaths[p].movesSec - static_cast<float>(h.time() - launched));
        EXPECT_NEAR(game->fly(0)->position().x, kPaths[p].end.x, 15) << "path " << p;
        EXPECT_NEAR(game->fly(0)->position().y, kPaths[p].end.y, 15) << "path " << p;
    }
    for (int p = 0; p < 5; ++p) EXPECT_TRUE(seen[p]) << "path " << p << " came up";
}

TEST_F(MiniPlay4Test, TwoSwatsGiveOneCoinAndThreeStillOne) {
    start();
    // One coin for two hits, rounded down, so the third hit adds nothing.
    const int32_t coinsAfter[] = {0, 1, 1};
    for (int f = 0; f < 3; ++f) {
        swat(f);
        // Read after the tap; the fly no longer moves, so the squashed picture must lie exactly
        // here and at the same tilt.
        const Point at = game->fly(f)->position();
        EXPECT_EQ(game->hitCount(), f + 1);
        EXPECT_EQ(game->round().roundCoins(), coinsAfter[f]);
        EXPECT_EQ(buzzes(h), f + 1);
        Sprite* squashed = game->swatted(f);
        EXPECT_EQ(squashed->texture()->name, "miniGame/mg_p4_fly_" + std::to_string(f + 1) + "_died.png");
        EXPECT_EQ(squashed->position(), at);
        EXPECT_FLOAT_EQ(squashed->rotation(), game->fly(f)->rotation());
        EXPECT_EQ(game->fly(f)->position(), at) << "stopped where it was hit";
        // The swat takes a twentieth of a second: the squashed picture is then at full size and
        // the living fly is hidden and free for a new launch.
        h.step(0.05f);
        EXPECT_FLOAT_EQ(squashed->scale(), 1);
        EXPECT_FALSE(game->fly(f)->isVisible());
        EXPECT_FALSE(game->isFlying(f));
        EXPECT_FALSE(game->isSwatting());
        h.step(0.75f);
        EXPECT_EQ(squashed->opacity(), 0) << "lingers and fades";
    }
}

TEST_F(MiniPlay4Test, ATouchDuringTheFirstTwentiethOfASwatDoesNothing) {
    start();
    swat(0);
    ASSERT_TRUE(game->isSwatting());
    // No frame passes on purpose between the first swat and these taps, so they fall inside its
    // twentieth of a second.
    for (int f = 1; f < 3; ++f) h.tap(game->fly(f)->position());
    EXPECT_EQ(game->hitCount(), 1);
    EXPECT_EQ(buzzes(h), 1);
}

// Where two flies overlap, the one drawn on top (the later one) is the one the finger hits.
TEST_F(MiniPlay4Test, ATapWhereTwoFliesOverlapSwatsTheOneDrawnOnTop) {
    start();
    // 3600 frames are a minute; the paths are random, so it may take a while until two flies
    // cross.
    for (int frames = 0; frames < 3600; ++frames) {
        // Runs through the pairs with the lower number first, so the second fly of a pair is the
        // one drawn on top.
        for (int below = 0; below < 3; ++below) {
            for (int above = below + 1; above < 3; ++above) {
                Sprite* a = game->fly(below);
                Sprite* b = game->fly(above);
                if (!a->isVisible() || !b->isVisible() || game->isSwatting()) continue;
                const Rect ra = a->boundingBox(), rb = b->boundingBox();
                // The middle of the overlap lies between the larger of the two minimums and the
                // smaller of the two maximums. For x from 100 to 250 and from 200 to 350 it is
                // (200 + 250) / 2 = 225. If the boxes are apart, the point falls in the gap
                // between them and the next check rejects it.
                const Point at{(std::max(ra.minX(), rb.minX()) + std::min(ra.maxX(), rb.maxX())) / 2,
                               (std::max(ra.minY(), rb.minY()) + std::min(ra.maxY(), rb.maxY())) / 2};
                if (!ra.containsPoint(at) || !rb.containsPoint(at) || at.y < 100 || at.y > 1000) continue;
                h.tap(at);
                // After this step the swat is over and the fly that was hit is hidden, which tells
                // which of the two it was.
                h.step(0.05f);
                EXPECT_FALSE(b->isVisible()) << "fly " << above + 1 << ", drawn on top, is swatted";
                EXPECT_TRUE(a->isVisible()) << "fly " << below + 1 << ", underneath, flies on";
                EXPECT_EQ(game->hitCount(), 1);
                return;
            }
        }
        h.frame();
    }
    ADD_FAILURE() << "no two flies overlapped in a minute of play";
}

TEST_F(MiniPlay4Test, AFlyRestingAtTheEndOfItsPathCanStillBeSwatted) {
    start();
    int resting = -1;
    // A fly rests when its moves are over and it is still shown: isFlying() is false but the
    // sprite is visible.
    for (int frames = 0; frames < 300 && resting < 0; ++frames) {
        h.frame();
        for (int f = 0; f < 3; ++f)
            if (!game->isFlying(f) && game->fly(f)->isVisible()) resting = f;
    }
    ASSERT_GE(resting, 0) << "no fly rested";
    const Point at = game->fly(resting)->position();
    EXPECT_GT(at.y, 1000);
    // Tapped directly, since swat() waits for a y below 1000 and the fly rests above that.
    h.tap(at);
    EXPECT_EQ(game->hitCount(), 1);
}

TEST_F(MiniPlay4Test, TouchesAwayFromEveryFlyDoNothing) {
    start();
    h.step(1.0f);
    for (Point at : {Point{320, 20}, Point{20, 1080}, Point{620, 20}}) {
        bool onAFly = false;
        for (int f = 0; f < 3; ++f)
            onAFly = onAFly || (game->fly(f)->isVisible() && game->fly(f)->boundingBox().containsPoint(at));
        // Paths are random, so a fly may happen to cover one of these points; that point is then
        // left out, as a hit there would be right.
        if (onAFly) continue;
        h.tap(at);
    }
    EXPECT_EQ(game->hitCount(), 0);
    EXPECT_EQ(buzzes(h), 0);
}

TEST_F(MiniPlay4Test, AfterTheRoundNoFlyTakesOffOrCanBeSwattedAndThePotIsPaid) {
    h.settings.setInt(keys::kPendingCoins, 10);
    start();
    for (int f = 0; f < 3; ++f) swat(f);
    // The fourth swat needs fly 1 to be launched again. Four hits make two coins, and 10 + 2 = 12.
    swat(0);
    h.step(kRoundEndsSec + 0.01f - static_cast<float>(h.time()));
    ASSERT_TRUE(game->round().isRoundOver());
    EXPECT_EQ(game->round().scoreNumber()->string(), "4");
    EXPECT_EQ(game->round().coinsNumber()->string(), "2");
    EXPECT_EQ(h.settings.getInt(keys::kPendingCoins), 12);
    h.step(5.0f);  // paths under way end, and rests
    for (int f = 0; f < 3; ++f) {
        EXPECT_FALSE(game->isFlying(f)) << "fly " << f + 1 << " is not launched again";
        // Flies still resting in view are tapped too: the end of the round must stop swats as well
        // as launches.
        if (game->fly(f)->isVisible()) h.tap(game->fly(f)->position());
    }
    EXPECT_EQ(game->hitCount(), 4);
}

}  // namespace
