/*
 * Pops a card up over a veil, with the scene below still showing, and removes it again. The stay
 * timer, a tap and the back key all end in close(), which shrinks the card and pops the scene only
 * once the shrink is done.
 */
#include "bridge/no_video_card.h"

#include "engine/core/action.h"
#include "engine/core/color_rect.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/services/audio.h"

using namespace engine;

namespace {

constexpr Color4 kVeil{40, 24, 48, 110};
constexpr std::string_view kCard = "c_no_video.png";
constexpr Point kCardAt = engine::kCanvasCentre;
constexpr float kPopSec = 0.2f, kSettleSec = 0.1f;
constexpr float kOvershoot = 1.08f;
constexpr float kAwaySec = 0.15f;
constexpr std::string_view kSound = "m_no_video.mp3";

}  // namespace

std::unique_ptr<Scene> NoVideoCard::createScene() {
    auto scene = sceneWithLayer<NoVideoCard>();
    scene->setShowsSceneBelow(true);
    return scene;
}

bool NoVideoCard::init() {
    if (!Layer::init()) return false;
    addChild(ColorRect::create(kVeil, {kCanvasWidth, kCanvasHeight}));
    auto card = Sprite::create(kCard);
    card->setPosition(kCardAt);
    card->setScale(0);
    card_ = addChild(std::move(card), 1);
    // Grows past full size, then settles: 0 to 1.08 in 0.2 s, back to 1 by 0.3 s.
    card_->runAction(seq(scaleTo(kPopSec, kOvershoot), scaleTo(kSettleSec, 1.0f)));
    audio().playEffect(kSound);
    runAction(seq(delay(kStaySec), call([this] { close(); })));

    TouchListener tap;
    tap.began = [](const Touch&) { return true; };
    tap.ended = [this](const Touch&) { close(); };
    addTouchListener(std::move(tap));
    addKeyListener({[this](Key k) {
        if (k == Key::Back) close();
    }});
    return true;
}

void NoVideoCard::close() {
    // Without this, another tap during the 0.15 s shrink would restart it and put off the pop.
    if (closing_) return;
    closing_ = true;
    stopAllActions();
    // An early tap can find the pop-in still running, and both would set the card's scale.
    card_->stopAllActions();
    card_->runAction(seq(scaleTo(kAwaySec, 0.0f), call([] { Director::get().popScene(); })));
}
