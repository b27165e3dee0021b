// The grooming steps of the make-up scene: what each touch movement of a held tool does to the
// face, and what follows when a step is done.
#include <algorithm>

#include "activities/scene_fancy_make_up.h"
#include "activities/scene_fancy_make_up_layout.h"
#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/services/audio.h"
#include "kit/animations.h"
#include "kit/my_class.h"

using namespace engine;
using namespace makeup;

namespace {

uint8_t opacityOf(int level) { return static_cast<uint8_t>(std::clamp(level, 0, kFull)); }

}  // namespace

void Scene_FancyMakeUp::onTouchMoved(Point at) {
    if (machineHeld_) machine_->setPosition(at + kMachineGrip);
    if (steamerHeld_) steamer_->setPosition(at + kSteamerGrip);
    if (towelHeld_) towel_->setPosition(at + kTowelGrip);
    if (tweezersHeld_[0] || tweezersHeld_[1]) tweezers_->setPosition(at + kTweezersGrip);

    if (machineHeld_) shaveFace(at + kWorkingReach);
    if (steamerHeld_) steamFace(at + kWorkingReach);
    if (towelHeld_) dryFace(at);
    for (int i = 0; i < 2; ++i)
        if (tweezersHeld_[i]) reachEyebrow(i, at);
}

// Every hit raises the shared rub counter; a sound on every fourth.
void Scene_FancyMakeUp::rub(std::string_view sound) {
    rubCounter_ += kRubStep;
    if (rubCounter_ % kSoundEvery == 0) audio().playEffect(sound);
}

// --- Step 1: the face machine takes the fuzz off ----------------------------------------------------

void Scene_FancyMakeUp::shaveFace(Point roller) {
    if (!faceArea_.containsPoint(roller)) return;
    rub(kMachineSound);
    arrow_->setVisible(false);
    fuzzLevel_ -= kLevelStep;
    fuzz_->setOpacity(opacityOf(fuzzLevel_));
    if (fuzzLevel_ > kFuzzDoneAtMost) return;
    fuzzLevel_ = 0;
    fuzz_->setOpacity(0);
    machineHeld_ = false;
    machineDone_ = true;
    clearBusy();
    machine_->runAction(seq(delay(kToolLingerSec), moveTo(kToolLeaveSec, kMachineGone), call([this] {
                                if (!steamerHeld_) wobble(steamer_);
                                MyClass::Sparking(sparkleEffect(), kSparkCheers);
                                award(kStepCoins);
                            })));
}

// --- Step 2: the steamer wets the face ----------------------------------------------------------------

void Scene_FancyMakeUp::steamFace(Point nozzle) {
    if (!faceArea_.containsPoint(nozzle)) return;
    rub(kSteamerSound);
    arrow_->setVisible(false);
    waterLevel_ += kLevelStep;
    if (waterLevel_ >= kWaterDoneFrom) waterLevel_ = kFull;
    for (Sprite* drop : drops_) drop->setOpacity(opacityOf(waterLevel_));
    if (waterLevel_ < kFull) return;
    faceSteamed_ = true;
    steamerHeld_ = false;
    clearBusy();
    // A towel already at work keeps its drops still.
    steamer_->runAction(seq(delay(kToolLingerSec), moveTo(kToolLeaveSec, kSteamerGone), call([this] {
                                const bool towelStarted = towelHeld_ || !dropsUntouched();
                                if (!towelHeld_) wobble(towel_);
                                MyClass::Sparking(sparkleEffect(), kSparkCheers);
                                award(kStepCoins);
                                steam_->stopSystem();
                                if (!towelStarted) startDripping();
                            })));
}

bool Scene_FancyMakeUp::dropsUntouched() const {
    return std::all_of(dropLevel_.begin(), dropLevel_.end(), [](int level) { return level == kFull; });
}

// --- Step 3: the towel dries the drops ---------------------------------------------------------------

void Scene_FancyMakeUp::dryFace(Point at) {
    for (int d = 0; d < kDropCount; ++d) {
        if (!dropArea_[d].containsPoint(at)) continue;
        rub(kTowelSound);
        for (Sprite* drop : drops_) drop->stopAllActions();  // ends the dripping
        arrow_->setVisible(false);
        dropLevel_[d] -= kLevelStep;
        if (dropLevel_[d] < kDropDryBelow) {
            dropLevel_[d] = 0;
            dropDry_[d] = true;
        }
        drops_[d]->setOpacity(opacityOf(dropLevel_[d]));
    }
    if (dropsDry_ || !std::all_of(dropDry_.begin(), dropDry_.end(), [](bool dry) { return dry; })) return;
    dropsDry_ = true;
    towelHeld_ = false;
    clearBusy();
    towel_->runAction(seq(delay(kToolLingerSec), moveTo(kToolLeaveSec, kTowelGone), call([this] {
                              MyClass::Sparking(sparkleEffect(), kSparkCheers);
                              award(kStepCoins);
                              faceDried_ = true;
                              bringInTweezers();
                          })));
}

void Scene_FancyMakeUp::bringInTweezers() {
    tweezers_->runAction(seq(delay(kTweezersInWaitSec), call([] { audio().playEffect(kArrivalSound); }),
                             moveTo(kTweezersInSec, kTweezersHome), moveBy(kTweezersBumpSec, kTweezersBump),
                             moveBy(kTweezersBumpSec, kTweezersBump * -1)));
}

// --- Steps 4 and 5: pluck the two stray eyebrow hairs ------------------------------------------------

void Scene_FancyMakeUp::reachEyebrow(int i, Point at) {
    if (!eyebrowArea_[i].containsPoint(at)) return;
    tweezersHeld_[i] = false;  // the busy flag stays set until the tweezers are back
    const auto& p = kPlucks[i];
    tweezers_->runAction(seq(moveTo(kReachSec, p.reach), delay(kPluckWaitSec), call([this, i] { pluck(i); }),
                             delay(kPluckHoldSec), moveTo(kPluckLeaveSec, p.leaveTo), call([this, i] {
                                 clearBusy();
                                 plucked_[i] = true;
                                 if (i == 1) {
                                     MyClass::Sparking(sparkleEffect(), kLastSparkCheers);
                                     runAction(seq(delay(kFirstButtonAfterSec), call([this] { bringInFirstButton(); })));
                                 }
                             })));
}

// The tweezers close on the hair and carry it down to the tool row while it turns and fades.
void Scene_FancyMakeUp::pluck(int i) {
    Animations::changetexture(tweezers_, std::string(kTweezersClosed));
    Sprite* hair = eyebrows_[i];
    hair->runAction(seq(delay(kPluckWaitSec), moveTo(kHairFlySec, kPluckedHairTo)));
    hair->runAction(seq(delay(kPluckWaitSec), rotateBy(kHairFlySec, kHairTurnDegrees)));
    hair->runAction(seq(delay(kPluckWaitSec), fadeOut(kHairFadeSec), call([this] {
                            Animations::changetexture(tweezers_, std::string(kTweezers));
                        })));
}

void Scene_FancyMakeUp::bringInFirstButton() {
    buttons_[0]->runAction(seq(delay(kFirstButtonWaitSec), moveTo(kFirstButtonInSec, kMakeupButtonHome),
                               moveBy(kFirstButtonBumpSec, kFirstButtonBump),
                               moveBy(kFirstButtonBumpSec, kFirstButtonBump * -1)));
}

// --- Dripping: the first drop carries the repeat, so stopping every drop's actions ends it -----------

void Scene_FancyMakeUp::startDripping() {
    drops_[0]->runAction(repeatForever(seq(delay(kDripEverySec), call([this] { dripNext(); }))));
}

void Scene_FancyMakeUp::dripNext() {
    nextDrop_ = (nextDrop_ + 1) % kDropCount;
    Sprite* drop = drops_[nextDrop_];
    drop->runAction(seq(fadeOut(kDripFadeSec), place(kDropFormsAt), fadeIn(kDripFormSec)));
    drop->runAction(moveBy(kDripRunSec, kDripRun));
}
