#pragma once
// PNG pictures on disk for the album: written so that a crash never leaves a half picture under
// the final name, read back for checks, and made small for thumbnails.
#include <string>

#include "engine/services/album.h"

namespace engine::photo {

// Encodes (as opaque RGB: photos are screens) to `path + ".tmp"`, flushes it to the disk, then renames it to `path`. On failure
// nothing is left under either name and `error` says why.
bool writePngAtomically(const Image& image, const std::string& path, std::string& error);
// Reads a whole PNG (any colour type) as RGBA; false for a missing or damaged file.
bool readPng(const std::string& path, Image& out, std::string& error);
// Each output pixel the average of a `divisor` x `divisor` block (a partial block at the edges).
Image shrink(const Image& image, int divisor);
// Makes the folder's entries (a rename, a new file) survive a power cut.
void syncFolder(const std::string& folder);

}  // namespace engine::photo
