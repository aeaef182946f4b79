/*
 * Holds, for each calc kind, how its series table is filled. Each entry has a factory for the
 * kind's value source, optional text and count functions, and the list of value slots, each with
 * its 1-based column, formatter word, value index and a descriptor function. The descriptor
 * functions read a cell's unit and format from the ResultFillContext at fill time.
 * ResultKindFillerOf finds the entry for a calc kind by a linear search over a table that is built
 * once.
 */
#include "series/Result_kind_filler.h"

#include "kinds/materials/Adhesive_shear_stat_data.h"
#include "kinds/materials/Adhesive_tension_stat_data.h"
#include "kinds/materials/Delamination_gost_r53226_stat_data.h"
#include "kinds/materials/Fiber_fixing_gost_r53226_stat_data.h"
#include "kinds/materials/Fiber_tension_stat_data.h"
#include "kinds/materials/Finat10_stat_data.h"
#include "kinds/materials/Force10_pct_stat_data.h"
#include "kinds/materials/Iso1924_1_stat_data.h"
#include "kinds/materials/Iso1924_2_stat_data.h"
#include "kinds/materials/Iso1924_3_stat_data.h"
#include "kinds/materials/Laminated_wood_bending_gost9625_stat_data.h"
#include "kinds/materials/Nail_withdrawal_gost10637_stat_data.h"
#include "kinds/materials/Particle_boards_bending_gost10635_stat_data.h"
#include "kinds/materials/Peel_resistance_gost32315_1_stat_data.h"
#include "kinds/materials/Rubber_separation_gost6768_stat_data.h"
#include "kinds/materials/Rubber_tension_gost270_stat_data.h"
#include "kinds/materials/Tension_gost_r53226_stat_data.h"
#include "kinds/metals/Bending_stat_data.h"
#include "kinds/metals/Compr_gost17053_1_stat_data.h"
#include "kinds/metals/Compression10_stat_data.h"
#include "kinds/metals/Compression_stat_data.h"
#include "kinds/metals/Creep_compr_gost17053_1_stat_data.h"
#include "kinds/metals/Creep_tension_stat_data.h"
#include "kinds/metals/Nerith_bending_stat_data.h"
#include "kinds/metals/Springs_gost16118_stat_data.h"
#include "kinds/metals/Springs_tension_gost16118_stat_data.h"
#include "kinds/metals/Tension_stat_data.h"
#include "kinds/metals/Tension_texts.h"
#include "kinds/plastics/Plastic_bending_gost4648_stat_data.h"
#include "kinds/plastics/Plastic_compr_gost23206_stat_data.h"
#include "kinds/plastics/Plastic_compr_gost4651_stat_data.h"
#include "kinds/plastics/Plastic_cut_stat_data.h"
#include "kinds/plastics/Plastic_method24pr_stat_data.h"
#include "kinds/plastics/Plastic_tension_stat_data.h"
#include "series/Result_fill_context.h"

namespace {

using W = ResultCellWord;

// Every source is built the same way, from the list and 0; each table entry stores one
// instantiation of this as its factory.
template <class Source>
std::unique_ptr<BaseStatData> Make(TestResultList* list)
{
    return std::make_unique<Source>(list, 0);
}

// Adapts the member GetText of the creep tension source to the table's function slot by building a
// source with no list and 0 on each call.
bool CreepTensionText(const TestResult_2& test, std::string& text, int index)
{
    return CreepTensionStatData(nullptr, 0).GetText(test, text, index);
}

// The same adapter for NerithBendingStatData, used by the kind 20 entry.
bool NerithBendingText(const TestResult_2& test, std::string& text, int index)
{
    return NerithBendingStatData(nullptr, 0).GetText(test, text, index);
}

// Takes the unit index and format from a unit record, leaving the unit text empty and UnitFrom at
// 0.
ResultCellDescriptor Of(const UnitFormat& d)
{
    return {d.Unit, d.Format};
}

// A bare format: the unit index stays 0, which none of the formatters using this overload here
// reads as a unit choice.
ResultCellDescriptor Of(const NumFormat& format)
{
    return {0, format};
}

// The record's Unit goes into the third field, UnitText, and the unit index stays 0; UnitText
// cells print that text next to the value.
ResultCellDescriptor Of(const TextUnitFormat& d)
{
    return {0, d.Format, d.Unit};
}

// Only BreakingLength cells read UnitFrom: the value is converted from this stored unit to the
// shown one.
ResultCellDescriptor BreakingLengthOf(const Iso1924_1TestUnits& d)
{
    return {d.BreakingLength.Unit, d.BreakingLength.Format, "", d.BreakingLengthStoredUnit};
}

// Descriptors, named by the record they read (T the test type's own, Del delamination, Nw nonwovens,
// Rt rubber tension, Be elongation at a tenth of the strength, Cb cracked beam, Ft fibre tension,
// I1..I3 the ISO 1924 parts); Fine the fixed 4 significant digits.
ResultCellDescriptor BeForce(const ResultFillContext& c)
{
    // Kind 19, column 4. With the two descriptors below, kind 19 reads all three of its cells from
    // one record rather than from the test type's.
    return Of(c.Units.BeltElongationUnits().Force);
}

ResultCellDescriptor BeLength(const ResultFillContext& c)
{
    // Kind 19, column 6, a Length cell.
    return Of(c.Units.BeltElongationUnits().Length);
}

ResultCellDescriptor BePercent(const ResultFillContext& c)
{
    // Kind 19, column 5, a Percent cell.
    return Of(c.Units.BeltElongationUnits().Percent);
}

ResultCellDescriptor BundleForce(const ResultFillContext& c)
{
    // Kind 17, column 5, a Force cell; this record is not looked up by test type.
    return Of(c.Units.BundleFixingForce());
}

ResultCellDescriptor CbFactor(const ResultFillContext& c)
{
    // Kind 20, column 7, a UnitText cell, so it uses this descriptor's format and unit text.
    return Of(c.Units.CrackedBeamUnits().StressIntensityFactor);
}

ResultCellDescriptor CbForce(const ResultFillContext& c)
{
    // Kind 20, columns 4 and 5, both Force cells.
    return Of(c.Units.CrackedBeamUnits().Common.Force);
}

ResultCellDescriptor CbLength2(const ResultFillContext& c)
{
    // Kind 20, columns 11 to 14, all Length cells.
    return Of(c.Units.CrackedBeamUnits().Common.Length2);
}

ResultCellDescriptor CbMoment(const ResultFillContext& c)
{
    // Kind 20, column 6, a Moment cell.
    return Of(c.Units.CrackedBeamUnits().Moment);
}

ResultCellDescriptor CbStrength(const ResultFillContext& c)
{
    // Kind 20, column 8, a Stress cell.
    return Of(c.Units.CrackedBeamUnits().Common.Strength);
}

ResultCellDescriptor CbWork(const ResultFillContext& c)
{
    // Kind 20, column 9, an Energy cell.
    return Of(c.Units.CrackedBeamUnits().FractureWork);
}

ResultCellDescriptor DelForce(const ResultFillContext& c)
{
    // Kind 16, column 4. The delamination record is looked up by the fill's TestTypeId, unlike the
    // bundle and fibre-fixing records.
    return Of(c.Units.DelaminationUnits(c.TestTypeId).Force);
}

ResultCellDescriptor DelLinearForce(const ResultFillContext& c)
{
    // Kind 16, column 5, a LinearForce cell.
    return Of(c.Units.DelaminationUnits(c.TestTypeId).LinearForce);
}

ResultCellDescriptor FiberForce(const ResultFillContext& c)
{
    // Kind 17, column 6. Column 4 of that kind uses ForceN and needs no record.
    return Of(c.Units.FiberFixingForce());
}

ResultCellDescriptor Fine(const ResultFillContext&)
{
    // A fixed format, whatever the settings. It is used by kind 8 columns 21, 31 and 42 to 44,
    // kind 25 columns 24 and 33, and kind 36 columns 11 and 12.
    return {0, {3, 4, 4}};
}

ResultCellDescriptor FtForce(const ResultFillContext& c)
{
    // Kind 34, columns 4 and 8; the fibre tension record is looked up by TestTypeId.
    return Of(c.Units.FiberTensionUnits(c.TestTypeId).Force);
}

ResultCellDescriptor FtLength(const ResultFillContext& c)
{
    // Kind 34, columns 6 and 10, both Length cells.
    return Of(c.Units.FiberTensionUnits(c.TestTypeId).Length);
}

ResultCellDescriptor FtLinearDensity(const ResultFillContext& c)
{
    // Kind 34, columns 5 and 9, both LinearDensity cells.
    return Of(c.Units.FiberTensionUnits(c.TestTypeId).LinearDensity);
}

ResultCellDescriptor FtPercent(const ResultFillContext& c)
{
    // Kind 34, columns 7 and 11, both Percent cells.
    return Of(c.Units.FiberTensionUnits(c.TestTypeId).Percent);
}

ResultCellDescriptor I1BreakingLength(const ResultFillContext& c)
{
    // Kind 22, column 9. It goes through BreakingLengthOf so that the stored unit is carried in
    // UnitFrom.
    return BreakingLengthOf(c.Units.Iso1924_1Units(c.TestTypeId));
}

ResultCellDescriptor I1Force(const ResultFillContext& c)
{
    // Kind 22, column 4. The part 1 record is looked up by TestTypeId, unlike the part 2 and part
    // 3 records below.
    return Of(c.Units.Iso1924_1Units(c.TestTypeId).Force);
}

ResultCellDescriptor I1Length(const ResultFillContext& c)
{
    // Kind 22, column 5, a Length cell.
    return Of(c.Units.Iso1924_1Units(c.TestTypeId).Length);
}

ResultCellDescriptor I1LinearForce(const ResultFillContext& c)
{
    // Kind 22, column 7, a LinearForce cell.
    return Of(c.Units.Iso1924_1Units(c.TestTypeId).LinearForce);
}

ResultCellDescriptor I1Percent(const ResultFillContext& c)
{
    // Kind 22, column 6, a Percent cell.
    return Of(c.Units.Iso1924_1Units(c.TestTypeId).Percent);
}

ResultCellDescriptor I1Strength(const ResultFillContext& c)
{
    // Kind 22, column 8, a Stress cell.
    return Of(c.Units.Iso1924_1Units(c.TestTypeId).Strength);
}

ResultCellDescriptor I1TensileIndex(const ResultFillContext& c)
{
    // Kind 22, column 10, a UnitText cell.
    return Of(c.Units.Iso1924_1Units(c.TestTypeId).TensileIndex);
}

ResultCellDescriptor I2EnergyAbsorption(const ResultFillContext& c)
{
    // Kind 23, column 10, a UnitText cell.
    return Of(c.Units.Iso1924_2Units().EnergyAbsorption);
}

ResultCellDescriptor I2EnergyAbsorptionIndex(const ResultFillContext& c)
{
    // Kind 23, column 11, a UnitText cell.
    return Of(c.Units.Iso1924_2Units().EnergyAbsorptionIndex);
}

ResultCellDescriptor I2Force(const ResultFillContext& c)
{
    // Kind 23, column 4, a Force cell.
    return Of(c.Units.Iso1924_2Units().Force);
}

ResultCellDescriptor I2Length(const ResultFillContext& c)
{
    // Kind 23, column 5, a Length cell.
    return Of(c.Units.Iso1924_2Units().Length);
}

ResultCellDescriptor I2LinearForce(const ResultFillContext& c)
{
    // Kind 23, column 7, a LinearForce cell.
    return Of(c.Units.Iso1924_2Units().LinearForce);
}

ResultCellDescriptor I2Modulus(const ResultFillContext& c)
{
    // Kind 23, column 13, formatted as a Stress cell.
    return Of(c.Units.Iso1924_2Units().Modulus);
}

ResultCellDescriptor I2Percent(const ResultFillContext& c)
{
    // Kind 23, column 6, a Percent cell.
    return Of(c.Units.Iso1924_2Units().Percent);
}

ResultCellDescriptor I2Slope(const ResultFillContext& c)
{
    // Kind 23, column 12, formatted as a LinearForce cell.
    return Of(c.Units.Iso1924_2Units().Slope);
}

ResultCellDescriptor I2TensileIndex(const ResultFillContext& c)
{
    // Kind 23, column 8, a UnitText cell.
    return Of(c.Units.Iso1924_2Units().TensileIndex);
}

ResultCellDescriptor I2Work(const ResultFillContext& c)
{
    // Kind 23, column 9, formatted as an Energy cell.
    return Of(c.Units.Iso1924_2Units().Work);
}

ResultCellDescriptor I3EnergyAbsorption(const ResultFillContext& c)
{
    // Kind 24, column 10, a UnitText cell.
    return Of(c.Units.Iso1924_3Units().EnergyAbsorption);
}

ResultCellDescriptor I3EnergyAbsorptionIndex(const ResultFillContext& c)
{
    // Kind 24, column 11, a UnitText cell.
    return Of(c.Units.Iso1924_3Units().EnergyAbsorptionIndex);
}

ResultCellDescriptor I3Force(const ResultFillContext& c)
{
    // Kind 24, column 4, a Force cell.
    return Of(c.Units.Iso1924_3Units().Force);
}

ResultCellDescriptor I3Length(const ResultFillContext& c)
{
    // Kind 24, column 5, a Length cell.
    return Of(c.Units.Iso1924_3Units().Length);
}

ResultCellDescriptor I3LinearForce(const ResultFillContext& c)
{
    // Kind 24, column 7, a LinearForce cell.
    return Of(c.Units.Iso1924_3Units().LinearForce);
}

ResultCellDescriptor I3Modulus(const ResultFillContext& c)
{
    // Kind 24, column 15, formatted as a Stress cell.
    return Of(c.Units.Iso1924_3Units().Modulus);
}

ResultCellDescriptor I3Percent(const ResultFillContext& c)
{
    // Kind 24, column 6, a Percent cell.
    return Of(c.Units.Iso1924_3Units().Percent);
}

ResultCellDescriptor I3Slope(const ResultFillContext& c)
{
    // Kind 24, column 12, formatted as a LinearForce cell.
    return Of(c.Units.Iso1924_3Units().Slope);
}

ResultCellDescriptor I3Stiffness(const ResultFillContext& c)
{
    // Kind 24, column 13, formatted as a LinearForce cell.
    return Of(c.Units.Iso1924_3Units().Stiffness);
}

ResultCellDescriptor I3StiffnessIndex(const ResultFillContext& c)
{
    // Kind 24, column 14, a UnitText cell.
    return Of(c.Units.Iso1924_3Units().StiffnessIndex);
}

ResultCellDescriptor I3TensileIndex(const ResultFillContext& c)
{
    // Kind 24, column 8, a UnitText cell.
    return Of(c.Units.Iso1924_3Units().TensileIndex);
}

ResultCellDescriptor I3Work(const ResultFillContext& c)
{
    // Kind 24, column 9, formatted as an Energy cell.
    return Of(c.Units.Iso1924_3Units().Work);
}

ResultCellDescriptor Length373(const ResultFillContext&)
{
    // A fixed length format for kind 18, columns 15 and 16; its other cells use the rubber tension
    // record.
    return {0, {3, 7, 3}};
}

ResultCellDescriptor None(const ResultFillContext&)
{
    // The default descriptor. It serves slots whose formatter reads nothing from it (ForceN,
    // StressMpa, PercentPlain, Area, LengthMm, Duration) and also Text and Count slots. It must
    // still be a function, because ValueText calls the descriptor for every value cell.
    return {};
}

ResultCellDescriptor NwDeformation(const ResultFillContext& c)
{
    // Kind 15, columns 6, 12 and 18. DeformationToText reads only the unit, so the format stays at
    // its default.
    return {c.Units.NonwovenUnits().DeformationLengthUnit, {}};
}

ResultCellDescriptor NwEnergy(const ResultFillContext& c)
{
    // Kind 15, columns 8, 14 and 20, all Energy cells, read from the work-of-rupture record rather
    // than the nonwoven record.
    return Of(c.Units.WorkOfRupture());
}

ResultCellDescriptor NwLinearDensity(const ResultFillContext& c)
{
    // Kind 15, column 24, a UnitText cell.
    return Of(c.Units.ReportFields().LinearDensity);
}

ResultCellDescriptor NwLinearForce(const ResultFillContext& c)
{
    // Kind 15, columns 5, 11 and 17, all LinearForce cells.
    return Of(c.Units.NonwovenUnits().BreakLoadPerWidth);
}

ResultCellDescriptor NwSpecificWork(const ResultFillContext& c)
{
    // Kind 15, columns 9, 15 and 21; SpecificWorkToText takes only the format from it.
    return Of(c.Units.ReportFields().SpecificWork);
}

ResultCellDescriptor NwSurfaceDensity(const ResultFillContext& c)
{
    // Kind 15, column 22, a UnitText cell.
    return Of(c.Units.ReportFields().Grammage);
}

ResultCellDescriptor RtForce(const ResultFillContext& c)
{
    // Kind 18, columns 4 and 9, both Force cells.
    return Of(c.Units.RubberTensionGost270Units().Force);
}

ResultCellDescriptor RtLength(const ResultFillContext& c)
{
    // Kind 18, columns 7 and 12, both Length cells.
    return Of(c.Units.RubberTensionGost270Units().Length);
}

ResultCellDescriptor RtPercent(const ResultFillContext& c)
{
    // Kind 18, columns 8, 13 and 14, all Percent cells.
    return Of(c.Units.RubberTensionGost270Units().Percent);
}

ResultCellDescriptor RtStrength(const ResultFillContext& c)
{
    // Kind 18, columns 5, 6, 10 and 11, all Stress cells.
    return Of(c.Units.RubberTensionGost270Units().Strength);
}

ResultCellDescriptor SlopeNmm(const ResultFillContext&)
{
    // Kind 39, column 11: a fixed format and unit text, with the same format numbers as Fine.
    return {0, {3, 4, 4}, "Н/мм"};
}

ResultCellDescriptor Speed(const ResultFillContext&)
{
    // Kind 6 column 6 and kind 8 column 46. The format numbers and unit text match those of the
    // common table's speed column.
    return {0, {3, 6, 2}, "мм/мин"};
}

ResultCellDescriptor TForce(const ResultFillContext& c)
{
    // c.Type is the test type's own record, looked up once when the context was built; this
    // descriptor serves the Force cells of most kinds.
    return Of(c.Type.Force);
}

ResultCellDescriptor TLength(const ResultFillContext& c)
{
    // The Length cells of most kinds.
    return Of(c.Type.Length);
}

ResultCellDescriptor TLength2(const ResultFillContext& c)
{
    // Used only by kind 6, column 8.
    return Of(c.Type.Length2);
}

ResultCellDescriptor TLinearForce(const ResultFillContext& c)
{
    // The LinearForce cells of kinds 8, 21, 25, 30, 35 and 38, apart from the ones that use the
    // second record.
    return Of(c.Type.LinearForce);
}

ResultCellDescriptor TLinearForce2(const ResultFillContext& c)
{
    // Kind 8 column 40 and kind 25 column 36.
    return Of(c.Type.LinearForce2);
}

ResultCellDescriptor TPercent(const ResultFillContext& c)
{
    // The Percent cells of most kinds, apart from those with the fixed Fine format.
    return Of(c.Type.Percent);
}

ResultCellDescriptor TStrength(const ResultFillContext& c)
{
    // The Stress cells of most kinds.
    return Of(c.Type.Strength);
}

ResultCellDescriptor TStrength2(const ResultFillContext& c)
{
    // Kind 8 column 41, kind 25 column 37, kind 28 column 26, kind 29 column 12, kind 36 column 13
    // and kind 39 column 12.
    return Of(c.Type.Strength2);
}

ResultCellDescriptor TTime(const ResultFillContext& c)
{
    // The Seconds cells of kind 30 (columns 8 and 10) and kind 38 (column 7); SecondsToText reads
    // only the format.
    return Of(c.Type.Time);
}

// In the order the kinds are dispatched.
const std::vector<ResultKindFiller>& Fillers()
{
    // Built on the first call and kept for the life of the program, so the pointers that
    // ResultKindFillerOf returns stay valid. Each entry holds a calc kind, a source factory, a
    // text function and a count function (null when the kind has none), then its slots. In every
    // entry a slot's column is its value index plus 4, because columns 1 to 3 are the fixed
    // running number, specimen number and file name. Each calc kind appears once; since the search
    // stops at the first match, a repeated kind would hide the later entry.
    static const std::vector<ResultKindFiller> fillers = {
        {0, Make<PlasticTensionStatData>, PlasticTensionStatData::GetText, nullptr,
         {
          {4, W::Force, 0, TForce},
          {5, W::Stress, 1, TStrength},
          {6, W::Length, 2, TLength},
          {7, W::Percent, 3, TPercent},
          {8, W::Force, 4, TForce},
          {9, W::Stress, 5, TStrength},
          {10, W::Length, 6, TLength},
          {11, W::Percent, 7, TPercent},
          {12, W::Stress, 8, TStrength},
          {13, W::Force, 9, TForce},
          {14, W::Stress, 10, TStrength},
          {15, W::Length, 11, TLength},
          {16, W::Percent, 12, TPercent},
          {17, W::Force, 13, TForce},
          {18, W::Stress, 14, TStrength},
          {19, W::Length, 15, TLength},
          {20, W::Percent, 16, TPercent},
          {21, W::Stress, 17, TStrength},
          {22, W::Force, 18, TForce},
          {23, W::Stress, 19, TStrength},
          {24, W::Length, 20, TLength},
          {25, W::Percent, 21, TPercent},
          {26, W::Force, 22, TForce},
          {27, W::Stress, 23, TStrength},
          {28, W::Length, 24, TLength},
          {29, W::Percent, 25, TPercent},
          {30, W::Stress, 26, TStrength},
          {31, W::Text, 27, None}}},
        {3, Make<AdhesiveShearStatData>, nullptr, nullptr,
         {
          {4, W::Force, 0, TForce},
          {5, W::Stress, 1, TStrength}}},
        {4, Make<AdhesiveTensionStatData>, nullptr, nullptr,
         {
          {4, W::Force, 0, TForce},
          {5, W::Stress, 1, TStrength}}},
        {6, Make<PlasticCutStatData>, PlasticCutStatData::GetText, nullptr,
         {
          {4, W::Force, 0, TForce},
          {5, W::Stress, 1, TStrength},
          {6, W::UnitText, 2, Speed},
          {7, W::Text, 3, None},
          {8, W::Length, 4, TLength2},
          {9, W::Text, 5, None}}},
        {11, Make<PlasticComprGost23206StatData>, nullptr, nullptr,
         {
          {4, W::ForceN, 0, None},
          {5, W::StressMpa, 1, None},
          {6, W::PercentPlain, 2, None},
          {7, W::ForceN, 3, None},
          {8, W::StressMpa, 4, None},
          {9, W::Area, 5, None},
          {10, W::LengthMm, 6, None}}},
        {8, Make<TensionStatData>, GetTensionText, nullptr,
         {
          {4, W::Force, 0, TForce},
          {5, W::Length, 1, TLength},
          {6, W::Length, 2, TLength},
          {7, W::Stress, 3, TStrength},
          {8, W::Length, 4, TLength},
          {9, W::Percent, 5, TPercent},
          {10, W::LinearForce, 6, TLinearForce},
          {11, W::Length, 7, TLength},
          {12, W::Length, 8, TLength},
          {13, W::Force, 9, TForce},
          {14, W::Length, 10, TLength},
          {15, W::Length, 11, TLength},
          {16, W::Stress, 12, TStrength},
          {17, W::Stress, 13, TStrength},
          {18, W::Length, 14, TLength},
          {19, W::Percent, 15, TPercent},
          {20, W::LinearForce, 16, TLinearForce},
          {21, W::Percent, 17, Fine},
          {22, W::Percent, 18, TPercent},
          {23, W::Length, 19, TLength},
          {24, W::Length, 20, TLength},
          {25, W::Force, 21, TForce},
          {26, W::Force, 22, TForce},
          {27, W::Force, 23, TForce},
          {28, W::Stress, 24, TStrength},
          {29, W::Stress, 25, TStrength},
          {30, W::Stress, 26, TStrength},
          {31, W::Percent, 27, Fine},
          {32, W::Force, 28, TForce},
          {33, W::Stress, 29, TStrength},
          {34, W::Length, 30, TLength},
          {35, W::Percent, 31, TPercent},
          {36, W::Length, 32, TLength},
          {37, W::Percent, 33, TPercent},
          {38, W::Length, 34, TLength},
          {39, W::Percent, 35, TPercent},
          {40, W::LinearForce, 36, TLinearForce2},
          {41, W::Stress, 37, TStrength2},
          {42, W::Plain, 38, Fine},
          {43, W::Plain, 39, Fine},
          {44, W::Percent, 40, Fine},
          {45, W::Text, 41, None},
          {46, W::UnitText, 42, Speed},
          {47, W::Text, 43, None},
          {48, W::Text, 44, None},
          {49, W::Text, 45, None},
          {50, W::Text, 46, None},
          {51, W::Text, 47, None}}},
        {9, Make<CompressionStatData>, nullptr, nullptr,
         {
          {4, W::Force, 0, TForce},
          {5, W::Stress, 1, TStrength},
          {6, W::Length, 2, TLength},
          {7, W::Percent, 3, TPercent}}},
        {14, Make<Compression10StatData>, nullptr, nullptr,
         {
          {4, W::ForceN, 0, None},
          {5, W::StressMpa, 1, None},
          {6, W::Area, 2, None},
          {7, W::LengthMm, 3, None}}},
        {13, Make<BendingStatData>, nullptr, nullptr,
         {
          {4, W::Force, 0, TForce},
          {5, W::Stress, 1, TStrength},
          {6, W::Length, 2, TLength},
          {7, W::Length, 3, TLength}}},
        {15, Make<TensionGostR53226StatData>, TensionGostR53226StatData::GetText, nullptr,
         {
          {4, W::ForceN, 0, None},
          {5, W::LinearForce, 1, NwLinearForce},
          {6, W::Deformation, 2, NwDeformation},
          {7, W::PercentPlain, 3, None},
          {8, W::Energy, 4, NwEnergy},
          {9, W::SpecificWork, 5, NwSpecificWork},
          {10, W::ForceN, 6, None},
          {11, W::LinearForce, 7, NwLinearForce},
          {12, W::Deformation, 8, NwDeformation},
          {13, W::PercentPlain, 9, None},
          {14, W::Energy, 10, NwEnergy},
          {15, W::SpecificWork, 11, NwSpecificWork},
          {16, W::ForceN, 12, None},
          {17, W::LinearForce, 13, NwLinearForce},
          {18, W::Deformation, 14, NwDeformation},
          {19, W::PercentPlain, 15, None},
          {20, W::Energy, 16, NwEnergy},
          {21, W::SpecificWork, 17, NwSpecificWork},
          {22, W::UnitText, 18, NwSurfaceDensity},
          {23, W::Text, 19, None},
          {24, W::UnitText, 20, NwLinearDensity}}},
        {16, Make<DelaminationGostR53226StatData>, nullptr, nullptr,
         {
          {4, W::Force, 0, DelForce},
          {5, W::LinearForce, 1, DelLinearForce}}},
        {17, Make<FiberFixingGostR53226StatData>, nullptr, nullptr,
         {
          {4, W::ForceN, 0, None},
          {5, W::Force, 1, BundleForce},
          {6, W::Force, 2, FiberForce}}},
        {18, Make<RubberTensionGost270StatData>, nullptr, nullptr,
         {
          {4, W::Force, 0, RtForce},
          {5, W::Stress, 1, RtStrength},
          {6, W::Stress, 2, RtStrength},
          {7, W::Length, 3, RtLength},
          {8, W::Percent, 4, RtPercent},
          {9, W::Force, 5, RtForce},
          {10, W::Stress, 6, RtStrength},
          {11, W::Stress, 7, RtStrength},
          {12, W::Length, 8, RtLength},
          {13, W::Percent, 9, RtPercent},
          {14, W::Percent, 10, RtPercent},
          {15, W::Length, 11, Length373},
          {16, W::Length, 12, Length373}}},
        {19, Make<Force10PctStatData>, nullptr, nullptr,
         {
          {4, W::Force, 0, BeForce},
          {5, W::Percent, 1, BePercent},
          {6, W::Length, 2, BeLength}}},
        {20, Make<NerithBendingStatData>, NerithBendingText, nullptr,
         {
          {4, W::Force, 0, CbForce},
          {5, W::Force, 1, CbForce},
          {6, W::Moment, 2, CbMoment},
          {7, W::UnitText, 3, CbFactor},
          {8, W::Stress, 4, CbStrength},
          {9, W::Energy, 5, CbWork},
          {10, W::Text, 6, None},
          {11, W::Length, 7, CbLength2},
          {12, W::Length, 8, CbLength2},
          {13, W::Length, 9, CbLength2},
          {14, W::Length, 10, CbLength2}}},
        {10, Make<CreepTensionStatData>, CreepTensionText, nullptr,
         {
          {4, W::Force, 0, TForce},
          {5, W::Length, 1, TLength},
          {6, W::Length, 2, TLength},
          {7, W::Stress, 3, TStrength},
          {8, W::Percent, 4, TPercent},
          {9, W::Force, 5, TForce},
          {10, W::Length, 6, TLength},
          {11, W::Length, 7, TLength},
          {12, W::Stress, 8, TStrength},
          {13, W::Percent, 9, TPercent},
          {14, W::Force, 10, TForce},
          {15, W::Stress, 11, TStrength},
          {16, W::Length, 12, TLength},
          {17, W::Percent, 13, TPercent},
          {18, W::Duration, 14, None},
          {19, W::Text, 15, None}}},
        {21, Make<Finat10StatData>, nullptr, nullptr,
         {
          {4, W::Force, 0, TForce},
          {5, W::LinearForce, 1, TLinearForce}}},
        {22, Make<Iso1924_1StatData>, nullptr, nullptr,
         {
          {4, W::Force, 0, I1Force},
          {5, W::Length, 1, I1Length},
          {6, W::Percent, 2, I1Percent},
          {7, W::LinearForce, 3, I1LinearForce},
          {8, W::Stress, 4, I1Strength},
          {9, W::BreakingLength, 5, I1BreakingLength},
          {10, W::UnitText, 6, I1TensileIndex}}},
        {23, Make<Iso1924_2StatData>, nullptr, nullptr,
         {
          {4, W::Force, 0, I2Force},
          {5, W::Length, 1, I2Length},
          {6, W::Percent, 2, I2Percent},
          {7, W::LinearForce, 3, I2LinearForce},
          {8, W::UnitText, 4, I2TensileIndex},
          {9, W::Energy, 5, I2Work},
          {10, W::UnitText, 6, I2EnergyAbsorption},
          {11, W::UnitText, 7, I2EnergyAbsorptionIndex},
          {12, W::LinearForce, 8, I2Slope},
          {13, W::Stress, 9, I2Modulus}}},
        {24, Make<Iso1924_3StatData>, nullptr, nullptr,
         {
          {4, W::Force, 0, I3Force},
          {5, W::Length, 1, I3Length},
          {6, W::Percent, 2, I3Percent},
          {7, W::LinearForce, 3, I3LinearForce},
          {8, W::UnitText, 4, I3TensileIndex},
          {9, W::Energy, 5, I3Work},
          {10, W::UnitText, 6, I3EnergyAbsorption},
          {11, W::UnitText, 7, I3EnergyAbsorptionIndex},
          {12, W::LinearForce, 8, I3Slope},
          {13, W::LinearForce, 9, I3Stiffness},
          {14, W::UnitText, 10, I3StiffnessIndex},
          {15, W::Stress, 11, I3Modulus}}},
        {25, Make<PlasticComprGost4651StatData>, PlasticComprGost4651StatData::GetText, nullptr,
         {
          {4, W::Force, 0, TForce},
          {5, W::Length, 1, TLength},
          {6, W::Length, 2, TLength},
          {7, W::Stress, 3, TStrength},
          {8, W::Length, 4, TLength},
          {9, W::Percent, 5, TPercent},
          {10, W::LinearForce, 6, TLinearForce},
          {11, W::Force, 7, TForce},
          {12, W::Length, 8, TLength},
          {13, W::Length, 9, TLength},
          {14, W::Stress, 10, TStrength},
          {15, W::Length, 11, TLength},
          {16, W::Percent, 12, TPercent},
          {17, W::LinearForce, 13, TLinearForce},
          {18, W::Force, 14, TForce},
          {19, W::Force, 15, TForce},
          {20, W::Force, 16, TForce},
          {21, W::Stress, 17, TStrength},
          {22, W::Stress, 18, TStrength},
          {23, W::Stress, 19, TStrength},
          {24, W::Percent, 20, Fine},
          {25, W::Force, 21, TForce},
          {26, W::Stress, 22, TStrength},
          {27, W::Length, 23, TLength},
          {28, W::Percent, 24, TPercent},
          {29, W::Length, 25, TLength},
          {30, W::Percent, 26, TPercent},
          {31, W::Length, 27, TLength},
          {32, W::Percent, 28, TPercent},
          {33, W::Percent, 29, Fine},
          {34, W::Force, 30, TForce},
          {35, W::Stress, 31, TStrength},
          {36, W::LinearForce, 32, TLinearForce2},
          {37, W::Stress, 33, TStrength2},
          {38, W::Text, 34, None}}},
        {26, Make<ComprGost17053_1StatData>, nullptr, nullptr,
         {
          {4, W::Force, 0, TForce},
          {5, W::Length, 1, TLength}}},
        {27, Make<CreepComprGost17053_1StatData>, nullptr, nullptr,
         {
          {4, W::Force, 0, TForce}}},
        {28, Make<PlasticBendingGost4648StatData>, nullptr, nullptr,
         {
          {4, W::Force, 0, TForce},
          {5, W::Length, 1, TLength},
          {6, W::Length, 2, TLength},
          {7, W::Stress, 3, TStrength},
          {8, W::Stress, 4, TStrength},
          {9, W::Percent, 5, TPercent},
          {10, W::Force, 6, TForce},
          {11, W::Length, 7, TLength},
          {12, W::Length, 8, TLength},
          {13, W::Stress, 9, TStrength},
          {14, W::Stress, 10, TStrength},
          {15, W::Percent, 11, TPercent},
          {16, W::Force, 12, TForce},
          {17, W::Length, 13, TLength},
          {18, W::Percent, 14, TPercent},
          {19, W::Stress, 15, TStrength},
          {20, W::Stress, 16, TStrength},
          {21, W::Force, 17, TForce},
          {22, W::Percent, 18, TPercent},
          {23, W::Length, 19, TLength},
          {24, W::Stress, 20, TStrength},
          {25, W::Stress, 21, TStrength},
          {26, W::Stress, 22, TStrength2}}},
        {29, Make<PlasticMethod24prStatData>, nullptr, nullptr,
         {
          {4, W::Force, 0, TForce},
          {5, W::Length, 1, TLength},
          {6, W::Length, 2, TLength},
          {7, W::Stress, 3, TStrength},
          {8, W::Force, 4, TForce},
          {9, W::Length, 5, TLength},
          {10, W::Length, 6, TLength},
          {11, W::Stress, 7, TStrength},
          {12, W::Stress, 8, TStrength2}}},
        {30, Make<RubberSeparationGost6768StatData>, nullptr, RubberSeparationGost6768StatData::GetCount,
         {
          {4, W::Force, 0, TForce},
          {5, W::LinearForce, 1, TLinearForce},
          {6, W::Count, 2, None},
          {7, W::Count, 3, None},
          {8, W::Seconds, 4, TTime},
          {9, W::Length, 5, TLength},
          {10, W::Seconds, 6, TTime},
          {11, W::Length, 7, TLength},
          {12, W::Force, 8, TForce},
          {13, W::LinearForce, 9, TLinearForce},
          {14, W::Force, 10, TForce},
          {15, W::LinearForce, 11, TLinearForce},
          {16, W::Force, 12, TForce},
          {17, W::LinearForce, 13, TLinearForce},
          {18, W::Force, 14, TForce},
          {19, W::LinearForce, 15, TLinearForce}}},
        {34, Make<FiberTensionStatData>, nullptr, nullptr,
         {
          {4, W::Force, 0, FtForce},
          {5, W::LinearDensity, 1, FtLinearDensity},
          {6, W::Length, 2, FtLength},
          {7, W::Percent, 3, FtPercent},
          {8, W::Force, 4, FtForce},
          {9, W::LinearDensity, 5, FtLinearDensity},
          {10, W::Length, 6, FtLength},
          {11, W::Percent, 7, FtPercent}}},
        {35, Make<NailWithdrawalGost10637StatData>, nullptr, nullptr,
         {
          {4, W::Force, 0, TForce},
          {5, W::Stress, 1, TStrength},
          {6, W::LinearForce, 2, TLinearForce}}},
        {36, Make<LaminatedWoodBendingGost9625StatData>, nullptr, nullptr,
         {
          {4, W::Force, 0, TForce},
          {5, W::Stress, 1, TStrength},
          {6, W::Length, 2, TLength},
          {7, W::Force, 3, TForce},
          {8, W::Force, 4, TForce},
          {9, W::Length, 5, TLength},
          {10, W::Length, 6, TLength},
          {11, W::Plain, 7, Fine},
          {12, W::Plain, 8, Fine},
          {13, W::Stress, 9, TStrength2}}},
        {37, Make<SpringsGost16118StatData>, nullptr, nullptr,
         {
          {4, W::Force, 0, TForce},
          {5, W::Length, 1, TLength},
          {6, W::Force, 2, TForce},
          {7, W::Force, 3, TForce},
          {8, W::Force, 4, TForce},
          {9, W::Force, 5, TForce},
          {10, W::Force, 6, TForce},
          {11, W::Length, 7, TLength},
          {12, W::Length, 8, TLength},
          {13, W::Length, 9, TLength},
          {14, W::Length, 10, TLength},
          {15, W::Length, 11, TLength},
          {16, W::Length, 12, TLength},
          {17, W::Length, 13, TLength},
          {18, W::Length, 14, TLength},
          {19, W::Length, 15, TLength},
          {20, W::Length, 16, TLength}}},
        {40, Make<SpringsTensionGost16118StatData>, nullptr, nullptr,
         {
          {4, W::Force, 0, TForce},
          {5, W::Length, 1, TLength},
          {6, W::Force, 2, TForce},
          {7, W::Force, 3, TForce},
          {8, W::Force, 4, TForce},
          {9, W::Force, 5, TForce},
          {10, W::Force, 6, TForce},
          {11, W::Length, 7, TLength},
          {12, W::Length, 8, TLength},
          {13, W::Length, 9, TLength},
          {14, W::Length, 10, TLength},
          {15, W::Length, 11, TLength},
          {16, W::Length, 12, TLength},
          {17, W::Length, 13, TLength},
          {18, W::Length, 14, TLength},
          {19, W::Length, 15, TLength},
          {20, W::Length, 16, TLength}}},
        {38, Make<PeelResistanceGost32315_1StatData>, nullptr, PeelResistanceGost32315_1StatData::GetCount,
         {
          {4, W::Force, 0, TForce},
          {5, W::LinearForce, 1, TLinearForce},
          {6, W::Count, 2, None},
          {7, W::Seconds, 3, TTime},
          {8, W::Length, 4, TLength},
          {9, W::Force, 5, TForce},
          {10, W::LinearForce, 6, TLinearForce},
          {11, W::Force, 7, TForce},
          {12, W::LinearForce, 8, TLinearForce},
          {13, W::Force, 9, TForce},
          {14, W::LinearForce, 10, TLinearForce}}},
        {39, Make<ParticleBoardsBendingGost10635StatData>, nullptr, nullptr,
         {
          {4, W::Force, 0, TForce},
          {5, W::Stress, 1, TStrength},
          {6, W::Length, 2, TLength},
          {7, W::Force, 3, TForce},
          {8, W::Force, 4, TForce},
          {9, W::Length, 5, TLength},
          {10, W::Length, 6, TLength},
          {11, W::UnitText, 7, SlopeNmm},
          {12, W::Stress, 8, TStrength2}}}};
    // Text slots appear only in entries that have a text function, and Count slots only in entries
    // that have a count function. A slot of either kind in any other entry would always show the
    // no-value text.
    return fillers;
}

}  // namespace

// A linear search in table order. It returns nullptr for a calc kind with no entry, which
// FillResultStrings treats as nothing to fill.
const ResultKindFiller* ResultKindFillerOf(int calcKind)
{
    for (const ResultKindFiller& filler : Fillers())
        if (filler.CalcKind == calcKind)
            return &filler;
    return nullptr;
}
