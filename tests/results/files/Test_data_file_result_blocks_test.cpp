/*
 * Checks the byte layout of each result block of version 21 against a table of expected entries.
 * For every calculation kind in kCases, fill gives each field a distinct value from a Counter.
 * expect replays the same order through Golden with a Counter of its own. A field stored out of
 * place or at the wrong width therefore shifts every later value. Block writes a record through
 * WriteResults and strips the 38-byte preamble, and a record read back with ReadResults must write
 * the same bytes again. Separate tests cover the spring blocks, the later tension fields and the
 * tension standard-setting records.
 */
#include "results/files/Test_data_file.h"

#include <gtest/gtest.h>

#include <functional>

#include "foundation/Const.h"
#include "results/records/Test_result.h"
#include "support/Dat_file_samples.h"
#include "support/File_bytes.h"
#include "support/Le_bytes.h"
#include "support/Temp_dir.h"

// Every result block of version 21 field by field: each field of the record gets a value of its own
// from one counter, taken in the order of the block's table, and the expected bytes are written out
// from the same table with a second counter. A field stored out of its place shows as a mismatch.

namespace {

// Distinct small values, exact as 32-bit reals and as integers.
struct Counter {
    // Starts at 1 and rises by one per call. Values stay far below 2^24, so each is exact as a
    // float and survives a cast to an integer.
    float next = 1;
    // Post-increment returns the current value, so the first call gives 1.
    float operator()() { return next++; }
};

// Draws tick, force, position and strain in that order, the same order Golden::Point writes them.
// The tick is cast to an unsigned 32-bit integer.
TestPoint_2 Pt(Counter& c)
{
    TestPoint_2 p;
    p.Tick = static_cast<uint32_t>(c());
    p.Force = c();
    p.Position = c();
    p.Strain = c();
    return p;
}

TestPoint_4 Pt4(Counter& c)
{
    TestPoint_4 p;
    // The extra half makes the tick fractional, so a block that cut it to an integer would not
    // match.
    p.Tick = c() + 0.5;
    p.Force = c();
    p.Position = c();
    p.Strain = c();
    return p;
}

TangentLine Line(Counter& c)
{
    TangentLine line;
    // Always valid and not automatic. Golden::Line writes the matching flags for such a line.
    line.Valid = true;
    line.K = c();
    line.B = c();
    line.FirstIndex = static_cast<int32_t>(c());
    line.LastIndex = static_cast<int32_t>(c());
    line.Automatic = false;
    return line;
}

// Works for any slot type with Valid and Value, so one helper fills the optional reals of every
// parameter record.
template <class Slot>
void Real(Slot& slot, Counter& c)
{
    slot.Valid = true;
    slot.Value = c();
}

// Integer slots take the counter value cast to int32, matching Golden::Int.
void Int(IntParam& slot, Counter& c)
{
    slot.Valid = true;
    slot.Value = static_cast<int32_t>(c());
}

// The expected block, in the order of its table.
class Golden {
public:
    // A flagged real takes five bytes. Kind 3 is 22 bytes of one point and one real, and kind 15
    // is 42 bytes of one point and five reals, so the real is 5 and the point is 17.
    Golden& Real()
    {
        b_.OptF32(true, c_());
        return *this;
    }
    Golden& Reals(int n)
    {
        for (int i = 0; i < n; ++i)
            Real();
        return *this;
    }
    // A flagged integer, also five bytes. Kind 27 gives 17 + 5 + 5 + 2×5 + 1 = 38.
    Golden& Int()
    {
        b_.OptI32(true, static_cast<int32_t>(c_()));
        return *this;
    }
    Golden& Point()
    {
        // Uses Pt on the Golden counter, so values come out exactly as fill drew them. 17 bytes
        // per point.
        const TestPoint_2 p = Pt(c_);
        b_.OptPoint(true, p.Tick, p.Force, p.Position, p.Strain);
        return *this;
    }
    Golden& Point4()
    {
        // A flagged point with a fractional tick takes 21 bytes. Kind 26 gives 118 = 3×17 + 5 +
        // 2×21 + 5 + 3×5.
        const TestPoint_4 p = Pt4(c_);
        b_.OptPoint4(true, p.Tick, p.Force, p.Position, p.Strain);
        return *this;
    }
    Golden& Line()
    {
        const TangentLine l = ::Line(c_);
        // A line takes 18 bytes. Kind 29 gives 75 = 17 + 3×5 + 18 + 5 + 3×5 + 5. The two trailing
        // flags are true and false for a line built by Line.
        b_.Line(true, l.K, l.B, l.FirstIndex, l.LastIndex, true, false);
        return *this;
    }
    // Two stresses under one flag.
    Golden& Pair()
    {
        b_.Bool(true).F32(c_());
        b_.F32(c_());
        return *this;
    }
    // A raw byte with no flag and no counter step, so selector and option bytes do not shift the
    // values after them.
    Golden& Byte(int value)
    {
        b_.U8(value);
        return *this;
    }
    const std::string& str() const { return b_.str(); }
    std::size_t size() const { return b_.size(); }

private:
    Counter c_;
    LeBytes b_;
};

// size is the block length at version 21. The test checks Golden against it first, so an error in
// expect shows up apart from the file code.
struct BlockCase {
    int kind;
    std::size_t size;
    std::function<void(TestResult&, Counter&)> fill;
    std::function<void(Golden&)> expect;
};

// Records of the calculation parameters that close several blocks.
void FillElasticRegion(ElasticRegionCalcStrParams& p, Counter& n)
{
    Int(p.BrDiscPntsNum, n);
    Real(p.SkoToMax, n);
    Real(p.TangentDec, n);
    Real(p.IntervalWidth, n);
    Int(p.IntervalNum, n);
}

// The spring kinds 37 and 40 and the tension block have their own tests further down.
const BlockCase kCases[] = {
    {0, 97,
     [](TestResult& r, Counter& n) {
         auto& x = r.PlasticTension;
         x.MaxForcePoint.Set(Pt(n));
         x.StrengthAtMax.Set(n());
         x.ElongAtMax.Set(n());
         x.StrengthAtBreak.Set(n());
         x.ElongAtBreak.Set(n());
         x.ModulusPoint1.Set(Pt(n));
         x.ModulusPoint2.Set(Pt(n));
         x.Modulus.Set(n());
         // The shape byte 0 takes no counter value. The total is 97 = 17 + 4×5 + 2×17 + 5 + 1 +
         // 4×5.
         x.EndSpecimenParams.SpecimenShape = 0;
         Real(x.EndSpecimenParams.L0, n);
         Real(x.EndSpecimenParams.WLen, n);
         Real(x.EndSpecimenParams.RectShape.Thickness, n);
         Real(x.EndSpecimenParams.RectShape.Width, n);
     },
     [](Golden& g) { g.Point().Reals(4).Point().Point().Real().Byte(0).Reals(4); }},
    {1, 66,
     [](TestResult& r, Counter& n) {
         auto& x = r.PlasticCompression;
         x.MaxForcePoint.Set(Pt(n));
         x.StrengthAtMax.Set(n());
         x.RelDeformAtMax.Set(n());
         x.ModulusPoint1.Set(Pt(n));
         x.ModulusPoint2.Set(Pt(n));
         x.Modulus.Set(n());
     },
     [](Golden& g) { g.Point().Reals(2).Point().Point().Real(); }},
    {3, 22,
     [](TestResult& r, Counter& n) {
         r.AdhesiveShear.MaxForcePoint.Set(Pt(n));
         r.AdhesiveShear.Strength.Set(n());
     },
     [](Golden& g) { g.Point().Real(); }},
    {4, 22,
     [](TestResult& r, Counter& n) {
         r.AdhesiveTension.MaxForcePoint.Set(Pt(n));
         r.AdhesiveTension.Strength.Set(n());
     },
     [](Golden& g) { g.Point().Real(); }},
    {5, 22,
     [](TestResult& r, Counter& n) {
         r.PlasticShear.MaxForcePoint.Set(Pt(n));
         r.PlasticShear.ShearStress.Set(n());
     },
     [](Golden& g) { g.Point().Real(); }},
    {6, 22,
     [](TestResult& r, Counter& n) {
         r.PlasticCut.MaxForcePoint.Set(Pt(n));
         r.PlasticCut.CutStress.Set(n());
     },
     [](Golden& g) { g.Point().Real(); }},
    {7, 22,
     [](TestResult& r, Counter& n) {
         r.PlasticBearing.MaxForcePoint.Set(Pt(n));
         r.PlasticBearing.BearingStress.Set(n());
     },
     [](Golden& g) { g.Point().Real(); }},
    {11, 88,
     [](TestResult& r, Counter& n) {
         auto& x = r.PlasticComprGost23206;
         x.MaxForcePoint.Set(Pt(n));
         x.StrengthAtMax.Set(n());
         x.RelDeformAtMax.Set(n());
         x.Point10.Set(Pt(n));
         x.StressAt10.Set(n());
         x.ModulusPoint1.Set(Pt(n));
         x.ModulusPoint2.Set(Pt(n));
         x.Modulus.Set(n());
     },
     [](Golden& g) { g.Point().Reals(2).Point().Real().Point().Point().Real(); }},
    {12, 22,
     [](TestResult& r, Counter& n) {
         r.AxialShearGost30732.MaxForcePoint.Set(Pt(n));
         r.AxialShearGost30732.AxialShearStrength.Set(n());
     },
     [](Golden& g) { g.Point().Real(); }},
    {13, 22,
     [](TestResult& r, Counter& n) {
         // The bending point is set through a flag and a value instead of Set, yet the block holds
         // the same 17-byte flagged point.
         r.Bending.MaxPointValid = true;
         r.Bending.MaxPoint = Pt(n);
         r.Bending.BendingStrength.Set(n());
     },
     [](Golden& g) { g.Point().Real(); }},
    {14, 22,
     [](TestResult& r, Counter& n) {
         // Same flag-and-value form as bending, written as a 17-byte flagged point.
         r.Compression10.PointFound = true;
         r.Compression10.Point10 = Pt(n);
         r.Compression10.Strength10.Set(n());
     },
     [](Golden& g) { g.Point().Real(); }},
    {15, 42,
     [](TestResult& r, Counter& n) {
         auto& x = r.TensionGostR53226;
         x.MaxForcePoint.Set(Pt(n));
         x.BreakLoadPerWidth.Set(n());
         x.ElongAtMax.Set(n());
         x.ElongAtBreak.Set(n());
         x.BreakWork.Set(n());
         x.SpecificBreakLoad.Set(n());
     },
     [](Golden& g) { g.Point().Reals(5); }},
    {16, 32,
     [](TestResult& r, Counter& n) {
         auto& x = r.DelaminationGostR53226;
         x.MaxForcePoint.Set(Pt(n));
         x.MaxForcePerWidth.Set(n());
         x.MeanForce.Set(n());
         x.MeanForcePerWidth.Set(n());
     },
     [](Golden& g) { g.Point().Reals(3); }},
    {17, 27,
     [](TestResult& r, Counter& n) {
         auto& x = r.FiberFixingGostR53226;
         x.MaxForcePoint.Set(Pt(n));
         x.BundleFixingStrength.Set(n());
         x.FiberFixingStrength.Set(n());
     },
     [](Golden& g) { g.Point().Reals(2); }},
    {18, 82,
     [](TestResult& r, Counter& n) {
         auto& x = r.RubberTensionGost270;
         x.MaxForcePoint.Set(Pt(n));
         x.ConditionalStrength.Set(n());
         x.TrueStrength.Set(n());
         x.Elongation.Set(n());
         x.RelElongation.Set(n());
         x.BreakPointStrength.Set(n());
         x.BreakPointTrueStrength.Set(n());
         x.BreakPointElongation.Set(n());
         x.BreakPointRelElongation.Set(n());
         x.ResidualElongation.Set(n());
         x.RelResidualElongation.Set(n());
         Real(x.LengthAtMax, n);
         Real(x.LengthAtBreakPoint, n);
         Real(x.LengthAfterBreak, n);
     },
     [](Golden& g) { g.Point().Reals(13); }},
    {19, 22,
     [](TestResult& r, Counter& n) {
         r.Force10Pct.ForcePoint.Set(Pt(n));
         r.Force10Pct.ElongAtForce.Set(n());
     },
     [](Golden& g) { g.Point().Real(); }},
    {20, 133,
     [](TestResult& r, Counter& n) {
         auto& x = r.NerithBending;
         // Max point as a flag and value, the first 17 bytes of the 133-byte block.
         x.MaxPointValid = true;
         x.MaxPoint = Pt(n);
         x.FractureStress.Set(n());
         x.FractureMoment.Set(n());
         x.StressIntensityFactor.Set(n());
         x.TangentSlope.Set(n());
         x.Tangent = Line(n);
         x.ZeroPoint.Set(Pt4(n));
         x.WorkToMax.Set(n());
         x.WorkMaxToBreak.Set(n());
         x.WorkToBreak.Set(n());
         x.Work.Set(n());
         auto& p = x.TensionParams;
         Int(p.BrDiscPntsNum, n);
         // ElongDet and BreakWorkDet go out as the raw bytes 2 and 1 between the integer and the
         // reals.
         p.ElongDet = 2;
         p.BreakWorkDet = 1;
         Real(p.YieldPlasticOffset, n);
         Real(p.SkoToMax, n);
         Real(p.TangentDec, n);
         Real(p.IntervalWidth, n);
         Int(p.IntervalNum, n);
         Real(x.EndSpecimenParams.EndCrackLen, n);
     },
     [](Golden& g) { g.Point().Reals(4).Line().Point4().Reals(4).Int().Byte(2).Byte(1).Reals(4).Int().Real(); }},
    {21, 22,
     [](TestResult& r, Counter& n) {
         r.Finat10.MaxForcePoint.Set(Pt(n));
         r.Finat10.ReleaseForcePerWidth.Set(n());
     },
     [](Golden& g) { g.Point().Real(); }},
    {22, 42,
     [](TestResult& r, Counter& n) {
         auto& x = r.Iso1924_1;
         x.MaxForcePoint.Set(Pt(n));
         x.TensileStrength.Set(n());
         x.TensileStress.Set(n());
         x.BreakingLength.Set(n());
         x.TensileIndex.Set(n());
         x.Stretch.Set(n());
     },
     [](Golden& g) { g.Point().Reals(5); }},
    {23, 97,
     [](TestResult& r, Counter& n) {
         auto& x = r.Iso1924_2;
         x.MaxForcePoint.Set(Pt(n));
         x.Elongation.Set(n());
         x.Stretch.Set(n());
         x.TensileStrength.Set(n());
         x.TensileIndex.Set(n());
         x.Work.Set(n());
         x.TensileEnergyAbsorption.Set(n());
         x.TensileEnergyAbsorptionIndex.Set(n());
         x.MaxSlope.Set(n());
         x.Modulus.Set(n());
         x.SlopeLine = Line(n);
         x.ZeroPoint.Set(Pt(n));
     },
     [](Golden& g) { g.Point().Reals(9).Line().Point(); }},
    {24, 107,
     [](TestResult& r, Counter& n) {
         auto& x = r.Iso1924_3;
         x.MaxForcePoint.Set(Pt(n));
         x.TensileStrength.Set(n());
         x.TensileIndex.Set(n());
         x.Elongation.Set(n());
         x.Stretch.Set(n());
         x.Work.Set(n());
         x.TensileEnergyAbsorption.Set(n());
         x.TensileEnergyAbsorptionIndex.Set(n());
         x.MaxSlope.Set(n());
         x.TensileStiffness.Set(n());
         x.TensileStiffnessIndex.Set(n());
         x.Modulus.Set(n());
         x.SlopeLine = Line(n);
         x.ZeroPoint.Set(Pt(n));
     },
     [](Golden& g) { g.Point().Reals(11).Line().Point(); }},
    {25, 364,
     [](TestResult& r, Counter& n) {
         auto& x = r.PlasticComprGost4651;
         x.MaxForcePoint.Set(Pt(n));
         x.StrengthAtMax.Set(n());
         x.DeformAtMax.Set(n());
         x.RelDeformAtMax.Set(n());
         x.ForcePerWidthAtMax.Set(n());
         x.StrengthAtBreak.Set(n());
         x.DeformAtBreak.Set(n());
         x.RelDeformAtBreak.Set(n());
         x.ForcePerWidthAtBreak.Set(n());
         x.YieldPoint.Set(Pt(n));
         // Each yield point is followed by its Auto byte, giving 0, 1 and 0 in the golden.
         x.YieldPointAuto = 0;
         x.UpperYieldPoint.Set(Pt(n));
         x.UpperYieldPointAuto = 1;
         x.LowerYieldPoint.Set(Pt(n));
         x.LowerYieldPointAuto = 0;
         x.YieldStrength.Set(n());
         x.UpperYieldStrength.Set(n());
         x.LowerYieldStrength.Set(n());
         x.OffsetYieldPoint.Set(Pt4(n));
         x.OffsetYieldStrength.Set(n());
         x.DeformAtYield.Set(n());
         x.RelDeformAtYield.Set(n());
         x.DeformAtUpperYield.Set(n());
         x.RelDeformAtUpperYield.Set(n());
         x.DeformAtLowerYield.Set(n());
         x.RelDeformAtLowerYield.Set(n());
         x.SpecifiedDeformPoint.Set(Pt4(n));
         x.StressAtSpecifiedDeform.Set(n());
         x.TangentSlope.Set(n());
         x.Modulus.Set(n());
         x.ElasticLine = Line(n);
         x.ZeroPoint.Set(Pt4(n));
         x.ModulusLine = Line(n);
         x.ModulusPoint1.Set(Pt4(n));
         x.ModulusPoint2.Set(Pt4(n));
         auto& p = x.CalcStrParams;
         Int(p.BrDiscPntsNum, n);
         p.ElongDet = 2;
         Real(p.YieldPlasticOffset, n);
         Real(p.Ed, n);
         // Written as byte 1 between Ed and e1.
         p.ModuleGost9550 = true;
         Real(p.e1, n);
         Real(p.e2, n);
         Real(p.SkoToMax, n);
         Real(p.TangentDec, n);
         Real(p.IntervalWidth, n);
         Int(p.IntervalNum, n);
     },
     [](Golden& g) {
         // The three lines add up to 203 + 114 + 47 = 364 bytes.
         g.Point().Reals(8).Point().Byte(0).Point().Byte(1).Point().Byte(0).Reals(3).Point4().Reals(7).Point4();
         g.Reals(3).Line().Point4().Line().Point4().Point4();
         g.Int().Byte(2).Reals(2).Byte(1).Reals(5).Int();
     }},
    {26, 118,
     [](TestResult& r, Counter& n) {
         auto& x = r.ComprGost17053_1;
         x.MaxPointValid = true;
         x.MaxPoint = Pt(n);
         x.Deformation.Set(n());
         x.LoadStartValid = true;
         x.LoadStart = Pt(n);
         x.LoadEndValid = true;
         x.LoadEnd = Pt(n);
         x.Point5Valid = true;
         x.Point5 = Pt4(n);
         x.PointFullValid = true;
         x.PointFull = Pt4(n);
         auto& p = x.TestParams;
         Real(p.MaxForce, n);
         Int(p.PreloadNum, n);
         Int(p.PreloadInterval, n);
         Int(p.AfterPreloadTime, n);
     },
     [](Golden& g) { g.Point().Real().Point().Point().Point4().Point4().Real().Int().Int().Int(); }},
    {27, 38,
     [](TestResult& r, Counter& n) {
         auto& x = r.CreepComprGost17053_1;
         x.MaxPointValid = true;
         x.MaxPoint = Pt(n);
         auto& p = x.TestParams;
         Real(p.MaxForce, n);
         Int(p.MaxForceHoldTime, n);
         Real(p.ForceDev, n);
         Real(p.ForceHoldSpeed, n);
         // Closes the block as byte 1 after the three values of the force record.
         p.DontOffDrive = true;
     },
     [](Golden& g) { g.Point().Real().Int().Reals(2).Byte(1); }},
    {28, 259,
     [](TestResult& r, Counter& n) {
         auto& x = r.PlasticBendingGost4648;
         x.MaxForcePoint.Set(Pt(n));
         x.StressAtMax.Set(n());
         x.StressAtMaxH.Set(n());
         x.StrainAtMax.Set(n());
         x.StressAtBreak.Set(n());
         x.StressAtBreakH.Set(n());
         x.StrainAtBreak.Set(n());
         x.SetDeflectionPoint.Set(Pt4(n));
         x.SetDeflection.Set(n());
         x.StrainAtSetDeflection.Set(n());
         x.StressAtSetDeflection.Set(n());
         x.StressAtSetDeflectionH.Set(n());
         x.SetStrainPoint.Set(Pt4(n));
         x.SetStrain.Set(n());
         x.DeflectionAtSetStrain.Set(n());
         x.StressAtSetStrain.Set(n());
         x.StressAtSetStrainH.Set(n());
         x.ModulusPoint1.Set(Pt4(n));
         x.ModulusPoint2.Set(Pt4(n));
         x.Modulus.Set(n());
         x.Tangent = Line(n);
         x.ModulusLine = Line(n);
         auto& p = x.Params;
         Int(p.BrDiscPntsNum, n);
         // Written as byte 0 right after the integer BrDiscPntsNum.
         p.zdGost4648 = false;
         Real(p.zd, n);
         Real(p.ed, n);
         p.ModuleGost9550 = true;
         Real(p.e1, n);
         Real(p.e2, n);
         Real(p.SkoToMax, n);
         Real(p.TangentDec, n);
         Real(p.IntervalWidth, n);
         Int(p.IntervalNum, n);
     },
     [](Golden& g) {
         g.Point().Reals(6).Point4().Reals(4).Point4().Reals(4).Point4().Point4().Real().Line().Line();
         g.Int().Byte(0).Reals(2).Byte(1).Reals(5).Int();
     }},
    {29, 75,
     [](TestResult& r, Counter& n) {
         auto& x = r.PlasticMethod24pr;
         x.MaxForcePoint.Set(Pt(n));
         x.StrengthAtMax.Set(n());
         x.StrengthAtBreak.Set(n());
         x.Modulus.Set(n());
         x.Tangent = Line(n);
         FillElasticRegion(x.Params, n);
     },
     [](Golden& g) { g.Point().Reals(3).Line().Int().Reals(3).Int(); }},
    {30, 151,
     [](TestResult& r, Counter& n) {
         auto& x = r.RubberSeparationGost6768;
         x.MaxForcePoint.Set(Pt(n));
         x.MaxForcePerWidth.Set(n());
         x.ZoneStart.Set(Pt(n));
         x.ZoneEnd.Set(Pt(n));
         // Peak counts are integers drawn from the counter, written as flagged int32 like
         // Golden::Int.
         x.PeakCount.Set(static_cast<int32_t>(n()));
         x.ZonePeakCount.Set(static_cast<int32_t>(n()));
         x.ZoneDuration.Set(n());
         x.ZoneDisplacement.Set(n());
         x.TotalTime.Set(n());
         x.TotalDisplacement.Set(n());
         x.PeakMedian.Set(n());
         x.PeakMedianPerWidth.Set(n());
         x.ZoneMinForce.Set(n());
         x.ZoneMinPerWidth.Set(n());
         x.ZoneMeanForce.Set(n());
         x.ZoneMeanPerWidth.Set(n());
         x.ZoneMaxForce.Set(n());
         x.ZoneMaxPerWidth.Set(n());
         auto& p = x.Params;
         Int(p.BrDiscPntsNum, n);
         Real(p.FirstPeakFall, n);
         Real(p.BetweenPeakFall, n);
         Int(p.FragmentMinPeakCount, n);
         Real(p.Fragment, n);
     },
     [](Golden& g) { g.Point().Real().Point().Point().Int().Int().Reals(12).Int().Reals(2).Int().Real(); }},
    {34, 47,
     [](TestResult& r, Counter& n) {
         auto& x = r.FiberTension;
         x.MaxForcePoint.Set(Pt(n));
         x.SpecificLoadAtMax.Set(n());
         x.LengthChangeAtMax.Set(n());
         x.ElongAtMax.Set(n());
         x.SpecificLoadAtBreak.Set(n());
         x.LengthChangeAtBreak.Set(n());
         x.ElongAtBreak.Set(n());
     },
     [](Golden& g) { g.Point().Reals(6); }},
    {35, 27,
     [](TestResult& r, Counter& n) {
         auto& x = r.NailWithdrawalGost10637;
         x.MaxForcePoint.Set(Pt(n));
         x.NailResistance.Set(n());
         x.ScrewResistance.Set(n());
     },
     [](Golden& g) { g.Point().Reals(2); }},
    {36, 102,
     [](TestResult& r, Counter& n) {
         auto& x = r.LaminatedWoodBendingGost9625;
         x.MaxForcePoint.Set(Pt(n));
         x.BendingStrength.Set(n());
         x.ModulusPoint1.Set(Pt4(n));
         x.ModulusPoint2.Set(Pt4(n));
         x.Modulus.Set(n());
         x.ModulusLine = Line(n);
         Int(x.CalcStrParams.BrDiscPntsNum, n);
         Real(x.CalcStrParams.k1, n);
         Real(x.CalcStrParams.k2, n);
     },
     [](Golden& g) { g.Point().Real().Point4().Point4().Real().Line().Int().Reals(2); }},
    {38, 122,
     [](TestResult& r, Counter& n) {
         auto& x = r.PeelResistanceGost32315_1;
         x.MaxForcePoint.Set(Pt(n));
         x.MaxForcePerWidth.Set(n());
         x.ZoneStart.Set(Pt(n));
         x.ZoneEnd.Set(Pt(n));
         x.ZonePointCount.Set(static_cast<int32_t>(n()));
         x.ZoneDuration.Set(n());
         x.ZoneDisplacement.Set(n());
         x.ZoneMinForce.Set(n());
         x.ZoneMinPerWidth.Set(n());
         x.ZoneMeanForce.Set(n());
         x.ZoneMeanPerWidth.Set(n());
         x.ZoneMaxForce.Set(n());
         x.ZoneMaxPerWidth.Set(n());
         auto& p = x.Params;
         Int(p.BrDiscPntsNum, n);
         Real(p.BeginDiscard, n);
         Real(p.EndDiscard, n);
         Int(p.Points, n);
         // Closes the block as byte 1, after Points.
         p.AllPoints = true;
     },
     [](Golden& g) { g.Point().Real().Point().Point().Int().Reals(8).Int().Reals(2).Int().Byte(1); }},
    {39, 108,
     [](TestResult& r, Counter& n) {
         auto& x = r.ParticleBoardsBendingGost10635;
         x.MaxForcePoint.Set(Pt(n));
         x.BendingStrength.Set(n());
         x.ModulusPoint1.Set(Pt4(n));
         x.ModulusPoint2.Set(Pt4(n));
         x.Modulus.Set(n());
         x.ModulusLine = Line(n);
         auto& p = x.CalcStrParams;
         Int(p.BrDiscPntsNum, n);
         Real(p.BeginForcePct, n);
         Real(p.EndForcePct, n);
         Int(p.Points, n);
         // Closes the block as byte 1, as in kind 38.
         p.AllPoints = true;
     },
     [](Golden& g) { g.Point().Real().Point4().Point4().Real().Line().Int().Reals(2).Int().Byte(1); }},
};

// Each test gets a fresh temporary directory, and Block rewrites the same path for each record.
class ResultBlocksTest : public ::testing::Test {
protected:
    // The block of the kind written at version 21 without seek, after its 38-byte preamble.
    std::string Block(const TestResult& r, int testType)
    {
        file.Close();
        EXPECT_TRUE(file.Create(path));
        // Set after Create so that WriteResults uses the version-21 layout.
        file.Version = 21;
        EXPECT_TRUE(file.WriteResults(r, testType, false));
        file.Close();
        // Drops the 38-byte preamble, the same 38 that the header test adds to the compression
        // block in ResultsLength.
        return ReadFileBytes(path).substr(38);
    }

    TempDir dir;
    std::string path = dir.File("blocks.dat");
    TestDataFile file;
};

TEST_F(ResultBlocksTest, EveryFieldInItsPlace)
{
    for (const BlockCase& k : kCases) {
        SCOPED_TRACE(k.kind);
        TestResult r;
        Counter n;
        k.fill(r, n);
        Golden expected;
        k.expect(expected);
        // Checks the golden against the table size before any file work, so a wrong expect is told
        // apart from a wrong writer.
        ASSERT_EQ(expected.size(), k.size);
        // TestTypeOfKind gives a test type whose calculation kind is k.kind, which selects the
        // block WriteResults writes.
        const int testType = TestTypeOfKind(k.kind);
        const std::string block = Block(r, testType);
        EXPECT_EQ(HexBytes(block), HexBytes(expected.str()));

        // Read back, the record writes the same bytes again.
        TestResult read;
        ASSERT_TRUE(file.Open(path, true, false));
        // Set by hand as for writing, so ReadResults uses the version-21 layout.
        file.Version = 21;
        ASSERT_TRUE(file.ReadResults(read, testType, false));
        // Block rewrites the same path, which is fine because the read record is already in
        // memory.
        EXPECT_EQ(HexBytes(Block(read, testType)), HexBytes(expected.str()));
    }
}

// The spring blocks up to their parameter record (whose layout has tests of its own).
TEST_F(ResultBlocksTest, SpringBlocksKeepTheirStagesInTableOrder)
{
    for (int kind : {37, 40}) {
        SCOPED_TRACE(kind);
        TestResult r;
        Counter n;
        // Both spring results share SpringsGost16118ResultBase, so one filling serves either kind
        // through a base reference.
        SpringsGost16118ResultBase& x =
            kind == 37 ? static_cast<SpringsGost16118ResultBase&>(r.SpringsGost16118) : r.SpringsTensionGost16118;
        x.MaxPointValid = true;
        x.MaxPoint = Pt(n);
        x.LoadStartPointValid = true;
        x.LoadStartPoint = Pt(n);
        x.AuxPointValid = true;
        x.AuxPoint = Pt(n);
        x.MeasuredHeight.Set(n());
        // The golden expects five stage points, then five forces, five deflections and five
        // heights in that order.
        for (OptionalPoint4& p : x.StagePoints)
            p.Set(Pt4(n));
        for (auto* values : {&x.StageForces, &x.StageDeflections, &x.StageHeights})
            for (OptionalValue& v : *values)
                v.Set(n());
        Golden expected;
        expected.Point().Point().Point().Real();
        for (int i = 0; i < 5; ++i)
            expected.Point4();
        expected.Reals(15);
        // 236 = 3×17 + 5 + 5×21 + 15×5. The remaining 120 bytes of the 356-byte block are the
        // parameter record, which is not compared here.
        ASSERT_EQ(expected.size(), 356u - 120u);
        const std::string block = Block(r, TestTypeOfKind(kind));
        ASSERT_EQ(block.size(), 356u);
        EXPECT_EQ(HexBytes(block.substr(0, expected.size())), HexBytes(expected.str()));
    }
}

// The tension block after the flags of the yield points: fields 38 to 52.
TEST_F(ResultBlocksTest, TensionLaterFieldsInTableOrder)
{
    TestResult r;
    Counter n;
    TensionResult& t = r.Tension;
    t.ElongAtPhysYield.Set(n());
    t.RelElongAtPhysYield.Set(n());
    t.ElongAtUpperYield.Set(n());
    t.RelElongAtUpperYield.Set(n());
    t.ElongAtLowerYield.Set(n());
    t.RelElongAtLowerYield.Set(n());
    t.ModulusLine = Line(n);
    t.Gost9550Point1.Set(Pt4(n));
    t.Gost9550Point2.Set(Pt4(n));
    t.Gost11701Point1.Set(Pt4(n));
    t.Gost11701Point2.Set(Pt4(n));
    t.AnisotropyR.Set(n());
    t.HardeningN.Set(n());
    t.PlasticNonUniformity.Set(n());
    Real(t.Gost11701EndSpecimenParams.b1, n);
    Real(t.Gost11701EndSpecimenParams.b2, n);
    Real(t.Gost11701EndSpecimenParams.bmin, n);
    Real(t.Gost11701EndSpecimenParams.bmax, n);
    Golden expected;
    // 167 = 6×5 + 18 + 4×21 + 7×5. The check takes the tail of the 466-byte block, so these are
    // also the last fields of the block.
    expected.Reals(6).Line().Point4().Point4().Point4().Point4().Reals(3).Reals(4);
    ASSERT_EQ(expected.size(), 167u);
    // Test type 8 writes the 466-byte tension block.
    const std::string block = Block(r, 8);
    ASSERT_EQ(block.size(), 466u);
    EXPECT_EQ(HexBytes(block.substr(block.size() - expected.size())), HexBytes(expected.str()));
}

// The standard settings that the tension block keeps for calculation-parameter kinds 17 and 18, in
// their own layouts of version 21, right after the 253 bytes of values.
TEST_F(ResultBlocksTest, TensionStandardSettingsInTheirOwnLayouts)
{
    TestResult r;
    Counter n;
    auto& g11262 = r.Tension.Gost11262CalcParams;
    // Raw bytes for ElongDet and ModuleGost9550 sit among the counter values: 5 + 1 + 5 + 1 + 5×5
    // + 5 = 42.
    Int(g11262.BrDiscPntsNum, n);
    g11262.ElongDet = 2;
    Real(g11262.YieldPlasticOffset, n);
    g11262.ModuleGost9550 = true;
    Real(g11262.e1, n);
    Real(g11262.e2, n);
    Real(g11262.SkoToMax, n);
    Real(g11262.TangentDec, n);
    Real(g11262.IntervalWidth, n);
    Int(g11262.IntervalNum, n);
    Golden record4;
    record4.Int().Byte(2).Real().Byte(1).Reals(5).Int();
    ASSERT_EQ(record4.size(), 42u);
    // The record starts at byte 253 of the block written for test type 45.
    EXPECT_EQ(HexBytes(Block(r, 45).substr(253, 42)), HexBytes(record4.str()));

    // A new Counter restarts at 1 to match the counter of record5's Golden.
    Counter m;
    auto& g11701 = r.Tension.Gost11701CalcParams;
    Int(g11701.BrDiscPntsNum, m);
    g11701.ElongDet = 1;
    Real(g11701.YieldPlasticOffset, m);
    Real(g11701.e1, m);
    Real(g11701.e2, m);
    Real(g11701.SkoToMax, m);
    Real(g11701.TangentDec, m);
    Real(g11701.IntervalWidth, m);
    Int(g11701.IntervalNum, m);
    Golden record5;
    // No ModuleGost9550 byte here, so 5 + 1 + 6×5 + 5 = 41.
    record5.Int().Byte(1).Reals(6).Int();
    ASSERT_EQ(record5.size(), 41u);
    // Test type 43 puts this 41-byte record at the same offset 253.
    EXPECT_EQ(HexBytes(Block(r, 43).substr(253, 41)), HexBytes(record5.str()));
}

}  // namespace
