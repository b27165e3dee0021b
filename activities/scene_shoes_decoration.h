#pragma once
// Shoe decoration: a shoe on a stool, built of four layers (sole, upper, heel, decoration). Four
// category buttons along the bottom open a column of six items at the left edge; a chosen item
// grows from its slot onto the shoe and its layer takes the picture. Once every category has been
// applied, the finish button leads to the completion panel.
#include <array>
#include <memory>
#include <string>

#include "activities/item_panels.h"
#include "activities/shoes_decoration_layout.h"

class Scene_Shoes_Decoration : public PanelActivity {
public:
    Scene_Shoes_Decoration();
    static std::unique_ptr<engine::Scene> createScene();

    // What tests look at.
    engine::Sprite* shoeLayer(int c) const { return layers_[c]; }
    engine::Sprite* toolBar() const { return toolBar_; }
    engine::Sprite* itemBackdrop() const { return panels_.backdrop(); }
    bool isColumnOpen(int c) const { return panels_.isOpen(c); }

protected:
    bool buildContent() override;
    void intro() override;

private:
    // The copy carries what the shoe's layer will show.
    std::string copyPicture(int category, int slot) const override;
    // When the copy reaches the shoe: its layer takes the picture, with a sparkle.
    void applyItem(int category, int slot) override;

    std::array<engine::Sprite*, shoes::kCategories> layers_{};
    engine::Sprite* toolBar_ = nullptr;
};
