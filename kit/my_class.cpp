/*
 * Sets nodes to a starting state, gives them action trees and returns at once, so the visible
 * effect plays out afterwards. In those trees seq orders the steps, together runs a move beside a
 * scale, and call runs a lambda when its step is reached, which is where bursts stop, labels
 * change and the finished-level panel appears. The lambdas hold raw pointers, so the captured
 * nodes must still exist when their step comes.
 */
#include "kit/my_class.h"

#include <array>
#include <string_view>

#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/services/audio.h"
#include "engine/services/random.h"

using namespace engine;

namespace {

constexpr Point kCoinCounter{320, 808};

// Blinks.
constexpr float kBlinkSec = 0.2f;
constexpr float kEyesOpenSec = 1.0f;
constexpr float kOpenCloseStepSec = 0.4f;
constexpr int kOpenCloseRounds = 2;

// Sparkles.
constexpr std::string_view kSparkSound = "m_sparking.mp3";
constexpr std::array<std::string_view, 10> kCheers = {
    "m_random_1.mp3", "m_random_2.mp3", "m_random_3.mp3", "m_random_4.mp3", "m_random_5.mp3",
    "m_random_6.mp3", "m_random_7.mp3", "m_random_8.mp3", "m_random_9.mp3", "m_random_10.mp3"};
constexpr float kSparkSec = 1.0f;
constexpr float kTouchSparkSec = 0.5f;

// Level complete: a 3 s burst, then the panel drops to the centre, bounces up and settles.
constexpr std::string_view kDoneSound = "m_scene_done.mp3";
constexpr float kDoneBurstSec = 3.0f;
constexpr float kPanelInSec = 0.8f;
constexpr Point kPanelBounce{320, 563};
constexpr float kPanelBounceUpSec = 0.2f;
constexpr float kPanelSettleSec = 0.3f;

// Coins.
constexpr std::string_view kCoinSound = "m_coin.mp3";
constexpr float kCoinStartScale = 2.0f;
constexpr float kCoinFlightSec = 0.5f;
constexpr float kCoinBurstSec = 1.0f;

// Coin store and mini-game offer.
constexpr Point kStoreStart{320, -452};
constexpr Point kStoreBounce{320, 558};
constexpr Point kOfferStart{320, 1548};
constexpr Point kOfferBounce{320, 563};
constexpr float kPopupInSec = 0.6f;
constexpr float kPopupBounceSec = 0.2f;
// An offset for moveBy, unlike the absolute points above: the node falls 1000 from wherever it
// stands.
constexpr Point kFallOut{0, -1000};

constexpr Color3 kGrey{128, 128, 128};
constexpr float kGreySec = 0.2f;

}  // namespace

// The last delay holds the second picture for 0.2 s before the loop restarts; without it the first
// picture would replace it at once.
void MyClass::eyeOpenClose(Sprite* sprite, std::string first, std::string second) {
    sprite->runAction(
        repeatForever(seq(showPicture(first), delay(kBlinkSec), showPicture(second), delay(kBlinkSec),
                          showPicture(first), delay(kEyesOpenSec), showPicture(second), delay(kBlinkSec))));
}

void MyClass::OpenClose(Sprite* sprite, std::string first, std::string second) {
    sprite->runAction(
        repeat(seq(showPicture(first), delay(kOpenCloseStepSec), showPicture(second), delay(kOpenCloseStepSec),
                   showPicture(first), delay(kOpenCloseStepSec), showPicture(second), delay(kOpenCloseStepSec)),
               kOpenCloseRounds));
}

void MyClass::Sparking(ParticleSystem* effect, int n) {
    effect->resetSystem();
    audio().playEffect(kSparkSound);
    if (n > 0) {  // with no cheer to pick from, the sparkle alone
        // The draw is below n, and the check against the list covers an n above ten: with n = 12,
        // draws 10 and 11 play the sparkle alone, while n = 5 picks among the first five cheers.
        const int r = engine::random().rand() % n;
        if (r < static_cast<int>(kCheers.size())) audio().playEffect(kCheers[r]);
    }
    effect->runAction(seq(delay(kSparkSec), call([effect] { effect->stopSystem(); })));
}

void MyClass::touchSpark(ParticleSystem* effect) {
    effect->resetSystem();
    effect->runAction(seq(delay(kTouchSparkSec), call([effect] { effect->stopSystem(); })));
}

void MyClass::levelComplete(Node* panel, ParticleSystem* effect) {
    audio().playEffect(kDoneSound);
    effect->resetSystem();
    // The panel is untouched until the burst ends. Its drop starts from wherever the caller placed
    // it, since no start position is set here, unlike in buyCoins.
    effect->runAction(seq(delay(kDoneBurstSec), call([panel, effect] {
        effect->stopSystem();
        // Scaled to 0 before it becomes visible, so it cannot flash at full size.
        panel->setScale(0);
        panel->setVisible(true);
        // Growth ends with the first move at 0.8 s, so the 0.2 s bounce and 0.3 s settling play at
        // full size, 1.3 s in all.
        panel->runAction(together(seq(moveTo(kPanelInSec, kCanvasCentre), moveTo(kPanelBounceUpSec, kPanelBounce),
                                      moveTo(kPanelSettleSec, kCanvasCentre)),
                                  scaleTo(kPanelInSec, 1)));
    })));
}

void MyClass::coins(Node* coin, Label* label, int32_t total) { coins(coin, label, total, kCoinCounter); }

// The flight starts at the coin's current position, and total is shown as given: no coins are
// added here.
void MyClass::coins(Node* coin, Label* label, int32_t total, Point counterAt) {
    coin->setVisible(true);
    coin->setScale(kCoinStartScale);
    audio().playEffect(kCoinSound);
    // Move and shrink both take 0.5 s, so the coin vanishes just as it arrives and the number
    // changes then, not before. The coin stays at the counter, hidden, so it must be placed again
    // before another flight.
    coin->runAction(together(seq(moveTo(kCoinFlightSec, counterAt), call([coin, label, total] {
                                     label->setString(std::to_string(total));
                                     coin->setVisible(false);
                                 })),
                             scaleTo(kCoinFlightSec, 0)));
}

void MyClass::coins(Node* coin, Label* label, ParticleSystem* effect, int32_t total) {
    coin->setVisible(true);
    coin->setScale(kCoinStartScale);
    audio().playEffect(kCoinSound);
    // The label's position is used unconverted for both the burst and the coin, so all three need
    // the same coordinate space. It is read now, so moving the label in mid-flight does not
    // redirect the coin.
    effect->setPosition(label->position());
    coin->runAction(together(seq(moveTo(kCoinFlightSec, label->position()), call([coin, label, effect, total] {
                                     label->setString(std::to_string(total));
                                     coin->setVisible(false);
                                     effect->resetSystem();
                                     effect->runAction(seq(delay(kCoinBurstSec),
                                                           call([effect] { effect->stopSystem(); })));
                                 })),
                             scaleTo(kCoinFlightSec, 0)));
}

void MyClass::buyCoins(Node* panel) {
    panel->setPosition(kStoreStart);
    panel->setScale(0);
    panel->setVisible(true);
    audio().playEffect(kCoinSound);
    // Full size is reached with the centre at 0.6 s; the two bounce moves bring the total to 1 s.
    panel->runAction(together(seq(moveTo(kPopupInSec, kCanvasCentre), moveTo(kPopupBounceSec, kStoreBounce),
                                  moveTo(kPopupBounceSec, kCanvasCentre)),
                              scaleTo(kPopupInSec, 1)));
}

void MyClass::miniGameBtn(Node* show, Node* hide) {
    show->setPosition(kOfferStart);
    show->setScale(0);
    show->setVisible(true);
    show->runAction(together(seq(moveTo(kPopupInSec, kCanvasCentre), moveTo(kPopupBounceSec, kOfferBounce),
                                 moveTo(kPopupBounceSec, kCanvasCentre)),
                             scaleTo(kPopupInSec, 1)));
    // The parameter named hide shadows the action, hence the engine:: prefix. Afterwards the node
    // is left 1000 lower at scale 0, so showing it again needs its position and scale restored as
    // well as its visibility.
    hide->runAction(together(seq(moveBy(kPopupInSec, kFallOut), engine::hide()), scaleTo(kPopupInSec, 0)));
}

void MyClass::ScaleTo(Node* node, float durationSec) { ScaleTo(node, durationSec, 1.0f, 0.9f); }

// The first leg starts from the node's current scale. With the default a of 1.0, a node already at
// scale 1 therefore holds still for the first durationSec before it shrinks.
void MyClass::ScaleTo(Node* node, float durationSec, float a, float b) {
    node->runAction(repeatForever(seq(scaleTo(durationSec, a), scaleTo(durationSec, b))));
}

void MyClass::TintTo(Node* node) { node->runAction(tintTo(kGreySec, kGrey)); }
