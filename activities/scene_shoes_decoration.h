#pragma once
// Shoe decoration: a shoe on a stool, built of four layers (sole, upper, heel, decoration). Four
// category buttons along the bottom open a column of six items at the left edge; a chosen item
// grows from its slot onto the shoe and its layer takes the picture. Once every category has been
// applied, the finish button leads to the completion panel.
#include <array>
#include <memory>

#include "activities/activity_frame.h"
#include "activities/shoes_decoration_layout.h"

class Scene_Shoes_Decoration : public ActivityFrame {
public:
    Scene_Shoes_Decoration();
    static std::unique_ptr<engine::Scene> createScene();

    // What tests look at.
    engine::Sprite* shoeLayer(int c) const { return layers_[c]; }
    engine::Sprite* categoryButton(int c) const { return categoryButtons_[c]; }
    engine::Sprite* itemButton(int c, int slot) const { return items_[c][slot]; }
    engine::Sprite* flyingCopy(int copy) const { return copies_[copy]; }
    engine::Sprite* toolBar() const { return toolBar_; }
    engine::Sprite* itemBackdrop() const { return itemBackdrop_; }
    bool isColumnOpen(int c) const { return open_[c]; }
    bool isApplied(int c) const { return applied_[c]; }
    int chosenItem(int c) const { return chosen_[c]; }
    int introCounter() const { return introCounter_; }

protected:
    bool buildContent() override;
    void intro() override;
    void onTouchBegan(engine::Point at) override;

private:
    void bringIn(engine::Sprite* sprite, engine::Point to);
    void bringInNextButton();
    void openColumn(int c);
    void closeColumns();
    void touchItem(int slot);
    void flyCopy(int slot);
    // When the flying copy reaches the shoe.
    void arrivalCallback();

    std::array<engine::Sprite*, shoes::kCategories> layers_{};
    std::array<engine::Sprite*, 2> copies_{};
    engine::Sprite* toolBar_ = nullptr;
    engine::Sprite* itemBackdrop_ = nullptr;
    std::array<engine::Sprite*, shoes::kCategories> categoryButtons_{};
    std::array<std::array<engine::Sprite*, kSlotCount>, shoes::kCategories> items_{};

    std::array<bool, shoes::kCategories> open_{};
    std::array<bool, shoes::kCategories> applied_{};
    std::array<int, shoes::kCategories> chosen_{};
    int introCounter_ = -1;
};
