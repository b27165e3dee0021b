// The browser's PNG codec: SDL_image (stb_image reads, miniz writes), as its libraries have no libpng.
#include "engine/album/png_codec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine::photo {

bool encodePng(const Image& image, std::FILE* file, std::string& error) {
    // The surface borrows the image's pixels without copying them, so the image has to outlive it;
    // the const_cast holds because the surface is only read.
    SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    // A screen is opaque: stored as RGB, it loads as opaque.
    SDL_Surface* rgb = rgba ? SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_RGB24, 0) : nullptr;
    // SDL_FALSE leaves the FILE open when the stream closes: writePngAtomically() still has to
    // flush, sync and close it.
    SDL_RWops* out = rgb ? SDL_RWFromFP(file, SDL_FALSE) : nullptr;
    // The 1 makes the call close the stream, whether or not saving worked. A null from any step
    // above ends up here as false.
    const bool ok = out && IMG_SavePNG_RW(rgb, out, 1) == 0;
    if (!ok) error = std::string("the encoder failed: ") + SDL_GetError();
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(rgba);
    return ok;
}

bool decodePng(std::FILE* file, Image& out, std::string& error) {
    SDL_RWops* in = SDL_RWFromFP(file, SDL_FALSE);
    SDL_Surface* loaded = in ? IMG_LoadTyped_RW(in, 1, "PNG") : nullptr;
    // Whatever the file's colour type, the pixels come out as four bytes in R, G, B, A order.
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = "not a whole PNG picture";
        return false;
    }
    Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
    // Copied row by row, because a surface's pitch may be wider than its pixels.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(image.rgba.data() + static_cast<size_t>(y) * image.width * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(image.width) * 4);
    SDL_FreeSurface(rgba);
    out = std::move(image);
    return true;
}

}  // namespace engine::photo
