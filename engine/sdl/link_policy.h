#pragma once
// Which links the desktop host hands to the system: secure web pages and the store application's
// own scheme, with no spaces or control characters that could split or disguise them.
#include <string_view>

namespace engine::sdl {

inline bool isAllowedLink(std::string_view url) {
    std::string_view rest;
    for (std::string_view scheme : {std::string_view("https://"), std::string_view("market://")})
        if (url.substr(0, scheme.size()) == scheme) rest = url.substr(scheme.size());
    if (rest.empty()) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

}  // namespace engine::sdl
