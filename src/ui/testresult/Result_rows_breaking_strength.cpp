/*
 * Each method of this group picks a result record and, where there is one, a specimen block, and
 * passes them with a caption set to BreakingRows. BreakingRows appends area, force and stress rows
 * in that order. Types 5 and 7 first branch on their specimen block's TestScheme and call the
 * variant method for it. Any other scheme falls back to variant A's captions and has no area.
 * Types 13, 16 and 17 write their rows themselves, with no caption set.
 */
#include "ui/testresult/Result_row_writer.h"
#include "ui/testresult/Test_result_form.h"

// The rows of the breaking-strength tests (ids 3 to 7, 13, 16, 17) in fixed formats: mostly the
// area the stress is taken over, the breaking force and the breaking stress.

using As = ResultRowWriter::As;

namespace {

// The texts of the three rows of one test or variant. The pointers refer to string literals, so
// the constants below need no storage of their own.
struct BreakingCaptions {
    const char* area;
    const char* force;
    const char* stress;
};

const BreakingCaptions kAdhesiveShear{"Площадь нахлестки", "Разрушающая нагрузка при сдвиге (максимальная нагрузка)",
                                      "Разрушающее напряжение при сдвиге"};
const BreakingCaptions kAdhesiveTension{"Площадь склеивания", "Разрушающая нагрузка при отрыве (максимальная нагрузка)",
                                        "Предел прочности при отрыве (при максимальной нагрузке)"};
// The force and stress captions are the same as kAdhesiveShear's; only the area caption, which
// names the shear surface, differs.
const BreakingCaptions kShearA{"Площадь поверхности, по которой происходит сдвиг",
                               "Разрушающая нагрузка при сдвиге (максимальная нагрузка)",
                               "Разрушающее напряжение при сдвиге"};
const BreakingCaptions kShearB{"Площадь поверхности, по которой происходит скалывание",
                               "Разрушающая нагрузка при скалывании (максимальная нагрузка)",
                               "Разрушающее напряжение при скалывании"};
const BreakingCaptions kCut{"Площадь поперечного сечения образца", "Разрушающая нагрузка при срезе (максимальная нагрузка)",
                            "Разрушающее напряжение при срезе (при максимальной нагрузке)"};
// Both bearing variants share their captions; only the area differs.
const BreakingCaptions kBearing{"Площадь поверхности, на которой происходит смятие",
                                "Разрушающая нагрузка при смятии (максимальная нагрузка)",
                                "Разрушающее напряжение при смятии"};

// Area (the block's GetArea; none without a block), breaking force and breaking stress.
template <class Block>
void BreakingRows(const TFTestResult& form, TFTestResult::ResultColumn& captions, TFTestResult::ResultColumn& values,
                  const BreakingCaptions& text, const Block* block, const OptionalPoint& max,
                  const OptionalValue& stress)
{
    // The writer holds references to the caller's two columns, so the rows below are appended to
    // them in the order of these calls.
    ResultRowWriter rows(form, captions, values);
    long double area = 0;
    // With a null block the && stops before GetArea is called. areaOk is then false and area stays
    // 0, so the area row shows "-".
    const bool areaOk = block != nullptr && block->GetArea(area);
    // ValueArea takes the grid's area unit rather than the descriptor's area entry, so the area
    // row keeps the same unit for every type here.
    rows.Value(text.area, As::ValueArea, areaOk, area);
    // The force comes from the maximum-force point. A valid point whose force is not finite still
    // shows "-".
    rows.Value(text.force, As::WindowForce, max.Valid, max.Point.Force);
    // The stress goes through the OptionalValue overload, so its own Valid flag decides
    // availability, independent of the maximum point's flag.
    rows.Value(text.stress, As::MPa, stress);
}

}  // namespace

void TFTestResult::FillResultRows3(ResultColumn& captions, ResultColumn& values) const
{
    const AdhesiveShearResult& r = testResult.AdhesiveShear;
    // The block passed here is the one whose GetArea gives the lap area for the first row.
    BreakingRows(*this, captions, values, kAdhesiveShear, &specimenParams.AdhesiveShearParams, r.MaxForcePoint,
                 r.Strength);
}

void TFTestResult::FillResultRows4(ResultColumn& captions, ResultColumn& values) const
{
    const AdhesiveTensionResult& r = testResult.AdhesiveTension;
    BreakingRows(*this, captions, values, kAdhesiveTension, &specimenParams.AdhesiveTensionParams, r.MaxForcePoint,
                 r.Strength);
}

void TFTestResult::FillResultRows5(ResultColumn& captions, ResultColumn& values) const
{
    // Scheme 2 selects variant A and scheme 3 variant B. Both variants read the same PlasticShear
    // record; they differ only in captions and in the block that gives the area.
    switch (specimenParams.PlasticShearParams.TestScheme) {
    case 2:
        FillResultRows5A(captions, values);
        break;
    case 3:
        FillResultRows5B(captions, values);
        break;
    default: {
        // A scheme of neither variant still shows the record: variant A's rows without an area.
        const PlasticShearResult& r = testResult.PlasticShear;
        // The block type is named explicitly because a bare nullptr cannot deduce Block. It only
        // instantiates the template; GetArea is not called on it.
        BreakingRows<PlasticShearASpecimenStrParams>(*this, captions, values, kShearA, nullptr, r.MaxForcePoint,
                                                     r.ShearStress);
    }
    }
}

void TFTestResult::FillResultRows5A(ResultColumn& captions, ResultColumn& values) const
{
    const PlasticShearResult& r = testResult.PlasticShear;
    BreakingRows(*this, captions, values, kShearA, &specimenParams.PlasticShearParams.A, r.MaxForcePoint,
                 r.ShearStress);
}

void TFTestResult::FillResultRows5B(ResultColumn& captions, ResultColumn& values) const
{
    const PlasticShearResult& r = testResult.PlasticShear;
    BreakingRows(*this, captions, values, kShearB, &specimenParams.PlasticShearParams.B, r.MaxForcePoint,
                 r.ShearStress);
}

void TFTestResult::FillResultRows6(ResultColumn& captions, ResultColumn& values) const
{
    // The single cut area, although the stress was taken over both cut planes.
    const PlasticCutResult& r = testResult.PlasticCut;
    BreakingRows(*this, captions, values, kCut, &specimenParams.PlasticCutParams, r.MaxForcePoint, r.CutStress);
}

void TFTestResult::FillResultRows7(ResultColumn& captions, ResultColumn& values) const
{
    // Scheme 4 selects variant A and scheme 5 variant B. Both use kBearing, and the block passed
    // decides the area.
    switch (specimenParams.PlasticBearingParams.TestScheme) {
    case 4:
        FillResultRows7A(captions, values);
        break;
    case 5:
        FillResultRows7B(captions, values);
        break;
    default: {
        // A scheme of neither variant still shows the record: variant A's rows without an area.
        const PlasticBearingResult& r = testResult.PlasticBearing;
        BreakingRows<PlasticBearingASpecimenStrParams>(*this, captions, values, kBearing, nullptr, r.MaxForcePoint,
                                                       r.BearingStress);
    }
    }
}

void TFTestResult::FillResultRows7A(ResultColumn& captions, ResultColumn& values) const
{
    const PlasticBearingResult& r = testResult.PlasticBearing;
    BreakingRows(*this, captions, values, kBearing, &specimenParams.PlasticBearingParams.A, r.MaxForcePoint,
                 r.BearingStress);
}

void TFTestResult::FillResultRows7B(ResultColumn& captions, ResultColumn& values) const
{
    const PlasticBearingResult& r = testResult.PlasticBearing;
    BreakingRows(*this, captions, values, kBearing, &specimenParams.PlasticBearingParams.B, r.MaxForcePoint,
                 r.BearingStress);
}

void TFTestResult::FillResultRows13(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter rows(*this, captions, values);
    const AxialShearGost30732Result& r = testResult.AxialShearGost30732;
    // There is no area row here, only the axial force and the strength.
    rows.Value("Осевая нагрузка при разрушении (максимальная нагрузка)", As::WindowForce, r.MaxForcePoint.Valid,
               r.MaxForcePoint.Point.Force);
    rows.Value("Прочность на сдвиг в осевом направлении (при максимальной нагрузке)", As::MPa, r.AxialShearStrength);
}

void TFTestResult::FillResultRows16(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter rows(*this, captions, values);
    const BendingResult& r = testResult.Bending;
    // The bending record keeps its maximum-point flag beside the point in MaxPointValid, not in an
    // OptionalPoint.
    rows.Value("Разрушающее (максимальное) усилие", As::WindowForce, r.MaxPointValid, r.MaxPoint.Force);
    rows.Value("Предел прочности при изгибе", As::MPa, r.BendingStrength);
}

void TFTestResult::FillResultRows17(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter rows(*this, captions, values);
    const TensionResult& r = testResult.Tension;
    // The area is read from the plastics tension block. The blank row separates it from the result
    // rows.
    rows.AreaRow("Начальная площадь поперечного сечения образца", specimenParams.PlasticTensionParams, As::ValueArea);
    rows.Blank();
    rows.Value("Разрушающее (максимальное) усилие", As::WindowForce, r.MaxPointValid, r.MaxPoint.Force);
    rows.Value("Предел прочности при растяжении", As::MPa, r.StressAtMax);
    rows.Value("Относительное удлинение при максимальном усилии", As::FixedPercent, r.RelElongAtMax);
}
