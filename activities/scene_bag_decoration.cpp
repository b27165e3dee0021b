#include "activities/scene_bag_decoration.h"

#include <string>

#include "activities/scene_bag_decoration_layout.h"
#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/services/audio.h"
#include "kit/animations.h"
#include "kit/my_class.h"

using namespace engine;
using namespace bag;

namespace {

Sprite* addSprite(Node* parent, std::string_view file, Point at, int z) {
    auto sprite = Sprite::create(file);
    sprite->setPosition(at);
    return parent->addChild(std::move(sprite), z);
}

ParticleSystem* addEffect(Node* parent, std::string_view file, Point at, int z) {
    auto effect = ParticleSystem::create(file);
    effect->setPosition(at);
    effect->stopSystem();
    return parent->addChild(std::move(effect), z);
}

}  // namespace

Scene_Bag_Decoration::Scene_Bag_Decoration() : ActivityFrame(kFrame) {}

std::unique_ptr<Scene> Scene_Bag_Decoration::createScene() { return sceneWithLayer<Scene_Bag_Decoration>(); }

int Scene_Bag_Decoration::nextCut() const {
    for (int i = 0; i < kCuts; ++i)
        if (cutStepSelector_[i]) return i + 1;
    return 0;
}

// --- Building: the four tools stand on the tray from the start; there is no intro ----------------

bool Scene_Bag_Decoration::buildContent() {
    buildTools();
    buildCloth();
    buildHints();
    buildDecorations();
    buildEffects();
    tailoring::startHintPulse(spray_, kSmallToolPulse);
    return true;
}

void Scene_Bag_Decoration::buildTools() {
    addSprite(this, kBar, kCentre, kBarZ);
    addSprite(this, kBackground, kCentre, 0);
    wrinkle_ = addSprite(this, kWrinkle, kWrinkleAt, kWrinkleZ);
    wrinkleRect_ = wrinkle_->boundingBox();
    iron_ = addSprite(this, kIron, kIronTray, kToolZ);
    iron_->setScale(kToolScale);
    scissors_ = addSprite(this, tailoring::kScissorsOpen, kScissorsTray, kScissorsZ);
    spray_ = addSprite(this, kSpray, kSprayTray, kToolZ);
    spray_->setScale(kToolScale);
    pinButton_ = addSprite(this, kPinButton, kPinTray, kToolZ);
}

void Scene_Bag_Decoration::buildCloth() {
    for (int n : kClothOrder) cloth_[n - 1] = addSprite(this, kClothPieces[n - 1], kBagAt, kClothZ);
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
    for (int d = 0; d < kSpots; ++d) {
        dirt_[d] = addSprite(this, kDirt[d], kDirtAt, kDirtZ);
        dirtRects_[d] = dirt_[d]->boundingBox();
    }
    for (int k = 0; k < kPins; ++k) {
        pins_[k] = addSprite(this, kPin, kPinTray, kPinZ);
        pins_[k]->setVisible(false);
    }
    for (int k = 0; k < kPins; ++k) {
        marks_[k] = addSprite(this, kPinMark, kPinMarks[k], kMarkZ);
        marks_[k]->setOpacity(0);
        markRects_[k] = marks_[k]->boundingBox();
    }
}

void Scene_Bag_Decoration::buildHints() {
    for (int k = 0; k < kPins; ++k) {
        markHands_[k] = addSprite(this, kHand, kPinMarks[k] + kHandAbove, kHandZ);
        markHands_[k]->setVisible(false);
        tailoring::startPointing(markHands_[k]);
    }
    for (int d = 0; d < kSpots; ++d) {
        spotHands_[d] = addSprite(this, kHand, kDirtSpots[d] + kHandAbove, kHandZ);
        tailoring::startPointing(spotHands_[d]);
    }
}

// The strap layer is added first: the buttons and pearls are drawn over it.
void Scene_Bag_Decoration::buildDecorations() {
    for (int c : {kStraps, kButtons, kPearls}) {
        layers_[c - 1] = addSprite(this, kDecorations[c - 1][0], kLayerAt[c - 1], kLayerZ);
        layers_[c - 1]->setVisible(false);
    }
    flyingCopy_ = addSprite(this, kDecorations[0][0], kBagAt, kFlyingCopyZ);
    flyingCopy_->setVisible(false);
    for (int c = 0; c < kCategories; ++c) {
        categoryButtons_[c] = addSprite(this, kCategoryButtons[c], kCategoryStarts[c], kCategoryZ);
        for (int n = 0; n < kSlotCount; ++n) {
            items_[c][n] = addSprite(this, kItems[c][n], kItemSlots[n], kItemZ);
            items_[c][n]->setVisible(false);
        }
    }
    for (int c = 0; c < kCategories; ++c) addPriceTags(c, kItemSlots, kPriceTagZ);
}

void Scene_Bag_Decoration::buildEffects() {
    for (int k = 0; k < kPins; ++k)
        cornerSparkles_[k] = addEffect(this, kCornerSparkle, kPinMarks[k], kCornerSparkleZ);
    snipEffect_ = addEffect(scissors_, kSnipEffect, kSnipEffectAt, kToolEffectZ);
    puffEffect_ = addEffect(spray_, kPuffEffect, kPuffEffectAt, kToolEffectZ);
    puffEffect_->setRotation(kPuffTurn);
}

// --- Touch began -------------------------------------------------------------------------------------

void Scene_Bag_Decoration::onTouchBegan(Point at) {
    scissorsRect_ = scissors_->boundingBox();
    ironRect_ = iron_->boundingBox();
    sprayRect_ = spray_->boundingBox();
    needleRect_ = needle_->boundingBox();
    fold(1, at);
    fold(2, at);
    takeSpray(at);
    takeIron(at);
    takePin(at);
    // The cloth is cut once it is clean and pinned; a tap after the last cut would snip for ever.
    if (scissorsRect_.containsPoint(at) && !scissorsBusy_ && pinsDone_ && ironDone_ && nextCut() != 0) startCut();
    takeNeedle(at);
    for (int c = 1; c <= kCategories; ++c) touchCategory(c, at);
    if (currentIndex_ >= 1 && currentIndex_ <= kCategories && open_[currentIndex_ - 1])
        for (int n = 1; n <= kSlotCount; ++n) touchItem(n, at);
}

// The first fold sets the busy flag, so one touch never folds twice.
void Scene_Bag_Decoration::fold(int n, Point at) {
    if (!clothRect_.containsPoint(at) || isBusy() || !readyToFold_) return;
    if (n == 1 && (fold1Running_ || fold1Done_)) return;
    if (n == 2 && (!fold1Done_ || fold2Done_)) return;
    audio().playEffect(kClick);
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
                      bringNeedleIn();
                  })));
}

void Scene_Bag_Decoration::takeSpray(Point at) {
    if (!sprayRect_.containsPoint(at) || sprayHeld_ || isBusy() || sprayDone_) return;
    audio().playEffect(kClick);
    sprayHeld_ = true;
    setBusy();
    spray_->stopAllActions();
    spray_->setRotation(0);
    spray_->setScale(1);
}

void Scene_Bag_Decoration::takeIron(Point at) {
    if (!ironRect_.containsPoint(at) || ironHeld_ || ironDone_ || isBusy() || !sprayDone_) return;
    audio().playEffect(kClick);
    ironHeld_ = true;
    setBusy();
    iron_->stopAllActions();
    iron_->setRotation(0);
    iron_->setScale(1);
    spotHands_[1]->setVisible(true);
}

// Pins can be placed from the first touch on, before the marks have faded in.
void Scene_Bag_Decoration::takePin(Point at) {
    for (int k = 0; k < kPins; ++k) {
        pinRects_[k] = pins_[k]->boundingBox();
        if (pinPlaced_[k] || !pinRects_[k].containsPoint(at) || pinHeld_ || isBusy() || pinsDone_) continue;
        audio().playEffect(kClick);
        currentIndex_ = k;
        pinHeld_ = true;
        setBusy();
        pins_[k]->setVisible(true);
        pinButton_->stopAllActions();
        markHands_[k]->setVisible(true);
        return;
    }
}

// The needle keeps rocking while it is held and while it sews.
void Scene_Bag_Decoration::takeNeedle(Point at) {
    if (!needleRect_.containsPoint(at) || isBusy()) return;
    bool& held = !stitch1Done_ ? stitch1Held_ : stitch2Held_;
    const bool open = !stitch1Done_ ? fold2Done_ : !stitch2Done_;
    if (held || !open) return;
    audio().playEffect(kClick);
    held = true;
    setBusy();
    spotHands_[0]->setVisible(true);
}

void Scene_Bag_Decoration::touchCategory(int c, Point at) {
    categoryRects_[c - 1] = categoryButtons_[c - 1]->boundingBox();
    if (!categoryRects_[c - 1].containsPoint(at) || open_[c - 1] || isBusy()) return;
    setBusy();
    audio().playEffect(kClick);
    currentIndex_ = c;
    category_ = c - 1;
    closeCategories();
    open_[c - 1] = true;
    for (Sprite* item : items_[c - 1]) item->setVisible(true);
    showPriceTags(c - 1);
    clearBusy();
}

// A stored value below a price is no purchase: such an item is offered for sale like a locked
// one, so the touch always ends in a popup or a flight that clears the busy flag again.
void Scene_Bag_Decoration::touchItem(int n, Point at) {
    const int c = currentIndex_;
    itemRects_[n - 1] = items_[c - 1][n - 1]->boundingBox();
    if (!itemRects_[n - 1].containsPoint(at) || isBusy()) return;
    audio().playEffect(kClick);
    lastTouchedItem_ = n - 1;
    setBusy();
    if (isLocked(c - 1, n - 1)) {
        openCoinStore(c - 1, n - 1);
        return;
    }
    applyItem(c, n);
}

void Scene_Bag_Decoration::closeCategories() {
    for (int c = 0; c < kCategories; ++c) {
        open_[c] = false;
        for (Sprite* item : items_[c]) item->setVisible(false);
    }
    hidePriceTags();
}

void Scene_Bag_Decoration::applyItem(int c, int n) {
    chosen_[c - 1] = n;
    flyingCopy_->setScale(0);
    flyingCopy_->setPosition(kItemSlots[n - 1]);
    flyingCopy_->setVisible(true);
    Animations::changetexture(flyingCopy_, std::string(kDecorations[c - 1][n - 1]));
    flyingCopy_->runAction(seq(moveTo(kFlightSec, kFlightTo[c - 1]), call([this, c] { arrival(c); })));
    flyingCopy_->runAction(scaleTo(kFlightSec, 1.0f));
}

void Scene_Bag_Decoration::arrival(int c) {
    flyingCopy_->setVisible(false);
    Sprite* layer = layers_[c - 1];
    if (!layer->isVisible()) layer->setVisible(true);
    if (c == kPearls) {
        sparkleEffect()->setPosition(kPearlSparkleAt);
        MyClass::Sparking(sparkleEffect(), kDecorationCheers);
    } else {
        ParticleSystem* second = cornerSparkles_[1];
        cornerSparkles_[0]->setPosition(kCornerSparkleAt[0]);
        second->setPosition(kCornerSparkleAt[1]);
        MyClass::Sparking(cornerSparkles_[0], kDecorationCheers);
        second->resetSystem();
        runAction(seq(delay(kSecondCornerSec), call([second] { second->stopSystem(); })));
    }
    Animations::changetexture(layer, std::string(kDecorations[c - 1][chosen_[c - 1] - 1]));
    applied_[c - 1] = true;
    closeCategories();
    if (applied_[0] && applied_[1] && applied_[2]) showFinishButton();
    clearBusy();
}

// --- Touch ended ---------------------------------------------------------------------------------------

// A tool let go before its target goes back to rest; the progress made stays.
void Scene_Bag_Decoration::onTouchEnded(Point) {
    if (ironHeld_) {
        ironHeld_ = false;
        letGo(iron_, kIronTray, kSmallToolPulse);
    }
    if (stitch1Held_ || stitch2Held_) {
        stitch1Held_ = stitch2Held_ = false;
        letGo(needle_, kNeedleRest, kBigToolPulse);
    }
    if (sprayHeld_) {
        sprayHeld_ = false;
        letGo(spray_, kSprayRest, kSmallToolPulse);
    }
    if (pinHeld_) {
        pinHeld_ = false;
        const int k = currentIndex_;
        pins_[k]->runAction(seq(moveTo(kReturnSec, kPinRest), call([this, k] {
                                    clearBusy();
                                    tailoring::startHintPulse(pinButton_, kBigToolPulse);
                                    pins_[k]->setVisible(false);
                                    markHands_[k]->setVisible(false);
                                })));
    }
}

// The needle is not stopped when it is taken: its old hints end here, so letting it go again and
// again does not pile them up.
void Scene_Bag_Decoration::letGo(Sprite* tool, Point rest, tailoring::HintPulse pulse) {
    tool->runAction(seq(moveTo(kReturnSec, rest), call([this, tool, pulse] {
                            clearBusy();
                            tool->stopAllActions();
                            tailoring::startHintPulse(tool, pulse);
                        })));
}
