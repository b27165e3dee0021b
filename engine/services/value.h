#pragma once
// The loosely typed value a host report carries: nothing, a text, or a map of texts.
#include <map>
#include <string>
#include <variant>

namespace engine {

using ValueMap = std::map<std::string, std::string>;
using Value = std::variant<std::monostate, std::string, ValueMap>;

}  // namespace engine
