// The bag steps: what each touch movement of a held tool does, the scissors' four cuts, the
// clean-up, the needle's two seams and the category buttons coming in.
#include <algorithm>
#include <string>
#include <vector>

#include "activities/scene_bag_decoration.h"
#include "activities/scene_bag_decoration_layout.h"
#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/services/audio.h"
#include "kit/my_class.h"

using namespace engine;
using namespace bag;

void Scene_Bag_Decoration::onTouchMoved(Point at) {
    if (ironHeld_) ironOver(at);
    if (sprayHeld_) sprayOver(at);
    if (pinHeld_) pinOver(at);
    if (stitch1Held_) needleOver(1, at);
    if (stitch2Held_) needleOver(2, at);
}

// --- Step 1: spraying -------------------------------------------------------------------------------

// The spots are cleaned in order; the spray leaves the finger at the first one it reaches.
void Scene_Bag_Decoration::sprayOver(Point at) {
    spray_->setPosition(at + kGrip);
    for (int d = 0; d < kSpots; ++d) {
        const bool isNext = !spotCleaned_[d] && (d == 0 || spotCleaned_[d - 1]);
        if (!isNext || !dirtRects_[d].containsPoint(at)) continue;
        sprayHeld_ = false;
        spotHands_[d]->setVisible(false);
        spray_->runAction(seq(moveTo(kSprayApproachSec, kDirtSpots[d] + kSprayBeside), call([this, d] {
                                  tailoring::startSpraying(spray_, puffEffect_, dirt_[d]);
                              }),
                              delay(kSprayHoldSec), call([this, d] { spotEnd(d); }),
                              moveTo(kSprayHomeSec, kSprayRest)));
        spray_->runAction(seq(delay(kSprayShrinkWaitSec), scaleTo(kSprayShrinkSec, kToolScale)));
        return;
    }
}

void Scene_Bag_Decoration::spotEnd(int d) {
    clearBusy();
    dirt_[d]->setPosition(kCleanedDirtAway);
    dirtRects_[d] = dirt_[d]->boundingBox();
    spotCleaned_[d] = true;
    puffEffect_->stopSystem();
    audio().stopAllEffects();
    if (d < kSpots - 1) {
        tailoring::startHintPulse(spray_, kSmallToolPulse);
        return;
    }
    sprayDone_ = true;
    tailoring::startHintPulse(iron_, kSmallToolPulse);
}

// --- Step 2: ironing ----------------------------------------------------------------------------------

void Scene_Bag_Decoration::ironOver(Point at) {
    iron_->setPosition(at + kGrip);
    if (!wrinkleRect_.containsPoint(at)) return;
    wrinkleCounter_ -= kWrinkleStep;
    wrinkle_->setOpacity(static_cast<uint8_t>(std::clamp(wrinkleCounter_, 0, kWrinkleFull)));
    sparkleEffect()->setPosition(kIronSparkleAt);
    spotHands_[1]->setVisible(false);
    ironSoundCounter_ += kIronSoundStep;
    if (ironSoundCounter_ % kIronSoundEvery == 0) audio().playEffect(kIronSound);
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
    iron_->runAction(seq(delay(kIronLingerSec), scaleTo(kIronHomeSec, kToolScale)));
}

// The marks fade in even where pins already stand; those marks stay hidden.
void Scene_Bag_Decoration::ironingEnd() {
    if (marksFaded_) return;
    marksFaded_ = true;
    clearBusy();
    for (int k = 0; k < kPins; ++k) {
        auto pop = call([this, k] {
            audio().playEffect(kPopSound);
            if (k == kLastMarkToFade) tailoring::startHintPulse(pinButton_, kBigToolPulse);
        });
        marks_[k]->runAction(seq(delay(kMarkFadeWaitSec[k]), fadeIn(kMarkFadeSec), std::move(pop)));
    }
}

// --- Step 3: pinning ----------------------------------------------------------------------------------

void Scene_Bag_Decoration::pinOver(Point at) {
    const int k = currentIndex_;
    pins_[k]->setPosition(at);
    if (!markRects_[k].containsPoint(at)) return;
    sparkleEffect()->setPosition(kPinMarks[k]);
    markHands_[k]->setVisible(false);
    pinHeld_ = false;
    pins_[k]->runAction(tailoring::settlePin(pins_[k], kPinMarks[k], call([this, k] { pinPlaced(k); })));
    const bool last = std::count(pinPlaced_.begin(), pinPlaced_.end(), true) == kPins - 1;
    if (!last) return;
    pinsDone_ = true;
    clearBusy();
    runAction(seq(delay(kPinsCompleteSec), call([this] { pinsComplete(); })));
}

void Scene_Bag_Decoration::pinPlaced(int k) {
    MyClass::Sparking(sparkleEffect(), kSparkCheers);
    marks_[k]->setVisible(false);
    award(kPinCoins);
    clearBusy();
    pinPlaced_[k] = true;
}

void Scene_Bag_Decoration::pinsComplete() {
    audio().playEffect(kSparkSound);
    tailoring::startRocking(scissors_);
}

// --- Step 4: cutting ----------------------------------------------------------------------------------

// The scissors' rocking goes on during the first cut, until its end stops all their actions.
void Scene_Bag_Decoration::startCut() {
    scissorsBusy_ = true;
    audio().playEffect(kSnipSound, true);
    scissors_->runAction(tailoring::snipping(scissors_));
    const int cut = nextCut();
    audio().playEffect(kSnipSound, true);
    const auto& p = kCutPaths[cut - 1];
    scissors_->runAction(tailoring::followCut(p.path.data(), p.legs, call([this, cut] {
                                                  cut < kCuts ? cutEnd(cut) : lastCutEnd();
                                              })));
    snipEffect_->resetSystem();
}

void Scene_Bag_Decoration::cutEnd(int cut) {
    scissorsBusy_ = false;
    const Scrap& s = kScraps[cut - 1];
    cloth_[s.piece - 1]->runAction(moveBy(kScrapSlideSec, s.by));
    for (int pin : s.pins)
        if (pin != 0) pins_[pin - 1]->runAction(moveBy(kScrapSlideSec, s.by));
    scissors_->stopAllActions();
    if (cut == 1) scissors_->setRotation(0);
    audio().stopAllEffects();
    award(kCutCoins);
    snipEffect_->stopSystem();
    cutStepSelector_[cut - 1] = false;
    cutStepSelector_[cut] = true;
}

// The last scrap falls away and the scissors go home still snipping, silently. The snipping
// sound stops before the cheer, so the cheer is heard.
void Scene_Bag_Decoration::lastCutEnd() {
    scissorsBusy_ = false;
    audio().stopAllEffects();
    MyClass::Sparking(sparkleEffect(), kSparkCheers);
    const Scrap& s = kScraps[kCuts - 1];
    cloth_[s.piece - 1]->runAction(moveBy(kScrapSlideSec, s.by));
    for (int pin : s.pins) pins_[pin - 1]->runAction(moveBy(kScrapSlideSec, s.by));
    cutStepSelector_.fill(false);
    snipEffect_->stopSystem();
    award(kCutCoins);
    scissors_->runAction(seq(moveTo(kScissorsHomeSec, kScissorsHome), delay(kScissorsRestSec),
                             call([this] { cleanUpA(); })));
    scissors_->setRotation(0);
}

// --- Clean-up -------------------------------------------------------------------------------------------

// As at the last cut: silence first, then the sparkle's sound.
void Scene_Bag_Decoration::cleanUpA() {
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

void Scene_Bag_Decoration::cleanUpB() {
    for (ParticleSystem* sparkle : cornerSparkles_) sparkle->stopSystem();
    auto leave = [](float waitSec) { return seq(delay(waitSec), moveTo(kToolLeaveSec, kToolsAway)); };
    spray_->runAction(leave(kSprayLeaveSec));
    iron_->runAction(leave(kIronLeaveSec));
    pinButton_->runAction(leave(kPinButtonLeaveSec));
    scissors_->runAction(seq(leave(kScissorsLeaveSec), call([this] { cleanUpC(); })));
}

// The cloth is ready; the hand points at it until the first fold.
void Scene_Bag_Decoration::cleanUpC() {
    spotHands_[0]->setVisible(true);
    readyToFold_ = true;
}

// --- Steps 6 and 7: the seams -----------------------------------------------------------------------------

void Scene_Bag_Decoration::bringNeedleIn() {
    audio().playEffect(kArrivalSound);
    needle_->runAction(seq(moveTo(kNeedleInSec, kNeedleHome), moveBy(kNeedleBumpSec, kNeedleBump),
                           moveBy(kNeedleBumpSec, kNeedleBump * -1)));
}

void Scene_Bag_Decoration::needleOver(int seam, Point at) {
    needle_->setPosition(at);
    if (!clothRect_.containsPoint(at)) return;
    (seam == 1 ? stitch1Held_ : stitch2Held_) = false;  // busy until the seam is sewn
    spotHands_[0]->setVisible(false);
    if (seam == 1) sparkleEffect()->setPosition(kSeamSparkleAt);
    needle_->runAction(seq(moveTo(kToSeamSec, kSeamStarts[seam - 1]), call([this, seam] { stitchRun(seam); })));
}

// Seven zig-zag pairs up the bag with their clicks, a rest, and the needle's way out.
void Scene_Bag_Decoration::stitchRun(int seam) {
    const int i = seam - 1;
    auto click = [] { return call([] { audio().playEffect(kClick); }); };
    std::vector<ActionPtr> steps;
    for (int pair = 1; pair <= kStitchPairs; ++pair) {
        steps.push_back(moveBy(kStitchSec, kStitchOut[i]));
        if (pair >= kClicksBetweenFrom[i]) steps.push_back(click());
        steps.push_back(moveBy(kStitchSec, kStitchUp[i]));
        if (pair >= kClicksAfterFrom[i]) steps.push_back(click());
        steps.push_back(call([this, seam] { stitch(seam); }));
    }
    steps.push_back(delay(kSeamRestSec));
    steps.push_back(moveTo(kSeamLeaveSec, kSeamLeaveTo[i]));
    steps.push_back(call([this, seam] { stitchEnd(seam); }));
    needle_->runAction(sequence(std::move(steps)));
}

void Scene_Bag_Decoration::stitch(int seam) {
    int& counter = stitchCounters_[seam - 1];
    counter += kStitchStep;
    stitchLines_[seam - 1]->setPercentage(static_cast<float>(counter));
}

void Scene_Bag_Decoration::stitchEnd(int seam) {
    clearBusy();
    if (seam == 1) {
        stitch1Done_ = true;
        needle_->setFlipX(true);
        tailoring::startRocking(needle_);
        MyClass::Sparking(sparkleEffect(), kSeamCheers);
        return;
    }
    stitch2Done_ = true;
    MyClass::Sparking(sparkleEffect(), kSeamCheers);
    auto next = [this] { return call([this] { bringInCategoryButton(); }); };
    runAction(seq(delay(kCategoryInGapSec), next(), delay(kCategoryInGapSec), next(), delay(kCategoryInGapSec),
                  next(), delay(kCategoryInGapSec), delay(kCategoryTailSec)));
}

// --- Step 8: the category buttons come in one after another ---------------------------------------------

void Scene_Bag_Decoration::bringInCategoryButton() {
    ++introCounter_;
    if (introCounter_ < 0 || introCounter_ >= kCategories) return;
    audio().playEffect(kArrivalSound);
    categoryButtons_[introCounter_]->runAction(seq(moveTo(kCategoryInSec, kCategoryHomes[introCounter_]),
                                                   moveBy(kCategoryBumpSec, kCategoryBump),
                                                   moveBy(kCategoryBumpSec, kCategoryBump * -1)));
}
