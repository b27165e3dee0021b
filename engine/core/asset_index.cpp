#include "engine/core/asset_index.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

// Larger than any picture a renderer takes; a bigger number is a damaged row.
constexpr float kMaxPictureSide = 1 << 16;

// The stored pixels must lie inside the picture, or the sprite would draw them off its own box.
bool fitsItsPicture(float w, float h, float x, float y, float tw, float th) {
    auto side = [](float v) { return v > 0 && v <= kMaxPictureSide; };
    return side(w) && side(h) && side(tw) && side(th) && x >= 0 && y >= 0 && x + tw <= w && y + th <= h;
}

}  // namespace

void AssetIndex::load(const std::string& assetRoot) {
    entries_.clear();
    const std::string path = assetRoot + "/index.tsv";
    std::ifstream in(path);
    std::string line;
    int damagedRows = 0;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        // The name ends at the first tab: names may hold spaces.
        auto tab = line.find('\t');
        std::istringstream fields(tab == std::string::npos ? std::string() : line.substr(tab + 1));
        float w, h, x, y, tw, th;
        if (!(fields >> w >> h >> x >> y >> tw >> th) || !fitsItsPicture(w, h, x, y, tw, th)) {
            ++damagedRows;
            continue;
        }
        // The index counts rows from the top; pictures count y up from the bottom.
        entries_[line.substr(0, tab)] = {{w, h}, {{x, h - y - th}, {tw, th}}};
    }
    if (damagedRows > 0)
        std::fprintf(stderr, "asset index '%s': %d damaged row(s) ignored, those pictures are drawn untrimmed "
                     "(rebuild the assets)\n", path.c_str(), damagedRows);
}

const AssetIndexEntry* AssetIndex::find(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

bool readImageSize(const std::string& path, Size& out) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[24];
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    auto be32 = [](const unsigned char* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; };
    static constexpr unsigned char kPngStart[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                                    0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    if (std::equal(kPngStart, kPngStart + 4, head)) {
        // The header chunk comes first and holds the size; PNG allows 1 .. 2^31 - 1 a side.
        uint32_t w = be32(head + 16), h = be32(head + 20);
        if (!std::equal(kPngStart, kPngStart + sizeof kPngStart, head) || w == 0 || h == 0 || w > INT32_MAX ||
            h > INT32_MAX)
            return false;
        out = {float(w), float(h)};
        return true;
    }
    if (head[0] == 0xFF && head[1] == 0xD8) {
        // Walk the JPEG segments to the frame header.
        in.seekg(2);
        unsigned char seg[4];
        while (in.read(reinterpret_cast<char*>(seg), 4)) {
            if (seg[0] != 0xFF) return false;
            int marker = seg[1];
            int length = seg[2] << 8 | seg[3];
            if (length < 2) return false;  // the length counts its own two bytes
            if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
                unsigned char sof[5];
                if (!in.read(reinterpret_cast<char*>(sof), 5)) return false;
                int w = sof[3] << 8 | sof[4], h = sof[1] << 8 | sof[2];
                if (w == 0 || h == 0) return false;
                out = {float(w), float(h)};
                return true;
            }
            in.seekg(length - 2, std::ios::cur);
        }
    }
    return false;
}

}  // namespace engine
