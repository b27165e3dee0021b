#include "activities/scene_dress_decoration_tools.h"

#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/services/audio.h"
#include "kit/animations.h"
#include "kit/my_class.h"

using namespace engine;

namespace tailoring {

void startHintPulse(Node* tool, HintPulse scales) {
    startRocking(tool);
    startBreathing(tool, scales);
}

void startRocking(Node* tool) {
    tool->runAction(repeatForever(seq(rotateTo(kRockSec, kRockDegrees), rotateTo(kRockSec, -kRockDegrees))));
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
    spray->runAction(repeat(seq(puffOnce(), puffOnce()), 2));
    Animations::changetexture(spray, std::string(kSprayOpen));
    MyClass::OpenClose(spray, std::string(kSprayOpen), std::string(kSprayClosed));
    dirt->runAction(fadeOut(kDirtFadeSec));
}

ActionPtr settlePin(Node* pin, Point mark, ActionPtr then) {
    pin->runAction(scaleTo(kPinGrowSec, 1.0f));
    return seq(moveTo(kPinOvershootSec, mark + kPinOvershoot), moveBy(kPinHopSec, kPinHop),
               moveBy(kPinHopSec, kPinLand), std::move(then));
}

ActionPtr snipping(Sprite* scissors) {
    return repeatForever(seq(call([scissors] { Animations::changetexture(scissors, std::string(kScissorsOpen)); }),
                             delay(kSnipSec),
                             call([scissors] { Animations::changetexture(scissors, std::string(kScissorsShut)); }),
                             delay(kSnipSec)));
}

ActionPtr followCut(const CutLeg* legs, int count, ActionPtr then) {
    std::vector<ActionPtr> steps;
    steps.reserve(count + 1);
    for (int i = 0; i < count; ++i) {
        const CutLeg& leg = legs[i];
        if (leg.kind == CutLeg::Move) steps.push_back(moveTo(kCutMoveSec, leg.to));
        if (leg.kind == CutLeg::Turn) steps.push_back(rotateTo(kCutTurnSec, leg.degrees));
        if (leg.kind == CutLeg::Pause) steps.push_back(delay(kCutPauseSec));
    }
    steps.push_back(std::move(then));
    return sequence(std::move(steps));
}

}  // namespace tailoring
