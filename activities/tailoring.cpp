/*
 * Builds the tailoring table and turns touches into tools taken up and let go, with the progress
 * of four stages deciding which tool answers. The build methods fill the sprite pointers the rest
 * relies on, so they run before the first touch, and buildTools before buildEffects, which hangs
 * effects on the scissors and the spray. A touch tries the spray, iron, pins and scissors, then
 * goes to the item panels. A held flag and the frame's busy flag keep it to one carried tool:
 * letting go drops the first at once, the second only when the tool is back at rest.
 */
#include "activities/tailoring.h"

#include <string>
#include <vector>

#include "engine/core/check.h"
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

// Rocking and breathing run as two separate endless actions, with cycles of 1.0 s and 0.6 s. Each
// call adds to what already runs, so an earlier hint has to be stopped first.
void startHint(Node* tool, ToolHint hint) {
    if (hint.rocks)
        tool->runAction(repeatForever(seq(rotateTo(kRockSec, kRockDegrees), rotateTo(kRockSec, -kRockDegrees))));
    if (hint.breathes)
        tool->runAction(
            repeatForever(seq(scaleTo(kBreatheSec, hint.scales.low), scaleTo(kBreatheSec, hint.scales.high))));
}

void startHintPulse(Node* tool, HintPulse scales) {
    startHint(tool, {.rocks = true, .breathes = true, .scales = scales});
}

// The second nudge is the exact opposite of the first, so the hand ends each 1.5 s cycle where it
// began and does not drift.
void startPointing(Node* hand) {
    hand->runAction(repeatForever(
        seq(moveBy(kHandNudgeSec, kHandNudge), moveBy(kHandNudgeSec, kHandNudge * -1), delay(kHandRestSec))));
}

void startSpraying(Sprite* spray, ParticleSystem* puff, Node* dirt) {
    // Makes a new action at each call, since the sequence below needs two of them. One puff is 0.4
    // s on and 0.4 s off; two in a row, repeated twice, give 4 x 0.8 = 3.2 s.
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
    // Runs beside the puffs and ends at 1.7 s, just after the third puff starts at 1.6 s.
    dirt->runAction(fadeOut(kDirtFadeSec));
}

// Starts the growing itself but only returns the movement, which the caller must run on the pin.
// The offsets add up to nothing (20 - 30 + 10 across, 50 - 50 up), so the pin lands exactly on the
// mark; keep that sum when changing one. The movement takes 0.4 s, so `then` starts while the pin
// is still growing for its full second.
ActionPtr settlePin(Node* pin, Point mark, ActionPtr then) {
    pin->runAction(scaleTo(kPinGrowSec, 1.0f));
    return seq(moveTo(kPinOvershootSec, mark + kPinOvershoot), moveBy(kPinHopSec, kPinHop),
               moveBy(kPinHopSec, kPinLand), std::move(then));
}

// Never finishes by itself, so nothing can follow it in a sequence; whoever runs it has to stop
// it.
ActionPtr snipping(Sprite* scissors) {
    return repeatForever(seq(call([scissors] { Animations::changetexture(scissors, std::string(kScissorsOpen)); }),
                             delay(kSnipSec),
                             call([scissors] { Animations::changetexture(scissors, std::string(kScissorsShut)); }),
                             delay(kSnipSec)));
}

// Only the first `legs` entries of the path count, and there may be at most kMostCutLegs of them.
// `then` comes after the last leg, or straight away for a path without legs.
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
    // Stopped from the start, so that it shows nothing until it is reset.
    effect->stopSystem();
    return parent->addChild(std::move(effect), z);
}

}  // namespace

// The layout is kept by reference and must outlive this object. The panels' callbacks hold `this`,
// which fits with copying being deleted. The wrinkle's level is given a view of the wrinkle_
// pointer itself, still null here and filled by buildTools.
Tailoring::Tailoring(Layer& scene, ActivityFrame& frame, const TailoringLayout& layout, const ItemPanelsLayout& panels,
                     TailoringCallbacks callbacks)
    : scene_(scene),
      frame_(frame),
      callbacks_(std::move(callbacks)),
      panels_(frame, scene, panels,
              {.copyPicture = [this](int c, int slot) { return copyPicture(c, slot); },
               .applyItem = [this](int c, int slot) { applyItem(c, slot); }}),
      layout_(layout),
      wrinkleLevel_(-layout.wrinkleStep, std::span<Sprite* const>(&wrinkle_, 1)) {
    // Rows are looked up by the Stage value, so a row out of place would lend its units and waits
    // to another stage.
    for (int i = 0; i < kStages; ++i)
        ATELIER_ASSERT(layout.stages[static_cast<size_t>(i)].stage == static_cast<Stage>(i),
                       "the tailoring's stage rows go in Stage order: spray, iron, pins, cuts");
}

Sprite* Tailoring::clothPiece(int n) const {
    return cloth_[checkedIndex(n - 1, cloth_.size(), "cloth piece out of range: 1..5")];
}
Sprite* Tailoring::dirt(int d) const {
    return dirt_[checkedIndex(d - 1, dirt_.size(), "dirt spot out of range: 1..3")];
}
Sprite* Tailoring::pin(int k) const { return pins_[checkedIndex(k - 1, pins_.size(), "pin out of range: 1..4")]; }
Sprite* Tailoring::pinMark(int k) const {
    return marks_[checkedIndex(k - 1, marks_.size(), "pin mark out of range: 1..4")];
}
Sprite* Tailoring::markHand(int k) const {
    return markHands_[checkedIndex(k - 1, markHands_.size(), "mark hand out of range: 1..4")];
}
Sprite* Tailoring::spotHand(int d) const {
    return spotHands_[checkedIndex(d - 1, spotHands_.size(), "spot hand out of range: 1..3")];
}
ParticleSystem* Tailoring::cornerSparkle(int k) const {
    return cornerSparkles_[checkedIndex(k - 1, cornerSparkles_.size(), "corner sparkle out of range: 1..4")];
}
Sprite* Tailoring::layer(int c) const {
    return layers_[checkedIndex(c - 1, layers_.size(), "layer out of range: 1..")];
}
// A count is enough because spots are cleaned in order: at progress 2, spots 1 and 2 are clean and
// spot 3 is not.
bool Tailoring::isSpotCleaned(int d) const {
    return static_cast<int>(checkedIndex(d - 1, kSpots, "dirt spot out of range: 1..3")) < progress(Stage::Spray);
}
// Pins may be placed in any order, so each has its own flag instead of being read from the count.
bool Tailoring::isPinPlaced(int k) const {
    return pinPlaced_[checkedIndex(k - 1, pinPlaced_.size(), "pin out of range: 1..4")];
}

int Tailoring::nextCut() const { return isDone(Stage::Cuts) ? 0 : progress(Stage::Cuts) + 1; }

bool Tailoring::isDone(Stage s) const { return progress(s) >= layout_.stages[static_cast<size_t>(s)].units; }

// A finished stage is closed again. Only the stages marked in its own row are checked, not what
// those wait for in turn; a row that waits for nothing is open from the start.
bool Tailoring::isOpen(Stage s) const {
    if (isDone(s)) return false;
    const StageRow& row = layout_.stages[static_cast<size_t>(s)];
    for (int w = 0; w < kStages; ++w)
        if (row.waitsFor[static_cast<size_t>(w)] && !isDone(static_cast<Stage>(w))) return false;
    return true;
}

// --- Building --------------------------------------------------------------------------------------

void Tailoring::buildTools() {
    addSprite(&scene_, kBar, kCanvasCentre, kBarZ);
    addSprite(&scene_, kBackground, kCanvasCentre, 0);
    wrinkle_ = addSprite(&scene_, kWrinkle, layout_.wrinkleAt, kWrinkleZ);
    wrinkleRect_ = wrinkle_->boundingBox();
    iron_ = addSprite(&scene_, kIron, kIronTray, kToolZ);
    iron_->setScale(kToolScale);
    scissors_ = addSprite(&scene_, kScissorsOpen, layout_.scissorsAt, kScissorsZ);
    spray_ = addSprite(&scene_, kSprayClosed, layout_.sprayAt, kToolZ);
    spray_->setScale(kToolScale);
    // The pulse starts from the low scale of 0.4 that the spray has just been given.
    startHintPulse(spray_, kSmallToolPulse);
    pinButton_ = addSprite(&scene_, kPinButton, layout_.pinButtonAt, kToolZ);
}

void Tailoring::buildCloth() {
    // All pieces share one z, so the order of adding decides what lies on top: piece 1 lowest,
    // piece 2 highest. The array is still filled by piece number.
    for (int n : kClothOrder)
        cloth_[n - 1] = addSprite(&scene_, layout_.clothPictures[n - 1], layout_.clothAt, kClothZ);
}

void Tailoring::buildTargets() {
    for (int d = 0; d < kSpots; ++d) {
        dirt_[d] = addSprite(&scene_, kDirt[d], kDirtAt, kDirtZ);
        dirtRects_[d] = dirt_[d]->boundingBox();
    }
    // All four pins lie hidden on the same tray point until one is taken.
    for (int k = 0; k < kPins; ++k) pins_[k] = addSprite(&scene_, kPin, kPinTray, kPinZ, Visibility::Hidden);
    for (int k = 0; k < kPins; ++k) {
        marks_[k] = addSprite(&scene_, kPinMark, kPinMarks[k], kMarkZ);
        // Transparent rather than hidden, so that the marks can fade in later.
        marks_[k]->setOpacity(0);
        markRects_[k] = marks_[k]->boundingBox();
    }
}

void Tailoring::buildHints() {
    for (int k = 0; k < kPins; ++k) {
        markHands_[k] = addSprite(&scene_, kHand, kPinMarks[k] + kHandAbove, kHandZ, Visibility::Hidden);
        startPointing(markHands_[k]);
        frame_.keepOutOfPhotos(markHands_[k]);
    }
    // Unlike the hands at the pin marks, these show from the start.
    for (int d = 0; d < kSpots; ++d) {
        spotHands_[d] = addSprite(&scene_, kHand, kDirtSpots[d] + kHandAbove, kHandZ);
        startPointing(spotHands_[d]);
        frame_.keepOutOfPhotos(spotHands_[d]);
    }
}

void Tailoring::buildDecorations() {
    for (int i = 0; i < layout_.categories; ++i) {
        // The order holds category numbers from 1. A first entry of 3 fills layers_[2], so a layer
        // is found by its category whatever the drawing order; entries beyond `categories` stay
        // null.
        const int c = layout_.layerOrder[i];
        const ItemLayer& layer = layout_.layers[c - 1];
        layers_[c - 1] = addSprite(&scene_, layer.picture, layer.at, layer.z, Visibility::Hidden);
    }
    panels_.buildCopies();
    panels_.buildButtons();
}

void Tailoring::buildEffects() {
    for (int k = 0; k < kPins; ++k)
        cornerSparkles_[k] = addEffect(&scene_, kCornerSparkle, kPinMarks[k], layout_.cornerSparkleZ);
    // As a child of the scissors the effect travels and turns with them.
    snipEffect_ = addEffect(scissors_, kSnipEffect, kSnipEffectAt, kToolEffectZ);
    puffEffect_ = addEffect(spray_, kPuffEffect, kPuffEffectAt, kToolEffectZ);
    puffEffect_->setRotation(kPuffTurn);
}

// --- Touch began -------------------------------------------------------------------------------------

void Tailoring::touchBegan(Point at) {
    takeTools(at);
    panels_.touchBegan(at);
}

void Tailoring::takeTools(Point at) {
    // Measured anew at each touch, because tools move and their hints keep changing their scale.
    scissorsRect_ = scissors_->boundingBox();
    ironRect_ = iron_->boundingBox();
    sprayRect_ = spray_->boundingBox();
    takeSpray(at);
    takeIron(at);
    takePin(at);
    // The cloth is cut once it is clean and pinned; a tap after the last cut would snip for ever
    // and stop the scissors' way home, and one while the scene leaves would snip over the next.
    if (scissorsRect_.containsPoint(at) && !scissorsBusy_ && isOpen(Stage::Cuts) && !frame_.isLeaving()) startCut();
}

void Tailoring::takeSpray(Point at) {
    if (!sprayRect_.containsPoint(at) || sprayHeld_ || frame_.isBusy() || !isOpen(Stage::Spray)) return;
    pickUp(spray_, sprayHeld_);
}

void Tailoring::takeIron(Point at) {
    if (!ironRect_.containsPoint(at) || ironHeld_ || frame_.isBusy() || !isOpen(Stage::Iron)) return;
    pickUp(iron_, ironHeld_);
    spotHands_[1]->setVisible(true);
}

// A tool in the hand stands still at full size.
void Tailoring::pickUp(Sprite* tool, bool& held) {
    audio().playEffect(kClick);
    // `held` refers to the caller's own flag, sprayHeld_ or ironHeld_.
    held = true;
    frame_.setBusy();
    // The endless hints must stop first, or they would go on changing the rotation and scale set
    // below.
    tool->stopAllActions();
    tool->setRotation(0);
    tool->setScale(1);
}

void Tailoring::takePin(Point at) {
    if (!isOpen(Stage::Pins) && !isDone(Stage::Pins)) return;  // still waiting for what comes first
    // Untouched pins share one spot, so the lowest-numbered one not yet placed is taken; its
    // hidden sprite still has a box to hit. Once the stage is done the loop only refreshes the
    // rectangles.
    for (int k = 0; k < kPins; ++k) {
        pinRects_[k] = pins_[k]->boundingBox();
        if (pinPlaced_[k] || !pinRects_[k].containsPoint(at) || pinHeld_ || frame_.isBusy() || isDone(Stage::Pins))
            continue;
        audio().playEffect(kClick);
        heldPin_ = k;
        pinHeld_ = true;
        frame_.setBusy();
        pins_[k]->setVisible(true);
        pinButton_->stopAllActions();
        markHands_[k]->setVisible(true);
        return;
    }
}

// --- Decorating --------------------------------------------------------------------------------------

std::string Tailoring::copyPicture(int category, int slot) const {
    // Category and slot count from 0 here but pictures from 1: slot 0 is the prefix followed by 1.
    return numbered(layout_.decorationPrefixes[category], slot + 1);
}

void Tailoring::applyItem(int category, int slot) {
    Sprite* layer = layers_[category];
    if (!layer->isVisible()) layer->setVisible(true);
    // Must be set, as calling an empty std::function throws. It runs before the new picture goes
    // on the layer.
    callbacks_.cheerDecoration(category + 1);
    Animations::changetexture(layer, copyPicture(category, slot));
}

// --- Touch ended ---------------------------------------------------------------------------------------

void Tailoring::touchEnded(Point) {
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
        // The frame stays busy for the whole second of the way back, so no other tool is picked up
        // meanwhile. The hint then goes to the pin button, not to the pin, which is hidden again.
        pins_[k]->runAction(seq(moveTo(kReturnSec, kPinRest), call([this, k] {
                                    frame_.clearBusy();
                                    startHintPulse(pinButton_, kBigToolPulse);
                                    pins_[k]->setVisible(false);
                                    markHands_[k]->setVisible(false);
                                })));
    }
}

// A tool that keeps its hint while it is held (the needle) drops it here, so letting it go again
// and again does not pile hints up.
void Tailoring::letGo(Sprite* tool, Point rest, HintPulse pulse) {
    tool->runAction(seq(moveTo(kReturnSec, rest), call([this, tool, pulse] {
                            frame_.clearBusy();
                            // Stopping comes before the new hint, which it would otherwise remove
                            // as well.
                            tool->stopAllActions();
                            startHintPulse(tool, pulse);
                        })));
}

void Tailoring::leaving() {
    // The sound ids belong to a cut under way, so with idle scissors there is nothing to stop.
    if (!scissorsBusy_) return;
    for (int id : snipSounds_) audio().stopEffect(id);
}
