#pragma once
// Every screen of the game by its class name, for `--start`, routing by name and tests.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/node.h"

// A new scene of the named screen, or null when no screen has that name.
std::unique_ptr<engine::Scene> createSceneByName(std::string_view name);
// For a screen that is only ever pushed over another, that other's name; otherwise empty.
std::string_view sceneUnder(std::string_view name);
// The known names, in table order.
std::vector<std::string_view> sceneNames();
