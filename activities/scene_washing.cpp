#include "activities/scene_washing.h"

#include "activities/scene_hairs.h"
#include "activities/washing_layout.h"
#include "engine/core/action.h"
#include "engine/core/check.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/services/audio.h"
#include "kit/my_class.h"

using namespace engine;
using namespace washing;

namespace {

constexpr ActivityConfig kRow = replaying(kFrame, &Scene_Washing::createScene);

// The hair's targets: the bubbles foamed, the bubbles rinsed, the drips dried.
enum HairTargets { kFoam, kFoamRinse, kHairDrips };

}  // namespace

// The nine steps: which tool, on what, how much rubbing, what it pays, and what follows. The face
// steps and the plucks are the grooming's own rows; the hair steps are this scene's.
struct Scene_Washing::StepRow {
    Step step;
    void (Scene_Washing::*picked)() = nullptr;
    void (Scene_Washing::*rubbed)() = nullptr;
    void (Scene_Washing::*done)() = nullptr;
};
constexpr std::array<Scene_Washing::StepRow, Scene_Washing::kStepCount> Scene_Washing::kStepRows = {{
    {.step = cleaning(kFaceTools)},  // the soap leaves foam on the face
    {.step = wetting(kFaceTools)},   // the shower rinses it and leaves drops
    {.step = drying(kFaceTools)},    // the towel dries them
    {.step = {.kind = StepKind::Tap, .tool = Tool::Shampoo, .handling = &kShampooHandling},
     .picked = &Scene_Washing::tapShampoo},
    {.step = {.kind = StepKind::RubHair,
              .tool = Tool::ScrubPad,
              .handling = &kScrubHandling,
              .target = kFoam,
              .rubbing = {kBubbleSoundEvery, kSoapSound, SoundOrder::BeforeRaise},
              .coins = kHairCoins,
              .sparkCheers = kSparkCheers},
     .picked = &Scene_Washing::hideHint,
     .done = &Scene_Washing::scrubbed},
    {.step = {.kind = StepKind::RubHair,
              .tool = Tool::Wetter,
              .handling = &kRinseHandling,
              .target = kFoamRinse,
              .rubbing = {kBubbleSoundEvery, kShowerSound, SoundOrder::BeforeRaise},
              .coins = kHairCoins,
              .sparkCheers = kSparkCheers},
     .rubbed = &Scene_Washing::wetDrips,
     .done = &Scene_Washing::rinsed},
    {.step = {.kind = StepKind::RubHair,
              .tool = Tool::Towel,
              .handling = &kDryHairHandling,
              .target = kHairDrips,
              .rubbing = {kDripSoundEvery, kTowelSound},
              .coins = kDripCoins,
              .sparkCheers = kSparkCheers,
              .pay = Pay::EachTarget},  // the drips dry together: one sparkle and one coin flight for the lot
     .rubbed = &Scene_Washing::stopDripping,
     .done = &Scene_Washing::hairDried},
    {.step = plucking(0, 0)},
    {.step = plucking(1, kLastSparkCheers)},
}};
constexpr std::array<Step, Scene_Washing::kStepCount> Scene_Washing::kSteps = [] {
    std::array<Step, kStepCount> steps{};
    for (size_t i = 0; i < steps.size(); ++i) steps[i] = kStepRows[i].step;
    return steps;
}();

Scene_Washing::Scene_Washing()
    : frame_(*this, kRow,
             {.intro = [this] { grooming_.intro(IntroTools::With); },
              .touchBegan = [this](Point at) { grooming_.touchBegan(at); },
              .touchMoved = [this](Point at) { grooming_.touchMoved(at); },
              .touchEnded = [this](Point at) { grooming_.touchEnded(at); }}),
      grooming_(*this, frame_, kFaceTools, kSteps,
                {.seated = [this] { onSeated(); },
                 .faceDried = [this] { onFaceDried(); },
                 .picked = [this](int step) { follow(kStepRows[static_cast<size_t>(step)].picked); },
                 .rubbed = [this](int step) { follow(kStepRows[static_cast<size_t>(step)].rubbed); },
                 .done = [this](int step) { follow(kStepRows[static_cast<size_t>(step)].done); },
                 .afterLastPluck = [this] { afterLastPluck(); }}),
      hairDripping_(drips_, kDripsAt + kDripFormsAbove) {}

std::unique_ptr<Scene> Scene_Washing::createScene() { return sceneWithLayer<Scene_Washing>(); }

bool Scene_Washing::init() {
    return frame_.build([this] { return buildContent(); });
}

Sprite* Scene_Washing::bubble(int b) const {
    return bubbles_[checkedIndex(b, bubbles_.size(), "bubble out of range: 0..15")];
}
Sprite* Scene_Washing::drip(int j) const { return drips_[checkedIndex(j, drips_.size(), "drip out of range: 0..9")]; }

// A row's follow-up, when it names one.
void Scene_Washing::follow(void (Scene_Washing::*then)()) {
    if (then) (this->*then)();
}

// --- Building --------------------------------------------------------------------------------------

bool Scene_Washing::buildContent() {
    addSprite(this, kBackground, kCanvasCentre, -1);
    grooming_.buildGirl(kLips, kCanvasCentre);
    grooming_.buildFace();
    buildHairTools();
    grooming_.buildTowel();
    buildHairTargets();
    grooming_.buildWetter();
    grooming_.buildEyebrows();
    scrubPad_ = addSprite(this, kScrubPad, kScrubPadAt, kScrubPadZ);
    grooming_.setTool(Tool::ScrubPad, scrubPad_);
    hintHand_ = addSprite(this, kHintHand, kHintHandAt, kHintHandZ, Visibility::Hidden);
    frame_.keepOutOfPhotos(hintHand_);
    return true;
}

// The shampoo waits off screen and wobbles wider than the tools; then the soap and the hair dirt.
void Scene_Washing::buildHairTools() {
    shampoo_ = addSprite(this, washing::kShampoo, kShampooStart, kShampooZ);
    shampoo_->runAction(
        repeatForever(seq(rotateTo(kWobbleSec, kShampooWobbleDegrees), rotateTo(kWobbleSec, -kShampooWobbleDegrees))));
    grooming_.setTool(Tool::Shampoo, shampoo_);
    grooming_.buildCleaner();
    for (int i = 0; i < 2; ++i) hairDirt_[i] = addSprite(this, kHairDirt[i], kHairDirtAt[i], 1, Visibility::Hidden);
    hairDirt_[1]->setScale(kSecondDirtScale);
}

// The ten drip pictures lie on one point; the last one's box stands for all.
void Scene_Washing::buildHairTargets() {
    TargetSet& foam = grooming_.targetSet(kFoam);
    TargetSet& rinse = grooming_.targetSet(kFoamRinse);
    TargetSet& drips = grooming_.targetSet(kHairDrips);
    for (int b = 0; b < kBubbleCount; ++b) {
        bubbles_[b] = addSprite(this, kBubble, kBubbleAt[b], 1);
        bubbles_[b]->setOpacity(0);
        const std::span<Sprite* const> bubble(&bubbles_[b], 1);
        foam.areaOf[b] = rinse.areaOf[b] = bubbles_[b];
        foam.level[b] = Level(kBubbleStep, bubble);
        rinse.level[b] = Level(-kBubbleStep, bubble);
    }
    foam.count = rinse.count = kBubbleCount;
    for (int j = 0; j < kDripCount; ++j) {
        drips_[j] = addSprite(this, kDrips[j], kDripsAt, 1);
        drips_[j]->setOpacity(0);
        drips.level[j] = Level(-kDripStep, std::span<Sprite* const>(&drips_[j], 1));
    }
    for (int j = 0; j < kDripCount; ++j) drips.areaOf[j] = drips_[kDripCount - 1];
    drips.count = kDripCount;
}

void Scene_Washing::onSeated() {
    for (Sprite* s : hairDirt_) s->setVisible(true);
}

// --- Step 3 done: the shampoo, the shower and the towel come back ---------------------------------

void Scene_Washing::onFaceDried() {
    shampoo_->runAction(entrance(kAfterFaceEntrance, kShampooHome));
    shower()->runAction(entrance(kAfterFaceEntrance, kShowerHome));
    grooming_.towel()->runAction(entrance(kAfterFaceEntrance, kTowelHome));
}

// --- Step 4: the shampoo is tapped; the hint hand shows the scrubbing round -----------------------

// The hint's first leg ends the tapping: the scrub pad can be picked.
void Scene_Washing::tapShampoo() {
    hintHand_->setVisible(true);
    hintHand_->runAction(repeatForever(seq(
        moveTo(kHintLegSec, kHintRound[0]), call([this] { grooming_.finishTap(kShampoo); }),
        moveTo(kHintLegSec, kHintRound[1]), moveTo(kHintLegSec, kHintRound[2]), moveTo(kHintLegSec, kHintRound[3]))));
}

// --- Steps 5 to 7: scrub, rinse and dry the hair ----------------------------------------------------

// Step 5: picking the scrub pad ends the hint.
void Scene_Washing::hideHint() {
    hintHand_->setVisible(false);
    hintHand_->setPosition(kHintHandAway);
}

// Scrubbed: the pad is put down, the dirt is gone and the shower invites.
void Scene_Washing::scrubbed() {
    scrubPad_->setPosition(kScrubPadRest);
    for (Sprite* dirt : hairDirt_) dirt->setOpacity(0);
    invite(shower());
}

// Step 6: rinsing wets the hair's drips; once rinsed the towel invites, the shower goes home and
// the drips drip.
void Scene_Washing::wetDrips() {
    for (Sprite* drip : drips_) drip->setOpacity(kFull);
}

void Scene_Washing::rinsed() {
    scrubPad_->setPosition(kScrubPadRest);
    invite(grooming_.towel());
    shower()->runAction(seq(delay(kShowerBackWaitSec), moveTo(kShowerBackSec, kShowerHome)));
    hairDripping_.start();
}

// Step 7: drying the drips stops their dripping; once dry the towel comes home and the row leaves.
void Scene_Washing::stopDripping() { hairDripping_.stop(); }

void Scene_Washing::hairDried() {
    grooming_.towel()->runAction(
        seq(delay(kTowelHomeWaitSec), moveTo(kTowelHomeSec, kTowelHome), call([this] { sendToolRowAway(); })));
}

// A tool that is next invites.
void Scene_Washing::invite(Sprite* tool) {
    tool->runAction(repeatForever(seq(moveBy(kInviteSec, kInviteBob), moveBy(kInviteSec, kInviteBob * -1))));
    tool->runAction(repeatForever(seq(rotateTo(kInviteSec, kInviteDegrees), rotateTo(kInviteSec, -kInviteDegrees))));
}

// Step 7 done: the tool row leaves and the tweezers come in.
void Scene_Washing::sendToolRowAway() {
    grooming_.towel()->runAction(seq(delay(kTowelLeaveWaitSec), moveTo(kRowLeaveSec, kTowelOut)));
    shower()->runAction(seq(delay(kShowerLeaveWaitSec), moveTo(kRowLeaveSec, kShowerOut)));
    shampoo_->runAction(seq(delay(kShampooLeaveWaitSec), moveTo(kRowLeaveSec, kShampooOut), call([this] {
                                hairDried_ = true;
                                grooming_.tweezers()->runAction(
                                    seq(delay(kTweezersInWaitSec), moveTo(kTweezersInSec, kTweezersHome)));
                            })));
}

// --- Steps 8 and 9, the eyebrow hairs: then the hair styling ------------------------------------------

void Scene_Washing::afterLastPluck() { frame_.replaceWith(Scene_Hairs::createScene(), kHandOverFadeSec); }
