#include "engine/core/assets.h"

#include <filesystem>

namespace engine {

namespace {
constexpr const char* kEndings[] = {".png", ".jpg", ".ttf", ".otf", ".plist", ".mp3", ".wav", ".ogg"};

bool isFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}
}  // namespace

std::optional<std::string> AssetLocator::resolve(std::string_view name) const {
    if (name.empty()) return std::nullopt;
    std::string base = root_.empty() ? std::string() : root_ + "/";
    auto slash = name.rfind('/');
    bool hasEnding = name.find('.', slash == std::string_view::npos ? 0 : slash) != std::string_view::npos;
    for (const char* folder : {"", "miniGame/"}) {
        std::string path = base + folder + std::string(name);
        if (isFile(path)) return path;
        if (hasEnding) continue;
        for (const char* ending : kEndings)
            if (isFile(path + ending)) return path + ending;
    }
    return std::nullopt;
}

}  // namespace engine
