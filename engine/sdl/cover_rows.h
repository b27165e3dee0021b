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
    // Calls put(xs, xe), left to right, for the parts of [x0, x1) on row y that no span of a
    // smaller label covers; returns how many pixels it left out.
    template <class Put>
    int forUncovered(int y, int x0, int x1, int label, Put&& put) const;

private:
    struct Span {
        int x0, x1, label;
    };
    std::vector<Span> spans_;  // kSpansPerRow to a row
    std::vector<uint8_t> counts_;
};

template <class Put>
int CoverRows::forUncovered(int y, int x0, int x1, int label, Put&& put) const {
    Span found[kSpansPerRow];
    int n = 0;
    // Label 0 is the frame's last draw (and -1 a draw outside the passes): nothing covers it.
    if (label > 0 && y >= 0 && static_cast<size_t>(y) < counts_.size()) {
        const Span* row = &spans_[static_cast<size_t>(y) * kSpansPerRow];
        for (int i = 0; i < counts_[static_cast<size_t>(y)]; ++i) {
            const Span& s = row[i];
            if (s.label >= label || s.x1 <= x0 || s.x0 >= x1) continue;
            int at = n++;
            for (; at > 0 && found[at - 1].x0 > s.x0; --at) found[at] = found[at - 1];
            found[at] = s;
        }
    }
    int from = x0, drawn = 0;
    for (int i = 0; i < n && from < x1; ++i) {
        if (found[i].x0 > from) {
            put(from, found[i].x0);
            drawn += found[i].x0 - from;
        }
        if (found[i].x1 > from) from = found[i].x1;
    }
    if (from < x1) {
        put(from, x1);
        drawn += x1 - from;
    }
    return x1 - x0 - drawn;
}

}  // namespace engine::sdl
