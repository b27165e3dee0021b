#pragma once
// The first screen: the splash picture for a second, then the home screen behind a fade.
#include <memory>

#include "engine/core/node.h"

namespace engine {
class Sprite;
}

class Scene_Splash : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;

    engine::Sprite* splash() const { return splash_; }

private:
    void goHome();

    engine::Sprite* splash_ = nullptr;
};
