#pragma once
// Mini-game 3, sort the tools: tools come down a column onto a stage; the player swipes the one on
// the stage towards the side where the box showing it stands. Right: it flies into its box and the
// next comes down; wrong: it blinks and stays. Two more boxes grow in after six right swipes.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/geometry.h"
#include "minigames/mini_play3_layout.h"
#include "minigames/round_frame.h"

namespace engine {
class Action;
class Sprite;
}  // namespace engine

class miniPlay3 : public engine::Layer {
public:
    static constexpr int kBoxes = mini_play3::kBoxes, kKinds = mini_play3::kKinds, kTools = mini_play3::kTools;

    miniPlay3();
    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;

    const RoundFrame& round() const { return round_; }

    void toolSlector();     // gives the four boxes four different kinds
    int randomGenerator();  // a kind no box has yet, now taken; -1 once all eight are
    static bool checkCollosion(engine::Sprite* a, engine::Sprite* b);

    int boxKind(int box) const { return boxKinds_[box]; }
    engine::Sprite* box(int index) const { return boxes_[index]; }
    engine::Sprite* tool(int index) const { return tools_[index]; }  // its tag is its box
    int currentTool() const { return current_; }
    int behind(int place) const { return order_[place]; }  // place 0 is next to the stage
    int32_t roundScore() const { return score_; }
    bool isDragging() const { return dragging_; }
    bool isResolving() const { return resolving_; }
    // The sorted tool's picture finishing its flight into the box once the tool itself is re-dealt.
    engine::Sprite* landing() const { return landing_; }

private:
    bool buildGame();
    void buildScenery();
    void dealTool(engine::Sprite* tool, int box);
    bool onTouchBegan(engine::Point at);
    void onTouchMoved(engine::Point at);
    void onTouchEnded();
    void rightSwipe(int box);
    void wrongSwipe();
    void flyStep(int box);
    void reDealStep();
    void land(engine::Sprite* sorted);
    void answered();

    RoundFrame round_;
    std::array<int, kBoxes> boxKinds_{};
    std::array<bool, kKinds> used_{};
    std::array<engine::Sprite*, kBoxes> boxes_{};
    std::array<engine::Sprite*, kTools> tools_{};
    engine::Sprite* landing_ = nullptr;
    int current_ = 0;
    std::array<int, kTools - 1> order_{};
    int32_t score_ = 0;
    bool dragging_ = false;
    bool resolving_ = false;
    engine::Action* flight_ = nullptr;  // the sorted tool's flight, until it is re-dealt
    engine::Rect stage_, leftZone_, rightZone_;
};
