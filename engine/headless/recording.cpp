/*
 * Stands in for settings, audio, host, camera, pictures and text so that tests can run without
 * devices and inspect what happened. Settings keep their values in a map, while audio and host
 * append each request to a log stamped by the injected clock. Textures made here carry a name, a
 * size and a trim but no pixels. The camera walks the real node tree with a renderer that lists
 * names instead of drawing.
 */
#include "engine/headless/recording.h"

#include "engine/album/png_file.h"
#include "engine/core/director.h"
#include "engine/core/renderer.h"

#include <cstdio>

#include "engine/core/asset_index.h"
#include "engine/core/assets.h"

namespace engine::headless {

int32_t MemorySettings::getInt(std::string_view key, int32_t fallback) {
    auto it = values.find(std::string(key));
    if (it == values.end()) return fallback;
    if (auto* v = std::get_if<int32_t>(&it->second)) return *v;
    // The variant holds only the two types, so what is not an int is a bool: a stored true reads
    // as 1.
    return std::get<bool>(it->second) ? 1 : 0;
}

void MemorySettings::setInt(std::string_view key, int32_t value) {
    std::string k(key);
    auto it = values.find(k);
    if (it != values.end()) {
        // Only an equal value of the same type is skipped. Setting 1 over a stored true replaces
        // it with an int and counts as a write.
        if (auto* v = std::get_if<int32_t>(&it->second); v && *v == value) return;
    }
    values[k] = value;
    ++writes;
}

bool MemorySettings::getBool(std::string_view key, bool fallback) {
    auto it = values.find(std::string(key));
    if (it == values.end()) return fallback;
    if (auto* v = std::get_if<bool>(&it->second)) return *v;
    // Any nonzero int reads as true, so a stored 2 is true here and 2 in getInt().
    return std::get<int32_t>(it->second) != 0;
}

void MemorySettings::setBool(std::string_view key, bool value) {
    std::string k(key);
    auto it = values.find(k);
    if (it != values.end()) {
        if (auto* v = std::get_if<bool>(&it->second); v && *v == value) return;
    }
    values[k] = value;
    ++writes;
}

void RecordingAudio::playMusic(std::string_view file, bool loop) {
    // Without a clock the time is logged as 0. The trailing 0 is no effect's id, since those start
    // at 1.
    calls.push_back({now_ ? now_() : 0, "music", std::string(file), loop, 0});
}
void RecordingAudio::stopMusic() { calls.push_back({now_ ? now_() : 0, "stopMusic", {}, false, 0}); }
int RecordingAudio::playEffect(std::string_view file, bool loop) {
    // Ids are never reused, not even after clear(), so a "stopEffect" entry can be matched to the
    // one "effect" entry with its id.
    int id = nextId_++;
    calls.push_back({now_ ? now_() : 0, "effect", std::string(file), loop, id});
    return id;
}
void RecordingAudio::stopEffect(int id) { calls.push_back({now_ ? now_() : 0, "stopEffect", {}, false, id}); }
void RecordingAudio::stopAllEffects() { calls.push_back({now_ ? now_() : 0, "stopAllEffects", {}, false, 0}); }

std::vector<std::string> RecordingAudio::effects() const {
    std::vector<std::string> out;
    for (auto& c : calls)
        if (c.op == "effect") out.push_back(c.file);
    return out;
}

int RecordingAudio::count(std::string_view op, std::string_view file) const {
    int n = 0;
    for (auto& c : calls)
        if (c.op == op && (file.empty() || c.file == file)) ++n;
    return n;
}

void RecordingHost::openUrl(std::string_view url) { calls.push_back({now_ ? now_() : 0, "url", std::string(url)}); }
void RecordingHost::initAds() { calls.push_back({now_ ? now_() : 0, "initAds", {}}); }
void RecordingHost::cacheAd(std::string_view p) { calls.push_back({now_ ? now_() : 0, "cacheAd", std::string(p)}); }
bool RecordingHost::isAdAvailable(std::string_view p) {
    // The question itself is logged, whatever the answer, so tests can count how often the game
    // asked.
    calls.push_back({now_ ? now_() : 0, "isAdAvailable", std::string(p)});
    return readyPlacements.count(std::string(p)) != 0;
}
void RecordingHost::showAd(std::string_view p) { calls.push_back({now_ ? now_() : 0, "showAd", std::string(p)}); }
// Goes to its own list, which count() does not search.
void RecordingHost::noteMessage(std::string_view m) { messages.push_back({now_ ? now_() : 0, "message", std::string(m)}); }
void RecordingHost::noteGate(std::string_view outcome) { gates.emplace_back(outcome); }
void RecordingHost::playRewardedVideo() { calls.push_back({now_ ? now_() : 0, "video", {}}); }

int RecordingHost::count(std::string_view op, std::string_view arg) const {
    int n = 0;
    for (auto& c : calls)
        if (c.op == op && (arg.empty() || c.arg == arg)) ++n;
    return n;
}

HeaderTextureSource::HeaderTextureSource(std::string assetRoot, std::string language)
    : root_(std::move(assetRoot)), language_(std::move(language)) {
    index_.load(root_.empty() ? "." : root_);
}

// Finds the size in the index first, then in the image header, and falls back to a placeholder.
// The returned pointer stays valid as long as this source, because adding to a std::map does not
// move its elements.
const Texture* HeaderTextureSource::texture(std::string_view name) {
    auto it = cache_.find(name);
    if (it != cache_.end()) return &it->second;
    Texture t;
    t.name = name;
    AssetLocator locator(root_, language_);
    auto path = locator.resolve(name);
    // The index knows pictures by their path inside the root ("miniGame/x.png").
    std::string rel = path ? path->substr(root_.empty() ? 0 : root_.size() + 1) : std::string(name);
    // When the name did not resolve, `rel` is the name itself, so the index can still supply a
    // size. Only the index gives a trim smaller than the picture.
    if (auto* e = index_.find(rel)) {
        t.size = e->size;
        t.trim = e->trim;
    } else if (Size s; path && readImageSize(*path, s)) {
        t.size = s;
        t.trim = {{0, 0}, s};
    } else {
        // The placeholder is cached like a real picture, so a missing name is reported once per
        // source.
        std::fprintf(stderr, "picture '%.*s' not found in %s: drawn as a placeholder (build the assets, "
                     "or check the name)\n", int(name.size()), name.data(), root_.empty() ? "." : root_.c_str());
        t.size = kPlaceholderSize;
        t.trim = {{0, 0}, kPlaceholderSize};
        t.placeholder = true;
    }
    return &cache_.emplace(std::string(name), std::move(t)).first->second;
}

namespace {

// Collects draw calls in drawing order into a list it does not own; a draw without a texture is
// listed as "?".
class ListingRenderer final : public Renderer {
public:
    explicit ListingRenderer(std::vector<std::string>& out) : out_(out) {}
    void drawTexture(const TextureDraw& d) override { out_.push_back(d.texture ? d.texture->name : "?"); }
    void fillRect(const Rect&, Color4) override { out_.emplace_back("rect"); }

private:
    std::vector<std::string>& out_;
};

constexpr uint8_t kPhotoShade = 200;

}  // namespace

bool RecordingCamera::capture(Node& root, std::span<Node* const> leaveOut, Image& out) {
    // A failed capture returns before anything changes, so lastPhoto and photos still describe the
    // last good one.
    if (fails) return false;
    lastPhoto.clear();
    ListingRenderer listing(lastPhoto);
    drawLeavingOut(root, listing, leaveOut);
    ++photos;
    out.width = static_cast<int>(kCanvasWidth);
    out.height = static_cast<int>(kCanvasHeight);
    // Four bytes per pixel, all set to the same shade, alpha included. The cast makes the
    // multiplication run in size_t rather than int.
    out.rgba.assign(static_cast<size_t>(out.width) * out.height * 4, kPhotoShade);
    return true;
}

std::shared_ptr<const Texture> RecordingCamera::textureOf(const Image& image) {
    auto t = std::make_shared<Texture>();
    t->name = "photo";
    t->size = {static_cast<float>(image.width), static_cast<float>(image.height)};
    // The trim covers the whole picture, as nothing was cut off.
    t->trim = {{0, 0}, t->size};
    return t;
}

std::shared_ptr<const Texture> RecordingCamera::loadPhoto(const std::string& path) {
    Image image;
    std::string error;
    // The reason in `error` is dropped; callers only see null for a file that cannot be read.
    if (!photo::readPng(path, image, error)) return nullptr;
    auto t = std::make_shared<Texture>();
    t->name = path;
    t->size = {static_cast<float>(image.width), static_cast<float>(image.height)};
    t->trim = {{0, 0}, t->size};
    return t;
}

std::shared_ptr<const Texture> ApproxTextRenderer::renderText(const TextStyle& style, std::string_view text) {
    auto t = std::make_shared<Texture>();
    t->name = text;
    // About what a proportional font takes: half the size per character, 1.2 lines high.
    t->size = {0.55f * style.size * static_cast<float>(text.size()), 1.2f * style.size};
    t->trim = {{0, 0}, t->size};
    return t;
}

}  // namespace engine::headless
