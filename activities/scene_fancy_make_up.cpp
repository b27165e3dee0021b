#include "activities/scene_fancy_make_up.h"

#include "activities/item_panels.h"
#include "activities/scene_fancy_make_up_layout.h"
#include "activities/scene_fancy_make_up_pop_up.h"
#include "engine/core/action.h"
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

}  // namespace

Scene_FancyMakeUp::Scene_FancyMakeUp() : GroomingScene(kFrame, kFaceTools) {}

std::unique_ptr<Scene> Scene_FancyMakeUp::createScene() { return sceneWithLayer<Scene_FancyMakeUp>(); }

// --- Building --------------------------------------------------------------------------------------

bool Scene_FancyMakeUp::buildContent() {
    stage_ = stageOf(settings().getInt(keys::kMakeup, 0));
    addSprite(this, kBackground, kCentre, -1);
    lips_ = buildGirl(worn(kLips, keys::kLips), kWornAt);
    buildFace();
    buildCleaner();
    buildTowel();
    buildWetter();
    buildEyebrows();
    for (int i = 0; i < 3; ++i) buttons_[i] = addSprite(this, kMakeupButtons[i], kMakeupButtonStart[i], kMakeupButtonZ);
    addSprite(this, kPad, kPadAt, kPadZ);
    buildStage();
    return true;
}

// The later stages skip the grooming: the girl is already in her chair, and the next button comes in.
void Scene_FancyMakeUp::buildStage() {
    if (stage_ == kGrooming) return;
    for (Sprite* s : {machine(), steamer(), towel(), fuzz()}) s->setVisible(false);
    character()->setPosition(kCentre);
    hairOverlay()->setPosition(kCentre);
    if (stage_ >= kBandStage) blush_ = addSprite(this, worn(kBlush, keys::kBlush), kWornAt, kWornOverZ);
    if (stage_ == kFinished) {
        band_ = addSprite(this, worn(kBand, keys::kBand), kWornAt, kWornOverZ);
        showFinishButton();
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
void Scene_FancyMakeUp::onTouchBegan(Point at) {
    std::array<Rect, 3> buttonArea;
    for (int i = 0; i < 3; ++i) buttonArea[i] = buttons_[i]->boundingBox();
    pickFaceTool(at);
    pickTweezers(at);
    if (!isBusy() && buttonArea[0].containsPoint(at) && !button1Pressed_ && isPlucked(1)) {
        button1Pressed_ = true;
        settings().setInt(keys::kMakeup, 1);
        openPopUp();
    }
    for (int stage : {kBlushStage, kBandStage}) {
        if (!isBusy() && stage_ == stage && buttonArea[stage - 1].containsPoint(at) && !laterButtonPressed_) {
            laterButtonPressed_ = true;
            openPopUp();
        }
    }
}

void Scene_FancyMakeUp::openPopUp() {
    setBusy();
    audio().playEffect(kClickSound);
    replaceWith(Scene_FancyMakeUp_popUp::createScene(), kPopUpFadeSec);
}
