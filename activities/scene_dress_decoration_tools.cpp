/*
 * Starts the looping hint motions and the spray's puffs, and prepares a pin's landing. The hints
 * repeat until the node's actions are stopped, which is left to the caller, as startCut does for
 * the scissors. settlePin differs in handing back an action that its caller must run.
 */
#include "activities/scene_dress_decoration_tools.h"

#include <string>

#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/services/audio.h"
#include "kit/animations.h"
#include "kit/my_class.h"

using namespace engine;

namespace tailoring {

void startHintPulse(Node* tool, HintPulse scales) {
    tool->runAction(repeatForever(seq(rotateTo(kRockSec, kRockDegrees), rotateTo(kRockSec, -kRockDegrees))));
    startBreathing(tool, scales);
}

void startBreathing(Node* tool, HintPulse scales) {
    tool->runAction(repeatForever(seq(scaleTo(kBreatheSec, scales.low), scaleTo(kBreatheSec, scales.high))));
}

void startPointing(Node* hand) {
    hand->runAction(repeatForever(
        seq(moveBy(kHandNudgeSec, kHandNudge), moveBy(kHandNudgeSec, kHandNudge * -1), delay(kHandRestSec))));
}

void startSpraying(Sprite* spray, ParticleSystem* puff, Node* dirt) {
    auto puffOnce = [puff] {
        return seq(call([puff] {
                       puff->resetSystem();
                       audio().playEffect(kSpraySound);
                   }),
                   delay(kPuffSec), call([puff] { puff->stopSystem(); }), delay(kPuffSec));
    };
    // Two puffs a round and two rounds make four bursts; each is kPuffSec on and kPuffSec off, so
    // 8 * kPuffSec in all.
    spray->runAction(repeat(seq(puffOnce(), puffOnce()), 2));
    Animations::changetexture(spray, std::string(kSprayOpen));
    MyClass::OpenClose(spray, std::string(kSprayOpen), std::string(kSprayClosed));
    dirt->runAction(fadeOut(kDirtFadeSec));
}

// The growth starts on the pin at once, beside the returned sequence; the given action runs last,
// after both hops.
ActionPtr settlePin(Node* pin, Point mark, ActionPtr then) {
    pin->runAction(scaleTo(kPinGrowSec, 1.0f));
    return seq(moveTo(kPinOvershootSec, mark + kPinOvershoot), moveBy(kPinHopSec, kPinHop),
               moveBy(kPinHopSec, kPinLand), std::move(then));
}

}  // namespace tailoring
