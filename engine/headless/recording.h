#pragma once
// Test implementations of the services: in-memory settings, and audio and host that log calls
// with the virtual time at which they happened.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/asset_index.h"
#include "engine/core/texture.h"
#include "engine/services/album.h"
#include "engine/services/audio.h"
#include "engine/services/host.h"
#include "engine/services/settings.h"

namespace engine::headless {

using Now = std::function<double()>;

class MemorySettings : public Settings {
public:
    int32_t getInt(std::string_view key, int32_t fallback = 0) override;
    void setInt(std::string_view key, int32_t value) override;
    bool getBool(std::string_view key, bool fallback = false) override;
    void setBool(std::string_view key, bool value) override;
    void beginGroup() override { ++groups; }
    void commitGroup() override {}
    bool has(std::string_view key) const { return values.count(std::string(key)) != 0; }

    std::map<std::string, std::variant<int32_t, bool>> values;
    int writes = 0;  // sets that changed a value
    int groups = 0;
};

class RecordingAudio : public Audio {
public:
    struct Call {
        double time;
        std::string op;  // "music", "stopMusic", "effect", "stopEffect", "stopAllEffects"
        std::string file;
        bool loop = false;
        int id = 0;
    };
    explicit RecordingAudio(Now now = {}) : now_(std::move(now)) {}
    void setClock(Now now) { now_ = std::move(now); }

    void playMusic(std::string_view file, bool loop) override;
    void stopMusic() override;
    int playEffect(std::string_view file, bool loop = false) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;

    std::vector<std::string> effects() const;  // files of every effect played, in order
    int count(std::string_view op, std::string_view file = {}) const;
    void clear() { calls.clear(); }
    std::vector<Call> calls;

private:
    Now now_;
    int nextId_ = 1;
};

class RecordingHost : public Host {
public:
    struct Call {
        double time;
        std::string op;  // "url", "initAds", "cacheAd", "isAdAvailable", "showAd", "video"
        std::string arg;
    };
    explicit RecordingHost(Now now = {}) : now_(std::move(now)) {}
    void setClock(Now now) { now_ = std::move(now); }

    void openUrl(std::string_view url) override;
    void initAds() override;
    void cacheAd(std::string_view placement) override;
    bool isAdAvailable(std::string_view placement) override;
    void showAd(std::string_view placement) override;
    void playRewardedVideo() override;
    bool isRewardedVideoAvailable() override { return videoAvailable; }
    void noteMessage(std::string_view message) override;
    void noteGate(std::string_view outcome) override;

    int count(std::string_view op, std::string_view arg = {}) const;
    void clear() {
        calls.clear();
        messages.clear();
        gates.clear();
    }
    std::vector<Call> calls;
    std::vector<Call> messages;  // what the game told the host, op "message"; kept apart from calls
    std::set<std::string> readyPlacements;  // what isAdAvailable answers yes to
    bool videoAvailable = true;
    std::vector<std::string> gates;  // "open", "passed", "refused", in order

private:
    Now now_;
};

// Picture sizes from the generated asset set (the trim index, else PNG/JPG headers); no pixels.
class HeaderTextureSource : public TextureSource {
public:
    explicit HeaderTextureSource(std::string assetRoot, std::string language = {});
    const Texture* texture(std::string_view name) override;

private:
    std::string root_;
    std::string language_;
    AssetIndex index_;
    std::map<std::string, Texture, std::less<>> cache_;
};

// A camera with no pixels: a photo is the scene's draw calls, as the pictures and rectangles it
// would draw (in drawing order), over a canvas-sized picture of one colour. Photos taken before
// are read from their files, so a damaged one is seen as damaged.
class RecordingCamera : public Camera {
public:
    bool capture(Node& root, std::span<Node* const> leaveOut, Image& out) override;
    std::shared_ptr<const Texture> textureOf(const Image& image) override;
    std::shared_ptr<const Texture> loadPhoto(const std::string& path) override;

    std::vector<std::string> lastPhoto;  // names of the pictures drawn, "rect" for a filled one
    int photos = 0;
    bool fails = false;  // the screen cannot be read
};

// Text sizes estimated from the font size (no font files needed).
class ApproxTextRenderer : public TextRenderer {
public:
    std::shared_ptr<const Texture> renderText(const TextStyle& style, std::string_view text) override;
};

}  // namespace engine::headless
