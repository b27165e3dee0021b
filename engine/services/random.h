#pragma once
// The game's one random source.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    // The generator keeps the seed's low 32 bits wherever its word is wider (as on a desktop);
    // where it is 32 bits (the web) the cast keeps the same ones.
    explicit Random(uint64_t seed = 1) : gen_(static_cast<std::mt19937::result_type>(seed)) {}
    void seed(uint64_t s) { gen_.seed(static_cast<std::mt19937::result_type>(s)); }
    // Like the C library's rand(): 0 .. 2^31 - 1.
    int32_t rand() { return static_cast<int32_t>(gen_() & 0x7fffffffu); }
    // Like arc4random(): any 32-bit value.
    uint32_t arc4random() { return static_cast<uint32_t>(gen_()); }

private:
    std::mt19937 gen_;
};

}  // namespace engine
