#include "engine/core/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/core/texture.h"

namespace engine {

namespace {

bool sameAffine(const Affine& x, const Affine& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

// A box of output pixels around a shape, rounded out by `margin` pixels.
PixelBox boxAround(const Point (&corners)[4], float margin, const OutputMapping& out) {
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Point& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Not finite, or far outside: the whole output, which is always safe.
    if (!(minX >= -1e6f && maxX <= 1e6f && minY >= -1e6f && maxY <= 1e6f)) return {0, 0, out.width, out.height};
    PixelBox b{static_cast<int>(std::floor(minX - margin)), static_cast<int>(std::floor(minY - margin)),
               static_cast<int>(std::ceil(maxX + margin)), static_cast<int>(std::ceil(maxY + margin))};
    return b.intersected({0, 0, out.width, out.height});
}

// Boxes gathered into a few: two are merged when their union wastes little of what it covers.
class DamageBuilder {
public:
    explicit DamageBuilder(const OutputMapping& out) : out_(out) {}

    void add(const PixelBox& box) {
        if (!box.empty()) insert(box);
    }

    Damage finish() {
        while (count_ > Damage::kMaxBoxes) mergeCheapestPair();
        Damage d;
        int64_t total = 0;
        for (int i = 0; i < count_; ++i) {
            d.boxes[d.count++] = boxes_[i];
            total += boxes_[i].area();
        }
        // Most of the output: one whole redraw costs less than several clipped ones.
        if (total * 10 >= int64_t{out_.width} * out_.height * kWholeTenths) d = wholeDamage();
        return d;
    }

private:
    static constexpr int kWork = 8;            // boxes kept while gathering
    static constexpr int64_t kSlackPixels = 4096;  // merged anyway: a clipped pass costs about that
    static constexpr int kWholeTenths = 7;

    Damage wholeDamage() const {
        Damage d;
        d.whole = true;
        return d;
    }

    static int64_t covered(const PixelBox& a, const PixelBox& b) {
        return a.area() + b.area() - a.intersected(b).area();
    }
    static int64_t waste(const PixelBox& a, const PixelBox& b) { return a.united(b).area() - covered(a, b); }
    static bool worthMerging(const PixelBox& a, const PixelBox& b) {
        return waste(a, b) <= std::max(kSlackPixels, covered(a, b) / 4);
    }

    // Into the box it is worth merging with (the union again, until none), or a box of its own.
    void insert(PixelBox box) {
        for (int i = 0; i < count_;) {
            if (worthMerging(boxes_[i], box)) {
                box = box.united(boxes_[i]);
                boxes_[i] = boxes_[--count_];
                i = 0;
            } else {
                ++i;
            }
        }
        boxes_[count_++] = box;
        if (count_ > kWork) mergeCheapestPair();
    }

    void mergeCheapestPair() {
        int bi = 0, bj = 1;
        int64_t best = -1;
        for (int i = 0; i < count_; ++i)
            for (int j = i + 1; j < count_; ++j) {
                int64_t w = waste(boxes_[i], boxes_[j]);
                if (best < 0 || w < best) {
                    best = w;
                    bi = i;
                    bj = j;
                }
            }
        PixelBox merged = boxes_[bi].united(boxes_[bj]);
        boxes_[bj] = boxes_[--count_];
        boxes_[bi] = boxes_[--count_];
        insert(merged);
    }

    const OutputMapping& out_;
    PixelBox boxes_[kWork + 1];
    int count_ = 0;
};

// How far the draws that found a command in the other list may look ahead for it.
constexpr size_t kLookAhead = 8;

}  // namespace

PixelBox PixelBox::united(const PixelBox& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

PixelBox PixelBox::intersected(const PixelBox& o) const {
    PixelBox b{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    return b.empty() ? PixelBox{} : b;
}

bool OutputMapping::operator==(const OutputMapping& o) const {
    return width == o.width && height == o.height && sameAffine(toPixels, o.toPixels);
}

int64_t Damage::area(const OutputMapping& output) const {
    if (whole) return int64_t{output.width} * output.height;
    int64_t total = 0;
    for (int i = 0; i < count; ++i) total += boxes[i].area();
    return total;
}

bool DrawList::Command::operator==(const Command& o) const {
    // A texture compares by its serial: another picture may since live at the same address.
    return serial == o.serial && (draw.texture == nullptr) == (o.draw.texture == nullptr) &&
           draw.source == o.draw.source && sameAffine(draw.toCanvas, o.draw.toCanvas) && draw.tint == o.draw.tint &&
           draw.opacity == o.draw.opacity && draw.blend == o.draw.blend && rect == o.rect && color == o.color;
}

void DrawList::clear(const OutputMapping& output) {
    commands_.clear();
    output_ = output;
}

void DrawList::drawTexture(const TextureDraw& draw) {
    Command c;
    c.draw = draw;
    c.serial = draw.texture ? draw.texture->serial : 0;
    if (draw.texture && draw.opacity > 0 && output_.width > 0) {
        // The part of the stored pixels drawn, as the renderer takes it.
        const Texture& t = *draw.texture;
        Rect trim = t.trim.size.width > 0 ? t.trim : Rect{{0, 0}, t.size};
        float x0 = std::max(draw.source.minX(), trim.minX()), x1 = std::min(draw.source.maxX(), trim.maxX());
        float y0 = std::max(draw.source.minY(), trim.minY()), y1 = std::min(draw.source.maxY(), trim.maxY());
        if (x1 > x0 && y1 > y0) {
            Affine m = output_.toPixels * draw.toCanvas;
            Point corners[4] = {m.apply({x0, y0}), m.apply({x1, y0}), m.apply({x0, y1}), m.apply({x1, y1})};
            // Edges of the part are rounded to whole texels (up to half a texel out) and to pixels.
            float texel = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
            c.box = boxAround(corners, 2 + texel / 2, output_);
        }
    }
    commands_.push_back(c);
}

void DrawList::fillRect(const Rect& canvasRect, Color4 color) {
    Command c;
    c.rect = canvasRect;
    c.color = color;
    if (color.a > 0 && output_.width > 0) {
        const Affine& m = output_.toPixels;
        Point corners[4] = {m.apply({canvasRect.minX(), canvasRect.minY()}), m.apply({canvasRect.maxX(), canvasRect.minY()}),
                            m.apply({canvasRect.minX(), canvasRect.maxY()}), m.apply({canvasRect.maxX(), canvasRect.maxY()})};
        c.box = boxAround(corners, 1, output_);
    }
    commands_.push_back(c);
}

Damage DrawList::damageSince(const DrawList& shown) const {
    if (output_.width <= 0 || output_.height <= 0 || !(output_ == shown.output_)) {
        Damage d;
        d.whole = true;
        return d;
    }
    DamageBuilder damage(output_);
    const std::vector<Command>& was = shown.commands_;
    const std::vector<Command>& now = commands_;
    // The common start and end, then the middle matched in order, looking a few draws ahead for
    // one that was inserted or removed. Any matching in order is sound; the closer it finds what
    // stayed, the less is damaged.
    size_t start = 0;
    while (start < was.size() && start < now.size() && was[start] == now[start]) ++start;
    size_t wasEnd = was.size(), nowEnd = now.size();
    while (wasEnd > start && nowEnd > start && was[wasEnd - 1] == now[nowEnd - 1]) {
        --wasEnd;
        --nowEnd;
    }
    size_t i = start, j = start;
    while (i < wasEnd && j < nowEnd) {
        if (was[i] == now[j]) {
            ++i;
            ++j;
            continue;
        }
        size_t k = 1;
        for (; k <= kLookAhead; ++k) {
            if (j + k < nowEnd && was[i] == now[j + k]) {  // drawn anew before it
                for (size_t n = j; n < j + k; ++n) damage.add(now[n].box);
                j += k;
                break;
            }
            if (i + k < wasEnd && was[i + k] == now[j]) {  // no longer drawn before it
                for (size_t n = i; n < i + k; ++n) damage.add(was[n].box);
                i += k;
                break;
            }
        }
        if (k > kLookAhead) {  // changed in place
            damage.add(was[i++].box);
            damage.add(now[j++].box);
        }
    }
    for (; i < wasEnd; ++i) damage.add(was[i].box);
    for (; j < nowEnd; ++j) damage.add(now[j].box);
    return damage.finish();
}

void DrawList::play(Renderer& renderer, const Command& c) const {
    if (c.draw.texture) {
        renderer.drawTexture(c.draw);
    } else {
        renderer.fillRect(c.rect, c.color);
    }
}

void DrawList::replay(Renderer& renderer) const {
    for (const Command& c : commands_) play(renderer, c);
}

void DrawList::replay(Renderer& renderer, const PixelBox& area) const {
    for (const Command& c : commands_)
        if (c.box.intersects(area)) play(renderer, c);
}

void DrawList::replayLastFirst(Renderer& renderer, const PixelBox* area) const {
    for (auto c = commands_.rbegin(); c != commands_.rend(); ++c)
        if (!area || c->box.intersects(*area)) play(renderer, *c);
}

}  // namespace engine
