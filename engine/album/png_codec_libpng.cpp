// The desktop's PNG codec: libpng.
#include "engine/album/png_codec.h"

#include <png.h>

#include <csetjmp>
#include <vector>

namespace engine::photo {

namespace {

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

}  // namespace

bool encodePng(const Image& image, std::FILE* file, std::string& error) {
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

bool decodePng(std::FILE* file, Image& out, std::string& error) {
    PngRead r;
    Image image;
    std::vector<png_bytep> rows;
    r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, quietError, quietWarning);
    if (r.png) r.info = png_create_info_struct(r.png);
    if (!r.png || !r.info) {
        error = "out of memory";
        return false;
    }
    // Every object the error jump could skip is made before it is set.
    if (setjmp(png_jmpbuf(r.png))) {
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
    out = std::move(image);
    return true;
}

}  // namespace engine::photo
