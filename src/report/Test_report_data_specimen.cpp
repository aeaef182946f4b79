/*
 * Turns a test's specimen dimensions into report key lines appended to a text buffer.
 * WriteReportSpecimenKeys maps the test type to a specimen-parameter kind and dispatches to one
 * writer per kind through a table of member-function pointers that is built on first use. Each
 * writer builds a ReportKeyWriter over the shared Source and text, then emits its keys in a fixed
 * order. Tension and compression records with a selectable cross-section share two templates: one
 * writes the shape name, description and area keys, and the other writes every shape's size keys,
 * filling the unselected shapes with the not-available marker. Some writers also read the test
 * type to drop, rename or add keys.
 */
#include <array>

#include "foundation/Const.h"
#include "measure/Start_test_config.h"
#include "report/Report_key_writer.h"
#include "report/Repo_rtf_interface.h"
#include "report/Test_report_data.h"
#include "results/records/Test_result.h"
#include "results/test_specimens/All_specimen_params.h"
#include "results/test_specimens/Cross_section_shapes.h"

// The specimen-dimension keys: one writer per specimen kind and the shape keys of tension and
// compression.

namespace {

using Writer = void (TestReportData::*)(std::string& text) const;
// Number of specimen kinds the table covers; WriteReportSpecimenKeys treats any kind at or above
// it as having no writer.
constexpr int kKindCount = 40;

// Kinds 5, 7, 8 and 11 have no writer.
std::array<Writer, kKindCount> BuildWriters()
{
    using T = TestReportData;
    // The braces value-initialise every slot to a null pointer, so kinds never assigned below stay
    // null and are skipped at dispatch.
    std::array<Writer, kKindCount> w{};
    w[0] = &T::WriteReportTensionSpecimenKeys;
    // Kind 1 uses the compression writer, which takes its fields from PlasticCompressionParams and
    // adds no key suffix.
    w[1] = &T::WriteReportCompressionShapeKeys;
    w[2] = &T::WriteReportPlasticBendingSpecimenKeys;
    w[3] = &T::WriteReportAdhesiveShearSpecimenKeys;
    w[4] = &T::WriteReportAdhesiveTensionSpecimenKeys;
    w[6] = &T::WriteReportPlasticCutSpecimenKeys;
    w[9] = &T::WriteReportBendingSpecimenKeys;
    w[10] = &T::WriteReportTensionGostR53226SpecimenKeys;
    w[12] = &T::WriteReportWidthSpecimenKeys;
    w[13] = &T::WriteReportNumOfFibersSpecimenKeys;
    w[14] = &T::WriteReportWLenSpecimenKeys;
    w[15] = &T::WriteReportSheetSpecimenKeys;
    w[16] = &T::WriteReportBeltTension10Gost20_85SpecimenKeys;
    w[17] = &T::WriteReportNerithBendingSpecimenKeys;
    w[18] = &T::WriteReportIso1924SpecimenKeys;
    w[19] = &T::WriteReportMetalsCutOst1_90148SpecimenKeys;
    w[20] = &T::WriteReportPlasticMethod24prSpecimenKeys;
    w[21] = &T::WriteReportThicknessSpecimenKeys;
    w[22] = &T::WriteReportWoodShearSpecimenKeys;
    w[23] = &T::WriteReportEn205SpecimenKeys;
    w[24] = &T::WriteReportFiberTensionSpecimenKeys;
    w[25] = &T::WriteReportDiameterSpecimenKeys;
    w[26] = &T::WriteReportWidthLengthSpecimenKeys;
    w[27] = &T::WriteReportNailWithdrawalGost10637SpecimenKeys;
    w[28] = &T::WriteReportLwhSpecimenKeys;
    w[29] = &T::WriteReportLaminatedWoodBendingSpecimenKeys;
    w[30] = &T::WriteReportLaminatedWoodShearSpecimenKeys;
    w[31] = &T::WriteReportWtSpecimenKeys;
    w[32] = &T::WriteReportSpringsGost16118SpecimenKeys;
    w[33] = &T::WriteReportShearResistanceGost32316_1SpecimenKeys;
    w[34] = &T::WriteReportAdhesionToBaseGost26589SpecimenKeys;
    w[35] = &T::WriteReportAdhesionAreaSpecimenKeys;
    w[36] = &T::WriteReportWlSpecimenKeys;
    w[37] = &T::WriteReportWtlSpecimenKeys;
    w[38] = &T::WriteReportLenSpecimenKeys;
    w[39] = &T::WriteReportAdhesivesShearIso10123SpecimenKeys;
    return w;
}

// The keys of the five shapes that are always written, "-" unless their shape is selected.
template <class Record>
void ShapeSizeKeys(ReportKeyWriter& w, const Record& r, const std::string& suffix)
{
    // Example: with SpecimenShape 2, only pid and pia get millimetre values, while b, a, d, rido,
    // ridi and seF all get kNotAvailable; a shape outside 0..4 leaves all eight lines unavailable.
    const int s = r.SpecimenShape;
    // The lambda formats a slot only when its shape is the selected one, so unselected slots are
    // never passed to Mm.
    const auto size = [&](int shape, const ExtendedParam& slot) {
        return s == shape ? w.Mm(slot) : std::string(ReportKeyWriter::kNotAvailable);
    };
    w.Line("b" + suffix, size(0, r.RectShape.Width));
    w.Line("a" + suffix, size(0, r.RectShape.Thickness));
    w.Line("d" + suffix, size(1, r.RoundShape.Diameter));
    w.Line("pid" + suffix, size(2, r.PipeShape.Diameter));
    w.Line("pia" + suffix, size(2, r.PipeShape.Thickness));
    w.Line("rido" + suffix, size(3, r.RingShape.DiameterOut));
    w.Line("ridi" + suffix, size(3, r.RingShape.DiameterIn));
    // Shape 4 stores an area rather than lengths, so it is formatted with its square-millimetre
    // unit instead of through Mm.
    w.Line("seF" + suffix, s == 4 ? w.HeldWithUnit(r.SectionShape.Area, "мм²") : ReportKeyWriter::kNotAvailable);
}

// Shape, Dim, Area and F of a shape-choice record.
template <class Record>
void ShapeHeadKeys(ReportKeyWriter& w, const Record& r, const std::string& suffix)
{
    w.Line("Shape" + suffix, ReportKeyWriter::Name(SpecimenShapeName(r.SpecimenShape)));
    std::string description;
    // The range check comes first, so ShapeDescription is called only for shapes 0 to 3. The
    // section shape (4), an unknown value or a false return from ShapeDescription all give Dim the
    // not-available marker.
    const bool described = r.SpecimenShape >= 0 && r.SpecimenShape <= 3 && ShapeDescription(r, description);
    w.Line("Dim" + suffix, described ? description : ReportKeyWriter::kNotAvailable);
    w.Line("Area" + suffix, w.AreaOf(r));
    w.Same("F" + suffix);
}

}  // namespace

void TestReportData::WriteReportSpecimenKeys(std::string& text) const
{
    // The table is built once, on the first call, and later calls reuse it; initialisation of a
    // local static is thread-safe in C++11.
    static const auto writers = BuildWriters();
    // The kind comes from the start configuration's test type, not from the stored specimen
    // record.
    const int kind = TestTypeToSpecimenParamsKind(Source.StartConfig.TestTypeId);
    // A negative kind, a kind at or past kKindCount, or an unassigned slot such as kind 5 writes
    // nothing at all.
    if (kind < 0 || kind >= kKindCount || writers[static_cast<std::size_t>(kind)] == nullptr)
        return;
    (this->*writers[static_cast<std::size_t>(kind)])(text);
}

void TestReportData::WriteReportTensionSpecimenKeys(std::string& text) const
{
    // A null suffix gives the unsuffixed keys Shape, Dim, Area, F, L0, l0 and the shape sizes.
    WriteReportTensionShapeKeys(text, Source.SpecimenParams.PlasticTensionParams, nullptr);
}

// Writes one tension record's keys, with an optional suffix appended to every key name.
// WriteReportTensionKeys calls it a second time with "k" for the record stored in the result, so
// Shape becomes Shapek, L0 becomes L0k, and so on.
void TestReportData::WriteReportTensionShapeKeys(std::string& text, const PlasticTensionSpecimenStrParams& record,
                                                 const char* suffix) const
{
    ReportKeyWriter w(Source, text);
    // A null suffix becomes an empty string, because constructing std::string from a null pointer
    // is undefined behaviour.
    const std::string s = suffix != nullptr ? suffix : "";
    // The order is head keys first, then the gauge length, then the eight size keys.
    ShapeHeadKeys(w, record, s);
    w.Line("L0" + s, w.Mm(record.L0));
    w.Same("l0" + s);
    ShapeSizeKeys(w, record, s);
}

void TestReportData::WriteReportCompressionShapeKeys(std::string& text) const
{
    ReportKeyWriter w(Source, text);
    const PlasticCompressionSpecimenStrParams& r = Source.SpecimenParams.PlasticCompressionParams;
    ShapeHeadKeys(w, r, "");
    w.Line("H0", w.Mm(r.H0));
    // H0's line is followed by three further keys, h0, H and h, each written through Same.
    for (const char* key : {"h0", "H", "h"})
        w.Same(key);
    ShapeSizeKeys(w, r, "");
}

void TestReportData::WriteReportSheetWidthKeys(std::string& text) const
{
    // Only test type 43 gets these keys; for any other type the method returns without touching
    // text.
    if (Source.StartConfig.TestTypeId != 43)
        return;
    ReportKeyWriter w(Source, text);
    // These widths come from the tension result record, not from SpecimenParams.
    const MetalsTensionGost11701EndSpecimenStrParams& r = Source.Result.Tension.Gost11701EndSpecimenParams;
    w.Line("b1", w.Mm(r.b1));
    w.Line("b2", w.Mm(r.b2));
    w.Line("bmin", w.Mm(r.bmin));
    w.Line("bmax", w.Mm(r.bmax));
}

std::string TestReportData::ReportAreaUnit()
{
    // Code point 178 goes through MakeUnicodeToken, so the unit's last character is emitted as an
    // RTF token; the returned text starts with a space.
    return " мм" + RepoRTF_interface::MakeUnicodeToken(178);
}

std::string TestReportData::GetPlasticBendingDescription(const PlasticBendingSpecimenStrParams& record)
{
    // Each half falls back to its own "not set" text independently. With neither valid, the result
    // is "Ширина не задана, Толщина не задана"; with only a width of 10 valid, it is "Ширина = 10
    // мм, Толщина не задана".
    const std::string width = record.Width.Valid ? "Ширина = " + record.Width.Text + " мм" : "Ширина не задана";
    const std::string thickness =
        record.Thickness.Valid ? "Толщина = " + record.Thickness.Text + " мм" : "Толщина не задана";
    return width + ", " + thickness;
}

void TestReportData::WriteReportPlasticBendingSpecimenKeys(std::string& text) const
{
    ReportKeyWriter w(Source, text);
    const PlasticBendingSpecimenStrParams& r = Source.SpecimenParams.PlasticBendingParams;
    // Dim uses the text built by GetPlasticBendingDescription rather than the shape templates,
    // because this record has no shape choice.
    w.Line("Dim", GetPlasticBendingDescription(r));
    w.Line("Area", w.AreaOf(r));
    w.Line("b", w.Mm(r.Width));
    w.Line("h", w.Mm(r.Thickness));
    w.Line("Lv", w.Mm(r.Distance));
}

void TestReportData::WriteReportAdhesiveShearSpecimenKeys(std::string& text) const
{
    ReportKeyWriter w(Source, text);
    const AdhesiveShearSpecimenStrParams& r = Source.SpecimenParams.AdhesiveShearParams;
    w.Line("Area", w.AreaOf(r));
    w.Line("b", w.Mm(r.OverlapWidth));
    w.Line("l", w.Mm(r.OverlapLen));
    w.Line("h", w.Mm(r.Thickness));
}

void TestReportData::WriteReportAdhesiveTensionSpecimenKeys(std::string& text) const
{
    ReportKeyWriter w(Source, text);
    const AdhesiveTensionSpecimenStrParams& r = Source.SpecimenParams.AdhesiveTensionParams;
    w.Line("Area", w.AreaOf(r));
    w.Line("d", w.Mm(r.Diameter));
    w.Line("h", w.Mm(r.Thickness));
}

void TestReportData::WriteReportPlasticCutSpecimenKeys(std::string& text) const
{
    ReportKeyWriter w(Source, text);
    const PlasticCutSpecimenStrParams& r = Source.SpecimenParams.PlasticCutParams;
    const int testTypeId = Source.StartConfig.TestTypeId;
    w.Line("Area", w.AreaOf(r));
    // Test type 59 gets no CutArea line; every other type asks the record for its initial area,
    // passing the test type.
    if (testTypeId != 59) {
        // area starts at 0, so the value handed to Area is defined even when GetInitialArea fails;
        // ok tells Area whether to format it.
        long double area = 0;
        const bool ok = r.GetInitialArea(area, testTypeId);
        w.Line("CutArea", w.Area(ok, area));
    }
    w.Line("b", w.Mm(r.Width));
    w.Line("h", w.Mm(r.Thickness));
    w.Same("s");
}

void TestReportData::WriteReportBendingSpecimenKeys(std::string& text) const
{
    ReportKeyWriter w(Source, text);
    const BendingSpecimenStrParams& r = Source.SpecimenParams.BendingParams;
    w.Line("b", w.Mm(r.Width));
    w.Line("h", w.Mm(r.Thickness));
    w.Line("Lv", w.Mm(r.Distance));
    w.Same("l");
    // Area comes last here, after the span and its alias l, whereas several other writers put it
    // first.
    w.Line("Area", w.AreaOf(r));
}

void TestReportData::WriteReportTensionGostR53226SpecimenKeys(std::string& text) const
{
    ReportKeyWriter w(Source, text);
    const TensionGostR53226SpecimenStrParams& r = Source.SpecimenParams.TensionGostR53226Params;
    // M, N and T are always written, so the set of keys does not depend on DensityType; only their
    // values do.
    const char* const na = ReportKeyWriter::kNotAvailable;
    w.Line("WLen", w.Mm(r.WLen));
    w.Same("L0");
    w.Same("A");
    w.Line("Width", w.Mm(r.Width));
    w.Same("b");
    w.Same("B");
    w.Line("k", w.Held(r.K));
    w.Line("DensityType", TensionGostR53226SpecimenStrParams::GetDensityTypeName(r.DensityType));
    w.Same("DT");
    // DensityType 1 fills M only, and 2 fills N and T; any other value, such as 0, writes all
    // three as na.
    w.Line("M", r.DensityType == 1 ? w.HeldWithUnit(r.SurfDensity, "г/м²") : na);
    w.Line("N", r.DensityType == 2 ? w.Held(r.NumOfFibers) : na);
    w.Line("T", r.DensityType == 2 ? w.HeldWithUnit(r.LinDensity, "текс") : na);
}

void TestReportData::WriteReportWidthSpecimenKeys(std::string& text) const
{
    ReportKeyWriter w(Source, text);
    w.Line("Width", w.Mm(Source.SpecimenParams.WidthParams.Width));
    w.Same("b");
    // Test type 106 adds l, so the width is also reported under that key.
    if (Source.StartConfig.TestTypeId == 106)
        w.Same("l");
}

void TestReportData::WriteReportNumOfFibersSpecimenKeys(std::string& text) const
{
    ReportKeyWriter w(Source, text);
    w.Line("N", w.Held(Source.SpecimenParams.NumOfFibersParams.NumOfFibers));
}

void TestReportData::WriteReportWLenSpecimenKeys(std::string& text) const
{
    ReportKeyWriter w(Source, text);
    w.Line("WLen", w.Mm(Source.SpecimenParams.WLenParams.WLen));
    for (const char* key : {"wl", "l", "L"})
        w.Same(key);
}

void TestReportData::WriteReportSheetSpecimenKeys(std::string& text) const
{
    ReportKeyWriter w(Source, text);
    const SheetSpecimenStrParams& r = Source.SpecimenParams.SheetParams;
    w.Line("Width", w.Mm(r.Width));
    w.Line("WLen", w.Mm(r.WLen));
}

void TestReportData::WriteReportBeltTension10Gost20_85SpecimenKeys(std::string& text) const
{
    ReportKeyWriter w(Source, text);
    const BeltTension10Gost20_85SpecimenStrParams& r = Source.SpecimenParams.BeltTension10Gost20_85Params;
    const char* const na = ReportKeyWriter::kNotAvailable;
    // StrengthType picks which of the four value keys is filled: 0 fills F, 1 fills BS, and 2
    // fills CS and N. Every key is written either way, with na for the rest, and any other type
    // leaves all four at na.
    const int type = r.StrengthType;
    w.Line("Width", w.Mm(r.Width));
    w.Line("WLen", w.Mm(r.WLen));
    w.Line("BS", type == 1 ? w.HeldWithUnit(r.BeltStrength, "Н") : na);
    w.Line("CS", type == 2 ? w.HeldWithUnit(r.CarcassStrength, "Н/мм") : na);
    w.Line("N", type == 2 ? w.Held(r.NumOfCarcasses) : na);
    w.Line("F", type == 0 ? w.HeldWithUnit(r.Force, "Н") : na);
}

void TestReportData::WriteReportNerithBendingSpecimenKeys(std::string& text) const
{
    ReportKeyWriter w(Source, text);
    const NerithBendingSpecimenStrParams& r = Source.SpecimenParams.NerithBendingParams;
    w.Line("Height", w.Mm(r.Height));
    w.Line("Width", w.Mm(r.Width));
    w.Line("Lever", w.Mm(r.Lever));
    w.Line("LeverMoment", w.HeldWithUnit(r.LeverMoment, "Н·мм"));
    w.Line("CrackLen0", w.Mm(r.CrackLen));
}

void TestReportData::WriteReportIso1924SpecimenKeys(std::string& text) const
{
    ReportKeyWriter w(Source, text);
    const Iso1924SpecimenStrParams& r = Source.SpecimenParams.Iso1924Params;
    // Test type 80 switches the key names: w becomes b, l becomes l0, and the t line is dropped.
    // This gives b, h, l0, g, ma instead of w, t, h, l, g, ma.
    const bool gost13525 = Source.StartConfig.TestTypeId == 80;
    w.Line(gost13525 ? "b" : "w", w.Mm(r.Width));
    if (!gost13525)
        w.Line("t", w.Mm(r.Thickness));
    // Thickness is written under h in both cases, so in the default case it appears twice, as t
    // and as h.
    w.Line("h", w.Mm(r.Thickness));
    w.Line(gost13525 ? "l0" : "l", w.Mm(r.WLen));
    // MassPerArea is written twice, under g and ma, each with a different unit text.
    w.Line("g", w.HeldWithUnit(r.MassPerArea, "г/м²"));
    w.Line("ma", w.HeldWithUnit(r.MassPerArea, "г"));
}

void TestReportData::WriteReportMetalsCutOst1_90148SpecimenKeys(std::string& text) const
{
    ReportKeyWriter w(Source, text);
    const MetalsCutOst1_90148SpecimenStrParams& r = Source.SpecimenParams.MetalsCutOst1_90148Params;
    w.Line("d", w.Mm(r.Diameter));
    // One area variable and one ok flag serve both calls; each result is formatted before the next
    // call overwrites them.
    long double area = 0;
    bool ok = r.GetArea(area);
    // GeneralArea is used here instead of the Area and AreaOf formatters used by the other
    // writers.
    w.Line("Area", w.GeneralArea(ok, area));
    ok = r.GetInitialArea(area);
    w.Line("CutArea", w.GeneralArea(ok, area));
}

void TestReportData::WriteReportPlasticMethod24prSpecimenKeys(std::string& text) const
{
    ReportKeyWriter w(Source, text);
    const PlasticMethod24prSpecimenStrParams& r = Source.SpecimenParams.PlasticMethod24prParams;
    w.Line("b", w.Mm(r.Width));
    w.Line("h", w.Mm(r.Thickness));
    w.Line("Lv", w.Mm(r.Distance));
    w.Line("c", w.Mm(r.ForceDist));
}

void TestReportData::WriteReportThicknessSpecimenKeys(std::string& text) const
{
    ReportKeyWriter w(Source, text);
    w.Line("a", w.Mm(Source.SpecimenParams.ThicknessParams.Thickness));
}

void TestReportData::WriteReportWoodShearSpecimenKeys(std::string& text) const
{
    ReportKeyWriter w(Source, text);
    const WoodShearSpecimenStrParams& r = Source.SpecimenParams.WoodShearParams;
    w.Line("Area", w.AreaOf(r));
    w.Line("b", w.Mm(r.Width));
    w.Line("l", w.Mm(r.Len));
}

void TestReportData::WriteReportEn205SpecimenKeys(std::string& text) const
{
    ReportKeyWriter w(Source, text);
    const En205SpecimenStrParams& r = Source.SpecimenParams.En205Params;
    w.Line("Area", w.AreaOf(r));
    w.Line("b", w.Mm(r.Width));
    w.Line("l", w.Mm(r.Len));
    w.Line("a", w.Mm(r.Thickness));
}

void TestReportData::WriteReportFiberTensionSpecimenKeys(std::string& text) const
{
    ReportKeyWriter w(Source, text);
    const FiberTensionSpecimenStrParams& r = Source.SpecimenParams.FiberTensionParams;
    w.Line("T", w.HeldWithUnit(r.LinDensity, "текс"));
    w.Line("L0", w.Mm(r.L0));
}

void TestReportData::WriteReportDiameterSpecimenKeys(std::string& text) const
{
    ReportKeyWriter w(Source, text);
    const DiameterSpecimenStrParams& r = Source.SpecimenParams.DiameterParams;
    w.Line("d", w.Mm(r.Diameter));
    w.Line("Area", w.AreaOf(r));
}

void TestReportData::WriteReportWidthLengthSpecimenKeys(std::string& text) const
{
    ReportKeyWriter w(Source, text);
    const WidthLengthSpecimenStrParams& r = Source.SpecimenParams.WidthLengthParams;
    w.Line("b", w.Mm(r.Width));
    w.Line("l", w.Mm(r.Length));
    w.Line("Area", w.AreaOf(r));
}

void TestReportData::WriteReportNailWithdrawalGost10637SpecimenKeys(std::string& text) const
{
    ReportKeyWriter w(Source, text);
    const NailWithdrawalGost10637SpecimenStrParams& r = Source.SpecimenParams.NailWithdrawalGost10637Params;
    // An unrecognised Fastener still writes the k line, as the not-available marker.
    const bool known = NailWithdrawalGost10637SpecimenStrParams::IsValidFastener(r.Fastener);
    w.Line("k", known ? NailWithdrawalGost10637SpecimenStrParams::FastenerName(r.Fastener)
                      : ReportKeyWriter::kNotAvailable);
    // Fastener 0 writes d, ln and l; Fastener 1 writes lws and l; any other value writes only k.
    if (r.Fastener == 0) {
        w.Line("d", w.Mm(r.NailDiameter));
        w.Line("ln", w.Mm(r.NailLength));
        w.Same("l");
    } else if (r.Fastener == 1) {
        w.Line("lws", w.Mm(r.WoodScrewLength));
        w.Same("l");
    }
}

void TestReportData::WriteReportLwhSpecimenKeys(std::string& text) const
{
    ReportKeyWriter w(Source, text);
    const LwhSpecimenStrParams& r = Source.SpecimenParams.LwhParams;
    w.Line("l", w.Mm(r.Length));
    w.Line("b", w.Mm(r.Width));
    w.Line("h", w.Mm(r.Thickness));
    w.Line("Area", w.AreaOf(r));
}

void TestReportData::WriteReportLaminatedWoodBendingSpecimenKeys(std::string& text) const
{
    ReportKeyWriter w(Source, text);
    const LaminatedWoodBendingSpecimenStrParams& r = Source.SpecimenParams.LaminatedWoodBendingParams;
    // Width and thickness go through GaugeLength, not Mm like the span and the nominal thickness.
    w.Line("b", w.GaugeLength(r.Width));
    w.Line("h", w.GaugeLength(r.Thickness));
    w.Line("Lv", w.Mm(r.Distance));
    w.Same("l1");
    w.Same("l");
    w.Line("N", w.Held(r.NumOfLayers));
    w.Line("nh", w.Mm(r.NomThickness));
    w.Line("K", w.Held(r.K));
    w.Line("Area", w.AreaOf(r));
}

void TestReportData::WriteReportLaminatedWoodShearSpecimenKeys(std::string& text) const
{
    ReportKeyWriter w(Source, text);
    const LaminatedWoodShearSpecimenStrParams& r = Source.SpecimenParams.LaminatedWoodShearParams;
    w.Line("b", w.Mm(r.Width));
    w.Line("l", w.Mm(r.Length));
    w.Line("N", w.Held(r.NumOfLayers));
    w.Line("Area", w.AreaOf(r));
}

void TestReportData::WriteReportWtSpecimenKeys(std::string& text) const
{
    ReportKeyWriter w(Source, text);
    const WtSpecimenStrParams& r = Source.SpecimenParams.WtParams;
    w.Line("b", w.Mm(r.Width));
    w.Line("t", w.Mm(r.Thickness));
    w.Same("s");
    w.Same("h");
    w.Line("Area", w.AreaOf(r));
}

void TestReportData::WriteReportSpringsGost16118SpecimenKeys(std::string& text) const
{
    ReportKeyWriter w(Source, text);
    const SpringsGost16118SpecimenStrParams& r = Source.SpecimenParams.SpringsGost16118Params;
    w.Line("H0sp", w.Mm(r.Height));
    w.Line("d", w.Mm(r.WireDiameter));
}

void TestReportData::WriteReportShearResistanceGost32316_1SpecimenKeys(std::string& text) const
{
    ReportKeyWriter w(Source, text);
    const ShearResistanceGost32316_1SpecimenStrParams& r = Source.SpecimenParams.ShearResistanceGost32316_1Params;
    w.Line("b", w.Mm(r.Width));
    w.Line("w", w.Mm(r.GlueWidth));
}

void TestReportData::WriteReportAdhesionToBaseGost26589SpecimenKeys(std::string& text) const
{
    ReportKeyWriter w(Source, text);
    const AdhesionToBaseGost26589SpecimenStrParams& r = Source.SpecimenParams.AdhesionToBaseGost26589Params;
    const bool known = AdhesionToBaseGost26589SpecimenStrParams::IsValidMethod(r.Method);
    w.Line("m", known ? AdhesionToBaseGost26589SpecimenStrParams::MethodName(r.Method)
                      : ReportKeyWriter::kNotAvailable);
    // Method 0 writes d and method 1 writes b and l; any other method writes neither, but Area and
    // S are always written.
    if (r.Method == 0) {
        w.Line("d", w.Mm(r.Diameter));
    } else if (r.Method == 1) {
        w.Line("b", w.Mm(r.Width));
        w.Line("l", w.Mm(r.Length));
    }
    w.Line("Area", w.AreaOf(r));
    w.Same("S");
}

void TestReportData::WriteReportAdhesionAreaSpecimenKeys(std::string& text) const
{
    ReportKeyWriter w(Source, text);
    const AdhesionAreaSpecimenStrParams& r = Source.SpecimenParams.AdhesionAreaParams;
    w.Line("b", w.Mm(r.Width));
    w.Line("l", w.Mm(r.Length));
    w.Line("Area", w.AreaOf(r));
    w.Same("S");
}

void TestReportData::WriteReportWlSpecimenKeys(std::string& text) const
{
    ReportKeyWriter w(Source, text);
    const WlSpecimenStrParams& r = Source.SpecimenParams.WlParams;
    w.Line("b", w.Mm(r.Width));
    w.Line("l", w.Mm(r.Length));
}

void TestReportData::WriteReportWtlSpecimenKeys(std::string& text) const
{
    ReportKeyWriter w(Source, text);
    const WtlSpecimenStrParams& r = Source.SpecimenParams.WtlParams;
    w.Line("b", w.Mm(r.Width));
    w.Line("h", w.Mm(r.Thickness));
    w.Line("l", w.Mm(r.Length));
    w.Line("Area", w.AreaOf(r));
    w.Same("S");
}

void TestReportData::WriteReportLenSpecimenKeys(std::string& text) const
{
    ReportKeyWriter w(Source, text);
    w.Line("l", w.Mm(Source.SpecimenParams.LenParams.Length));
}

void TestReportData::WriteReportAdhesivesShearIso10123SpecimenKeys(std::string& text) const
{
    ReportKeyWriter w(Source, text);
    const AdhesivesShearIso10123SpecimenStrParams& r = Source.SpecimenParams.AdhesivesShearIso10123Params;
    // An invalid Dim still writes the dim key, as the not-available marker, and the diameter,
    // height and area lines follow regardless.
    const bool known = AdhesivesShearIso10123SpecimenStrParams::IsDimValid(r.Dim);
    w.Line("dim", known ? AdhesivesShearIso10123SpecimenStrParams::DimName(r.Dim) : ReportKeyWriter::kNotAvailable);
    w.Line("d", w.Mm(r.Diameter));
    w.Line("h", w.Mm(r.Height));
    w.Line("Area", w.AreaOf(r));
    w.Same("S");
}
