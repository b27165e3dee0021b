#include "bridge/reward_video.h"

#include <string>
#include <string_view>

#include "bridge/no_video_card.h"
#include "bridge/private_message.h"
#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/services/host.h"
#include "engine/services/settings.h"
#include "kit/keys.h"

using namespace engine;

namespace {

constexpr float kStaySec = 0.5f;
constexpr int32_t kVideoReward = 100;
constexpr std::string_view kResponseFont = "Arial";
constexpr float kResponseSize = 24;
constexpr int kResponseZ = 11;

// The videos owed a report, kept by the report handler installed on one host: it lives as long
// as that handler does, so a new host (or a handler put in its place) starts from nothing.
struct VideoLedger {
    Host* host = nullptr;
    int unreported = 0;
};
std::weak_ptr<VideoLedger>& installedLedger() {
    static std::weak_ptr<VideoLedger> ledger;
    return ledger;
}

std::shared_ptr<VideoLedger> currentLedger() {
    auto ledger = installedLedger().lock();
    if (ledger && Director::exists() && ledger->host == &host()) return ledger;
    return nullptr;
}

// Reports reach gameTestMethod whether the video scene is still up or has popped already.
std::shared_ptr<VideoLedger> listenForReports() {
    if (auto ledger = currentLedger()) return ledger;
    auto ledger = std::make_shared<VideoLedger>();
    ledger->host = &host();
    host().setReportHandler([ledger](const Value& report) { Reward_Video::gameTestMethod(nullptr, report); });
    installedLedger() = ledger;
    return ledger;
}

// The video scene while it is the one on top and has not left yet.
Reward_Video* videoSceneOnTop() {
    Scene* top = Director::get().runningScene();
    return top ? top->layerAs<Reward_Video>() : nullptr;
}

}  // namespace

std::unique_ptr<Scene> Reward_Video::createScene() {
    listenForReports();
    return sceneWithLayer<Reward_Video>();
}

void Reward_Video::offer() {
    if (!host().isRewardedVideoAvailable()) {
        Director::get().pushScene(NoVideoCard::createScene());
        return;
    }
    settings().setBool(keys::kRewardVideoAsked, true);
    Director::get().pushScene(createScene());
}

bool Reward_Video::init() {
    if (!Layer::init()) return false;
    // The first step runs when the scene's clock starts: the video is asked for once it is up.
    runAction(seq(call([this] { askForVideo(); }), delay(kStaySec), call([this] { leave(); })));
    return true;
}

void Reward_Video::askForVideo() {
    ++listenForReports()->unreported;
    host().playRewardedVideo();
}

void Reward_Video::leave() {
    if (leaving_) return;
    leaving_ = true;
    stopAllActions();
    Director::get().popScene();
}

int Reward_Video::unreportedVideos() {
    auto ledger = currentLedger();
    return ledger ? ledger->unreported : 0;
}

void Reward_Video::gameTestMethod(Node* node, const Value& value) {
    const auto* report = std::get_if<ValueMap>(&value);
    if (!report) return;
    // A duplicate, or a report no video was asked for, grants nothing.
    auto ledger = currentLedger();
    if (!ledger || ledger->unreported <= 0) return;
    --ledger->unreported;

    auto it = report->find(std::string(engine::kReportKey));
    const std::string text = it != report->end() ? it->second : std::string();
    Reward_Video* scene = videoSceneOnTop();
    if (scene && scene->leaving_) scene = nullptr;
    if (scene) {
        auto label = Label::create(text, kResponseFont, kResponseSize);
        label->setPosition(kCanvasCentre);
        scene->addChild(std::move(label), kResponseZ);
    }
    Settings& s = settings();
    if (text == engine::kVideoWatched) {
        privateMessage("showSlot3");
        // The flag and its coins are one commit, as a purchase is: never one without the other.
        SettingsGroup group(s);
        s.setBool(keys::kVideoWatched, true);
        // Added, not set: coins already pending stay.
        s.setInt(keys::kPendingCoins, addCoins(s.getInt(keys::kPendingCoins, 0), kVideoReward));
    } else {
        s.setBool(keys::kVideoWatched, false);
    }
    // A late report leaves the activity underneath where it is.
    if (scene) scene->leave();
}
