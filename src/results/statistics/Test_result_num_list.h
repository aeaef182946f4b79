#pragma once
#include <vector>

// One number per row of a series grid: the position of the test the row shows, or -1 for title,
// group and statistics rows.
class TestResultNumList {
public:
    TestResultNumList() = default;

    void Clear() { numbers_.clear(); }
    int GetCount() const { return static_cast<int>(numbers_.size()); }
    void Add(int n) { numbers_.push_back(n); }
    // Nothing when count <= 0.
    void AddRepeated(int n, int count);
    void AddAll(const TestResultNumList& other);
    // -1 outside 0..count-1.
    int Get(int position) const;
    // The first position holding n; -1 for a negative n (even a stored one) or an absent one.
    int IndexOf(int n) const;
    // The largest number at positions first..last (both included), -1 when none is above -1;
    // the Below form takes only numbers smaller than limit.
    int MaxInRange(int first, int last) const;
    int MaxInRangeBelow(int first, int last, int limit) const;

private:
    template <class Take>
    int MaxOf(int first, int last, Take take) const;

    std::vector<int> numbers_;
};
