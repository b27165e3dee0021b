#pragma once
// Pictures by the game's names over SDL_image. A picture's record (name, sizes from the file's
// header and the asset index) lives as long as the source; its pixels are decoded and uploaded
// when the director says a scene holding it is about to be drawn (or at its first draw, for one
// a scene picks later), and released when no scene still to be drawn holds it. So a fade holds
// the pictures of the screen going out until its middle, and those of the one coming in, all of
// them, shown yet or not, from then on: nothing is decoded in the middle of play.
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
    void holdOnly(const std::vector<const Texture*>& held) override;
    // Loads the pixels of one of our pictures (on its first draw, or after a release); false
    // when the texture is not ours.
    bool reload(const Texture& texture);

    // Decoded pixels held now, and the most ever held at once (4 bytes a stored pixel).
    int64_t residentBytes() const { return residentBytes_; }
    int64_t peakResidentBytes() const { return peakBytes_; }
    void resetPeak() { peakBytes_ = residentBytes_; }

private:
    SDL_Texture* checker();
    // The record, from the file's header: nothing decoded yet.
    Texture describe(std::string_view name);
    // Decodes and uploads the file into t; false with the reason on stderr.
    bool loadPixels(Texture& t);
    void release(Texture& t);

    SDL_Renderer* renderer_;
    AssetLocator assets_;
    AssetIndex index_;
    std::map<std::string, Texture, std::less<>> cache_;
    SDL_Texture* checker_ = nullptr;
    int64_t residentBytes_ = 0, peakBytes_ = 0;
};

}  // namespace engine::sdl
