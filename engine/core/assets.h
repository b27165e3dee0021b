#pragma once
// Finds asset files by the game's names: in the asset root, then in its miniGame/ folder, trying
// the known endings when a name has none ("f_MarkerFelt" -> "f_MarkerFelt.ttf").
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AssetLocator {
public:
    explicit AssetLocator(std::string root = {}) : root_(std::move(root)) {}
    const std::string& root() const { return root_; }
    // Full path of an existing file, or nothing.
    std::optional<std::string> resolve(std::string_view name) const;

private:
    std::string root_;
};

}  // namespace engine
