/*
 * Stores one int per grid row in a vector. Reads outside the stored range answer -1, and the range
 * maxima share one loop that skips values failing a predicate.
 */
#include "results/statistics/Test_result_num_list.h"

#include <algorithm>

void TestResultNumList::AddRepeated(int n, int count)
{
    if (count > 0)
        numbers_.insert(numbers_.end(), static_cast<std::size_t>(count), n);
}

void TestResultNumList::AddAll(const TestResultNumList& other)
{
    // Copying first keeps the inserted range from being the vector that is growing when AddAll is
    // called with this list itself.
    const std::vector<int> copy = other.numbers_;  // the other list may be this one
    numbers_.insert(numbers_.end(), copy.begin(), copy.end());
}

int TestResultNumList::Get(int position) const
{
    return position >= 0 && position < GetCount() ? numbers_[static_cast<std::size_t>(position)] : -1;
}

int TestResultNumList::IndexOf(int n) const
{
    if (n < 0)
        return -1;
    const auto it = std::find(numbers_.begin(), numbers_.end(), n);
    return it == numbers_.end() ? -1 : static_cast<int>(it - numbers_.begin());
}

int TestResultNumList::MaxInRange(int first, int last) const
{
    return MaxOf(first, last, [](int) { return true; });
}

int TestResultNumList::MaxInRangeBelow(int first, int last, int limit) const
{
    return MaxOf(first, last, [limit](int n) { return n < limit; });
}

template <class Take>
int TestResultNumList::MaxOf(int first, int last, Take take) const
{
    int result = -1;
    // first is raised to 0 and the loop stops at the last stored position, so out-of-range bounds
    // shrink the range instead of failing. result starts at -1, so -1 rows never count. For
    // example, numbers -1, 4, -1, 7 over 0..3 with limit 7 give 4.
    for (int p = std::max(first, 0); p <= last && p < GetCount(); ++p) {
        const int n = numbers_[static_cast<std::size_t>(p)];
        if (n > result && take(n))
            result = n;
    }
    return result;
}
