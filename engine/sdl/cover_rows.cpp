/*
 * Tracks, for each output row, a few horizontal spans that later draws will fill, and cuts a
 * stretch of a row down to the parts still worth drawing. clear() has to size the rows first,
 * because add() ignores a row it has no count for; uncovered() then only reads what was added.
 * findOpaqueRows() stands apart: it scans a picture's own pixels for the solid run in each row.
 */
#include "engine/sdl/cover_rows.h"

#include <algorithm>

namespace engine::sdl {

std::vector<OpaqueRun> findOpaqueRows(const SDL_Surface* surface) {
    std::vector<OpaqueRun> rows(static_cast<size_t>(std::max(0, surface->h)));
    for (int y = 0; y < surface->h; ++y) {
        // The pitch is in bytes, so the row is stepped to on a byte pointer before it is read as
        // 32-bit pixels.
        auto* px = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        OpaqueRun& best = rows[static_cast<size_t>(y)];
        for (int x = 0; x < surface->w;) {
            if ((px[x] >> 24) != 255) {
                ++x;
                continue;
            }
            int end = x;
            while (end < surface->w && (px[end] >> 24) == 255) ++end;
            // Strictly longer, so the leftmost of equal runs stays: solid pixels 2-4 and 6-9 give
            // {2, 5}, then {6, 10} replaces it.
            if (end - x > best.end - best.first) best = {x, end};
            x = end;
        }
    }
    return rows;
}

void CoverRows::clear(int rows, int y0, int y1) {
    if (counts_.size() < static_cast<size_t>(rows)) {
        counts_.resize(static_cast<size_t>(rows));
        spans_.resize(static_cast<size_t>(rows) * kSpansPerRow);
    }
    y0 = std::max(0, y0);
    y1 = std::min(y1, static_cast<int>(counts_.size()));
    // Only the counts are reset; old spans stay in memory but lie beyond the count and are never
    // read.
    if (y1 > y0) std::fill(counts_.begin() + y0, counts_.begin() + y1, uint8_t{0});
}

void CoverRows::add(int y, int x0, int x1, int label) {
    if (x1 <= x0 || y < 0 || static_cast<size_t>(y) >= counts_.size()) return;
    Span* row = &spans_[static_cast<size_t>(y) * kSpansPerRow];
    uint8_t& n = counts_[static_cast<size_t>(y)];
    if (n < kSpansPerRow) {
        row[n++] = {x0, x1, label};
        return;
    }
    // With widths 10, 4, 30 and 8 stored, a span of 6 replaces the 4, while one of 4 or less is
    // dropped.
    Span* narrowest = std::min_element(row, row + kSpansPerRow,
                                       [](const Span& a, const Span& b) { return a.x1 - a.x0 < b.x1 - b.x0; });
    if (x1 - x0 > narrowest->x1 - narrowest->x0) *narrowest = {x0, x1, label};
}

int CoverRows::uncovered(int y, int x0, int x1, int label, Part* parts) const {
    Span found[kSpansPerRow];
    int n = 0;
    // Label 0 is the frame's last draw (and -1 a draw outside the passes): nothing covers it.
    if (label > 0 && y >= 0 && static_cast<size_t>(y) < counts_.size()) {
        const Span* row = &spans_[static_cast<size_t>(y) * kSpansPerRow];
        for (int i = 0; i < counts_[static_cast<size_t>(y)]; ++i) {
            const Span& s = row[i];
            if (s.label >= label || s.x1 <= x0 || s.x0 >= x1) continue;
            // Insertion by left edge: the sweep below needs the spans sorted, and add() stores
            // them in order of arrival.
            int at = n++;
            for (; at > 0 && found[at - 1].x0 > s.x0; --at) found[at] = found[at - 1];
            found[at] = s;
        }
    }
    // Sweeps left to right, with from as the first pixel not yet settled. For [0, 100) with spans
    // [10, 30) and [20, 50) it writes {0, 10} and {50, 100}; the max() keeps a nested span from
    // moving from backwards.
    int count = 0, from = x0;
    for (int i = 0; i < n && from < x1; ++i) {
        if (found[i].x0 > from) parts[count++] = {from, found[i].x0};
        from = std::max(from, found[i].x1);
    }
    if (from < x1) parts[count++] = {from, x1};
    return count;
}

}  // namespace engine::sdl
