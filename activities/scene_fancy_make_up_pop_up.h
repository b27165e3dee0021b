#pragma once
// The make-up close-up: the girl's face in the mirror, and a tray of six lipsticks, blushes or hair
// bands, by the stage the make-up scene stored in "makeup". A touched item travels onto the face
// and is stored; the finish button goes back to the make-up scene for its next stage. Items 3 to
// 6 are bought through the coin store.
#include <array>
#include <memory>

#include "activities/activity_frame.h"

class Scene_FancyMakeUp_popUp : public ActivityFrame {
public:
    Scene_FancyMakeUp_popUp();
    static std::unique_ptr<engine::Scene> createScene();

    enum MakeupCategory { kLipstick = 1, kBlush = 2, kHairBand = 3 };

    // The finish button: back to the make-up scene with the next stage.
    void MenuCloseCallback(engine::Node* sender) override;

    // What tests look at.
    int makeupCategory() const { return makeupCategory_; }  // 0 when "makeup" held no category
    bool areItemsOpen() const { return itemsOpen_; }
    int chosenItem() const { return chosenItem_; }
    engine::Sprite* closeUp() const { return closeUp_; }
    engine::Sprite* faceItem() const { return faceItem_; }
    // The choice of an earlier category (1 lipstick, 2 blush) worn on this close-up, or none.
    engine::Sprite* worn(int category) const { return category >= 1 && category <= 2 ? worn_[category - 1] : nullptr; }
    engine::Sprite* hair() const { return hair_; }
    engine::Sprite* itemBar() const { return itemBar_; }
    engine::Sprite* categoryButton() const { return categoryButton_; }
    engine::Sprite* itemButton(int slot) const { return items_[slot]; }
    engine::Sprite* flyingCopy() const { return flyingCopy_; }

protected:
    bool buildContent() override;
    void onTouchBegan(engine::Point at) override;

private:
    void openItems();
    void closeItems();
    void chooseItem(int slot);
    void sendFlyingCopy(int slot);
    void applyChoice();  // once the copy has arrived

    int makeupCategory_ = 0;
    bool itemsOpen_ = false;
    int chosenItem_ = 0;

    engine::Sprite* closeUp_ = nullptr;
    engine::Sprite* faceItem_ = nullptr;
    std::array<engine::Sprite*, 2> worn_{};  // the lipstick and the blush chosen before
    engine::Sprite* hair_ = nullptr;
    engine::Sprite* itemBar_ = nullptr;
    engine::Sprite* categoryButton_ = nullptr;
    std::array<engine::Sprite*, kSlotCount> items_{};
    engine::Sprite* flyingCopy_ = nullptr;
};
