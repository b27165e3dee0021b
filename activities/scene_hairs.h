#pragma once
// Hair styling, the second half of the washing section: two category buttons open a panel of six
// hair styles or six pins; a chosen item fades in over the girl and is applied. Once a style and
// a pin are on, the finish button leads to the completion panel.
#include <array>
#include <memory>

#include "activities/activity_frame.h"

class Scene_Hairs : public ActivityFrame {
public:
    Scene_Hairs();
    static std::unique_ptr<engine::Scene> createScene();

    enum Category { kHairStyles = 0, kPins = 1 };

    // What tests look at.
    engine::Sprite* categoryButton(int c) const { return categoryButtons_[c]; }
    engine::Rect categoryArea(int c) const { return categoryAreas_[c]; }
    engine::Sprite* itemButton(int c, int slot) const { return items_[c][slot]; }
    engine::Sprite* hairOverlay() const { return hairOverlay_; }
    engine::Sprite* pinOverlay() const { return pinOverlay_; }
    engine::Sprite* flyingCopy() const { return flyingCopy_; }
    engine::Sprite* panelBackdrop() const { return backdrop_; }
    bool isPanelOpen(int c) const { return panelOpen_[c]; }
    int chosenHairStyle() const { return chosenHair_; }
    int chosenPin() const { return chosenPin_; }

protected:
    bool buildContent() override;
    void intro() override;
    void onTouchBegan(engine::Point at) override;

private:
    void openPanel(int c);
    void closePanels();
    void chooseItem(int slot);
    void sendCopy(std::string_view picture, void (Scene_Hairs::*applied)());
    // Callbacks once the copy has faded in.
    void hairCallback();
    void pinCallback();
    void finishApplying();

    engine::Sprite* hairOverlay_ = nullptr;
    engine::Sprite* pinOverlay_ = nullptr;
    engine::Sprite* flyingCopy_ = nullptr;
    engine::Sprite* backdrop_ = nullptr;
    std::array<engine::Sprite*, 2> categoryButtons_{};
    std::array<engine::Rect, 2> categoryAreas_{};  // at the rest points, taken once
    std::array<std::array<engine::Sprite*, kSlotCount>, 2> items_{};

    std::array<bool, 2> panelOpen_{};
    int chosenHair_ = 0;
    int chosenPin_ = 0;
    bool hairApplied_ = false;
    bool pinApplied_ = false;
};
