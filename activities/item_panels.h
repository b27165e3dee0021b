#pragma once
// Item rows, price tags and unlock keys as one piece: category buttons each open a panel of six
// item buttons, with price tags over the items still locked. A touched locked item opens the
// frame's coin store; a free or bought one sends a flying copy, and once it lands the scene puts
// the item on. One choice at a time; the finish button comes once every category has been
// applied. A scene holds one ItemPanels, hands it a constexpr ItemPanelsLayout, and answers the
// two questions of an ItemChoice: what a copy shows and how a choice is put on.
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "activities/activity_frame.h"
#include "engine/core/geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

std::string numbered(std::string_view prefix, int n);  // prefix + n + ".png"

// Every point of a row moved by the same offset.
template <std::size_t N>
constexpr std::array<engine::Point, N> shifted(std::array<engine::Point, N> points, engine::Point by) {
    for (engine::Point& p : points) p = p + by;
    return points;
}

enum class CopyMotion {
    FadeInPlace,   // the copy fades in where it lands
    GrowFromSlot,  // the copy grows from the touched slot while it flies to where it lands
};

// A flying copy as built: its first picture and where it waits.
struct ItemCopy {
    std::string_view picture;  // empty: the copy is not built
    engine::Point at;
};

// How a button comes home in an intro: a move, then a bump there and back.
struct Arrival {
    std::string_view sound;
    float arriveSec;
    engine::Point bump;
    float bumpSec;
};

// One category of a panel: its button, its six items and the copy they send.
struct PanelCategory {
    std::string_view button;      // the category button's picture; empty: no such category
    engine::Point rest;           // where the button comes home
    engine::Point waitOffset;     // it is built this far from home, for an intro to bring it in
    std::string_view itemPrefix;  // item button n: prefix + n + ".png"
    int copy;                     // the flying copy an item sends
    engine::Point landAt;         // where that copy lands
    // Items that are bare pieces of the art, not cards, are drawn smaller and higher in their slot,
    // clear of the price tag's band; they still answer over the whole slot.
    float itemScale = 1;
    engine::Point itemLift{};
};

// A scene's panels, one row a category. What is left out is what most scenes have: buttons under
// items under tags, no backdrop, copies that grow from their item's slot for a second, the usual
// click.
struct ItemPanelsLayout {
    std::array<PanelCategory, kCategoryCount> categories{};
    bool answersAtRest = false;  // a button's hit area is its box at rest, taken once; else where it is drawn
    int categoryZ = 7;

    // Every category's items stand on the same six slots.
    SlotPoints itemAt{};
    int itemZ = 8;
    int priceTagZ = 20;

    // What stands behind an open panel; none when empty.
    std::string_view backdrop{};
    engine::Point backdropAt{};
    int backdropZ = 0;

    CopyMotion motion = CopyMotion::GrowFromSlot;
    float copySec = 1.0f;
    std::array<ItemCopy, 2> copies{};
    int copyZ = 0;
    SlotPoints flyFrom = itemAt;  // GrowFromSlot: where the copy of each slot sets off

    std::string_view click = "m_click.mp3";  // a category opened, an item touched

    constexpr int categoryCount() const {
        int n = 0;
        while (n < kCategoryCount && !categories[n].button.empty()) ++n;
        return n;
    }
    // Every category sends a copy that is built: worth a static_assert beside each table.
    constexpr bool sendsBuiltCopies() const {
        for (int c = 0; c < categoryCount(); ++c) {
            const int k = categories[c].copy;
            if (k < 0 || k >= static_cast<int>(copies.size()) || copies[k].picture.empty()) return false;
        }
        return true;
    }
};

// The scene's part of a choice.
struct ItemChoice {
    // The picture the copy of item `slot` (0..5) of `category` carries.
    std::function<std::string(int category, int slot)> copyPicture{};
    // The copy has landed and is hidden: put the item on.
    std::function<void(int category, int slot)> applyItem{};
};

class ItemPanels {
public:
    // The panels' nodes go into `scene`; locks, tags, the coin store and the busy flag are the frame's.
    ItemPanels(ActivityFrame& frame, engine::Node& scene, const ItemPanelsLayout& layout, ItemChoice choice);

    // --- Building, each where the scene's drawing order wants it ------------------------------
    void buildBackdrop();
    void buildCopies();
    // The category buttons, the item buttons and the price tags over them.
    void buildButtons();

    // --- Intros ---------------------------------------------------------------------------------
    static void bringIn(engine::Sprite* sprite, engine::Point to, const Arrival& arrival);
    // The category buttons come home one by one, `betweenSec` apart; touches stay live.
    void bringInOneByOne(const Arrival& arrival, float betweenSec, float tailSec);
    int introCounter() const { return introCounter_; }  // the last button sent home, -1 before

    // Opens a category or chooses an item of the open one, unless the frame is busy.
    void touchBegan(engine::Point at);

    // --- What tests look at ---------------------------------------------------------------------
    engine::Sprite* categoryButton(int c) const { return categoryButtons_[category(c)]; }
    engine::Rect categoryArea(int c) const { return restAreas_[category(c)]; }
    engine::Sprite* itemButton(int c, int slot) const;
    engine::Sprite* flyingCopy(int k = 0) const;
    engine::Sprite* backdrop() const { return backdrop_; }
    bool isOpen(int c) const { return open_[category(c)]; }
    bool isApplied(int c) const { return applied_[category(c)]; }
    int chosen(int c) const { return chosen_[category(c)]; }

private:
    static std::size_t category(int c);  // checked
    bool hitsCategory(int c, engine::Point at) const;
    engine::Rect itemArea(int c, int slot) const;  // the slot's square, however the item is drawn
    void open(int c);
    void closeAll();
    void choose(int slot);
    void sendCopy(int slot);
    void landed();

    ActivityFrame& frame_;
    engine::Node& scene_;
    const ItemPanelsLayout& layout_;
    const ItemChoice choice_;
    const int categories_;

    engine::Sprite* backdrop_ = nullptr;
    std::array<engine::Sprite*, 2> copies_{};
    std::array<engine::Sprite*, kCategoryCount> categoryButtons_{};
    std::array<engine::Rect, kCategoryCount> restAreas_{};
    std::array<std::array<engine::Sprite*, kSlotCount>, kCategoryCount> items_{};

    std::array<bool, kCategoryCount> open_{};
    std::array<bool, kCategoryCount> applied_{};
    std::array<int, kCategoryCount> chosen_{};
    int introCounter_ = -1;
};
