/*
 * Reads and writes the results section of a test data file: LastPointIndex, then the break point
 * and the strain-stop point where the file's Version holds them, then the record of the test
 * type's calculation kind. Each record type has a DatBlock whose fields tuple lists its members in
 * file order, with an optional first version. WriteDatBlock and ReadDatBlock walk that tuple.
 * TensionResult alone is written by hand, around its yield markers and its parameter copy.
 * WriteResults and ReadResults either work at the current position or go through the section's
 * offset and room, and HighestResultTick runs the writer over an in-memory image.
 */
#include "foundation/Const.h"
#include "results/records/Calc_kind_members.h"
#include "results/files/Dat_block_table.h"
#include "results/files/Test_data_file.h"
#include "results/records/Test_result.h"

// The results section: the test-wide part of the result, then the block of the test type's
// calculation kind. Most blocks are their record's fields in a table (field, first version that
// holds it); the tension and GOST 4651 compression blocks are written out where the file order or
// a choice by the test type rules.

template <>
struct DatBlock<PlasticTensionResult> {
    using R = PlasticTensionResult;
    // A field takes part only from its version on. A version-1 file holds the six unversioned
    // fields, versions 2 to 11 add StrengthAtBreak and ElongAtBreak after ElongAtMax, and from 12
    // EndSpecimenParams closes the block. Reordering the tuple changes the byte layout for every
    // version.
    static constexpr auto fields =
        std::tuple(DatField(&R::MaxForcePoint), DatField(&R::StrengthAtMax), DatField(&R::ElongAtMax),
                   DatField(&R::StrengthAtBreak, 2), DatField(&R::ElongAtBreak, 2), DatField(&R::ModulusPoint1),
                   DatField(&R::ModulusPoint2), DatField(&R::Modulus), DatField(&R::EndSpecimenParams, 12));
};

template <>
struct DatBlock<PlasticCompressionResult> {
    using R = PlasticCompressionResult;
    // No field here has a version, so the block has the same six fields in every file version. A
    // field added later needs a first version, or reading an older file would take bytes that
    // belong to the next part of the section.
    static constexpr auto fields = std::tuple(DatField(&R::MaxForcePoint), DatField(&R::StrengthAtMax),
                                              DatField(&R::RelDeformAtMax), DatField(&R::ModulusPoint1),
                                              DatField(&R::ModulusPoint2), DatField(&R::Modulus));
};

template <>
struct DatBlock<PlasticBendingResult> {
    using R = PlasticBendingResult;
    // Fourteen unversioned fields. Their tuple order is the byte order in the file, so the
    // set-deflection members sit among the stress values exactly as listed.
    static constexpr auto fields = std::tuple(
        DatField(&R::SetDeflection), DatField(&R::MaxBeforeSetPoint), DatField(&R::SetDeflectionPoint),
        DatField(&R::MaxAfterSetPoint), DatField(&R::BreakStressBeforeSet), DatField(&R::BreakDeflectionBeforeSet),
        DatField(&R::SetDeflectionStress), DatField(&R::MaxStressBeforeSet), DatField(&R::MaxStressAfterSet),
        DatField(&R::MaxDeflectionAfterSet), DatField(&R::ModulusPoint1), DatField(&R::ModulusPoint2),
        DatField(&R::Modulus3Point), DatField(&R::Modulus4Point));
};

template <>
struct DatBlock<AdhesiveShearResult> {
    // The two adhesive blocks, and the plastic shear, cut and bearing blocks below, share one
    // shape: the maximum-force point, then a single stress value.
    static constexpr auto fields =
        std::tuple(DatField(&AdhesiveShearResult::MaxForcePoint), DatField(&AdhesiveShearResult::Strength));
};

template <>
struct DatBlock<AdhesiveTensionResult> {
    static constexpr auto fields =
        std::tuple(DatField(&AdhesiveTensionResult::MaxForcePoint), DatField(&AdhesiveTensionResult::Strength));
};

template <>
struct DatBlock<PlasticShearResult> {
    static constexpr auto fields =
        std::tuple(DatField(&PlasticShearResult::MaxForcePoint), DatField(&PlasticShearResult::ShearStress));
};

template <>
struct DatBlock<PlasticCutResult> {
    static constexpr auto fields =
        std::tuple(DatField(&PlasticCutResult::MaxForcePoint), DatField(&PlasticCutResult::CutStress));
};

template <>
struct DatBlock<PlasticBearingResult> {
    static constexpr auto fields =
        std::tuple(DatField(&PlasticBearingResult::MaxForcePoint), DatField(&PlasticBearingResult::BearingStress));
};

template <>
struct DatBlock<CreepTensionResult> {
    using R = CreepTensionResult;
    // BreakStress and BreakRelStrain appear from version 5, and every hold field plus TestParams
    // from 16. A version-4 file holds only the four maximum fields, a version-10 file six, and a
    // version-16 file all sixteen.
    static constexpr auto fields = std::tuple(
        DatField(&R::MaxPointValid), DatField(&R::MaxPoint), DatField(&R::MaxStress), DatField(&R::MaxRelStrain),
        DatField(&R::BreakStress, 5), DatField(&R::BreakRelStrain, 5), DatField(&R::HoldStartValid, 16),
        DatField(&R::HoldStart, 16), DatField(&R::HoldEndValid, 16), DatField(&R::HoldEnd, 16),
        DatField(&R::HoldMeanForce, 16), DatField(&R::HoldMeanStress, 16), DatField(&R::HoldStrain, 16),
        DatField(&R::HoldRelStrain, 16), DatField(&R::HoldDuration, 16), DatField(&R::TestParams, 16));
};

template <>
struct DatBlock<PlasticComprGost23206Result> {
    using R = PlasticComprGost23206Result;
    // Point10 and StressAt10 sit between the maximum values and the modulus points in every
    // version.
    static constexpr auto fields =
        std::tuple(DatField(&R::MaxForcePoint), DatField(&R::StrengthAtMax), DatField(&R::RelDeformAtMax), DatField(&R::Point10),
                   DatField(&R::StressAt10), DatField(&R::ModulusPoint1), DatField(&R::ModulusPoint2), DatField(&R::Modulus));
};

template <>
struct DatBlock<AxialShearGost30732Result> {
    static constexpr auto fields = std::tuple(DatField(&AxialShearGost30732Result::MaxForcePoint),
                                              DatField(&AxialShearGost30732Result::AxialShearStrength));
};

template <>
struct DatBlock<CompressionResult> {
    using R = CompressionResult;
    // The Valid flag always travels directly before the point it belongs to, as in the creep,
    // bending, GOST 17053.1 and spring blocks.
    static constexpr auto fields =
        std::tuple(DatField(&R::MaxPointValid), DatField(&R::MaxPoint), DatField(&R::Strength), DatField(&R::RelDeformation));
};

template <>
struct DatBlock<BendingResult> {
    using R = BendingResult;
    static constexpr auto fields =
        std::tuple(DatField(&R::MaxPointValid), DatField(&R::MaxPoint), DatField(&R::BendingStrength));
};

template <>
struct DatBlock<Compression10Result> {
    using R = Compression10Result;
    // PointFound is stored directly before Point10, in the place a Valid flag takes in the other
    // blocks.
    static constexpr auto fields = std::tuple(DatField(&R::PointFound), DatField(&R::Point10), DatField(&R::Strength10));
};

template <>
struct DatBlock<TensionGostR53226Result> {
    using R = TensionGostR53226Result;
    static constexpr auto fields =
        std::tuple(DatField(&R::MaxForcePoint), DatField(&R::BreakLoadPerWidth), DatField(&R::ElongAtMax),
                   DatField(&R::ElongAtBreak), DatField(&R::BreakWork), DatField(&R::SpecificBreakLoad));
};

template <>
struct DatBlock<DelaminationGostR53226Result> {
    using R = DelaminationGostR53226Result;
    static constexpr auto fields = std::tuple(DatField(&R::MaxForcePoint), DatField(&R::MaxForcePerWidth),
                                              DatField(&R::MeanForce), DatField(&R::MeanForcePerWidth));
};

template <>
struct DatBlock<FiberFixingGostR53226Result> {
    using R = FiberFixingGostR53226Result;
    static constexpr auto fields =
        std::tuple(DatField(&R::MaxForcePoint), DatField(&R::BundleFixingStrength), DatField(&R::FiberFixingStrength));
};

template <>
struct DatBlock<RubberTensionGost270Result> {
    using R = RubberTensionGost270Result;
    // Fourteen unversioned fields. After a read, RebuildTexts also calls FormatEnteredLengths on
    // this record, and it is the only record that skips BeginStoredTexts in ReadResultsBody.
    static constexpr auto fields = std::tuple(
        DatField(&R::MaxForcePoint), DatField(&R::ConditionalStrength), DatField(&R::TrueStrength), DatField(&R::Elongation),
        DatField(&R::RelElongation), DatField(&R::BreakPointStrength), DatField(&R::BreakPointTrueStrength),
        DatField(&R::BreakPointElongation), DatField(&R::BreakPointRelElongation), DatField(&R::ResidualElongation),
        DatField(&R::RelResidualElongation), DatField(&R::LengthAtMax), DatField(&R::LengthAtBreakPoint),
        DatField(&R::LengthAfterBreak));
};

template <>
struct DatBlock<Force10PctResult> {
    static constexpr auto fields =
        std::tuple(DatField(&Force10PctResult::ForcePoint), DatField(&Force10PctResult::ElongAtForce));
};

template <>
struct DatBlock<Finat10Result> {
    static constexpr auto fields =
        std::tuple(DatField(&Finat10Result::MaxForcePoint), DatField(&Finat10Result::ReleaseForcePerWidth));
};

template <>
struct DatBlock<Iso1924_1Result> {
    using R = Iso1924_1Result;
    static constexpr auto fields =
        std::tuple(DatField(&R::MaxForcePoint), DatField(&R::TensileStrength), DatField(&R::TensileStress),
                   DatField(&R::BreakingLength), DatField(&R::TensileIndex), DatField(&R::Stretch));
};

template <>
struct DatBlock<Iso1924_2Result> {
    using R = Iso1924_2Result;
    static constexpr auto fields = std::tuple(
        DatField(&R::MaxForcePoint), DatField(&R::Elongation), DatField(&R::Stretch), DatField(&R::TensileStrength),
        DatField(&R::TensileIndex), DatField(&R::Work), DatField(&R::TensileEnergyAbsorption),
        DatField(&R::TensileEnergyAbsorptionIndex), DatField(&R::MaxSlope), DatField(&R::Modulus), DatField(&R::SlopeLine),
        DatField(&R::ZeroPoint));
};

template <>
struct DatBlock<Iso1924_3Result> {
    using R = Iso1924_3Result;
    // The fields repeat most of the ISO 1924-2 block in a different order and add the two
    // stiffness values. Each tuple is the file order for its own record only, so the two cannot
    // share a list.
    static constexpr auto fields = std::tuple(
        DatField(&R::MaxForcePoint), DatField(&R::TensileStrength), DatField(&R::TensileIndex), DatField(&R::Elongation),
        DatField(&R::Stretch), DatField(&R::Work), DatField(&R::TensileEnergyAbsorption),
        DatField(&R::TensileEnergyAbsorptionIndex), DatField(&R::MaxSlope), DatField(&R::TensileStiffness),
        DatField(&R::TensileStiffnessIndex), DatField(&R::Modulus), DatField(&R::SlopeLine), DatField(&R::ZeroPoint));
};

template <>
struct DatBlock<ComprGost17053_1Result> {
    using R = ComprGost17053_1Result;
    // Five Valid flags, each directly before its point, with TestParams closing the block in every
    // version.
    static constexpr auto fields = std::tuple(
        DatField(&R::MaxPointValid), DatField(&R::MaxPoint), DatField(&R::Deformation), DatField(&R::LoadStartValid),
        DatField(&R::LoadStart), DatField(&R::LoadEndValid), DatField(&R::LoadEnd), DatField(&R::Point5Valid),
        DatField(&R::Point5), DatField(&R::PointFullValid), DatField(&R::PointFull), DatField(&R::TestParams));
};

template <>
struct DatBlock<CreepComprGost17053_1Result> {
    using R = CreepComprGost17053_1Result;
    static constexpr auto fields = std::tuple(DatField(&R::MaxPointValid), DatField(&R::MaxPoint), DatField(&R::TestParams));
};

template <>
struct DatBlock<RubberSeparationGost6768Result> {
    using R = RubberSeparationGost6768Result;
    // Nineteen unversioned fields. Params is last, after the zone and peak statistics.
    static constexpr auto fields = std::tuple(
        DatField(&R::MaxForcePoint), DatField(&R::MaxForcePerWidth), DatField(&R::ZoneStart), DatField(&R::ZoneEnd),
        DatField(&R::PeakCount), DatField(&R::ZonePeakCount), DatField(&R::ZoneDuration), DatField(&R::ZoneDisplacement),
        DatField(&R::TotalTime), DatField(&R::TotalDisplacement), DatField(&R::PeakMedian), DatField(&R::PeakMedianPerWidth),
        DatField(&R::ZoneMinForce), DatField(&R::ZoneMinPerWidth), DatField(&R::ZoneMeanForce), DatField(&R::ZoneMeanPerWidth),
        DatField(&R::ZoneMaxForce), DatField(&R::ZoneMaxPerWidth), DatField(&R::Params));
};

template <>
struct DatBlock<FiberTensionResult> {
    using R = FiberTensionResult;
    static constexpr auto fields =
        std::tuple(DatField(&R::MaxForcePoint), DatField(&R::SpecificLoadAtMax), DatField(&R::LengthChangeAtMax),
                   DatField(&R::ElongAtMax), DatField(&R::SpecificLoadAtBreak), DatField(&R::LengthChangeAtBreak),
                   DatField(&R::ElongAtBreak));
};

template <>
struct DatBlock<NailWithdrawalGost10637Result> {
    using R = NailWithdrawalGost10637Result;
    static constexpr auto fields =
        std::tuple(DatField(&R::MaxForcePoint), DatField(&R::NailResistance), DatField(&R::ScrewResistance));
};


template <>
struct DatBlock<NerithBendingResult> {
    using R = NerithBendingResult;
    // Both parameter records come last, after the four work values, in every version.
    static constexpr auto fields = std::tuple(
        DatField(&R::MaxPointValid), DatField(&R::MaxPoint), DatField(&R::FractureStress),
        DatField(&R::FractureMoment), DatField(&R::StressIntensityFactor), DatField(&R::TangentSlope),
        DatField(&R::Tangent), DatField(&R::ZeroPoint), DatField(&R::WorkToMax), DatField(&R::WorkMaxToBreak),
        DatField(&R::WorkToBreak), DatField(&R::Work), DatField(&R::TensionParams), DatField(&R::EndSpecimenParams));
};

// The file keeps the elastic line before the zero point, and the modulus line after it.
template <>
struct DatBlock<PlasticComprGost4651Result> {
    using R = PlasticComprGost4651Result;
    // ModulusLine, ModulusPoint1 and ModulusPoint2 exist from version 11 only. In a version-10
    // file CalcStrParams follows ZeroPoint directly, and the three modulus members keep the values
    // left by result.Reset().
    static constexpr auto fields = std::tuple(
        DatField(&R::MaxForcePoint), DatField(&R::StrengthAtMax), DatField(&R::DeformAtMax),
        DatField(&R::RelDeformAtMax), DatField(&R::ForcePerWidthAtMax), DatField(&R::StrengthAtBreak),
        DatField(&R::DeformAtBreak), DatField(&R::RelDeformAtBreak), DatField(&R::ForcePerWidthAtBreak),
        DatField(&R::YieldPoint), DatField(&R::YieldPointAuto), DatField(&R::UpperYieldPoint),
        DatField(&R::UpperYieldPointAuto), DatField(&R::LowerYieldPoint), DatField(&R::LowerYieldPointAuto),
        DatField(&R::YieldStrength), DatField(&R::UpperYieldStrength), DatField(&R::LowerYieldStrength),
        DatField(&R::OffsetYieldPoint), DatField(&R::OffsetYieldStrength), DatField(&R::DeformAtYield),
        DatField(&R::RelDeformAtYield), DatField(&R::DeformAtUpperYield), DatField(&R::RelDeformAtUpperYield),
        DatField(&R::DeformAtLowerYield), DatField(&R::RelDeformAtLowerYield), DatField(&R::SpecifiedDeformPoint),
        DatField(&R::StressAtSpecifiedDeform), DatField(&R::TangentSlope), DatField(&R::Modulus),
        DatField(&R::ElasticLine), DatField(&R::ZeroPoint), DatField(&R::ModulusLine, 11),
        DatField(&R::ModulusPoint1, 11), DatField(&R::ModulusPoint2, 11), DatField(&R::CalcStrParams));
};

template <>
struct DatBlock<PlasticBendingGost4648Result> {
    using R = PlasticBendingGost4648Result;
    // ModulusLine exists from version 11, so an older file goes from Tangent straight to Params.
    static constexpr auto fields = std::tuple(
        DatField(&R::MaxForcePoint), DatField(&R::StressAtMax), DatField(&R::StressAtMaxH), DatField(&R::StrainAtMax),
        DatField(&R::StressAtBreak), DatField(&R::StressAtBreakH), DatField(&R::StrainAtBreak),
        DatField(&R::SetDeflectionPoint), DatField(&R::SetDeflection), DatField(&R::StrainAtSetDeflection),
        DatField(&R::StressAtSetDeflection), DatField(&R::StressAtSetDeflectionH), DatField(&R::SetStrainPoint),
        DatField(&R::SetStrain), DatField(&R::DeflectionAtSetStrain), DatField(&R::StressAtSetStrain),
        DatField(&R::StressAtSetStrainH), DatField(&R::ModulusPoint1), DatField(&R::ModulusPoint2),
        DatField(&R::Modulus), DatField(&R::Tangent), DatField(&R::ModulusLine, 11), DatField(&R::Params));
};

template <>
struct DatBlock<PlasticMethod24prResult> {
    using R = PlasticMethod24prResult;
    static constexpr auto fields =
        std::tuple(DatField(&R::MaxForcePoint), DatField(&R::StrengthAtMax), DatField(&R::StrengthAtBreak),
                   DatField(&R::Modulus), DatField(&R::Tangent), DatField(&R::Params));
};

template <class R>
constexpr auto BendingModulusFields()
{
    // One field list for the two bending records below, which share these member names. Editing it
    // changes the file layout of both test types at once.
    return std::tuple(DatField(&R::MaxForcePoint), DatField(&R::BendingStrength), DatField(&R::ModulusPoint1),
                      DatField(&R::ModulusPoint2), DatField(&R::Modulus), DatField(&R::ModulusLine),
                      DatField(&R::CalcStrParams));
}

template <>
struct DatBlock<LaminatedWoodBendingGost9625Result> {
    static constexpr auto fields = BendingModulusFields<LaminatedWoodBendingGost9625Result>();
};

template <>
struct DatBlock<ParticleBoardsBendingGost10635Result> {
    static constexpr auto fields = BendingModulusFields<ParticleBoardsBendingGost10635Result>();
};

namespace {

using Tension = TensionResult;

// Up to version 4 (the forces per width in version 4 only).
constexpr auto kTensionShortForm = std::tuple(
    DatField(&Tension::MaxPointValid), DatField(&Tension::MaxPoint), DatField(&Tension::StressAtMax),
    DatField(&Tension::RelElongAtMax), DatField(&Tension::StressAtBreak), DatField(&Tension::RelElongAtBreak),
    DatField(&Tension::ForcePerWidthAtMax, 4), DatField(&Tension::ForcePerWidthAtBreak, 4));

// From version 5: before the yield points, between them and the parameters, and after the sizes.
constexpr auto kTensionValues = std::tuple(
    DatField(&Tension::MaxPointValid), DatField(&Tension::MaxPoint), DatField(&Tension::StressAtMax),
    DatField(&Tension::ElongAtMax), DatField(&Tension::ElongAtMaxFromZ), DatField(&Tension::PlasticElongAtMax),
    DatField(&Tension::RelElongAtMax), DatField(&Tension::ForcePerWidthAtMax), DatField(&Tension::StressAtBreak),
    DatField(&Tension::TrueStressAtBreak), DatField(&Tension::ElongAtBreak), DatField(&Tension::ElongAtBreakFromZ),
    DatField(&Tension::PlasticElongAtBreak), DatField(&Tension::RelElongAtBreak),
    DatField(&Tension::ForcePerWidthAtBreak), DatField(&Tension::AreaReduction),
    DatField(&Tension::ElongAfterFracture));

// Written after the three yield markers and before the parameter copy and the end specimen sizes,
// in every version from 5.
constexpr auto kTensionYieldValues = std::tuple(
    DatField(&Tension::PhysYieldStress), DatField(&Tension::UpperYieldStress), DatField(&Tension::LowerYieldStress),
    DatField(&Tension::ProofPoint), DatField(&Tension::ProofStress), DatField(&Tension::TangentSlope),
    DatField(&Tension::Modulus), DatField(&Tension::Tangent), DatField(&Tension::ZeroPoint),
    DatField(&Tension::WorkToMax), DatField(&Tension::WorkMaxToBreak), DatField(&Tension::WorkToBreak),
    DatField(&Tension::Work));

// Appended last, after the markers' Auto flags: the elongations at the three yield points from
// version 10, the modulus line and GOST 9550 points from 11, and the GOST 11701 values from 13.
// The Auto flags need version 7 and every field here at least 10, so a version-5 or version-6
// tension block ends with the end specimen sizes.
constexpr auto kTensionLaterValues = std::tuple(
    DatField(&Tension::ElongAtPhysYield, 10), DatField(&Tension::RelElongAtPhysYield, 10),
    DatField(&Tension::ElongAtUpperYield, 10), DatField(&Tension::RelElongAtUpperYield, 10),
    DatField(&Tension::ElongAtLowerYield, 10), DatField(&Tension::RelElongAtLowerYield, 10),
    DatField(&Tension::ModulusLine, 11), DatField(&Tension::Gost9550Point1, 11),
    DatField(&Tension::Gost9550Point2, 11), DatField(&Tension::Gost11701Point1, 13),
    DatField(&Tension::Gost11701Point2, 13), DatField(&Tension::AnisotropyR, 13), DatField(&Tension::HardeningN, 13),
    DatField(&Tension::PlasticNonUniformity, 13), DatField(&Tension::Gost11701EndSpecimenParams, 13));

// Calls f with the calculation-parameter copy in force for the test type.
template <class Result, class F>
bool WithTensionParams(Result& result, int testType, F&& f)
{
    // The kinds are matched as raw numbers. Any test type whose kind is not 17, 18 or 20 uses
    // TensionParams, so the file holds exactly one parameter copy at this place. As a template on
    // Result, the one helper serves both the const writer and the non-const reader, and f's result
    // is returned unchanged.
    switch (TestTypeToCalcParamsKind(testType)) {
    case 17:
        return f(result.Gost11262CalcParams);
    case 18:
        return f(result.Gost11701CalcParams);
    case 20:
        return f(result.ComprCalcParams);
    default:
        return f(result.TensionParams);
    }
}

// The compression spring block holds the measured height from version 20; the tension spring block always.
template <class R>
constexpr auto SpringsFields(int heightFrom)
{
    // With heightFrom 0, MeasuredHeight is present in every version. With 20, a version-19 file
    // goes from AuxPoint straight to StagePoints.
    return std::tuple(DatField(&R::MaxPointValid), DatField(&R::MaxPoint), DatField(&R::LoadStartPointValid),
                      DatField(&R::LoadStartPoint), DatField(&R::AuxPointValid), DatField(&R::AuxPoint),
                      DatField(&R::MeasuredHeight, heightFrom), DatField(&R::StagePoints), DatField(&R::StageForces),
                      DatField(&R::StageDeflections), DatField(&R::StageHeights), DatField(&R::TestParams));
}

}  // namespace

template <>
struct DatBlock<SpringsGost16118Result> {
    static constexpr auto fields = SpringsFields<SpringsGost16118Result>(20);
};

template <>
struct DatBlock<PeelResistanceGost32315_1Result> {
    using R = PeelResistanceGost32315_1Result;
    static constexpr auto fields = std::tuple(
        DatField(&R::MaxForcePoint), DatField(&R::MaxForcePerWidth), DatField(&R::ZoneStart), DatField(&R::ZoneEnd),
        DatField(&R::ZonePointCount), DatField(&R::ZoneDuration), DatField(&R::ZoneDisplacement), DatField(&R::ZoneMinForce),
        DatField(&R::ZoneMinPerWidth), DatField(&R::ZoneMeanForce), DatField(&R::ZoneMeanPerWidth), DatField(&R::ZoneMaxForce),
        DatField(&R::ZoneMaxPerWidth), DatField(&R::Params));
};

template <>
struct DatBlock<SpringsTensionGost16118Result> {
    static constexpr auto fields = SpringsFields<SpringsTensionGost16118Result>(0);
};

namespace {

// The file keeps values only: the texts of the copies are rebuilt from them.
template <class R>
void RebuildTexts(R& record, int version)
{
    // Each step is chosen at compile time: FormatParams runs only for records that declare it, and
    // the two typed steps only for their own record, so for other records nothing here runs.
    if constexpr (requires { record.FormatParams(); })
        record.FormatParams();
    if constexpr (std::is_same_v<R, RubberTensionGost270Result>)
        record.FormatEnteredLengths();
    // version is the file's Version passed in by ReadResultsBody, so the forced value depends on
    // the file being read, not on kMaxVersion.
    if constexpr (std::is_same_v<R, SpringsGost16118Result>) {
        // Files before the height was stored measured it always.
        if (version < 20)
            record.TestParams.SpringHeightMeas = 1;
    }
}

}  // namespace

// With seek false, the body goes to the current position with no section bookkeeping, which is
// what HighestResultTick needs. With seek true, WriteSection receives the section's offset, its
// room and ResultsLength along with the body writer.
bool TestDataFile::WriteResults(const TestResult& result, int testType, bool seek)
{
    if (!seek)
        return WriteResultsBody(result, testType);
    return WriteSection(ResultsSectionOffset(), ResultsSectionSize(), ResultsLength,
                        [&] { return WriteResultsBody(result, testType); });
}

// Writes the result into a throwaway in-memory image while highestTick_ points at a local, so
// whatever the writer records there is returned. A write that records nothing higher returns
// LastPointIndex.
long double TestDataFile::HighestResultTick(const TestResult& result, int testType)
{
    long double highest = result.LastPointIndex;
    TestDataFile image;
    image.CreateInMemory();
    // kMaxVersion makes every versioned field take part, whatever version the result is later
    // saved in.
    image.Version = kMaxVersion;
    image.highestTick_ = &highest;
    // The write's own success is ignored; only what reached highest matters.
    image.WriteResults(result, testType, false);
    return highest;
}

bool TestDataFile::ReadResults(TestResult& result, int testType, bool seek)
{
    // A failed seek returns before ReadResultsBody, so result keeps its previous contents. Once
    // the read has started, result has been reset.
    if (seek && !Seek(ResultsSectionOffset()))
        return false;
    if (!ReadResultsBody(result, testType))
        return false;
    // A section that ran past its room read bytes of the next one: the file is damaged.
    return !seek || (LengthFrom(ResultsSectionOffset(), ResultsLength) && ResultsLength <= ResultsSectionSize());
}

bool TestDataFile::WriteResultsBody(const TestResult& result, int testType)
{
    // LastPointIndex opens the section in every version.
    if (!PutU32(result.LastPointIndex))
        return false;
    // From version 2 the break point is stored as a flag and a point, and from version 11 the
    // strain-stop point likewise. A version-1 file goes straight from LastPointIndex to the
    // calculation block.
    if (Version > 1 && !(PutBool(result.BreakPointSet) && PutPoint(result.BreakPoint)))
        return false;
    if (Version > 10 && !(PutBool(result.StrainStopPointSet) && PutPoint(result.StrainStopPoint)))
        return false;
    bool ok = true;
    // Only the member of the test type's calculation kind is visited, so the section holds one
    // block. ok starts true, so a visit that never calls the lambda leaves just the header written
    // and reports success.
    VisitCalcKindMember(result, TestTypeToCalcKind(testType), [&](const auto& record, auto) {
        using R = std::remove_cvref_t<decltype(record)>;
        if constexpr (std::is_same_v<R, TensionResult>)
            ok = WriteTensionBlock(record, testType);
        else
            ok = WriteDatBlock(*this, record);
    });
    return ok;
}

bool TestDataFile::ReadResultsBody(TestResult& result, int testType)
{
    // Reset first, so fields an older version does not store, and the blocks of other calculation
    // kinds, hold reset values instead of stale ones.
    result.Reset();
    if (!GetU32(result.LastPointIndex))
        return false;
    if (Version > 1 && !(ReadBool(result.BreakPointSet) && GetPoint(result.BreakPoint)))
        return false;
    if (Version > 10 && !(ReadBool(result.StrainStopPointSet) && GetPoint(result.StrainStopPoint)))
        return false;
    // TestType is set only once the header has been read, before the block that depends on it.
    result.TestType = testType;
    bool ok = true;
    // The lambda takes the record non-const, so ReadDatBlock and ReadTensionBlock fill it in
    // place.
    VisitCalcKindMember(result, TestTypeToCalcKind(testType), [&](auto& record, auto) {
        using R = std::remove_cvref_t<decltype(record)>;
        // The rubber lengths rebuild their own texts; every other typed slot of a block belongs to a
        // parameter copy.
        if constexpr (!std::is_same_v<R, RubberTensionGost270Result>)
            BeginStoredTexts();
        if constexpr (std::is_same_v<R, TensionResult>)
            ok = ReadTensionBlock(record, testType);
        else
            ok = ReadDatBlock(*this, record);
        // Texts are rebuilt only from a complete block. EndStoredTexts closes the bracket whether
        // or not the read succeeded.
        if (ok)
            RebuildTexts(record, Version);
        EndStoredTexts();
    });
    return ok;
}

bool TestDataFile::WriteTensionBlock(const TensionResult& r, int testType)
{
    // Up to version 4 the short form is the whole tension block: no markers, no parameter copy and
    // no end specimen sizes.
    if (Version <= 4)
        return WriteDatFields(*this, r, kTensionShortForm);
    // The three markers are always taken in this order, physical, upper, lower, both for their
    // Valid and Point pairs and for the Auto flags. ReadTensionBlock builds the same array.
    const TensionResult::Marker* markers[] = {&r.PhysYieldPoint, &r.UpperYieldPoint, &r.LowerYieldPoint};
    if (!WriteDatFields(*this, r, kTensionValues))
        return false;
    for (const TensionResult::Marker* m : markers)
        if (!(PutBool(m->Valid) && PutPoint(m->Point)))
            return false;
    // The chain stops at the first failed write, so the parameter copy chosen by WithTensionParams
    // and the end specimen sizes are written only after the yield values.
    if (!(WriteDatFields(*this, r, kTensionYieldValues)
          && WithTensionParams(r, testType, [this](const auto& params) { return WriteField(params); })
          && WritePlasticTensionSpecimen(r.EndSpecimenParams)))
        return false;
    // Auto flags are written from version 7 only, so a version-5 or version-6 block ends with the
    // end specimen sizes.
    if (Version >= 7)
        for (const TensionResult::Marker* m : markers)
            if (!PutBool(m->Auto))
                return false;
    return WriteDatFields(*this, r, kTensionLaterValues);
}

bool TestDataFile::ReadTensionBlock(TensionResult& r, int testType)
{
    // Each step mirrors WriteTensionBlock byte for byte. Changing one side alone shifts every
    // later field in the file.
    if (Version <= 4)
        return ReadDatFields(*this, r, kTensionShortForm);
    TensionResult::Marker* markers[] = {&r.PhysYieldPoint, &r.UpperYieldPoint, &r.LowerYieldPoint};
    if (!ReadDatFields(*this, r, kTensionValues))
        return false;
    for (TensionResult::Marker* m : markers)
        if (!(ReadBool(m->Valid) && GetPoint(m->Point)))
            return false;
    if (!(ReadDatFields(*this, r, kTensionYieldValues)
          && WithTensionParams(r, testType, [this](auto& params) { return ReadField(params); })
          && ReadPlasticTensionSpecimen(r.EndSpecimenParams)))
        return false;
    if (Version >= 7)
        for (TensionResult::Marker* m : markers)
            if (!ReadBool(m->Auto))
                return false;
    return ReadDatFields(*this, r, kTensionLaterValues);
}
