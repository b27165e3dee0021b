/*
 * Walks a scene's table of grooming steps with one index, step_, and turns touches into work on
 * the step under way. touchBegan() picks the step's tool, touchMoved() drags it and passes the
 * point to the routine for the step's kind, and touchEnded() lets it go. When a step's targets are
 * done, its routine moves the index on; a face tool then leaves while the next one can already be
 * picked. The build functions fill the sprite pointers that the constructor's levels look at, and
 * the face tools must be built before intro() brings them in.
 */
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

// --- Entrances and dripping ------------------------------------------------------------------------

namespace grooming {

ActionPtr entrance(const Entrance& e, Point to) {
    return seq(delay(e.waitSec), call([] { audio().playEffect(kArrivalSound); }), moveTo(kEntranceSec, to),
               moveBy(kBumpSec, e.bump), moveBy(kBumpSec, e.bump * -1));
}

void Dripping::start() {
    drops_[0]->runAction(repeatForever(seq(delay(kDripEverySec), call([this] { dripNext(); }))));
}

void Dripping::stop() {
    for (Sprite* drop : drops_) drop->stopAllActions();
}

// next_ starts at -1, so the first call takes drop 0, and after drop 4 it wraps to 0. With 1.6 s
// between calls a drop's turn comes every 8 s, long after its 2.0 s of fading and forming.
void Dripping::dripNext() {
    next_ = (next_ + 1) % static_cast<int>(drops_.size());
    Sprite* drop = drops_[next_];
    drop->runAction(seq(fadeOut(kDripFadeSec), place(formAt_), fadeIn(kDripFormSec)));
    drop->runAction(moveBy(kDripRunSec, kDripRun));
}

}  // namespace grooming

// --- Building ----------------------------------------------------------------------------------------

Grooming::Grooming(Layer& scene, ActivityFrame& frame, const GroomingSetup& setup, std::span<const Step> steps,
                   GroomingCallbacks callbacks)
    : scene_(scene),
      frame_(frame),
      callbacks_(std::move(callbacks)),
      rubCounter_(setup.rubSoundGapSec),
      setup_(setup),
      steps_(steps),
      dripping_(drops_, kDropsAt + kDripFormsAbove) {
    ATELIER_ASSERT(steps.size() <= held_.size(),
                   "grooming table too long: at most 12 steps; give Grooming::held_ (grooming.h) more");
    for (size_t i = 0; i < steps.size(); ++i) held_[i].handling = steps[i].handling;
    // No sprite is built yet. The spans look at the pointer members themselves, null here, which
    // buildFace() and buildTowel() fill later; spans over copies would stay null.
    const std::span<Sprite* const> layer(&faceLayer_, 1), target(&faceTarget_, 1);
    faceLevels_[kClean][0] = Level(-kFaceStep, layer);
    faceLevels_[kWet][1] = Level(kFaceStep, drops_);
    // With foam, the target picture rises with the cleaning and falls again with the wetting;
    // otherwise these two levels stay at their defaults.
    if (setup.foams) {
        faceLevels_[kClean][1] = Level(kFaceStep, target);
        faceLevels_[kWet][0] = Level(-kFaceStep, target);
    }
    for (int d = 0; d < kDropCount; ++d) dropLevel_[d] = Level(-kFaceStep, std::span<Sprite* const>(&drops_[d], 1));
}

// Every step that takes the tool gets its own record of it.
void Grooming::setTool(Tool tool, Sprite* sprite) {
    toolSprites_[static_cast<size_t>(tool)] = sprite;
    for (size_t i = 0; i < steps_.size(); ++i) {
        if (steps_[i].tool != tool) continue;
        held_[i].sprite = sprite;
        // buildWetter() sets wetterEffect_ before it calls here; in the other order the record
        // would keep a null effect and pick() would never start it.
        if (tool == Tool::Wetter) held_[i].effect = wetterEffect_;
    }
}

TargetSet& Grooming::targetSet(int set) {
    return targetSets_[checkedIndex(set, targetSets_.size(), "target set out of range: a scene has 0..2")];
}

Sprite* Grooming::buildGirl(std::string_view lips, Point lipsAt) {
    character_ = addSprite(&scene_, kCharacter, kOffRight, 0);
    addSprite(&scene_, kTable, kCanvasCentre, 0);
    Sprite* eyes = addSprite(character_, kEyesClosed, kCanvasCentre, 0);
    MyClass::eyeOpenClose(eyes, std::string(kEyesOpen), std::string(kEyesClosed));
    return addSprite(character_, lips, lipsAt, 0);
}

// Needs buildGirl() first: the face layer hangs on character_ and rides in with her, while the
// face target is a child of the scene, already at its final place.
void Grooming::buildFace() {
    tweezers_ = addSprite(&scene_, kTweezers, kTweezersStart, kTweezersZ);
    setTool(Tool::Tweezers, tweezers_);
    faceLayer_ = addSprite(character_, setup_.faceLayer, kFaceLayerAt, 0);
    faceTarget_ = addSprite(&scene_, kFaceTarget, kFaceTargetAt, 0);
    faceTarget_->setOpacity(0);
    hairOverlay_ = addSprite(&scene_, kHairOverlay, kOffRight, kHairZ);
    arrow_ = addSprite(&scene_, kArrow, kArrowAt, 0, Visibility::Hidden);
    arrow_->runAction(
        repeatForever(seq(moveBy(kArrowNudgeSec, kArrowNudge), moveBy(kArrowNudgeSec, kArrowNudge * -1))));
}

void Grooming::buildCleaner() {
    Sprite* cleaner = addSprite(&scene_, setup_.cleaner.picture, kCleanerStart, kCleanerZ);
    cleaner->setScale(setup_.cleaner.scale);
    wobble(cleaner);
    faceTools_[kClean] = cleaner;
    setTool(Tool::Cleaner, cleaner);
}

void Grooming::buildTowel() {
    faceTools_[kDry] = addSprite(&scene_, kTowel, kTowelStart, kTowelZ);
    setTool(Tool::Towel, faceTools_[kDry]);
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
    wetterEffect_ = wetter->addChild(std::move(effect), 0);
    faceTools_[kWet] = wetter;
    setTool(Tool::Wetter, wetter);
}

void Grooming::buildEyebrows() {
    for (int i = 0; i < 2; ++i) {
        eyebrows_[i] = addSprite(&scene_, kEyebrows[i], kEyebrowAt[i], 0, Visibility::Hidden);
        eyebrowArea_[i] = eyebrows_[i]->boundingBox();
    }
}

// Hidden tools stay where they are: only what is on screen comes in.
void Grooming::intro(IntroTools tools) {
    const bool withTools = tools == IntroTools::With;
    character_->runAction(seq(delay(kGirlEntrance.waitSec), call([] { audio().playEffect(kArrivalSound); }),
                              moveTo(kEntranceSec, kCanvasCentre), call([this, withTools] {
                                  if (callbacks_.seated) callbacks_.seated();
                                  // The hairs are children of the scene, placed for the seated
                                  // girl, so they would hang in the air if shown before she
                                  // arrives.
                                  if (withTools)
                                      for (Sprite* s : eyebrows_) s->setVisible(true);
                              }),
                              moveBy(kBumpSec, kGirlEntrance.bump), moveBy(kBumpSec, kGirlEntrance.bump * -1)));
    hairOverlay_->runAction(entrance(kGirlEntrance, kCanvasCentre));
    if (!withTools) return;
    faceTools_[kClean]->runAction(entrance(kToolEntrances[kClean], setup_.cleaner.handling.home));
    faceTools_[kWet]->runAction(entrance(kToolEntrances[kWet], setup_.wetter.handling.home));
    // The towel settles last, after 1.1 + 0.5 + 0.4 = 2.0 s, against 1.4 s and 1.7 s for the
    // others, so all three are at home when their boxes are taken.
    faceTools_[kDry]->runAction(
        seq(entrance(kToolEntrances[kDry], setup_.towel.home), call([this] { takeToolAreas(); })));
}

// These boxes stay fixed from here on: a tool is picked at its home box even while it is still
// gliding back, and a drop is dried where it was drawn, however far it has run.
void Grooming::takeToolAreas() {
    for (int s = 0; s < 3; ++s) homeArea_[s] = faceTools_[s]->boundingBox();
    faceArea_[0] = faceTarget_->boundingBox();
    for (int d = 0; d < kDropCount; ++d) dropArea_[d] = drops_[d]->boundingBox();
    toolsReady_ = true;
}

Sprite* Grooming::drop(int d) const { return drops_[checkedIndex(d, drops_.size(), "drop out of range: 0..4")]; }
Sprite* Grooming::eyebrow(int i) const {
    return eyebrows_[checkedIndex(i, eyebrows_.size(), "eyebrow hair out of range: 0..1")];
}

// The towel's step counts only when the towel has left and paid; the other two count as soon as
// the index has passed their row, before their tool has gone. A table without such a row gives
// false.
bool Grooming::isFaceDone(FaceStep s) const {
    if (s == kDry) return faceDried_;
    for (size_t i = 0; i < steps_.size(); ++i)
        if (steps_[i].kind == StepKind::RubFace && steps_[i].target == s) return isStepDone(static_cast<int>(i));
    return false;
}

bool Grooming::isPlucked(int hair) const {
    checkedIndex(hair, eyebrows_.size(), "eyebrow hair out of range: 0..1");
    for (size_t i = 0; i < steps_.size(); ++i)
        if (steps_[i].kind == StepKind::Pluck && steps_[i].target == hair) return isStepDone(static_cast<int>(i));
    return false;
}

// --- Picking and letting go ----------------------------------------------------------------------------

void Grooming::wobble(Sprite* tool) {
    tool->runAction(repeatForever(seq(rotateTo(kWobbleSec, kWobbleDegrees), rotateTo(kWobbleSec, -kWobbleDegrees))));
}

// The face tools answer at home once the towel has come in; the others where they are drawn.
bool Grooming::reaches(Point at) const {
    switch (current().tool) {
        case Tool::Cleaner: return toolsReady_ && homeArea_[kClean].containsPoint(at);
        case Tool::Wetter: return toolsReady_ && homeArea_[kWet].containsPoint(at);
        case Tool::Towel: return toolsReady_ && homeArea_[kDry].containsPoint(at);
        default: return toolArea_.containsPoint(at);
    }
}

// The hair targets and the step's tool are where they are drawn now; the step's tool is picked
// when the finger comes down on it.
void Grooming::touchBegan(Point at) {
    for (TargetSet& set : targetSets_)
        for (int t = 0; t < set.count; ++t) set.area[t] = set.areaOf[t]->boundingBox();
    if (step_ >= static_cast<int>(steps_.size())) return;
    if (Sprite* tool = toolSprites_[static_cast<size_t>(current().tool)]) toolArea_ = tool->boundingBox();
    // A tool that stays where the finger leaves it is still held at the next touch: it is not
    // picked again, and moving goes on dragging it.
    if (frame_.isBusy() || held().held || !reaches(at)) return;
    pick(held());
    if (callbacks_.picked) callbacks_.picked(step_);
}

void Grooming::pick(HeldTool& tool) {
    const Handling& how = *tool.handling;
    frame_.setBusy();
    audio().playEffect(kClickSound);
    // Ends the wobble or the glide home, which would pull against the finger. The wobble can stop
    // at any angle up to 4 degrees, hence the straightening.
    tool.sprite->stopAllActions();
    if (!how.keepsAngle) tool.sprite->setRotation(0);
    tool.held = true;
    if (how.pickScale) tool.sprite->setScale(*how.pickScale);
    if (tool.effect) tool.effect->resetSystem();
    if (how.showsArrow) arrow_->setVisible(true);
}

void Grooming::follow(const HeldTool& tool, Point at) {
    if (tool.held) tool.sprite->setPosition(at + tool.handling->grip);
}

// The tools that stay where the finger leaves them stay held.
void Grooming::touchEnded(Point) {
    if (step_ < static_cast<int>(steps_.size())) letGo(held());
}

// False when nothing is held or the tool is one that stays. The busy flag is cleared at once,
// though the tool still has 0.5 s to travel, so the child can pick again without waiting.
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

// A call for another step, or a second call for the same one, does nothing, so no step is skipped.
// The record is cleared before next(), because held() follows the index.
void Grooming::finishTap(int step) {
    if (step_ != step || current().kind != StepKind::Tap) return;
    frame_.clearBusy();
    held().held = false;
    next();
}

// --- The steps ----------------------------------------------------------------------------------------

// A tapped tool only waits for the scene; the others ride the finger and work on their targets.
void Grooming::touchMoved(Point at) {
    if (step_ >= static_cast<int>(steps_.size()) || !held().held) return;
    switch (current().kind) {
        case StepKind::Tap: return;
        case StepKind::RubFace:
            follow(held(), at);
            return rubFace(at + (current().target == kClean ? setup_.cleaner.reach : setup_.wetter.reach));
        case StepKind::DryDrops: follow(held(), at); return dryDrops(at);
        case StepKind::RubHair: follow(held(), at); return rubHair(at);
        // Grip (0, 20) and tips (-46, -66) add up to (-46, -46): a finger at (300, 900) puts the
        // tips at (254, 854).
        case StepKind::Pluck: follow(held(), at); return reachEyebrow(at + kTweezersReach);
    }
}

int Grooming::rubTargets(std::span<const Rect> areas, std::span<Level> levels, std::span<bool> done,
                         int levelsPerTarget, Point at) {
    const Rubbing& how = current().rubbing;
    // The row's own sound comes first. Rows made by cleaning() and wetting() name none and take
    // their tool's; a row with any other tool and no sound would get the wetter's.
    const std::string_view sound = !how.sound.empty()                ? how.sound
                                   : current().tool == Tool::Cleaner ? setup_.cleaner.sound
                                                                     : setup_.wetter.sound;
    return rubbing::rubTargets(rubCounter_, {how.soundEvery, sound, how.order}, areas, levels, done, levelsPerTarget,
                               at, [this] {
                                   arrow_->setVisible(false);
                                   if (callbacks_.rubbed) callbacks_.rubbed(step_);
                               });
}

// An empty span counts as done, so the callers first check that this touch finished a target.
static bool allDone(std::span<const bool> done) {
    return std::all_of(done.begin(), done.end(), [](bool d) { return d; });
}

// Cleaning and wetting: every hit moves the face's levels; the tool lingers, leaves and pays.
void Grooming::rubFace(Point at) {
    const int face = current().target;
    rubTargets(faceArea_, faceLevels_[face], faceDone_[face], 2, at);
    if (!faceDone_[face][0]) return;
    const int step = step_;
    // Taken before next(), since held() then gives the next step's record. The busy flag is
    // cleared while this tool still has 1.8 s to linger and leave, so the next one can already be
    // picked.
    HeldTool& tool = held();
    tool.held = false;
    next();
    frame_.clearBusy();
    tool.sprite->runAction(
        seq(delay(kToolLingerSec), moveTo(kToolLeaveSec, kToolsGone[face]), call([this, step] { faceRubbed(step); })));
}

// The tool has gone: the next one invites, the step pays, and the wetting's drops start dripping
// unless the towel is already at them.
void Grooming::faceRubbed(int step) {
    // A face rub needs a row after it with its sprite set, because the next tool is made to wobble
    // here.
    const HeldTool& next = held_[static_cast<size_t>(step) + 1];
    // While the wetter was leaving, the towel may have been picked, used and let go again;
    // next.held is then false, and only dropsTouched_ still tells.
    const bool towelStarted = next.held || dropsTouched_;
    if (!next.held) wobble(next.sprite);
    MyClass::Sparking(frame_.sparkleEffect(), steps_[step].sparkCheers);
    frame_.award(steps_[step].coins);
    // letGo() is not called for a finished tool, so its effect runs while it leaves and ends here.
    if (held_[step].effect) held_[step].effect->stopSystem();
    if (steps_[step].target == kWet && !towelStarted) dripping_.start();
}

void Grooming::dryDrops(Point at) {
    const int hits = rubTargets(dropArea_, dropLevel_, dropDry_, 1, at);
    // A touch on a drop's box ends the dripping even if it finishes no drop; otherwise the drops
    // would go on running under the towel.
    for (const Rect& area : dropArea_)
        if (area.containsPoint(at)) {
            dripping_.stop();
            dropsTouched_ = true;
        }
    if (hits == 0 || !allDone(dropDry_)) return;
    // A reference into the scene's table, not into this call, so the callback below can still read
    // the row after next() has moved the index.
    const Step& row = current();
    HeldTool& tool = held();
    tool.held = false;
    next();
    frame_.clearBusy();
    tool.sprite->runAction(seq(delay(kToolLingerSec), moveTo(kToolLeaveSec, kToolsGone[kDry]), call([this, &row] {
                                   MyClass::Sparking(frame_.sparkleEffect(), row.sparkCheers);
                                   frame_.award(row.coins);
                                   faceDried_ = true;
                                   if (callbacks_.faceDried) callbacks_.faceDried();
                               })));
}

// The scene's hair targets: a step pays when it is done, or for every target as it is done.
void Grooming::rubHair(Point at) {
    const Step& row = current();
    TargetSet& set = targetSets_[static_cast<size_t>(row.target)];
    const auto n = static_cast<size_t>(set.count);
    const int doneNow =
        rubTargets(std::span(set.area).first(n), std::span(set.level).first(n), std::span(set.done).first(n), 1, at);
    if (row.pay == Pay::EachTarget && doneNow > 0) {
        MyClass::Sparking(frame_.sparkleEffect(), row.sparkCheers);
        frame_.award(row.coins * doneNow);
    }
    if (doneNow == 0 || !allDone(std::span(set.done).first(n))) return;
    HeldTool& tool = held();
    if (tool.effect) tool.effect->stopSystem();
    if (row.pay == Pay::WhenDone) MyClass::Sparking(frame_.sparkleEffect(), row.sparkCheers);
    tool.held = false;
    frame_.clearBusy();
    const int step = step_;
    next();
    // The index has already moved on, so the scene's callback sees the next step under way; the
    // WhenDone coins follow after it.
    if (callbacks_.done) callbacks_.done(step);
    if (row.pay == Pay::WhenDone) frame_.award(row.coins);
}

// --- Plucking the two stray eyebrow hairs ------------------------------------------------------------

// The tweezers reach the hair, close on it, hold, and leave; after the last hair the scene goes on.
void Grooming::reachEyebrow(Point tips) {
    const Step& row = current();
    const int i = row.target;
    if (!eyebrowArea_[i].containsPoint(tips)) return;
    // With this false touchMoved() returns early, so further moves can't start the sequence a
    // second time.
    held().held = false;  // the busy flag stays set until the tweezers are back
    const Pluck& p = kPlucks[i];
    tweezers_->runAction(seq(moveTo(kReachSec, p.reach), delay(kPluckWaitSec), call([this, i] { pluck(i); }),
                             delay(kPluckHoldSec), moveTo(kPluckLeaveSec, p.leaveTo), call([this, &row] {
                                 frame_.clearBusy();
                                 next();
                                 if (row.sparkCheers > 0) MyClass::Sparking(frame_.sparkleEffect(), row.sparkCheers);
                                 if (step_ < static_cast<int>(steps_.size())) return;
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
    // The tweezers reopen once, on the hair action that ends at the right time: after 0.4 + 0.3 =
    // 0.7 s for the first hair, 0.4 + 0.7 = 1.1 s for the second. Both fall within the 1.5 s hold,
    // before the tweezers leave.
    const bool afterFade = kPlucks[i].reopensAfterFade;
    // Moving, turning and fading run side by side after the same 0.4 s wait. The first two take
    // 0.3 s and the fade 0.7 s, so the hair goes on fading once it has reached the tool row.
    hair->runAction(seq(delay(kPluckWaitSec), moveTo(kHairFlySec, kPluckedHairTo)));
    hair->runAction(afterFade ? seq(delay(kPluckWaitSec), rotateBy(kHairFlySec, kHairTurnDegrees))
                              : seq(delay(kPluckWaitSec), rotateBy(kHairFlySec, kHairTurnDegrees), reopen()));
    hair->runAction(afterFade ? seq(delay(kPluckWaitSec), fadeOut(kHairFadeSec), reopen())
                              : seq(delay(kPluckWaitSec), fadeOut(kHairFadeSec)));
}
