#pragma once
// Mini-game 1, turn the tiles: every tile of a grid shows one of a pair of animal pictures and a
// tap turns it to the other. A grid whose tiles all show the same picture is solved: one coin, and
// a new grid pops in, larger after the tenth. Played inside the round frame.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "minigames/round_frame.h"

namespace engine {
class Sprite;
}

class miniPlay1 : public engine::Layer {
public:
    // One tile of the pool; pictures are full names without ".png".
    struct Tile {
        std::string shown, other;
        engine::Sprite* sprite = nullptr;
        bool upright = true;  // showing the first picture of the pair
    };
    static constexpr int kPoolSize = 40;

    miniPlay1();
    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;

    const RoundFrame& round() const { return round_; }

    void gameStart();           // the first grid, 2 or 3 a side with three drawn tiles turned
    void MakeGrid(int size);    // the next grid: size 4 gives 2 or 3 a side, size 5 gives 3 or 4
    void randmCall(int lo, int hi);  // turns between lo and hi drawn tiles of the grid

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int variant() const { return variant_; }
    int animal() const { return animal_; }
    const Tile& tile(int index) const { return tiles_[index]; }  // column i, row j is j + i * rows()
    bool isSolved() const;

private:
    bool buildGame();
    int32_t finalScore() const;  // a little luck plus two a grid
    bool onTouchBegan(engine::Point at);
    void turn(Tile& tile);
    // Every tile of the grid to the pair's first picture, at its place for the grid's layout.
    void layOut(float bottomY);  // the grid centred across the screen, its first row at bottomY
    void turnToSecond(Tile& tile);
    void pickVariant();
    std::string picture(int n) const;  // picture n (1..6) of the animal, without ".png"

    RoundFrame round_;
    std::array<Tile, kPoolSize> tiles_{};
    int animal_ = 0;
    int variant_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    engine::Point spacing_;
};
