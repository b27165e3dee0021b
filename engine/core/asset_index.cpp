#include "engine/core/asset_index.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace engine {

void AssetIndex::load(const std::string& assetRoot) {
    entries_.clear();
    std::ifstream in(assetRoot + "/index.tsv");
    std::string line;
    while (std::getline(in, line)) {
        // The name ends at the first tab: names may hold spaces.
        auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        std::string name = line.substr(0, tab);
        std::istringstream fields(line.substr(tab + 1));
        float w, h, x, y, tw, th;
        if (!(fields >> w >> h >> x >> y >> tw >> th)) continue;
        // The index counts rows from the top; pictures count y up from the bottom.
        entries_[name] = {{w, h}, {{x, h - y - th}, {tw, th}}};
    }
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
    if (head[0] == 0x89 && head[1] == 'P' && head[2] == 'N' && head[3] == 'G') {
        out = {float(be32(head + 16)), float(be32(head + 20))};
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
            if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
                unsigned char sof[5];
                if (!in.read(reinterpret_cast<char*>(sof), 5)) return false;
                out = {float(sof[3] << 8 | sof[4]), float(sof[1] << 8 | sof[2])};
                return true;
            }
            in.seekg(length - 2, std::ios::cur);
        }
    }
    return false;
}

}  // namespace engine
