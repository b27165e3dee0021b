/*
 * Puts pictures on disk so that a crash never leaves a half-written file under the final name,
 * reads them back, and makes smaller copies by averaging blocks of pixels. The PNG format itself
 * is left to encodePng() and decodePng(), which work on a FILE opened and closed here.
 */
#include "engine/album/png_file.h"

#include "engine/album/png_codec.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <filesystem>
#include <vector>

namespace engine::photo {

namespace {

namespace fs = std::filesystem;

}  // namespace

// Syncing a file does not cover its name in the folder, so a rename needs this as well. It is best
// effort: a failure is not reported.
void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool writePngAtomically(const Image& image, const std::string& path, std::string& error) {
    // The encoder trusts width and height when it walks the pixels, so a buffer of another size is
    // refused here.
    if (image.empty() || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
        error = "no picture to write";
        return false;
    }
    // In the same folder as the target, so the rename stays on one file system and replaces in a
    // single step.
    const std::string temp = path + ".tmp";
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file) {
        error = "cannot write " + temp + ": " + std::strerror(errno);
        return false;
    }
    bool ok = encodePng(image, file, error);
    // fflush hands the buffered bytes to the system and fsync then forces them to disk; both must
    // precede the rename.
    if (ok && (std::fflush(file) != 0 || ::fsync(::fileno(file)) != 0)) {
        error = "cannot write " + temp + ": " + std::strerror(errno);
        ok = false;
    }
    // Closes in every case, but keeps an earlier error message.
    if (std::fclose(file) != 0 && ok) {
        error = "cannot write " + temp + ": " + std::strerror(errno);
        ok = false;
    }
    std::error_code ec;
    if (ok) {
        fs::rename(temp, path, ec);
        if (ec) {
            error = "cannot name " + path + ": " + ec.message();
            ok = false;
        }
    }
    if (!ok) fs::remove(temp, ec);
    return ok;
}

bool readPng(const std::string& path, Image& out, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    const bool ok = decodePng(file, out, error);
    std::fclose(file);
    return ok;
}

Image shrink(const Image& image, int divisor) {
    Image small;
    if (image.empty() || divisor < 1) return small;
    // Rounded up, so edge pixels are not lost: width 1001 by 4 gives 251, the last block being one
    // column wide.
    small.width = (image.width + divisor - 1) / divisor;
    small.height = (image.height + divisor - 1) / divisor;
    small.rgba.resize(static_cast<size_t>(small.width) * small.height * 4);
    for (int y = 0; y < small.height; ++y)
        for (int x = 0; x < small.width; ++x) {
            unsigned sum[4] = {0, 0, 0, 0};
            unsigned n = 0;
            for (int sy = y * divisor; sy < std::min(image.height, (y + 1) * divisor); ++sy)
                for (int sx = x * divisor; sx < std::min(image.width, (x + 1) * divisor); ++sx) {
                    const uint8_t* p = &image.rgba[(static_cast<size_t>(sy) * image.width + sx) * 4];
                    for (int c = 0; c < 4; ++c) sum[c] += p[c];
                    ++n;
                }
            uint8_t* q = &small.rgba[(static_cast<size_t>(y) * small.width + x) * 4];
            // Adding n / 2 rounds to the nearest value: a sum of 1023 over 16 pixels gives 64, not
            // 63.
            for (int c = 0; c < 4; ++c) q[c] = static_cast<uint8_t>((sum[c] + n / 2) / n);
        }
    return small;
}

}  // namespace engine::photo
