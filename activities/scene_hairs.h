#pragma once
// Hair styling, the second half of the washing section: two category buttons open a panel of six
// hair styles or six pins; a chosen item fades in over the girl and is applied. Once a style and
// a pin are on, the finish button leads to the completion panel.
#include <array>
#include <memory>
#include <string>

#include "activities/activity_frame.h"
#include "activities/item_panels.h"

class Scene_Hairs : public engine::Layer {
public:
    Scene_Hairs();
    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;

    enum Category { kHairStyles = 0, kPins = 1 };

    // What tests look at.
    const ActivityFrame& frame() const { return frame_; }
    const ItemPanels& panels() const { return panels_; }
    engine::Rect categoryArea(int c) const { return panels_.categoryArea(c); }
    engine::Sprite* hairOverlay() const { return overlays_[kHairStyles]; }
    engine::Sprite* pinOverlay() const { return overlays_[kPins]; }
    engine::Sprite* flyingCopy() const { return panels_.flyingCopy(0); }  // the only one
    engine::Sprite* panelBackdrop() const { return panels_.backdrop(); }
    bool isPanelOpen(int c) const { return panels_.isOpen(c); }
    int chosenHairStyle() const { return panels_.chosen(kHairStyles); }
    int chosenPin() const { return panels_.chosen(kPins); }

private:
    bool buildContent();
    void intro();
    // The copy fades in over the girl: the style or pin itself, at full size.
    std::string copyPicture(int category, int slot) const;
    // Once it is in: the overlay takes the picture, with a sparkle where it lands.
    void applyItem(int category, int slot);

    ActivityFrame frame_;
    ItemPanels panels_;
    std::array<engine::Sprite*, 2> overlays_{};  // by category
};
