#include "engine/sdl/cover_rows.h"

#include <algorithm>

namespace engine::sdl {

std::vector<OpaqueRun> findOpaqueRows(const SDL_Surface* surface) {
    std::vector<OpaqueRun> rows(static_cast<size_t>(std::max(0, surface->h)));
    for (int y = 0; y < surface->h; ++y) {
        auto* px = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        OpaqueRun& best = rows[static_cast<size_t>(y)];
        for (int x = 0; x < surface->w;) {
            if ((px[x] >> 24) != 255) {
                ++x;
                continue;
            }
            int end = x;
            while (end < surface->w && (px[end] >> 24) == 255) ++end;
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
    Span* narrowest = std::min_element(row, row + kSpansPerRow,
                                       [](const Span& a, const Span& b) { return a.x1 - a.x0 < b.x1 - b.x0; });
    if (x1 - x0 > narrowest->x1 - narrowest->x0) *narrowest = {x0, x1, label};
}

}  // namespace engine::sdl
