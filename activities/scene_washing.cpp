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

// The nine steps: which tool, on what, how much rubbing, what it pays. The face steps and the
// plucks are the grooming's own rows; the hair steps are this scene's.
constexpr std::array<Step, Scene_Washing::kStepCount> kSteps = {{
    cleaning(kFaceTools),  // the soap leaves foam on the face
    wetting(kFaceTools),   // the shower rinses it and leaves drops
    drying(kFaceTools),    // the towel dries them
    {.kind = StepKind::Tap, .tool = Tool::Shampoo, .handling = &kShampooHandling},
    {.kind = StepKind::RubHair,
     .tool = Tool::ScrubPad,
     .handling = &kScrubHandling,
     .target = kFoam,
     .rubbing = {kBubbleSoundEvery, kSoapSound, SoundOrder::BeforeRaise},
     .coins = kHairCoins,
     .sparkCheers = kSparkCheers},
    {.kind = StepKind::RubHair,
     .tool = Tool::Wetter,
     .handling = &kRinseHandling,
     .target = kFoamRinse,
     .rubbing = {kBubbleSoundEvery, kShowerSound, SoundOrder::BeforeRaise},
     .coins = kHairCoins,
     .sparkCheers = kSparkCheers},
    {.kind = StepKind::RubHair,
     .tool = Tool::Towel,
     .handling = &kDryHairHandling,
     .target = kHairDrips,
     .rubbing = {kDripSoundEvery, kTowelSound},
     .coins = kDripCoins,
     .sparkCheers = kSparkCheers,
     .pay = Pay::EachTarget},  // the drips dry together: one sparkle and one coin flight for the lot
    plucking(0, 0),
    plucking(1, kLastSparkCheers),
}};

}  // namespace

Scene_Washing::Scene_Washing()
    : frame_(*this, kRow,
             {.intro = [this] { grooming_.intro(IntroTools::With); },
              .touchBegan = [this](Point at) { grooming_.touchBegan(at); },
              .touchMoved = [this](Point at) { grooming_.touchMoved(at); },
              .touchEnded = [this](Point at) { grooming_.touchEnded(at); }}),
      grooming_(*this, frame_, kFaceTools, ::kSteps,
                {.seated = [this] { onSeated(); },
                 .faceDried = [this] { onFaceDried(); },
                 .picked = [this](int step) { picked(step); },
                 .rubbed = [this](int step) { rubbed(step); },
                 .done = [this](int step) { done(step); },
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

void Scene_Washing::picked(int step) {
    if (step == kShampoo) tapShampoo();
    if (step == kScrub) {
        hintHand_->setVisible(false);
        hintHand_->setPosition(kHintHandAway);
    }
}

// The hint's first leg ends the tapping: the scrub pad can be picked.
void Scene_Washing::tapShampoo() {
    hintHand_->setVisible(true);
    hintHand_->runAction(repeatForever(seq(
        moveTo(kHintLegSec, kHintRound[0]), call([this] { grooming_.finishTap(kShampoo); }),
        moveTo(kHintLegSec, kHintRound[1]), moveTo(kHintLegSec, kHintRound[2]), moveTo(kHintLegSec, kHintRound[3]))));
}

// --- Steps 5 to 7: scrub, rinse and dry the hair ----------------------------------------------------

// Rinsing wets the hair's drips; drying them stops their dripping.
void Scene_Washing::rubbed(int step) {
    if (step == kRinse)
        for (Sprite* drip : drips_) drip->setOpacity(kFull);
    if (step == kDryHair) hairDripping_.stop();
}

void Scene_Washing::done(int step) {
    switch (step) {
        case kScrub:
            scrubPad_->setPosition(kScrubPadRest);
            for (Sprite* dirt : hairDirt_) dirt->setOpacity(0);
            invite(shower());
            break;
        case kRinse:
            scrubPad_->setPosition(kScrubPadRest);
            invite(grooming_.towel());
            shower()->runAction(seq(delay(kShowerBackWaitSec), moveTo(kShowerBackSec, kShowerHome)));
            hairDripping_.start();
            break;
        case kDryHair:
            grooming_.towel()->runAction(
                seq(delay(kTowelHomeWaitSec), moveTo(kTowelHomeSec, kTowelHome), call([this] { sendToolRowAway(); })));
            break;
        default: break;
    }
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
