#pragma once
// The game's one random source.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) : gen_(seed) {}
    void seed(uint64_t s) { gen_.seed(s); }
    // Like the C library's rand(): 0 .. 2^31 - 1.
    int32_t rand() { return static_cast<int32_t>(gen_() & 0x7fffffffu); }
    // Like arc4random(): any 32-bit value.
    uint32_t arc4random() { return static_cast<uint32_t>(gen_()); }

private:
    std::mt19937 gen_;
};

}  // namespace engine
