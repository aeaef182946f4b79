/*
 * Writes the result keys of compression, creep, bending, cracked-beam, spring and related test
 * types. Each key set first calls WriteReportCommonKeys, which empties the text, then optionally
 * adds specimen or shape keys and the descriptor's unit names, and finally builds a
 * ReportKeyWriter that appends the result lines to the same text. Sets that write unit names use
 * descriptor-driven forms (Force, Strength, Length, Percent); the others use the fixed-unit forms
 * (WindowForce, MPa, FixedPercent), which name their own units.
 */
#include <algorithm>

#include "foundation/Const.h"
#include "foundation/Num_converter.h"
#include "foundation/Test_result_units.h"
#include "link/Value_texts.h"
#include "measure/Start_test_config.h"
#include "report/Report_key_writer.h"
#include "report/Test_report_data.h"
#include "results/records/Test_result.h"
#include "results/test_specimens/All_specimen_params.h"
#include "results/test_specimens/Cross_section_shapes.h"

// The result keys of compression, creep, bending, cracked beams, shock absorbers and springs.

namespace {

// Whole seconds in the duration words ("1ч 2м 5с").
std::string DurationText(const OptionalValue& seconds)
{
    // A negative duration counts as unavailable, just as an invalid or non-finite one does.
    if (!ReportKeyWriter::Available(seconds.Valid, seconds.Value) || seconds.Value < 0)
        return ReportKeyWriter::kNotAvailable;
    // Clamped to the largest uint32_t before the cast, since converting a larger double is
    // undefined; the cast also drops the fraction, so 3725.9 s gives 3725 whole seconds.
    const double whole = std::min(static_cast<double>(seconds.Value), 4294967295.0);
    return TicksToDurationText(static_cast<uint32_t>(whole), 1000, 0);
}

// Shared by the compression and tension spring sets; Stages is their TestParams type and supplies
// SpringLoad, SpringHeightMeas and NumOfStages.
template <class Stages>
void SpringsKeys(ReportKeyWriter& w, const SpringsGost16118ResultBase& r, const Stages& params)
{
    const TestTypeUnits& u = w.Units;
    w.Line("Fmax", w.Force(r.MaxPointValid, r.MaxPoint.Force, u.Force));
    w.Line("SpringLoad", IsSpringLoadValid(params.SpringLoad) ? SpringLoadName(params.SpringLoad)
                                                              : ReportKeyWriter::kNotAvailable);
    // H0 is the entered specimen height unless SpringHeightMeas is 0 and the result holds a valid
    // measured height.
    const ExtendedParam& entered = w.Source.SpecimenParams.SpringsGost16118Params.Height;
    if (params.SpringHeightMeas != 0 || !r.MeasuredHeight.Valid)
        w.Line("H0", w.Length(entered.Valid, entered.Value, u.Length));
    else
        w.Line("H0", w.Length(r.MeasuredHeight, u.Length));
    // Every stage up to MaxStages gets its F, dH and H lines, so a template naming them still
    // finds its keys. Stage 1 is always filled; for example, with NumOfStages 2, stages 1 and 2
    // carry values and F3, dH3 and H3 are built from a default OptionalValue.
    for (int i = 0; i < SpringsGost16118ResultBase::MaxStages; ++i) {
        const bool staged = i == 0 || i + 1 <= params.NumOfStages.Value;
        const std::string n = std::to_string(i + 1);
        const auto k = static_cast<std::size_t>(i);
        const OptionalValue none;
        w.Line("F" + n, w.Force(staged ? r.StageForces[k] : none, u.Force));
        w.Line("dH" + n, w.Length(staged ? r.StageDeflections[k] : none, u.Length));
        w.Line("H" + n, w.Length(staged ? r.StageHeights[k] : none, u.Length));
    }
}

}  // namespace

void TestReportData::WriteReportCompressionKeys(std::string& text) const
{
    // The common keys must come first because they clear the text. The writer is built last, so
    // its result lines follow the shape and unit keys.
    WriteReportCommonKeys(text);
    WriteReportCompressionShapeKeys(text);
    WriteReportUnitKeys(text, Source.Units.ForTestType(Source.StartConfig.TestTypeId));
    ReportKeyWriter w(Source, text);
    const CompressionResult& r = Source.Result.Compression;
    w.Line("Fmax", w.Force(r.MaxPointValid, r.MaxPoint.Force, w.Units.Force));
    w.Line("smax", w.Strength(r.Strength, w.Units.Strength));
    // Goes through the strain gate: "-" when strain was not measured or the maximum point lies
    // after the strain-stop point.
    w.Line("dlmax", w.Strain(r.MaxPointValid, r.MaxPoint, w.Units.Length));
    w.Line("emax", w.Percent(r.RelDeformation, w.Units.Percent));
}

// Fixed-unit variant, so no unit-name keys are written.
void TestReportData::WriteReportCompressionStrengthKeys(std::string& text) const
{
    WriteReportCommonKeys(text);
    WriteReportCompressionShapeKeys(text);
    ReportKeyWriter w(Source, text);
    const CompressionResult& r = Source.Result.Compression;
    w.Line("Fmax", w.WindowForce(r.MaxPointValid, r.MaxPoint.Force));
    w.Line("smax", w.MPa(r.Strength));
    w.Line("emax", w.FixedPercent(r.RelDeformation));
}

void TestReportData::WriteReportCompressionConstantLoadKeys(std::string& text) const
{
    WriteReportCommonKeys(text);
    ReportKeyWriter w(Source, text);
    const CompressionResult& r = Source.Result.Compression;
    // No shape-key call here; shape name, description, area and H0 come straight from the plastic
    // compression record.
    const PlasticCompressionSpecimenStrParams& s = Source.SpecimenParams.PlasticCompressionParams;
    w.Line("Fmax", w.WindowForce(r.MaxPointValid, r.MaxPoint.Force));
    w.Line("smax", w.MPa(r.Strength));
    w.Line("emax", w.FixedPercent(r.RelDeformation));
    w.Line("Shape", ReportKeyWriter::Name(SpecimenShapeName(s.SpecimenShape)));
    std::string description;
    w.Line("Dim", s.GetDescription(description) ? description : ReportKeyWriter::kNotAvailable);
    // The general area text plus the report's area unit (" мм²"), independent of UnitsInReport.
    w.Line("Area", w.ValueAreaOf(s));
    w.Line("H0", w.Typed(s.H0));
}

void TestReportData::WriteReportCompressionGostR53226Keys(std::string& text) const
{
    WriteReportCommonKeys(text);
    WriteReportUnitKeys(text, Source.Units.ForTestType(Source.StartConfig.TestTypeId));
    ReportKeyWriter w(Source, text);
    const CompressionResult& r = Source.Result.Compression;
    // Beyond the common keys and unit names, only Fmax; no specimen keys.
    w.Line("Fmax", w.Force(r.MaxPointValid, r.MaxPoint.Force, w.Units.Force));
}

void TestReportData::WriteReportCompression10Keys(std::string& text) const
{
    WriteReportCommonKeys(text);
    WriteReportCompressionShapeKeys(text);
    ReportKeyWriter w(Source, text);
    const Compression10Result& r = Source.Result.Compression10;
    // F10 is "-" unless the 10 % point was found.
    w.Line("F10", w.WindowForce(r.PointFound, r.Point10.Force));
    w.Line("s10", w.MPa(r.Strength10));
}

void TestReportData::WriteReportCreepTensionKeys(std::string& text) const
{
    WriteReportCommonKeys(text);
    // Specimen-kind 28 uses the shown test type's specimen writer; every other kind gets the
    // tension specimen keys.
    if (TestTypeToSpecimenParamsKind(Source.StartConfig.TestTypeId) == 28)
        WriteReportSpecimenKeys(text);
    else
        WriteReportTensionSpecimenKeys(text);
    ReportKeyWriter w(Source, text);
    const CreepTensionResult& r = Source.Result.CreepTension;
    const TestResult& t = Source.Result;
    const TestTypeUnits& u = w.Units;
    w.Line("Fmax", w.Force(r.MaxPointValid, r.MaxPoint.Force, u.Force));
    // lmax is the strain-channel deformation behind the strain gate, while Lmax is the point's
    // Position with no gate.
    w.Line("lmax", w.Strain(r.MaxPointValid, r.MaxPoint, u.Length));
    w.Line("Lmax", w.Length(r.MaxPointValid, r.MaxPoint.Position, u.Length));
    w.Line("smax", w.Strength(r.MaxStress, u.Strength));
    w.Line("emax", w.Percent(r.MaxRelStrain, u.Percent));
    // Break values come from the common TestResult break point, not from the creep record.
    w.Line("Fr", w.Force(t.BreakPointSet, t.BreakPoint.Force, u.Force));
    w.Line("lr", w.Strain(t.BreakPointSet, t.BreakPoint, u.Length));
    w.Line("Lr", w.Length(t.BreakPointSet, t.BreakPoint.Position, u.Length));
    w.Line("sr", w.Strength(r.BreakStress, u.Strength));
    w.Line("er", w.Percent(r.BreakRelStrain, u.Percent));
    w.Line("dlfr", w.Length(r.HoldStrain, u.Length));
    w.Line("efr", w.Percent(r.HoldRelStrain, u.Percent));
    // The hold duration is written as duration words rather than a number with a unit.
    w.Line("tfr", DurationText(r.HoldDuration));
    w.Line("Ffravg", w.Force(r.HoldMeanForce, u.Force));
    w.Line("sfravg", w.Strength(r.HoldMeanStress, u.Strength));
}

void TestReportData::WriteReportBendingKeys(std::string& text) const
{
    WriteReportCommonKeys(text);
    ReportKeyWriter w(Source, text);
    const BendingResult& r = Source.Result.Bending;
    const BendingSpecimenStrParams& s = Source.SpecimenParams.BendingParams;
    w.Line("Fmax", w.WindowForce(r.MaxPointValid, r.MaxPoint.Force));
    w.Line("smax", w.MPa(r.BendingStrength));
    w.Line("b", w.Typed(s.Width));
    w.Line("h", w.Typed(s.Thickness));
    w.Line("Lv", w.Typed(s.Distance));
}

void TestReportData::WriteReportBendingGost19592Keys(std::string& text) const
{
    WriteReportCommonKeys(text);
    WriteReportSpecimenKeys(text);
    WriteReportUnitKeys(text, Source.Units.ForTestType(Source.StartConfig.TestTypeId));
    ReportKeyWriter w(Source, text);
    const BendingResult& r = Source.Result.Bending;
    w.Line("Fmax", w.Force(r.MaxPointValid, r.MaxPoint.Force, w.Units.Force));
    w.Line("lmax", w.Strain(r.MaxPointValid, r.MaxPoint, w.Units.Length));
    // amax repeats the exact text of lmax.
    w.Same("amax");
    w.Line("Lmax", w.Length(r.MaxPointValid, r.MaxPoint.Position, w.Units.Length));
    w.Line("smax", w.Strength(r.BendingStrength, w.Units.Strength));
}

void TestReportData::WriteReportNerithBendingKeys(std::string& text) const
{
    WriteReportCommonKeys(text);
    WriteReportSpecimenKeys(text);
    ReportKeyWriter w(Source, text);
    const NerithBendingResult& r = Source.Result.NerithBending;
    // Uses the cracked-beam descriptor instead of w.Units, and no unit-name keys are written for
    // it.
    const CrackedBeamTestUnits& u = Source.Units.CrackedBeamUnits();
    const TestResult& t = Source.Result;
    // The final crack length always carries " мм", whatever UnitsInReport says.
    w.Line("CrackLenk", w.Typed(r.EndSpecimenParams.EndCrackLen));
    w.Line("Fmax", w.Force(r.MaxPointValid, r.MaxPoint.Force, u.Common.Force));
    w.Line("Fr", w.Force(t.BreakPointSet, t.BreakPoint.Force, u.Common.Force));
    w.Line("Mf", w.Moment(r.FractureMoment, u.Moment));
    // Kq takes the entry's fixed unit text, with no conversion.
    w.Line("Kq", w.Index(r.StressIntensityFactor, u.StressIntensityFactor));
    w.Line("sc", w.Strength(r.FractureStress, u.Common.Strength));
    w.Line("W", w.Energy(r.Work, u.FractureWork));
}

void TestReportData::WriteReportComprGost17053_1Keys(std::string& text) const
{
    WriteReportCommonKeys(text);
    ReportKeyWriter w(Source, text);
    const ComprGost17053_1Result& r = Source.Result.ComprGost17053_1;
    // Fmax here is the MaxForce test parameter from the record, not a measured maximum point.
    const ExtendedParam& maxForce = r.TestParams.MaxForce;
    w.Line("Fmax", w.Force(maxForce.Valid, maxForce.Value, w.Units.Force));
    w.Line("dlmax", w.Length(r.Deformation, w.Units.Length));
}

void TestReportData::WriteReportCreepComprGost17053_1Keys(std::string& text) const
{
    WriteReportCommonKeys(text);
    ReportKeyWriter w(Source, text);
    const ExtendedParam& maxForce = Source.Result.CreepComprGost17053_1.TestParams.MaxForce;
    w.Line("Fmax", w.Force(maxForce.Valid, maxForce.Value, w.Units.Force));
}

// Same sequence as the tension spring set below; the two differ only in which spring result record
// they pass.
void TestReportData::WriteReportSpringsGost16118Keys(std::string& text) const
{
    WriteReportCommonKeys(text);
    WriteReportSpecimenKeys(text);
    WriteReportUnitKeys(text, Source.Units.ForTestType(Source.StartConfig.TestTypeId));
    ReportKeyWriter w(Source, text);
    SpringsKeys(w, Source.Result.SpringsGost16118, Source.Result.SpringsGost16118.TestParams);
}

void TestReportData::WriteReportSpringsTensionGost16118Keys(std::string& text) const
{
    WriteReportCommonKeys(text);
    WriteReportSpecimenKeys(text);
    WriteReportUnitKeys(text, Source.Units.ForTestType(Source.StartConfig.TestTypeId));
    ReportKeyWriter w(Source, text);
    SpringsKeys(w, Source.Result.SpringsTensionGost16118, Source.Result.SpringsTensionGost16118.TestParams);
}
