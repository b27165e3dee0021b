#include "activities/scene_bag_decoration.h"

#include <string>

#include "activities/scene_bag_decoration_layout.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/services/audio.h"
#include "kit/animations.h"
#include "kit/my_class.h"

using namespace engine;
using namespace bag;

Scene_Bag_Decoration::Scene_Bag_Decoration() : TailoringScene(kFrame, kTailoring, kPanels) {}

std::unique_ptr<Scene> Scene_Bag_Decoration::createScene() { return sceneWithLayer<Scene_Bag_Decoration>(); }

// --- Building: the four tools stand on the tray from the start; there is no intro ----------------

bool Scene_Bag_Decoration::buildContent() {
    buildTools();
    buildCloth();
    buildSeams();
    buildTargets();
    buildHints();
    buildDecorations();
    buildEffects();
    return true;
}

void Scene_Bag_Decoration::buildSeams() {
    clothRect_ = cloth_[0]->boundingBox();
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

void Scene_Bag_Decoration::onTouchBegan(Point at) {
    needleRect_ = needle_->boundingBox();
    fold(1, at);
    fold(2, at);
    takeTools(at);
    takeNeedle(at);
    panels_.touchBegan(at);
}

// The first fold sets the busy flag, so one touch never folds twice.
void Scene_Bag_Decoration::fold(int n, Point at) {
    if (!clothRect_.containsPoint(at) || isBusy() || !readyToFold_) return;
    if (n == 1 && (fold1Running_ || fold1Done_)) return;
    if (n == 2 && (!fold1Done_ || fold2Done_)) return;
    audio().playEffect(tailoring::kClick);
    if (n == 1) fold1Running_ = true;
    setBusy();
    spotHands_[0]->setVisible(false);
    Animations::changetexture(cloth_[0], std::string(kFolds[n - 1]));
    MyClass::Sparking(sparkleEffect(), kFoldCheers);
    runAction(seq(delay(kFoldSec), call([this, n] {
                      if (n == 1) {
                          fold1Running_ = false;
                          fold1Done_ = true;
                          clearBusy();
                          return;
                      }
                      fold2Done_ = true;
                      clearBusy();
                      ItemPanels::bringIn(needle_, kNeedleHome, kArrival);
                  })));
}

// The needle keeps rocking while it is held and while it sews.
void Scene_Bag_Decoration::takeNeedle(Point at) {
    if (!needleRect_.containsPoint(at) || isBusy()) return;
    bool& held = !stitch1Done_ ? stitch1Held_ : stitch2Held_;
    const bool open = !stitch1Done_ ? fold2Done_ : !stitch2Done_;
    if (held || !open) return;
    audio().playEffect(tailoring::kClick);
    held = true;
    setBusy();
    spotHands_[0]->setVisible(true);
}

void Scene_Bag_Decoration::onTouchMoved(Point at) {
    TailoringScene::onTouchMoved(at);
    if (stitch1Held_) needleOver(1, at);
    if (stitch2Held_) needleOver(2, at);
}

void Scene_Bag_Decoration::onTouchEnded(Point at) {
    TailoringScene::onTouchEnded(at);
    if (stitch1Held_ || stitch2Held_) {
        stitch1Held_ = stitch2Held_ = false;
        letGo(needle_, kNeedleRest, tailoring::kBigToolPulse);
    }
}

// --- The scene's part of the tailoring -------------------------------------------------------------------

// The cloth is ready; the hand points at it until the first fold.
void Scene_Bag_Decoration::toolsGone() {
    spotHands_[0]->setVisible(true);
    readyToFold_ = true;
}

void Scene_Bag_Decoration::cheerDecoration(int c) {
    if (c == kPearls) {
        sparkleEffect()->setPosition(kPearlSparkleAt);
        MyClass::Sparking(sparkleEffect(), kDecorationCheers);
        return;
    }
    ParticleSystem* second = cornerSparkles_[1];
    cornerSparkles_[0]->setPosition(kCornerSparkleAt[0]);
    second->setPosition(kCornerSparkleAt[1]);
    MyClass::Sparking(cornerSparkles_[0], kDecorationCheers);
    second->resetSystem();
    runAction(seq(delay(kSecondCornerSec), call([second] { second->stopSystem(); })));
}
