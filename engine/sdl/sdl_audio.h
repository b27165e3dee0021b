#pragma once
// Music and effects over SDL_mixer. Without a device (headless, --mute, or none on the machine)
// the calls still check their files and hand out ids, and nothing is heard. With one, every sound
// of the asset set is made ready when the device opens, before the first scene is built: effects
// (sounds of up to kEffectMaxSec) decoded, tunes opened to stream. Playing then reads no file.
#include <SDL_mixer.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/services/audio.h"

namespace engine::sdl {

class SdlAudio final : public Audio {
public:
    // openDevice false: silent (files are still looked up and reported when missing).
    SdlAudio(AssetLocator assets, bool openDevice);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void playMusic(std::string_view file, bool loop) override;
    void stopMusic() override;
    int playEffect(std::string_view file, bool loop = false) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;

    // Silences everything in place while the game is in the background, as a phone does.
    void pause();
    void resume();

    bool isAudible() const { return open_; }
    static constexpr double kEffectMaxSec = 10;
    // How many sounds were made ready at start-up, and how many had to be read on a first play.
    int preloadedCount() const { return preloaded_; }
    int lateLoadCount() const { return lateLoads_; }

private:
    void preloadAll();
    Mix_Chunk* chunk(std::string_view file, const std::string& path);
    Mix_Music* music(std::string_view file, const std::string& path);
    // The file's path, or nothing (reported once per name).
    const std::string* locate(std::string_view file);

    AssetLocator assets_;
    bool open_ = false;
    std::map<std::string, std::string, std::less<>> paths_;  // empty path: missing
    std::map<std::string, Mix_Music*, std::less<>> music_;
    std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
    std::vector<int> channelIds_;  // the effect id each mixer channel plays
    int nextId_ = 1;
    int preloaded_ = 0, lateLoads_ = 0;
};

}  // namespace engine::sdl
