#pragma once
// Mini-game 4, swat the flies: three flies flap up the screen along one of five paths; a touch on
// one swats it, its squashed picture pops in and fades, and it takes off again later. Every
// second swat earns a coin.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/geometry.h"
#include "minigames/mini_play4_layout.h"
#include "minigames/round_frame.h"

namespace engine {
class Sprite;
}

class miniPlay4 : public engine::Layer {
public:
    static constexpr int kFlies = mini_play4::kFlies;

    miniPlay4();
    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;

    const RoundFrame& round() const { return round_; }

    void flyAnimation();  // every 1 s: every fly not out takes off

    engine::Sprite* fly(int f) const { return flies_[f].body; }  // f = 0..2 for flies 1..3
    engine::Sprite* wing(int f, int k) const { return flies_[f].wings[k]; }
    engine::Sprite* leg(int f, int k) const { return flies_[f].legs[k]; }
    engine::Sprite* swatted(int f) const { return flies_[f].swatted; }
    bool isFlying(int f) const { return flies_[f].flying; }
    bool isSwatting() const { return swatting_; }
    int32_t hitCount() const { return hits_; }

private:
    bool buildGame();
    struct Fly {
        engine::Sprite* body = nullptr;
        std::array<engine::Sprite*, 2> wings{};
        std::array<engine::Sprite*, 2> legs{};
        engine::Sprite* swatted = nullptr;
        bool flying = false;
    };
    void buildFly(int f);
    void takeOff(int f);
    void flapAndKick(Fly& fly);
    void endFlight(int f);
    bool onTouchBegan(engine::Point at);
    void swat(int f);

    RoundFrame round_;
    std::array<Fly, kFlies> flies_{};
    bool swatting_ = false;
    int swattedFly_ = 0;
    int32_t hits_ = 0;
};
