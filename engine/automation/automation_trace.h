#pragma once
// The automation trace: one line per event, "SECONDS KIND WHAT", in virtual seconds with two
// decimals. The services are wrapped by tracing decorators, so the game and the real backends
// know nothing of it.
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "engine/services/audio.h"
#include "engine/services/host.h"
#include "engine/services/settings.h"

namespace engine {

class Scene;

namespace automation {

class Trace {
public:
    using Clock = std::function<double()>;
    Trace() = default;
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    // Opens (truncates) the file.
    bool open(const std::string& path, Clock clock, std::string& error);
    bool isOpen() const { return file_ != nullptr; }
    // "SECONDS kind what [more]"; does nothing when closed.
    void write(std::string_view kind, std::string_view what, std::string_view more = {});

private:
    std::FILE* file_ = nullptr;
    Clock clock_;
};

// The name a scene is traced under: its own name, else its layer's class name.
std::string sceneTraceName(const Scene& scene);

class TracingAudio final : public Audio {
public:
    TracingAudio(Audio& inner, Trace& trace) : inner_(inner), trace_(trace) {}
    void playMusic(std::string_view file, bool loop) override;
    void stopMusic() override;
    int playEffect(std::string_view file, bool loop = false) override;
    void stopEffect(int id) override { inner_.stopEffect(id); }
    void stopAllEffects() override { inner_.stopAllEffects(); }

private:
    Audio& inner_;
    Trace& trace_;
};

// Forwards the inner host's reports to whoever listens on this one.
class TracingHost final : public Host {
public:
    TracingHost(Host& inner, Trace& trace);
    void openUrl(std::string_view url) override;
    void initAds() override { inner_.initAds(); }
    void cacheAd(std::string_view placement) override;
    bool isAdAvailable(std::string_view placement) override { return inner_.isAdAvailable(placement); }
    void showAd(std::string_view placement) override;
    void playRewardedVideo() override { inner_.playRewardedVideo(); }
    bool isRewardedVideoAvailable() override { return inner_.isRewardedVideoAvailable(); }
    void noteMessage(std::string_view message) override;
    void noteGate(std::string_view outcome) override { trace_.write("gate", outcome); }

private:
    Host& inner_;
    Trace& trace_;
};

// Traces only the sets that change a stored value (a key set for the first time changes it), and
// which of them were one commit.
class TracingSettings final : public Settings {
public:
    TracingSettings(Settings& inner, Trace& trace) : inner_(inner), trace_(trace) {}
    int32_t getInt(std::string_view key, int32_t fallback = 0) override { return inner_.getInt(key, fallback); }
    void setInt(std::string_view key, int32_t value) override;
    bool getBool(std::string_view key, bool fallback = false) override { return inner_.getBool(key, fallback); }
    void setBool(std::string_view key, bool value) override;
    void beginGroup() override;
    // Once the outermost group is committed: "group N", the last N set lines were one commit.
    void commitGroup() override;

private:
    void traceSet(std::string_view key, std::string_view value);
    Settings& inner_;
    Trace& trace_;
    int depth_ = 0;
    int setsInGroup_ = 0;
};

}  // namespace automation
}  // namespace engine
