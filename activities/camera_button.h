#pragma once
// The camera of the activity scenes: a button that comes once the child has made a choice, and
// its twin on the completion panel. A press takes a photo of the scene as the child sees it,
// without the camera itself and whatever the scene names (the panel, the popups, hint hands):
// a white flash, the shutter, and a small copy of the photo flying into the button. When the
// album is full, the camera shakes its head with a sound instead. Where no album is kept, the
// buttons never show.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/node.h"

namespace engine {
class ColorRect;
class Menu;
class MenuItemImage;
class Sprite;
struct Texture;
}  // namespace engine

class CameraButton : public engine::Node {
public:
    using LeaveOut = std::function<void(std::vector<engine::Node*>&)>;
    // `section`: which activity the photos are of. `leaveOut` adds what photos never show.
    CameraButton(int section, LeaveOut leaveOut);
    // Builds the scene's button (hidden) at `at`, and its flash and flying copy.
    void build(engine::Point at);
    // The completion panel's button, in the panel's menu; it shows whenever the panel does.
    engine::MenuItemImage* addPanelButton(engine::Menu& panelMenu, engine::Point at);

    // The child has made a choice: the scene's button pops in, once.
    void show();
    // The completion panel is up: its own button takes over.
    void hideSceneButton();
    bool isShown() const;

    engine::MenuItemImage* sceneButton() const { return button_; }
    engine::MenuItemImage* panelButton() const { return panelButton_; }
    bool isTaking() const { return taking_; }

    static constexpr float kFlashSec = 0.35f;
    static constexpr float kFlySec = 0.6f;

private:
    void take(engine::MenuItemImage* from);
    void shake(engine::MenuItemImage* button);

    int section_;
    LeaveOut leaveOut_;
    bool shown_ = false;
    bool taking_ = false;  // a flight is under way: one photo at a time
    engine::MenuItemImage* button_ = nullptr;
    engine::MenuItemImage* panelButton_ = nullptr;
    engine::ColorRect* flash_ = nullptr;
    engine::Sprite* copy_ = nullptr;
    std::shared_ptr<const engine::Texture> copyTexture_;
    std::vector<engine::Node*> leaveOutScratch_;
};
