// The time contract: exact sequences, repeats and schedules at any frame size.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/action.h"
#include "engine/core/sprite.h"
#include "engine/headless/harness.h"

using namespace engine;
using engine::headless::Harness;

namespace {

// Runs node actions and schedules on a headless harness and checks when their callbacks fire and
// where the nodes end up. Every test builds a Fixture, whose harness owns a scene with one layer,
// starts actions on that layer or its children, and advances time with h.step(). The
// TimeAtFrameSize tests repeat for several frame lengths and use frameOf() to round a due time up
// to the frame that contains it; the Time tests cover order, stopping, pausing and combining.
// Callbacks capture test locals by reference, so time may only be stepped while those are alive.
struct Fixture {
    Harness h;
    Node* layer = nullptr;
    explicit Fixture() {
        auto scene = std::make_unique<Scene>();
        layer = scene->addChild(std::make_unique<Layer>());
        h.run(std::move(scene));
    }
};

// The frame in which something due at `due` seconds happens, for frames of dt.
double frameOf(double due, double dt) { return std::ceil(due / dt - 1e-6) * dt; }

// The parameter is the frame length in seconds.
class TimeAtFrameSize : public ::testing::TestWithParam<float> {};

TEST_P(TimeAtFrameSize, LoadingBarShapedSequenceHitsEveryMark) {
    const float dt = GetParam();
    Fixture f;
    auto* bar = f.layer->addChild(std::make_unique<ProgressBar>());
    std::vector<std::pair<double, float>> marks;  // (time, percent) at each advance
    double routedAt = -1;
    auto advance = [&] {
        bar->setPercentage(bar->percentage() + 10);
        marks.push_back({f.h.time(), bar->percentage()});
    };
    std::vector<ActionPtr> steps;
    steps.push_back(call(advance));
    // Time left over in a frame must carry into the next delay. At 0.37 s frames the 4.0 s mark
    // falls at 11 frames, 4.07 s; rounding each 0.5 s delay up to two frames would put it at 5.92
    // s.
    for (int i = 0; i < 8; ++i) {
        steps.push_back(delay(0.5f));
        steps.push_back(call(advance));
    }
    steps.push_back(delay(2.0f));
    steps.push_back(call(advance));
    // An empty callback takes no time, so the last step is still due at 6.0 + 0.5 = 6.5 s.
    steps.push_back(call([] {}));
    steps.push_back(delay(0.5f));
    steps.push_back(call([&] { routedAt = f.h.time(); }));
    f.layer->runAction(sequence(std::move(steps)));
    f.h.step(0);  // nothing yet: actions begin with the next frame
    f.h.step(7.0f, dt);

    ASSERT_EQ(marks.size(), 10u);
    EXPECT_NEAR(marks[0].first, frameOf(0, dt), 1e-4);  // 10 % at once
    EXPECT_FLOAT_EQ(marks[0].second, 10);
    EXPECT_NEAR(marks[8].first, frameOf(4.0, dt), 1e-4);  // 90 % at 4.0 s
    EXPECT_FLOAT_EQ(marks[8].second, 90);
    EXPECT_NEAR(marks[9].first, frameOf(6.0, dt), 1e-4);  // 100 % at 6.0 s
    EXPECT_NEAR(routedAt, frameOf(6.5, dt), 1e-4);
}

TEST_P(TimeAtFrameSize, RepeatRunsExactlyNTimes) {
    const float dt = GetParam();
    Fixture f;
    int pairs = 0;
    // One round lasts 0.5 s with its callback in the middle, so the fifth is due at 2.25 s, within
    // the first 2.4 s. The further 3 s show that no sixth follows and that the finished action is
    // removed.
    f.layer->runAction(repeat(seq(delay(0.25f), call([&] { ++pairs; }), delay(0.25f)), 5));
    f.h.step(2.4f, dt);
    EXPECT_EQ(pairs, 5);
    f.h.step(3.0f, dt);
    EXPECT_EQ(pairs, 5);
    EXPECT_EQ(f.layer->numberOfRunningActions(), 0);
}

TEST_P(TimeAtFrameSize, ScheduleFiresAtEachIntervalNeverAtZero) {
    const float dt = GetParam();
    Fixture f;
    std::vector<double> fired;
    f.layer->schedule([&] { fired.push_back(f.h.time()); }, 0.2f);
    f.h.step(0);
    EXPECT_TRUE(fired.empty());
    // Runs to the frame that contains 1.0 s. At 0.37 s frames that is three frames for five
    // firings, so one frame must be able to fire more than once.
    f.h.step(static_cast<float>(frameOf(1.0, dt)), dt);
    ASSERT_EQ(fired.size(), 5u);
    EXPECT_GT(fired.front(), 0);
}

TEST_P(TimeAtFrameSize, MoveEndsExactlyOnTarget) {
    const float dt = GetParam();
    Fixture f;
    auto* n = f.layer->addChild(Node::create());
    // The two short moves cancel out, so the end is again (100, 50). The comparison is exact: no
    // rounding from the frame size may remain.
    n->runAction(seq(moveTo(0.5f, {100, 50}), moveBy(0.1f, {-30, 0}), moveBy(0.1f, {30, 0})));
    f.h.step(0.35f, dt);
    EXPECT_GT(n->position().x, 0);
    f.h.step(1.0f, dt);
    EXPECT_EQ(n->position(), (Point{100, 50}));
}

// 0.37 s divides none of the durations evenly and is longer than several of them; 0.001 s lets
// rounding errors add up over thousands of frames.
INSTANTIATE_TEST_SUITE_P(FrameSizes, TimeAtFrameSize, ::testing::Values(1.0f / 60, 1.0f / 30, 0.37f, 0.001f));

TEST(Time, CallbacksDueInOneFrameRunInTheOrderTheirActionsStarted) {
    Fixture f;
    std::string order;
    auto* a = f.layer->addChild(Node::create());
    auto* b = f.layer->addChild(Node::create());
    // The nodes were added as a, b but their actions start as b, a, B, so "baB" can only come from
    // the starting order. One 0.5 s frame makes all three due together.
    b->runAction(seq(delay(0.5f), call([&] { order += "b"; })));
    a->runAction(seq(delay(0.5f), call([&] { order += "a"; })));
    b->runAction(seq(delay(0.5f), call([&] { order += "B"; })));
    f.h.step(0.5f, 0.5f);
    EXPECT_EQ(order, "baB");
}

TEST(Time, AnActionStartedFromACallbackStartsInThatFrame) {
    Fixture f;
    double innerAt = -1;
    f.layer->runAction(seq(delay(0.5f), call([&] {
        // The inner action must run at 0.5 s, not a frame later.
        f.layer->runAction(call([&] { innerAt = f.h.time(); }));
    })));
    f.h.step(0.5f);
    EXPECT_NEAR(innerAt, 0.5, 1e-4);
}

TEST(Time, ANodeRemovedMidSequenceRunsNoMoreCallbacks) {
    Fixture f;
    auto* n = f.layer->addChild(Node::create());
    bool after = false;
    // The node goes away while its own sequence is running, and the next callback, due at the same
    // moment, must be dropped.
    n->runAction(seq(delay(0.1f), call([&] { n->removeFromParent(); }), call([&] { after = true; })));
    f.h.step(0.5f);
    EXPECT_FALSE(after);
    EXPECT_TRUE(f.layer->children().empty());
}

TEST(Time, StoppingOwnActionsFromACallbackEndsTheRestOfTheSequence) {
    Fixture f;
    int count = 0;
    f.layer->runAction(seq(call([&] {
        ++count;
        // Both callbacks are due in the same frame, so the stop must take effect within it.
        f.layer->stopAllActions();
    }), call([&] { ++count; })));
    f.h.step(0.1f);
    EXPECT_EQ(count, 1);
}

TEST(Time, PausedActionsKeepTheirProgress) {
    Fixture f;
    auto* n = f.layer->addChild(Node::create());
    n->runAction(moveTo(1.0f, {100, 0}));
    f.h.step(0.5f);
    n->pauseActions();
    f.h.step(2.0f);
    // Half of the one-second move is done at the pause. Had the two paused seconds counted, the
    // node would be at 100; a further 0.25 s after resuming gives 75.
    EXPECT_NEAR(n->position().x, 50, 0.01);
    n->resumeActions();
    f.h.step(0.25f);
    EXPECT_NEAR(n->position().x, 75, 0.01);
}

TEST(Time, RepeatForeverOfAnInstantDoesNotHang) {
    Fixture f;
    int calls = 0;
    // An instant uses up no time, so repeating it until the frame's time is spent would never end.
    // The bound of 8 calls in 0.1 s shows that each frame runs only a few.
    f.layer->runAction(repeatForever(call([&] { ++calls; })));
    f.h.step(0.1f);
    EXPECT_GT(calls, 0);
    EXPECT_LE(calls, 8);
}

TEST(Time, SpawnEndsWithItsLongestAction) {
    Fixture f;
    auto* n = f.layer->addChild(Node::create());
    bool done = false;
    // The move ends at 0.3 s and the scaling at 0.6 s. At 0.5 s the node has arrived but the
    // callback must still wait for the scaling.
    n->runAction(seq(together(moveTo(0.3f, {10, 0}), scaleTo(0.6f, 2.0f)), call([&] { done = true; })));
    f.h.step(0.5f);
    EXPECT_FALSE(done);
    EXPECT_EQ(n->position(), (Point{10, 0}));
    f.h.step(0.1f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(n->scale(), 2.0f);
}

TEST(Time, BlinkRestoresVisibilityAndTurnScalesX) {
    Fixture f;
    auto* n = f.layer->addChild(Node::create());
    n->runAction(blink(1.0f, 4));
    f.h.step(0.2f);
    // The first step stops in the middle of the blinking and this one goes past its end, where the
    // node must be visible whatever the last phase was.
    f.h.step(1.0f);
    EXPECT_TRUE(n->isVisible());
    n->setContentSize({100, 100});
    n->setTurn(60);
    // A turn of 60 degrees narrows the width by its cosine: 100 * 0.5 = 50.
    EXPECT_NEAR(n->boundingBox().size.width, 50, 0.01);
}

}  // namespace
