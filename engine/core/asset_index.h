#pragma once
// The asset build's index of trimmed pictures ("index.tsv" in the asset root), one line each:
// name  width  height  x  y  trimmedWidth  trimmedHeight   (pixels; x, y from the top-left corner)
#include <map>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"

namespace engine {

struct AssetIndexEntry {
    Size size;  // the untrimmed picture
    Rect trim;  // the stored pixels inside it, y up from the bottom-left corner
};

class AssetIndex {
public:
    // Reads root/index.tsv; a missing index is empty, not an error.
    void load(const std::string& assetRoot);
    const AssetIndexEntry* find(std::string_view name) const;

private:
    std::map<std::string, AssetIndexEntry, std::less<>> entries_;
};

// Size of a PNG or JPEG from its header, without decoding; false when unreadable.
bool readImageSize(const std::string& path, Size& out);

}  // namespace engine
