#pragma once
// The PNG codec under the album's picture files: libpng on a desktop, SDL_image in the browser
// (whose libraries have no libpng).
#include <cstdio>
#include <string>

#include "engine/services/album.h"

namespace engine::photo {

// Writes the picture to `file` as opaque RGB.
bool encodePng(const Image& image, std::FILE* file, std::string& error);
// Reads a whole PNG (any colour type) as RGBA; false for a damaged one.
bool decodePng(std::FILE* file, Image& out, std::string& error);

}  // namespace engine::photo
