#pragma once
// Photos of what the child made: the album that keeps them and the camera that takes them.
// The album keeps each photo as a picture file and a row in the settings store's file; the camera
// draws the running scene into a picture and shows pictures taken before.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Node;
struct Texture;

// Pixels, rows from the top, four bytes each: red, green, blue, alpha.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    bool empty() const { return width <= 0 || height <= 0; }
};

struct Photo {
    int64_t id = 0;
    int32_t section = 0;  // which activity it was taken in, as the game numbers them
    int64_t takenAt = 0;  // seconds since 1970
};

class Album {
public:
    static constexpr int kCapacity = 120;
    virtual ~Album() = default;

    // Photos kept, and those still on their way to the disk.
    virtual int count() = 0;
    bool isFull() { return count() >= kCapacity; }
    // Keeps a photo; its encoding and writing happen off the frame loop. False when full.
    virtual bool add(Image picture, int32_t section) = 0;
    // Newest first. Waits for photos still on their way.
    virtual std::vector<Photo> photos() = 0;
    virtual bool remove(int64_t id) = 0;
    virtual std::string photoPath(int64_t id) const = 0;
    virtual std::string thumbnailPath(int64_t id) const = 0;
    // A copy where the user keeps pictures (desktops). Returns where it went, or "" with a reason.
    virtual bool canExport() const { return false; }
    virtual std::string exportCopy(int64_t id, std::string& error) {
        error = "saving a copy is not offered here";
        return {};
    }
};

class Camera {
public:
    virtual ~Camera() = default;
    // Draws `root` as the screen would show it, without the nodes left out, at the canvas's size.
    virtual bool capture(Node& root, std::span<Node* const> leaveOut, Image& out) = 0;
    // A picture just taken as a texture (the copy that flies into the camera button).
    virtual std::shared_ptr<const Texture> textureOf(const Image& image) = 0;
    // A picture file as a texture; null for a missing or damaged file.
    virtual std::shared_ptr<const Texture> loadPhoto(const std::string& path) = 0;
};

}  // namespace engine
