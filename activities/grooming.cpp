#include "activities/grooming.h"

#include <algorithm>

#include "engine/core/action.h"
#include "engine/core/check.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/services/audio.h"
#include "kit/animations.h"
#include "kit/my_class.h"

using namespace engine;
using namespace grooming;

// --- Entrances, levels, the rub counter, dripping ----------------------------------------------------

namespace grooming {

ActionPtr entrance(const Entrance& e, Point to) {
    return seq(delay(e.waitSec), call([] { audio().playEffect(kArrivalSound); }), moveTo(kEntranceSec, to),
               moveBy(kBumpSec, e.bump), moveBy(kBumpSec, e.bump * -1));
}

Level::Level(int step, std::span<Sprite* const> pictures)
    : step_(step), value_(step < 0 ? kFull : 0), pictures_(pictures) {}

bool Level::hasPassed() const {
    if (step_ == 0) return true;
    return step_ > 0 ? value_ >= kRisenFrom : value_ < kFallenBelow;
}

void Level::settle() {
    if (step_ != 0) value_ = step_ > 0 ? kFull : 0;
}

void Level::show() const {
    const auto opacity = static_cast<uint8_t>(std::clamp(value_, 0, kFull));
    for (Sprite* picture : pictures_) picture->setOpacity(opacity);
}

void RubCounter::rub(int soundEvery, std::string_view sound) {
    count_ += kRubStep;
    if (count_ % soundEvery == 0) play(sound);
}

void RubCounter::rubSoundingFirst(int soundEvery, std::string_view sound) {
    if (count_ % soundEvery == 0) play(sound);
    count_ += kRubStep;
}

void RubCounter::play(std::string_view sound) {
    const double now = Director::get().time();
    if (lastSoundSec_ >= 0 && now - lastSoundSec_ < soundGapSec_) return;
    lastSoundSec_ = now;
    audio().playEffect(sound);
}

void Dripping::start() {
    drops_[0]->runAction(repeatForever(seq(delay(kDripEverySec), call([this] { dripNext(); }))));
}

void Dripping::stop() {
    for (Sprite* drop : drops_) drop->stopAllActions();
}

void Dripping::dripNext() {
    next_ = (next_ + 1) % static_cast<int>(drops_.size());
    Sprite* drop = drops_[next_];
    drop->runAction(seq(fadeOut(kDripFadeSec), place(formAt_), fadeIn(kDripFormSec)));
    drop->runAction(moveBy(kDripRunSec, kDripRun));
}

}  // namespace grooming

// --- Building ----------------------------------------------------------------------------------------

Grooming::Grooming(Layer& scene, ActivityFrame& frame, const GroomingSetup& setup, GroomingCallbacks callbacks)
    : scene_(scene),
      frame_(frame),
      callbacks_(std::move(callbacks)),
      rubCounter_(setup.rubSoundGapSec),
      setup_(setup),
      dripping_(drops_, kDropsAt + kDripFormsAbove) {
    tools_[kClean].handling = &setup.cleaner.handling;
    tools_[kWet].handling = &setup.wetter.handling;
    tools_[kDry].handling = &setup.towel;
    for (HeldTool& t : plucking_) t.handling = &kTweezersHandling;
    const std::span<Sprite* const> layer(&faceLayer_, 1), target(&faceTarget_, 1);
    faceRubs_[kClean].falling = Level(-kFaceStep, layer);
    faceRubs_[kWet].rising = Level(kFaceStep, drops_);
    if (setup.foams) {
        faceRubs_[kClean].rising = Level(kFaceStep, target);
        faceRubs_[kWet].falling = Level(-kFaceStep, target);
    }
    for (int d = 0; d < kDropCount; ++d) dropLevel_[d] = Level(-kFaceStep, std::span<Sprite* const>(&drops_[d], 1));
}

Sprite* Grooming::buildGirl(std::string_view lips, Point lipsAt) {
    character_ = addSprite(&scene_, kCharacter, kOffRight, 0);
    addSprite(&scene_, kTable, kCanvasCentre, 0);
    Sprite* eyes = addSprite(character_, kEyesClosed, kCanvasCentre, 0);
    MyClass::eyeOpenClose(eyes, std::string(kEyesOpen), std::string(kEyesClosed));
    return addSprite(character_, lips, lipsAt, 0);
}

void Grooming::buildFace() {
    tweezers_ = addSprite(&scene_, kTweezers, kTweezersStart, kTweezersZ);
    for (HeldTool& t : plucking_) t.sprite = tweezers_;
    faceLayer_ = addSprite(character_, setup_.faceLayer, kFaceLayerAt, 0);
    faceTarget_ = addSprite(&scene_, kFaceTarget, kFaceTargetAt, 0);
    faceTarget_->setOpacity(0);
    hairOverlay_ = addSprite(&scene_, kHairOverlay, kOffRight, kHairZ);
    arrow_ = addSprite(&scene_, kArrow, kArrowAt, 0, Visibility::Hidden);
    arrow_->runAction(
        repeatForever(seq(moveBy(kArrowNudgeSec, kArrowNudge), moveBy(kArrowNudgeSec, kArrowNudge * -1))));
}

void Grooming::buildCleaner() {
    tools_[kClean].sprite = addSprite(&scene_, setup_.cleaner.picture, kCleanerStart, kCleanerZ);
    tools_[kClean].sprite->setScale(setup_.cleaner.scale);
    wobble(tools_[kClean].sprite);
}

void Grooming::buildTowel() {
    tools_[kDry].sprite = addSprite(&scene_, kTowel, kTowelStart, kTowelZ);
    for (int d = 0; d < kDropCount; ++d) {
        drops_[d] = addSprite(&scene_, kDrops[d], kDropsAt, 1);
        drops_[d]->setOpacity(0);
    }
}

void Grooming::buildWetter() {
    Sprite* wetter = addSprite(&scene_, setup_.wetter.picture, kWetterStart, 1);
    wetter->setScale(setup_.wetter.scale);
    auto effect = ParticleSystem::create(setup_.wetterEffect);
    effect->setPosition(setup_.wetterEffectAt);
    effect->stopSystem();
    tools_[kWet].sprite = wetter;
    tools_[kWet].effect = wetter->addChild(std::move(effect), 0);
}

void Grooming::buildEyebrows() {
    for (int i = 0; i < 2; ++i) {
        eyebrows_[i] = addSprite(&scene_, kEyebrows[i], kEyebrowAt[i], 0, Visibility::Hidden);
        eyebrowArea_[i] = eyebrows_[i]->boundingBox();
    }
}

// Hidden tools stay where they are: only what is on screen comes in.
void Grooming::intro(bool withTools) {
    character_->runAction(seq(delay(kGirlEntrance.waitSec), call([] { audio().playEffect(kArrivalSound); }),
                              moveTo(kEntranceSec, kCanvasCentre), call([this, withTools] {
                                  if (callbacks_.seated) callbacks_.seated();
                                  if (withTools)
                                      for (Sprite* s : eyebrows_) s->setVisible(true);
                              }),
                              moveBy(kBumpSec, kGirlEntrance.bump), moveBy(kBumpSec, kGirlEntrance.bump * -1)));
    hairOverlay_->runAction(entrance(kGirlEntrance, kCanvasCentre));
    if (!withTools) return;
    tools_[kClean].sprite->runAction(entrance(kToolEntrances[kClean], tools_[kClean].handling->home));
    tools_[kWet].sprite->runAction(entrance(kToolEntrances[kWet], tools_[kWet].handling->home));
    tools_[kDry].sprite->runAction(
        seq(entrance(kToolEntrances[kDry], tools_[kDry].handling->home), call([this] { takeToolAreas(); })));
}

void Grooming::takeToolAreas() {
    for (int s = 0; s < 3; ++s) homeArea_[s] = tools_[s].sprite->boundingBox();
    faceArea_ = faceTarget_->boundingBox();
    for (int d = 0; d < kDropCount; ++d) dropArea_[d] = drops_[d]->boundingBox();
    toolsReady_ = true;
}

Sprite* Grooming::drop(int d) const { return drops_[checkedIndex(d, drops_.size(), "drop out of range: 0..4")]; }
Sprite* Grooming::eyebrow(int i) const { return eyebrows_[checkedIndex(i, eyebrows_.size(), "eyebrow hair out of range: 0..1")]; }
bool Grooming::isPlucked(int i) const { return plucked_[checkedIndex(i, plucked_.size(), "eyebrow hair out of range: 0..1")]; }

// --- Picking and letting go ----------------------------------------------------------------------------

void Grooming::wobble(Sprite* tool) {
    tool->runAction(repeatForever(seq(rotateTo(kWobbleSec, kWobbleDegrees), rotateTo(kWobbleSec, -kWobbleDegrees))));
}

void Grooming::pick(HeldTool& tool) {
    const Handling& how = *tool.handling;
    frame_.setBusy();
    audio().playEffect(kClickSound);
    tool.sprite->stopAllActions();
    if (!how.keepsAngle) tool.sprite->setRotation(0);
    tool.held = true;
    if (how.pickScale) tool.sprite->setScale(*how.pickScale);
    if (tool.effect) tool.effect->resetSystem();
    if (how.showsArrow) arrow_->setVisible(true);
}

// The towel is on its way out once every drop is dry; picking it again would stop it for good.
void Grooming::pickFaceTool(Point at) {
    auto reaches = [this, at](FaceStep s) {
        return !frame_.isBusy() && toolsReady_ && homeArea_[s].containsPoint(at) && !tools_[s].held;
    };
    if (reaches(kClean) && !rubbed_[kClean]) pick(tools_[kClean]);
    if (reaches(kWet) && !rubbed_[kWet] && rubbed_[kClean]) pick(tools_[kWet]);
    if (reaches(kDry) && !faceDried_ && !dropsDry_ && rubbed_[kWet]) pick(tools_[kDry]);
}

void Grooming::pickTweezers(Point at) {
    const Rect area = tweezers_->boundingBox();
    for (int i = 0; i < 2; ++i)
        if (!frame_.isBusy() && area.containsPoint(at) && !plucking_[i].held && !plucked_[i]) pick(plucking_[i]);
}

void Grooming::follow(const HeldTool& tool, Point at) {
    if (tool.held) tool.sprite->setPosition(at + tool.handling->grip);
}

bool Grooming::letGo(HeldTool& tool) {
    const Handling& how = *tool.handling;
    if (!tool.held || !how.letsGo) return false;
    tool.held = false;
    if (tool.effect) tool.effect->stopSystem();
    Sprite* sprite = tool.sprite;
    sprite->stopAllActions();
    sprite->runAction(seq(moveTo(kLetGoSec, how.home), call([this, sprite] { wobble(sprite); })));
    if (how.letGoScale) sprite->runAction(scaleTo(kLetGoSec, *how.letGoScale));
    frame_.clearBusy();
    arrow_->setVisible(false);
    return true;
}

// The tweezers stay where the finger leaves them.
bool Grooming::letGoFaceTool() {
    for (HeldTool& t : tools_)
        if (letGo(t)) return true;
    return false;
}

// --- The face steps ----------------------------------------------------------------------------------

void Grooming::touchMoved(Point at) {
    for (const HeldTool& t : tools_) follow(t, at);
    for (const HeldTool& t : plucking_) follow(t, at);

    if (tools_[kClean].held) rubFace(kClean, at + setup_.cleaner.reach);
    if (tools_[kWet].held) rubFace(kWet, at + setup_.wetter.reach);
    if (tools_[kDry].held) dryDrops(at);
    for (int i = 0; i < 2; ++i)
        if (plucking_[i].held) reachEyebrow(i, at);
}

// Cleaning and wetting: every hit moves the step's levels; it is done once all have passed.
void Grooming::rubFace(FaceStep s, Point at) {
    if (!faceArea_.containsPoint(at)) return;
    rubCounter_.rub(kFaceSoundEvery, s == kClean ? setup_.cleaner.sound : setup_.wetter.sound);
    arrow_->setVisible(false);
    Rub& r = faceRubs_[s];
    r.falling.hit();
    r.rising.hit();
    const bool done = r.falling.hasPassed() && r.rising.hasPassed();
    if (done) {
        r.falling.settle();
        r.rising.settle();
    }
    r.falling.show();
    r.rising.show();
    if (!done) return;
    tools_[s].held = false;
    rubbed_[s] = true;
    frame_.clearBusy();
    tools_[s].sprite->runAction(seq(delay(kToolLingerSec), moveTo(kToolLeaveSec, kToolsGone[s]),
                                    call([this, s] { rubbed(s); })));
}

// The tool has gone: the next one invites, the step pays, and the wetting's drops start dripping
// unless the towel is already at them.
void Grooming::rubbed(FaceStep s) {
    const bool towelStarted = tools_[kDry].held || dropsTouched_;
    const HeldTool& next = tools_[s + 1];
    if (!next.held) wobble(next.sprite);
    MyClass::Sparking(frame_.sparkleEffect(), kSparkCheers);
    frame_.award(kFaceStepCoins);
    if (tools_[s].effect) tools_[s].effect->stopSystem();
    if (s == kWet && !towelStarted) dripping_.start();
}

void Grooming::dryDrops(Point at) {
    for (int d = 0; d < kDropCount; ++d) {
        if (!dropArea_[d].containsPoint(at)) continue;
        rubCounter_.rub(kFaceSoundEvery, kTowelSound);
        dripping_.stop();
        dropsTouched_ = true;
        arrow_->setVisible(false);
        dropLevel_[d].hit();
        if (dropLevel_[d].hasPassed()) {
            dropLevel_[d].settle();
            dropDry_[d] = true;
        }
        dropLevel_[d].show();
    }
    if (dropsDry_ || !std::all_of(dropDry_.begin(), dropDry_.end(), [](bool dry) { return dry; })) return;
    dropsDry_ = true;
    tools_[kDry].held = false;
    frame_.clearBusy();
    tools_[kDry].sprite->runAction(seq(delay(kToolLingerSec), moveTo(kToolLeaveSec, kToolsGone[kDry]), call([this] {
                                           MyClass::Sparking(frame_.sparkleEffect(), kSparkCheers);
                                           frame_.award(kFaceStepCoins);
                                           faceDried_ = true;
                                           if (callbacks_.faceDried) callbacks_.faceDried();
                                       })));
}

// --- Plucking the two stray eyebrow hairs ------------------------------------------------------------

void Grooming::reachEyebrow(int i, Point at) {
    if (!eyebrowArea_[i].containsPoint(at)) return;
    plucking_[i].held = false;  // the busy flag stays set until the tweezers are back
    const Pluck& p = kPlucks[i];
    tweezers_->runAction(seq(moveTo(kReachSec, p.reach), delay(kPluckWaitSec), call([this, i] { pluck(i); }),
                             delay(kPluckHoldSec), moveTo(kPluckLeaveSec, p.leaveTo), call([this, i] {
                                 frame_.clearBusy();
                                 plucked_[i] = true;
                                 if (i == 0) return;
                                 MyClass::Sparking(frame_.sparkleEffect(), kLastSparkCheers);
                                 scene_.runAction(seq(delay(kAfterLastPluckSec), call([this] {
                                     if (callbacks_.afterLastPluck) callbacks_.afterLastPluck();
                                 })));
                             })));
}

// The tweezers close on the hair and carry it down to the tool row while it turns and fades.
void Grooming::pluck(int i) {
    Animations::changetexture(tweezers_, std::string(kTweezersClosed));
    Sprite* hair = eyebrows_[i];
    auto reopen = [this] { return call([this] { Animations::changetexture(tweezers_, std::string(kTweezers)); }); };
    const bool afterFade = kPlucks[i].reopensAfterFade;
    hair->runAction(seq(delay(kPluckWaitSec), moveTo(kHairFlySec, kPluckedHairTo)));
    hair->runAction(afterFade ? seq(delay(kPluckWaitSec), rotateBy(kHairFlySec, kHairTurnDegrees))
                              : seq(delay(kPluckWaitSec), rotateBy(kHairFlySec, kHairTurnDegrees), reopen()));
    hair->runAction(afterFade ? seq(delay(kPluckWaitSec), fadeOut(kHairFadeSec), reopen())
                              : seq(delay(kPluckWaitSec), fadeOut(kHairFadeSec)));
}
