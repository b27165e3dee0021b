/*
 * Keeps one Texture record per picture name and controls when its pixels are held. texture() fills
 * a record from the file's size alone; holdOnly() and reload() bring the pixels in through
 * loadAll(), which decodes on several threads but uploads on the calling one. release() drops the
 * pixels and leaves the record, so its address and sizes stay good for the next load. Pictures
 * that cannot be read share one checker texture, which release() must leave alone.
 */
#include "engine/sdl/sdl_textures.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/sdl/sdl_renderer.h"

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
        // Rows are stepped by the pitch in bytes, since SDL may pad them beyond four bytes a
        // pixel.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            // The parity of the cell indices picks the colour: cell (0,0) is dark, (1,0) and (0,1)
            // are white, (1,1) is dark again.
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

SdlTextureSource::SdlTextureSource(SDL_Renderer* renderer, AssetLocator assets, int decodeHelpers)
    : renderer_(renderer), assets_(std::move(assets)), decodeHelpers_(std::max(0, decodeHelpers)) {
    // Started here, on this thread, so that decoding threads never start SDL_image's readers.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    index_.load(assets_.root());
}

SdlTextureSource::~SdlTextureSource() {
    // release passes over placeholders, whose handle is the shared checker, so the checker is
    // destroyed just once, after the loop.
    for (auto& [name, t] : cache_) release(t);
    if (checker_) SDL_DestroyTexture(checker_);
}

namespace {
// Four bytes for each stored pixel, so a 64 by 32 trim counts as 8192. The trim is used rather
// than the full size because only the trimmed pixels are uploaded.
int64_t storedBytes(const Texture& t) {
    return static_cast<int64_t>(t.trim.size.width) * static_cast<int64_t>(t.trim.size.height) * 4;
}
}  // namespace

// The record's address serves as the picture's identity: holdOnly and reload compare it. A record
// for a missing file is cached like any other, so its message is not printed at every request.
const Texture* SdlTextureSource::texture(std::string_view name) {
    auto it = cache_.find(name);
    if (it == cache_.end()) it = cache_.emplace(std::string(name), describe(name)).first;
    return &it->second;
}

void SdlTextureSource::holdOnly(const std::vector<const Texture*>& held) {
    std::vector<const Texture*> keep(held);
    std::sort(keep.begin(), keep.end());
    // The list may name a picture twice; sorting and removing repeats also readies it for the
    // binary search below.
    keep.erase(std::unique(keep.begin(), keep.end()), keep.end());
    // Released first, so the pictures going out make room for those coming in.
    std::vector<Texture*> missing;
    for (auto& [name, t] : cache_) {
        bool kept = std::binary_search(keep.begin(), keep.end(), &t);
        if (t.handle && !t.placeholder && !kept) release(t);
        if (!t.handle && kept) missing.push_back(&t);
    }
    loadAll(missing);
}

bool SdlTextureSource::reload(const Texture& texture) {
    auto it = cache_.find(texture.name);
    // Names alone are not enough: a text image carries its text as its name, which could equal a
    // picture's. Only a record from this cache is loaded.
    if (it == cache_.end() || &it->second != &texture) return false;
    Texture& t = it->second;
    if (t.handle) return true;
    ++drawLoads_;
    loadAll({&t});
    return t.handle != nullptr;
}

double SdlTextureSource::takeLoadSeconds() {
    // Reading also resets the total, so each call gives the time spent loading since the one
    // before.
    double seconds = static_cast<double>(loadTicks_) / static_cast<double>(SDL_GetPerformanceFrequency());
    loadTicks_ = 0;
    return seconds;
}

// A file read and converted to the one pixel format every picture is uploaded in; the picture
// is opaque when the file has no alpha channel, so it can be copied without blending.
struct SdlTextureSource::Decoded {
    std::string path;  // empty: the file is no longer found
    SDL_Surface* surface = nullptr;
    bool opaque = false;
    std::vector<OpaqueRun> opaqueRows;  // what draws under it may skip
    std::string error;
    std::atomic<bool> done = false;

    // Any thread: SDL_image, the pixel conversion and SDL's error text are safe off the main one.
    void decode() {
        SDL_Surface* loaded = path.empty() ? nullptr : IMG_Load(path.c_str());
        if (!loaded) {
            if (!path.empty()) error = std::string("unreadable: ") + IMG_GetError();
            return;
        }
        // A palette can hold transparent colours although its format has no alpha flag, so
        // paletted pictures are not taken as opaque here and have their rows searched instead.
        opaque = !SDL_ISPIXELFORMAT_ALPHA(loaded->format->format) && !loaded->format->palette;
        surface = SDL_ConvertSurfaceFormat(loaded, kTextureFormat, 0);
        SDL_FreeSurface(loaded);
        if (!surface) {
            error = std::string("could not be converted: ") + SDL_GetError();
        } else if (opaque) {
            opaqueRows.assign(static_cast<size_t>(surface->h), OpaqueRun{0, surface->w});
        } else {
            opaqueRows = findOpaqueRows(surface);
        }
    }
};

void SdlTextureSource::loadAll(const std::vector<Texture*>& records) {
    if (records.empty()) return;
    const uint64_t start = SDL_GetPerformanceCounter();
    const std::clock_t cpuStart = std::clock();
    const size_t n = records.size();
    auto jobs = std::make_unique<Decoded[]>(n);
    for (size_t i = 0; i < n; ++i)
        if (auto path = assets_.resolve(records[i]->name)) jobs[i].path = *path;

    // Helpers take files from one counter; this thread takes them too, and uploads each in turn
    // as soon as it is decoded, so few decoded copies wait at once.
    std::atomic<size_t> next = 0;
    std::mutex mutex;
    std::condition_variable decoded;
    // Each call claims one index, so no file is decoded twice. The counter may run past n, which
    // only tells the caller that nothing is left to take.
    auto decodeNext = [&] {
        size_t j = next.fetch_add(1);
        if (j >= n) return false;
        jobs[j].decode();
        {
            std::lock_guard lock(mutex);
            // Set under the mutex so that the change cannot fall between the waiting thread's
            // check and its sleep, which would lose the wake-up.
            jobs[j].done = true;
        }
        decoded.notify_all();
        return true;
    };
    std::vector<std::thread> helpers;
    // The calling thread decodes too, so n - 1 helpers are enough: one picture starts no thread,
    // and three pictures with four helpers allowed start two.
    const size_t helperCount = std::min(static_cast<size_t>(decodeHelpers_), n - 1);
    for (size_t k = 0; k < helperCount; ++k)
        helpers.emplace_back([&] {
            while (decodeNext()) {}
        });
    for (size_t u = 0; u < n; ++u) {
        // While picture u is not ready, this thread decodes whichever file comes next, perhaps a
        // later one. Once none is left to claim, u is in a helper's hands and is waited for below.
        while (!jobs[u].done && decodeNext()) {}
        {
            std::unique_lock lock(mutex);
            decoded.wait(lock, [&] { return jobs[u].done.load(); });
        }
        if (!upload(*records[u], jobs[u])) {
            // Readable at first sight but not as a whole: a checker from now on, as for a missing one.
            Texture& t = *records[u];
            t.size = kPlaceholderSize;
            t.trim = {{0, 0}, kPlaceholderSize};
            t.handle = checker();
            t.placeholder = true;
        }
    }
    // The helpers use the jobs, counter and mutex on this stack frame, so they must end before it
    // does.
    for (auto& h : helpers) h.join();
    loadTicks_ += SDL_GetPerformanceCounter() - start;
    loadCpu_ += std::clock() - cpuStart;
}

void SdlTextureSource::release(Texture& t) {
    if (t.placeholder || !t.handle) return;
    SDL_DestroyTexture(static_cast<SDL_Texture*>(t.handle));
    t.handle = nullptr;
    t.opaqueRows = {};
    // upload accepts only pixels of exactly the trim's size, so this takes off the same amount
    // that was added there.
    residentBytes_ -= storedBytes(t);
}

SDL_Texture* SdlTextureSource::checker() {
    if (!checker_) checker_ = makeChecker(renderer_);
    return checker_;
}

// Reads just the picture's size, so the handle stays null until a load, except for a placeholder,
// which gets the checker at once.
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
    // The root and one separator were cut off: with root "assets", "assets/ui/a.png" is looked up
    // as "ui/a.png". The requested name is tried next.
    const AssetIndexEntry* entry = index_.find(relative);
    if (!entry) entry = index_.find(name);
    // The entry is used only if its trim matches the file's size. Otherwise the stored size stands
    // for both, and the picture is laid out as untrimmed.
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

// Takes over the decoded surface and frees it on success and failure alike. Runs on the thread
// that called loadAll, never on a helper.
bool SdlTextureSource::upload(Texture& t, Decoded& decoded) {
    auto fail = [&](const char* why, const std::string& detail) {
        std::fprintf(stderr, "picture '%s' %s%s: drawn as a checker\n", t.name.c_str(), why, detail.c_str());
        if (decoded.surface) SDL_FreeSurface(decoded.surface);
        return false;
    };
    if (decoded.path.empty()) return fail("no longer found in ", assets_.root().empty() ? "." : assets_.root());
    if (!decoded.surface) return fail(decoded.error.c_str(), "");
    Size stored{static_cast<float>(decoded.surface->w), static_cast<float>(decoded.surface->h)};
    // The size was read in describe and may already be in use for layout, so a file that has
    // changed size since is refused rather than stretched.
    if (stored != t.trim.size) return fail("changed since it was first read: ", "rebuild the assets");
    SDL_Texture* tex = uploadSurface(renderer_, decoded.surface);
    if (!tex) return fail("could not be uploaded: ", SDL_GetError());
    SDL_FreeSurface(decoded.surface);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    if (decoded.opaque) markOpaque(tex);
    t.handle = tex;
    t.opaqueRows = std::move(decoded.opaqueRows);
    residentBytes_ += storedBytes(t);
    peakBytes_ = std::max(peakBytes_, residentBytes_);
    return true;
}

}  // namespace engine::sdl
