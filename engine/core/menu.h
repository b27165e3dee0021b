#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/sprite.h"

namespace engine {

class Menu;
class MenuItemImage;
using MenuCallback = std::function<void(Node* sender)>;

// A button: normal and pressed pictures, a callback with the item as sender.
class MenuItemImage : public Node {
public:
    MenuItemImage();
    static std::unique_ptr<MenuItemImage> create(std::string_view normal, std::string_view pressed,
                                                 MenuCallback callback);
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    void setCallback(MenuCallback cb) { callback_ = std::move(cb); }
    void setSelected(bool pressed);  // shows the pressed picture
    bool isSelected() const { return selected_; }
    void activate();                 // fires the callback
    Sprite* normalImage() const { return normal_; }
    Sprite* pressedImage() const { return pressed_; }

    void onExit() override;

private:
    friend class Menu;
    Sprite* normal_ = nullptr;
    Sprite* pressed_ = nullptr;
    Menu* holder_ = nullptr;  // the menu whose touch holds this item, told when the item leaves
    MenuCallback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// Holds buttons. Anchor (0, 0), full canvas. Claims a touch that begins on a hittable, enabled
// item, shows it pressed while the finger stays on it, and fires it when the touch ends on it.
class Menu : public Node {
public:
    Menu();
    static std::unique_ptr<Menu> create();
    MenuItemImage* addItem(std::unique_ptr<MenuItemImage> item, int z = 0);
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }

private:
    friend class MenuItemImage;
    MenuItemImage* itemAt(Point canvasPoint) const;
    void hold(MenuItemImage* item);
    MenuItemImage* active_ = nullptr;
    bool enabled_ = true;
};

}  // namespace engine
