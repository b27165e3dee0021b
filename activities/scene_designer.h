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
#include "activities/item_panels.h"

class Scene_Designer : public engine::Layer {
public:
    Scene_Designer();
    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;

    // What tests look at.
    const ActivityFrame& frame() const { return frame_; }
    const ItemPanels& panels() const { return panels_; }
    engine::Sprite* garmentLayer(int c) const { return layers_[c]; }
    bool isRowOpen(int c) const { return panels_.isOpen(c); }
    int storedShape() const { return storedShape_; }

private:
    bool buildContent();
    void readStoredShape();
    std::string picture(int c, int n) const;  // what item n (1..6) of category c puts on the garment
    // When the copy reaches the garment: its layer takes the picture, with a sparkle.
    void applyItem(int category, int slot);

    ActivityFrame frame_;
    ItemPanels panels_;
    std::array<engine::Sprite*, designer::kCategories> layers_{};
    int storedShape_ = 0;  // 0-based, from "shape"
};
