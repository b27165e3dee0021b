#pragma once
// Finds asset files by the game's names: in the asset root, then in its miniGame/ folder, trying
// the known endings when a name has none ("f_MarkerFelt" -> "f_MarkerFelt.ttf"). With a language,
// its copy in the root's lang/<code>/ folder comes first (pictures with words, voices); the game
// asks for the same names in every language.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AssetLocator {
public:
    explicit AssetLocator(std::string root = {}, std::string language = {})
        : root_(std::move(root)), language_(std::move(language)) {}
    const std::string& root() const { return root_; }
    const std::string& language() const { return language_; }  // empty: English
    // Full path of an existing file, or nothing.
    std::optional<std::string> resolve(std::string_view name) const;

private:
    std::optional<std::string> resolveIn(const std::string& base, std::string_view name) const;

    std::string root_;
    std::string language_;
};

// The language the game speaks from what was asked for (a code such as "es", or a locale such as
// "pt_BR.UTF-8"): its two-letter code when the asset root has it, else empty (English).
std::string chooseLanguage(const std::string& root, std::string_view asked);

// What the desktop's locale asks for: LANGUAGE's first entry, else LC_ALL, LC_MESSAGES, LANG.
std::string localeLanguage();

}  // namespace engine
