#pragma once
// Which links the desktop host hands to the system: secure web pages and the store application's
// own scheme, with no spaces or control characters that could split them. A link is plain ASCII
// (anything else is percent-encoded), so any byte above 0x7e is refused too: in UTF-8 it could
// hide a line break or a right-to-left override that disguises where the link goes.
#include <string_view>

namespace engine::sdl {

inline bool isAllowedLink(std::string_view url) {
    std::string_view rest;
    for (std::string_view scheme : {std::string_view("https://"), std::string_view("market://")})
        if (url.substr(0, scheme.size()) == scheme) rest = url.substr(scheme.size());
    if (rest.empty()) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c >= 0x7f) return false;
    return true;
}

}  // namespace engine::sdl
