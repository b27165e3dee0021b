#pragma once
// The Camera over the SDL renderer: a photo is the scene drawn once more, without the nodes left
// out, into a picture of the canvas's size (the headless surface itself, or a target texture
// when the renderer draws into a window of another size), then read back.
#include <SDL.h>

#include "engine/services/album.h"

namespace engine::sdl {

class SdlRenderer;

class SdlCamera final : public Camera {
public:
    // `canvasSurface`: the headless target, already of the canvas's size; null for a window.
    SdlCamera(SdlRenderer& renderer, SDL_Surface* canvasSurface);
    ~SdlCamera() override;
    SdlCamera(const SdlCamera&) = delete;
    SdlCamera& operator=(const SdlCamera&) = delete;

    bool capture(Node& root, std::span<Node* const> leaveOut, Image& out) override;
    std::shared_ptr<const Texture> textureOf(const Image& image) override;
    std::shared_ptr<const Texture> loadPhoto(const std::string& path) override;

private:
    std::shared_ptr<const Texture> upload(SDL_Surface* surface, const std::string& name, bool opaque);
    SdlRenderer& renderer_;
    SDL_Surface* canvasSurface_;
    SDL_Texture* target_ = nullptr;  // made on the first photo in a window
};

}  // namespace engine::sdl
