#include "activities/scene_shoes_decoration.h"

#include <string>

#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/services/audio.h"
#include "kit/animations.h"

using namespace engine;
using namespace shoes;

namespace {

Sprite* addSprite(Node* parent, std::string_view file, Point at, int z, bool shown) {
    auto sprite = Sprite::create(file);
    sprite->setPosition(at);
    sprite->setVisible(shown);
    return parent->addChild(std::move(sprite), z);
}

std::string numbered(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n) + ".png"; }

}  // namespace

Scene_Shoes_Decoration::Scene_Shoes_Decoration() : ActivityFrame(kFrame) {}

std::unique_ptr<Scene> Scene_Shoes_Decoration::createScene() { return sceneWithLayer<Scene_Shoes_Decoration>(); }

// --- Building --------------------------------------------------------------------------------------

bool Scene_Shoes_Decoration::buildContent() {
    toolBar_ = addSprite(this, kToolBar, kToolBarStart, kToolBarZ, true);
    itemBackdrop_ = addSprite(this, kItemBackdrop, kItemBackdropAt, kItemBackdropZ, false);
    addSprite(this, kBackground, kCentre, 0, true);
    addSprite(this, kStool, kCentre, 0, true);
    for (int c = 0; c < kCategories; ++c)
        layers_[c] = addSprite(this, kLayers[c].firstPicture, kCentre, kLayers[c].z, kLayers[c].shown);
    for (Sprite*& copy : copies_) copy = addSprite(this, kFlyingCopyPicture, kCentre, kFlyingCopyZ, false);
    for (int c = 0; c < kCategories; ++c)
        categoryButtons_[c] =
            addSprite(this, kCategoryPictures[c], kCategoryHomes[c] + kCategoryWaitOffset, kCategoryZ, true);
    for (int c = 0; c < kCategories; ++c)
        for (int s = 0; s < kSlotCount; ++s)
            items_[c][s] = addSprite(this, numbered(kCategoryRows[c].itemButtonPrefix, s + 1), kItemButtonsAt[s],
                                     kItemZ, false);
    for (int c = 0; c < kCategories; ++c) addPriceTags(c, kItemButtonsAt, kPriceTagZ);
    schedule([this] { randomSound(kRandomSoundSec); }, kRandomSoundSec);
    return true;
}

// The tool bar slides in, then the category buttons rise one by one; touches stay live.
void Scene_Shoes_Decoration::intro() {
    bringIn(toolBar_, kToolBarHome);
    auto nextButton = [this] {
        return seq(delay(kBetweenButtonsSec), call([this] { bringInNextButton(); }));
    };
    runAction(seq(nextButton(), nextButton(), nextButton(), nextButton(), delay(kIntroTailSec)));
}

void Scene_Shoes_Decoration::bringInNextButton() {
    if (introCounter_ + 1 >= kCategories) return;
    ++introCounter_;
    bringIn(categoryButtons_[introCounter_], kCategoryHomes[introCounter_]);
}

void Scene_Shoes_Decoration::bringIn(Sprite* sprite, Point to) {
    audio().playEffect(kArrivalSound);
    sprite->runAction(seq(moveTo(kArriveSec, to), moveBy(kBumpSec, kBump), moveBy(kBumpSec, kBump * -1)));
}

// --- Handlers ----------------------------------------------------------------------------------------

void Scene_Shoes_Decoration::onTouchBegan(Point at) {
    for (int c = 0; c < kCategories; ++c)
        if (categoryButtons_[c]->boundingBox().containsPoint(at) && !open_[c] && !isBusy()) openColumn(c);
    if (!open_[category_]) return;
    for (int s = 0; s < kSlotCount; ++s)
        if (items_[category_][s]->boundingBox().containsPoint(at) && !isBusy()) touchItem(s);
}

void Scene_Shoes_Decoration::openColumn(int c) {
    setBusy();
    audio().playEffect(kClick);
    category_ = c;
    itemBackdrop_->setVisible(true);
    closeColumns();
    open_[c] = true;
    for (Sprite* item : items_[c]) item->setVisible(true);
    showPriceTags(c);
    clearBusy();
}

void Scene_Shoes_Decoration::closeColumns() {
    open_.fill(false);
    for (auto& column : items_)
        for (Sprite* item : column) item->setVisible(false);
    hidePriceTags();
}

// A locked item opens the coin store; a free or bought one flies onto the shoe.
void Scene_Shoes_Decoration::touchItem(int slot) {
    audio().playEffect(kClick);
    lastTouchedItem_ = slot;
    setBusy();
    if (isLocked(category_, slot))
        openCoinStore(category_, slot);
    else
        flyCopy(slot);
}

// The copy starts on the slot itself, below its button, and grows to the shoe's full size.
void Scene_Shoes_Decoration::flyCopy(int slot) {
    chosen_[category_] = slot;
    Sprite* copy = copies_[kCategoryRows[category_].copy];
    copy->stopAllActions();
    copy->setScale(0);
    copy->setPosition(kItemSlots[slot]);
    copy->setVisible(true);
    Animations::changetexture(copy, numbered(kCategoryRows[category_].picturePrefix, slot + 1));
    copy->runAction(together(seq(moveTo(kFlightSec, kCentre), call([this] { arrivalCallback(); })),
                             scaleTo(kFlightSec, 1.0f)));
}

// --- Callbacks ---------------------------------------------------------------------------------------

void Scene_Shoes_Decoration::arrivalCallback() {
    const int c = category_;
    const CategoryRow& row = kCategoryRows[c];
    copies_[row.copy]->setVisible(false);
    layers_[c]->setVisible(true);
    sparkleEffect()->setPosition(row.sparkleAt);
    sparking();
    Animations::changetexture(layers_[c], numbered(row.picturePrefix, chosen_[c] + 1));
    applied_[c] = true;
    itemBackdrop_->setVisible(false);
    closeColumns();
    if (applied_[kSole] && applied_[kDesign] && applied_[kHeel] && applied_[kDecoration]) showFinishButton();
    clearBusy();
}
