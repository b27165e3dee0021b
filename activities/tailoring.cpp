#include "activities/tailoring.h"

#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/services/audio.h"
#include "kit/animations.h"
#include "kit/my_class.h"

using namespace engine;
using namespace tailoring;

// --- The tools' motions ---------------------------------------------------------------------------------

namespace tailoring {

void startHint(Node* tool, ToolHint hint) {
    if (hint.rocks)
        tool->runAction(repeatForever(seq(rotateTo(kRockSec, kRockDegrees), rotateTo(kRockSec, -kRockDegrees))));
    if (hint.breathes)
        tool->runAction(
            repeatForever(seq(scaleTo(kBreatheSec, hint.scales.low), scaleTo(kBreatheSec, hint.scales.high))));
}

void startHintPulse(Node* tool, HintPulse scales) { startHint(tool, {true, true, scales}); }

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

ActionPtr followCut(const CutPath& cut, ActionPtr then) {
    std::vector<ActionPtr> steps;
    steps.reserve(cut.legs + 1);
    for (int i = 0; i < cut.legs; ++i) {
        const CutLeg& leg = cut.path[i];
        if (leg.kind == CutLeg::Move) steps.push_back(moveTo(kCutMoveSec, leg.to));
        if (leg.kind == CutLeg::Turn) steps.push_back(rotateTo(kCutTurnSec, leg.degrees));
        if (leg.kind == CutLeg::Pause) steps.push_back(delay(kCutPauseSec));
    }
    steps.push_back(std::move(then));
    return sequence(std::move(steps));
}

}  // namespace tailoring

namespace {

ParticleSystem* addEffect(Node* parent, std::string_view file, Point at, int z) {
    auto effect = ParticleSystem::create(file);
    effect->setPosition(at);
    effect->stopSystem();
    return parent->addChild(std::move(effect), z);
}

}  // namespace

TailoringScene::TailoringScene(const ActivityConfig& frame, const TailoringLayout& layout,
                               const ItemPanelsLayout& panels)
    : ActivityFrame(frame), panels_(*this, *this, panels), layout_(layout) {}

int TailoringScene::nextCut() const {
    for (int i = 0; i < kCuts; ++i)
        if (cutStepSelector_[i]) return i + 1;
    return 0;
}

// --- Building --------------------------------------------------------------------------------------

void TailoringScene::buildTools() {
    addSprite(this, kBar, kCentre, kBarZ);
    addSprite(this, kBackground, kCentre, 0);
    wrinkle_ = addSprite(this, kWrinkle, layout_.wrinkleAt, kWrinkleZ);
    wrinkleRect_ = wrinkle_->boundingBox();
    iron_ = addSprite(this, kIron, kIronTray, kToolZ);
    iron_->setScale(kToolScale);
    scissors_ = addSprite(this, kScissorsOpen, layout_.scissorsAt, kScissorsZ);
    spray_ = addSprite(this, kSprayClosed, layout_.sprayAt, kToolZ);
    spray_->setScale(kToolScale);
    startHintPulse(spray_, kSmallToolPulse);
    pinButton_ = addSprite(this, kPinButton, layout_.pinButtonAt, kToolZ);
}

void TailoringScene::buildCloth() {
    for (int n : kClothOrder) cloth_[n - 1] = addSprite(this, layout_.clothPictures[n - 1], layout_.clothAt, kClothZ);
}

void TailoringScene::buildTargets() {
    for (int d = 0; d < kSpots; ++d) {
        dirt_[d] = addSprite(this, kDirt[d], kDirtAt, kDirtZ);
        dirtRects_[d] = dirt_[d]->boundingBox();
    }
    for (int k = 0; k < kPins; ++k) pins_[k] = addSprite(this, kPin, kPinTray, kPinZ, false);
    for (int k = 0; k < kPins; ++k) {
        marks_[k] = addSprite(this, kPinMark, kPinMarks[k], kMarkZ);
        marks_[k]->setOpacity(0);
        markRects_[k] = marks_[k]->boundingBox();
    }
}

void TailoringScene::buildHints() {
    for (int k = 0; k < kPins; ++k) {
        markHands_[k] = addSprite(this, kHand, kPinMarks[k] + kHandAbove, kHandZ, false);
        startPointing(markHands_[k]);
    }
    for (int d = 0; d < kSpots; ++d) {
        spotHands_[d] = addSprite(this, kHand, kDirtSpots[d] + kHandAbove, kHandZ);
        startPointing(spotHands_[d]);
    }
}

void TailoringScene::buildDecorations() {
    for (int i = 0; i < layout_.categories; ++i) {
        const int c = layout_.layerOrder[i];
        const ItemLayer& layer = layout_.layers[c - 1];
        layers_[c - 1] = addSprite(this, layer.picture, layer.at, layer.z, false);
    }
    panels_.buildCopies();
    panels_.buildButtons();
}

void TailoringScene::buildEffects() {
    for (int k = 0; k < kPins; ++k)
        cornerSparkles_[k] = addEffect(this, kCornerSparkle, kPinMarks[k], layout_.cornerSparkleZ);
    snipEffect_ = addEffect(scissors_, kSnipEffect, kSnipEffectAt, kToolEffectZ);
    puffEffect_ = addEffect(spray_, kPuffEffect, kPuffEffectAt, kToolEffectZ);
    puffEffect_->setRotation(kPuffTurn);
}

// --- Touch began -------------------------------------------------------------------------------------

void TailoringScene::onTouchBegan(Point at) {
    takeTools(at);
    panels_.touchBegan(at);
}

void TailoringScene::takeTools(Point at) {
    scissorsRect_ = scissors_->boundingBox();
    ironRect_ = iron_->boundingBox();
    sprayRect_ = spray_->boundingBox();
    takeSpray(at);
    takeIron(at);
    takePin(at);
    // The cloth is cut once it is clean and pinned; a tap after the last cut would snip for ever
    // and stop the scissors' way home, and one while the scene leaves would snip over the next.
    if (scissorsRect_.containsPoint(at) && !scissorsBusy_ && pinsDone_ && ironDone_ && nextCut() != 0 &&
        !isLeaving())
        startCut();
}

void TailoringScene::takeSpray(Point at) {
    if (!sprayRect_.containsPoint(at) || sprayHeld_ || isBusy() || sprayDone_) return;
    pickUp(spray_, sprayHeld_);
}

void TailoringScene::takeIron(Point at) {
    if (!ironRect_.containsPoint(at) || ironHeld_ || ironDone_ || isBusy() || !sprayDone_) return;
    pickUp(iron_, ironHeld_);
    spotHands_[1]->setVisible(true);
}

// A tool in the hand stands still at full size.
void TailoringScene::pickUp(Sprite* tool, bool& held) {
    audio().playEffect(kClick);
    held = true;
    setBusy();
    tool->stopAllActions();
    tool->setRotation(0);
    tool->setScale(1);
}

void TailoringScene::takePin(Point at) {
    if (layout_.pinsWaitForIroning && !ironDone_) return;
    for (int k = 0; k < kPins; ++k) {
        pinRects_[k] = pins_[k]->boundingBox();
        if (pinPlaced_[k] || !pinRects_[k].containsPoint(at) || pinHeld_ || isBusy() || pinsDone_) continue;
        audio().playEffect(kClick);
        heldPin_ = k;
        pinHeld_ = true;
        setBusy();
        pins_[k]->setVisible(true);
        pinButton_->stopAllActions();
        markHands_[k]->setVisible(true);
        return;
    }
}

// --- Decorating --------------------------------------------------------------------------------------

std::string TailoringScene::copyPicture(int category, int slot) const {
    return numbered(layout_.decorationPrefixes[category], slot + 1);
}

void TailoringScene::applyItem(int category, int slot) {
    Sprite* layer = layers_[category];
    if (!layer->isVisible()) layer->setVisible(true);
    cheerDecoration(category + 1);
    Animations::changetexture(layer, copyPicture(category, slot));
}

// --- Touch ended ---------------------------------------------------------------------------------------

void TailoringScene::onTouchEnded(Point) {
    if (ironHeld_) {
        ironHeld_ = false;
        letGo(iron_, kIronTray, kSmallToolPulse);
    }
    if (sprayHeld_) {
        sprayHeld_ = false;
        letGo(spray_, kSprayRest, kSmallToolPulse);
    }
    if (pinHeld_) {
        pinHeld_ = false;
        const int k = heldPin_;
        pins_[k]->runAction(seq(moveTo(kReturnSec, kPinRest), call([this, k] {
                                    clearBusy();
                                    startHintPulse(pinButton_, kBigToolPulse);
                                    pins_[k]->setVisible(false);
                                    markHands_[k]->setVisible(false);
                                })));
    }
}

// A tool that keeps its hint while it is held (the needle) drops it here, so letting it go again
// and again does not pile hints up.
void TailoringScene::letGo(Sprite* tool, Point rest, HintPulse pulse) {
    tool->runAction(seq(moveTo(kReturnSec, rest), call([this, tool, pulse] {
                            clearBusy();
                            tool->stopAllActions();
                            startHintPulse(tool, pulse);
                        })));
}

void TailoringScene::onLeaving() {
    if (!scissorsBusy_) return;
    for (int id : snipSounds_) audio().stopEffect(id);
}
