#include "engine/sdl/sdl_audio.h"

#include <SDL.h>

#include <cstdio>

namespace engine::sdl {

namespace {
constexpr int kChannels = 32;
constexpr int kRate = 44100;
constexpr int kChunkBytes = 1024;
}  // namespace

SdlAudio::SdlAudio(AssetLocator assets, bool openDevice) : assets_(std::move(assets)) {
    if (!openDevice) return;
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kChunkBytes) != 0) {
        std::fprintf(stderr, "sound: no audio device (%s): playing silently\n", Mix_GetError());
        return;
    }
    Mix_AllocateChannels(kChannels);
    channelIds_.assign(kChannels, 0);
    open_ = true;
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [name, m] : music_)
        if (m) Mix_FreeMusic(m);
    for (auto& [name, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
}

const std::string* SdlAudio::locate(std::string_view file) {
    auto it = paths_.find(file);
    if (it == paths_.end()) {
        auto path = assets_.resolve(file);
        if (!path) std::fprintf(stderr, "sound '%.*s' not found in %s: not played\n", static_cast<int>(file.size()),
                                file.data(), assets_.root().c_str());
        it = paths_.emplace(std::string(file), path.value_or(std::string())).first;
    }
    return it->second.empty() ? nullptr : &it->second;
}

void SdlAudio::playMusic(std::string_view file, bool loop) {
    const std::string* path = locate(file);
    if (!path || !open_) return;
    auto it = music_.find(file);
    if (it == music_.end()) {
        Mix_Music* m = Mix_LoadMUS(path->c_str());
        if (!m) std::fprintf(stderr, "music '%s' unreadable: %s\n", path->c_str(), Mix_GetError());
        it = music_.emplace(std::string(file), m).first;
    }
    if (it->second) Mix_PlayMusic(it->second, loop ? -1 : 1);
}

void SdlAudio::stopMusic() {
    if (open_) Mix_HaltMusic();
}

int SdlAudio::playEffect(std::string_view file, bool loop) {
    int id = nextId_++;
    const std::string* path = locate(file);
    if (!path || !open_) return id;
    auto it = chunks_.find(file);
    if (it == chunks_.end()) {
        Mix_Chunk* c = Mix_LoadWAV(path->c_str());
        if (!c) std::fprintf(stderr, "sound '%s' unreadable: %s\n", path->c_str(), Mix_GetError());
        it = chunks_.emplace(std::string(file), c).first;
    }
    if (!it->second) return id;
    int channel = Mix_PlayChannel(-1, it->second, loop ? -1 : 0);
    if (channel >= 0 && channel < static_cast<int>(channelIds_.size())) channelIds_[channel] = id;
    return id;
}

void SdlAudio::stopEffect(int id) {
    if (!open_ || id <= 0) return;
    // A channel is reused once its effect ends: stop it only while it still plays this id.
    for (int channel = 0; channel < static_cast<int>(channelIds_.size()); ++channel)
        if (channelIds_[channel] == id && Mix_Playing(channel)) Mix_HaltChannel(channel);
}

void SdlAudio::stopAllEffects() {
    if (open_) Mix_HaltChannel(-1);
}

void SdlAudio::pause() {
    if (!open_) return;
    Mix_Pause(-1);
    Mix_PauseMusic();
}

void SdlAudio::resume() {
    if (!open_) return;
    Mix_Resume(-1);
    Mix_ResumeMusic();
}

}  // namespace engine::sdl
