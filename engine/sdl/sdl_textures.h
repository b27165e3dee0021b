#pragma once
// Pictures by the game's names over SDL_image. A picture's record (name, sizes) lives as long as
// the source; its pixels are decoded and uploaded when a scene asks for it, released when a scene
// change completes and no scene holds it, and loaded again if it is drawn after all. Trimmed
// pictures keep their untrimmed size from the asset index.
#include <SDL.h>

#include <cstdint>
#include <map>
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
    void keepOnly(const std::vector<const Texture*>& held) override;
    // Loads the pixels of one of our pictures that were released; false when it cannot be.
    bool reload(const Texture& texture);

    // Decoded pixels held now, and the most ever held at once (4 bytes a stored pixel).
    int64_t residentBytes() const { return residentBytes_; }
    int64_t peakResidentBytes() const { return peakBytes_; }

private:
    SDL_Texture* checker();
    Texture load(std::string_view name);
    // Decodes and uploads the file into t (its sizes too); false with the reason on stderr.
    bool loadPixels(Texture& t, bool report);
    void release(Texture& t);

    SDL_Renderer* renderer_;
    AssetLocator assets_;
    AssetIndex index_;
    std::map<std::string, Texture, std::less<>> cache_;
    SDL_Texture* checker_ = nullptr;
    int64_t residentBytes_ = 0, peakBytes_ = 0;
};

}  // namespace engine::sdl
