/*
 * Writes the report key lines for the plastics compression, bending, shear, cut and bearing tests
 * and for the GOST 23206 compression set. Each writer appends the common keys through
 * WriteReportCommonKeys, wraps Source and the text in a ReportKeyWriter, and then appends one Line
 * per key. The shear and bearing writers pick their A or B variant from the specimen's TestScheme.
 * Any other scheme falls back to variant A's keys with a null block. The anonymous-namespace
 * helpers give the explicit A writers and those fallbacks the same keys in the same order.
 */
#include "foundation/Const.h"
#include "measure/Start_test_config.h"
#include "report/Report_key_writer.h"
#include "report/Test_report_data.h"
#include "results/records/Test_result.h"
#include "results/test_specimens/All_specimen_params.h"

// The plastics sets written in fixed units (Н, МПа, %, мм) whatever the descriptor and
// UnitsInReport say, with their own dimension keys.

namespace {

// The text written in place of any value that the chosen scheme or block cannot supply.
const char* const kNone = ReportKeyWriter::kNotAvailable;

// Force and stress at failure, then the area of the variant's block; without a block (a scheme of
// neither variant) the area and the dimensions are "-".
template <class Block>
void FailureKeys(ReportKeyWriter& w, const OptionalPoint& maxPoint, const OptionalValue& stress, const Block* block)
{
    w.Line("Fmax", w.WindowForce(maxPoint.Valid, maxPoint.Point.Force));
    w.Line("smax", w.MPa(stress));
    // The block is dereferenced only when it is non-null, so every Block type passed here must be
    // one that ValueAreaOf accepts.
    w.Line("Area", block != nullptr ? w.ValueAreaOf(*block) : kNone);
}

// A null-tolerant form of w.Typed. A null slot yields kNone, so callers can write a dimension key
// whether or not a params block exists.
template <class Slot>
std::string TypedOf(const ReportKeyWriter& w, const Slot* slot)
{
    // For example, with s null ShearAKeys passes nullptr for Width, so the "b" line gets kNone and
    // Typed is never called.
    return slot != nullptr ? w.Typed(*slot) : kNone;
}

// Variant A shear keys in their fixed order: the failure keys, then b, h, L and L0. It serves both
// the explicit A writer and the no-scheme fallback, where s is null.
void ShearAKeys(ReportKeyWriter& w, const PlasticShearResult& r, const PlasticShearASpecimenStrParams* s)
{
    FailureKeys(w, r.MaxForcePoint, r.ShearStress, s);
    // The member address is formed only when s is non-null, because taking &s->Width through a
    // null s would be undefined behaviour.
    w.Line("b", TypedOf(w, s != nullptr ? &s->Width : nullptr));
    w.Line("h", TypedOf(w, s != nullptr ? &s->Thickness : nullptr));
    w.Line("L", TypedOf(w, s != nullptr ? &s->Len : nullptr));
    w.Line("L0", TypedOf(w, s != nullptr ? &s->L0 : nullptr));
}

// Variant A bearing keys: the failure keys, then thickness and roller diameter. It is shared with
// the no-scheme fallback in the same way as ShearAKeys.
void BearingAKeys(ReportKeyWriter& w, const PlasticBearingResult& r, const PlasticBearingASpecimenStrParams* s)
{
    FailureKeys(w, r.MaxForcePoint, r.BearingStress, s);
    w.Line("h", TypedOf(w, s != nullptr ? &s->Thickness : nullptr));
    w.Line("d", TypedOf(w, s != nullptr ? &s->RollerDiameter : nullptr));
}

// One StressPair holds both stresses under a single Valid flag. As a result, each s/sh key pair in
// the bending set is present or missing together, and only withH chooses between Stress and
// StressH.
std::string PairStress(const ReportKeyWriter& w, const PlasticBendingResult::StressPair& pair, bool withH)
{
    return w.MPa(pair.Valid, withH ? pair.StressH : pair.Stress);
}

}  // namespace

void TestReportData::WriteReportPlasticCompressionKeys(std::string& text) const
{
    // Unlike the other writers here, this one also writes the compression shape keys between the
    // common keys and the results.
    WriteReportCommonKeys(text);
    WriteReportCompressionShapeKeys(text);
    ReportKeyWriter w(Source, text);
    const PlasticCompressionResult& r = Source.Result.PlasticCompression;
    w.Line("Fmax", w.WindowForce(r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Force));
    w.Line("smax", w.MPa(r.StrengthAtMax));
    w.Line("emax", w.FixedPercent(r.RelDeformAtMax));
    w.Line("E", w.MPa(r.Modulus));
}

void TestReportData::WriteReportPlasticBendingKeys(std::string& text) const
{
    WriteReportCommonKeys(text);
    ReportKeyWriter w(Source, text);
    const PlasticBendingResult& r = Source.Result.PlasticBending;
    const PlasticBendingSpecimenStrParams& s = Source.SpecimenParams.PlasticBendingParams;
    w.Line("s1", PairStress(w, r.BreakStressBeforeSet, false));
    w.Line("sh1", PairStress(w, r.BreakStressBeforeSet, true));
    w.Line("z1", w.WindowStrain(r.BreakDeflectionBeforeSet));
    w.Line("s2", PairStress(w, r.SetDeflectionStress, false));
    w.Line("sh2", PairStress(w, r.SetDeflectionStress, true));
    w.Line("s3", PairStress(w, r.MaxStressBeforeSet, false));
    w.Line("sh3", PairStress(w, r.MaxStressBeforeSet, true));
    w.Line("s4", PairStress(w, r.MaxStressAfterSet, false));
    w.Line("sh4", PairStress(w, r.MaxStressAfterSet, true));
    w.Line("z4", w.WindowStrain(r.MaxDeflectionAfterSet));
    // The modulus is chosen from the scheme: 0 gives Modulus3Point, 1 gives Modulus4Point, and any
    // other value, for example 2, gives kNone even when a modulus was computed.
    w.Line("E", s.TestScheme == 0   ? w.MPa(r.Modulus3Point)
                : s.TestScheme == 1 ? w.MPa(r.Modulus4Point)
                                    : kNone);
    // Area and the dimensions are written from the params regardless of TestScheme, unlike E.
    w.Line("Area", w.ValueAreaOf(s));
    w.Line("b", w.Typed(s.Width));
    w.Line("h", w.Typed(s.Thickness));
    w.Line("Lv", w.Typed(s.Distance));
    w.Line("z0", w.WindowStrain(r.SetDeflection));
}

void TestReportData::WriteReportPlasticShearKeys(std::string& text) const
{
    const PlasticShearSpecimenStrParams& s = Source.SpecimenParams.PlasticShearParams;
    // Scheme 3 is tested first and goes to variant B, scheme 2 goes to variant A, and every other
    // value, including an unset scheme, takes the fallback.
    if (s.TestScheme == 3) {
        WriteReportPlasticShearBKeys(text);
    } else if (s.TestScheme == 2) {
        WriteReportPlasticShearAKeys(text);
    } else {
        // No scheme chosen: the record's values under variant A's keys, no dimensions.
        WriteReportCommonKeys(text);
        ReportKeyWriter w(Source, text);
        // The null block makes Area and every dimension kNone, while Fmax and smax still come from
        // the shear record.
        ShearAKeys(w, Source.Result.PlasticShear, nullptr);
    }
}

void TestReportData::WriteReportPlasticShearAKeys(std::string& text) const
{
    // Each variant writer adds the common keys itself, which is why the dispatcher writes them
    // only in its fallback branch.
    WriteReportCommonKeys(text);
    ReportKeyWriter w(Source, text);
    ShearAKeys(w, Source.Result.PlasticShear, &Source.SpecimenParams.PlasticShearParams.A);
}

void TestReportData::WriteReportPlasticShearBKeys(std::string& text) const
{
    WriteReportCommonKeys(text);
    ReportKeyWriter w(Source, text);
    const PlasticShearResult& r = Source.Result.PlasticShear;
    const PlasticShearBSpecimenStrParams& s = Source.SpecimenParams.PlasticShearParams.B;
    // B shares the failure keys with A but has its own dimension set (b, a, h, L, d) and no L0
    // key.
    FailureKeys(w, r.MaxForcePoint, r.ShearStress, &s);
    w.Line("b", w.Typed(s.Width));
    w.Line("a", w.Typed(s.WidthBetweenNotches));
    w.Line("h", w.Typed(s.Thickness));
    w.Line("L", w.Typed(s.Len));
    w.Line("d", w.Typed(s.GrooveDepth));
}

void TestReportData::WriteReportPlasticCutKeys(std::string& text) const
{
    WriteReportCommonKeys(text);
    ReportKeyWriter w(Source, text);
    const PlasticCutResult& r = Source.Result.PlasticCut;
    const PlasticCutSpecimenStrParams& s = Source.SpecimenParams.PlasticCutParams;
    // The cut set has no scheme, so its block is always present and Area is always taken from the
    // params.
    FailureKeys(w, r.MaxForcePoint, r.CutStress, &s);
    w.Line("b", w.Typed(s.Width));
    w.Line("h", w.Typed(s.Thickness));
}

void TestReportData::WriteReportPlasticBearingKeys(std::string& text) const
{
    const PlasticBearingSpecimenStrParams& s = Source.SpecimenParams.PlasticBearingParams;
    // Scheme 5 goes to variant B, scheme 4 to variant A, and any other value falls back to variant
    // A's keys with no dimensions.
    if (s.TestScheme == 5) {
        WriteReportPlasticBearingBKeys(text);
    } else if (s.TestScheme == 4) {
        WriteReportPlasticBearingAKeys(text);
    } else {
        // No scheme chosen: the record's values under variant A's keys, no dimensions.
        WriteReportCommonKeys(text);
        ReportKeyWriter w(Source, text);
        BearingAKeys(w, Source.Result.PlasticBearing, nullptr);
    }
}

void TestReportData::WriteReportPlasticBearingAKeys(std::string& text) const
{
    WriteReportCommonKeys(text);
    ReportKeyWriter w(Source, text);
    BearingAKeys(w, Source.Result.PlasticBearing, &Source.SpecimenParams.PlasticBearingParams.A);
}

void TestReportData::WriteReportPlasticBearingBKeys(std::string& text) const
{
    WriteReportCommonKeys(text);
    ReportKeyWriter w(Source, text);
    const PlasticBearingResult& r = Source.Result.PlasticBearing;
    const PlasticBearingBSpecimenStrParams& s = Source.SpecimenParams.PlasticBearingParams.B;
    FailureKeys(w, r.MaxForcePoint, r.BearingStress, &s);
    w.Line("b", w.Typed(s.Width));
    // The B dimensions are the width and the knife width, in place of A's thickness and roller
    // diameter.
    w.Line("kb", w.Typed(s.KnifeWidth));
}

void TestReportData::WriteReportPlasticComprGost23206Keys(std::string& text) const
{
    // Shape and dimension keys are written inline here rather than through
    // WriteReportCompressionShapeKeys.
    WriteReportCommonKeys(text);
    ReportKeyWriter w(Source, text);
    const PlasticComprGost23206Result& r = Source.Result.PlasticComprGost23206;
    const PlasticCompressionSpecimenStrParams& s = Source.SpecimenParams.PlasticCompressionParams;
    w.Line("Fmax", w.WindowForce(r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Force));
    w.Line("smax", w.MPa(r.StrengthAtMax));
    w.Line("emax", w.FixedPercent(r.RelDeformAtMax));
    // The 10 point carries its own Valid flag, independent of the maximum-force point.
    w.Line("F10", w.WindowForce(r.Point10.Valid, r.Point10.Point.Force));
    w.Line("s10", w.MPa(r.StressAt10));
    w.Line("E", w.MPa(r.Modulus));
    w.Line("Shape", ReportKeyWriter::Name(SpecimenShapeName(s.SpecimenShape)));
    std::string description;
    // The description text is used only when GetDescription returns true; otherwise the Dim key
    // gets kNone.
    w.Line("Dim", s.GetDescription(description) ? description : kNone);
    w.Line("Area", w.ValueAreaOf(s));
    w.Line("H0", w.Typed(s.H0));
}
