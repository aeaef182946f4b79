/*
 * Maps the five stage forces, deformations and heights of the plain parameter block to
 * member-pointer tables, so stage lookups by number and the unit conversion walk one table instead
 * of naming fifteen fields. ConvertUnits turns the preload force and the stage forces into unit 0
 * and records 0 as their unit, so a second call finds nothing to convert.
 */
#include "drive/procedures/Springs_gost16118_test_params_base.h"

#include "foundation/Units_of_measurement.h"

namespace {

using Stages = float SpringsGost16118TestParamsBase::*[SpringsGost16118TestParamsBase::MaxStages];

constexpr Stages kForces = {&SpringsGost16118TestParamsBase::Force1, &SpringsGost16118TestParamsBase::Force2,
                            &SpringsGost16118TestParamsBase::Force3, &SpringsGost16118TestParamsBase::Force4,
                            &SpringsGost16118TestParamsBase::Force5};
constexpr Stages kStrains = {&SpringsGost16118TestParamsBase::Strain1, &SpringsGost16118TestParamsBase::Strain2,
                             &SpringsGost16118TestParamsBase::Strain3, &SpringsGost16118TestParamsBase::Strain4,
                             &SpringsGost16118TestParamsBase::Strain5};
constexpr Stages kHeights = {&SpringsGost16118TestParamsBase::Height1, &SpringsGost16118TestParamsBase::Height2,
                             &SpringsGost16118TestParamsBase::Height3, &SpringsGost16118TestParamsBase::Height4,
                             &SpringsGost16118TestParamsBase::Height5};

float StageValue(const SpringsGost16118TestParamsBase& p, const Stages& stages, int n)
{
    // Stages are numbered from 1, so n = 3 reads table index 2; 0, negatives and 6 give 0 instead
    // of reading past the five entries.
    if (n < 1 || n > SpringsGost16118TestParamsBase::MaxStages)
        return 0;
    return p.*stages[n - 1];
}

// Always converts into unit 0, the unit ConvertUnits then records for the converted fields.
float ToNewtons(float value, int unit) { return static_cast<float>(ConvertForce(value, unit, 0)); }

} // namespace

void SpringsGost16118TestParamsBase::ConvertUnits()
{
    // A unit already at 0 means the value is already converted, so the step is skipped and
    // repeated calls change nothing.
    if (PreloadForceUnit != 0) {
        PreloadForce = ToNewtons(PreloadForce, PreloadForceUnit);
        PreloadForceUnit = 0;
    }
    if (ForceUnit != 0) {
        // All five stage forces share one unit and are all converted, including those past
        // NumOfStages.
        for (float SpringsGost16118TestParamsBase::*force : kForces)
            this->*force = ToNewtons(this->*force, ForceUnit);
        ForceUnit = 0;
    }
}

float SpringsGost16118TestParamsBase::GetForce(int n) const { return StageValue(*this, kForces, n); }
float SpringsGost16118TestParamsBase::GetStrain(int n) const { return StageValue(*this, kStrains, n); }
float SpringsGost16118TestParamsBase::GetHeight(int n) const { return StageValue(*this, kHeights, n); }
