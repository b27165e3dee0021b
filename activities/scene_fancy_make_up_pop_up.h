#pragma once
// The make-up close-up: the girl's face in the mirror, and a tray of six lipsticks, blushes or hair
// bands, by the stage the make-up scene stored in "makeup". A touched item travels onto the face
// and is stored; the finish button goes back to the make-up scene for its next stage, both read
// from the make-up's stage table. Items 3 to
// 6 are bought through the coin store.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "activities/activity_frame.h"
#include "activities/item_panels.h"

class Scene_FancyMakeUp_popUp : public engine::Layer {
public:
    Scene_FancyMakeUp_popUp();
    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;

    enum MakeupCategory { kLipstick = 1, kBlush = 2, kHairBand = 3 };

    // What tests look at.
    const ActivityFrame& frame() const { return frame_; }
    int makeupCategory() const { return makeupCategory_; }  // 0 when "makeup" held no category
    bool areItemsOpen() const { return panels_ && panels_->isOpen(kTray); }
    int chosenItem() const { return panels_ ? panels_->chosen(kTray) : 0; }
    engine::Sprite* closeUp() const { return closeUp_; }
    engine::Sprite* faceItem() const { return faceItem_; }
    // The choice of an earlier category (1 lipstick, 2 blush) worn on this close-up, or none.
    engine::Sprite* worn(int category) const { return category >= 1 && category <= 2 ? worn_[category - 1] : nullptr; }
    engine::Sprite* hair() const { return hair_; }
    engine::Sprite* itemBar() const { return panels_ ? panels_->backdrop() : nullptr; }
    engine::Sprite* categoryButton() const { return panels_ ? panels_->categoryButton(kTray) : nullptr; }
    engine::Sprite* itemButton(int slot) const { return panels_ ? panels_->itemButton(kTray, slot) : nullptr; }
    engine::Sprite* flyingCopy() const { return panels_ ? panels_->flyingCopy(0) : nullptr; }

private:
    static constexpr int kTray = 0;  // the one panel, which sells from the first lock row

    bool buildContent();
    std::string copyPicture(int category, int slot) const;
    void applyItem(int category, int slot);  // once the copy has arrived
    // The finish button: back to the make-up scene with the next stage.
    void finished();

    ActivityFrame frame_;
    int makeupCategory_ = 0;
    int32_t nextStage_ = 0;             // what the finish stores: the make-up's stage after this close-up
    std::optional<ItemPanels> panels_;  // its table follows the stored category; none without one

    engine::Sprite* closeUp_ = nullptr;
    engine::Sprite* faceItem_ = nullptr;
    std::array<engine::Sprite*, 2> worn_{};  // the lipstick and the blush chosen before
    engine::Sprite* hair_ = nullptr;
};
