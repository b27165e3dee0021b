// The hair steps of the washing: what each touch movement of a held tool does to its target, and
// what follows when the target is done. The face steps and the plucking are Grooming's.
#include <algorithm>

#include "activities/scene_hairs.h"
#include "activities/scene_washing.h"
#include "activities/washing_layout.h"
#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/services/audio.h"
#include "kit/my_class.h"

using namespace engine;
using namespace washing;

namespace {

template <size_t N>
bool all(const std::array<bool, N>& flags) {
    return std::all_of(flags.begin(), flags.end(), [](bool f) { return f; });
}

}  // namespace

void Scene_Washing::touchMoved(Point at) {
    for (const HeldTool* t : {&scrub_, &rinse_, &dryHair_}) grooming_.follow(*t, at);
    grooming_.touchMoved(at);
    if (scrub_.held) foamHair(at);
    if (rinse_.held) rinseHair(at);
    if (dryHair_.held) dryHair(at);
}

// --- Step 3 done: the shampoo, the shower and the towel come back ---------------------------------

void Scene_Washing::onFaceDried() {
    shampoo_.sprite->runAction(entrance(kAfterFaceEntrance, kShampooHome));
    shower()->runAction(entrance(kAfterFaceEntrance, kShowerHome));
    grooming_.towel()->runAction(entrance(kAfterFaceEntrance, kTowelHome));
}

// --- Step 5: scrub the hair into foam ---------------------------------------------------------------

void Scene_Washing::foamHair(Point at) {
    for (int b = 0; b < kBubbleCount; ++b) {
        if (!bubbleArea_[b].containsPoint(at)) continue;
        bubbleLevel_[b].hit();
        grooming_.rubCounter().rubSoundingFirst(kBubbleSoundEvery, kSoapSound);
        if (bubbleLevel_[b].hasPassed()) {
            bubbleLevel_[b].settle();
            bubbleFoamed_[b] = true;
        }
        bubbleLevel_[b].show();
    }
    if (!scrub_.held || !all(bubbleFoamed_)) return;
    MyClass::Sparking(frame_.sparkleEffect(), kSparkCheers);
    frame_.clearBusy();
    scrub_.held = false;
    hairFoamed_ = true;
    scrub_.sprite->setPosition(kScrubPadRest);
    for (Sprite* dirt : hairDirt_) dirt->setOpacity(0);
    invite(shower());
    frame_.award(kHairCoins);
}

// --- Step 6: rinse the hair foam -------------------------------------------------------------------

void Scene_Washing::rinseHair(Point at) {
    for (int b = 0; b < kBubbleCount; ++b) {
        if (!bubbleArea_[b].containsPoint(at)) continue;
        rinseLevel_[b].hit();
        grooming_.rubCounter().rubSoundingFirst(kBubbleSoundEvery, kShowerSound);
        for (Sprite* drip : drips_) drip->setOpacity(kFull);
        if (rinseLevel_[b].hasPassed()) {
            rinseLevel_[b].settle();
            bubbleRinsed_[b] = true;
        }
        rinseLevel_[b].show();
    }
    if (!rinse_.held || !all(bubbleRinsed_)) return;
    spray()->stopSystem();
    MyClass::Sparking(frame_.sparkleEffect(), kSparkCheers);
    rinse_.held = false;
    frame_.clearBusy();
    hairRinsed_ = true;
    scrub_.sprite->setPosition(kScrubPadRest);
    invite(grooming_.towel());
    shower()->runAction(seq(delay(kShowerBackWaitSec), moveTo(kShowerBackSec, kShowerHome)));
    hairDripping_.start();
    frame_.award(kHairCoins);
}

// --- Step 7: dry the dripping hair ---------------------------------------------------------------------

// The ten drips start full and fall together, so they all dry on one movement: one sparkle and
// one coin flight for the lot.
void Scene_Washing::dryHair(Point at) {
    if (!dripArea_.containsPoint(at)) return;
    hairDripping_.stop();
    int driedNow = 0;
    for (int j = 0; j < kDripCount; ++j) {
        dripLevel_[j].hit();
        dripLevel_[j].show();
        grooming_.rubCounter().rub(kDripSoundEvery, kTowelSound);
        if (!dripDry_[j] && dripLevel_[j].hasPassed()) {
            dripLevel_[j].settle();
            dripLevel_[j].show();
            dripDry_[j] = true;
            ++driedNow;
        }
    }
    if (driedNow > 0) {
        MyClass::Sparking(frame_.sparkleEffect(), kSparkCheers);
        frame_.award(kDripCoins * driedNow);
    }
    if (!dryHair_.held || driedNow == 0 || !all(dripDry_)) return;
    dryHair_.held = false;
    hairDrying_ = true;
    frame_.clearBusy();
    grooming_.towel()->runAction(
        seq(delay(kTowelHomeWaitSec), moveTo(kTowelHomeSec, kTowelHome), call([this] { sendToolRowAway(); })));
}

void Scene_Washing::sendToolRowAway() {
    grooming_.towel()->runAction(seq(delay(kTowelLeaveWaitSec), moveTo(kRowLeaveSec, kTowelOut)));
    shower()->runAction(seq(delay(kShowerLeaveWaitSec), moveTo(kRowLeaveSec, kShowerOut)));
    shampoo_.sprite->runAction(seq(delay(kShampooLeaveWaitSec), moveTo(kRowLeaveSec, kShampooOut), call([this] {
                                       hairDried_ = true;
                                       grooming_.tweezers()->runAction(
                                           seq(delay(kTweezersInWaitSec), moveTo(kTweezersInSec, kTweezersHome)));
                                   })));
}

// --- After the second eyebrow hair: the hair styling ---------------------------------------------------

void Scene_Washing::afterLastPluck() { frame_.replaceWith(Scene_Hairs::createScene(), kHandOverFadeSec); }
