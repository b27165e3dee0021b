#pragma once
// The coin counter in the pocket of the mini-games' board, in the menu and in every round: the
// spinning coin at the pocket's left end and the number beside it, read from the left, shrunk
// when it is wider than the pocket, so every count up to the coin ceiling reads inside.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/action.h"
#include "engine/core/sprite.h"

namespace coin_pocket {

constexpr std::string_view kCoin = "miniGame/mg_c_coin.png";
constexpr engine::Point kCoinAt{120, 948};
constexpr float kQuarterTurnSec = 0.35f;  // the coin spins about its vertical axis

constexpr std::string_view kFont = "f_MarkerFelt";
constexpr float kFontSize = 45;
constexpr engine::Color3 kTextColour{0, 0, 0};
// From just right of the coin to the pocket's round right end ("miniGame/mg_c_menu.png").
constexpr engine::Point kLabelAt{166, 948};
constexpr engine::Point kLabelAnchor{0, 0.5f};
constexpr float kLabelMaxWidth = 122;

struct Nodes {
    engine::Sprite* coin;
    engine::Label* label;
};

inline Nodes add(engine::Node* parent, int z, std::string_view text) {
    auto coin = engine::Sprite::create(kCoin);
    coin->setPosition(kCoinAt);
    coin->runAction(engine::repeatForever(engine::turnBy(kQuarterTurnSec, 90)));
    auto label = engine::Label::create(text, kFont, kFontSize);
    label->setColor(kTextColour);
    label->setAnchorPoint(kLabelAnchor);
    label->setMaxWidth(kLabelMaxWidth);
    label->setPosition(kLabelAt);
    return {parent->addChild(std::move(coin), z), parent->addChild(std::move(label), z)};
}

}  // namespace coin_pocket
