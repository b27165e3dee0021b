/*
 * Turns asset names into paths of existing files and settles which language's copies are tried
 * first. localeLanguage reads the environment, chooseLanguage reduces such a value to a code that
 * has a folder under the root, and a locator holding a code looks there before the plain root.
 */
#include "engine/core/assets.h"

#include <cstdlib>
#include <filesystem>

namespace engine {

namespace {
constexpr const char* kEndings[] = {".png", ".jpg", ".ttf", ".otf", ".plist", ".mp3", ".wav", ".ogg"};

bool isFile(const std::string& path) {
    // With an error code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}
}  // namespace

std::optional<std::string> AssetLocator::resolve(std::string_view name) const {
    if (name.empty()) return std::nullopt;
    std::string base = root_.empty() ? std::string() : root_ + "/";
    if (!language_.empty())
        if (auto path = resolveIn(base + "lang/" + language_ + "/", name)) return path;
    return resolveIn(base, name);
}

std::optional<std::string> AssetLocator::resolveIn(const std::string& base, std::string_view name) const {
    auto slash = name.rfind('/');
    // Only a dot after the last slash counts, so "v1.2/intro" still has the endings tried.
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

std::string chooseLanguage(const std::string& root, std::string_view asked) {
    // "pt_BR.UTF-8", "de-AT", "fr": the letters before anything else.
    std::string code;
    for (char c : asked) {
        if (c < 'A' || (c > 'Z' && c < 'a') || c > 'z') break;
        code += static_cast<char>(c | 0x20);
    }
    // The locale "C" is too short and "POSIX" too long, so both give the empty result.
    if (code.size() < 2 || code.size() > 3 || code == "en") return {};
    std::error_code ec;
    return std::filesystem::is_directory(std::filesystem::path(root) / "lang" / code, ec) ? code : std::string();
}

std::string localeLanguage() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return {};
}

}  // namespace engine
