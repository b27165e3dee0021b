/*
 * Runs the bag scene: tailoring_ handles the tool work, then step_ carries the cloth through two
 * folds, two seams and decorating. frame_ hands touches to this class, which serves its own steps
 * and passes them on to tailoring_. Folding opens when tailoring_ calls toolsGone; each fold
 * advances step_ after its delay, each seam when stitchEnd runs. Folds and seams share the frame's
 * busy flag, so neither starts while the other is running.
 */
#include "activities/scene_bag_decoration.h"

#include <algorithm>
#include <string>

#include "activities/scene_bag_decoration_layout.h"
#include "engine/core/check.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/services/audio.h"
#include "kit/animations.h"
#include "kit/my_class.h"

using namespace engine;
using namespace bag;

namespace {

constexpr ActivityConfig kRow = replaying(kFrame, &Scene_Bag_Decoration::createScene);

// The bag's own steps: each fold shows the cloth folded once more, each seam is one of two.
struct BagStepRow {
    std::string_view cloth;  // a fold: what the cloth shows after it
    int seam;                // a seam: 1 or 2
};
// Rows must keep the order of BagStep: kFirstFold (1) reads row 0, kSecondSeam (4) reads row 3 and
// gives seam 2.
constexpr std::array<BagStepRow, 4> kBagSteps = {{{kFolds[0], 0}, {kFolds[1], 0}, {"", 1}, {"", 2}}};
// Valid for steps 1 to 4 only: kWaitingForTools would give index -1, kDecorating index 4, past the
// last row. Callers check the step first.
const BagStepRow& rowOf(int step) { return kBagSteps[static_cast<size_t>(step - Scene_Bag_Decoration::kFirstFold)]; }

}  // namespace

// tailoring_ is given frame_, so frame_ must stay declared before it. The leaving handler uses
// tailoring_, which does not exist yet while frame_ is being constructed, so it may only run
// later.
Scene_Bag_Decoration::Scene_Bag_Decoration()
    : frame_(*this, kRow,
             {.touchBegan = [this](Point at) { touchBegan(at); },
              .touchMoved = [this](Point at) { touchMoved(at); },
              .touchEnded = [this](Point at) { touchEnded(at); },
              .leaving = [this] { tailoring_.leaving(); }}),
      tailoring_(*this, frame_, kTailoring, kPanels,
                 {.toolsGone = [this] { toolsGone(); }, .cheerDecoration = [this](int c) { cheerDecoration(c); }}) {}

std::unique_ptr<Scene> Scene_Bag_Decoration::createScene() { return sceneWithLayer<Scene_Bag_Decoration>(); }

bool Scene_Bag_Decoration::init() {
    return frame_.build([this] { return buildContent(); });
}

ProgressBar* Scene_Bag_Decoration::stitchLine(int seam) const {
    return stitchLines_[checkedIndex(seam - 1, stitchLines_.size(), "seam out of range: 1, 2")];
}

// The clamp covers the steps outside folding: kWaitingForTools gives -1 and reads as 0,
// kDecorating gives 4 and reads as 2.
int Scene_Bag_Decoration::foldsDone() const { return std::clamp(step_ - kFirstFold, 0, 2); }

bool Scene_Bag_Decoration::isSeamDone(int seam) const {
    // step_ moves on only when a seam is finished, so seam 1 counts as done from step 4 and seam 2
    // from step 5.
    return step_ > kFirstSeam + static_cast<int>(checkedIndex(seam - 1, 2, "seam out of range: 1, 2"));
}

// The raw count, not a percentage: seven pairs of 17 end at 119, and it passes 100 at the sixth
// pair (102).
int Scene_Bag_Decoration::stitchCounter(int seam) const {
    return stitchCounters_[checkedIndex(seam - 1, stitchCounters_.size(), "seam out of range: 1, 2")];
}

// --- Building: the four tools stand on the tray from the start; there is no intro ----------------

bool Scene_Bag_Decoration::buildContent() {
    tailoring_.buildTools();
    tailoring_.buildCloth();
    buildSeams();
    tailoring_.buildTargets();
    tailoring_.buildHints();
    tailoring_.buildDecorations();
    tailoring_.buildEffects();
    return true;
}

void Scene_Bag_Decoration::buildSeams() {
    // Needs the cloth piece, so buildSeams must come after buildCloth. Folds and seams both test
    // touches against this rectangle.
    clothRect_ = tailoring_.clothPiece(1)->boundingBox();
    needle_ = addSprite(this, kNeedle, kNeedleStart, kNeedleZ);
    for (int i = 0; i < 2; ++i) {
        auto line = ProgressBar::create(kStitches);
        line->setAnchorPoint({0, 0});
        // Midpoint at the bottom and change along y only: the stitches appear upwards at full
        // width.
        line->setMidpoint({0, 0});
        line->setBarChangeRate({0, 1});
        line->setPosition(kStitchLineCorners[i]);
        line->setPercentage(0);
        stitchLines_[i] = addChild(std::move(line), kStitchLineZ);
    }
}

// --- Touches -------------------------------------------------------------------------------------------

void Scene_Bag_Decoration::touchBegan(Point at) {
    needleRect_ = needle_->boundingBox();
    fold(at);
    tailoring_.takeTools(at);
    takeNeedle(at);
    tailoring_.panels().touchBegan(at);
}

// A fold sets the busy flag until it is over, so one touch never folds twice.
void Scene_Bag_Decoration::fold(Point at) {
    if (!clothRect_.containsPoint(at) || frame_.isBusy() || (step_ != kFirstFold && step_ != kSecondFold)) return;
    audio().playEffect(tailoring::kClick);
    frame_.setBusy();
    tailoring_.spotHand(1)->setVisible(false);
    Animations::changetexture(tailoring_.clothPiece(1), std::string(rowOf(step_).cloth));
    MyClass::Sparking(frame_.sparkleEffect(), kFoldCheers);
    runAction(seq(delay(kFoldSec), call([this] {
                      // Read before step_ moves on; afterwards the second fold would no longer be
                      // recognised and the needle would not come in.
                      const bool second = step_ == kSecondFold;
                      ++step_;
                      frame_.clearBusy();
                      if (second) ItemPanels::bringIn(needle_, kNeedleHome, kArrival);
                  })));
}

// The needle keeps rocking while it is held and while it sews.
void Scene_Bag_Decoration::takeNeedle(Point at) {
    if (!needleRect_.containsPoint(at) || frame_.isBusy()) return;
    if (needleHeld_ || (step_ != kFirstSeam && step_ != kSecondSeam)) return;
    audio().playEffect(tailoring::kClick);
    needleHeld_ = true;
    frame_.setBusy();
    tailoring_.spotHand(1)->setVisible(true);
}

void Scene_Bag_Decoration::touchMoved(Point at) {
    tailoring_.touchMoved(at);
    // takeNeedle sets needleHeld_ only on a seam step, so the row exists and its seam is 1 or 2.
    // needleOver clears the flag once the needle reaches the cloth, and later moves no longer drag
    // it.
    if (needleHeld_) needleOver(rowOf(step_).seam, at);
}

void Scene_Bag_Decoration::touchEnded(Point at) {
    tailoring_.touchEnded(at);
    // Still held means the needle never reached the cloth. Once sewing has begun the flag is
    // false, so lifting the finger leaves the seam running.
    if (needleHeld_) {
        needleHeld_ = false;
        tailoring_.letGo(needle_, kNeedleRest, tailoring::kBigToolPulse);
    }
}

// --- The scene's part of the tailoring -------------------------------------------------------------------

// The cloth is ready; the hand points at it until the first fold.
void Scene_Bag_Decoration::toolsGone() {
    tailoring_.spotHand(1)->setVisible(true);
    // Until this is set, fold and takeNeedle turn every touch away.
    step_ = kFirstFold;
}

void Scene_Bag_Decoration::cheerDecoration(int c) {
    if (c == kPearls) {
        frame_.sparkleEffect()->setPosition(kPearlSparkleAt);
        MyClass::Sparking(frame_.sparkleEffect(), kDecorationCheers);
        return;
    }
    ParticleSystem* first = tailoring_.cornerSparkle(1);
    ParticleSystem* second = tailoring_.cornerSparkle(2);
    first->setPosition(kCornerSparkleAt[0]);
    second->setPosition(kCornerSparkleAt[1]);
    MyClass::Sparking(first, kDecorationCheers);
    // This sparkle is started and stopped by hand; it emits for 0.3 seconds.
    second->resetSystem();
    runAction(seq(delay(kSecondCornerSec), call([second] { second->stopSystem(); })));
}
