#pragma once
#include <cstddef>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "foundation/Test_point_2.h"

// The highest force of each block of kBlock consecutive points of a point list, a force that is no
// number left out (minus infinity for a block without another), so that the highest force of a
// long list is found by reading only the blocks that can hold it.
class ForceBlockMaxima {
public:
    static constexpr std::size_t kBlock = 4096;

    ForceBlockMaxima() = default;
    ForceBlockMaxima(const ForceBlockMaxima&) = default;
    ForceBlockMaxima& operator=(const ForceBlockMaxima&) = default;
    // The one moved from sums up no point, as the point list moved from holds none.
    ForceBlockMaxima(ForceBlockMaxima&& other) noexcept
        : maxima_(std::move(other.maxima_)), count_(std::exchange(other.count_, 0))
    {
    }
    ForceBlockMaxima& operator=(ForceBlockMaxima&& other) noexcept
    {
        if (this != &other) {
            maxima_.swap(other.maxima_);
            other.maxima_.clear();
            count_ = std::exchange(other.count_, 0);
        }
        return *this;
    }

    void Clear()
    {
        maxima_.clear();
        count_ = 0;
    }
    // Points summed up so far.
    std::size_t Count() const { return count_; }
    // The highest force of block b, which must be whole or the last one.
    float Block(std::size_t b) const { return maxima_[b]; }

    void Add(const TestPoint_2& point)
    {
        if (count_++ % kBlock == 0)
            maxima_.push_back(kNone);
        float& high = maxima_.back();
        high = point.Force > high ? point.Force : high;
    }
    // The n points stored one after another from p, following those summed up so far.
    void Add(const TestPoint_2* p, std::size_t n)
    {
        while (n > 0) {
            const std::size_t in = count_ % kBlock;
            if (in == 0)
                maxima_.push_back(kNone);
            const std::size_t m = n < kBlock - in ? n : kBlock - in;
            const float high = Highest(p, m);
            maxima_.back() = high > maxima_.back() ? high : maxima_.back();
            count_ += m;
            p += m;
            n -= m;
        }
    }
    // Forgets every block from the one of point n on; the points from Count() on are to be added again.
    void Truncate(std::size_t n)
    {
        if (n >= count_)
            return;
        maxima_.resize(n / kBlock);
        count_ = n / kBlock * kBlock;
    }
    void Swap(ForceBlockMaxima& other)
    {
        maxima_.swap(other.maxima_);
        std::swap(count_, other.count_);
    }

    // The highest force of the n points stored one after another from p, minus infinity when none is
    // a number: whole points four at a time in four maxima side by side, so that no comparison waits
    // for the one before it; the force is lane 1 of each. The highest is the same in any order.
    static float Highest(const TestPoint_2* p, std::size_t n)
    {
        static_assert(sizeof(TestPoint_2) == 4 * sizeof(float) && offsetof(TestPoint_2, Force) == sizeof(float));
        using Lanes = float __attribute__((vector_size(16)));
        const auto load = [](const TestPoint_2* point) {
            Lanes v;
            std::memcpy(&v, point, sizeof v);
            return v;
        };
        const auto max = [](Lanes a, Lanes b) { return a > b ? a : b; };
        // Four named maxima, not an array: so they stay in registers.
        Lanes h0 = Lanes{} + kNone, h1 = h0, h2 = h0, h3 = h0;
        std::size_t at = 0;
        for (; at + 4 <= n; at += 4) {
            h0 = max(load(p + at), h0);
            h1 = max(load(p + at + 1), h1);
            h2 = max(load(p + at + 2), h2);
            h3 = max(load(p + at + 3), h3);
        }
        for (; at < n; ++at)
            h0 = max(load(p + at), h0);
        const Lanes h = max(max(h0, h1), max(h2, h3));
        return h[1];
    }

private:
    static constexpr float kNone = -std::numeric_limits<float>::infinity();

    std::vector<float> maxima_;
    std::size_t count_ = 0;
};
