// The dress steps: what each touch movement of a held tool does, the scissors' four cuts, and
// the clean-up that clears the table for decorating.
#include <algorithm>
#include <string>

#include "activities/scene_dress_decoration.h"
#include "activities/scene_dress_decoration_layout.h"
#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/services/audio.h"
#include "kit/animations.h"
#include "kit/my_class.h"

using namespace engine;
using namespace dress;

// Each held flag is tested on its own. A tool's step clears its flag once the target is reached,
// so later moves of the same touch no longer drag that tool.
void Scene_Dress_Decoration::onTouchMoved(Point at) {
    if (ironHeld_) ironOver(at);
    if (sprayHeld_) sprayOver(at);
    if (pinHeld_) pinOver(at);
}

// --- Step 1: spraying -------------------------------------------------------------------------------

// The spots are cleaned in order; the spray leaves the finger at the first one it reaches.
void Scene_Dress_Decoration::sprayOver(Point at) {
    spray_->setPosition(at + kGrip);
    for (int d = 0; d < kSpots; ++d) {
        // A spot counts only while it is dirty and the one before it is clean: with spot 0 clean
        // and spot 1 dirty, d = 1 passes and d = 2 is skipped even under the finger.
        const bool isNext = !spotCleaned_[d] && (d == 0 || spotCleaned_[d - 1]);
        if (!isNext || !dirtRects_[d].containsPoint(at)) continue;
        sprayHeld_ = false;
        spotHands_[d]->setVisible(false);
        // sprayHeld_ is already false, so the finger cannot pull against this sequence. spotEnd
        // finishes the spot after its own hold time, before the spray travels home.
        spray_->runAction(seq(moveTo(kSprayApproachSec, kDirtSpots[d] + kSprayBeside),
                              call([this, d] { sprayingStart(d); }), delay(kSprayHoldSec[d]),
                              call([this, d] { spotEnd(d); }), moveTo(kSprayHomeSec, kSprayRest)));
        spray_->runAction(seq(delay(kSprayShrinkWaitSec), scaleTo(kSprayShrinkSec, kToolScale)));
        return;
    }
}

void Scene_Dress_Decoration::sprayingStart(int d) { tailoring::startSpraying(spray_, puffEffect_, dirt_[d]); }

void Scene_Dress_Decoration::spotEnd(int d) {
    clearBusy();
    dirt_[d]->setPosition(kCleanedDirtAway);
    // The stored rect does not follow the sprite, so it is taken again after the move.
    dirtRects_[d] = dirt_[d]->boundingBox();
    spotCleaned_[d] = true;
    puffEffect_->stopSystem();
    audio().stopAllEffects();
    // While a spot remains, the spray pulses again and sprayOver now accepts d + 1. After the last
    // spot the hint passes to the iron.
    if (d < kSpots - 1) {
        tailoring::startHintPulse(spray_, kSmallToolPulse);
        return;
    }
    sprayDone_ = true;
    tailoring::startHintPulse(iron_, kSmallToolPulse);
}

// --- Step 2: ironing ----------------------------------------------------------------------------------

void Scene_Dress_Decoration::ironOver(Point at) {
    iron_->setPosition(at + kGrip);
    if (!wrinkleRect_.containsPoint(at)) return;
    wrinkleCounter_ -= kWrinkleStep;
    // The clamp comes before the cast because the counter can step below 0: -5 cast straight to
    // uint8_t would be 251, nearly opaque.
    wrinkle_->setOpacity(static_cast<uint8_t>(std::clamp(wrinkleCounter_, 0, kWrinkleFull)));
    sparkleEffect()->setPosition(kIronSparkleAt);
    spotHands_[1]->setVisible(false);
    ironSoundCounter_ += kIronSoundStep;
    if (ironSoundCounter_ % kIronSoundEvery == 0) audio().playEffect(kIronSound);
    // Above the threshold a move over the wrinkle only fades it by one step. At the threshold the
    // remainder is dropped at once and the step completes.
    if (wrinkleCounter_ > kWrinkleSmoothAt) return;

    wrinkleCounter_ = 0;
    wrinkle_->setOpacity(0);
    ironDone_ = true;
    wrinkle_->setPosition(kSmoothWrinkleAway);
    wrinkleRect_ = wrinkle_->boundingBox();
    MyClass::Sparking(sparkleEffect(), kSparkCheers);
    award(kIronCoins);
    ironHeld_ = false;  // busy until the iron is back on the tray
    iron_->runAction(seq(delay(kIronLingerSec), moveTo(kIronHomeSec, kIronTray), call([this] { ironingEnd(); })));
    // Same wait and duration as the move, so the iron reaches its tray size just as it reaches the
    // tray.
    iron_->runAction(seq(delay(kIronLingerSec), scaleTo(kIronHomeSec, kToolScale)));
}

void Scene_Dress_Decoration::ironingEnd() {
    clearBusy();
    for (int k = 0; k < kPins; ++k)
        marks_[k]->runAction(seq(delay(kMarkFadeWaitSec[k]), fadeIn(kMarkFadeSec),
                                 call([] { audio().playEffect(kPopSound); })));
}

// --- Step 3: pinning ----------------------------------------------------------------------------------

void Scene_Dress_Decoration::pinOver(Point at) {
    const int k = currentIndex_;
    pins_[k]->setPosition(at);
    if (!markRects_[k].containsPoint(at)) return;
    sparkleEffect()->setPosition(kPinMarks[k]);
    markHands_[k]->setVisible(false);
    pinHeld_ = false;
    pins_[k]->runAction(tailoring::settlePin(pins_[k], kPinMarks[k], call([this, k] { pinPlaced(k); })));
    // pinPlaced_[k] is set only when the settling motion ends, so this pin is not in the count
    // yet: it is the last one when the other kPins - 1 are all placed.
    const bool last = std::count(pinPlaced_.begin(), pinPlaced_.end(), true) == kPins - 1;
    if (!last) return;
    pinsDone_ = true;
    clearBusy();
    runAction(seq(delay(kPinsCompleteSec), call([this] { pinsComplete(); })));
}

void Scene_Dress_Decoration::pinPlaced(int k) {
    MyClass::Sparking(sparkleEffect(), kSparkCheers);
    marks_[k]->setVisible(false);
    award(kPinCoins);
    clearBusy();
    pinPlaced_[k] = true;
}

void Scene_Dress_Decoration::pinsComplete() {
    audio().playEffect(kSparkSound);
    tailoring::startBreathing(scissors_, kScissorsPulse);
}

// --- Step 4: cutting ----------------------------------------------------------------------------------

void Scene_Dress_Decoration::startCut() {
    scissorsBusy_ = true;
    audio().playEffect(kSnipSound, true);
    scissors_->setScale(1);
    // The breathing pulse has to end before the snipping and the path start; stopping the actions
    // any later would cancel those too.
    scissors_->stopAllActions();
    scissors_->runAction(tailoring::snipping(scissors_));
    const int cut = nextCut();
    audio().playEffect(kSnipSound, true);
    const auto& p = kCutPaths[cut - 1];
    // The path runs beside the snipping, and its end picks the handler: cutEnd switches on the
    // step after its own, which the last cut does not have.
    scissors_->runAction(tailoring::followCut(p.path.data(), p.legs, call([this, cut] {
                                                  cut < kCuts ? cutEnd(cut) : lastCutEnd();
                                              })));
    snipEffect_->resetSystem();
}

// Cuts, pieces and pins are numbered from 1, the arrays from 0: cut 2 reads kScraps[1], clears
// cutStepSelector_[1] and sets cutStepSelector_[2], the entry of cut 3.
void Scene_Dress_Decoration::cutEnd(int cut) {
    scissorsBusy_ = false;
    const Scrap& s = kScraps[cut - 1];
    cloth_[s.piece - 1]->runAction(moveBy(kScrapSlideSec, s.pieceBy));
    pins_[s.pin - 1]->runAction(moveBy(kScrapSlideSec, s.pinBy));
    scissors_->stopAllActions();
    if (kCutSquaresScissors[cut - 1]) scissors_->setRotation(0);
    audio().stopAllEffects();
    award(kCutCoins);
    snipEffect_->stopSystem();
    cutStepSelector_[cut - 1] = false;
    cutStepSelector_[cut] = true;
}

// The last scrap falls away and the scissors go home still snipping, silently. The snipping
// sound stops before the cheer, so the cheer is heard.
void Scene_Dress_Decoration::lastCutEnd() {
    scissorsBusy_ = false;
    audio().stopAllEffects();
    MyClass::Sparking(sparkleEffect(), kSparkCheers);
    const Scrap& s = kScraps[kCuts - 1];
    cloth_[s.piece - 1]->runAction(moveBy(kScrapSlideSec, s.pieceBy));
    pins_[s.pin - 1]->runAction(moveBy(kScrapSlideSec, s.pinBy));
    cutStepSelector_.fill(false);
    snipEffect_->stopSystem();
    award(kCutCoins);
    // Unlike cutEnd, nothing stops the scissors' actions here, so the snipping motion can go on
    // through the trip and the rest until cleanUpA ends it.
    scissors_->runAction(seq(moveTo(kScissorsHomeSec, kScissorsTray), delay(kScissorsRestSec),
                             call([this] { cleanUpA(); })));
    scissors_->setRotation(0);
}

// --- Clean-up -------------------------------------------------------------------------------------------

// As at the last cut: silence first, then the sparkle's sound.
void Scene_Dress_Decoration::cleanUpA() {
    for (ParticleSystem* sparkle : cornerSparkles_) sparkle->resetSystem();
    scissors_->stopAllActions();
    audio().stopAllEffects();
    audio().playEffect(kSparkSound);
    for (Sprite* pin : pins_) pin->runAction(fadeOut(kScrapFadeSec));
    for (int n : kFadingPieces) {
        Sprite* piece = cloth_[n - 1];
        // The final listed piece carries the callback, so cleanUpB follows once, when the fade is
        // over. The test compares piece numbers, so that number must not appear twice in
        // kFadingPieces.
        if (n == kFadingPieces.back())
            piece->runAction(seq(fadeOut(kScrapFadeSec), call([this] { cleanUpB(); })));
        else
            piece->runAction(fadeOut(kScrapFadeSec));
    }
}

void Scene_Dress_Decoration::cleanUpB() {
    for (ParticleSystem* sparkle : cornerSparkles_) sparkle->stopSystem();
    auto leave = [](float waitSec) { return seq(delay(waitSec), moveTo(kToolLeaveSec, kToolsAway)); };
    spray_->runAction(leave(kSprayLeaveSec));
    iron_->runAction(leave(kIronLeaveSec));
    pinButton_->runAction(leave(kPinButtonLeaveSec));
    // The scissors' departure alone leads on to cleanUpC; the other tools are gone by then only if
    // their waits are no longer than kScissorsLeaveSec.
    scissors_->runAction(seq(leave(kScissorsLeaveSec), call([this] { cleanUpC(); })));
}

// Each button has its own wait. The bump and its negative cancel out, so the button ends exactly
// at its home.
void Scene_Dress_Decoration::cleanUpC() {
    for (int c = 0; c < kCategories; ++c)
        categoryButtons_[c]->runAction(seq(delay(kCategoryInWaitSec[c]), moveTo(kCategoryInSec, kCategoryHomes[c]),
                                           call([] { audio().playEffect(kArrivalSound); }),
                                           moveBy(kCategoryBumpSec, kCategoryBump),
                                           moveBy(kCategoryBumpSec, kCategoryBump * -1)));
}
