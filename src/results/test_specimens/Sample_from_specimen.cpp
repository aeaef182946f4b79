/*
 * Copies a test's common specimen details and its specimen sizes into a Sample, in a fixed layout
 * of shape code, thickness, width, diameter and two lengths. SpecimenToSample maps the test type
 * to a specimen kind and a calculation kind and fills the initial sizes for that kind. It then
 * zeroes the end sizes and, for tension calculations, fills them from the result's after-test
 * record. Sizes are copied from Value without looking at the Valid flags.
 */
#include "results/test_specimens/Sample_from_specimen.h"

#include "foundation/Const.h"
#include "foundation/Sample.h"
#include "measure/Ext_analyzer_list.h"
#include "measure/Start_test_config.h"
#include "results/test_specimens/All_specimen_params.h"
#include "results/records/Test_result.h"

namespace {

constexpr int kTensionCalcKind = 8;
constexpr int kPlasticTensionCalcKind = 0;
constexpr int kPlasticTensionWithEndSizesType = 63;
// This is the length written for kinds whose record has no length of its own.
constexpr long double kFixedLength = 100;

// A cross-section in the program's terms: shape code, thickness, width (or area) and diameter.
struct Section {
    int shape = -1;
    long double thickness = 0;
    long double width = 0;
    long double diameter = 0;
};

// The chosen shape of a record with a shape choice; false for no shape.
template <class Owner>
bool ShapeSection(const Owner& p, Section& s)
{
    // Converts the record's numbering to the Sample's: rectangle 0 → 1, circle 1 → 0, pipe 2 → 2.
    // Ring and section both become 7, with the area placed in width.
    switch (p.SpecimenShape) {
    case 0:
        s = {1, p.RectShape.Thickness.Value, p.RectShape.Width.Value, 0};
        return true;
    case 1:
        s = {0, 0, 0, p.RoundShape.Diameter.Value};
        return true;
    case 2:
        s = {2, p.PipeShape.Thickness.Value, 0, p.PipeShape.Diameter.Value};
        return true;
    case 3: {
        long double area = 0;
        // The ring area is computed here, and it is 0 when the ring block fails validation.
        s = {7, 0, p.RingShape.GetArea(area) ? area : 0, 0};
        return true;
    }
    case 4:
        s = {7, 0, p.SectionShape.Area.Value, 0};
        return true;
    default:
        // s is left untouched, so SetShaped keeps the section the sample already had.
        return false;
    }
}

void SetInitial(Sample& sample, const Section& s, long double workLength, long double gaugeLength)
{
    sample.ShapeCode = s.shape;
    sample.Thickness.Value = s.thickness;
    sample.Width.Value = s.width;
    sample.Diameter.Value = s.diameter;
    sample.WorkLength.Value = workLength;
    sample.GaugeLength.Value = gaugeLength;
}

// A shape record: its section when it has a shape (else the record keeps its shape and sizes),
// and its lengths always.
template <class Owner>
void SetShaped(Sample& sample, const Owner& p, long double workLength, long double gaugeLength)
{
    // s starts as the sample's current section, so a record with no shape chosen leaves that
    // section as it was.
    Section s{sample.ShapeCode, sample.Thickness.Value, sample.Width.Value, sample.Diameter.Value};
    ShapeSection(p, s);
    SetInitial(sample, s, workLength, gaugeLength);
}

void SetInitialSizes(Sample& sample, const AllSpecimenParams& p, int kind)
{
    switch (kind) {
    case 0:
        // For tension, WLen is the work length and L0 the gauge length.
        SetShaped(sample, p.PlasticTensionParams, p.PlasticTensionParams.WLen.Value, p.PlasticTensionParams.L0.Value);
        return;
    case 1:
        // Compression uses H0 for both lengths.
        SetShaped(sample, p.PlasticCompressionParams, p.PlasticCompressionParams.H0.Value,
                  p.PlasticCompressionParams.H0.Value);
        return;
    case 2: {
        const auto& b = p.PlasticBendingParams;
        // Bending is written as a rectangle, with the span used for both lengths.
        SetInitial(sample, {1, b.Thickness.Value, b.Width.Value, 0}, b.Distance.Value, b.Distance.Value);
        return;
    }
    case 3: {
        const auto& b = p.AdhesiveShearParams;
        // Adhesive shear puts the overlap width in thickness and the overlap length in width; both
        // lengths are fixed at 100.
        SetInitial(sample, {1, b.OverlapWidth.Value, b.OverlapLen.Value, 0}, kFixedLength, kFixedLength);
        return;
    }
    case 4:
        SetInitial(sample, {0, 0, 0, p.AdhesiveTensionParams.Diameter.Value}, kFixedLength, kFixedLength);
        return;
    case 5: {
        const auto& b = p.PlasticShearParams;
        // Only schemes 2 and 3 write anything, so any other scheme leaves the sample unchanged.
        // Scheme 3 puts the width between the notches in thickness.
        if (b.TestScheme == 2)
            SetInitial(sample, {1, b.A.Thickness.Value, b.A.Width.Value, 0}, kFixedLength, kFixedLength);
        else if (b.TestScheme == 3)
            SetInitial(sample, {1, b.B.WidthBetweenNotches.Value, b.B.Width.Value, 0}, kFixedLength, kFixedLength);
        return;
    }
    case 6: {
        const auto& b = p.PlasticCutParams;
        SetInitial(sample, {1, b.Thickness.Value, b.Width.Value, 0}, kFixedLength, kFixedLength);
        return;
    }
    case 7: {
        const auto& b = p.PlasticBearingParams;
        // Bearing works the same way: scheme 4 puts the roller diameter in width, and scheme 5
        // puts the knife width in thickness.
        if (b.TestScheme == 4)
            SetInitial(sample, {1, b.A.Thickness.Value, b.A.RollerDiameter.Value, 0}, kFixedLength, kFixedLength);
        else if (b.TestScheme == 5)
            SetInitial(sample, {1, b.B.KnifeWidth.Value, b.B.Width.Value, 0}, kFixedLength, kFixedLength);
        return;
    }
    case 8: {
        const auto& b = p.AxialShearGost30732Params;
        SetInitial(sample, {0, 0, 0, b.Diameter.Value}, b.Len.Value, b.Len.Value);
        return;
    }
    case 9: {
        const auto& b = p.BendingParams;
        SetInitial(sample, {1, b.Thickness.Value, b.Width.Value, 0}, b.Distance.Value, b.Distance.Value);
        return;
    }
    case 20: {
        const auto& b = p.PlasticMethod24prParams;
        // The span is the work length and the load distance is the gauge length.
        SetInitial(sample, {1, b.Thickness.Value, b.Width.Value, 0}, b.Distance.Value, b.ForceDist.Value);
        return;
    }
    default:
        return;  // not described: shape -1 and zero sizes, as constructed
    }
}

// The end shape fields are set only when the after-test record has a shape, and that shape code
// replaces the initial one. EndWorkLength keeps the initial work length that the caller copied
// when the record has no working length.
void SetEndSizes(Sample& sample, const EndPlasticTensionSpecimenStrParams& end)
{
    Section s;
    if (ShapeSection(end, s)) {
        sample.ShapeCode = s.shape;
        sample.EndThickness.Value = s.thickness;
        sample.EndWidth.Value = s.width;
        sample.EndDiameter.Value = s.diameter;
    }
    if (end.HasWLen())
        sample.EndWorkLength.Value = end.WLen.Value;
    sample.EndGaugeLength.Value = end.L0.Value;
}

}  // namespace

void SpecimenToSample(const StartTestConfig& config, const AllSpecimenParams& specimen, const TestResult& result,
                      Sample& sample, const ExtAnalyzerList& settings)
{
    const CommonSpecimenParams& common = specimen.Common;
    sample.Number = common.SpecimenNum.Value;
    sample.SpecimenNum = common.SpecimenNum.Value;
    sample.SeriesNum = common.SeriesNum.Value;
    sample.Title = common.Title;
    sample.Material = common.Material;
    sample.AnalyzerCode = settings.AnalyzerCode.Value;
    sample.Temperature = common.Temperature.Value;
    sample.Operator = common.Operator;
    sample.Comment = common.Comment;
    sample.Description = common.Description;

    // Both kinds come from the test type: kind picks the record that fills the initial sizes, and
    // calc decides whether end sizes are read.
    const int kind = TestTypeToSpecimenParamsKind(config.TestTypeId);
    const int calc = TestTypeToCalcKind(config.TestTypeId);
    SetInitialSizes(sample, specimen, kind);

    // End sizes are zeroed for every kind, so calculations without an after-test record see none.
    // This must follow SetInitialSizes, because EndWorkLength copies the WorkLength it has just
    // set.
    sample.EndThickness.Value = 0;
    sample.EndWidth.Value = 0;
    sample.EndDiameter.Value = 0;
    sample.EndGaugeLength.Value = 0;
    sample.Reserve.Value = 0;
    sample.EndWorkLength.Value = sample.WorkLength.Value;
    // Only the tension calculation, and the plastic tension calculation of type
    // kPlasticTensionWithEndSizesType, read after-test sizes, each from its own result record.
    if (calc == kTensionCalcKind)
        SetEndSizes(sample, result.Tension.EndSpecimenParams);
    else if (calc == kPlasticTensionCalcKind && config.TestTypeId == kPlasticTensionWithEndSizesType)
        SetEndSizes(sample, result.PlasticTension.EndSpecimenParams);

    sample.WorkSpeed = config.WorkSpeed;
    sample.TestDate = config.StartTime;
}
