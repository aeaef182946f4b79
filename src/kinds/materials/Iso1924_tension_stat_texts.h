/*
 * Writes one statistics line for an ISO 1924 tension value, choosing the formatter that matches
 * that value's quantity. Every index from 0 to 8 and every other index adds exactly one line, so
 * the column stays aligned with the value rows. When the caller gives no force rounding, a
 * default-constructed one is used.
 */
#pragma once
#include <string>

#include "link/Statistics_to_str.h"
#include "link/Test_point_round.h"
#include "results/statistics/Statistics_family.h"

// The statistics text of a value that paper tension by ISO 1924-2 and ISO 1924-3 record alike
// (value indices 0..8, as TakeIso1924TensionStatValue numbers them), in the kind's units u; an
// empty line for any other index.
template <class Units>
void AddIso1924TensionStatText(StringList* column, const ResultStatistics& block, int valueIndex,
                               const StatisticRowArgs& args, const Units& u)
{
    // Built once and shared by every call, so a reference to it stays valid after the function
    // returns.
    static const TestPointRound defaultForce;
    const TestPointRound& force = args.Force != nullptr ? *args.Force : defaultForce;
    const CNumConverter& c = args.Converter;
    const StatisticType t = args.Type;
    const bool w = args.WithUnits;
    // The cases follow the index order of TakeIso1924TensionStatValue. Moving a value there means
    // moving its case here too.
    switch (valueIndex) {
    case 0:
        AddForceUnitStatisticText(column, block, t, c, force, u.Force.Format, u.Force.Unit, w);
        break;
    case 1:
        AddLengthUnitStatisticText(column, block, t, c, u.Length.Format, u.Length.Unit, w, true);
        break;
    case 2:
        AddPercentFormatStatisticText(column, block, t, c, u.Percent, w);
        break;
    case 3:
        AddForcePerLengthStatisticText(column, block, t, c, u.LinearForce.Format, u.LinearForce.Unit, w);
        break;
    case 4:
        AddNumberStatisticText(column, block, t, c, u.TensileIndex.Format, u.TensileIndex.Unit, w);
        break;
    case 5:
        AddWorkUnitStatisticText(column, block, t, c, u.Work.Format, u.Work.Unit, w);
        break;
    case 6:
        AddNumberStatisticText(column, block, t, c, u.EnergyAbsorption.Format, u.EnergyAbsorption.Unit, w);
        break;
    case 7:
        AddNumberStatisticText(column, block, t, c, u.EnergyAbsorptionIndex.Format, u.EnergyAbsorptionIndex.Unit, w);
        break;
    case 8:
        AddForcePerLengthStatisticText(column, block, t, c, u.Slope.Format, u.Slope.Unit, w);
        break;
    default:
        // An empty line still takes the row, so the lines of later values do not shift up.
        AddStatisticRowText(column, std::string());
        break;
    }
}
