#pragma once
// The one way out of the game to the host: store pages and full-screen advertisement placements,
// asked for by a short message name ("rateUs", "cacheSlot2", "showSlot3", "icon1" ...).
#include <string_view>

// Acts on the first exact, case-sensitive match; unknown messages do nothing. A store page opens
// only once a grown-up has passed the gate (bridge/parental_gate.h); advertisement messages need none.
void privateMessage(std::string_view message);

// Store identifiers and links, fixed at build time.
namespace storeLinks {
inline constexpr std::string_view kAppId = "com.tinyatelier.game";
inline constexpr std::string_view kPublisherId = "Tiny+Atelier+Studio";
inline constexpr std::string_view kPromotedAppIds[4] = {
    "com.tinyatelier.bakery", "com.tinyatelier.pets", "com.tinyatelier.cars", "com.tinyatelier.castle"};
inline constexpr std::string_view kRatePrefix = "market://details?id=";
inline constexpr std::string_view kPublisherPrefix = "https://play.google.com/store/apps/developer?id=";
inline constexpr std::string_view kDetailsPrefix = "https://play.google.com/store/apps/details?id=";
}  // namespace storeLinks

// Full-screen advertisement placements of the advertisement service.
namespace adPlacement {
inline constexpr std::string_view kHome = "home";
inline constexpr std::string_view kGameOver = "gameover";
}  // namespace adPlacement
