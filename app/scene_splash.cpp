/*
 * Shows one picture and leaves by a delayed call on its own layer, with no touch or key handling.
 */
#include "app/scene_splash.h"

#include <string_view>

#include "app/scene_home.h"
#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"

using namespace engine;

namespace {

constexpr std::string_view kSplash = "splash.jpg";
constexpr int kSplashZ = 1;
constexpr float kShowSec = 1.0f;
constexpr float kFadeSec = 1.0f;

}  // namespace

std::unique_ptr<Scene> Scene_Splash::createScene() { return sceneWithLayer<Scene_Splash>(); }

bool Scene_Splash::init() {
    auto splash = Sprite::create(kSplash);
    splash->setPosition(kCanvasCentre);
    // Ownership passes to the layer here; splash_ is only a pointer for looking at the sprite.
    splash_ = addChild(std::move(splash), kSplashZ);
    runAction(seq(delay(kShowSec), call([this] { goHome(); })));
    return true;
}

void Scene_Splash::goHome() { Director::get().replaceScene(Scene_Home::createScene(), kFadeSec); }
