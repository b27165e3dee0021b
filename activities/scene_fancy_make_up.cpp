#include "activities/scene_fancy_make_up.h"

#include "activities/scene_fancy_make_up_layout.h"
#include "activities/scene_fancy_make_up_pop_up.h"
#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/services/audio.h"
#include "engine/services/settings.h"
#include "kit/keys.h"
#include "kit/my_class.h"

using namespace engine;
using namespace makeup;

namespace {

constexpr std::string_view kClick = "m_click.mp3";

Sprite* addSprite(Node* parent, std::string_view file, Point at, int z) {
    auto sprite = Sprite::create(file);
    sprite->setPosition(at);
    return parent->addChild(std::move(sprite), z);
}

ActionPtr entrance(const Entrance& e) {
    return seq(delay(e.waitSec), call([] { audio().playEffect(kArrivalSound); }), moveTo(kEntranceSec, e.to),
               moveBy(kBumpSec, e.bump), moveBy(kBumpSec, e.bump * -1));
}

// A chosen item by its stored 0-based number; anything the pop-up could not have written shows
// the first one.
std::string_view worn(const Pictures& pictures, std::string_view key) {
    const int32_t n = settings().getInt(key, 0);
    return pictures[n >= 0 && n < kSlotCount ? n : 0];
}

int stageOf(int32_t stored) { return stored >= kBlushStage && stored <= kFinished ? stored : kGrooming; }

}  // namespace

Scene_FancyMakeUp::Scene_FancyMakeUp() : ActivityFrame(kFrame) { dropLevel_.fill(kFull); }

std::unique_ptr<Scene> Scene_FancyMakeUp::createScene() { return sceneWithLayer<Scene_FancyMakeUp>(); }

// --- Building --------------------------------------------------------------------------------------

bool Scene_FancyMakeUp::buildContent() {
    stage_ = stageOf(settings().getInt(keys::kMakeup, 0));
    addSprite(this, kBackground, kCentre, -1);
    buildCharacter();
    buildTools();
    for (int i = 0; i < 3; ++i) buttons_[i] = addSprite(this, kMakeupButtons[i], kMakeupButtonStart[i], kMakeupButtonZ);
    addSprite(this, kPad, kPadAt, kPadZ);
    for (int i = 0; i < 2; ++i) eyebrowArea_[i] = eyebrows_[i]->boundingBox();
    buildStage();
    return true;
}

void Scene_FancyMakeUp::buildCharacter() {
    character_ = addSprite(this, kCharacter, kOffRight, 0);
    addSprite(this, kTable, kCentre, 0);
    Sprite* eyes = addSprite(character_, kEyesClosed, kCentre, 0);
    MyClass::eyeOpenClose(eyes, std::string(kEyesOpen), std::string(kEyesClosed));
    lips_ = addSprite(character_, worn(kLips, keys::kLips), kWornAt, 0);
}

void Scene_FancyMakeUp::buildTools() {
    tweezers_ = addSprite(this, kTweezers, kTweezersStart, kTweezersZ);
    fuzz_ = addSprite(character_, kFuzz, kFuzzAt, 0);
    faceTarget_ = addSprite(this, kFaceTarget, kFaceTargetAt, 0);
    faceTarget_->setOpacity(0);
    hairOverlay_ = addSprite(this, kHairOverlay, kOffRight, kHairZ);
    arrow_ = addSprite(this, kArrow, kArrowAt, 0);
    arrow_->setVisible(false);
    arrow_->runAction(repeatForever(seq(moveBy(kArrowNudgeSec, kArrowNudge), moveBy(kArrowNudgeSec, kArrowNudge * -1))));
    machine_ = addSprite(this, kMachine, kMachineStart, kMachineZ);
    wobble(machine_);
    towel_ = addSprite(this, kTowel, kTowelStart, kTowelZ);
    for (int d = 0; d < kDropCount; ++d) {
        drops_[d] = addSprite(this, kDrops[d], kDropsAt, 1);
        drops_[d]->setOpacity(0);
    }
    steamer_ = addSprite(this, kSteamer, kSteamerStart, 1);
    for (int i = 0; i < 2; ++i) {
        eyebrows_[i] = addSprite(this, kEyebrows[i], kEyebrowAt[i], 0);
        eyebrows_[i]->setVisible(false);
    }
    auto steam = ParticleSystem::create(kSteam);
    steam->setPosition(kSteamAt);
    steam->stopSystem();
    steam_ = steamer_->addChild(std::move(steam), 0);
}

// The later stages skip the grooming: the girl is already in her chair, and the next button comes in.
void Scene_FancyMakeUp::buildStage() {
    if (stage_ == kGrooming) return;
    for (Sprite* s : {machine_, steamer_, towel_, fuzz_}) s->setVisible(false);
    character_->setPosition(kCentre);
    hairOverlay_->setPosition(kCentre);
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

// Hidden tools stay where they are: only what is on screen comes in.
void Scene_FancyMakeUp::intro() {
    const bool grooming = stage_ == kGrooming;
    character_->runAction(seq(delay(kCharacterEntrance.waitSec), call([] { audio().playEffect(kArrivalSound); }),
                              moveTo(kEntranceSec, kCharacterEntrance.to), call([this, grooming] {
                                  if (grooming)
                                      for (Sprite* s : eyebrows_) s->setVisible(true);
                              }),
                              moveBy(kBumpSec, kCharacterEntrance.bump), moveBy(kBumpSec, kCharacterEntrance.bump * -1)));
    hairOverlay_->runAction(entrance(kHairEntrance));
    if (!grooming) return;
    machine_->runAction(entrance(kMachineEntrance));
    steamer_->runAction(entrance(kSteamerEntrance));
    towel_->runAction(seq(entrance(kTowelEntrance), call([this] { takeToolAreas(); })));
}

void Scene_FancyMakeUp::takeToolAreas() {
    machineArea_ = machine_->boundingBox();
    steamerArea_ = steamer_->boundingBox();
    towelArea_ = towel_->boundingBox();
    faceArea_ = faceTarget_->boundingBox();
    for (int d = 0; d < kDropCount; ++d) dropArea_[d] = drops_[d]->boundingBox();
    toolsReady_ = true;
}

// --- Picking -----------------------------------------------------------------------------------------

void Scene_FancyMakeUp::pick(Sprite* tool) {
    setBusy();
    audio().playEffect(kClick);
    tool->stopAllActions();
    tool->setRotation(0);
}

// One touch picks at most one tool: every pick sets the busy flag the next test asks for.
void Scene_FancyMakeUp::onTouchBegan(Point at) {
    tweezersArea_ = tweezers_->boundingBox();
    for (int i = 0; i < 3; ++i) buttonArea_[i] = buttons_[i]->boundingBox();
    const bool grooming = stage_ == kGrooming && toolsReady_;

    if (!isBusy() && grooming && machineArea_.containsPoint(at) && !machineHeld_ && !machineDone_) {
        pick(machine_);
        machineHeld_ = true;
        machine_->setScale(1);
        arrow_->setVisible(true);
    }
    if (!isBusy() && grooming && steamerArea_.containsPoint(at) && !steamerHeld_ && !faceSteamed_ && machineDone_) {
        pick(steamer_);
        steamerHeld_ = true;
        steam_->resetSystem();
        arrow_->setVisible(true);
    }
    // Once every drop is dry the towel is on its way out; picking it again would stop it for good.
    if (!isBusy() && grooming && towelArea_.containsPoint(at) && !towelHeld_ && !faceDried_ && !dropsDry_ &&
        faceSteamed_) {
        pick(towel_);
        towelHeld_ = true;
        towel_->setScale(1);
        arrow_->setVisible(true);
    }
    for (int i = 0; i < 2; ++i) {
        if (!isBusy() && tweezersArea_.containsPoint(at) && !tweezersHeld_[i] && !plucked_[i]) {
            pick(tweezers_);
            tweezersHeld_[i] = true;
        }
    }
    if (!isBusy() && buttonArea_[0].containsPoint(at) && !button1Pressed_ && plucked_[1]) {
        button1Pressed_ = true;
        settings().setInt(keys::kMakeup, 1);
        openPopUp();
    }
    for (int stage : {kBlushStage, kBandStage}) {
        if (!isBusy() && stage_ == stage && buttonArea_[stage - 1].containsPoint(at) && !laterButtonPressed_) {
            laterButtonPressed_ = true;
            openPopUp();
        }
    }
}

void Scene_FancyMakeUp::openPopUp() {
    setBusy();
    audio().playEffect(kClick);
    replaceWith(Scene_FancyMakeUp_popUp::createScene(), kPopUpFadeSec);
}

// --- Letting go --------------------------------------------------------------------------------------

void Scene_FancyMakeUp::wobble(Sprite* tool) {
    tool->runAction(repeatForever(seq(rotateTo(kWobbleSec, kWobbleDegrees), rotateTo(kWobbleSec, -kWobbleDegrees))));
}

void Scene_FancyMakeUp::letGo(Sprite* tool, Point home) {
    tool->stopAllActions();
    tool->runAction(seq(moveTo(kLetGoSec, home), call([this, tool] { wobble(tool); })));
    clearBusy();
    arrow_->setVisible(false);
}

// The tweezers stay where the finger leaves them; the steam rests with its steamer.
void Scene_FancyMakeUp::onTouchEnded(Point at) {
    if (machineHeld_) {
        machineHeld_ = false;
        letGo(machine_, kMachineHome);
    } else if (steamerHeld_) {
        steamerHeld_ = false;
        steam_->stopSystem();
        letGo(steamer_, kSteamerHome);
    } else if (towelHeld_) {
        towelHeld_ = false;
        letGo(towel_, kTowelHome);
        towel_->runAction(scaleTo(kLetGoSec, kTowelLetGoScale));
    }
}
