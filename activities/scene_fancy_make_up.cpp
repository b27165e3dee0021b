#include "activities/scene_fancy_make_up.h"

#include "activities/scene_fancy_make_up_layout.h"
#include "activities/scene_fancy_make_up_pop_up.h"
#include "engine/core/action.h"
#include "engine/core/check.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/services/audio.h"
#include "engine/services/settings.h"
#include "kit/keys.h"

using namespace engine;
using namespace makeup;

namespace {

// A chosen item by its stored 0-based number; anything the pop-up could not have written shows
// the first one.
std::string_view worn(const Pictures& pictures, std::string_view key) {
    const int32_t n = settings().getInt(key, 0);
    return pictures[n >= 0 && n < kSlotCount ? n : 0];
}

int stageOf(int32_t stored) { return stored >= kBlushStage && stored <= kFinished ? stored : kGrooming; }

constexpr ActivityConfig kRow = replaying(kFrame, &Scene_FancyMakeUp::createScene);

// The grooming's five steps: the machine, the steamer, the towel, then the two eyebrow hairs.
constexpr std::array<Step, 5> kSteps = {{
    cleaning(kFaceTools),
    wetting(kFaceTools),
    drying(kFaceTools),
    plucking(0, 0),
    plucking(1, kLastSparkCheers),
}};

// The stage starts over after the completion panel and on the back key.
void resetStage() { settings().setInt(keys::kMakeup, 0); }

}  // namespace

Scene_FancyMakeUp::Scene_FancyMakeUp()
    : frame_(*this, kRow,
             {.intro = [this] { grooming_.intro(grooms()); },
              .touchBegan = [this](Point at) { touchBegan(at); },
              .touchMoved = [this](Point at) { grooming_.touchMoved(at); },
              .touchEnded = [this](Point at) { grooming_.touchEnded(at); },
              .completed = resetStage,
              .back = resetStage}),
      grooming_(*this, frame_, kFaceTools, kSteps,
                {.faceDried = [this] { onFaceDried(); }, .afterLastPluck = [this] { afterLastPluck(); }}) {}

std::unique_ptr<Scene> Scene_FancyMakeUp::createScene() { return sceneWithLayer<Scene_FancyMakeUp>(); }

bool Scene_FancyMakeUp::init() {
    return frame_.build([this] { return buildContent(); });
}

Sprite* Scene_FancyMakeUp::makeupButton(int i) const {
    return buttons_[checkedIndex(i, buttons_.size(), "make-up button out of range: 0..2")];
}

// --- Building --------------------------------------------------------------------------------------

bool Scene_FancyMakeUp::buildContent() {
    stage_ = stageOf(settings().getInt(keys::kMakeup, 0));
    addSprite(this, kBackground, kCanvasCentre, -1);
    lips_ = grooming_.buildGirl(worn(kLips, keys::kLips), kWornAt);
    grooming_.buildFace();
    grooming_.buildCleaner();
    grooming_.buildTowel();
    grooming_.buildWetter();
    grooming_.buildEyebrows();
    for (int i = 0; i < 3; ++i) buttons_[i] = addSprite(this, kMakeupButtons[i], kMakeupButtonStart[i], kMakeupButtonZ);
    addSprite(this, kPad, kPadAt, kPadZ);
    buildStage();
    return true;
}

// The later stages skip the grooming: the girl is already in her chair, and the next button comes in.
void Scene_FancyMakeUp::buildStage() {
    if (stage_ == kGrooming) return;
    for (Sprite* s : {machine(), steamer(), grooming_.towel(), fuzz()}) s->setVisible(false);
    grooming_.character()->setPosition(kCanvasCentre);
    grooming_.hairOverlay()->setPosition(kCanvasCentre);
    if (stage_ >= kBandStage) blush_ = addSprite(this, worn(kBlush, keys::kBlush), kWornAt, kWornOverZ);
    if (stage_ == kFinished) {
        band_ = addSprite(this, worn(kBand, keys::kBand), kWornAt, kWornOverZ);
        frame_.showFinishButton();
        return;
    }
    Sprite* button = buttons_[stage_ - 1];
    button->runAction(seq(delay(kLaterButtonWaitSec), moveTo(kLaterButtonInSec, kMakeupButtonHome),
                          moveBy(kLaterButtonBumpSec, kLaterButtonBump),
                          moveBy(kLaterButtonBumpSec, kLaterButtonBump * -1)));
}

bool Scene_FancyMakeUp::grooms() const { return stage_ == kGrooming; }

// --- Touches -----------------------------------------------------------------------------------------

// One touch picks at most one tool: every pick sets the busy flag the next test asks for.
void Scene_FancyMakeUp::touchBegan(Point at) {
    std::array<Rect, 3> buttonArea;
    for (int i = 0; i < 3; ++i) buttonArea[i] = buttons_[i]->boundingBox();
    grooming_.touchBegan(at);
    if (!frame_.isBusy() && buttonArea[0].containsPoint(at) && !button1Pressed_ && grooming_.isPlucked(1)) {
        button1Pressed_ = true;
        settings().setInt(keys::kMakeup, 1);
        openPopUp();
    }
    for (int stage : {kBlushStage, kBandStage}) {
        if (!frame_.isBusy() && stage_ == stage && buttonArea[stage - 1].containsPoint(at) && !laterButtonPressed_) {
            laterButtonPressed_ = true;
            openPopUp();
        }
    }
}

void Scene_FancyMakeUp::openPopUp() {
    frame_.setBusy();
    audio().playEffect(kClickSound);
    frame_.replaceWith(Scene_FancyMakeUp_popUp::createScene(), kPopUpFadeSec);
}
