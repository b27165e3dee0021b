// The loading screen, driven through the headless harness.
#include "app/scene_loading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "app/scene_registry.h"
#include "engine/core/sprite.h"
#include "engine/headless/harness.h"
#include "kit/keys.h"

using namespace engine;
using engine::headless::Harness;

namespace {

// Runs the loading screen on a fresh Harness in each test and checks what has happened by given
// times: the bar's percentage, the calls made to the host and the scene that follows. The stored
// level picks that scene and is an index into this array, so the order here must match the
// sections. Settings are written before the scene runs.
constexpr std::array<std::string_view, 6> kActivities = {"Scene_Designer",       "Scene_Washing",
                                                         "Scene_Dress_Decoration", "Scene_Bag_Decoration",
                                                         "Scene_Shoes_Decoration", "Scene_FancyMakeUp"};

bool isRegistered(std::string_view name) {
    auto names = sceneNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(Loading, TheBarFillsByTenthsAtHalfSecondsThenHoldsAtNinety) {
    struct Mark {
        float atSec;
        float percent;
    };
    // Just after each step, and just before the last one.
    const Mark marks[] = {{0.0f, 10},  {0.51f, 20}, {1.01f, 30}, {1.51f, 40}, {2.01f, 50}, {2.51f, 60},
                          {3.01f, 70}, {3.51f, 80}, {4.01f, 90}, {5.99f, 90}, {6.01f, 100}};
    Harness h;
    h.run(Scene_Loading::createScene());
    for (const Mark& m : marks) {
        h.step(m.atSec - static_cast<float>(h.time()));
        EXPECT_FLOAT_EQ(h.layer<Scene_Loading>()->bar()->percentage(), m.percent) << "at " << m.atSec << " s";
    }
}

TEST(Loading, BarFillsFromTheLeftEdgeInXOnly) {
    Harness h;
    h.run(Scene_Loading::createScene());
    ProgressBar* bar = h.layer<Scene_Loading>()->bar();
    EXPECT_EQ(bar->position(), (Point{93, 478}));
    EXPECT_EQ(bar->anchorPoint(), (Point{0, 0}));
    EXPECT_EQ(bar->barChangeRate(), (Point{1, 0}));
    EXPECT_EQ(bar->visibleRect().minX(), 0);
}

TEST(Loading, AsksForTheAdvertisementAtSixSeconds) {
    Harness h;
    h.run(Scene_Loading::createScene());
    h.step(5.99f);
    EXPECT_TRUE(h.host.calls.empty());
    h.step(0.02f);
    // "home" is not ready in the recording host: cache it and show the other placement.
    ASSERT_EQ(h.host.calls.size(), 3u);
    EXPECT_EQ(h.host.calls[0].op, "isAdAvailable");
    EXPECT_EQ(h.host.calls[1].op + " " + h.host.calls[1].arg, "cacheAd home");
    EXPECT_EQ(h.host.calls[2].op + " " + h.host.calls[2].arg, "showAd gameover");
    EXPECT_NEAR(h.host.calls[2].time, 6.0, 1.0 / 60);
}

TEST(Loading, RoutesTheStoredSectionAtSixAndAHalfSeconds) {
    int routed = 0;
    for (int level = 0; level < 6; ++level) {
        // Skipped levels are not counted in routed.
        if (!isRegistered(kActivities[level])) continue;  // that activity is not in the game yet
        Harness h;
        h.settings.setInt(keys::kLevel, level);
        h.run(Scene_Loading::createScene());
        h.step(6.49f);
        EXPECT_EQ(h.scene()->name(), "Scene_Loading");
        h.step(0.02f);
        EXPECT_EQ(h.scene()->name(), kActivities[level]);
        ++routed;
    }
    // Without this, a run where every level was skipped would pass having checked nothing.
    if (routed == 0) GTEST_SKIP() << "no activity scene is registered yet";
}

TEST(Loading, ALevelOutsideTheSectionsStartsNothing) {
    for (int32_t level : {-1, 6, 99}) {
        Harness h;
        h.settings.setInt(keys::kLevel, level);
        h.run(Scene_Loading::createScene());
        // Well past the 6.5 s at which a valid level would have switched scenes; the bar still
        // fills to 100.
        h.step(10.0f);
        EXPECT_EQ(h.scene()->name(), "Scene_Loading") << "level " << level;
        EXPECT_FALSE(h.director().isInTransition());
        EXPECT_FLOAT_EQ(h.layer<Scene_Loading>()->bar()->percentage(), 100);
    }
}

}  // namespace
