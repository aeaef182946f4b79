/*
 * Hands out a fixed list of floats in order: GetFirst rewinds to the start, and GetNext returns
 * false once the list is used up.
 */
#pragma once
#include "foundation/Statistical_data.h"

#include <cstddef>
#include <vector>

// A value source over fixed values, for statistics tests.
class VectorStatData final : public IStatisticalData {
public:
    explicit VectorStatData(std::vector<float> values) : values_(std::move(values)) {}

    bool GetFirst(float& value) override
    {
        next_ = 0;
        return GetNext(value);
    }
    bool GetNext(float& value) override
    {
        if (next_ >= values_.size())
            return false;
        value = values_[next_++];
        return true;
    }

private:
    std::vector<float> values_;
    std::size_t next_ = 0;
};
