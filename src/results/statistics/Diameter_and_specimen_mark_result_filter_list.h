#pragma once
#include <string>
#include <deque>

#include "results/statistics/Diameter_and_specimen_mark_result_filter.h"

// The wire groups of a series in the order of their first test.
class DiameterAndSpecimenMarkResultFilterList {
public:
    DiameterAndSpecimenMarkResultFilterList() = default;

    void Clear() { filters_.clear(); }
    int GetCount() const { return static_cast<int>(filters_.size()); }
    // Appends a group without looking for the same pair.
    void Add(const DiameterSpecimenStrParams& diameter, const std::string& specimenMark);
    bool Contains(const DiameterSpecimenStrParams& diameter, const std::string& specimenMark) const;
    // Null outside 0..count-1.
    const DiameterAndSpecimenMarkResultFilter* Get(int position) const;

private:
    std::deque<DiameterAndSpecimenMarkResultFilter> filters_;  // pointers from Get survive Add
};
