#include "activities/scene_bag_decoration.h"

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
}

Scene_Bag_Decoration::Scene_Bag_Decoration()
    : frame_(*this, kRow,
             {.touchBegan = [this](Point at) { touchBegan(at); },
              .touchMoved = [this](Point at) { touchMoved(at); },
              .touchEnded = [this](Point at) { touchEnded(at); },
              .leaving = [this] { tailoring_.leaving(); }}),
      tailoring_(*this, frame_, kTailoring, kPanels,
                 {.toolsGone = [this] { toolsGone(); }, .cheerDecoration = [this](int c) { cheerDecoration(c); }}) {}

std::unique_ptr<Scene> Scene_Bag_Decoration::createScene() { return sceneWithLayer<Scene_Bag_Decoration>(); }

bool Scene_Bag_Decoration::init() { return frame_.build([this] { return buildContent(); }); }

ProgressBar* Scene_Bag_Decoration::stitchLine(int seam) const {
    return stitchLines_[checkedIndex(seam - 1, stitchLines_.size(), "seam out of range: 1, 2")];
}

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
    clothRect_ = tailoring_.clothPiece(1)->boundingBox();
    needle_ = addSprite(this, kNeedle, kNeedleStart, kNeedleZ);
    for (int i = 0; i < 2; ++i) {
        auto line = ProgressBar::create(kStitches);
        line->setAnchorPoint({0, 0});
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
    fold(1, at);
    fold(2, at);
    tailoring_.takeTools(at);
    takeNeedle(at);
    tailoring_.panels().touchBegan(at);
}

// The first fold sets the busy flag, so one touch never folds twice.
void Scene_Bag_Decoration::fold(int n, Point at) {
    if (!clothRect_.containsPoint(at) || frame_.isBusy() || !readyToFold_) return;
    if (n == 1 && (fold1Running_ || fold1Done_)) return;
    if (n == 2 && (!fold1Done_ || fold2Done_)) return;
    audio().playEffect(tailoring::kClick);
    if (n == 1) fold1Running_ = true;
    frame_.setBusy();
    tailoring_.spotHand(1)->setVisible(false);
    Animations::changetexture(tailoring_.clothPiece(1), std::string(kFolds[n - 1]));
    MyClass::Sparking(frame_.sparkleEffect(), kFoldCheers);
    runAction(seq(delay(kFoldSec), call([this, n] {
                      if (n == 1) {
                          fold1Running_ = false;
                          fold1Done_ = true;
                          frame_.clearBusy();
                          return;
                      }
                      fold2Done_ = true;
                      frame_.clearBusy();
                      ItemPanels::bringIn(needle_, kNeedleHome, kArrival);
                  })));
}

// The needle keeps rocking while it is held and while it sews.
void Scene_Bag_Decoration::takeNeedle(Point at) {
    if (!needleRect_.containsPoint(at) || frame_.isBusy()) return;
    bool& held = !stitch1Done_ ? stitch1Held_ : stitch2Held_;
    const bool open = !stitch1Done_ ? fold2Done_ : !stitch2Done_;
    if (held || !open) return;
    audio().playEffect(tailoring::kClick);
    held = true;
    frame_.setBusy();
    tailoring_.spotHand(1)->setVisible(true);
}

void Scene_Bag_Decoration::touchMoved(Point at) {
    tailoring_.touchMoved(at);
    if (stitch1Held_) needleOver(1, at);
    if (stitch2Held_) needleOver(2, at);
}

void Scene_Bag_Decoration::touchEnded(Point at) {
    tailoring_.touchEnded(at);
    if (stitch1Held_ || stitch2Held_) {
        stitch1Held_ = stitch2Held_ = false;
        tailoring_.letGo(needle_, kNeedleRest, tailoring::kBigToolPulse);
    }
}

// --- The scene's part of the tailoring -------------------------------------------------------------------

// The cloth is ready; the hand points at it until the first fold.
void Scene_Bag_Decoration::toolsGone() {
    tailoring_.spotHand(1)->setVisible(true);
    readyToFold_ = true;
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
    second->resetSystem();
    runAction(seq(delay(kSecondCornerSec), call([second] { second->stopSystem(); })));
}
