/*
 * Brings the settings into their allowed ranges after reading. An unset code becomes 0, and an
 * unset step becomes the upper limit.
 */
#include "measure/Ext_analyzer_list.h"

namespace {

void NormalizeStep(FloatParam& step)
{
    constexpr double kMin = 0.0001;
    constexpr double kMax = 0.001;
    if (!step.Valid) {
        step.Valid = true;
        step.Value = static_cast<float>(kMax);
        return;
    }
    const double value = step.Value;
    // The negated test also catches NaN, which becomes the minimum; for example 0 becomes 0.0001,
    // and 0.005 is lowered to 0.001.
    if (!(value >= kMin))
        step.Value = static_cast<float>(kMin);
    else if (value > kMax)
        step.Value = static_cast<float>(kMax);
}

}  // namespace

void ExtAnalyzerList::Normalize()
{
    if (!AnalyzerCode.Valid) {
        AnalyzerCode.Valid = true;
        AnalyzerCode.Value = 0;
    } else if (AnalyzerCode.Value < 0) {
        AnalyzerCode.Value = 0;
    }
    NormalizeStep(DisplacementStep);
    NormalizeStep(StrainStep);
}
