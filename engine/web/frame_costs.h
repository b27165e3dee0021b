#pragma once
// The last frames' costs in milliseconds, kept in a fixed ring so measuring allocates nothing.
#include <array>
#include <cstddef>

namespace engine::web {

class FrameCosts {
public:
    static constexpr size_t kCapacity = 4096;
    void add(double ms) {
        costs_[next_] = ms;
        next_ = (next_ + 1) % kCapacity;
        if (count_ < kCapacity) ++count_;
    }
    void clear() { count_ = next_ = 0; }
    size_t count() const { return count_; }
    // The i-th of the kept costs, oldest first.
    double at(size_t i) const { return costs_[(next_ + kCapacity - count_ + i) % kCapacity]; }

private:
    std::array<double, kCapacity> costs_{};
    size_t next_ = 0;
    size_t count_ = 0;
};

}  // namespace engine::web
