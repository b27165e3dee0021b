// The scene stack: push freezes, pop resumes, replace destroys; fades go through black.
#include <gtest/gtest.h>

#include "engine/core/action.h"
#include "engine/core/renderer.h"
#include "engine/headless/harness.h"

using namespace engine;
using engine::headless::Harness;

namespace {

// A scene that counts its own time through an action, a schedule and an update.
struct Probe : Layer {
    // Points at a counter in the test, which has to outlive the probe; null when the test does not
    // count.
    int* destroyed = nullptr;
    double actionTime = 0;
    int ticks = 0;
    float updates = 0;
    bool init() override {
        // Each round waits 0.1 s and then adds 0.1, so actionTime follows the time the scene has
        // lived: ten rounds make 1.0 after one second.
        runAction(repeatForever(seq(delay(0.1f), call([this] { actionTime += 0.1; }))));
        // Every 0.2 s, so five ticks to a second.
        schedule([this] { ++ticks; }, 0.2f);
        scheduleUpdate();
        return true;
    }
    void update(float dt) override { updates += dt; }
    ~Probe() override {
        if (destroyed) ++*destroyed;
    }
};

// The caller owns the scene, while *out is a plain pointer into it and is valid only as long as
// the scene lives.
std::unique_ptr<Scene> probeScene(Probe** out, int* destroyed = nullptr) {
    auto scene = sceneWithLayer<Probe>();
    *out = scene->layerAs<Probe>();
    (*out)->destroyed = destroyed;
    return scene;
}

TEST(Director, PushFreezesTheSceneUnderneathAndPopResumesItWhereItWas) {
    Harness h;
    Probe* under = nullptr;
    Probe* top = nullptr;
    h.run(probeScene(&under));
    h.step(1.0f);
    EXPECT_NEAR(under->actionTime, 1.0, 1e-6);
    EXPECT_EQ(under->ticks, 5);
    h.director().pushScene(probeScene(&top));
    h.step(3.0f);
    // Three seconds passed for the scene on top. The action, the schedule and the update
    // underneath must all stand still, as each could run on by itself.
    EXPECT_NEAR(under->actionTime, 1.0, 1e-6);
    EXPECT_EQ(under->ticks, 5);
    EXPECT_NEAR(under->updates, 1.0, 1e-3);
    EXPECT_NEAR(top->actionTime, 3.0, 1e-6);
    h.director().popScene();
    h.step(1.0f);
    // One second before the push and one after the pop make 2.0; the three in between are neither
    // lost time nor caught up.
    EXPECT_NEAR(under->actionTime, 2.0, 1e-6);
    EXPECT_EQ(under->ticks, 10);
    EXPECT_EQ(h.scene()->layerAs<Probe>(), under);
}

// Frozen from the push on, fade or not: a callback of the scene underneath that ran during the
// fade could otherwise change scenes over the head of the one just pushed.
TEST(Director, APushWithAFadeFreezesTheSceneUnderneathFromItsStart) {
    Harness h;
    Probe* under = nullptr;
    Probe* top = nullptr;
    h.run(probeScene(&under));
    h.step(1.0f);
    h.director().pushScene(probeScene(&top), 1.0f);
    h.step(2.0f);
    EXPECT_NEAR(under->actionTime, 1.0, 1e-6);
    EXPECT_EQ(under->ticks, 5);
    // The pushed scene runs from the start of the fade, so its time is the full 2 s and not just
    // the second after the fade.
    EXPECT_NEAR(top->actionTime, 2.0, 1e-6);
    EXPECT_EQ(h.scene()->layerAs<Probe>(), top);
}

TEST(Director, ReplaceDestroysTheOldSceneAndNoCallbackRunsOnIt) {
    // Without a fade the old scene can go at once; with one it is needed for drawing until the
    // screen is black. Both ways have to end in exactly one destruction.
    for (float fade : {0.0f, 1.0f}) {
        Harness h;
        int destroyed = 0;
        Probe* old = nullptr;
        Probe* next = nullptr;
        h.run(probeScene(&old, &destroyed));
        h.step(0.5f);
        h.director().replaceScene(probeScene(&next), fade);
        // The extra 0.1 s carries the step past the end of the fade. From here on old points at a
        // destroyed probe and must not be used.
        h.step(fade + 0.1f);
        EXPECT_EQ(destroyed, 1) << "fade " << fade;
        EXPECT_EQ(h.scene()->layerAs<Probe>(), next);
        h.step(2.0f);  // under ASan a callback on the dead scene would be caught here
    }
}

TEST(Director, ASceneChangeAskedDuringAFadeWaitsForItsEnd) {
    Harness h;
    Probe* a = nullptr;
    Probe* b = nullptr;
    Probe* c = nullptr;
    std::vector<std::string> entered;
    h.director().setSceneObserver([&](const Scene& s) { entered.push_back(s.name()); });
    h.run(probeScene(&a));
    h.director().replaceScene(probeScene(&b), 1.0f);
    // One frame lets the first fade get under way, so the next replace is asked for in the middle
    // of it.
    h.frame();
    h.director().replaceScene(probeScene(&c), 1.0f);
    h.step(0.5f);
    EXPECT_EQ(h.scene()->layerAs<Probe>(), b);
    h.step(1.0f);
    // About 1.5 s in: the first fade ended after 1 s, then the waiting change began, and c is
    // already the current scene although its own fade is not over.
    EXPECT_EQ(h.scene()->layerAs<Probe>(), c);
    EXPECT_EQ(entered.size(), 3u);
    // The test sets no name, so it comes from sceneWithLayer and the layer's class.
    EXPECT_EQ(entered[0], "Probe");
}

TEST(Director, BackgroundStopsTimeAndForegroundResumesIt) {
    Harness h;
    Probe* p = nullptr;
    h.run(probeScene(&p));
    h.step(0.5f);
    h.director().enterBackground();
    h.step(5.0f);
    h.director().enterForeground();
    h.step(0.5f);
    // Half a second on each side of the background makes 1.0; the 5 s stepped in between count
    // neither for the scene nor for the director's own clock.
    EXPECT_NEAR(p->actionTime, 1.0, 1e-6);
    EXPECT_NEAR(h.director().time(), 1.0, 1e-4);
}

TEST(Director, AFadeDrawsTheOldSceneDarkeningThenTheNewOneBrightening) {
    struct Recorder : Renderer {
        std::vector<int> blacks;
        void drawTexture(const TextureDraw&) override {}
        // Keeps the opacity of each filled rectangle, which for these empty probe scenes is the
        // black laid over them.
        void fillRect(const Rect&, Color4 c) override { blacks.push_back(c.a); }
    } r;
    Harness h;
    Probe* p = nullptr;
    h.run(probeScene(&p));
    h.director().replaceScene(probeScene(&p), 1.0f);
    // Quarter steps through a fade of 1 s: at 0.25 the black is half opaque, about 127, at 0.5 it
    // is full, 255, and at 0.75 it is back at half.
    for (int i = 0; i < 4; ++i) {
        h.step(0.25f);
        h.director().draw(r);
    }
    ASSERT_EQ(r.blacks.size(), 3u);  // the fourth frame has finished the fade
    EXPECT_NEAR(r.blacks[0], 127, 2);
    EXPECT_NEAR(r.blacks[1], 255, 1);
    EXPECT_NEAR(r.blacks[2], 127, 2);
}

TEST(Director, AFailedLayerLeavesItsSceneEmpty) {
    struct Broken : Layer {
        bool init() override { return false; }
    };
    auto scene = sceneWithLayer<Broken>();
    // The scene itself is still returned, so a caller gets an empty scene and not a null pointer
    // when init() fails.
    EXPECT_TRUE(scene->children().empty());
}

}  // namespace
