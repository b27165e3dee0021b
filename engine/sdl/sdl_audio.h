#pragma once
// Music and effects over SDL_mixer. Without a device (headless, --mute, or none on the machine)
// the calls still check their files and hand out ids, and nothing is heard.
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

private:
    // The file's path, or nothing (reported once per name).
    const std::string* locate(std::string_view file);

    AssetLocator assets_;
    bool open_ = false;
    std::map<std::string, std::string, std::less<>> paths_;  // empty path: missing
    std::map<std::string, Mix_Music*, std::less<>> music_;
    std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
    std::vector<int> channelIds_;  // the effect id each mixer channel plays
    int nextId_ = 1;
};

}  // namespace engine::sdl
