// The rewarded-video scene and the host's report on the video, pushed over the hair scene.
#include "bridge/reward_video.h"

#include <gtest/gtest.h>

#include "activity_driver.h"
#include "engine/core/director.h"
#include "kit/keys.h"

using namespace engine;
using namespace activity_driver;

namespace {

// The report that counts as watched. Both key and value must match exactly: "Video_Watched" is
// treated as unwatched.
ValueMap watched() { return {{"test_response", "video_watched"}}; }

class RewardVideoTest : public ::testing::Test {
protected:
    RewardVideoTest() : play(h) {}
    // The hair scene with the video pushed over it and up for one frame.
    Scene_Hairs* pushVideo() {
        Scene_Hairs* s = play.start();
        h.step(0.5f);
        // Pushes the scene directly, without the shop and its offer. The push takes effect with
        // the next frame, hence the frame that follows.
        h.director().pushScene(Reward_Video::createScene());
        h.frame();
        return s;
    }
    int32_t pending() { return h.settings.getInt(keys::kPendingCoins, 0); }
    // Declared before play, since members are built in this order and play is given the harness
    // when it is built.
    Harness h;
    Hairs play;
};

TEST_F(RewardVideoTest, TheOfferAsksForAVideoAndReturnsHalfASecondLaterWithTheOfferStillOpen) {
    // Ten coins do not cover the item, so pressing buy leads to the offer whose second button
    // starts the video.
    h.settings.setInt(keys::kCoin, 10);
    Scene_Hairs* s = play.start();
    play.touchItem(Scene_Hairs::kHairStyles, 5);
    h.step(kPopupInSec);
    press(h, s->frame().buyButton());
    h.step(1.05f);
    press(h, s->frame().offerButton(1));
    EXPECT_TRUE(h.settings.getBool(keys::kRewardVideoAsked, false));
    h.frame();
    EXPECT_EQ(sceneName(h), "Reward_Video");
    EXPECT_EQ(h.host.count("video"), 1);
    // Together with the next step this brackets the timer: still up at about 0.45 s, gone at about
    // 0.55 s.
    h.step(0.45f);
    EXPECT_EQ(sceneName(h), "Reward_Video");
    h.step(0.1f);
    EXPECT_EQ(sceneName(h), "Scene_Hairs");
    EXPECT_EQ(h.director().stackDepth(), 1);
    h.step(0.5f);
    EXPECT_EQ(h.settings.getInt(keys::kCoin, 0), 10) << "no report, no coins";
    EXPECT_TRUE(s->frame().miniGameOffer()->isVisible());
    // Coming back must not close the offer, so the activity underneath is still held by it.
    EXPECT_TRUE(s->frame().isBusy());
}

TEST_F(RewardVideoTest, AWatchedVideoAddsAHundredToThePotAndPopsTheVideo) {
    h.settings.setInt(keys::kCoin, 5);
    Scene_Hairs* s = pushVideo();
    // Set while the video is on top, because the hair scene turns pending coins into real ones
    // when it runs again. The pot then holds 30 + 100 = 130, and the counter ends at 5 + 130 =
    // 135.
    h.settings.setInt(keys::kPendingCoins, 30);
    h.host.deliverReport(watched());
    EXPECT_EQ(pending(), 130) << "added, so the 30 already pending stay";
    EXPECT_TRUE(h.settings.getBool(keys::kVideoWatched, false));
    EXPECT_EQ(h.host.count("isAdAvailable", "gameover"), 1) << "showSlot3";
    h.frame();
    EXPECT_EQ(sceneName(h), "Scene_Hairs");
    // The report has already popped the scene; this passes the moment its timer would have fired.
    // A second pop would take the hair scene away too.
    h.step(0.6f);
    EXPECT_EQ(h.director().stackDepth(), 1) << "the 0.5 s timer popped nothing more";
    EXPECT_EQ(h.settings.getInt(keys::kCoin, 0), 135);
    EXPECT_EQ(pending(), 0);
    EXPECT_EQ(s->frame().counterLabel()->string(), "135");
}

TEST_F(RewardVideoTest, AnyOtherAnswerRecordsUnwatchedGrantsNothingAndPops) {
    // Another value, the right value with other capitals, and a map without the key at all.
    for (const ValueMap& report : {ValueMap{{"test_response", "video_skipped"}},
                                   ValueMap{{"test_response", "Video_Watched"}}, ValueMap{{"other", "x"}}}) {
        Harness local;
        Hairs p(local);
        p.start();
        local.director().pushScene(Reward_Video::createScene());
        local.frame();
        local.host.deliverReport(report);
        // The default is true, so a false here can come only from a stored answer and not from a
        // missing one.
        EXPECT_FALSE(local.settings.getBool(keys::kVideoWatched, true));
        EXPECT_EQ(local.settings.getInt(keys::kPendingCoins, 0), 0);
        local.frame();
        EXPECT_EQ(sceneName(local), "Scene_Hairs");
    }
}

TEST_F(RewardVideoTest, APlainTextReportChangesNothingAndPopsNothing) {
    pushVideo();
    // A bare string is not a map with the expected key, so it counts as no report at all, whatever
    // it says.
    h.host.deliverReport(Value{std::string("video_watched")});
    h.frame();
    EXPECT_EQ(sceneName(h), "Reward_Video");
    EXPECT_FALSE(h.settings.has(keys::kVideoWatched));
    // The count of videos still awaiting a report stays at one; if the text used it up, the real
    // report would be refused.
    EXPECT_EQ(Reward_Video::unreportedVideos(), 1) << "the real report may still come";
}

TEST_F(RewardVideoTest, ALateReportIsCreditedWithoutPoppingTheActivity) {
    pushVideo();
    // Past the half-second timer, so the video scene is gone before its report comes. The report
    // must still pay, but must not pop the scene now on top.
    h.step(0.6f);
    ASSERT_EQ(sceneName(h), "Scene_Hairs");
    h.host.deliverReport(watched());
    h.frame();
    EXPECT_EQ(sceneName(h), "Scene_Hairs");
    EXPECT_EQ(h.director().stackDepth(), 1);
    EXPECT_TRUE(h.settings.getBool(keys::kVideoWatched, false));
    // Gives the hair scene time to move the 100 pending coins into the purse.
    h.step(0.2f);
    EXPECT_EQ(h.settings.getInt(keys::kCoin, 0), 100);
}

TEST_F(RewardVideoTest, ADuplicateReportOrOneNobodyAskedForGrantsNothing) {
    play.start();
    h.host.deliverReport(watched());
    EXPECT_FALSE(h.settings.has(keys::kPendingCoins)) << "no video was asked for";

    h.director().pushScene(Reward_Video::createScene());
    h.frame();
    h.host.deliverReport(watched());
    // The first report uses up the one video awaited, so the second finds none and the pot stays
    // at 100, not 200.
    h.host.deliverReport(watched());
    EXPECT_EQ(pending(), 100);
    // Covers the timer as well: two reports and a timer must together pop one scene.
    h.step(0.7f);
    EXPECT_EQ(h.director().stackDepth(), 1);
    EXPECT_EQ(h.settings.getInt(keys::kCoin, 0), 100);
}

}  // namespace
