#pragma once
// The section selection: the character slides in, six section buttons pop up one by one, and a
// tap stores the section in "level" and, after a sparkle, opens the loading screen.
#include <array>
#include <memory>

#include "engine/core/geometry.h"
#include "engine/core/node.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

class Scene_Selection : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;

    engine::Sprite* sectionButton(int k) const { return buttons_[k - 1]; }  // k = 1..6; null until shown
    bool isSectionChosen() const { return chosen_; }

private:
    // Building.
    void showButtons();
    void popButton();
    void takeTouchRects();
    // Handlers.
    bool onTouchBegan(engine::Point at);
    void onBackKey();

    std::array<engine::Sprite*, 6> buttons_{};
    std::array<engine::Rect, 6> touchRects_{};
    bool rectsTaken_ = false;  // the buttons have finished appearing
    int popCounter_ = -1;
    bool chosen_ = false;
    bool backLocked_ = false;
    engine::ParticleSystem* sparkle_ = nullptr;
};
