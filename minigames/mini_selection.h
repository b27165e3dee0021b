#pragma once
// The mini-game menu, pushed over the activity that offered it: its own music, a turning ray
// backdrop, the pot of pending coins, four swaying game cards and a close button that pops back
// to the activity. A press locks the menu's buttons for 2 s.
#include <array>
#include <memory>

#include "engine/core/node.h"

namespace engine {
class Label;
class MenuItemImage;
}  // namespace engine

class miniSelection : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;

    // The menu's buttons: the four game cards and the close button.
    void eventHandler(engine::Node* sender);

    engine::MenuItemImage* gameButton(int k) const { return gameButtons_[k - 1]; }  // k = 1..4
    engine::MenuItemImage* closeButton() const { return close_; }
    engine::Label* coinLabel() const { return coinLabel_; }
    bool isBusy() const { return busy_; }

private:
    // Building.
    void buildBackdrop();
    void buildGameButtons();
    // Callbacks.
    void startGame(int k);
    void close();

    std::array<engine::MenuItemImage*, 4> gameButtons_{};
    engine::MenuItemImage* close_ = nullptr;
    engine::Label* coinLabel_ = nullptr;
    bool busy_ = false;
};
