#pragma once
// Pictures and text images as the node tree sees them: sizes in points and a backend handle.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

// A number no texture of this process had before: tells a new picture from a freed one that had
// the same address.
uint64_t newTextureSerial();

// One row of stored pixels' longest run of fully opaque ones, [first, end) (empty: none).
struct OpaqueRun {
    int first = 0, end = 0;
};

struct Texture {
    std::string name;        // the name the game asked for
    Size size;               // untrimmed content size in points (one pixel is one point)
    Rect trim;               // where the stored pixels lie in the untrimmed picture (y up)
    void* handle = nullptr;  // the backend's own object; null when there is nothing to draw
    bool placeholder = false;  // the file was missing or unreadable: drawn as a checker
    uint64_t serial = newTextureSerial();
    // Per stored row, top down, found from the pixels when they are loaded; empty when not known.
    // Draws over it skip what its opaque runs will cover.
    std::vector<OpaqueRun> opaqueRows = {};
};

// Size of the checker drawn for a picture that could not be loaded.
constexpr Size kPlaceholderSize{64, 64};

// Pictures by the game's names. Never returns null: a missing picture becomes a placeholder,
// reported once. A returned texture stays valid for the life of the source; its pixels may be
// loaded later (when the director says its scene is about to be drawn, or at its first draw) and
// released while no scene still to be drawn holds it.
class TextureSource {
public:
    virtual ~TextureSource() = default;
    virtual const Texture* texture(std::string_view name) = 0;
    // Holds the pixels of exactly these pictures: loads what is missing, releases the rest. The
    // director calls it when the scenes still to be drawn change.
    virtual void holdOnly(const std::vector<const Texture*>& held) {}
};

struct TextStyle {
    std::string font;  // file name as the game spells it, e.g. "f_MarkerFelt.ttf"
    float size = 24;   // points
    bool operator==(const TextStyle&) const = default;
};

// Renders a line of text to an image (white; labels tint it). The image is freed when the last
// shared_ptr goes.
class TextRenderer {
public:
    virtual ~TextRenderer() = default;
    virtual std::shared_ptr<const Texture> renderText(const TextStyle& style, std::string_view text) = 0;
};

}  // namespace engine
