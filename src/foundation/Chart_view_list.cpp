/*
 * Chooses which diagram view codes a window offers, based on the test type and whether strain is
 * present, and translates between those codes, their names and combo positions. GetCodes picks one
 * of five fixed code tables. FillStrings, IndexOf, GetCode and Validate all work on that same
 * table, so the positions in a filled combo match what GetCode returns.
 */
#include "foundation/Chart_view_list.h"

#include <algorithm>
#include <array>

#include "foundation/Const.h"
#include "foundation/String_list.h"

namespace {

// This test type id gets the two tables built from codes 10..14 and 2 instead of the general ones.
constexpr int kCrackedBeamTestType = 38;

constexpr std::array<const char*, 15> kNames = {"P(L)",  "P(l)", "P(t)", "P(L),P(l)", "L(t)",  "l(t)", "l(L)", "P(ε)",
                                                "σ(ε)",  "σ(√e)", "P(f)", "σ(f)",      "KQ(f)", "f(t)", "D(t)"};

// Same as kCrackedBeam with code 14 added at the end when strain is present.
constexpr std::array<int, 6> kCrackedBeamStrain = {10, 11, 12, 2, 13, 14};
constexpr std::array<int, 5> kCrackedBeam = {10, 11, 12, 2, 13};
// kStrain without code 3, the two-curve view "P(L),P(l)".
constexpr std::array<int, 8> kOneCurveStrain = {0, 1, 2, 4, 5, 6, 7, 8};
constexpr std::array<int, 9> kStrain = {0, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr std::array<int, 3> kNoStrain = {0, 2, 4};

}  // namespace

ChartViewList::ChartViewList(int testTypeId, int strainMeasMode)
    : testTypeId_(testTypeId), strainMeasMode_(strainMeasMode), hasStrain_(false), oneCurvePerTest_(false)
{
}

ChartViewList::ChartViewList(int testTypeId, bool hasStrain, bool oneCurvePerTest)
    : testTypeId_(testTypeId), strainMeasMode_(-1), hasStrain_(hasStrain), oneCurvePerTest_(oneCurvePerTest)
{
}

std::span<const int> ChartViewList::GetCodes() const
{
    // Either source can turn strain on: the window constructor leaves hasStrain_ false, and the
    // series constructor stores mode -1.
    const bool strain = hasStrain_ || IsStrainMeasured(strainMeasMode_);
    if (testTypeId_ == kCrackedBeamTestType)
        return strain ? std::span<const int>(kCrackedBeamStrain) : std::span<const int>(kCrackedBeam);
    if (!strain)
        return kNoStrain;
    return oneCurvePerTest_ ? std::span<const int>(kOneCurveStrain) : std::span<const int>(kStrain);
}

void ChartViewList::FillStrings(StringList* list) const
{
    if (list == nullptr)
        return;
    list->Clear();
    for (int code : GetCodes())
        list->Add(GetName(code));
}

int ChartViewList::IndexOf(int code) const
{
    const std::span<const int> codes = GetCodes();
    const auto it = std::find(codes.begin(), codes.end(), code);
    return it == codes.end() ? -1 : static_cast<int>(it - codes.begin());
}

int ChartViewList::GetCode(int position) const
{
    const std::span<const int> codes = GetCodes();
    return position >= 0 && position < static_cast<int>(codes.size()) ? codes[static_cast<std::size_t>(position)] : -1;
}

int ChartViewList::Validate(int code) const
{
    // Example: code 3 without strain is not in {0, 2, 4}, so Validate returns 0, the first offered
    // code.
    return IndexOf(code) >= 0 ? code : GetCode(0);
}

std::string ChartViewList::GetName(int code)
{
    return code >= 0 && code < static_cast<int>(kNames.size()) ? kNames[static_cast<std::size_t>(code)] : "";
}
