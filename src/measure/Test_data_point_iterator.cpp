/*
 * Walks a recorded point list keeping one point per step of ticks, the step being the view period
 * over the measure period after clamping. When the test says every point is visited, the walk
 * moves by raw index; otherwise it scans forward from each delivered point for the first whose
 * tick is at least one step further on. Count and Seek take the same two branches, so they agree
 * with what First and Next deliver.
 */
#include "measure/Test_data_point_iterator.h"

#include <algorithm>

#include "measure/Test_data.h"

uint32_t TestDataPointIterator::StepOf(uint32_t recordPeriod, uint32_t viewPeriod, int32_t measurePeriod)
{
    // Example: record 200, view 1000, measure 50 gives measure 100, record 200, view 1000, step
    // 10.
    const uint32_t measure = static_cast<uint32_t>(std::max<int32_t>(measurePeriod, 100));
    const uint32_t record = std::max({recordPeriod, uint32_t{100}, measure});
    const uint32_t view = std::max(viewPeriod, record);
    return view / measure;
}

TestDataPointIterator::TestDataPointIterator(const TestPointList& points, uint32_t recordPeriod,
                                             uint32_t viewPeriod, int32_t measurePeriod)
    : points_(points), pos_(points.end()), step_(StepOf(recordPeriod, viewPeriod, measurePeriod))
{
}

TestDataPointIterator::TestDataPointIterator(const TestData& data, uint32_t viewPeriod)
    : TestDataPointIterator(data.GetPoints(), data.RecordPeriod, viewPeriod, data.MeasurePeriod)
{
    everyPoint_ = data.WalkVisitsEveryPoint(viewPeriod);
}

// Next over a list whose ticks may advance by less than a step.
const TestPoint_2* TestDataPointIterator::NextByTick()
{
    // Called only while current_ is set, so pos_ is a valid point; the tick difference is
    // unsigned, so a tick lower than from wraps to a large value and is delivered.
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
    if (everyPoint_)
        return static_cast<int>(points_.size());
    // Mirrors NextByTick: the head counts, then each point at least step ticks after the last
    // counted one.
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
    if (everyPoint_)
        return StartAt(static_cast<size_t>(n));
    // Without raw indexing the n-th point is found by stepping, so this costs n Next calls.
    const TestPoint_2* p = First();
    for (int i = 0; i < n && p != nullptr; ++i)
        p = Next();
    return p;
}
