/*
 * Packs the local date into one integer, so that later days compare as larger.
 */
#include "engine/services/clock.h"

#include <ctime>

namespace engine {

int32_t SystemCalendar::today() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

}  // namespace engine
