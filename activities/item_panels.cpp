/*
 * Builds panels of item buttons and turns taps into applied choices. A tap in touchBegan either
 * opens a category or goes to choose, which asks the frame whether the item is locked and, if not,
 * launches a copy through sendCopy. When that copy's action ends, landed applies the item, closes
 * the panels and frees the frame. The frame's current category and busy flag link these steps:
 * both are set before the flight and used again after it. The build methods must run before
 * touches arrive, since the handlers use their sprites.
 */
#include "activities/item_panels.h"

#include <utility>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/check.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/services/audio.h"
#include "kit/animations.h"

using namespace engine;

// The layout is kept by reference, so it must outlive the panels. categoryCount stops at the first
// row with an empty button, so rows after a gap are not built.
ItemPanels::ItemPanels(ActivityFrame& frame, Node& scene, const ItemPanelsLayout& layout, ItemChoice choice)
    : frame_(frame), scene_(scene), layout_(layout), choice_(std::move(choice)), categories_(layout.categoryCount()) {}

std::string numbered(std::string_view prefix, int n) {
    return std::string(prefix) + std::to_string(n) + ".png";
}

// --- What tests look at -----------------------------------------------------------------------------

std::size_t ItemPanels::category(int c) { return checkedIndex(c, kCategoryCount, "panel category out of range: 0..5"); }

// Null until buildButtons has run, and for a category in range that the layout does not fill.
Sprite* ItemPanels::itemButton(int c, int slot) const {
    return items_[category(c)][checkedIndex(slot, kSlotCount, "item slot out of range: 0..5")];
}

Sprite* ItemPanels::flyingCopy(int k) const {
    return copies_[checkedIndex(k, copies_.size(), "flying copy out of range: a panel has copies 0 and 1")];
}

// --- Building --------------------------------------------------------------------------------------

void ItemPanels::buildBackdrop() {
    if (!layout_.backdrop.empty())
        backdrop_ = addSprite(&scene_, layout_.backdrop, layout_.backdropAt, layout_.backdropZ, Visibility::Hidden);
}

// A fading copy waits clear and shown; a growing one waits hidden.
void ItemPanels::buildCopies() {
    for (int k = 0; k < 2; ++k) {
        const ItemCopy& copy = layout_.copies[k];
        if (copy.picture.empty()) continue;
        const bool fades = layout_.motion == CopyMotion::FadeInPlace;
        copies_[k] =
            addSprite(&scene_, copy.picture, copy.at, layout_.copyZ, fades ? Visibility::Shown : Visibility::Hidden);
        if (fades) copies_[k]->setOpacity(0);
    }
}

void ItemPanels::buildButtons() {
    for (int c = 0; c < categories_; ++c) {
        const PanelCategory& row = layout_.categories[c];
        categoryButtons_[c] = addSprite(&scene_, row.button, row.rest, layout_.categoryZ);
        // Taken before the button moves off to wait, so the area is the one at home: with rest
        // (300, 80) and waitOffset (0, -200) the button then waits at (300, -120).
        restAreas_[c] = categoryButtons_[c]->boundingBox();
        categoryButtons_[c]->setPosition(row.rest + row.waitOffset);
    }
    for (int c = 0; c < categories_; ++c) {
        const PanelCategory& row = layout_.categories[c];
        for (int s = 0; s < kSlotCount; ++s) {
            items_[c][s] = addSprite(&scene_, numbered(row.itemPrefix, s + 1), layout_.itemAt[s] + row.itemLift,
                                     layout_.itemZ, Visibility::Hidden);
            items_[c][s]->setScale(row.itemScale);
        }
    }
    for (int c = 0; c < categories_; ++c) frame_.addPriceTags(c, layout_.itemAt, layout_.priceTagZ);
}

// --- Intros ----------------------------------------------------------------------------------------

void ItemPanels::bringIn(Sprite* sprite, Point to, const Arrival& arrival) {
    audio().playEffect(arrival.sound);
    // The two bumps cancel out, so the sprite ends exactly at `to`.
    sprite->runAction(seq(moveTo(arrival.arriveSec, to), moveBy(arrival.bumpSec, arrival.bump),
                          moveBy(arrival.bumpSec, arrival.bump * -1)));
}

// Each step takes the next button from introCounter_, which is never reset, so a second run after
// a full one moves nothing. The steps copy `arrival` because they run after this call returns, but
// its sound is a view whose text must still exist then.
void ItemPanels::bringInOneByOne(const Arrival& arrival, float betweenSec, float tailSec) {
    std::vector<ActionPtr> steps;
    for (int c = 0; c < categories_; ++c)
        steps.push_back(seq(delay(betweenSec), call([this, arrival] {
            if (introCounter_ + 1 >= categories_) return;
            ++introCounter_;
            bringIn(categoryButtons_[introCounter_], layout_.categories[introCounter_].rest, arrival);
        })));
    steps.push_back(delay(tailSec));
    scene_.runAction(sequence(std::move(steps)));
}

// --- Touches ---------------------------------------------------------------------------------------

bool ItemPanels::hitsCategory(int c, Point at) const {
    return (layout_.answersAtRest ? restAreas_[c] : categoryButtons_[c]->boundingBox()).containsPoint(at);
}

// One tap does one thing: a tap that opens a category (a button on its way home may pass over the
// item row) chooses nothing.
void ItemPanels::touchBegan(Point at) {
    for (int c = 0; c < categories_; ++c) {
        if (hitsCategory(c, at) && !open_[c] && !frame_.isBusy()) {
            open(c);
            return;
        }
    }
    const int c = frame_.category();
    // False before the first opening and again after an item lands, so items answer only while
    // their panel is open.
    if (!open_[c]) return;
    for (int s = 0; s < kSlotCount; ++s)
        if (itemArea(c, s).containsPoint(at) && !frame_.isBusy()) choose(s);
}

// A scaled or lifted item answers over its full-size picture centred on the slot: size 100 by 80
// at (200, 300) gives a rect from (150, 260).
Rect ItemPanels::itemArea(int c, int slot) const {
    const Sprite* item = items_[c][slot];
    if (layout_.categories[c].itemScale == 1 && layout_.categories[c].itemLift == Point{}) return item->boundingBox();
    const Size size = item->contentSize();
    const Point at = layout_.itemAt[slot];
    return {{at.x - size.width / 2, at.y - size.height / 2}, size};
}

void ItemPanels::open(int c) {
    frame_.setBusy();
    audio().playEffect(layout_.click);
    frame_.setCategory(c);
    if (backdrop_) backdrop_->setVisible(true);
    // Must come before the next three steps: it clears the open flags and hides the items and tags
    // that they turn on.
    closeAll();
    open_[c] = true;
    for (Sprite* item : items_[c]) item->setVisible(true);
    frame_.showPriceTags(c);
    frame_.clearBusy();
}

void ItemPanels::closeAll() {
    open_.fill(false);
    for (int c = 0; c < categories_; ++c)
        for (Sprite* item : items_[c]) item->setVisible(false);
    frame_.hidePriceTags();
}

// A locked item opens the coin store; a free or bought one sends its copy.
void ItemPanels::choose(int slot) {
    audio().playEffect(layout_.click);
    frame_.setBusy();
    const int c = frame_.category();
    if (frame_.isLocked(c, slot)) {
        frame_.openCoinStore(c, slot);
    } else {
        chosen_[c] = slot;
        sendCopy(slot);
    }
}

// The category's `copy` must name a built sprite, which sendsBuiltCopies can check at compile
// time.
void ItemPanels::sendCopy(int slot) {
    const int c = frame_.category();
    Sprite* copy = copies_[layout_.categories[c].copy];
    // Actions left from an earlier run could otherwise still move this copy or call landed.
    copy->stopAllActions();
    const Point to = layout_.categories[c].landAt;
    if (layout_.motion == CopyMotion::FadeInPlace) {
        copy->setOpacity(0);
        copy->setPosition(to);
    } else {
        copy->setScale(0);
        copy->setPosition(layout_.flyFrom[slot]);
    }
    copy->setVisible(true);
    Animations::changetexture(copy, choice_.copyPicture(c, slot));
    auto arrive = call([this] { landed(); });
    if (layout_.motion == CopyMotion::FadeInPlace)
        copy->runAction(seq(fadeIn(layout_.copySec), std::move(arrive)));
    else
        copy->runAction(together(seq(moveTo(layout_.copySec, to), std::move(arrive)), scaleTo(layout_.copySec, 1.0f)));
}

void ItemPanels::landed() {
    const int c = frame_.category();
    copies_[layout_.categories[c].copy]->setVisible(false);
    choice_.applyItem(c, chosen_[c]);
    applied_[c] = true;
    if (backdrop_) backdrop_->setVisible(false);
    closeAll();
    // applied_ is never cleared, so once all categories are done, each later change of an item
    // shows the finish button again.
    bool all = true;
    for (int k = 0; k < categories_; ++k) all = all && applied_[k];
    if (all) frame_.showFinishButton();
    frame_.clearBusy();
}
