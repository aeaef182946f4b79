/*
 * Totals a GOST 3241 wire series and formats the totals as text. Calculate starts with Reset, so
 * no sum carries over from an earlier call. Format reads only the stored values and valid flags,
 * so it must follow Calculate.
 */
#include "kinds/metals/Wire_tension_gost3241_series_result.h"

#include <cmath>

#include "foundation/Test_result_units.h"
#include "link/Test_point_round.h"
#include "link/Value_texts.h"
#include "results/statistics/Test_result_list.h"

void WireTensionGost3241SeriesResult::Reset()
{
    TotalForceValid = false;
    TotalForce = 0;
    TotalForceText.clear();
    TotalStrengthValid = false;
    TotalStrength = 0;
    TotalStrengthText.clear();
    TotalAreaValid = false;
    TotalArea = 0;
    TotalAreaText.clear();
}

void WireTensionGost3241SeriesResult::Calculate(TestResultList* list)
{
    Reset();
    if (list == nullptr)
        return;
    // Separate sums for the wires that have both values keep the force and the area of the
    // strength from different wires: 1000 N over 0.5 mm² plus a 900 N wire without a diameter give
    // a total force of 1900 N but a strength of 2000 N/mm².
    float pairedForce = 0;
    long double pairedArea = 0;
    bool paired = false;
    for (const TestResult_2* test = list->First(); test != nullptr; test = list->Next()) {
        if (test->Excluded)
            continue;
        const OptionalPoint& max = test->Result.PlasticTension.MaxForcePoint;
        long double area = 0;
        const bool hasArea = test->SpecimenParams.DiameterParams.GetArea(area);
        if (max.Valid) {
            TotalForce += max.Point.Force;
            TotalForceValid = true;
        }
        if (hasArea) {
            TotalArea += area;
            TotalAreaValid = true;
        }
        if (max.Valid && hasArea) {
            pairedForce += max.Point.Force;
            pairedArea += area;
            paired = true;
        }
    }
    if (paired && pairedArea > 0) {
        // The quotient is taken in long double and then narrowed; a non-finite result leaves the
        // strength invalid.
        const float strength = static_cast<float>(pairedForce / pairedArea);
        if (std::isfinite(strength)) {
            TotalStrength = strength;
            TotalStrengthValid = true;
        }
    }
}

void WireTensionGost3241SeriesResult::Format(int testTypeId, float forceRange, const TestResultUnits& units,
                                             bool withUnits)
{
    // The texts are cleared first, so a value that is not valid shows no text.
    TotalForceText.clear();
    TotalStrengthText.clear();
    TotalAreaText.clear();
    const TestTypeUnits& u = units.ForTestType(testTypeId);
    const CNumConverter converter;
    if (TotalAreaValid) {
        NumFormat area = u.Area;
        // Two more decimals than the test type's area format; only the copy is changed, not the
        // units' format.
        area.precision += 2;
        TotalAreaText = AreaToText(TotalArea, converter, area, withUnits);
    }
    if (TotalForceValid) {
        TestPointRound force;
        force.SetForceRange(forceRange);
        TotalForceText = ForceToText(TotalForce, converter, force, u.Force.Format, u.Force.Unit, withUnits);
    }
    if (TotalStrengthValid)
        TotalStrengthText = StrengthToText(TotalStrength, converter, u.Strength.Format, u.Strength.Unit, withUnits);
}
