#pragma once
// A whole text as a floating-point number, read as std::from_chars reads it: no leading spaces, no
// '+', no hexadecimal, nothing left over. Emscripten's C++ library has no floating-point
// from_chars; there the C library's strtod reads it (the game never changes the C locale).
#include <charconv>
#include <string_view>
#ifdef __EMSCRIPTEN__
#include <cerrno>
#include <cstdlib>
#include <string>
#endif

namespace engine {

inline bool parseWholeNumber(std::string_view text, double& out) {
#ifdef __EMSCRIPTEN__
    if (text.empty() || text.front() == '+' || text.find_first_of(" \t\n\r\f\vxX") != std::string_view::npos)
        return false;
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || errno == ERANGE) return false;
    out = value;
    return true;
#else
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
#endif
}

}  // namespace engine
