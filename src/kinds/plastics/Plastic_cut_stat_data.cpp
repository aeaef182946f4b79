/*
 * Gives the values and texts of a cut series by index. Values come from the result record, the
 * start settings and, for metal pin specimens only, the pin diameter. Texts cover the test's start
 * time and the scheme name. Each answer depends on its own validity flag, and an unknown index
 * gives false.
 */
#include "kinds/plastics/Plastic_cut_stat_data.h"

#include "foundation/Const.h"
#include "foundation/Num_converter.h"
#include "kinds/Stat_value.h"
#include "results/records/Test_result_2.h"

namespace {

// The specimen kind whose block holds the pin's diameter and scheme.
constexpr int kMetalsCutSpecimenKind = 19;

}  // namespace

bool PlasticCutStatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const PlasticCutResult& r = test.Result.PlasticCut;
    switch (valueIndex) {
    case 0:
        return TakeStatValue(r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Force, value);
    case 1:
        return TakeStatValue(r.CutStress.Valid, r.CutStress.Value, value);
    case 2:
        // The working speed always counts as present.
        return TakeStatValue(true, static_cast<float>(test.StartConfig.WorkSpeed), value);
    case 4: {
        const ExtendedParam& d = test.SpecimenParams.MetalsCutOst1_90148Params.Diameter;
        // The diameter counts only when the test type's specimen kind is the pin kind; on other
        // specimens it stays absent even if the block holds a valid value.
        const bool pin = TestTypeToSpecimenParamsKind(test.GetTestType()) == kMetalsCutSpecimenKind;
        return TakeStatValue(pin && d.Valid, static_cast<float>(d.Value), value);
    }
    default:
        return false;
    }
}

bool PlasticCutStatData::GetText(const TestResult_2& test, std::string& text, int index)
{
    switch (index) {
    case 3: {
        const double start = test.StartConfig.StartTime;
        // A start time that is not above 0 counts as never set, and this also rejects NaN.
        if (!(start > 0))
            return false;
        text = DateToText(start) + " " + TimeToText(start);
        return true;
    }
    case 5: {
        const int type = test.GetTestType();
        const int scheme = test.SpecimenParams.MetalsCutOst1_90148Params.TestScheme;
        // The scheme name is given only for a pin specimen whose scheme IsTestSchemeValid accepts
        // for this test type.
        if (TestTypeToSpecimenParamsKind(type) != kMetalsCutSpecimenKind || !IsTestSchemeValid(type, scheme))
            return false;
        text = TestSchemeName(scheme);
        return true;
    }
    default:
        return false;
    }
}
