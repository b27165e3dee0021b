#include "app/scene_registry.h"

#include "app/scene_splash.h"

namespace {

struct SceneEntry {
    std::string_view name;
    std::unique_ptr<engine::Scene> (*create)();
};

// One row per screen: its class name and its createScene.
constexpr SceneEntry kScenes[] = {
    {"Scene_Splash", &Scene_Splash::createScene},
};

}  // namespace

std::unique_ptr<engine::Scene> createSceneByName(std::string_view name) {
    for (const auto& entry : kScenes)
        if (entry.name == name) return entry.create();
    return nullptr;
}

std::vector<std::string_view> sceneNames() {
    std::vector<std::string_view> names;
    for (const auto& entry : kScenes) names.push_back(entry.name);
    return names;
}
