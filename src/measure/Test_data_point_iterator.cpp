#include "measure/Test_data_point_iterator.h"

#include <algorithm>

TestDataPointIterator::TestDataPointIterator(const TestPointList& points, uint32_t recordPeriod,
                                             uint32_t viewPeriod, int32_t measurePeriod)
    : points_(points), pos_(points.end())
{
    const uint32_t measure = static_cast<uint32_t>(std::max<int32_t>(measurePeriod, 100));
    const uint32_t record = std::max({recordPeriod, uint32_t{100}, measure});
    const uint32_t view = std::max(viewPeriod, record);
    step_ = view / measure;
}

const TestPoint_2* TestDataPointIterator::First()
{
    pos_ = points_.begin();
    current_ = pos_ != points_.end();
    return current_ ? &*pos_ : nullptr;
}

const TestPoint_2* TestDataPointIterator::Next()
{
    if (!current_)
        return nullptr;
    const uint32_t from = pos_->Tick;
    for (++pos_; pos_ != points_.end(); ++pos_)
        if (pos_->Tick - from >= step_)
            return &*pos_;
    current_ = false;
    return nullptr;
}

int TestDataPointIterator::Count() const
{
    if (points_.empty())
        return 0;
    int count = 1;
    uint32_t from = points_.front().Tick;
    for (auto it = points_.begin() + 1; it != points_.end(); ++it)
        if (it->Tick - from >= step_) {
            ++count;
            from = it->Tick;
        }
    return count;
}

const TestPoint_2* TestDataPointIterator::Seek(int n)
{
    if (n < 0)
        return nullptr;
    const TestPoint_2* p = First();
    for (int i = 0; i < n && p != nullptr; ++i)
        p = Next();
    return p;
}
