#pragma once
// Pictures by the game's names over SDL_image: loaded and uploaded on first use, kept for the
// life of the source. Trimmed pictures keep their untrimmed size from the asset index.
#include <SDL.h>

#include <map>
#include <set>
#include <string>

#include "engine/core/asset_index.h"
#include "engine/core/assets.h"
#include "engine/core/texture.h"

namespace engine::sdl {

class SdlTextureSource final : public TextureSource {
public:
    SdlTextureSource(SDL_Renderer* renderer, AssetLocator assets);
    ~SdlTextureSource() override;
    SdlTextureSource(const SdlTextureSource&) = delete;
    SdlTextureSource& operator=(const SdlTextureSource&) = delete;

    const Texture* texture(std::string_view name) override;

private:
    SDL_Texture* checker();
    Texture load(std::string_view name);

    SDL_Renderer* renderer_;
    AssetLocator assets_;
    AssetIndex index_;
    std::map<std::string, Texture, std::less<>> cache_;
    SDL_Texture* checker_ = nullptr;
};

}  // namespace engine::sdl
