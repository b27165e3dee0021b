/*
 * Runs a timed entrance, then turns one tap into a stored level and a scene change. The
 * character's slide ends by calling showButtons, which creates the buttons at scale 0 and starts
 * the pops; takeTouchRects then records the tappable areas and opens the gate that onTouchBegan
 * checks. The first hit sets chosen_, which shuts out later ones. The waits run as actions on the
 * layer or its children, so onBackKey can cancel them by stopping those actions.
 */
#include "app/scene_selection.h"

#include <string_view>

#include "app/scene_home.h"
#include "app/scene_loading.h"
#include "bridge/private_message.h"
#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/services/audio.h"
#include "engine/services/settings.h"
#include "kit/keys.h"
#include "kit/my_class.h"

using namespace engine;

namespace {

constexpr std::string_view kClick = "m_click.mp3";

// Section buttons: button k stands for "level" k - 1.
constexpr std::string_view kButtons[] = {"ss_btn_1.png", "ss_btn_2.png", "ss_btn_3.png",
                                         "ss_btn_4.png", "ss_btn_5.png", "ss_btn_6.png"};
constexpr Point kButtonAt[] = {{140, 848}, {500, 848}, {130, 548}, {507, 548}, {140, 238}, {500, 238}};
constexpr int kButtonZ = 5;

// Background and the character sliding in from the right, blinking and smiling.
constexpr std::string_view kBackground = "ss_bg.jpg";
constexpr std::string_view kCharacter = "ss_chr.png";
// The y matches kFaceAt and only x is off to the right, so the slide in is level.
constexpr Point kCharacterStart{960, 548};
constexpr std::string_view kEyesOpen = "ss_eyes_open.png";
constexpr std::string_view kEyesClosed = "ss_eyes_close.png";
constexpr std::string_view kMouth = "ss_lips_smile.png";
constexpr Point kFaceAt{320, 548};  // in the character's own points
constexpr float kCharacterInSec = 2.0f;
constexpr float kButtonsAfterCharacterSec = 0.5f;

// The sparkle on the chosen section, and the voice asking to choose.
constexpr std::string_view kSparkle = "p_done.plist";
constexpr int kSparkleZ = 50;
constexpr float kVoiceSec = 1.0f;
constexpr std::string_view kVoice = "m_select.mp3";

// Popping the buttons: one every 0.3 s, each growing and bouncing; touches count 1 s after the last.
constexpr float kPopGapSec = 0.3f;
// Counted from the start of the last pop, which takes 0.4 + 3 x 0.1 = 0.7 s, so the buttons have
// been at full size for about 0.3 s when their boxes are read.
constexpr float kRectsAfterPopsSec = 1.0f;
constexpr float kPopSec = 0.4f;
constexpr float kBounceSec = 0.1f;
constexpr float kBounceScale = 0.9f;
constexpr std::string_view kPopSound = "m_popUp.mp3";
constexpr std::string_view kButtonSound = "m_btn.mp3";

// Leaving.
constexpr float kChosenToLoadingSec = 2.0f;
constexpr float kLoadingFadeSec = 0.8f;
constexpr float kHomeFadeSec = 1.0f;
constexpr float kBackLockSec = 1.0f;

}  // namespace

std::unique_ptr<Scene> Scene_Selection::createScene() { return sceneWithLayer<Scene_Selection>(); }

bool Scene_Selection::init() {
    privateMessage("cacheSlot2");

    auto background = Sprite::create(kBackground);
    background->setPosition(kCanvasCentre);
    addChild(std::move(background), 1);

    auto character = Sprite::create(kCharacter);
    character->setPosition(kCharacterStart);
    auto eyes = Sprite::create(kEyesOpen);
    eyes->setPosition(kFaceAt);
    // The raw pointer has to be taken here, while eyes still owns the sprite; the move into
    // addChild leaves eyes null.
    MyClass::eyeOpenClose(eyes.get(), std::string(kEyesOpen), std::string(kEyesClosed));
    character->addChild(std::move(eyes), 2);
    auto mouth = Sprite::create(kMouth);
    mouth->setPosition(kFaceAt);
    character->addChild(std::move(mouth), 1);
    // The buttons don't exist until this sequence ends, 2 + 0.5 = 2.5 s after it starts.
    character->runAction(
        seq(moveTo(kCharacterInSec, kCanvasCentre), delay(kButtonsAfterCharacterSec), call([this] { showButtons(); })));
    addChild(std::move(character), 1);

    auto sparkle = ParticleSystem::create(kSparkle);
    // Kept stopped so that nothing sparkles before a choice; onTouchBegan moves it to the finger
    // and restarts it.
    sparkle->stopSystem();
    sparkle_ = addChild(std::move(sparkle), kSparkleZ);

    runAction(seq(delay(kVoiceSec), call([] { audio().playEffect(kVoice); })));

    TouchListener touches;
    touches.began = [this](const Touch& t) { return onTouchBegan(t.location); };
    addTouchListener(std::move(touches));
    addKeyListener({[this](Key key) {
        if (key == Key::Back) onBackKey();
    }});
    return true;
}

// --- Building --------------------------------------------------------------------------------------

void Scene_Selection::showButtons() {
    for (size_t i = 0; i < buttons_.size(); ++i) {
        auto button = Sprite::create(kButtons[i]);
        button->setPosition(kButtonAt[i]);
        button->setScale(0);
        buttons_[i] = addChild(std::move(button), kButtonZ);
    }
    // Each round waits before it pops, so the first button starts 0.3 s after this call and the
    // sixth at 1.8 s; the touch areas are taken at 2.8 s.
    runAction(seq(repeat(seq(delay(kPopGapSec), call([this] { popButton(); })), static_cast<int>(buttons_.size())),
                  delay(kRectsAfterPopsSec), call([this] { takeTouchRects(); })));
}

// The counter starts at -1 and is raised first, so the first call pops button 0 and the sixth pops
// button 5. A further call would return without touching the array.
void Scene_Selection::popButton() {
    ++popCounter_;
    if (popCounter_ >= static_cast<int>(buttons_.size())) return;
    buttons_[popCounter_]->runAction(seq(scaleTo(kPopSec, 1), call([] {
                                             audio().playEffect(kPopSound);
                                             audio().playEffect(kButtonSound);
                                         }),
                                         scaleTo(kBounceSec, kBounceScale), scaleTo(kBounceSec, 1),
                                         scaleTo(kBounceSec, 1)));
}

// Must run after the pops: the buttons begin at scale 0, and a box read before they finish would
// not match what the player sees.
void Scene_Selection::takeTouchRects() {
    for (size_t i = 0; i < buttons_.size(); ++i) touchRects_[i] = buttons_[i]->boundingBox();
    rectsTaken_ = true;
}

// --- Handlers ------------------------------------------------------------------------------------

bool Scene_Selection::onTouchBegan(Point at) {
    // Comes before the gate, so a touch during the entrance still silences the voice or a pop
    // sound even though it chooses nothing.
    audio().stopAllEffects();
    if (!rectsTaken_) return true;
    for (size_t i = 0; i < buttons_.size(); ++i) {
        Sprite* button = buttons_[i];
        // chosen_ is tested inside the loop too, so once one button is hit the remaining ones are
        // skipped and a single touch can't choose twice.
        if (chosen_ || !touchRects_[i].containsPoint(at) || !button->isVisible()) continue;
        audio().playEffect(kClick);
        chosen_ = true;
        sparkle_->setPosition(at);
        sparkle_->resetSystem();
        // Has to come before the runAction below, or it would cancel the wait that leads to the
        // loading screen.
        button->stopAllActions();
        // The index is stored as it is: tapping the third button writes 2.
        settings().setInt(keys::kLevel, static_cast<int32_t>(i));
        // The wait runs on the button rather than the layer; onBackKey reaches it through its loop
        // over the children.
        button->runAction(seq(delay(kChosenToLoadingSec), call([] {
                                  Director::get().replaceScene(Scene_Loading::createScene(), kLoadingFadeSec);
                              })));
    }
    return true;
}

// The back key goes home; it also calls off a chosen section still on its way to loading.
void Scene_Selection::onBackKey() {
    if (backLocked_) return;
    // Set at once so that a second press during the fade can't start another change to the home
    // screen.
    backLocked_ = true;
    audio().playEffect(kClick);
    privateMessage("showSlot1");
    // The voice, the character and the pops still to come stay behind: they would play over the home screen.
    stopAllActions();
    // Stopping the layer's actions covers the voice and the pop timer; the character's slide and a
    // chosen button's wait belong to the children.
    for (const auto& child : children()) child->stopAllActions();
    Director::get().replaceScene(Scene_Home::createScene(), kHomeFadeSec);
    // Started after stopAllActions, which would otherwise remove it and leave the lock set. The
    // lock lasts 1 s, as long as the fade.
    runAction(seq(delay(kBackLockSec), call([this] { backLocked_ = false; })));
}
