/*
 * Draws the scene once more into a canvas-sized picture and reads it back as RGBA bytes, and turns
 * such bytes or an image file into a texture. Both texture sources are converted to kTextureFormat
 * and share one upload step, whose result frees its SDL handle with the last reference. The
 * borrowed renderer has to outlive the camera and those textures.
 */
#include "engine/sdl/sdl_camera.h"

#include <SDL_image.h>

#include <cstdio>

#include "engine/core/director.h"
#include "engine/core/texture.h"
#include "engine/sdl/sdl_renderer.h"

namespace engine::sdl {

SdlCamera::SdlCamera(SdlRenderer& renderer, SDL_Surface* canvasSurface)
    : renderer_(renderer), canvasSurface_(canvasSurface) {}

SdlCamera::~SdlCamera() {
    if (target_) SDL_DestroyTexture(target_);
}

bool SdlCamera::capture(Node& root, std::span<Node* const> leaveOut, Image& out) {
    SDL_Renderer* sdl = renderer_.sdl();
    const int w = static_cast<int>(renderer_.canvasSize().width);
    const int h = static_cast<int>(renderer_.canvasSize().height);
    Image image;
    image.width = w;
    image.height = h;
    // Four bytes a pixel; widening w first keeps the product out of int arithmetic.
    image.rgba.resize(static_cast<size_t>(w) * h * 4);
    bool ok = false;
    if (canvasSurface_ && canvasSurface_->w == w && canvasSurface_->h == h) {
        // Headless: the surface is what a snap reads; the next snap draws its own frame anew.
        renderer_.beginFrame();
        drawLeavingOut(root, renderer_, leaveOut);
        // SDL queues draws, so without the flush the surface could still lack some when its pixels
        // are read directly.
        SDL_RenderFlush(sdl);
        ok = SDL_ConvertPixels(w, h, canvasSurface_->format->format, canvasSurface_->pixels, canvasSurface_->pitch,
                               SDL_PIXELFORMAT_RGBA32, image.rgba.data(), w * 4) == 0;
    } else {
        if (!target_) target_ = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
        SDL_Texture* previous = SDL_GetRenderTarget(sdl);
        if (target_ && SDL_SetRenderTarget(sdl, target_) == 0) {
            // Everything goes through SDL into the texture: no pixel is written to the window's
            // own surface meanwhile (the next frame finds it again).
            SDL_Window* window = renderer_.window();
            // With no window set, beginFrame does not fetch the window's surface again, so the
            // null target set next holds and the renderer's direct pixel paths step aside.
            renderer_.setWindow(nullptr);
            renderer_.setSoftwareTarget(nullptr);
            renderer_.beginFrame();
            drawLeavingOut(root, renderer_, leaveOut);
            // This reads the current target, so it has to come before the previous one is put
            // back.
            ok = SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), w * 4) == 0;
            SDL_SetRenderTarget(sdl, previous);
            renderer_.setWindow(window);
        }
    }
    if (!ok) {
        std::fprintf(stderr, "photo: the screen could not be read (%s)\n", SDL_GetError());
        return false;
    }
    // The caller's image changes only on success; a failed capture leaves it as it was.
    out = std::move(image);
    return true;
}

// Takes a surface of kTextureFormat.
std::shared_ptr<const Texture> SdlCamera::upload(SDL_Surface* pixels, const std::string& name, bool opaque) {
    SDL_Texture* tex = uploadSurface(renderer_.sdl(), pixels);
    const Size size{static_cast<float>(pixels->w), static_cast<float>(pixels->h)};
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    // Lets an alpha draw at full opacity copy the picture instead of blending it.
    if (opaque) markOpaque(tex);
    auto* texture = new Texture{name, size, {{0, 0}, size}, tex, false};
    return std::shared_ptr<const Texture>(texture, [](const Texture* t) {
        SDL_DestroyTexture(static_cast<SDL_Texture*>(t->handle));
        delete t;
    });
}

std::shared_ptr<const Texture> SdlCamera::textureOf(const Image& image) {
    if (image.empty()) return nullptr;
    // Borrows the image's bytes; the conversion below makes the copy that is uploaded.
    SDL_Surface* wrapped = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                              image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!wrapped) return nullptr;
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(wrapped, kTextureFormat, 0);
    SDL_FreeSurface(wrapped);
    if (!pixels) return nullptr;
    auto texture = upload(pixels, "photo", true);  // a screen is opaque
    SDL_FreeSurface(pixels);
    return texture;
}

std::shared_ptr<const Texture> SdlCamera::loadPhoto(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return nullptr;
    // Asked before the conversion, whose format has alpha. A palette format reports none even when
    // its entries carry some, so a paletted picture is not marked opaque.
    const bool opaque = !SDL_ISPIXELFORMAT_ALPHA(loaded->format->format) && !loaded->format->palette;
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, kTextureFormat, 0);
    SDL_FreeSurface(loaded);
    if (!pixels) return nullptr;
    auto texture = upload(pixels, path, opaque);
    SDL_FreeSurface(pixels);
    return texture;
}

}  // namespace engine::sdl
