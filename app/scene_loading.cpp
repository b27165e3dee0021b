/*
 * Shows a progress bar that runs on a fixed clock, not on the progress of any work, and then opens
 * the activity picked by the stored level. init builds the nodes, takes the first step and queues
 * the rest as one sequence on the layer: advance moves the bar, a message goes out through the
 * bridge, and route changes the scene.
 */
#include "app/scene_loading.h"

#include <array>
#include <string_view>

#include "activities/scene_bag_decoration.h"
#include "activities/scene_designer.h"
#include "activities/scene_dress_decoration.h"
#include "activities/scene_fancy_make_up.h"
#include "activities/scene_shoes_decoration.h"
#include "activities/scene_washing.h"
#include "bridge/private_message.h"
#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/services/settings.h"
#include "kit/keys.h"

using namespace engine;

namespace {

// Pictures.
constexpr std::string_view kBackground = "sl_bg.jpg";
constexpr std::string_view kShoes = "sl_shoes.png";
constexpr Point kShoesAt{320, 448};
constexpr float kRockDegrees = 5;
constexpr float kRockSec = 0.4f;
constexpr std::string_view kBarFrame = "sl_bar_bg.png";
constexpr Point kBarFrameAt{320, 528};
constexpr std::string_view kBar = "sl_bar.png";
constexpr Point kBarAt{93, 478};  // bottom-left corner
constexpr int kFrontZ = 5;        // shoes and frame above the bar

// The bar's clock: a tenth at once, eight more at half-second steps, a 2 s hold, the last tenth.
constexpr int kStepPercent = 10;
constexpr float kStepSec = 0.5f;
constexpr int kQuickSteps = 8;
constexpr float kHoldSec = 2.0f;
constexpr float kRouteAfterAdSec = 0.5f;
constexpr float kRouteFadeSec = 0.8f;

// The activity of each section, by stored "level".
constexpr std::array<SceneFactory, 6> kActivities = {
    &Scene_Designer::createScene,       &Scene_Washing::createScene,          &Scene_Dress_Decoration::createScene,
    &Scene_Bag_Decoration::createScene, &Scene_Shoes_Decoration::createScene, &Scene_FancyMakeUp::createScene};

}  // namespace

std::unique_ptr<Scene> Scene_Loading::createScene() { return sceneWithLayer<Scene_Loading>(); }

bool Scene_Loading::init() {
    auto background = Sprite::create(kBackground);
    background->setPosition(kCanvasCentre);
    addChild(std::move(background), 0);

    auto shoes = Sprite::create(kShoes);
    shoes->setPosition(kShoesAt);
    shoes->runAction(repeatForever(seq(rotateTo(kRockSec, kRockDegrees), rotateTo(kRockSec, -kRockDegrees))));
    addChild(std::move(shoes), kFrontZ);

    auto frame = Sprite::create(kBarFrame);
    frame->setPosition(kBarFrameAt);
    addChild(std::move(frame), kFrontZ);

    auto bar = ProgressBar::create(kBar);
    bar->setAnchorPoint({0, 0});
    bar->setPosition(kBarAt);
    // With 1 across and 0 up the fill changes in width only, and the midpoint's x of 0 ties it to
    // the left edge.
    bar->setBarChangeRate({1, 0});
    bar->setMidpoint({0, 0.1f});
    bar_ = addChild(std::move(bar), 0);

    // bar_ must be set by now, because advance writes to it.
    advance();
    // The bar stands at 10 from the call above, reaches 90 after eight steps at 4 s and 100 at 6
    // s. The message follows at once, and route runs at 6.5 s.
    runAction(seq(repeat(seq(delay(kStepSec), call([this] { advance(); })), kQuickSteps),
                  delay(kHoldSec), call([this] { advance(); }),
                  call([] { privateMessage("showSlot2"); }),
                  delay(kRouteAfterAdSec), call([this] { route(); })));
    return true;
}

void Scene_Loading::advance() {
    progress_ += kStepPercent;
    bar_->setPercentage(static_cast<float>(progress_));
}

void Scene_Loading::route() {
    const int32_t level = settings().getInt(keys::kLevel, 0);
    // level is the index into kActivities, which ties the order of that table to the stored
    // values: 0, also used when nothing is stored, opens Scene_Designer and 5 opens
    // Scene_FancyMakeUp. For a value outside 0 to 5 no scene is created.
    if (level < 0 || level >= static_cast<int32_t>(kActivities.size())) return;
    Director::get().replaceScene(kActivities[level](), kRouteFadeSec);
}
