#pragma once
// Shoe decoration: a shoe on a stool, built of four layers (sole, upper, heel, decoration). Four
// category buttons along the bottom open a column of six items at the left edge; a chosen item
// grows from its slot onto the shoe and its layer takes the picture. Once every category has been
// applied, the finish button leads to the completion panel.
#include <array>
#include <memory>
#include <string>

#include "activities/activity_frame.h"
#include "activities/item_panels.h"
#include "activities/shoes_decoration_layout.h"

class Scene_Shoes_Decoration : public ActivityFrame, private ItemPanels::Owner {
public:
    Scene_Shoes_Decoration();
    static std::unique_ptr<engine::Scene> createScene();

    // What tests look at.
    engine::Sprite* shoeLayer(int c) const { return layers_[c]; }
    engine::Sprite* categoryButton(int c) const { return panels_.categoryButton(c); }
    engine::Sprite* itemButton(int c, int slot) const { return panels_.itemButton(c, slot); }
    engine::Sprite* flyingCopy(int copy) const { return panels_.flyingCopy(copy); }
    engine::Sprite* toolBar() const { return toolBar_; }
    engine::Sprite* itemBackdrop() const { return panels_.backdrop(); }
    bool isColumnOpen(int c) const { return panels_.isOpen(c); }
    bool isApplied(int c) const { return panels_.isApplied(c); }
    int chosenItem(int c) const { return panels_.chosen(c); }
    int introCounter() const { return panels_.introCounter(); }

protected:
    bool buildContent() override;
    void intro() override;
    void onTouchBegan(engine::Point at) override { panels_.touchBegan(at); }

private:
    // The copy carries what the shoe's layer will show.
    std::string copyPicture(int category, int slot) const override;
    // When the copy reaches the shoe: its layer takes the picture, with a sparkle.
    void applyItem(int category, int slot) override;

    ItemPanels panels_;
    std::array<engine::Sprite*, shoes::kCategories> layers_{};
    engine::Sprite* toolBar_ = nullptr;
};
