/*
 * Keeps a series' wire groups in a deque and looks them up by mark and diameter, using the same
 * comparisons the filters use.
 */
#include "results/statistics/Diameter_and_specimen_mark_result_filter_list.h"

#include <algorithm>

void DiameterAndSpecimenMarkResultFilterList::Add(const DiameterSpecimenStrParams& diameter,
                                                  const std::string& specimenMark)
{
    filters_.emplace_back(diameter, specimenMark);
}

bool DiameterAndSpecimenMarkResultFilterList::Contains(const DiameterSpecimenStrParams& diameter,
                                                       const std::string& specimenMark) const
{
    // Contains applies the same rules as Accept, so a caller that checks before Add gets one group
    // per pair; Add by itself accepts duplicates.
    return std::any_of(filters_.begin(), filters_.end(), [&](const DiameterAndSpecimenMarkResultFilter& f) {
        return IsSameSpecimenMark(f.SpecimenMark, specimenMark) && IsSameDiameter(diameter, f.Diameter);
    });
}

const DiameterAndSpecimenMarkResultFilter* DiameterAndSpecimenMarkResultFilterList::Get(int position) const
{
    // Position -1 or a position equal to the count gives null.
    return position >= 0 && position < GetCount() ? &filters_[static_cast<std::size_t>(position)] : nullptr;
}
