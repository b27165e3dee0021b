#pragma once
// The designer: a garment composed from a shape, a pattern cut to that shape, a neck piece and a
// waist piece. Four category buttons stand over one row of six item slots; a chosen item grows
// from its slot onto the garment and its layer takes the picture. The last shape is remembered.
// Once every category has been applied, the finish button leads to the completion panel.
#include <array>
#include <memory>
#include <string>

#include "activities/activity_frame.h"
#include "activities/designer_layout.h"

class Scene_Designer : public ActivityFrame {
public:
    Scene_Designer();
    static std::unique_ptr<engine::Scene> createScene();

    // What tests look at.
    engine::Sprite* garmentLayer(int c) const { return layers_[c]; }
    engine::Sprite* categoryButton(int c) const { return categoryButtons_[c]; }
    engine::Sprite* itemButton(int c, int slot) const { return items_[c][slot]; }
    engine::Sprite* flyingCopy(int copy) const { return copies_[copy]; }
    bool isRowOpen(int c) const { return open_[c]; }
    bool isApplied(int c) const { return applied_[c]; }
    int chosenItem(int c) const { return chosen_[c]; }
    int storedShape() const { return storedShape_; }
    int introCounter() const { return introCounter_; }

protected:
    bool buildContent() override;
    void intro() override;
    void onTouchBegan(engine::Point at) override;

private:
    void readStoredShape();
    std::string picture(int c, int n) const;  // what item n (1..6) of category c puts on the garment
    void bringInNextButton();
    void openRow(int c);
    void closeRows();
    void touchItem(int slot);
    void flyCopy(int slot);
    // When the flying copy reaches the garment.
    void arrivalCallback();

    std::array<engine::Sprite*, designer::kCategories> layers_{};
    std::array<engine::Sprite*, 2> copies_{};
    std::array<engine::Sprite*, designer::kCategories> categoryButtons_{};
    std::array<std::array<engine::Sprite*, kSlotCount>, designer::kCategories> items_{};

    int storedShape_ = 0;  // 0-based, from "shape"
    std::array<bool, designer::kCategories> open_{};
    std::array<bool, designer::kCategories> applied_{};
    std::array<int, designer::kCategories> chosen_{};
    int introCounter_ = -1;
};
