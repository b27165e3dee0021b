#pragma once
// The output pixels a frame's later draws cover with pixels of their own, row by row: found
// before the frame is drawn (its draws taken last first), so each draw skips what a later one
// will replace anyway. A draw is known by its number counted from the frame's end, its label:
// a span covers the draws whose label is greater than its own.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/core/texture.h"

namespace engine::sdl {

// Each row's longest run of fully opaque pixels, in a surface of kTextureFormat.
std::vector<OpaqueRun> findOpaqueRows(const SDL_Surface* surface);

class CoverRows {
public:
    // A few spans a row: the opaque parts of the pictures above it are seldom more.
    static constexpr int kSpansPerRow = 4;

    // Rows [y0, y1) of an output `rows` high, emptied; memory is taken only when rows grow.
    void clear(int rows, int y0, int y1);
    // Output pixels [x0, x1) of row y are replaced by the draw of this label. Labels come in
    // order, each no smaller than the last; when a row is full the narrowest span gives way to a
    // wider one (less is skipped, never more).
    void add(int y, int x0, int x1, int label);
    struct Part {
        int x0, x1;
    };
    static constexpr int kMaxParts = kSpansPerRow + 1;
    // The parts of [x0, x1) on row y that no span of a smaller label covers, left to right, into
    // parts (kMaxParts of them); returns how many.
    int uncovered(int y, int x0, int x1, int label, Part* parts) const;

private:
    struct Span {
        int x0, x1, label;
    };
    std::vector<Span> spans_;  // kSpansPerRow to a row
    std::vector<uint8_t> counts_;
};

}  // namespace engine::sdl
