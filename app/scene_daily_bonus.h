#pragma once
// The daily bonus: a ring of seven days with ticks on those collected and one collect button that
// pays the day's coins into the wallet and moves on to the section selection.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/node.h"

namespace engine {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace engine

class Scene_DailyBonus : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;

    // What tests look at.
    engine::MenuItemImage* collectButton() const { return collect_; }
    engine::Sprite* tick(int day) const { return ticks_[day]; }  // day 0..6
    engine::Sprite* flyingCoin() const { return coin_; }
    engine::Label* counterLabel() const { return label_; }
    bool isCollected() const { return collected_; }

private:
    void onBackKey();
    void menuCloseCallback(engine::Node* sender);

    int32_t day_ = 0;      // days already collected: the index of the day paid now
    int32_t balance_ = 0;  // copy of the wallet
    bool collected_ = false;
    bool leaving_ = false;

    std::array<engine::Sprite*, 7> ticks_{};
    engine::Sprite* coin_ = nullptr;
    engine::Label* label_ = nullptr;
    engine::MenuItemImage* collect_ = nullptr;
};
