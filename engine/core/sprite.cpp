/*
 * Turns pictures, text and bars into TextureDraw requests for the renderer. Each class sets its
 * content size from the image it holds, so anchors and bounding boxes follow a change of picture
 * or text. Pictures are looked up by name through the director and held by plain pointer, while a
 * label shares ownership of the image rendered for it. Without a director or the needed service
 * the nodes still work in the tree but draw nothing.
 */
#include "engine/core/sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/director.h"
#include "engine/core/renderer.h"

namespace engine {

namespace {

const Texture* loadTexture(std::string_view file) {
    if (!Director::exists() || !Director::get().services().textures) return nullptr;
    return Director::get().services().textures->texture(file);
}

// The transform that maps a picture's local points with flips applied about its centre.
Affine flipped(const Affine& world, Size size, bool flipX, bool flipY) {
    if (!flipX && !flipY) return world;
    // A mirrored axis is negated and moved back by its full length: at width 100, x = 30 goes to
    // 100 - 30 = 70, so the picture keeps its place.
    Affine f{flipX ? -1.0f : 1.0f, 0, 0, flipY ? -1.0f : 1.0f, flipX ? size.width : 0,
             flipY ? size.height : 0};
    // On the right of world, so the flip happens in the picture's own space before any rotation or
    // scale.
    return world * f;
}

}  // namespace

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

std::unique_ptr<Sprite> Sprite::create(std::string_view file) {
    auto s = std::make_unique<Sprite>();
    s->setTexture(file);
    return s;
}

std::unique_ptr<Sprite> Sprite::createWithTexture(const Texture* texture) {
    auto s = std::make_unique<Sprite>();
    s->setTexture(texture);
    return s;
}

void Sprite::setTexture(std::string_view file) { setTexture(loadTexture(file)); }

void Sprite::setTexture(const Texture* texture) {
    texture_ = texture;
    // The anchor is a fraction of this size, so a picture of another size still sits with its
    // anchor on the node's position.
    setContentSize(texture ? texture->size : Size{});
}

void Sprite::draw(Renderer& renderer, const Affine& world, uint8_t opacity) {
    if (!texture_) return;
    TextureDraw d;
    d.texture = texture_;
    d.source = {{0, 0}, texture_->size};
    d.toCanvas = flipped(world, texture_->size, isFlipX(), isFlipY());
    d.tint = color();
    d.opacity = opacity;
    renderer.drawTexture(d);
}

Label::Label() { setAnchorPoint({0.5f, 0.5f}); }

std::unique_ptr<Label> Label::create(std::string_view text, std::string_view font, float size) {
    auto l = std::make_unique<Label>();
    // Fields are filled directly rather than through the setters, so the text is rendered once.
    l->text_ = text;
    l->style_ = {std::string(font), size};
    l->render();
    return l;
}

void Label::setString(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    render();
}

void Label::setFont(std::string_view font, float size) {
    TextStyle s{std::string(font), size};
    if (s == style_) return;
    style_ = std::move(s);
    render();
}

void Label::setMaxWidth(float points) {
    if (points == maxWidth_) return;
    maxWidth_ = points;
    // The limit changes only the drawing scale, so the rendered image is kept.
    fit();
}

void Label::render() {
    // Dropped first, so that without a text service the label ends up empty instead of showing its
    // old text.
    image_.reset();
    if (Director::exists() && Director::get().services().text)
        image_ = Director::get().services().text->renderText(style_, text_);
    fit();
}

void Label::fit() {
    const Size size = image_ ? image_->size : Size{};
    // Only shrinks: an image 300 wide with a limit of 200 gets 2/3, and one 150 wide keeps 1.
    // Height shrinks by the same factor, keeping the proportions.
    fitScale_ = (maxWidth_ > 0 && size.width > maxWidth_) ? maxWidth_ / size.width : 1;
    setContentSize({size.width * fitScale_, size.height * fitScale_});
}

void Label::draw(Renderer& renderer, const Affine& world, uint8_t opacity) {
    if (!image_ || !image_->handle) return;
    TextureDraw d;
    d.texture = image_.get();
    d.source = {{0, 0}, image_->size};
    // The source stays the full image, so the shrinking has to happen here, with the same factor
    // fit() used for the content size.
    d.toCanvas = world * Affine{fitScale_, 0, 0, fitScale_, 0, 0};
    d.tint = color();
    d.opacity = opacity;
    renderer.drawTexture(d);
}

ProgressBar::ProgressBar() { setAnchorPoint({0.5f, 0.5f}); }

std::unique_ptr<ProgressBar> ProgressBar::create(std::string_view file) {
    auto b = std::make_unique<ProgressBar>();
    b->texture_ = loadTexture(file);
    b->setContentSize(b->texture_ ? b->texture_->size : Size{});
    return b;
}

// The clamp keeps alpha in visibleRect within 0..1, so a rate and mid-point within 0..1 never
// reach outside the picture.
void ProgressBar::setPercentage(float percent) { percent_ = std::clamp(percent, 0.0f, 100.0f); }

// For a 200 x 20 picture at 25 percent with rate (1, 0), sx is 0.25 and sy is 1, so the part shown
// is 50 x 20. Mid-point x = 0 puts it at x = 0; 0.5 gives ox = 0.375 and puts it at x = 75.
Rect ProgressBar::visibleRect() const {
    Size full = contentSize();
    float alpha = percent_ / 100.0f;
    // Per axis: a growing axis shows alpha of the picture, a fixed one all of it; the shown part
    // sits about the mid-point, so (0, y) grows from the left edge.
    float sx = 1 - rate_.x + rate_.x * alpha;
    float sy = 1 - rate_.y + rate_.y * alpha;
    float ox = midpoint_.x * (1 - sx);
    float oy = midpoint_.y * (1 - sy);
    return {{ox * full.width, oy * full.height}, {sx * full.width, sy * full.height}};
}

void ProgressBar::draw(Renderer& renderer, const Affine& world, uint8_t opacity) {
    if (!texture_) return;
    Rect shown = visibleRect();
    if (shown.size.width <= 0 || shown.size.height <= 0) return;
    TextureDraw d;
    d.texture = texture_;
    d.source = shown;
    // The source rectangle already says where in the picture the part lies, so world needs no
    // shift and the revealed pixels stay still as the bar grows.
    d.toCanvas = world;
    d.tint = color();
    d.opacity = opacity;
    renderer.drawTexture(d);
}

// The parent must not be null and owns the sprite; the returned pointer only observes it.
Sprite* addSprite(Node* parent, std::string_view file, Point at, int z, Visibility visibility) {
    auto sprite = Sprite::create(file);
    sprite->setPosition(at);
    if (visibility == Visibility::Hidden) sprite->setVisible(false);
    return parent->addChild(std::move(sprite), z);
}

}  // namespace engine
