/*
 * Writes and reads the test, specimen and calculation parameter records kept in a test data file's
 * result sections. Each DatBlock specialization lists a record's members in file order, and
 * WriteDatBlock and ReadDatBlock walk that list. The rest are written out by hand because their
 * layout depends on the specimen shape, on the file's Version, or on 16-bit day counts. A Read
 * method consumes bytes in the order its Write produced them. Selector codes that read back out of
 * range become -1, and this happens only after every byte of the record has been read.
 */
#include "drive/procedures/Compr_gost17053_1_test_str_params.h"
#include "drive/procedures/Creep_compr_gost17053_1_test_str_params.h"
#include "drive/procedures/Creep_test_str_params.h"
#include "drive/procedures/Springs_compr_gost16118_test_str_params.h"
#include "drive/procedures/Springs_tension_gost16118_test_str_params.h"
#include "foundation/Const.h"
#include "results/files/Dat_block_table.h"
#include "results/calc_params/Elastic_region_calc_str_params.h"
#include "results/calc_params/Laminated_wood_bending_gost9625_calc_str_params.h"
#include "results/calc_params/Metals_tension_gost11701_calc_str_params.h"
#include "results/calc_params/Particle_boards_bending_gost10635_calc_str_params.h"
#include "results/calc_params/Plastic_bending_gost4648_calc_str_params.h"
#include "results/calc_params/Plastic_compr_calc_str_params.h"
#include "results/calc_params/Plastic_tension_gost11262_calc_str_params.h"
#include "results/calc_params/Tension_calc_str_params.h"
#include "foundation/Units_of_measurement.h"
#include "results/calc_params/Peel_resistance_gost32315_1_calc_str_params.h"
#include "results/test_specimens/Plastic_compression_specimen_str_params.h"
#include "results/test_specimens/Plastic_tension_specimen_str_params.h"
#include "results/calc_params/Rubber_separation_gost6768_calc_str_params.h"
#include "results/files/Test_data_file.h"

// The parameter records that result blocks carry: valid flags and values in the records' order,
// no length, no tag; the texts are rebuilt by their owners after reading.

template <>
struct DatBlock<ComprGost17053_1TestStrParams> {
    using R = ComprGost17053_1TestStrParams;
    // The tuple order is the on-disk order: moving or inserting a member shifts every later value
    // and breaks reading of existing files.
    static constexpr auto fields = std::tuple(DatField(&R::MaxForce), DatField(&R::PreloadNum),
                                              DatField(&R::PreloadInterval), DatField(&R::AfterPreloadTime));
};

template <>
struct DatBlock<CreepComprGost17053_1TestStrParams> {
    using R = CreepComprGost17053_1TestStrParams;
    static constexpr auto fields = std::tuple(DatField(&R::MaxForce), DatField(&R::MaxForceHoldTime),
                                              DatField(&R::ForceDev), DatField(&R::ForceHoldSpeed),
                                              DatField(&R::DontOffDrive));
};

template <>
struct DatBlock<RubberSeparationGost6768CalcStrParams> {
    using R = RubberSeparationGost6768CalcStrParams;
    static constexpr auto fields =
        std::tuple(DatField(&R::BrDiscPntsNum), DatField(&R::FirstPeakFall), DatField(&R::BetweenPeakFall),
                   DatField(&R::FragmentMinPeakCount), DatField(&R::Fragment));
};

template <>
struct DatBlock<PeelResistanceGost32315_1CalcStrParams> {
    using R = PeelResistanceGost32315_1CalcStrParams;
    static constexpr auto fields = std::tuple(DatField(&R::BrDiscPntsNum), DatField(&R::BeginDiscard),
                                              DatField(&R::EndDiscard), DatField(&R::Points), DatField(&R::AllPoints));
};

template <>
struct DatBlock<TensionCalcStrParams> {
    using R = TensionCalcStrParams;
    // kInTensionLayout below repeats this order with a fixed zero byte in BreakWorkDet's place. A
    // change here has to be matched there, and the GOST 25.503 metals compression methods store
    // this same record.
    static constexpr auto fields =
        std::tuple(DatField(&R::BrDiscPntsNum), DatCode(&R::ElongDet), DatCode(&R::BreakWorkDet),
                   DatField(&R::YieldPlasticOffset), DatField(&R::SkoToMax), DatField(&R::TangentDec),
                   DatField(&R::IntervalWidth), DatField(&R::IntervalNum));
};

template <>
struct DatBlock<PlasticTensionGost11262CalcStrParams> {
    using R = PlasticTensionGost11262CalcStrParams;
    // Compared with the tension record, ModuleGost9550, e1 and e2 sit between YieldPlasticOffset
    // and SkoToMax, and BreakWorkDet is absent. This layout is used only from file version 11;
    // earlier files use kInTensionLayout.
    static constexpr auto fields =
        std::tuple(DatField(&R::BrDiscPntsNum), DatCode(&R::ElongDet), DatField(&R::YieldPlasticOffset),
                   DatField(&R::ModuleGost9550), DatField(&R::e1), DatField(&R::e2), DatField(&R::SkoToMax),
                   DatField(&R::TangentDec), DatField(&R::IntervalWidth), DatField(&R::IntervalNum));
};

template <>
struct DatBlock<MetalsTensionGost11701CalcStrParams> {
    using R = MetalsTensionGost11701CalcStrParams;
    // Same as the GOST 11262 record without ModuleGost9550. It is written in full only from file
    // version 13.
    static constexpr auto fields =
        std::tuple(DatField(&R::BrDiscPntsNum), DatCode(&R::ElongDet), DatField(&R::YieldPlasticOffset),
                   DatField(&R::e1), DatField(&R::e2), DatField(&R::SkoToMax), DatField(&R::TangentDec),
                   DatField(&R::IntervalWidth), DatField(&R::IntervalNum));
};

template <>
struct DatBlock<PlasticComprCalcStrParams> {
    using R = PlasticComprCalcStrParams;
    static constexpr auto fields =
        std::tuple(DatField(&R::BrDiscPntsNum), DatCode(&R::ElongDet), DatField(&R::YieldPlasticOffset),
                   DatField(&R::Ed), DatField(&R::ModuleGost9550, 11), DatField(&R::e1, 11), DatField(&R::e2, 11),
                   DatField(&R::SkoToMax), DatField(&R::TangentDec), DatField(&R::IntervalWidth),
                   DatField(&R::IntervalNum));
};

template <>
struct DatBlock<PlasticBendingGost4648CalcStrParams> {
    using R = PlasticBendingGost4648CalcStrParams;
    // Unlike the tension-derived records, no member here goes through DatCode; zdGost4648, zd and
    // ed take the place of ElongDet and YieldPlasticOffset.
    static constexpr auto fields =
        std::tuple(DatField(&R::BrDiscPntsNum), DatField(&R::zdGost4648), DatField(&R::zd), DatField(&R::ed),
                   DatField(&R::ModuleGost9550), DatField(&R::e1), DatField(&R::e2), DatField(&R::SkoToMax),
                   DatField(&R::TangentDec), DatField(&R::IntervalWidth), DatField(&R::IntervalNum));
};

template <>
struct DatBlock<ElasticRegionCalcStrParams> {
    using R = ElasticRegionCalcStrParams;
    static constexpr auto fields = std::tuple(DatField(&R::BrDiscPntsNum), DatField(&R::SkoToMax),
                                              DatField(&R::TangentDec), DatField(&R::IntervalWidth),
                                              DatField(&R::IntervalNum));
};

template <>
struct DatBlock<LaminatedWoodBendingGost9625CalcStrParams> {
    using R = LaminatedWoodBendingGost9625CalcStrParams;
    static constexpr auto fields = std::tuple(DatField(&R::BrDiscPntsNum), DatField(&R::k1), DatField(&R::k2));
};

template <>
struct DatBlock<ParticleBoardsBendingGost10635CalcStrParams> {
    using R = ParticleBoardsBendingGost10635CalcStrParams;
    static constexpr auto fields =
        std::tuple(DatField(&R::BrDiscPntsNum), DatField(&R::BeginForcePct), DatField(&R::EndForcePct),
                   DatField(&R::Points), DatField(&R::AllPoints));
};

namespace {

// A selector read back out of its range becomes -1, none.
void NoneUnlessValid(int& code, bool (*isValid)(int))
{
    // Runs only after a whole record has been read, so the file's value is what gets checked; for
    // example a CreepQuantity that IsCreepQuantityValid rejects is stored as -1.
    if (!isValid(code))
        code = -1;
}

}  // namespace

namespace {

// The values of the chosen cross-section shape: 0 rectangle, 1 circle, 2 pipe, 3 ring, 4 section.
template <class Owner, class Transfer>
bool TransferShapeValues(Owner& owner, Transfer&& transfer)
{
    // Only the selected shape's values are stored, so the record length depends on SpecimenShape,
    // and the shape code must be transferred first. For example, shape 2 stores the pipe diameter
    // and then its thickness. Any other code stores nothing, and reading it still succeeds.
    switch (owner.SpecimenShape) {
    case 0:
        return transfer(owner.RectShape.Thickness) && transfer(owner.RectShape.Width);
    case 1:
        return transfer(owner.RoundShape.Diameter);
    case 2:
        return transfer(owner.PipeShape.Diameter) && transfer(owner.PipeShape.Thickness);
    case 3:
        return transfer(owner.RingShape.DiameterOut) && transfer(owner.RingShape.DiameterIn);
    case 4:
        return transfer(owner.SectionShape.Area);
    default:
        return true;
    }
}

}  // namespace

bool TestDataFile::WritePlasticTensionSpecimen(const PlasticTensionSpecimenStrParams& p)
{
    // The order is shape code, L0, WLen, then the shape values; the && chain stops at the first
    // failed write.
    return WriteCodeByte(p.SpecimenShape) && WriteOptReal(p.L0) && WriteOptReal(p.WLen)
           && TransferShapeValues(p, [this](const ExtendedParam& slot) { return WriteOptReal(slot); });
}

bool TestDataFile::ReadPlasticTensionSpecimen(PlasticTensionSpecimenStrParams& p)
{
    // SpecimenShape is read before the values, so the switch uses the code just read; the slots of
    // the other shapes are not assigned.
    return ReadCodeByte(p.SpecimenShape, true) && ReadOptReal(p.L0) && ReadOptReal(p.WLen)
           && TransferShapeValues(p, [this](ExtendedParam& slot) { return ReadOptReal(slot); });
}

bool TestDataFile::WritePlasticCompressionSpecimen(const PlasticCompressionSpecimenStrParams& p)
{
    // Same pattern as the tension specimen, with H0 alone before the shape values.
    return WriteCodeByte(p.SpecimenShape) && WriteOptReal(p.H0)
           && TransferShapeValues(p, [this](const ExtendedParam& slot) { return WriteOptReal(slot); });
}

bool TestDataFile::ReadPlasticCompressionSpecimen(PlasticCompressionSpecimenStrParams& p)
{
    return ReadCodeByte(p.SpecimenShape, true) && ReadOptReal(p.H0)
           && TransferShapeValues(p, [this](ExtendedParam& slot) { return ReadOptReal(slot); });
}

bool TestDataFile::WriteComprGost17053_1TestParams(const ComprGost17053_1TestStrParams& p)
{
    // The member order comes from the DatBlock specialization above.
    return WriteDatBlock(*this, p);
}

bool TestDataFile::ReadComprGost17053_1TestParams(ComprGost17053_1TestStrParams& p)
{
    return ReadDatBlock(*this, p);
}

bool TestDataFile::WriteCreepComprGost17053_1TestParams(const CreepComprGost17053_1TestStrParams& p)
{
    return WriteDatBlock(*this, p);
}

bool TestDataFile::ReadCreepComprGost17053_1TestParams(CreepComprGost17053_1TestStrParams& p)
{
    return ReadDatBlock(*this, p);
}

namespace {

// Day counts travel as a flag and 16 bits.
bool ReadDays(TestDataFile& file, IntParam& days)
{
    // A day count is a valid flag through ReadField, then an unsigned 16-bit value widened into
    // IntParam::Value.
    uint16_t value = 0;
    if (!file.ReadField(days.Valid) || !file.ReadU16(value, true))
        return false;
    days.Value = value;
    return true;
}

}  // namespace

bool TestDataFile::WriteCreepTestParams(const CreepTestStrParams& p)
{
    // Day counts are cast to 16 bits on write, so only 0 to 65535 comes back unchanged: 70000
    // keeps its low bits and reads back as 4464. The field order must match ReadCreepTestParams
    // exactly.
    return WriteCodeByte(p.CreepQuantity) && PutBool(p.RiseDays.Valid) && PutU16(static_cast<uint16_t>(p.RiseDays.Value))
           && WriteOptInt(p.RiseTime) && WriteOptReal(p.MaxForceHold) && WriteOptReal(p.MaxStrengthHold)
           && PutBool(p.MaxForceHoldDays.Valid) && PutU16(static_cast<uint16_t>(p.MaxForceHoldDays.Value))
           && WriteOptInt(p.MaxForceHoldTime) && WriteOptReal(p.ValueDev) && WriteOptReal(p.MaxSpeed)
           && PutBool(p.HoldAlways);
}

bool TestDataFile::ReadCreepTestParams(CreepTestStrParams& p)
{
    // If any read fails, false is returned with p partly filled and CreepQuantity unchecked.
    if (!(ReadCodeByte(p.CreepQuantity, true) && ReadDays(*this, p.RiseDays) && ReadOptInt(p.RiseTime)
          && ReadOptReal(p.MaxForceHold) && ReadOptReal(p.MaxStrengthHold) && ReadDays(*this, p.MaxForceHoldDays)
          && ReadOptInt(p.MaxForceHoldTime) && ReadOptReal(p.ValueDev) && ReadOptReal(p.MaxSpeed)
          && ReadBool(p.HoldAlways)))
        return false;
    NoneUnlessValid(p.CreepQuantity, IsCreepQuantityValid);
    return true;
}

// Shared by the compression and tension spring records. Each type keeps its preload selector in a
// different member, so the caller passes it as preload. withUnits appends the two force unit
// codes.
bool TestDataFile::WriteSpringsParamsTail(const SpringsGost16118TestStrParamsBase& p, int preload, bool withUnits)
{
    if (!(WriteCodeByte(preload) && WriteOptReal(p.PreloadForce) && WriteOptReal(p.PreloadStrain)
          && WriteOptReal(p.PreloadHeight) && WriteOptInt(p.PreloadHoldTime) && WriteCodeByte(p.SpringLoad)
          && WriteOptInt(p.NumOfStages) && WriteOptInt(p.StageHoldTime)))
        return false;
    // All 15 stage values are written in the order Force1 to Force5, Strain1 to Strain5, Height1
    // to Height5, whatever NumOfStages holds.
    for (const FloatParam* stage : {&p.Force1, &p.Force2, &p.Force3, &p.Force4, &p.Force5, &p.Strain1, &p.Strain2,
                                    &p.Strain3, &p.Strain4, &p.Strain5, &p.Height1, &p.Height2, &p.Height3,
                                    &p.Height4, &p.Height5})
        if (!WriteOptReal(*stage))
            return false;
    // The unit codes come last, so a record without them is the same bytes up to SpringHeightMeas.
    return WriteOptReal(p.ForceDev) && WriteOptReal(p.ForceHoldSpeed) && WriteCodeByte(p.SpringHeightMeas)
           && (!withUnits || (WriteCodeByte(p.PreloadForceUnit) && WriteCodeByte(p.ForceUnit)));
}

bool TestDataFile::ReadSpringsParamsTail(SpringsGost16118TestStrParamsBase& p, int& preload, bool withUnits)
{
    // This mirrors WriteSpringsParamsTail step for step; preload is returned raw, and its check is
    // left to the caller.
    if (!(ReadCodeByte(preload, true) && ReadOptReal(p.PreloadForce) && ReadOptReal(p.PreloadStrain)
          && ReadOptReal(p.PreloadHeight) && ReadOptInt(p.PreloadHoldTime) && ReadCodeByte(p.SpringLoad, true)
          && ReadOptInt(p.NumOfStages) && ReadOptInt(p.StageHoldTime)))
        return false;
    for (FloatParam* stage : {&p.Force1, &p.Force2, &p.Force3, &p.Force4, &p.Force5, &p.Strain1, &p.Strain2,
                              &p.Strain3, &p.Strain4, &p.Strain5, &p.Height1, &p.Height2, &p.Height3, &p.Height4,
                              &p.Height5})
        if (!ReadOptReal(*stage))
            return false;
    if (!(ReadOptReal(p.ForceDev) && ReadOptReal(p.ForceHoldSpeed) && ReadCodeByte(p.SpringHeightMeas, true)))
        return false;
    // Both units are zeroed first so that a record without units still leaves defined values;
    // those zeros then pass through IsForceUnitValid like read ones.
    p.PreloadForceUnit = 0;
    p.ForceUnit = 0;
    if (withUnits && !(ReadCodeByte(p.PreloadForceUnit, true) && ReadCodeByte(p.ForceUnit, true)))
        return false;
    // The checks wait until every read has succeeded, so a failed read never leaves a
    // half-validated record.
    NoneUnlessValid(p.SpringLoad, IsSpringLoadValid);
    NoneUnlessValid(p.SpringHeightMeas, IsSpringHeightMeasValid);
    NoneUnlessValid(p.PreloadForceUnit, IsForceUnitValid);
    NoneUnlessValid(p.ForceUnit, IsForceUnitValid);
    return true;
}

bool TestDataFile::WriteSpringsComprGost16118TestParams(const SpringsComprGost16118TestStrParams& p)
{
    // Compression spring records carry the unit codes only from version 21. A version 20 file ends
    // the record after SpringHeightMeas, and both units start from 0.
    return WriteSpringsParamsTail(p, p.SpringComprPreload, Version >= 21);
}

bool TestDataFile::ReadSpringsComprGost16118TestParams(SpringsComprGost16118TestStrParams& p)
{
    if (!ReadSpringsParamsTail(p, p.SpringComprPreload, Version >= 21))
        return false;
    // The tail read leaves the preload unchecked, because only this caller knows it is a
    // compression preload.
    NoneUnlessValid(p.SpringComprPreload, IsSpringComprPreloadValid);
    return true;
}

bool TestDataFile::WriteSpringsTensionGost16118TestParams(const SpringsTensionGost16118TestStrParams& p)
{
    // Tension spring records always carry the unit codes, whatever the file version.
    return WriteSpringsParamsTail(p, p.SpringTensionPreload, true);
}

bool TestDataFile::ReadSpringsTensionGost16118TestParams(SpringsTensionGost16118TestStrParams& p)
{
    if (!ReadSpringsParamsTail(p, p.SpringTensionPreload, true))
        return false;
    NoneUnlessValid(p.SpringTensionPreload, IsSpringTensionPreloadValid);
    return true;
}

bool TestDataFile::WriteRubberSeparationGost6768CalcParams(const RubberSeparationGost6768CalcStrParams& p)
{
    return WriteDatBlock(*this, p);
}

bool TestDataFile::ReadRubberSeparationGost6768CalcParams(RubberSeparationGost6768CalcStrParams& p)
{
    return ReadDatBlock(*this, p);
}

bool TestDataFile::WritePeelResistanceGost32315_1CalcParams(const PeelResistanceGost32315_1CalcStrParams& p)
{
    return WriteDatBlock(*this, p);
}

bool TestDataFile::ReadPeelResistanceGost32315_1CalcParams(PeelResistanceGost32315_1CalcStrParams& p)
{
    return ReadDatBlock(*this, p);
}

bool TestDataFile::WriteTensionCalcParams(const TensionCalcStrParams& params)
{
    return WriteDatBlock(*this, params);
}

bool TestDataFile::ReadTensionCalcParams(TensionCalcStrParams& params)
{
    return ReadDatBlock(*this, params);
}

// Stored with the tension record type and layout, byte for byte the same as
// WriteTensionCalcParams.
bool TestDataFile::WriteMetalsComprGost25_503CalcParams(const TensionCalcStrParams& params)
{
    return WriteDatBlock(*this, params);
}

bool TestDataFile::ReadMetalsComprGost25_503CalcParams(TensionCalcStrParams& params)
{
    return ReadDatBlock(*this, params);
}

namespace {

// Older files keep the GOST 11262 and GOST 11701 settings in the tension settings' layout: the
// settings of the same names, and the break work method 0.
template <class P>
constexpr auto kInTensionLayout =
    std::tuple(DatField(&P::BrDiscPntsNum), DatCode(&P::ElongDet), DatFixedByte{0}, DatField(&P::YieldPlasticOffset),
               DatField(&P::SkoToMax), DatField(&P::TangentDec), DatField(&P::IntervalWidth),
               DatField(&P::IntervalNum));

// The choice rests on file.Version, which must be set before writing; the header code sets it on
// the in-memory image first. For example, a version 12 file gets the full GOST 11262 record but
// the tension-layout GOST 11701 one.
template <class Params>
bool WriteInLayoutFrom(TestDataFile& file, const Params& p, int firstVersion)
{
    return file.Version >= firstVersion ? WriteDatBlock(file, p) : WriteDatFields(file, p, kInTensionLayout<Params>);
}

// In the older layout the settings it lacks keep their reset values.
template <class Params>
bool ReadInLayoutFrom(TestDataFile& file, Params& p, int firstVersion)
{
    if (file.Version >= firstVersion)
        return ReadDatBlock(file, p);
    // Reset has to run before ReadDatFields; run after it, it would wipe the values just read.
    p.Reset();
    return ReadDatFields(file, p, kInTensionLayout<Params>);
}

}  // namespace

bool TestDataFile::WritePlasticTensionGost11262CalcParams(const PlasticTensionGost11262CalcStrParams& params)
{
    // GOST 11262 settings have their own full layout from file version 11.
    return WriteInLayoutFrom(*this, params, 11);
}

bool TestDataFile::ReadPlasticTensionGost11262CalcParams(PlasticTensionGost11262CalcStrParams& params)
{
    return ReadInLayoutFrom(*this, params, 11);
}

bool TestDataFile::WriteMetalsTensionGost11701CalcParams(const MetalsTensionGost11701CalcStrParams& params)
{
    // GOST 11701 settings have their own full layout from file version 13; versions 11 and 12
    // still use the tension layout.
    return WriteInLayoutFrom(*this, params, 13);
}

bool TestDataFile::ReadMetalsTensionGost11701CalcParams(MetalsTensionGost11701CalcStrParams& params)
{
    return ReadInLayoutFrom(*this, params, 13);
}

bool TestDataFile::WritePlasticComprCalcParams(const PlasticComprCalcStrParams& params)
{
    // Unlike GOST 11262 and GOST 11701, this record has a single layout for every file version.
    return WriteDatBlock(*this, params);
}

bool TestDataFile::ReadPlasticComprCalcParams(PlasticComprCalcStrParams& params)
{
    return ReadDatBlock(*this, params);
}

bool TestDataFile::WritePlasticBendingGost4648CalcParams(const PlasticBendingGost4648CalcStrParams& params)
{
    return WriteDatBlock(*this, params);
}

bool TestDataFile::ReadPlasticBendingGost4648CalcParams(PlasticBendingGost4648CalcStrParams& params)
{
    return ReadDatBlock(*this, params);
}

bool TestDataFile::WriteElasticRegionCalcParams(const ElasticRegionCalcStrParams& params)
{
    return WriteDatBlock(*this, params);
}

bool TestDataFile::ReadElasticRegionCalcParams(ElasticRegionCalcStrParams& params)
{
    return ReadDatBlock(*this, params);
}

bool TestDataFile::WriteLaminatedWoodBendingGost9625CalcParams(const LaminatedWoodBendingGost9625CalcStrParams& params)
{
    return WriteDatBlock(*this, params);
}

bool TestDataFile::ReadLaminatedWoodBendingGost9625CalcParams(LaminatedWoodBendingGost9625CalcStrParams& params)
{
    return ReadDatBlock(*this, params);
}

bool TestDataFile::WriteParticleBoardsBendingGost10635CalcParams(
    const ParticleBoardsBendingGost10635CalcStrParams& params)
{
    return WriteDatBlock(*this, params);
}

bool TestDataFile::ReadParticleBoardsBendingGost10635CalcParams(ParticleBoardsBendingGost10635CalcStrParams& params)
{
    return ReadDatBlock(*this, params);
}
