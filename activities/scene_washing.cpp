#include "activities/scene_washing.h"

#include "activities/washing_layout.h"
#include "engine/core/action.h"
#include "engine/core/check.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/services/audio.h"

using namespace engine;
using namespace washing;

namespace {
constexpr ActivityConfig kRow = replaying(kFrame, &Scene_Washing::createScene);
}

Scene_Washing::Scene_Washing()
    : frame_(*this, kRow,
             {.intro = [this] { grooming_.intro(true); },
              .touchBegan = [this](Point at) { touchBegan(at); },
              .touchMoved = [this](Point at) { touchMoved(at); },
              .touchEnded = [this](Point at) { touchEnded(at); }}),
      grooming_(*this, frame_, kFaceTools,
                {.seated = [this] { onSeated(); },
                 .faceDried = [this] { onFaceDried(); },
                 .afterLastPluck = [this] { afterLastPluck(); }}),
      hairDripping_(drips_, kDripsAt + kDripFormsAbove) {
    shampoo_.handling = &kShampooHandling;
    scrub_.handling = &kScrubHandling;
    rinse_.handling = &kRinseHandling;
    dryHair_.handling = &kDryHairHandling;
    for (int b = 0; b < kBubbleCount; ++b) {
        const std::span<Sprite* const> bubble(&bubbles_[b], 1);
        bubbleLevel_[b] = Level(kBubbleStep, bubble);
        rinseLevel_[b] = Level(-kBubbleStep, bubble);
    }
    for (int j = 0; j < kDripCount; ++j) dripLevel_[j] = Level(-kDripStep, std::span<Sprite* const>(&drips_[j], 1));
}

std::unique_ptr<Scene> Scene_Washing::createScene() { return sceneWithLayer<Scene_Washing>(); }

bool Scene_Washing::init() { return frame_.build([this] { return buildContent(); }); }

Sprite* Scene_Washing::bubble(int b) const { return bubbles_[checkedIndex(b, bubbles_.size(), "bubble out of range: 0..15")]; }
Sprite* Scene_Washing::drip(int j) const { return drips_[checkedIndex(j, drips_.size(), "drip out of range: 0..9")]; }

// --- Building --------------------------------------------------------------------------------------

bool Scene_Washing::buildContent() {
    addSprite(this, kBackground, kCanvasCentre, -1);
    grooming_.buildGirl(kLips, kCanvasCentre);
    grooming_.buildFace();
    buildHairTools();
    grooming_.buildTowel();
    buildHairTargets();
    grooming_.buildWetter();
    rinse_.sprite = shower();
    rinse_.effect = spray();
    dryHair_.sprite = grooming_.towel();
    grooming_.buildEyebrows();
    scrub_.sprite = addSprite(this, kScrubPad, kScrubPadAt, kScrubPadZ);
    hintHand_ = addSprite(this, kHintHand, kHintHandAt, kHintHandZ, Visibility::Hidden);
    return true;
}

// The shampoo waits off screen and wobbles wider than the tools; then the soap and the hair dirt.
void Scene_Washing::buildHairTools() {
    Sprite* shampoo = addSprite(this, kShampoo, kShampooStart, kShampooZ);
    shampoo->runAction(repeatForever(seq(rotateTo(kWobbleSec, kShampooWobbleDegrees),
                                         rotateTo(kWobbleSec, -kShampooWobbleDegrees))));
    shampoo_.sprite = shampoo;
    grooming_.buildCleaner();
    for (int i = 0; i < 2; ++i) hairDirt_[i] = addSprite(this, kHairDirt[i], kHairDirtAt[i], 1, Visibility::Hidden);
    hairDirt_[1]->setScale(kSecondDirtScale);
}

void Scene_Washing::buildHairTargets() {
    for (int b = 0; b < kBubbleCount; ++b) {
        bubbles_[b] = addSprite(this, kBubble, kBubbleAt[b], 1);
        bubbles_[b]->setOpacity(0);
    }
    for (int j = 0; j < kDripCount; ++j) {
        drips_[j] = addSprite(this, kDrips[j], kDripsAt, 1);
        drips_[j]->setOpacity(0);
    }
}

void Scene_Washing::onSeated() {
    for (Sprite* s : hairDirt_) s->setVisible(true);
}

void Scene_Washing::refreshTouchAreas() {
    shampooArea_ = shampoo_.sprite->boundingBox();
    scrubArea_ = scrub_.sprite->boundingBox();
    for (int b = 0; b < kBubbleCount; ++b) bubbleArea_[b] = bubbles_[b]->boundingBox();
    // The ten drip pictures lie on one point; the last one stands for all.
    dripArea_ = drips_[kDripCount - 1]->boundingBox();
}

// --- Picking a tool ----------------------------------------------------------------------------------

// One touch picks at most one tool: every pick sets the busy flag the next test asks for.
void Scene_Washing::touchBegan(Point at) {
    refreshTouchAreas();
    grooming_.pickFaceTool(at);
    pickHairTool(at);
    grooming_.pickTweezers(at);
}

// The towel is on its way home once every drip is dry; picking it again would stop it for good.
void Scene_Washing::pickHairTool(Point at) {
    if (!frame_.isBusy() && shampooArea_.containsPoint(at) && !shampoo_.held && !shampooDone_) {
        grooming_.pick(shampoo_);
        tapShampoo();
    }
    if (!frame_.isBusy() && scrubArea_.containsPoint(at) && !scrub_.held && !hairFoamed_ && shampooDone_) {
        grooming_.pick(scrub_);
        hintHand_->setVisible(false);
        hintHand_->setPosition(kHintHandAway);
    }
    const bool ready = grooming_.areToolsReady();
    if (!frame_.isBusy() && ready && grooming_.homeArea(Grooming::kWet).containsPoint(at) && !rinse_.held &&
        !hairRinsed_ && hairFoamed_)
        grooming_.pick(rinse_);
    if (!frame_.isBusy() && ready && grooming_.homeArea(Grooming::kDry).containsPoint(at) && !dryHair_.held &&
        !hairDried_ && !hairDrying_ && hairRinsed_)
        grooming_.pick(dryHair_);
}

void Scene_Washing::tapShampoo() {
    hintHand_->setVisible(true);
    hintHand_->runAction(repeatForever(seq(moveTo(kHintLegSec, kHintRound[0]), call([this] { markShampooDone(); }),
                                           moveTo(kHintLegSec, kHintRound[1]), moveTo(kHintLegSec, kHintRound[2]),
                                           moveTo(kHintLegSec, kHintRound[3]))));
}

void Scene_Washing::markShampooDone() {
    if (shampooDone_) return;
    frame_.clearBusy();
    shampoo_.held = false;
    shampooDone_ = true;
}

// --- Letting go --------------------------------------------------------------------------------------

void Scene_Washing::invite(Sprite* tool) {
    tool->runAction(repeatForever(seq(moveBy(kInviteSec, kInviteBob), moveBy(kInviteSec, kInviteBob * -1))));
    tool->runAction(repeatForever(seq(rotateTo(kInviteSec, kInviteDegrees), rotateTo(kInviteSec, -kInviteDegrees))));
}

// The scrub pad, the rinsing shower and the tweezers stay where the finger leaves them.
void Scene_Washing::touchEnded(Point at) {
    if (!grooming_.letGoFaceTool()) grooming_.letGo(dryHair_);
}
