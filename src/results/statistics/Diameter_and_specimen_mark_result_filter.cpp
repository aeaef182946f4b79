/*
 * Compares a test's trimmed specimen mark and its diameter with the group's pair.
 */
#include "results/statistics/Diameter_and_specimen_mark_result_filter.h"

#include "foundation/Trim_blanks.h"
#include "results/records/Test_result_2.h"

bool IsSameDiameter(const DiameterSpecimenStrParams& a, const DiameterSpecimenStrParams& b)
{
    if (a.Diameter.Valid != b.Diameter.Valid)
        return false;
    // The flag check keeps a set diameter apart from an unset one; narrowing both values to float
    // makes values that differ only beyond float precision one diameter.
    return !a.Diameter.Valid || static_cast<float>(a.Diameter.Value) == static_cast<float>(b.Diameter.Value);
}

bool IsSameSpecimenMark(const std::string& a, const std::string& b)
{
    return TrimBlanks(a) == TrimBlanks(b);
}

bool DiameterAndSpecimenMarkResultFilter::Accept(const TestResult_2* test) const
{
    return test != nullptr && IsSameSpecimenMark(test->SpecimenParams.Common.SpecimenMark, SpecimenMark) &&
           IsSameDiameter(Diameter, test->SpecimenParams.DiameterParams);
}
