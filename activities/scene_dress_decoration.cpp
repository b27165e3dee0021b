#include "activities/scene_dress_decoration.h"

#include <string>

#include "activities/scene_dress_decoration_layout.h"
#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/services/audio.h"
#include "kit/animations.h"

using namespace engine;
using namespace dress;

namespace {

constexpr std::string_view kClick = "m_click.mp3";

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

Scene_Dress_Decoration::Scene_Dress_Decoration() : ActivityFrame(kFrame) {}

std::unique_ptr<Scene> Scene_Dress_Decoration::createScene() { return sceneWithLayer<Scene_Dress_Decoration>(); }

int Scene_Dress_Decoration::nextCut() const {
    for (int i = 0; i < kCuts; ++i)
        if (cutStepSelector_[i]) return i + 1;
    return 0;
}

// --- Building --------------------------------------------------------------------------------------

bool Scene_Dress_Decoration::buildContent() {
    buildTools();
    buildCloth();
    buildHints();
    buildDecorations();
    buildEffects();
    return true;
}

void Scene_Dress_Decoration::buildTools() {
    addSprite(this, kBar, kCentre, kBarZ);
    addSprite(this, kBackground, kCentre, 0);
    wrinkle_ = addSprite(this, kWrinkle, kClothAt, kWrinkleZ);
    wrinkleRect_ = wrinkle_->boundingBox();
    iron_ = addSprite(this, kIron, kIronTray, kToolZ);
    iron_->setScale(kToolScale);
    scissors_ = addSprite(this, kScissors, kScissorsStart, kScissorsZ);
    spray_ = addSprite(this, kSpray, kSprayStart, kToolZ);
    spray_->setScale(kToolScale);
    tailoring::startHintPulse(spray_, kSmallToolPulse);
    pinButton_ = addSprite(this, kPinButton, kPinButtonStart, kToolZ);
}

void Scene_Dress_Decoration::buildCloth() {
    for (int n : kClothOrder) cloth_[n - 1] = addSprite(this, kClothPieces[n - 1], kClothAt, kClothZ);
    for (int d = 0; d < kSpots; ++d) {
        dirt_[d] = addSprite(this, kDirt[d], kClothAt, kDirtZ);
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

void Scene_Dress_Decoration::buildHints() {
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

void Scene_Dress_Decoration::buildDecorations() {
    pocketLayer_ = addSprite(this, kPocketLayerStart, kPocketLayerAt, kPocketLayerZ);
    pocketLayer_->setVisible(false);
    designLayer_ = addSprite(this, kDesignLayerStart, kDesignLayerAt, kDesignLayerZ);
    designLayer_->setVisible(false);
    flyingCopy_ = addSprite(this, kDesignLayerStart, kCentre, kFlyingCopyZ);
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

void Scene_Dress_Decoration::buildEffects() {
    for (int k = 0; k < kPins; ++k)
        cornerSparkles_[k] = addEffect(this, kCornerSparkle, kPinMarks[k], kCornerSparkleZ);
    snipEffect_ = addEffect(scissors_, kSnipEffect, kSnipEffectAt, kToolEffectZ);
    puffEffect_ = addEffect(spray_, kPuffEffect, kPuffEffectAt, kToolEffectZ);
    puffEffect_->setRotation(kPuffTurn);
}

// Touches are live meanwhile: a tool caught on its way in stays where the finger took it.
void Scene_Dress_Decoration::intro() {
    auto bobIn = [](float waitSec, Point tray) {
        return seq(delay(waitSec), moveTo(kToTraySec, tray), call([] { audio().playEffect(kArrivalSound); }),
                   moveBy(kBobSec, kBob), moveBy(kBobSec, kBob * -1));
    };
    spray_->runAction(bobIn(kSprayInSec, kSprayTray));
    iron_->runAction(bobIn(kIronInSec, kIronTray));
    pinButton_->runAction(bobIn(kPinButtonInSec, kPinTray));
    scissors_->runAction(bobIn(kScissorsInSec, kScissorsTray));
}

// --- Touch began -------------------------------------------------------------------------------------

void Scene_Dress_Decoration::onTouchBegan(Point at) {
    scissorsRect_ = scissors_->boundingBox();
    ironRect_ = iron_->boundingBox();
    sprayRect_ = spray_->boundingBox();
    takeSpray(at);
    takeIron(at);
    takePin(at);
    // A tap once the last cut is done would snip for ever and stop the scissors' way home.
    if (scissorsRect_.containsPoint(at) && !scissorsBusy_ && pinsDone_ && nextCut() != 0) startCut();
    for (int c = 1; c <= kCategories; ++c) touchCategory(c, at);
    if (currentIndex_ >= 1 && currentIndex_ <= kCategories && open_[currentIndex_ - 1])
        for (int n = 1; n <= kSlotCount; ++n) touchItem(n, at);
}

void Scene_Dress_Decoration::takeSpray(Point at) {
    if (!sprayRect_.containsPoint(at) || sprayHeld_ || isBusy() || sprayDone_) return;
    audio().playEffect(kClick);
    sprayHeld_ = true;
    setBusy();
    spray_->stopAllActions();
    spray_->setRotation(0);
    spray_->setScale(1);
}

void Scene_Dress_Decoration::takeIron(Point at) {
    if (!ironRect_.containsPoint(at) || ironHeld_ || ironDone_ || isBusy() || !sprayDone_) return;
    audio().playEffect(kClick);
    ironHeld_ = true;
    setBusy();
    iron_->stopAllActions();
    iron_->setRotation(0);
    iron_->setScale(1);
    spotHands_[1]->setVisible(true);
}

void Scene_Dress_Decoration::takePin(Point at) {
    for (int k = 0; k < kPins; ++k) {
        pinRects_[k] = pins_[k]->boundingBox();
        if (pinPlaced_[k] || !pinRects_[k].containsPoint(at) || pinHeld_ || isBusy() || pinsDone_ || !ironDone_)
            continue;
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

void Scene_Dress_Decoration::touchCategory(int c, Point at) {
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
void Scene_Dress_Decoration::touchItem(int n, Point at) {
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

void Scene_Dress_Decoration::closeCategories() {
    for (int c = 0; c < kCategories; ++c) {
        open_[c] = false;
        for (Sprite* item : items_[c]) item->setVisible(false);
    }
    hidePriceTags();
}

void Scene_Dress_Decoration::applyItem(int c, int n) {
    chosen_[c - 1] = n;
    flyingCopy_->setScale(0);
    flyingCopy_->setPosition(kItemSlots[n - 1]);
    flyingCopy_->setVisible(true);
    Animations::changetexture(flyingCopy_, std::string(kItems[c - 1][n - 1]));
    flyingCopy_->runAction(seq(moveTo(kFlightSec, kFlightTo[c - 1]), call([this, c] { arrival(c); })));
    flyingCopy_->runAction(scaleTo(kFlightSec, 1.0f));
}

void Scene_Dress_Decoration::arrival(int c) {
    flyingCopy_->setVisible(false);
    Sprite* layer = c == kPocket ? pocketLayer_ : designLayer_;
    if (!layer->isVisible()) layer->setVisible(true);
    category_ = c - 1;
    sparkleEffect()->setPosition(kDecorationSparkleAt[c - 1]);
    sparking();
    Animations::changetexture(layer, std::string(kItems[c - 1][chosen_[c - 1] - 1]));
    applied_[c - 1] = true;
    closeCategories();
    if (applied_[0] && applied_[1]) showFinishButton();
    clearBusy();
}

// --- Touch ended ---------------------------------------------------------------------------------------

// A tool let go before its target goes back to rest; the progress made stays.
void Scene_Dress_Decoration::onTouchEnded(Point) {
    if (ironHeld_) {
        ironHeld_ = false;
        letGo(iron_, kIronTray);
    }
    if (sprayHeld_) {
        sprayHeld_ = false;
        letGo(spray_, kSprayRest);
    }
    if (pinHeld_) {
        pinHeld_ = false;
        const int k = currentIndex_;
        pins_[k]->runAction(seq(moveTo(kReturnSec, kPinRest), call([this, k] {
                                    clearBusy();
                                    tailoring::startHintPulse(pinButton_, kPinButtonPulse);
                                    pins_[k]->setVisible(false);
                                    markHands_[k]->setVisible(false);
                                })));
    }
}

void Scene_Dress_Decoration::letGo(Sprite* tool, Point rest) {
    tool->runAction(seq(moveTo(kReturnSec, rest), call([this, tool] {
                            clearBusy();
                            tailoring::startHintPulse(tool, kSmallToolPulse);
                        })));
}
