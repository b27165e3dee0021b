/*
 * Turns a touch into a press on one item of a menu. The menu claims a touch that begins on an item
 * and keeps that item in active_ until the touch ends, is cancelled or the item leaves its scene.
 * The item points back through holder_, so either side can break the link. The callback runs only
 * when the finger lifts over the item it began on.
 */
#include "engine/core/menu.h"

namespace engine {

MenuItemImage::MenuItemImage() { setAnchorPoint({0.5f, 0.5f}); }

std::unique_ptr<MenuItemImage> MenuItemImage::create(std::string_view normal, std::string_view pressed,
                                                     MenuCallback callback) {
    auto item = std::make_unique<MenuItemImage>();
    auto n = Sprite::create(normal);
    auto p = Sprite::create(pressed);
    for (Sprite* s : {n.get(), p.get()}) {
        s->setAnchorPoint({0, 0});
        s->setPosition({0, 0});
    }
    // The normal picture alone sets the item's size; it is read before n is moved from.
    item->setContentSize(n->contentSize());
    p->setVisible(false);
    item->normal_ = item->addChild(std::move(n));
    item->pressed_ = item->addChild(std::move(p));
    item->callback_ = std::move(callback);
    return item;
}

void MenuItemImage::setSelected(bool pressed) {
    selected_ = pressed;
    normal_->setVisible(!pressed);
    pressed_->setVisible(pressed);
}

// A held item that leaves its scene is let go at once: the menu must not touch it again, as it is
// destroyed at the end of the frame.
void MenuItemImage::onExit() {
    if (holder_) holder_->hold(nullptr);
}

void MenuItemImage::activate() {
    if (enabled_ && callback_) {
        // The callback may replace this item's callback; keep the one we run alive.
        MenuCallback cb = callback_;
        cb(this);
    }
}

Menu::Menu() {
    setContentSize({kCanvasWidth, kCanvasHeight});
    addTouchListener({
        .began =
            [this](const Touch& t) {
                if (!enabled_ || !isHittable()) return false;
                // A miss holds null, so the touch stays unclaimed and can go on to other
                // listeners.
                hold(itemAt(t.location));
                if (!active_) return false;
                active_->setSelected(true);
                return true;
            },
        .moved =
            [this](const Touch& t) {
                // Sliding onto another item only unselects the held one; sliding back selects it
                // again.
                if (active_) active_->setSelected(itemAt(t.location) == active_);
            },
        .ended =
            [this](const Touch& t) {
                MenuItemImage* item = active_;
                // Let go before the callback runs, as that may remove the item; the local pointer
                // carries it to the steps below.
                hold(nullptr);
                if (!item) return;
                item->setSelected(false);
                if (enabled_ && itemAt(t.location) == item) item->activate();
            },
        .cancelled =
            [this](const Touch&) {
                if (active_) active_->setSelected(false);
                hold(nullptr);
            },
    });
}

// Keeps active_ and holder_ in step: the old item is unlinked first, so holding the same item
// again still leaves it linked.
void Menu::hold(MenuItemImage* item) {
    if (active_) active_->holder_ = nullptr;
    active_ = item;
    if (active_) active_->holder_ = this;
}

std::unique_ptr<Menu> Menu::create() { return std::make_unique<Menu>(); }

MenuItemImage* Menu::addItem(std::unique_ptr<MenuItemImage> item, int z) { return addChild(std::move(item), z); }

MenuItemImage* Menu::itemAt(Point canvasPoint) const {
    Point local = convertToNodeSpace(canvasPoint);
    // Front to back: the last drawn item wins.
    const auto& kids = children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemImage*>(it->get());
        // Disabled or unhittable items are passed over, so one behind them can still take the
        // touch.
        if (!item || !item->isEnabled() || !item->isHittable()) continue;
        if (item->boundingBox().containsPoint(local)) return item;
    }
    return nullptr;
}

}  // namespace engine
