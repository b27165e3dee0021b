// Frames drawn only where they differ from the frame shown, each draw skipping the pixels a later
// one replaces, come out byte for byte as whole redraws drawn draw by draw: random-ish sequences
// of frames (pictures moving, turning, skewing, fading, flipping, tinted, added, lit additively,
// coming and going, changing places; rectangles; bursts of particles) drawn into a software
// surface both ways, at the canvas's own size and stretched; and a table of pictures laid over
// others (soft-edged, faded, tinted, scaled, flipped, turned, added), whole and in parts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/core/texture.h"
#include "engine/sdl/frame_presenter.h"
#include "engine/sdl/renderer_checks.h"

using namespace engine;
using namespace engine::sdl;

namespace {

struct Item {
    int picture = 0;
    Point at;
    float degrees = 0, scaleX = 1, scaleY = 1, skew = 0;
    Color3 tint;
    uint8_t opacity = 255;
    BlendMode blend = BlendMode::Alpha;
    bool part = false;  // only part of the picture
    bool rect = false;  // a coloured rectangle instead
    Color4 color;
};

class Frames {
public:
    explicit Frames(unsigned seed) : random_(seed) {
        for (int i = 0; i < 14; ++i) items_.push_back(randomItem());
    }
    explicit Frames(std::vector<Item> items) : items_(std::move(items)) {}
    Item& item(size_t i) { return items_[i]; }

    // The next frame: a few things change, now and then something comes, goes or swaps places.
    void next() {
        int changes = std::max(0, pick(-1, 3));
        for (int k = 0; k < changes && !items_.empty(); ++k) {
            Item& it = items_[static_cast<size_t>(pick(0, static_cast<int>(items_.size()) - 1))];
            switch (pick(0, 4)) {
                case 0: it.at = it.at + Point{real(-6, 6), real(-6, 6)}; break;
                case 1: it.degrees += real(-20, 20); break;
                case 2: it.opacity = static_cast<uint8_t>(pick(0, 255)); break;
                case 3: it.scaleX *= real(0.9f, 1.1f); break;
                default: it.tint = {static_cast<uint8_t>(pick(0, 255)), 200, static_cast<uint8_t>(pick(0, 255))};
            }
        }
        int event = pick(0, 9);
        if (event == 0 && items_.size() < 24) {
            items_.insert(items_.begin() + pick(0, static_cast<int>(items_.size())), randomItem());
        } else if (event == 1 && items_.size() > 4) {
            items_.erase(items_.begin() + pick(0, static_cast<int>(items_.size()) - 1));
        } else if (event == 2 && items_.size() > 1) {
            size_t a = static_cast<size_t>(pick(0, static_cast<int>(items_.size()) - 2));
            std::swap(items_[a], items_[a + 1]);
        }
        // A burst of additive sparks now and then, every spark moving each frame.
        if (sparks_.empty() && pick(0, 15) == 0) sparks_.resize(static_cast<size_t>(pick(20, 60)));
        if (!sparks_.empty() && sparks_[0].x == 0) burstAt_ = {real(0, 640), real(0, 1096)};
        for (Point& s : sparks_) s = s.x == 0 ? burstAt_ + Point{real(-40, 40), real(-40, 40)} : s + Point{real(-3, 3), real(1, 4)};
        if (!sparks_.empty() && pick(0, 20) == 0) sparks_.clear();
    }

    void draw(Renderer& r, const Texture* const* pictures) const {
        TextureDraw back;
        back.texture = pictures[0];
        back.source = {{0, 0}, pictures[0]->size};
        back.toCanvas = {kCanvasWidth / pictures[0]->size.width, 0, 0, kCanvasHeight / pictures[0]->size.height, 0, 0};
        r.drawTexture(back);
        for (const Item& it : items_) {
            if (it.rect) {
                r.fillRect({it.at, {60 * it.scaleX, 40 * it.scaleY}}, it.color);
                continue;
            }
            const Texture* t = pictures[it.picture];
            TextureDraw d;
            d.texture = t;
            d.source = it.part ? Rect{{3.5f, 2}, {t->size.width * 0.6f, t->size.height * 0.7f}} : Rect{{0, 0}, t->size};
            float rad = it.degrees * 3.14159265f / 180;
            float c = std::cos(rad), s = std::sin(rad);
            // Turn, scale and skew about the picture's middle, placed at `at`.
            Affine local{it.scaleX, 0, it.skew * it.scaleY, it.scaleY, 0, 0};
            Affine turn{c, -s, s, c, it.at.x, it.at.y};
            Affine centre{1, 0, 0, 1, -t->size.width / 2, -t->size.height / 2};
            d.toCanvas = turn * local * centre;
            d.tint = it.tint;
            d.opacity = it.opacity;
            d.blend = it.blend;
            r.drawTexture(d);
        }
        for (const Point& s : sparks_) {
            TextureDraw d;
            d.texture = pictures[3];
            d.source = {{0, 0}, pictures[3]->size};
            d.toCanvas = {0.8f, 0, 0, 0.8f, s.x, s.y};
            d.blend = BlendMode::Additive;
            d.opacity = 180;
            r.drawTexture(d);
        }
    }

private:
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
    float real(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }

    Item randomItem() {
        Item it;
        it.picture = pick(1, 3);
        // Every other gradient soft-edged instead, the random sequence kept.
        if (it.picture == 1 && ++gradients_ % 2 == 0) it.picture = 4;
        it.at = {real(-40, 680), real(-40, 1136)};
        int kind = pick(0, 9);
        if (kind <= 3) {  // upright: copied 1:1 at the canvas's size, or stretched
            it.scaleX = kind == 0 ? 1 : real(0.5f, 2.5f) * (pick(0, 3) == 0 ? -1.0f : 1.0f);
            it.scaleY = kind == 0 ? 1 : real(0.5f, 2.0f) * (pick(0, 4) == 0 ? -1.0f : 1.0f);
        } else if (kind <= 7) {
            it.degrees = real(-180, 180);
            it.scaleX = real(0.6f, 2.5f);
            it.scaleY = real(0.6f, 2.0f);
            if (kind == 7) it.skew = real(-0.5f, 0.5f);
        } else {
            it.rect = true;
            it.scaleX = real(0.3f, 4);
            it.scaleY = real(0.3f, 4);
            it.color = {static_cast<uint8_t>(pick(0, 255)), 90, 40, static_cast<uint8_t>(pick(0, 1) ? 255 : pick(1, 254))};
        }
        it.part = pick(0, 4) == 0;
        if (pick(0, 3) == 0) it.tint = {200, static_cast<uint8_t>(pick(0, 255)), 120};
        it.opacity = pick(0, 2) ? 255 : static_cast<uint8_t>(pick(1, 254));
        int blend = pick(0, 9);
        it.blend = blend == 0 ? BlendMode::Additive : blend == 1 ? BlendMode::None : BlendMode::Alpha;
        return it;
    }

    std::mt19937 random_;
    int gradients_ = 0;
    std::vector<Item> items_;
    std::vector<Point> sparks_;
    Point burstAt_;
};

// A surface of the given size with a software renderer, and pictures of its own.
class Output {
public:
    // format: the pictures' own, or a window's (no alpha).
    Output(int w, int h, Uint32 format = kTextureFormat)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format)),
          sdl_(SDL_CreateSoftwareRenderer(surface_)),
          renderer_(sdl_),
          presenter_(renderer_) {
        renderer_.setSoftwareTarget(surface_);
        auto gradient = [](int x, int y) {
            return SDL_Color{static_cast<Uint8>(x * 5), static_cast<Uint8>(y * 3), static_cast<Uint8>(x ^ y),
                             static_cast<Uint8>((x * 11 + y * 7) % 256)};
        };
        SDL_Texture* back = checks::makeTexture(sdl_, 37, 61, [](int x, int y) {
            return SDL_Color{static_cast<Uint8>(x * 7), static_cast<Uint8>(y * 4), 90, 255};
        });
        markOpaque(back);
        SDL_Texture* opaque = checks::makeTexture(sdl_, 50, 33, [](int x, int y) {
            return SDL_Color{static_cast<Uint8>(255 - x * 5), static_cast<Uint8>(y * 7), static_cast<Uint8>(x * y), 255};
        });
        markOpaque(opaque);
        SDL_Texture* spark = checks::makeTexture(sdl_, 9, 9, [](int x, int y) {
            int d = (x - 4) * (x - 4) + (y - 4) * (y - 4);
            return SDL_Color{255, 220, 120, static_cast<Uint8>(std::max(0, 255 - d * 16))};
        });
        add({"back", {37, 61}, {{0, 0}, {37, 61}}, back});
        // Trimmed: its stored pixels lie inside a larger picture.
        add({"gradient", {70, 52}, {{6, 4}, {41, 37}}, checks::makeTexture(sdl_, 41, 37, gradient)});
        add({"opaque", {50, 33}, {{0, 0}, {50, 33}}, opaque});
        add({"spark", {9, 9}, {{0, 0}, {9, 9}}, spark});
        // Solid inside, its edges fading out over a few texels, a notch cut in its middle rows.
        add({"soft", {40, 30}, {{0, 0}, {40, 30}}, checks::makeTexture(sdl_, 40, 30, [](int x, int y) {
                 int edge = std::min({x, y, 39 - x, 29 - y});
                 bool notch = y >= 12 && y < 16 && x >= 18 && x < 24;
                 return SDL_Color{static_cast<Uint8>(200 - x), static_cast<Uint8>(y * 8), 60,
                                  static_cast<Uint8>(notch ? 0 : std::min(255, 70 + edge * 60))};
             })});
        for (auto& t : pictures_) t->opaqueRows = checks::opaqueRowsOf(static_cast<SDL_Texture*>(t->handle));
    }
    ~Output() {
        for (auto& t : pictures_) SDL_DestroyTexture(static_cast<SDL_Texture*>(t->handle));
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(surface_);
    }

    // Draws the frame only where it differs, keeps a copy, redraws it whole, and compares.
    // Returns the first differing row, or -1.
    int presentAndCompare(const Frames& frames) {
        frames.draw(presenter_.record(), pointers_);
        presenter_.present();
        SDL_RenderFlush(sdl_);
        const size_t row = static_cast<size_t>(surface_->w) * 4;
        inParts_.resize(row * surface_->h);
        for (int y = 0; y < surface_->h; ++y) std::memcpy(&inParts_[y * row], rowAt(y), row);
        renderer_.beginFrame();
        frames.draw(renderer_, pointers_);
        SDL_RenderFlush(sdl_);
        for (int y = 0; y < surface_->h; ++y)
            if (std::memcmp(&inParts_[y * row], rowAt(y), row) != 0) return y;
        return -1;
    }
    const Damage& damage() const { return presenter_.lastDamage(); }
    int64_t pixelsSkipped() const { return renderer_.pixelsSkipped(); }
    // The next present draws the whole frame.
    void forget() { presenter_.forget(); }

private:
    void add(Texture t) {
        pictures_.push_back(std::make_unique<Texture>(t));
        pointers_[pictures_.size() - 1] = pictures_.back().get();
    }
    const Uint8* rowAt(int y) const { return static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch; }

    SDL_Surface* surface_;
    SDL_Renderer* sdl_;
    SdlRenderer renderer_;
    FramePresenter presenter_;
    std::vector<std::unique_ptr<Texture>> pictures_;
    const Texture* pointers_[5] = {};
    std::vector<Uint8> inParts_;
};

TEST(FramePresenter, FramesDrawnWhereTheyDifferEqualWholeRedrawsByteForByte) {
    struct Size {
        int width, height;
    };
    for (Size size : {Size{640, 1096}, Size{537, 921}, Size{1080, 1920}}) {
        for (unsigned seed : {1u, 2u, 3u}) {
            Output out(size.width, size.height);
            Frames frames(seed);
            int inParts = 0, still = 0;
            for (int f = 0; f < 150; ++f) {
                int row = out.presentAndCompare(frames);
                ASSERT_EQ(row, -1) << "at " << size.width << "x" << size.height << ", seed " << seed << ", frame " << f
                                   << ": row " << row << " differs from a whole redraw";
                if (f > 0 && out.damage().none()) ++still;
                if (!out.damage().whole && !out.damage().none()) ++inParts;
                frames.next();
            }
            std::printf("%dx%d seed %u: %d in parts, %d still\n", size.width, size.height, seed, inParts, still);
            // The sequences exercise what they are for.
            EXPECT_GT(inParts, 50) << "frames drawn in parts at " << size.width << "x" << size.height;
            EXPECT_GT(still, 5) << "frames with nothing changed";
        }
    }
}

// Over a turned opaque backdrop (the rays behind a menu) and a stretched soft picture, one more
// picture: the pixels under it are skipped exactly when it replaces them, and no pixel comes out
// otherwise than drawn draw by draw (and cleared by SDL first), whole or in parts, into the
// pictures' format and a window's.
TEST(FramePresenter, DrawsUnderAPictureThatReplacesThemAreSkippedWithNoPixelChanged) {
    struct CoverCase {
        const char* name;
        Item top;
        bool replaces;
    };
    auto soft = [](float scaleX, float scaleY) {
        Item it;
        it.picture = 4;
        it.at = {320, 540};
        it.scaleX = scaleX;
        it.scaleY = scaleY;
        return it;
    };
    auto with = [](Item it, auto change) {
        change(it);
        return it;
    };
    const CoverCase cases[] = {
        {"a soft-edged picture at its size", soft(1, 1), true},
        {"scaled by fractions", soft(2.37f, 1.61f), true},
        {"flipped both ways and scaled", soft(-1.7f, -1.3f), true},
        {"part of it", with(soft(2, 2), [](Item& it) { it.part = true; }), true},
        {"tinted", with(soft(2, 2), [](Item& it) { it.tint = {90, 200, 30}; }), true},
        {"faded by one level", with(soft(2, 2), [](Item& it) { it.opacity = 254; }), false},
        {"added", with(soft(2, 2), [](Item& it) { it.blend = BlendMode::Additive; }), false},
        {"copied unblended, faded", with(soft(2, 2), [](Item& it) {
             it.blend = BlendMode::None;
             it.opacity = 120;
         }), true},
        {"soft-edged and turned", with(soft(3, 3), [](Item& it) { it.degrees = 33; }), false},
        {"opaque and turned", with(soft(3, 3), [](Item& it) {
             it.picture = 2;
             it.degrees = 33;
         }), true},
        {"opaque, turned, faded", with(soft(3, 3), [](Item& it) {
             it.picture = 2;
             it.degrees = 33;
             it.opacity = 200;
         }), false},
    };
    Item rays;
    rays.picture = 2;
    rays.at = {320, 548};
    rays.degrees = 12;
    rays.scaleX = 18;
    rays.scaleY = 40;
    Item under = soft(9, 14);
    under.at = {300, 560};
    for (Uint32 format : {kTextureFormat, Uint32{SDL_PIXELFORMAT_RGB888}})
        for (const CoverCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " into " + SDL_GetPixelFormatName(format));
            Output out(640, 1096, format);
            Frames bare({rays, under});
            out.forget();
            ASSERT_EQ(out.presentAndCompare(bare), -1);
            const int64_t skippedBare = out.pixelsSkipped();
            Frames frames({rays, under, c.top});
            out.forget();
            ASSERT_EQ(out.presentAndCompare(frames), -1) << "drawn whole";
            const int64_t skippedUnder = out.pixelsSkipped() - 2 * skippedBare;
            EXPECT_EQ(skippedUnder > 0, c.replaces) << skippedUnder << " pixels under it skipped";
            // Moved a little: drawn again only around it, clipped to the boxes it damages.
            frames.item(2).at = frames.item(2).at + Point{3.5f, -2.25f};
            ASSERT_EQ(out.presentAndCompare(frames), -1) << "drawn in parts";
            EXPECT_FALSE(out.damage().whole);
            frames.item(2).at = frames.item(2).at + Point{-90, 0};
            frames.item(1).degrees = 4;
            ASSERT_EQ(out.presentAndCompare(frames), -1) << "moved and the picture under it turned";
        }
}

}  // namespace
