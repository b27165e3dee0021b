#pragma once
// What the mini-game tests share: solving a grid of game 1 as a player would, and reading the
// messages the game sent to its host.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/sprite.h"
#include "engine/headless/harness.h"
#include "minigames/mini_play1.h"

namespace minigame_play {

constexpr float kPlayStartsSec = 3.5f;
constexpr float kRoundEndsSec = 63.0f;  // the sixtieth live tick
constexpr float kTapGapSec = 0.1f;
constexpr float kNewGridInSec = 0.6f;

// Where a tile is on the canvas (the tiles are children of the game's full-canvas layer).
inline engine::Point tileAt(const miniPlay1& game, int index) { return game.tile(index).sprite->position(); }

// Taps every tile showing the second picture, gapSec apart, then waits settleSec for the next
// grid to pop in. The last tap solves the grid.
inline void solveGrid(engine::headless::Harness& h, const miniPlay1& game, float gapSec = kTapGapSec,
                      float settleSec = kNewGridInSec) {
    std::vector<engine::Point> odd;
    for (int i = 0; i < game.columns() * game.rows(); ++i)
        if (!game.tile(i).upright) odd.push_back(tileAt(game, i));
    for (engine::Point at : odd) {
        h.tap(at);
        h.step(gapSec);
    }
    h.step(settleSec);
}

// The host messages the game sent ("cacheSlot1", "showSlot1"), with their times.
class HostMessages {
public:
    explicit HostMessages(engine::headless::Harness& h) : h_(h) {}
    std::vector<std::pair<double, std::string>> messages() const {
        std::vector<std::pair<double, std::string>> out;
        for (auto& c : h_.host.messages) out.emplace_back(c.time, c.arg);
        return out;
    }
    std::vector<double> timesOf(const std::string& message) const {
        std::vector<double> out;
        for (auto& [at, what] : messages())
            if (what == message) out.push_back(at);
        return out;
    }

private:
    engine::headless::Harness& h_;
};

}  // namespace minigame_play
