#pragma once
// The loading screen: a rocking shoe and a bar that fills for 6 s, an advertisement, then the
// activity of the chosen section.
#include <memory>

#include "engine/core/node.h"

namespace engine {
class ProgressBar;
}

class Scene_Loading : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;

    engine::ProgressBar* bar() const { return bar_; }

private:
    void advance();  // the bar grows by one tenth
    void route();    // starts the activity of the stored section

    engine::ProgressBar* bar_ = nullptr;
    int progress_ = 0;  // percent
};
