// What lets the window loop rest on a still screen: the director says when anything is next due,
// and a recorded frame compares equal to the last one exactly when it would draw the same pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <new>

#include "engine/core/action.h"
#include "engine/core/draw_list.h"
#include "engine/core/sprite.h"
#include "engine/headless/harness.h"
#include "engine/particles/particle_system.h"

using namespace engine;
using engine::headless::Harness;

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

struct Case {
    const char* name;
    // A plain function pointer, so the builders in the table have to be lambdas without captures.
    void (*build)(Layer& layer);
    float afterSec;
    double due;  // seconds; kNever
};

// Emission stops after 0.1 s and a particle lives 0.3 s, so the effect is over at about 0.4 s. The
// table looks at it at 0.05 s, while it emits, and at 1.0 s, well after the end.
EmitterConfig shortBurst() {
    EmitterConfig c;
    c.maxParticles = 8;
    c.life = 0.3f;
    c.duration = 0.1f;
    return c;
}

const Case kCases[] = {
    {"nothing under way", [](Layer&) {}, 0.5f, kNever},
    {"an action moving something", [](Layer& l) { l.runAction(moveBy(1, {10, 0})); }, 0.5f, 0},
    {"an action that has ended", [](Layer& l) { l.runAction(moveBy(0.2f, {10, 0})); }, 0.5f, kNever},
    {"a delay: the time to its end", [](Layer& l) { l.runAction(delay(1)); }, 0.5f, 0.5},
    {"a sequence waiting: the time to what comes after the wait",
     [](Layer& l) { l.runAction(seq(moveBy(0.2f, {10, 0}), delay(1), moveBy(1, {10, 0}))); }, 0.5f, 0.7},
    {"a sequence moving", [](Layer& l) { l.runAction(seq(delay(0.2f), moveBy(1, {10, 0}))); }, 0.5f, 0},
    {"a call at the end of a wait", [](Layer& l) { l.runAction(seq(delay(2), call([] {}))); }, 0.5f, 1.5},
    {"a repeated wait: the time to the next call",
     [](Layer& l) { l.runAction(repeatForever(seq(call([] {}), delay(0.4f)))); }, 0.5f, 0.3},
    {"a repeat of waits alone", [](Layer& l) { l.runAction(repeat(delay(0.4f), 3)); }, 0.5f, 0.3},
    {"waits side by side: the sooner end",
     [](Layer& l) { l.runAction(together(delay(3), seq(delay(1), call([] {})))); }, 0.5f, 0.5},
    {"a wait beside a move", [](Layer& l) { l.runAction(together(delay(3), moveBy(1, {10, 0}))); }, 0.5f, 0},
    {"a wait sooner than a schedule",
     [](Layer& l) {
         // At 0.5 s the schedule is 1.5 s away and the delay 0.5 s, so the answer has to be the
         // smaller across both kinds of timer.
         l.schedule([] {}, 2);
         l.runAction(delay(1));
     },
     0.5f, 0.5},
    {"a schedule: the time to its next call", [](Layer& l) { l.schedule([] {}, 0.2f); }, 0.25f, 0.15},
    {"paused actions wait for nothing",
     [](Layer& l) {
         l.runAction(moveBy(1, {10, 0}));
         l.pauseActions();
     },
     0.5f, kNever},
    {"an effect while it emits", [](Layer& l) { l.addChild(ParticleSystem::createWithConfig(shortBurst())); }, 0.05f, 0},
    {"an effect whose particles are all gone", [](Layer& l) { l.addChild(ParticleSystem::createWithConfig(shortBurst())); },
     1.0f, kNever},
};

struct Built : Layer {
    // Must be set before init(), which calls it without a null check.
    void (*build)(Layer&) = nullptr;
    bool init() override {
        build(*this);
        return true;
    }
};

TEST(StillFrame, TheDirectorSaysWhenAnythingIsNextDue) {
    for (const Case& c : kCases) {
        // Each case gets its own harness, so no action or schedule from an earlier one can affect
        // the answer.
        Harness h;
        auto scene = std::make_unique<Scene>();
        auto layer = std::make_unique<Built>();
        layer->build = c.build;
        layer->init();
        scene->addChild(std::move(layer));
        h.run(std::move(scene));
        h.step(c.afterSec);
        double due = h.director().secondsUntilDue();
        // Infinity needs its own branch: the difference of two infinities is NaN, which
        // EXPECT_NEAR would reject.
        if (std::isinf(c.due)) {
            EXPECT_TRUE(std::isinf(due)) << c.name << ": " << due;
        } else {
            // The tolerance absorbs rounding, since times such as 0.2f are floats and the expected
            // values are doubles.
            EXPECT_NEAR(due, c.due, 1e-4) << c.name;
        }
    }
}

TEST(StillFrame, AFadeAndAQueuedChangeAreDueAtOnceAndTheBackgroundNever) {
    Harness h;
    h.run(std::make_unique<Scene>());
    h.step(0.1f);
    h.director().replaceScene(std::make_unique<Scene>(), 1.0f);
    EXPECT_EQ(h.director().secondsUntilDue(), 0);  // queued
    // Half a second into a one-second fade the screen is still changing; the further full second
    // below carries it past the end.
    h.step(0.5f);
    EXPECT_EQ(h.director().secondsUntilDue(), 0);  // fading
    h.step(1.0f);
    EXPECT_TRUE(std::isinf(h.director().secondsUntilDue()));
    // In the foreground this move would make the answer 0, so infinity afterwards can only come
    // from being in the background.
    h.director().runningScene()->runAction(moveBy(1, {1, 1}));
    h.director().enterBackground();
    EXPECT_TRUE(std::isinf(h.director().secondsUntilDue()));
}

TEST(StillFrame, ARecordedFrameDiffersExactlyWhenItsPixelsWould) {
    Harness h;
    // Room for one picture, so a second one can take the first one's address.
    alignas(Texture) unsigned char room[sizeof(Texture)];
    Texture* picture = new (room) Texture;
    picture->size = picture->trim.size = {20, 20};
    auto scene = std::make_unique<Scene>();
    Sprite* sprite = scene->addChild(Sprite::createWithTexture(picture));
    sprite->setPosition({100, 100});
    h.run(std::move(scene));
    h.frame();

    // `shown` stays as the reference frame while `next` is recorded again after each change.
    DrawList shown, next;
    auto record = [&](DrawList& list) {
        list.clear();
        h.director().draw(list);
    };
    record(shown);
    record(next);
    EXPECT_TRUE(next == shown) << "nothing changed";
    ASSERT_EQ(shown.size(), 1u);

    sprite->setPosition({101, 100});
    record(next);
    EXPECT_FALSE(next == shown) << "moved";
    // The position is put back first, so that opacity is the only difference in the next
    // comparison.
    sprite->setPosition({100, 100});
    sprite->setOpacity(200);
    record(next);
    EXPECT_FALSE(next == shown) << "faded";
    sprite->setOpacity(255);
    record(next);
    // Equality depends on what would be drawn, not on whether setters were called in between.
    EXPECT_TRUE(next == shown) << "back as it was";

    // A new picture where the old one lived (a label's new text) is a change all the same.
    picture->~Texture();
    // Address, size and the sprite's own state all match the first picture, so a comparison by
    // pointer and size alone would wrongly find the frames equal.
    Texture* another = new (room) Texture;
    another->size = another->trim.size = {20, 20};
    sprite->setTexture(another);
    record(next);
    EXPECT_FALSE(next == shown) << "another picture at the same address";
    // The sprite still points at the picture, so it is removed before the picture is destroyed.
    // The explicit destructor call is needed because placement new has no matching delete.
    h.director().runningScene()->removeAllChildren();
    another->~Texture();
}

}  // namespace
