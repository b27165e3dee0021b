#pragma once
// The rewarded-video scene: pushed over an activity, it asks the host to play a video and pops
// itself after 0.5 s. The host's report on that video, whenever it comes, turns a watched video
// into 100 pending coins ("COINS"), which the activity folds into the wallet.
#include <memory>

#include "engine/core/node.h"
#include "engine/services/value.h"

class Reward_Video : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;

    // The offer of a video for coins: with a video to play, "Is_Reward_Video" is stored and this
    // scene is pushed; without one, the "no video right now" card comes over the game instead.
    static void offer();

    // The host's report: a map whose "test_response" is "video_watched" when the video was seen
    // to the end. Credited once per video asked for; pops the video scene only while it is on
    // top. Anything but a map is ignored. `node` is unused.
    static void gameTestMethod(engine::Node* node, const engine::Value& value);

    // Videos asked for on the current host and not reported yet.
    static int unreportedVideos();

private:
    void askForVideo();
    void leave();  // pops this scene, once
    bool leaving_ = false;
};
