#pragma once
// Pictures by the game's names over SDL_image. A picture's record (name, sizes from the file's
// header and the asset index) lives as long as the source; its pixels are decoded and uploaded
// when the director says a scene holding it is about to be drawn (or at its first draw, for one
// a scene picks later), and released when no scene still to be drawn holds it. So a fade holds
// the pictures of the screen going out until its middle, and those of the one coming in, all of
// them, shown yet or not, from then on: nothing is decoded in the middle of play. A scene covered
// by a pushed one gives its pictures up and has them decoded again when it is uncovered; helper
// threads decode a scene's files side by side, so that takes about a frame.
#include <SDL.h>

#include <cstdint>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "engine/core/asset_index.h"
#include "engine/core/assets.h"
#include "engine/core/texture.h"

namespace engine::sdl {

class SdlTextureSource final : public TextureSource {
public:
    // decodeHelpers: threads that decode files beside the calling one (0 where there are none).
    SdlTextureSource(SDL_Renderer* renderer, AssetLocator assets, int decodeHelpers = 0);
    ~SdlTextureSource() override;
    SdlTextureSource(const SdlTextureSource&) = delete;
    SdlTextureSource& operator=(const SdlTextureSource&) = delete;

    const Texture* texture(std::string_view name) override;
    void holdOnly(const std::vector<const Texture*>& held) override;
    // Loads the pixels of one of our pictures at its draw (a picture a scene picked in play, or
    // one drawn after its release); false when the texture is not ours.
    bool reload(const Texture& texture);
    // Pictures decoded at their draw rather than ahead of it.
    int drawLoadCount() const { return drawLoads_; }
    // Wall seconds spent decoding and uploading since the last call (a window loop does not
    // catch that time up, so a scene that waited for its pictures starts smoothly).
    double takeLoadSeconds();
    // Processor seconds (every thread's) spent decoding and uploading, in all.
    double loadCpuSeconds() const { return static_cast<double>(loadCpu_) / CLOCKS_PER_SEC; }

    // Decoded pixels held now, and the most ever held at once (4 bytes a stored pixel).
    int64_t residentBytes() const { return residentBytes_; }
    int64_t peakResidentBytes() const { return peakBytes_; }
    void resetPeak() { peakBytes_ = residentBytes_; }

private:
    SDL_Texture* checker();
    // The record, from the file's header: nothing decoded yet.
    Texture describe(std::string_view name);
    struct Decoded;
    // Decodes the records' files on this thread and the helpers, uploading each here.
    void loadAll(const std::vector<Texture*>& records);
    // Uploads a decoded file into t; false (t drawn as a checker from then on) with the reason
    // on stderr.
    bool upload(Texture& t, Decoded& decoded);
    void release(Texture& t);

    SDL_Renderer* renderer_;
    AssetLocator assets_;
    AssetIndex index_;
    std::map<std::string, Texture, std::less<>> cache_;
    SDL_Texture* checker_ = nullptr;
    int decodeHelpers_;
    int64_t residentBytes_ = 0, peakBytes_ = 0;
    int drawLoads_ = 0;
    uint64_t loadTicks_ = 0;  // performance counter ticks spent loading, not yet taken
    std::clock_t loadCpu_ = 0;
};

}  // namespace engine::sdl
