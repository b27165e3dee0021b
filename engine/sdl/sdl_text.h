#pragma once
// Text images over SDL_ttf: white text (labels tint it), fonts opened once per file and size.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/assets.h"
#include "engine/core/texture.h"

namespace engine::sdl {

class SdlTextRenderer final : public TextRenderer {
public:
    SdlTextRenderer(SDL_Renderer* renderer, AssetLocator assets);
    ~SdlTextRenderer() override;
    SdlTextRenderer(const SdlTextRenderer&) = delete;
    SdlTextRenderer& operator=(const SdlTextRenderer&) = delete;

    std::shared_ptr<const Texture> renderText(const TextStyle& style, std::string_view text) override;

private:
    TTF_Font* font(const TextStyle& style);

    SDL_Renderer* renderer_;
    AssetLocator assets_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;  // null: could not be opened
    std::set<std::string> failedFonts_;
};

}  // namespace engine::sdl
