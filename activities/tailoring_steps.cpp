// The tailoring steps: what each touch movement of a held tool does, the scissors' four cuts, and
// the clean-up that clears the table for what the scene does next.
#include <algorithm>
#include <string>

#include "activities/tailoring.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/services/audio.h"
#include "kit/my_class.h"

using namespace engine;
using namespace tailoring;

void Tailoring::touchMoved(Point at) {
    if (ironHeld_) ironOver(at);
    if (sprayHeld_) sprayOver(at);
    if (pinHeld_) pinOver(at);
}

// --- Step 1: spraying -------------------------------------------------------------------------------

// The spots are cleaned in order; the spray leaves the finger at the first one it reaches.
void Tailoring::sprayOver(Point at) {
    spray_->setPosition(at + kGrip);
    for (int d = 0; d < kSpots; ++d) {
        if (d != progress(Stage::Spray) || !dirtRects_[d].containsPoint(at)) continue;
        sprayHeld_ = false;
        spotHands_[d]->setVisible(false);
        spray_->runAction(seq(moveTo(kSprayApproachSec, kDirtSpots[d] + kSprayBeside),
                              call([this, d] { startSpraying(spray_, puffEffect_, dirt_[d]); }),
                              delay(layout_.sprayHoldSec[d]), call([this, d] { spotEnd(d); }),
                              moveTo(kSprayHomeSec, kSprayRest)));
        spray_->runAction(seq(delay(kSprayShrinkWaitSec), scaleTo(kSprayShrinkSec, kToolScale)));
        return;
    }
}

void Tailoring::spotEnd(int d) {
    frame_.clearBusy();
    dirt_[d]->setPosition(kCleanedDirtAway);
    dirtRects_[d] = dirt_[d]->boundingBox();
    ++progress(Stage::Spray);
    puffEffect_->stopSystem();
    audio().stopAllEffects();
    frame_.noteProgress();  // a spot sprayed clean is something to take a photo of
    if (d < kSpots - 1) {
        startHintPulse(spray_, kSmallToolPulse);
        return;
    }
    startHintPulse(iron_, kSmallToolPulse);
}

// --- Step 2: ironing ----------------------------------------------------------------------------------

void Tailoring::ironOver(Point at) {
    iron_->setPosition(at + kGrip);
    const int smoothed = rubbing::rubTargets(ironRub_, {layout_.ironSoundEvery, kIronSound},
                                             std::span<const Rect>(&wrinkleRect_, 1), std::span(&wrinkleLevel_, 1),
                                             wrinkleSmooth_, 1, at, [this] {
                                                 frame_.sparkleEffect()->setPosition(kIronSparkleAt);
                                                 spotHands_[1]->setVisible(false);
                                             });
    if (smoothed == 0) return;

    ++progress(Stage::Iron);
    wrinkle_->setPosition(kSmoothWrinkleAway);
    wrinkleRect_ = wrinkle_->boundingBox();
    MyClass::Sparking(frame_.sparkleEffect(), kSparkCheers);
    frame_.award(kIronCoins);
    ironHeld_ = false;  // busy until the iron is back on the tray
    iron_->runAction(seq(delay(kIronLingerSec), moveTo(kIronHomeSec, kIronTray), call([this] { ironingEnd(); })));
    iron_->runAction(seq(delay(kIronLingerSec), scaleTo(kIronHomeSec, kToolScale)));
}

// The marks fade in even where pins already stand; those marks stay hidden. Where the pins
// went on first, the scissors have waited for the ironing and now hint; the pin button, with
// nothing left to give, does not.
void Tailoring::ironingEnd() {
    if (marksFaded_) return;
    marksFaded_ = true;
    frame_.clearBusy();
    hintScissors();
    for (int k = 0; k < kPins; ++k) {
        const bool hints = layout_.pinButtonHintsAfterMarks && k == kLastMarkToFade;
        auto pop = call([this, hints] {
            audio().playEffect(kPopSound);
            if (hints && !isDone(Stage::Pins)) startHintPulse(pinButton_, kBigToolPulse);
        });
        marks_[k]->runAction(seq(delay(kMarkFadeWaitSec[k]), fadeIn(kMarkFadeSec), std::move(pop)));
    }
}

// --- Step 3: pinning ----------------------------------------------------------------------------------

void Tailoring::pinOver(Point at) {
    const int k = heldPin_;
    pins_[k]->setPosition(at);
    if (!markRects_[k].containsPoint(at)) return;
    frame_.sparkleEffect()->setPosition(kPinMarks[k]);
    markHands_[k]->setVisible(false);
    pinHeld_ = false;
    pins_[k]->runAction(settlePin(pins_[k], kPinMarks[k], call([this, k] { pinPlaced(k); })));
    if (++progress(Stage::Pins) < kPins) return;
    frame_.clearBusy();
    scene_.runAction(seq(delay(kPinsCompleteSec), call([this] { pinsComplete(); })));
}

void Tailoring::pinPlaced(int k) {
    MyClass::Sparking(frame_.sparkleEffect(), kSparkCheers);
    marks_[k]->setVisible(false);
    frame_.award(kPinCoins);
    frame_.clearBusy();
    pinPlaced_[k] = true;
}

void Tailoring::pinsComplete() {
    audio().playEffect(kSparkSound);
    hintScissors();
}

// The scissors hint only once they cut, after the pins and the ironing, and not once a quick tap
// has started the first cut.
void Tailoring::hintScissors() {
    if (isOpen(Stage::Cuts) && progress(Stage::Cuts) == 0 && !scissorsBusy_) startHint(scissors_, layout_.scissorsHint);
}

// --- Step 4: cutting ----------------------------------------------------------------------------------

// Where the first cut keeps the scissors' hint, it rocks them on their path until its end stops
// all their actions.
void Tailoring::startCut() {
    scissorsBusy_ = true;
    snipSounds_[0] = audio().playEffect(kSnipSound, kLooped);
    if (layout_.cutStopsHint) {
        scissors_->setScale(1);
        scissors_->stopAllActions();
    }
    scissors_->runAction(snipping(scissors_));
    const int cut = nextCut();
    snipSounds_[1] = audio().playEffect(kSnipSound, kLooped);
    scissors_->runAction(followCut(layout_.cutPaths[cut - 1], call([this, cut] {
                                       cut < kCuts ? cutEnd(cut) : lastCutEnd();
                                   })));
    snipEffect_->resetSystem();
}

void Tailoring::slideScrap(int cut) {
    const Scrap& s = layout_.scraps[cut - 1];
    cloth_[s.piece - 1]->runAction(moveBy(kScrapSlideSec, s.pieceBy));
    for (int pin : s.pins)
        if (pin != 0) pins_[pin - 1]->runAction(moveBy(kScrapSlideSec, s.pinBy));
}

void Tailoring::cutEnd(int cut) {
    scissorsBusy_ = false;
    slideScrap(cut);
    scissors_->stopAllActions();
    if (layout_.cutSquaresScissors[cut - 1]) scissors_->setRotation(0);
    audio().stopAllEffects();
    frame_.award(kCutCoins);
    snipEffect_->stopSystem();
    ++progress(Stage::Cuts);
}

// The last scrap falls away and the scissors go home still snipping, silently. The snipping
// sound stops before the cheer, so the cheer is heard.
void Tailoring::lastCutEnd() {
    scissorsBusy_ = false;
    audio().stopAllEffects();
    MyClass::Sparking(frame_.sparkleEffect(), kSparkCheers);
    slideScrap(kCuts);
    ++progress(Stage::Cuts);
    snipEffect_->stopSystem();
    frame_.award(kCutCoins);
    scissors_->runAction(seq(moveTo(kScissorsHomeSec, layout_.scissorsHome), delay(kScissorsRestSec),
                             call([this] { cleanUpA(); })));
    scissors_->setRotation(0);
}

// --- Clean-up -------------------------------------------------------------------------------------------

// As at the last cut: silence first, then the sparkle's sound.
void Tailoring::cleanUpA() {
    for (ParticleSystem* sparkle : cornerSparkles_) sparkle->resetSystem();
    scissors_->stopAllActions();
    audio().stopAllEffects();
    audio().playEffect(kSparkSound);
    for (Sprite* pin : pins_) pin->runAction(fadeOut(kScrapFadeSec));
    for (int n : kFadingPieces) {
        Sprite* piece = cloth_[n - 1];
        if (n == kFadingPieces.back())
            piece->runAction(seq(fadeOut(kScrapFadeSec), call([this] { cleanUpB(); })));
        else
            piece->runAction(fadeOut(kScrapFadeSec));
    }
}

void Tailoring::cleanUpB() {
    for (ParticleSystem* sparkle : cornerSparkles_) sparkle->stopSystem();
    auto leave = [](float waitSec) { return seq(delay(waitSec), moveTo(kToolLeaveSec, kToolsAway)); };
    spray_->runAction(leave(kSprayLeaveSec));
    iron_->runAction(leave(kIronLeaveSec));
    pinButton_->runAction(leave(kPinButtonLeaveSec));
    scissors_->runAction(seq(leave(kScissorsLeaveSec), call([this] { callbacks_.toolsGone(); })));
}
