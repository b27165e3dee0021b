// The video offer with no video to play: a friendly card at once, gone by itself or at a tap,
// and nothing granted. With a video, the offer is what it always was.
#include "bridge/no_video_card.h"

#include <gtest/gtest.h>

#include "app/scene_home.h"
#include "bridge/reward_video.h"
#include "engine/core/director.h"
#include "engine/headless/harness.h"
#include "engine/services/settings.h"
#include "kit/keys.h"

using namespace engine;
using engine::headless::Harness;

namespace {

// Fixture that starts on the home screen with the host reporting no video. The one test that wants
// a video switches availability back on before it makes its offer.
class NoVideoTest : public testing::Test {
protected:
    void SetUp() override {
        h.run(Scene_Home::createScene());
        h.host.videoAvailable = false;
    }
    std::string sceneName() { return h.scene() ? h.scene()->name() : ""; }
    // Looks for three traces a granted offer would leave: a video request at the host, the asked
    // flag and pending coins. The flag is tested with has(), so even a stored false would fail.
    void expectNothingGranted() {
        EXPECT_EQ(h.host.count("video"), 0);
        EXPECT_FALSE(h.settings.has(keys::kRewardVideoAsked));
        EXPECT_EQ(h.settings.getInt(keys::kPendingCoins), 0);
    }
    Harness h;
};

TEST_F(NoVideoTest, TheCardComesAtOnceWithASoftSoundAndGoesByItself) {
    Reward_Video::offer();
    h.frame();
    ASSERT_EQ(sceneName(), "NoVideoCard");
    EXPECT_TRUE(h.scene()->showsSceneBelow()) << "over the game, not black";
    EXPECT_EQ(h.audio.count("effect", "m_no_video.mp3"), 1);
    // Stops 0.1 s short of the stay time, then goes 0.3 s past it, so the card must still be up at
    // the first check and gone at the second.
    h.step(NoVideoCard::kStaySec - 0.1f);
    EXPECT_EQ(sceneName(), "NoVideoCard");
    h.step(0.4f);
    EXPECT_EQ(sceneName(), "Scene_Home");
    // A watched report with no video asked for must not add coins.
    h.host.deliverReport(ValueMap{{"test_response", "video_watched"}});
    expectNothingGranted();
}

TEST_F(NoVideoTest, ATapOrTheBackKeyClosesIt) {
    // Both ways run in one harness, so the second pass also shows that a closed card can come up
    // again.
    for (bool tap : {true, false}) {
        Reward_Video::offer();
        h.frame();
        ASSERT_EQ(sceneName(), "NoVideoCard");
        if (tap)
            h.tap({100, 100});
        else
            h.back();
        h.step(0.3f);
        EXPECT_EQ(sceneName(), "Scene_Home") << (tap ? "tap" : "back");
    }
    expectNothingGranted();
}

TEST_F(NoVideoTest, WithAVideoNothingChanges) {
    // Must be set before the offer, which picks between the card and the video scene.
    h.host.videoAvailable = true;
    Reward_Video::offer();
    h.frame();
    EXPECT_EQ(sceneName(), "Reward_Video");
    EXPECT_EQ(h.host.count("video"), 1);
    EXPECT_TRUE(h.settings.getBool(keys::kRewardVideoAsked));
    EXPECT_EQ(h.audio.count("effect", "m_no_video.mp3"), 0);
}

}  // namespace
