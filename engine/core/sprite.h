#pragma once
#include <memory>
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/texture.h"

namespace engine {

// A picture. Anchor (0.5, 0.5); content size from the picture.
class Sprite : public Node {
public:
    Sprite();
    // Picture by the game's name, through the director's texture cache.
    static std::unique_ptr<Sprite> create(std::string_view file);
    static std::unique_ptr<Sprite> createWithTexture(const Texture* texture);

    // Changes the picture and the content size, nothing else.
    void setTexture(std::string_view file);
    void setTexture(const Texture* texture);
    const Texture* texture() const { return texture_; }

    void draw(Renderer& renderer, const Affine& world, uint8_t opacity) override;
    void collectTextures(std::vector<const Texture*>& out) const override {
        if (texture_) out.push_back(texture_);
    }

private:
    const Texture* texture_ = nullptr;
};

// One line of text. Anchor (0.5, 0.5); content size from the rendered text.
class Label : public Node {
public:
    Label();
    static std::unique_ptr<Label> create(std::string_view text, std::string_view font, float size);

    void setString(std::string_view text);  // re-renders only when the text changes
    const std::string& string() const { return text_; }
    void setFont(std::string_view font, float size);
    const TextStyle& style() const { return style_; }
    // Text wider than this many points is drawn shrunk to fit it (and so is its content size);
    // 0, the default, never shrinks.
    void setMaxWidth(float points);
    float maxWidth() const { return maxWidth_; }

    void draw(Renderer& renderer, const Affine& world, uint8_t opacity) override;

private:
    void render();
    void fit();
    std::string text_;
    TextStyle style_;
    std::shared_ptr<const Texture> image_;
    float maxWidth_ = 0;
    float fitScale_ = 1;  // what the text is drawn at to stay within maxWidth_
};

// Reveals its picture from one edge by percentage (bar type).
class ProgressBar : public Node {
public:
    ProgressBar();
    static std::unique_ptr<ProgressBar> create(std::string_view file);

    // Where the bar grows from, in the picture's unit space: (0, y) fills from the left edge,
    // (x, 0) from the bottom.
    void setMidpoint(Point m) { midpoint_ = m; }
    Point midpoint() const { return midpoint_; }
    // Which axes grow with the percentage: (1, 0) horizontal only, (0, 1) vertical only.
    void setBarChangeRate(Point r) { rate_ = r; }
    Point barChangeRate() const { return rate_; }
    void setPercentage(float percent);  // 0..100
    float percentage() const { return percent_; }
    // The part of the picture shown now, in the picture's points (y up).
    Rect visibleRect() const;

    void draw(Renderer& renderer, const Affine& world, uint8_t opacity) override;
    void collectTextures(std::vector<const Texture*>& out) const override {
        if (texture_) out.push_back(texture_);
    }

private:
    const Texture* texture_ = nullptr;
    Point midpoint_{0.5f, 0.5f};
    Point rate_{1, 1};
    float percent_ = 0;
};

// Whether a node starts out drawn.
enum class Visibility { Shown, Hidden };

// A sprite of the picture at a point of its parent, added at z: how every screen builds.
Sprite* addSprite(Node* parent, std::string_view file, Point at, int z = 0, Visibility visibility = Visibility::Shown);

}  // namespace engine
