#pragma once
// Single-touch and key listeners. A touch listener claims a touch by returning true from began;
// only the claimer then sees moved and ended, and the touch goes no further (it is swallowed).
#include <functional>

#include "engine/core/geometry.h"

namespace engine {

struct Touch {
    Point location;       // canvas points
    Point startLocation;  // where it began
};

struct TouchListener {
    std::function<bool(const Touch&)> began{};  // required: claim or not
    std::function<void(const Touch&)> moved{};
    std::function<void(const Touch&)> ended{};
    std::function<void(const Touch&)> cancelled{};  // the scene went away under the finger
};

enum class Key { Back };

struct KeyListener {
    std::function<void(Key)> released{};
};

}  // namespace engine
