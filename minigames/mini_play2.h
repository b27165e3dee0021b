#pragma once
// Mini-game 2, catch the animal: a grey animal darts through the middle of the screen past its
// outline. A tap freezes it; frozen over the outline it is caught: the outline fills with the
// animal in colour, three coins, and a new animal comes. Another tap lets it go on.
#include <cstdint>
#include <memory>

#include "engine/core/geometry.h"
#include "minigames/round_frame.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

class miniPlay2 : public engine::Layer {
public:
    static constexpr int kAnimals = 14;

    miniPlay2();
    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;

    const RoundFrame& round() const { return round_; }

    void chrMove(float dt);    // every 0.1 s: the next dart, once the last one is over
    void gameStart(float dt);  // every 0.1 s: the catch test

    int animalNumber() const { return animal_; }  // 0..13: pictures "..._animal_<k + 1>..."
    bool isMoving() const { return moving_; }
    bool isFrozen() const { return frozen_; }
    bool isScored() const { return scored_; }
    bool isTouchBusy() const { return touchBusy_; }
    int32_t scoreCount() const { return scoreCount_; }
    engine::Rect catchArea() const { return catchArea_; }
    engine::Sprite* animal() const { return animalSprite_; }
    engine::Sprite* outline() const { return outline_; }

private:
    bool buildGame();
    bool onTouchBegan();
    void nextAnimal();

    RoundFrame round_;
    int animal_ = 0;
    bool moving_ = false;
    bool touchBusy_ = false;
    bool scored_ = false;
    bool frozen_ = false;
    int32_t scoreCount_ = 0;
    engine::Point offset_;  // of the next off-screen point from the centre; x flips every dart
    engine::Rect catchArea_;

    engine::Sprite* outline_ = nullptr;
    engine::Sprite* animalSprite_ = nullptr;
    engine::ParticleSystem* catchEffect_ = nullptr;
};
