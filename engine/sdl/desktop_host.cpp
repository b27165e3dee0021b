/*
 * Opens permitted links and plays ads and videos as timed full-canvas cards, one at a time. Time
 * moves only through update(), which both ripens cached ads and runs down the card on show. An ad
 * needs initAds() and a cacheAd() request that has come due before showAd() puts it up; it ends by
 * timeout or by its close button. A video ends only by timeout, and its end sends the report.
 */
#include "engine/sdl/desktop_host.h"

#include "engine/sdl/link_policy.h"

#include <SDL.h>

#include <cstdio>
#include <string>

namespace engine::sdl {

namespace {

constexpr Rect kCanvas{{0, 0}, {kCanvasWidth, kCanvasHeight}};
constexpr Rect kCloseButton{{548, 1024}, {72, 52}};
constexpr Rect kVideoBar{{120, 380}, {400, 16}};
constexpr Color4 kAdColour{38, 50, 92, 255};
constexpr Color4 kVideoColour{20, 20, 28, 255};
constexpr Color4 kCloseColour{230, 232, 240, 255};
constexpr Color3 kCloseTextColour{38, 50, 92};
constexpr Color4 kBarBackColour{70, 70, 84, 255};
constexpr Color4 kBarColour{255, 196, 60, 255};

// The link as it can be shown safely on a terminal.
std::string printable(std::string_view s) {
    std::string out;
    // Bytes are taken as unsigned so that those from 0x80 up, as in UTF-8 text, pass unchanged
    // instead of comparing as negative; a newline comes out as \x0a.
    for (unsigned char c : s) {
        if (c < 0x20 || c == 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace

DesktopHost::DesktopHost(DesktopHostOptions options, TextRenderer* text) : options_(std::move(options)), text_(text) {}

void DesktopHost::openUrl(std::string_view url) {
    if (!isAllowedLink(url)) {
        std::fprintf(stderr, "link refused (only https:// and market:// links open): \"%s\"\n", printable(url).c_str());
        return;
    }
    std::string link(url);
    if (!options_.openLinks) {
        std::fprintf(stderr, "link not opened (--no-links): %s\n", link.c_str());
        return;
    }
    // A supplied opener replaces SDL's entirely: when it fails, the failure is logged and SDL is
    // not tried.
    if (options_.openLink) {
        if (!options_.openLink(link)) std::fprintf(stderr, "link could not be opened: %s\n", link.c_str());
        return;
    }
    // SDL hands the link to the system's opener as one argument; no shell sees it.
    if (SDL_OpenURL(link.c_str()) != 0) std::fprintf(stderr, "link could not be opened: %s (%s)\n", link.c_str(), SDL_GetError());
}

void DesktopHost::cacheAd(std::string_view placement) {
    if (!options_.simulateAds) return;
    // Asking again for an ad already on its way does not delay it.
    cachedAt_.try_emplace(std::string(placement), now_ + kAdReadySec);
}

bool DesktopHost::isAdAvailable(std::string_view placement) {
    if (!options_.simulateAds || !adsReady_) return false;
    auto it = cachedAt_.find(placement);
    // The small allowance absorbs rounding in the summed clock: ten steps of 0.1 add up to just
    // under 1.0, yet an ad requested at 0 must be ready then.
    return it != cachedAt_.end() && now_ + 1e-9 >= it->second;
}

void DesktopHost::showAd(std::string_view placement) {
    if (!isAdAvailable(placement) || isCardShown()) return;
    // The lookup cannot miss, since isAdAvailable() has just found the entry. Showing uses the ad
    // up, so the placement needs a new cacheAd() before it can show again.
    cachedAt_.erase(cachedAt_.find(placement));
    card_ = Card::Ad;
    cardLeft_ = kAdShownSec;
    closePressed_ = false;
}

void DesktopHost::playRewardedVideo() {
    if (!options_.simulateAds || isCardShown()) return;
    card_ = Card::Video;
    cardLeft_ = kVideoSec;
}

void DesktopHost::update(double dtSec) {
    // The clock runs with or without a card, so ads requested earlier go on ripening.
    now_ += dtSec;
    if (!isCardShown()) return;
    cardLeft_ -= dtSec;
    if (cardLeft_ <= 1e-9) closeCard();
}

void DesktopHost::closeCard() {
    // The card is taken down before the report goes out, so code that runs in answer to it finds
    // no card shown and can start another. An ad closes without a report.
    Card closed = card_;
    card_ = Card::None;
    if (closed == Card::Video) deliverReport(ValueMap{{std::string(kReportKey), std::string(kVideoWatched)}});
}

void DesktopHost::touchBegan(Point p) { closePressed_ = card_ == Card::Ad && kCloseButton.containsPoint(p); }

void DesktopHost::touchEnded(Point p) {
    // Press and release must both land on the button. The card is checked again because the ad may
    // have timed out while the finger was down.
    if (closePressed_ && card_ == Card::Ad && kCloseButton.containsPoint(p)) closeCard();
    closePressed_ = false;
}

void DesktopHost::drawText(Renderer& renderer, std::shared_ptr<const Texture>& image, std::string_view text,
                           float size, Point centre, Color3 colour) {
    if (!text_) return;
    // Rendered on first use and kept in the caller's slot, so each slot must always be used with
    // the same text and size.
    if (!image) image = text_->renderText({options_.cardFont, size}, text);
    if (!image->handle) return;
    TextureDraw d;
    d.texture = image.get();
    d.source = {{0, 0}, image->size};
    // Unscaled, moved so the picture's middle falls on centre: a 200 by 50 picture centred on
    // (300, 500) starts at (200, 475).
    d.toCanvas = {1, 0, 0, 1, centre.x - image->size.width / 2, centre.y - image->size.height / 2};
    d.tint = colour;
    renderer.drawTexture(d);
}

void DesktopHost::drawCard(Renderer& renderer) {
    if (card_ == Card::Ad) {
        renderer.fillRect(kCanvas, kAdColour);
        drawText(renderer, adTitle_, "Advertisement", 48, {kCanvas.midX(), kCanvas.midY()});
        renderer.fillRect(kCloseButton, kCloseColour);
        drawText(renderer, closeMark_, "close", 22, {kCloseButton.midX(), kCloseButton.midY()}, kCloseTextColour);
    } else if (card_ == Card::Video) {
        renderer.fillRect(kCanvas, kVideoColour);
        drawText(renderer, videoTitle_, "Video", 48, {kCanvas.midX(), kCanvas.midY()});
        renderer.fillRect(kVideoBar, kBarBackColour);
        // The share already played: with 0.75 of the 3 seconds left it is 0.75, which fills 300 of
        // the bar's 400 points.
        float shown = static_cast<float>(1 - cardLeft_ / kVideoSec);
        renderer.fillRect({kVideoBar.origin, {kVideoBar.size.width * shown, kVideoBar.size.height}}, kBarColour);
    }
}

}  // namespace engine::sdl
