// The nine washing steps: what each touch movement of a held tool does to its target, and what
// follows when the target is done.
#include <algorithm>

#include "activities/scene_hairs.h"
#include "activities/scene_washing.h"
#include "activities/washing_layout.h"
#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/services/audio.h"
#include "kit/animations.h"
#include "kit/my_class.h"

using namespace engine;
using namespace washing;

namespace {

uint8_t opacityOf(int level) { return static_cast<uint8_t>(std::clamp(level, 0, kFull)); }

template <size_t N>
bool all(const std::array<bool, N>& flags) {
    return std::all_of(flags.begin(), flags.end(), [](bool f) { return f; });
}

}  // namespace

void Scene_Washing::onTouchMoved(Point at) {
    if (soapHeld_) soap_->setPosition(at + kHighGrip);
    if (showerHeld_) shower_->setPosition(at + kHighGrip);
    if (towelHeld_) towel_->setPosition(at + kHighGrip);
    if (scrubHeld_) scrubPad_->setPosition(at);
    if (rinseShowerHeld_) shower_->setPosition(at);
    if (dryTowelHeld_) towel_->setPosition(at + kLowGrip);
    if (tweezersHeld_[0] || tweezersHeld_[1]) tweezers_->setPosition(at + kLowGrip);

    if (soapHeld_) soapFace(at);
    if (showerHeld_) rinseFace(at);
    if (towelHeld_) dryFace(at);
    if (scrubHeld_) foamHair(at);
    if (rinseShowerHeld_) rinseHair(at);
    if (dryTowelHeld_) dryHair(at);
    for (int i = 0; i < 2; ++i)
        if (tweezersHeld_[i]) reachEyebrow(i, at);
}

// Every hit raises the shared rub counter; a sound on every so many.
void Scene_Washing::rub(int every, std::string_view sound) {
    rubCounter_ += kRubStep;
    if (rubCounter_ % every == 0) playRubSound(sound);
}

void Scene_Washing::playRubSound(std::string_view sound) {
    const double now = Director::get().time();
    if (lastRubSoundSec_ >= 0 && now - lastRubSoundSec_ < kRubSoundGapSec) return;
    lastRubSoundSec_ = now;
    audio().playEffect(sound);
}

// --- Step 1: soap the dirty face ----------------------------------------------------------------

void Scene_Washing::soapFace(Point at) {
    if (!faceArea_.containsPoint(at)) return;
    rub(kFaceSoundEvery, kSoapSound);
    arrow_->setVisible(false);
    faceDirtLevel_ -= kFaceStep;
    faceFoamLevel_ += kFaceStep;
    if (faceFoamLevel_ >= kFaceDoneFrom && faceDirtLevel_ < kFaceDoneBelow) {
        faceDirtLevel_ = 0;
        faceFoamLevel_ = kFull;
        soapHeld_ = false;
        soapDone_ = true;
        clearBusy();
        soap_->runAction(seq(delay(kToolLingerSec), moveTo(kToolLeaveSec, kSoapGone), call([this] {
                                 wobble(shower_);
                                 MyClass::Sparking(sparkleEffect(), kSparkCheers);
                                 award(kFaceCoins);
                             })));
    }
    faceDirt_->setOpacity(opacityOf(faceDirtLevel_));
    faceFoam_->setOpacity(opacityOf(faceFoamLevel_));
}

// --- Step 2: rinse the foam off ------------------------------------------------------------------

void Scene_Washing::rinseFace(Point at) {
    if (!faceArea_.containsPoint(at)) return;
    rub(kFaceSoundEvery, kShowerSound);
    arrow_->setVisible(false);
    rinseFoamLevel_ -= kFaceStep;
    faceWaterLevel_ += kFaceStep;
    if (faceWaterLevel_ >= kFaceDoneFrom && rinseFoamLevel_ < kFaceDoneBelow) {
        faceWaterLevel_ = kFull;
        rinseFoamLevel_ = 0;
        faceRinsed_ = true;
        showerHeld_ = false;
        clearBusy();
        shower_->runAction(seq(delay(kToolLingerSec), moveTo(kToolLeaveSec, kShowerGone), call([this] {
                                   wobble(towel_);
                                   MyClass::Sparking(sparkleEffect(), kSparkCheers);
                                   award(kFaceCoins);
                                   spray_->stopSystem();
                                   startDripping(drops_, nextDrop_, kDropsAt + kDripBack);
                               })));
    }
    for (Sprite* drop : drops_) drop->setOpacity(opacityOf(faceWaterLevel_));
    faceFoam_->setOpacity(opacityOf(rinseFoamLevel_));
}

// --- Step 3: dry the drops with the towel ---------------------------------------------------------

void Scene_Washing::dryFace(Point at) {
    for (int d = 0; d < kDropCount; ++d) {
        if (!dropArea_[d].containsPoint(at)) continue;
        rub(kFaceSoundEvery, kTowelSound);
        for (Sprite* drop : drops_) drop->stopAllActions();  // ends the dripping
        arrow_->setVisible(false);
        dropLevel_[d] -= kFaceStep;
        if (dropLevel_[d] < kFaceDoneBelow) {
            dropLevel_[d] = 0;
            dropDry_[d] = true;
        }
        drops_[d]->setOpacity(opacityOf(dropLevel_[d]));
    }
    if (!towelHeld_ || !all(dropDry_)) return;
    towelHeld_ = false;
    clearBusy();
    towel_->runAction(seq(delay(kToolLingerSec), moveTo(kToolLeaveSec, kTowelGone), call([this] {
                              MyClass::Sparking(sparkleEffect(), kSparkCheers);
                              award(kFaceCoins);
                              faceDried_ = true;
                              bringInFaceTools();
                          })));
}

void Scene_Washing::bringInFaceTools() {
    auto comeHome = [](Point home) {
        return seq(delay(kReturnWaitSec), call([] { audio().playEffect(kArrivalSound); }), moveTo(kEntranceSec, home),
                   moveBy(kBumpSec, kReturnBump), moveBy(kBumpSec, kReturnBump * -1));
    };
    shampoo_->runAction(comeHome(kShampooHome));
    shower_->runAction(comeHome(kShowerHome));
    towel_->runAction(comeHome(kTowelHome));
}

// --- Step 5: scrub the hair into foam ---------------------------------------------------------------

void Scene_Washing::foamHair(Point at) {
    for (int b = 0; b < kBubbleCount; ++b) {
        if (!bubbleArea_[b].containsPoint(at)) continue;
        bubbleLevel_[b] += kBubbleStep;
        if (rubCounter_ % kBubbleSoundEvery == 0) playRubSound(kSoapSound);
        rubCounter_ += kRubStep;
        if (bubbleLevel_[b] >= kFaceDoneFrom) {
            bubbleLevel_[b] = kFull;
            bubbleFoamed_[b] = true;
        }
        bubbles_[b]->setOpacity(opacityOf(bubbleLevel_[b]));
    }
    if (!scrubHeld_ || !all(bubbleFoamed_)) return;
    MyClass::Sparking(sparkleEffect(), kSparkCheers);
    clearBusy();
    scrubHeld_ = false;
    hairFoamed_ = true;
    scrubPad_->setPosition(kScrubPadRest);
    for (Sprite* dirt : hairDirt_) dirt->setOpacity(0);
    invite(shower_);
    award(kHairCoins);
}

// --- Step 6: rinse the hair foam -------------------------------------------------------------------

void Scene_Washing::rinseHair(Point at) {
    for (int b = 0; b < kBubbleCount; ++b) {
        if (!bubbleArea_[b].containsPoint(at)) continue;
        rinseLevel_[b] -= kBubbleStep;
        if (rubCounter_ % kBubbleSoundEvery == 0) playRubSound(kShowerSound);
        rubCounter_ += kRubStep;
        for (Sprite* drip : drips_) drip->setOpacity(kFull);
        if (rinseLevel_[b] < kFaceDoneBelow) {
            rinseLevel_[b] = 0;
            bubbleRinsed_[b] = true;
        }
        bubbles_[b]->setOpacity(opacityOf(rinseLevel_[b]));
    }
    if (!rinseShowerHeld_ || !all(bubbleRinsed_)) return;
    spray_->stopSystem();
    MyClass::Sparking(sparkleEffect(), kSparkCheers);
    rinseShowerHeld_ = false;
    clearBusy();
    hairRinsed_ = true;
    scrubPad_->setPosition(kScrubPadRest);
    invite(towel_);
    shower_->runAction(seq(delay(kShowerBackWaitSec), moveTo(kShowerBackSec, kShowerHome)));
    startDripping(drips_, nextDrip_, kDripsAt + kDripBack);
    award(kHairCoins);
}

// --- Step 7: dry the dripping hair ---------------------------------------------------------------------

// The ten drips start full and fall together, so they all dry on one movement: one sparkle and
// one coin flight for the lot.
void Scene_Washing::dryHair(Point at) {
    if (!dripArea_.containsPoint(at)) return;
    for (Sprite* drip : drips_) drip->stopAllActions();  // ends the dripping
    int driedNow = 0;
    for (int j = 0; j < kDripCount; ++j) {
        dripLevel_[j] -= kDripStep;
        drips_[j]->setOpacity(opacityOf(dripLevel_[j]));
        rub(kDripSoundEvery, kTowelSound);
        if (!dripDry_[j] && dripLevel_[j] < kFaceDoneBelow) {
            dripLevel_[j] = 0;
            drips_[j]->setOpacity(0);
            dripDry_[j] = true;
            ++driedNow;
        }
    }
    if (driedNow > 0) {
        MyClass::Sparking(sparkleEffect(), kSparkCheers);
        award(kDripCoins * driedNow);
    }
    if (!dryTowelHeld_ || driedNow == 0 || !all(dripDry_)) return;
    dryTowelHeld_ = false;
    clearBusy();
    towel_->runAction(seq(delay(kTowelHomeWaitSec), moveTo(kTowelHomeSec, kTowelHome), call([this] { sendToolRowAway(); })));
}

void Scene_Washing::sendToolRowAway() {
    towel_->runAction(seq(delay(kTowelLeaveWaitSec), moveTo(kRowLeaveSec, kTowelOut)));
    shower_->runAction(seq(delay(kShowerLeaveWaitSec), moveTo(kRowLeaveSec, kShowerOut)));
    shampoo_->runAction(seq(delay(kShampooLeaveWaitSec), moveTo(kRowLeaveSec, kShampooOut), call([this] {
                                hairDried_ = true;
                                tweezers_->runAction(seq(delay(kTweezersInWaitSec), moveTo(kTweezersInSec, kTweezersHome)));
                            })));
}

// --- Steps 8 and 9: pluck the two stray eyebrow hairs --------------------------------------------------

void Scene_Washing::reachEyebrow(int i, Point at) {
    if (!eyebrowArea_[i].containsPoint(at)) return;
    tweezersHeld_[i] = false;  // the busy flag stays set until the tweezers are back
    const Pluck& p = kPlucks[i];
    tweezers_->runAction(seq(moveTo(kReachSec, p.reach), delay(kPluckWaitSec), call([this, i] { pluck(i); }),
                             delay(kPluckHoldSec), moveTo(kPluckLeaveSec, p.leaveTo), call([this, i] {
                                 clearBusy();
                                 plucked_[i] = true;
                                 if (i == 1) handOver();
                             })));
}

// The tweezers close on the hair and carry it down to the tool row while it turns and fades.
void Scene_Washing::pluck(int i) {
    Animations::changetexture(tweezers_, std::string(kTweezersClosed));
    Sprite* hair = eyebrows_[i];
    auto reopen = call([this] { Animations::changetexture(tweezers_, std::string(kTweezers)); });
    hair->runAction(seq(delay(kPluckWaitSec), moveTo(kHairFlySec, kPluckedHairTo)));
    if (i == 0) {
        hair->runAction(seq(delay(kPluckWaitSec), rotateBy(kHairFlySec, kHairTurnDegrees), std::move(reopen)));
        hair->runAction(seq(delay(kPluckWaitSec), fadeOut(kHairFadeSec)));
    } else {
        hair->runAction(seq(delay(kPluckWaitSec), rotateBy(kHairFlySec, kHairTurnDegrees)));
        hair->runAction(seq(delay(kPluckWaitSec), fadeOut(kHairFadeSec), std::move(reopen)));
    }
}

void Scene_Washing::handOver() {
    MyClass::Sparking(sparkleEffect(), kLastSparkCheers);
    runAction(seq(delay(kHandOverSec),
                  call([this] { replaceWith(Scene_Hairs::createScene(), kHandOverFadeSec); })));
}

// --- Dripping -------------------------------------------------------------------------------------------

// The first drop carries the repeat, so stopping every drop's actions ends the dripping.
void Scene_Washing::startDripping(std::span<Sprite* const> drips, int& next, Point formAt) {
    drips[0]->runAction(repeatForever(seq(delay(kDripEverySec), call([this, drips, &next, formAt] {
                                              dripNext(drips, next, formAt);
                                          }))));
}

void Scene_Washing::dripNext(std::span<Sprite* const> drips, int& next, Point formAt) {
    next = (next + 1) % static_cast<int>(drips.size());
    Sprite* drop = drips[next];
    drop->runAction(seq(fadeOut(kDripFadeSec), place(formAt), fadeIn(kDripFormSec)));
    drop->runAction(moveBy(kDripRunSec, kDripRun));
}
