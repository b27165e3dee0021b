#include "engine/sdl/sdl_textures.h"

#include <SDL_image.h>

#include "engine/sdl/sdl_renderer.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace engine::sdl {

namespace {

// A magenta and white checker: plainly a missing picture, never mistaken for art.
SDL_Texture* makeChecker(SDL_Renderer* renderer) {
    constexpr int kSide = static_cast<int>(kPlaceholderSize.width);
    constexpr int kCell = kSide / 8;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, static_cast<int>(kPlaceholderSize.height), 32,
                                                    kTextureFormat);
    if (!s) return nullptr;
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            bool dark = ((x / kCell) + (y / kCell)) % 2 == 0;
            row[x] = dark ? SDL_MapRGBA(s->format, 230, 0, 200, 255) : SDL_MapRGBA(s->format, 255, 255, 255, 255);
        }
    }
    SDL_Texture* t = uploadSurface(renderer, s);
    SDL_FreeSurface(s);
    if (t) markOpaque(t);
    return t;
}

}  // namespace

SdlTextureSource::SdlTextureSource(SDL_Renderer* renderer, AssetLocator assets)
    : renderer_(renderer), assets_(std::move(assets)) {
    index_.load(assets_.root());
}

SdlTextureSource::~SdlTextureSource() {
    for (auto& [name, t] : cache_) release(t);
    if (checker_) SDL_DestroyTexture(checker_);
}

namespace {
int64_t storedBytes(const Texture& t) {
    return static_cast<int64_t>(t.trim.size.width) * static_cast<int64_t>(t.trim.size.height) * 4;
}
}  // namespace

const Texture* SdlTextureSource::texture(std::string_view name) {
    auto it = cache_.find(name);
    if (it == cache_.end()) it = cache_.emplace(std::string(name), describe(name)).first;
    return &it->second;
}

void SdlTextureSource::holdOnly(const std::vector<const Texture*>& held) {
    std::vector<const Texture*> keep(held);
    std::sort(keep.begin(), keep.end());
    // Released first, so the pictures going out make room for those coming in.
    for (auto& [name, t] : cache_)
        if (t.handle && !t.placeholder && !std::binary_search(keep.begin(), keep.end(), &t)) release(t);
    for (const Texture* t : keep) reload(*t);
}

bool SdlTextureSource::reload(const Texture& texture) {
    auto it = cache_.find(texture.name);
    if (it == cache_.end() || &it->second != &texture) return false;
    Texture& t = it->second;
    if (t.handle) return true;
    if (loadPixels(t)) return true;
    // Readable at first sight but not as a whole: a checker from now on, as for a missing one.
    t.size = kPlaceholderSize;
    t.trim = {{0, 0}, kPlaceholderSize};
    t.handle = checker();
    t.placeholder = true;
    return t.handle != nullptr;
}

void SdlTextureSource::release(Texture& t) {
    if (t.placeholder || !t.handle) return;
    SDL_DestroyTexture(static_cast<SDL_Texture*>(t.handle));
    t.handle = nullptr;
    residentBytes_ -= storedBytes(t);
}

SDL_Texture* SdlTextureSource::checker() {
    if (!checker_) checker_ = makeChecker(renderer_);
    return checker_;
}

Texture SdlTextureSource::describe(std::string_view name) {
    Texture t;
    t.name = std::string(name);
    auto placeholder = [&](const char* why, const std::string& detail) {
        std::fprintf(stderr, "picture '%s' %s%s: drawn as a checker\n", t.name.c_str(), why, detail.c_str());
        t.size = kPlaceholderSize;
        t.trim = {{0, 0}, kPlaceholderSize};
        t.handle = checker();
        t.placeholder = true;
        return t;
    };
    auto path = assets_.resolve(name);
    if (!path) return placeholder("not found in ", assets_.root().empty() ? "." : assets_.root());
    Size stored;
    if (!readImageSize(*path, stored)) return placeholder("unreadable: ", "not a PNG or JPEG picture");
    t.size = stored;
    t.trim = {{0, 0}, stored};
    // The index knows trimmed pictures by their path inside the asset root.
    std::string relative = path->substr(assets_.root().empty() ? 0 : assets_.root().size() + 1);
    const AssetIndexEntry* entry = index_.find(relative);
    if (!entry) entry = index_.find(name);
    if (entry && entry->trim.size == stored) {
        t.size = entry->size;
        t.trim = entry->trim;
    } else if (entry) {
        std::fprintf(stderr, "picture '%s': the asset index says %gx%g stored pixels, the file has %gx%g: "
                     "index ignored (rebuild the assets)\n", t.name.c_str(), entry->trim.size.width,
                     entry->trim.size.height, stored.width, stored.height);
    }
    return t;
}

bool SdlTextureSource::loadPixels(Texture& t) {
    auto fail = [&](const char* why, const std::string& detail) {
        std::fprintf(stderr, "picture '%s' %s%s: drawn as a checker\n", t.name.c_str(), why, detail.c_str());
        return false;
    };
    auto path = assets_.resolve(t.name);
    if (!path) return fail("no longer found in ", assets_.root().empty() ? "." : assets_.root());
    SDL_Surface* loaded = IMG_Load(path->c_str());
    if (!loaded) return fail("unreadable: ", IMG_GetError());
    // One pixel format for every picture, the one the software blitters handle fastest; a picture
    // without an alpha channel is remembered as opaque, so it can be copied without blending.
    bool opaque = !SDL_ISPIXELFORMAT_ALPHA(loaded->format->format) && !loaded->format->palette;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, kTextureFormat, 0);
    SDL_FreeSurface(loaded);
    if (!surface) return fail("could not be converted: ", SDL_GetError());
    Size stored{static_cast<float>(surface->w), static_cast<float>(surface->h)};
    if (stored != t.trim.size) {
        SDL_FreeSurface(surface);
        return fail("changed since it was first read: ", "rebuild the assets");
    }
    SDL_Texture* tex = uploadSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!tex) return fail("could not be uploaded: ", SDL_GetError());
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    if (opaque) markOpaque(tex);
    t.handle = tex;
    residentBytes_ += storedBytes(t);
    peakBytes_ = std::max(peakBytes_, residentBytes_);
    return true;
}

}  // namespace engine::sdl
