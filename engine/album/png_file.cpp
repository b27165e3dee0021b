#include "engine/album/png_file.h"

#include <fcntl.h>
#include <png.h>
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

// libpng reports errors by longjmp; each use keeps its own jump buffer inside png_struct.
struct PngWrite {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngWrite() { png_destroy_write_struct(&png, &info); }
};

struct PngRead {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngRead() { png_destroy_read_struct(&png, &info, nullptr); }
};

void quietWarning(png_structp, png_const_charp) {}
// A damaged picture is an answer (false), not a message: the caller says what it means.
[[noreturn]] void quietError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

bool encode(const Image& image, std::FILE* file, std::string& error) {
    PngWrite w;
    w.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, quietError, quietWarning);
    if (w.png) w.info = png_create_info_struct(w.png);
    if (!w.png || !w.info) {
        error = "out of memory";
        return false;
    }
    if (setjmp(png_jmpbuf(w.png))) {
        error = "the encoder failed (disk full?)";
        return false;
    }
    png_init_io(w.png, file);
    // Photos are redrawn art: a fast level keeps the worker's time short at little cost in size.
    png_set_compression_level(w.png, 3);
    png_set_IHDR(w.png, w.info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(w.png, w.info);
    // A screen is opaque: the alpha byte of each pixel is dropped, and the picture loads as opaque.
    png_set_filler(w.png, 0, PNG_FILLER_AFTER);
    const size_t stride = static_cast<size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y)
        png_write_row(w.png, const_cast<png_bytep>(image.rgba.data() + stride * static_cast<size_t>(y)));
    png_write_end(w.png, w.info);
    return true;
}

}  // namespace

void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool writePngAtomically(const Image& image, const std::string& path, std::string& error) {
    if (image.empty() || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
        error = "no picture to write";
        return false;
    }
    const std::string temp = path + ".tmp";
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file) {
        error = "cannot write " + temp + ": " + std::strerror(errno);
        return false;
    }
    bool ok = encode(image, file, error);
    if (ok && (std::fflush(file) != 0 || ::fsync(::fileno(file)) != 0)) {
        error = "cannot write " + temp + ": " + std::strerror(errno);
        ok = false;
    }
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
    PngRead r;
    Image image;
    std::vector<png_bytep> rows;
    r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, quietError, quietWarning);
    if (r.png) r.info = png_create_info_struct(r.png);
    if (!r.png || !r.info) {
        std::fclose(file);
        error = "out of memory";
        return false;
    }
    // Every object the error jump could skip is made before it is set.
    if (setjmp(png_jmpbuf(r.png))) {
        std::fclose(file);
        error = "not a whole PNG picture";
        return false;
    }
    png_init_io(r.png, file);
    png_read_info(r.png, r.info);
    png_set_expand(r.png);
    png_set_strip_16(r.png);
    png_set_gray_to_rgb(r.png);
    png_set_add_alpha(r.png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(r.png, r.info);
    image.width = static_cast<int>(png_get_image_width(r.png, r.info));
    image.height = static_cast<int>(png_get_image_height(r.png, r.info));
    image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
    rows.resize(static_cast<size_t>(image.height));
    for (int y = 0; y < image.height; ++y) rows[y] = image.rgba.data() + static_cast<size_t>(y) * image.width * 4;
    png_read_image(r.png, rows.data());
    png_read_end(r.png, nullptr);
    std::fclose(file);
    out = std::move(image);
    return true;
}

Image shrink(const Image& image, int divisor) {
    Image small;
    if (image.empty() || divisor < 1) return small;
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
            for (int c = 0; c < 4; ++c) q[c] = static_cast<uint8_t>((sum[c] + n / 2) / n);
        }
    return small;
}

}  // namespace engine::photo
