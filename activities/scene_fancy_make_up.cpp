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

constexpr ActivityConfig kRow = replaying(kFrame, &Scene_FancyMakeUp::createScene);

// The grooming's five steps: the machine, the steamer, the towel, then the two eyebrow hairs.
constexpr std::array<Step, 5> kSteps = {{
    cleaning(kFaceTools),
    wetting(kFaceTools),
    drying(kFaceTools),
    plucking(0, 0),
    plucking(1, kLastSparkCheers),
}};

// The make-up's stages, one row a visit, walked by one index: the stage "makeup" holds (any other
// value is the first). A stage's button opens the close-up, which comes back with the next row's
// stage. The first stage grooms and ends with the first button; the next two bring their button
// in at once; the last one finishes.
constexpr std::array<StageRow, 4> kStages = {{
    {.stage = kGrooming, .grooms = true, .button = 0, .storesStage = true, .entrance = &kFirstButtonEntrance},
    {.stage = kBlushStage, .button = 1, .entrance = &kLaterButtonEntrance},
    {.stage = kBandStage, .button = 2, .entrance = &kLaterButtonEntrance, .wearsBlush = true},
    {.stage = kFinished, .wearsBlush = true, .wearsBand = true, .finishes = true},
}};
static_assert(
    [] {
        for (size_t i = 0; i < kStages.size(); ++i)
            if (kStages[i].stage != static_cast<int>(i) + 1) return false;
        return true;
    }(),
    "a stage's row is at its number - 1");

size_t stageIndex(int32_t stored) {
    return stored >= kBlushStage && stored <= kFinished ? static_cast<size_t>(stored - 1) : 0;
}

void bringIn(Sprite* button, const ButtonEntrance& e) {
    button->runAction(seq(delay(e.waitSec), moveTo(e.inSec, kMakeupButtonHome), moveBy(e.bumpSec, e.bump),
                          moveBy(e.bumpSec, e.bump * -1)));
}

// The stage starts over after the completion panel and on the back key.
void resetStage() { settings().setInt(keys::kMakeup, 0); }

}  // namespace

Scene_FancyMakeUp::Scene_FancyMakeUp()
    : frame_(*this, kRow,
             {.intro = [this] { grooming_.intro(grooms() ? IntroTools::With : IntroTools::Without); },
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

// Only a stored stage that has a button opens a close-up: the close-up of anything else is empty.
Scene_FancyMakeUp::CloseUp Scene_FancyMakeUp::closeUpOf(int32_t stored) {
    for (size_t i = 0; i + 1 < kStages.size(); ++i)
        if (kStages[i].stage == stored && kStages[i].button >= 0)
            return {.category = kStages[i].button + 1, .nextStage = kStages[i + 1].stage};
    return {};
}

Sprite* Scene_FancyMakeUp::makeupButton(int i) const {
    return buttons_[checkedIndex(i, buttons_.size(), "make-up button out of range: 0..2")];
}

// --- Building --------------------------------------------------------------------------------------

bool Scene_FancyMakeUp::buildContent() {
    stage_ = &kStages[stageIndex(settings().getInt(keys::kMakeup, 0))];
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

// The later stages skip the grooming: the girl is already in her chair, and the stage's button
// comes in at once.
void Scene_FancyMakeUp::buildStage() {
    const StageRow& row = *stage_;
    if (row.grooms) return;
    for (Sprite* s : {machine(), steamer(), grooming_.towel(), fuzz()}) s->setVisible(false);
    grooming_.character()->setPosition(kCanvasCentre);
    grooming_.hairOverlay()->setPosition(kCanvasCentre);
    if (row.wearsBlush) blush_ = addSprite(this, worn(kBlush, keys::kBlush), kWornAt, kWornOverZ);
    if (row.wearsBand) band_ = addSprite(this, worn(kBand, keys::kBand), kWornAt, kWornOverZ);
    if (row.finishes) frame_.showFinishButton();
    if (row.button >= 0) bringIn(buttons_[static_cast<size_t>(row.button)], *row.entrance);
}

bool Scene_FancyMakeUp::grooms() const { return stage_->grooms; }

int Scene_FancyMakeUp::stage() const { return stage_->stage; }

// Once the face is dry the tweezers come in; after the second hair, the grooming stage's button.
void Scene_FancyMakeUp::onFaceDried() { grooming_.tweezers()->runAction(entrance(kAfterFaceEntrance, kTweezersHome)); }

void Scene_FancyMakeUp::afterLastPluck() {
    if (stage_->button >= 0) bringIn(buttons_[static_cast<size_t>(stage_->button)], *stage_->entrance);
}

// --- Touches -----------------------------------------------------------------------------------------

// One touch picks at most one tool: every pick sets the busy flag the next test asks for. The
// stage's button answers once the grooming, where the stage grooms, is done.
void Scene_FancyMakeUp::touchBegan(Point at) {
    const StageRow& row = *stage_;
    const Rect buttonArea = row.button >= 0 ? buttons_[static_cast<size_t>(row.button)]->boundingBox() : Rect{};
    grooming_.touchBegan(at);
    if (row.button < 0 || buttonPressed_ || frame_.isBusy() || !buttonArea.containsPoint(at)) return;
    if (row.grooms && !grooming_.isPlucked(1)) return;
    buttonPressed_ = true;
    if (row.storesStage) settings().setInt(keys::kMakeup, row.stage);
    openPopUp();
}

void Scene_FancyMakeUp::openPopUp() {
    frame_.setBusy();
    audio().playEffect(kClickSound);
    frame_.replaceWith(Scene_FancyMakeUp_popUp::createScene(), kPopUpFadeSec);
}
