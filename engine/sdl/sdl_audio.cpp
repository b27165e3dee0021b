#include "engine/sdl/sdl_audio.h"

#include <SDL.h>

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>

namespace engine::sdl {

namespace {
constexpr int kChannels = 32;
constexpr int kRate = 44100;
constexpr int kChunkBytes = 1024;

// ALSA writes its own lines to stderr when it finds no card; our one line says it better. SDL
// loads the library at run time, so its error handler is set the same way, if it is there.
#ifndef __EMSCRIPTEN__  // a browser has no ALSA, and no dlopen without its own linking
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
#endif

void quietAlsa() {
#ifndef __EMSCRIPTEN__
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(&ignoreAlsaError);
    // Kept loaded: the handler must stay in place while SDL uses the library.
#endif
}

bool isSoundFile(const std::filesystem::path& p) {
    auto e = p.extension().string();
    return e == ".mp3" || e == ".ogg" || e == ".wav";
}
}  // namespace

SdlAudio::SdlAudio(AssetLocator assets, bool openDevice) : assets_(std::move(assets)) {
    if (!openDevice) return;
    quietAlsa();
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kChunkBytes) != 0) {
        std::fprintf(stderr, "sound: no audio device (%s): playing silently\n", Mix_GetError());
        return;
    }
    Mix_AllocateChannels(kChannels);
    channelIds_.assign(kChannels, 0);
    open_ = true;
    preloadAll();
}

void SdlAudio::preloadAll() {
    namespace fs = std::filesystem;
    if (assets_.root().empty()) return;
    for (const char* folder : {"", "miniGame/"}) {
        std::error_code ec;
        for (const auto& item : fs::directory_iterator(fs::path(assets_.root()) / folder, ec)) {
            if (!item.is_regular_file(ec) || !isSoundFile(item.path())) continue;
            // Known by the name the game spells it with, so a play needs no look-up on disk; the
            // language's own copy (a voice) when it has one.
            std::string name = folder + item.path().filename().string();
            std::string path = assets_.resolve(name).value_or(item.path().string());
            paths_.emplace(name, path);
            Mix_Music* m = Mix_LoadMUS(path.c_str());
            if (!m) continue;  // reported when played
            if (Mix_MusicDuration(m) > kEffectMaxSec) {
                music_.emplace(name, m);
            } else {
                Mix_FreeMusic(m);
                if (Mix_Chunk* c = Mix_LoadWAV(path.c_str())) chunks_.emplace(name, c);
            }
            ++preloaded_;
        }
    }
}

Mix_Chunk* SdlAudio::chunk(std::string_view file, const std::string& path) {
    auto it = chunks_.find(file);
    if (it == chunks_.end()) {
        ++lateLoads_;
        Mix_Chunk* c = Mix_LoadWAV(path.c_str());
        if (!c) std::fprintf(stderr, "sound '%s' unreadable: %s\n", path.c_str(), Mix_GetError());
        it = chunks_.emplace(std::string(file), c).first;
    }
    return it->second;
}

Mix_Music* SdlAudio::music(std::string_view file, const std::string& path) {
    auto it = music_.find(file);
    if (it == music_.end()) {
        ++lateLoads_;
        Mix_Music* m = Mix_LoadMUS(path.c_str());
        if (!m) std::fprintf(stderr, "music '%s' unreadable: %s\n", path.c_str(), Mix_GetError());
        it = music_.emplace(std::string(file), m).first;
    }
    return it->second;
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
    if (Mix_Music* m = music(file, *path)) Mix_PlayMusic(m, loop ? -1 : 1);
}

void SdlAudio::stopMusic() {
    if (open_) Mix_HaltMusic();
}

int SdlAudio::playEffect(std::string_view file, bool loop) {
    int id = nextId_++;
    const std::string* path = locate(file);
    if (!path || !open_) return id;
    Mix_Chunk* c = chunk(file, *path);
    if (!c) return id;
    int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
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
