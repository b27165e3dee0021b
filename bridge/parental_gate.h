#pragma once
// The grown-ups' gate: nothing leaves the game (a store page, a web page) and nothing is taken
// from the album without a grown-up's answer. A card over the frozen game asks a multiplication
// in words; the answer is typed on ten number keys. The right two digits do what was asked,
// once; a wrong answer, the close button or the back key close the card with nothing done.
// A random try passes once in a hundred. The host hears "open", "passed" or "refused".
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/node.h"

namespace engine {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace engine

// The one way to ask: shows the gate over the running scene and calls `onPassed` when the grown-up
// answers right. While a gate is up, a second ask is ignored.
void askGrownUp(std::function<void()> onPassed);

class ParentalGate : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> createScene(std::function<void()> onPassed);
    explicit ParentalGate(std::function<void()> onPassed) : onPassed_(std::move(onPassed)) {}
    bool init() override;

    static constexpr int kKeys = 10;
    static constexpr int kDigits = 2;  // every answer has two: factors 4..9

    // --- What tests look at --------------------------------------------------------------------
    int answer() const { return first_ * second_; }
    const std::string& question() const { return question_; }
    engine::MenuItemImage* key(int digit) const { return keys_[digit]; }
    engine::MenuItemImage* closeButton() const { return close_; }
    engine::Point keyPoint(int digit) const;  // where a finger taps the key, in canvas points
    engine::Point closePoint() const;
    bool isClosing() const { return closing_; }

private:
    void press(int digit);
    void finish(bool passed);

    std::function<void()> onPassed_;
    int first_ = 0, second_ = 0;
    std::string question_;
    std::string typed_;
    bool closing_ = false;  // the answer is in: the keys are done
    bool done_ = false;     // passed or refused, once
    engine::Sprite* card_ = nullptr;
    std::array<engine::MenuItemImage*, kKeys> keys_{};
    std::array<engine::Label*, kDigits> slots_{};
    engine::MenuItemImage* close_ = nullptr;
};
