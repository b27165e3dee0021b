/*
 * Turns a string and a style into a Texture holding a picture of the text. renderText gets an
 * opened font from font(), which caches them by font name and pixel size, then has SDL_ttf draw
 * the line, uploads the surface and frees it. A failure still returns a Texture: a placeholder
 * when there is no font, a zero-width one when drawing fails. Finished images are not cached, so
 * each call makes a new one for its caller to share.
 */
#include "engine/sdl/sdl_text.h"

#include "engine/sdl/sdl_renderer.h"

#include <cmath>
#include <cstdio>

namespace engine::sdl {

SdlTextRenderer::SdlTextRenderer(SDL_Renderer* renderer, AssetLocator assets)
    : renderer_(renderer), assets_(std::move(assets)) {
    if (!TTF_WasInit() && TTF_Init() != 0) std::fprintf(stderr, "text: SDL_ttf failed to start: %s\n", TTF_GetError());
}

SdlTextRenderer::~SdlTextRenderer() {
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
}

TTF_Font* SdlTextRenderer::font(const TextStyle& style) {
    // One point is one pixel, so the point size is the pixel size.
    int size = std::max(1, static_cast<int>(std::lround(style.size)));
    // Rounding comes before the lookup, so 17.6 and 18.2 share the font opened at 18, and 0.3 uses
    // 1.
    auto key = std::make_pair(style.font, size);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = nullptr;
    // A font that fails is reported once, whatever its sizes.
    bool reported = !failedFonts_.insert(style.font).second;
    if (auto path = assets_.resolve(style.font)) {
        f = TTF_OpenFont(path->c_str(), size);
        if (!f && !reported) std::fprintf(stderr, "font '%s' unreadable: %s\n", path->c_str(), TTF_GetError());
    } else if (!reported) {
        std::fprintf(stderr, "font '%s' not found in %s: its text is left out\n", style.font.c_str(),
                     assets_.root().c_str());
    }
    // A success clears the mark, so a later failure at another size is reported again.
    if (f) failedFonts_.erase(style.font);
    // Null is stored too, so a failed name and size is not tried again at the next call.
    fonts_.emplace(key, f);
    return f;
}

std::shared_ptr<const Texture> SdlTextRenderer::renderText(const TextStyle& style, std::string_view text) {
    auto image = std::shared_ptr<Texture>(new Texture, [](Texture* t) {
        if (t->handle) SDL_DestroyTexture(static_cast<SDL_Texture*>(t->handle));
        delete t;
    });
    image->name = std::string(text);
    TTF_Font* f = font(style);
    if (!f) {
        image->size = kPlaceholderSize;
        image->trim = {{0, 0}, kPlaceholderSize};
        image->placeholder = true;
        return image;
    }
    if (text.empty()) {
        image->size = {0, static_cast<float>(TTF_FontHeight(f))};
        return image;
    }
    // SDL_ttf needs a terminated string, which a string_view does not promise.
    std::string line(text);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) {
        std::fprintf(stderr, "text '%s' could not be rendered: %s\n", line.c_str(), TTF_GetError());
        image->size = {0, static_cast<float>(TTF_FontHeight(f))};
        return image;
    }
    image->size = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
    image->trim = {{0, 0}, image->size};
    image->handle = uploadSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (image->handle) SDL_SetTextureBlendMode(static_cast<SDL_Texture*>(image->handle), SDL_BLENDMODE_BLEND);
    return image;
}

}  // namespace engine::sdl
