#pragma once
// The answer when a video is asked for and none can play: a sleepy television on a card over the
// frozen game, with a soft sound, at once. It goes by itself after a moment, or at a tap or the
// back key, and grants nothing.
#include <memory>

#include "engine/core/node.h"

namespace engine {
class Sprite;
}

class NoVideoCard : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;

    static constexpr float kStaySec = 2.5f;
    engine::Sprite* card() const { return card_; }

private:
    void close();
    bool closing_ = false;
    engine::Sprite* card_ = nullptr;
};
