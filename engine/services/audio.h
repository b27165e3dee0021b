#pragma once
#include <string_view>

namespace engine {

// How a sound plays, named at the call: `playMusic(kTune, kLooped)`.
inline constexpr bool kLooped = true;
inline constexpr bool kOnce = false;

// Music and sound effects, by the game's file names ("m_click.mp3", "miniGame/mg_m_bg.mp3").
class Audio {
public:
    virtual ~Audio() = default;
    virtual void playMusic(std::string_view file, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual int playEffect(std::string_view file, bool loop = false) = 0;  // -> effect id
    virtual void stopEffect(int id) = 0;
    virtual void stopAllEffects() = 0;
};

}  // namespace engine
