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

class Scene_Shoes_Decoration : public engine::Layer {
public:
    Scene_Shoes_Decoration();
    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;

    // What tests look at.
    const ActivityFrame& frame() const { return frame_; }
    const ItemPanels& panels() const { return panels_; }
    engine::Sprite* shoeLayer(int c) const { return layers_[c]; }
    engine::Sprite* toolBar() const { return toolBar_; }
    engine::Sprite* itemBackdrop() const { return panels_.backdrop(); }
    bool isColumnOpen(int c) const { return panels_.isOpen(c); }

private:
    bool buildContent();
    void intro();
    // The copy carries what the shoe's layer will show.
    std::string copyPicture(int category, int slot) const;
    // When the copy reaches the shoe: its layer takes the picture, with a sparkle.
    void applyItem(int category, int slot);

    ActivityFrame frame_;
    ItemPanels panels_;
    std::array<engine::Sprite*, shoes::kCategories> layers_{};
    engine::Sprite* toolBar_ = nullptr;
};
