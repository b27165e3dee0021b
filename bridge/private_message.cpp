#include "bridge/private_message.h"

#include <string>

#include "bridge/parental_gate.h"
#include "engine/core/director.h"
#include "engine/services/host.h"

using namespace engine;

namespace {

struct StorePage {
    std::string_view message;
    std::string_view prefix;
    std::string_view id;
};
constexpr StorePage kStorePages[] = {
    {"rateUs", storeLinks::kRatePrefix, storeLinks::kAppId},
    {"moreGames", storeLinks::kPublisherPrefix, storeLinks::kPublisherId},
    {"icon1", storeLinks::kDetailsPrefix, storeLinks::kPromotedAppIds[0]},
    {"icon2", storeLinks::kDetailsPrefix, storeLinks::kPromotedAppIds[1]},
    {"icon3", storeLinks::kDetailsPrefix, storeLinks::kPromotedAppIds[2]},
    {"icon4", storeLinks::kDetailsPrefix, storeLinks::kPromotedAppIds[3]},
};

void openStorePage(const StorePage& page) {
    std::string url;
    url.reserve(page.prefix.size() + page.id.size());
    url.append(page.prefix).append(page.id);
    host().openUrl(url);
}

// Shows the placement when it is ready; otherwise asks for it again and shows the other one
// (the service shows nothing when that one is not ready either).
void showEither(std::string_view first, std::string_view fallback) {
    Host& h = host();
    if (h.isAdAvailable(first)) {
        h.showAd(first);
    } else {
        h.cacheAd(first);
        h.showAd(fallback);
    }
}

}  // namespace

void privateMessage(std::string_view message) {
    host().noteMessage(message);

    // A store page leaves the game: a grown-up says yes first.
    for (const StorePage& page : kStorePages)
        if (message == page.message) return askGrownUp([&page] { openStorePage(page); });
    if (message == "cacheSlot2") return host().cacheAd(adPlacement::kHome);
    if (message == "showSlot2") return showEither(adPlacement::kHome, adPlacement::kGameOver);
    if (message == "cacheSlot3") return host().cacheAd(adPlacement::kGameOver);
    if (message == "showSlot3") return showEither(adPlacement::kGameOver, adPlacement::kHome);
    // "Vibrate", "promo", "cacheSlot1", "showSlot1" and the banner messages ask for nothing here.
}
