#pragma once
// The host on a desktop: store links through the system's browser (checked first, never through
// a shell) and a simulated advertisement and rewarded-video service. A shown ad or video is a
// full-screen card; while it is up the game is in the background, as on a phone.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/renderer.h"
#include "engine/core/texture.h"
#include "engine/services/host.h"

namespace engine::sdl {

struct DesktopHostOptions {
    bool simulateAds = false;  // false: no ads and no videos, only the trace sees them
    bool openLinks = true;     // false: links are logged, not opened
    std::string cardFont = "Arial";
    // Opens a link that passed the allow-list; false when it could not. Empty: SDL's opener.
    std::function<bool(const std::string& url)> openLink;
};

class DesktopHost final : public Host {
public:
    static constexpr double kAdReadySec = 1.0;  // a cached ad is ready this long after the request
    static constexpr double kAdShownSec = 2.0;
    static constexpr double kVideoSec = 3.0;

    DesktopHost(DesktopHostOptions options, TextRenderer* text);

    void openUrl(std::string_view url) override;
    void initAds() override { adsReady_ = true; }
    void cacheAd(std::string_view placement) override;
    bool isAdAvailable(std::string_view placement) override;
    void showAd(std::string_view placement) override;
    void playRewardedVideo() override;
    bool isRewardedVideoAvailable() override { return options_.simulateAds && !isCardShown(); }

    // Advances the simulated service (wall-clock on a desktop, virtual when headless); a video
    // that ends here delivers its report.
    void update(double dtSec);
    bool isCardShown() const { return card_ != Card::None; }
    // Touches while a card is up go to it: the ad's close button ends it early.
    void touchBegan(Point canvasPoint);
    void touchEnded(Point canvasPoint);
    void drawCard(Renderer& renderer);

private:
    enum class Card { None, Ad, Video };
    void drawText(Renderer& renderer, std::shared_ptr<const Texture>& image, std::string_view text,
                  float size, Point centre, Color3 colour = {});
    void closeCard();

    DesktopHostOptions options_;
    TextRenderer* text_;
    bool adsReady_ = false;
    double now_ = 0;
    std::map<std::string, double, std::less<>> cachedAt_;  // placement -> when it is ready
    Card card_ = Card::None;
    double cardLeft_ = 0;
    bool closePressed_ = false;
    std::shared_ptr<const Texture> adTitle_, videoTitle_, closeMark_;
};

}  // namespace engine::sdl
