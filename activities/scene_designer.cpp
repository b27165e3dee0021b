#include "activities/scene_designer.h"

#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/services/audio.h"
#include "engine/services/settings.h"
#include "kit/animations.h"
#include "kit/keys.h"

using namespace engine;
using namespace designer;

namespace {

Sprite* addSprite(Node* parent, std::string_view file, Point at, int z, bool shown) {
    auto sprite = Sprite::create(file);
    sprite->setPosition(at);
    sprite->setVisible(shown);
    return parent->addChild(std::move(sprite), z);
}

std::string numbered(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n) + ".png"; }
std::string shapePicture(int shape) { return numbered(kShapePrefix, shape); }
std::string patternPicture(int shape, int pattern) {
    return std::string(kShapePrefix) + std::to_string(shape) + "_" + std::to_string(pattern) + ".png";
}

}  // namespace

Scene_Designer::Scene_Designer() : ActivityFrame(kFrame) {}

std::unique_ptr<Scene> Scene_Designer::createScene() { return sceneWithLayer<Scene_Designer>(); }

// A stored shape with no picture is taken as the first one.
void Scene_Designer::readStoredShape() {
    storedShape_ = settings().getInt(keys::kShape, 0);
    if (storedShape_ < 0 || storedShape_ >= kShapes) storedShape_ = 0;
}

std::string Scene_Designer::picture(int c, int n) const {
    switch (c) {
        case kShape: return shapePicture(n);
        case kPattern: return patternPicture(storedShape_ + 1, n);
        default: return numbered(kCategoryRows[c].itemButtonPrefix, n);
    }
}

// --- Building --------------------------------------------------------------------------------------

// The garment starts as the remembered shape, so a pattern chosen first fits what is drawn.
bool Scene_Designer::buildContent() {
    readStoredShape();
    const int s = storedShape_ + 1;
    addSprite(this, kBackground, kCentre, 0, true);
    addSprite(this, kPanel, kCentre, 0, true);
    const std::array<std::string, kCategories> first = {shapePicture(s), patternPicture(s, kFirstPattern),
                                                        std::string(kNeckFirst), std::string(kWaistFirst)};
    for (int c = 0; c < kCategories; ++c)
        layers_[c] = addSprite(this, first[c], kLayers[c].at, kLayers[c].z, kLayers[c].shown);
    for (int k = 0; k < 2; ++k) copies_[k] = addSprite(this, kCopies[k].picture, kCopies[k].at, kCopyZ, false);
    for (int c = 0; c < kCategories; ++c)
        categoryButtons_[c] =
            addSprite(this, kCategoryPictures[c], kCategoryHomes[c] + kCategoryWaitOffset, kCategoryZ, true);
    for (int c = 0; c < kCategories; ++c)
        for (int slot = 0; slot < kSlotCount; ++slot)
            items_[c][slot] =
                addSprite(this, numbered(kCategoryRows[c].itemButtonPrefix, slot + 1), kItemSlots[slot], kItemZ, false);
    for (int c = 0; c < kCategories; ++c) addPriceTags(c, kItemSlots, kPriceTagZ);
    schedule([this] { randomSound(kRandomSoundSec); }, kRandomSoundSec);
    return true;
}

// The category buttons rise one by one; touches stay live.
void Scene_Designer::intro() {
    auto nextButton = [this] {
        return seq(delay(kBetweenButtonsSec), call([this] { bringInNextButton(); }));
    };
    runAction(seq(nextButton(), nextButton(), nextButton(), nextButton(), delay(kIntroTailSec)));
}

void Scene_Designer::bringInNextButton() {
    if (introCounter_ + 1 >= kCategories) return;
    ++introCounter_;
    audio().playEffect(kArrivalSound);
    categoryButtons_[introCounter_]->runAction(seq(moveTo(kArriveSec, kCategoryHomes[introCounter_]),
                                                   moveBy(kBumpSec, kBump), moveBy(kBumpSec, kBump * -1)));
}

// --- Handlers ----------------------------------------------------------------------------------------

void Scene_Designer::onTouchBegan(Point at) {
    for (int c = 0; c < kCategories; ++c)
        if (categoryButtons_[c]->boundingBox().containsPoint(at) && !open_[c] && !isBusy()) openRow(c);
    if (!open_[category_]) return;
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (items_[category_][slot]->boundingBox().containsPoint(at) && !isBusy()) touchItem(slot);
}

void Scene_Designer::openRow(int c) {
    setBusy();
    audio().playEffect(kClick);
    category_ = c;
    closeRows();
    open_[c] = true;
    for (Sprite* item : items_[c]) item->setVisible(true);
    showPriceTags(c);
    clearBusy();
}

void Scene_Designer::closeRows() {
    open_.fill(false);
    for (auto& row : items_)
        for (Sprite* item : row) item->setVisible(false);
    hidePriceTags();
}

// A locked item opens the coin store; a free or bought one flies onto the garment.
void Scene_Designer::touchItem(int slot) {
    audio().playEffect(kClick);
    lastTouchedItem_ = slot;
    setBusy();
    if (isLocked(category_, slot))
        openCoinStore(category_, slot);
    else
        flyCopy(slot);
}

// The copy lands where its layer is drawn: the garment's centre, or the neck or waist line.
void Scene_Designer::flyCopy(int slot) {
    chosen_[category_] = slot;
    Sprite* copy = copies_[kCategoryRows[category_].copy];
    copy->stopAllActions();
    copy->setScale(0);
    copy->setPosition(kItemSlots[slot]);
    copy->setVisible(true);
    Animations::changetexture(copy, picture(category_, slot + 1));
    copy->runAction(together(seq(moveTo(kFlightSec, kLayers[category_].at), call([this] { arrivalCallback(); })),
                             scaleTo(kFlightSec, 1.0f)));
}

// --- Callbacks ---------------------------------------------------------------------------------------

void Scene_Designer::arrivalCallback() {
    const int c = category_;
    const int n = chosen_[c] + 1;
    copies_[kCategoryRows[c].copy]->setVisible(false);
    layers_[c]->setVisible(true);
    sparkleEffect()->setPosition(kCategoryRows[c].sparkleAt);
    sparking();
    if (c == kShape) {
        // A new shape keeps the pattern: the same pattern is drawn again, cut to the new shape.
        Animations::changetexture(layers_[kShape], shapePicture(n));
        settings().setInt(keys::kShape, n - 1);
        readStoredShape();
        Animations::changetexture(layers_[kPattern], patternPicture(storedShape_ + 1, chosen_[kPattern] + 1));
    } else {
        Animations::changetexture(layers_[c], picture(c, n));
    }
    applied_[c] = true;
    closeRows();
    if (applied_[kShape] && applied_[kPattern] && applied_[kNeck] && applied_[kWaist]) showFinishButton();
    clearBusy();
}
