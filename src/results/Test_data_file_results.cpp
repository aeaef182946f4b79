/*
 * Reads and writes the results section of a test data file. The body starts with the last point
 * index and, from certain versions on, the break and strain-stop pairs. It then holds the block of
 * the record that the test type's calculation kind selects. Each Block specialization lists a
 * record's members in file order with the first version holding them, and WriteTable and ReadTable
 * walk that list, skipping entries newer than the file. After a successful read, RebuildTexts
 * restores derived texts and version defaults. With seek, the section is found by its offset and
 * its length is handled through ResultsLength.
 */
#include <tuple>

#include "foundation/Const.h"
#include "results/Calc_kind_members.h"
#include "results/Test_data_file.h"
#include "results/Test_result.h"

// The results section: the test-wide part of the result, then the block of the test type's
// calculation kind. Most blocks are their record's fields in a table (field, first version that
// holds it); the tension and GOST 4651 compression blocks are written out where the file order or
// a choice by the test type rules.

namespace {

// One table entry: a member pointer plus the first file version that holds it. Field defaults that
// version to 0, so the entry is in every file whose version is not negative.
template <class Member>
struct BlockField {
    Member member;
    int firstVersion;
};

template <class Member>
constexpr BlockField<Member> Field(Member member, int firstVersion = 0)
{
    return {member, firstVersion};
}

// The fields of a record's block in file order; only the records below have a table.
template <class R>
struct Block;

// True only for records with a Block specialization. A calculation kind whose record has none
// makes both bodies return false.
template <class R>
concept HasBlockTable = requires { Block<R>::fields; };

// Entries are in file order, so reordering existing ones breaks reading files already written,
// while an entry with a higher first version is skipped for older files. Here a version 1 file
// lacks both break values and the end specimen settings, and a version 5 file lacks only the
// latter.
template <>
struct Block<PlasticTensionResult> {
    using R = PlasticTensionResult;
    static constexpr auto fields =
        std::tuple(Field(&R::MaxForcePoint), Field(&R::StrengthAtMax), Field(&R::ElongAtMax),
                   Field(&R::StrengthAtBreak, 2), Field(&R::ElongAtBreak, 2), Field(&R::ModulusPoint1),
                   Field(&R::ModulusPoint2), Field(&R::Modulus), Field(&R::EndSpecimenParams, 12));
};

template <>
struct Block<PlasticCompressionResult> {
    using R = PlasticCompressionResult;
    // No entry has a first version, so each is read and written whatever the file version.
    static constexpr auto fields = std::tuple(Field(&R::MaxForcePoint), Field(&R::StrengthAtMax),
                                              Field(&R::RelDeformAtMax), Field(&R::ModulusPoint1),
                                              Field(&R::ModulusPoint2), Field(&R::Modulus));
};

template <>
struct Block<PlasticBendingResult> {
    using R = PlasticBendingResult;
    // Fourteen entries with no version gate, read and written in exactly this order.
    static constexpr auto fields = std::tuple(
        Field(&R::SetDeflection), Field(&R::MaxBeforeSetPoint), Field(&R::SetDeflectionPoint),
        Field(&R::MaxAfterSetPoint), Field(&R::BreakStressBeforeSet), Field(&R::BreakDeflectionBeforeSet),
        Field(&R::SetDeflectionStress), Field(&R::MaxStressBeforeSet), Field(&R::MaxStressAfterSet),
        Field(&R::MaxDeflectionAfterSet), Field(&R::ModulusPoint1), Field(&R::ModulusPoint2),
        Field(&R::Modulus3Point), Field(&R::Modulus4Point));
};

template <>
struct Block<AdhesiveShearResult> {
    // Like the next four blocks, this one holds two ungated entries: the maximum-force point, then
    // one value.
    static constexpr auto fields =
        std::tuple(Field(&AdhesiveShearResult::MaxForcePoint), Field(&AdhesiveShearResult::Strength));
};

template <>
struct Block<AdhesiveTensionResult> {
    static constexpr auto fields =
        std::tuple(Field(&AdhesiveTensionResult::MaxForcePoint), Field(&AdhesiveTensionResult::Strength));
};

template <>
struct Block<PlasticShearResult> {
    static constexpr auto fields =
        std::tuple(Field(&PlasticShearResult::MaxForcePoint), Field(&PlasticShearResult::ShearStress));
};

template <>
struct Block<PlasticCutResult> {
    static constexpr auto fields =
        std::tuple(Field(&PlasticCutResult::MaxForcePoint), Field(&PlasticCutResult::CutStress));
};

template <>
struct Block<PlasticBearingResult> {
    static constexpr auto fields =
        std::tuple(Field(&PlasticBearingResult::MaxForcePoint), Field(&PlasticBearingResult::BearingStress));
};

template <>
struct Block<CreepTensionResult> {
    using R = CreepTensionResult;
    // Version 4 files end after MaxRelStrain, and versions 5 to 15 end after BreakRelStrain. From
    // version 16 the hold data and TestParams follow.
    static constexpr auto fields = std::tuple(
        Field(&R::MaxPointValid), Field(&R::MaxPoint), Field(&R::MaxStress), Field(&R::MaxRelStrain),
        Field(&R::BreakStress, 5), Field(&R::BreakRelStrain, 5), Field(&R::HoldStartValid, 16),
        Field(&R::HoldStart, 16), Field(&R::HoldEndValid, 16), Field(&R::HoldEnd, 16),
        Field(&R::HoldMeanForce, 16), Field(&R::HoldMeanStress, 16), Field(&R::HoldStrain, 16),
        Field(&R::HoldRelStrain, 16), Field(&R::HoldDuration, 16), Field(&R::TestParams, 16));
};

template <>
struct Block<PlasticComprGost23206Result> {
    using R = PlasticComprGost23206Result;
    static constexpr auto fields =
        std::tuple(Field(&R::MaxForcePoint), Field(&R::StrengthAtMax), Field(&R::RelDeformAtMax), Field(&R::Point10),
                   Field(&R::StressAt10), Field(&R::ModulusPoint1), Field(&R::ModulusPoint2), Field(&R::Modulus));
};

template <>
struct Block<AxialShearGost30732Result> {
    static constexpr auto fields = std::tuple(Field(&AxialShearGost30732Result::MaxForcePoint),
                                              Field(&AxialShearGost30732Result::AxialShearStrength));
};

template <>
struct Block<CompressionResult> {
    using R = CompressionResult;
    static constexpr auto fields =
        std::tuple(Field(&R::MaxPointValid), Field(&R::MaxPoint), Field(&R::Strength), Field(&R::RelDeformation));
};

template <>
struct Block<BendingResult> {
    using R = BendingResult;
    static constexpr auto fields =
        std::tuple(Field(&R::MaxPointValid), Field(&R::MaxPoint), Field(&R::BendingStrength));
};

template <>
struct Block<Compression10Result> {
    using R = Compression10Result;
    static constexpr auto fields = std::tuple(Field(&R::PointFound), Field(&R::Point10), Field(&R::Strength10));
};

template <>
struct Block<TensionGostR53226Result> {
    using R = TensionGostR53226Result;
    static constexpr auto fields =
        std::tuple(Field(&R::MaxForcePoint), Field(&R::BreakLoadPerWidth), Field(&R::ElongAtMax),
                   Field(&R::ElongAtBreak), Field(&R::BreakWork), Field(&R::SpecificBreakLoad));
};

template <>
struct Block<DelaminationGostR53226Result> {
    using R = DelaminationGostR53226Result;
    static constexpr auto fields = std::tuple(Field(&R::MaxForcePoint), Field(&R::MaxForcePerWidth),
                                              Field(&R::MeanForce), Field(&R::MeanForcePerWidth));
};

template <>
struct Block<FiberFixingGostR53226Result> {
    using R = FiberFixingGostR53226Result;
    static constexpr auto fields =
        std::tuple(Field(&R::MaxForcePoint), Field(&R::BundleFixingStrength), Field(&R::FiberFixingStrength));
};

template <>
struct Block<RubberTensionGost270Result> {
    using R = RubberTensionGost270Result;
    static constexpr auto fields = std::tuple(
        Field(&R::MaxForcePoint), Field(&R::ConditionalStrength), Field(&R::TrueStrength), Field(&R::Elongation),
        Field(&R::RelElongation), Field(&R::BreakPointStrength), Field(&R::BreakPointTrueStrength),
        Field(&R::BreakPointElongation), Field(&R::BreakPointRelElongation), Field(&R::ResidualElongation),
        Field(&R::RelResidualElongation), Field(&R::LengthAtMax), Field(&R::LengthAtBreakPoint),
        Field(&R::LengthAfterBreak));
};

template <>
struct Block<Force10PctResult> {
    static constexpr auto fields =
        std::tuple(Field(&Force10PctResult::ForcePoint), Field(&Force10PctResult::ElongAtForce));
};

template <>
struct Block<Finat10Result> {
    static constexpr auto fields =
        std::tuple(Field(&Finat10Result::MaxForcePoint), Field(&Finat10Result::ReleaseForcePerWidth));
};

template <>
struct Block<Iso1924_1Result> {
    using R = Iso1924_1Result;
    static constexpr auto fields =
        std::tuple(Field(&R::MaxForcePoint), Field(&R::TensileStrength), Field(&R::TensileStress),
                   Field(&R::BreakingLength), Field(&R::TensileIndex), Field(&R::Stretch));
};

template <>
struct Block<Iso1924_2Result> {
    using R = Iso1924_2Result;
    static constexpr auto fields = std::tuple(
        Field(&R::MaxForcePoint), Field(&R::Elongation), Field(&R::Stretch), Field(&R::TensileStrength),
        Field(&R::TensileIndex), Field(&R::Work), Field(&R::TensileEnergyAbsorption),
        Field(&R::TensileEnergyAbsorptionIndex), Field(&R::MaxSlope), Field(&R::Modulus), Field(&R::SlopeLine),
        Field(&R::ZeroPoint));
};

template <>
struct Block<Iso1924_3Result> {
    using R = Iso1924_3Result;
    static constexpr auto fields = std::tuple(
        Field(&R::MaxForcePoint), Field(&R::TensileStrength), Field(&R::TensileIndex), Field(&R::Elongation),
        Field(&R::Stretch), Field(&R::Work), Field(&R::TensileEnergyAbsorption),
        Field(&R::TensileEnergyAbsorptionIndex), Field(&R::MaxSlope), Field(&R::TensileStiffness),
        Field(&R::TensileStiffnessIndex), Field(&R::Modulus), Field(&R::SlopeLine), Field(&R::ZeroPoint));
};

template <>
struct Block<ComprGost17053_1Result> {
    using R = ComprGost17053_1Result;
    static constexpr auto fields = std::tuple(
        Field(&R::MaxPointValid), Field(&R::MaxPoint), Field(&R::Deformation), Field(&R::LoadStartValid),
        Field(&R::LoadStart), Field(&R::LoadEndValid), Field(&R::LoadEnd), Field(&R::Point5Valid),
        Field(&R::Point5), Field(&R::PointFullValid), Field(&R::PointFull), Field(&R::TestParams));
};

template <>
struct Block<CreepComprGost17053_1Result> {
    using R = CreepComprGost17053_1Result;
    static constexpr auto fields = std::tuple(Field(&R::MaxPointValid), Field(&R::MaxPoint), Field(&R::TestParams));
};

template <>
struct Block<RubberSeparationGost6768Result> {
    using R = RubberSeparationGost6768Result;
    // The last entry stores the calculation settings with the result, and they are read back
    // through the same table.
    static constexpr auto fields = std::tuple(
        Field(&R::MaxForcePoint), Field(&R::MaxForcePerWidth), Field(&R::ZoneStart), Field(&R::ZoneEnd),
        Field(&R::PeakCount), Field(&R::ZonePeakCount), Field(&R::ZoneDuration), Field(&R::ZoneDisplacement),
        Field(&R::TotalTime), Field(&R::TotalDisplacement), Field(&R::PeakMedian), Field(&R::PeakMedianPerWidth),
        Field(&R::ZoneMinForce), Field(&R::ZoneMinPerWidth), Field(&R::ZoneMeanForce), Field(&R::ZoneMeanPerWidth),
        Field(&R::ZoneMaxForce), Field(&R::ZoneMaxPerWidth), Field(&R::Params));
};

template <>
struct Block<FiberTensionResult> {
    using R = FiberTensionResult;
    static constexpr auto fields =
        std::tuple(Field(&R::MaxForcePoint), Field(&R::SpecificLoadAtMax), Field(&R::LengthChangeAtMax),
                   Field(&R::ElongAtMax), Field(&R::SpecificLoadAtBreak), Field(&R::LengthChangeAtBreak),
                   Field(&R::ElongAtBreak));
};

template <>
struct Block<NailWithdrawalGost10637Result> {
    using R = NailWithdrawalGost10637Result;
    static constexpr auto fields =
        std::tuple(Field(&R::MaxForcePoint), Field(&R::NailResistance), Field(&R::ScrewResistance));
};

// The compression spring block holds the measured height from version 20; the tension spring block always.
template <class R>
constexpr auto SpringsFields(int heightFrom)
{
    // Twelve entries shared by both spring blocks. Only MeasuredHeight has a first version, which
    // is taken from heightFrom.
    return std::tuple(Field(&R::MaxPointValid), Field(&R::MaxPoint), Field(&R::LoadStartPointValid),
                      Field(&R::LoadStartPoint), Field(&R::AuxPointValid), Field(&R::AuxPoint),
                      Field(&R::MeasuredHeight, heightFrom), Field(&R::StagePoints), Field(&R::StageForces),
                      Field(&R::StageDeflections), Field(&R::StageHeights), Field(&R::TestParams));
}

template <>
struct Block<SpringsGost16118Result> {
    // Compression springs gain MeasuredHeight from version 20. A version 19 file holds the other
    // 11 entries, and RebuildTexts then sets SpringHeightMeas.
    static constexpr auto fields = SpringsFields<SpringsGost16118Result>(20);
};

template <>
struct Block<PeelResistanceGost32315_1Result> {
    using R = PeelResistanceGost32315_1Result;
    static constexpr auto fields = std::tuple(
        Field(&R::MaxForcePoint), Field(&R::MaxForcePerWidth), Field(&R::ZoneStart), Field(&R::ZoneEnd),
        Field(&R::ZonePointCount), Field(&R::ZoneDuration), Field(&R::ZoneDisplacement), Field(&R::ZoneMinForce),
        Field(&R::ZoneMinPerWidth), Field(&R::ZoneMeanForce), Field(&R::ZoneMeanPerWidth), Field(&R::ZoneMaxForce),
        Field(&R::ZoneMaxPerWidth), Field(&R::Params));
};

template <>
struct Block<SpringsTensionGost16118Result> {
    // 0 keeps MeasuredHeight in every version of the tension spring block.
    static constexpr auto fields = SpringsFields<SpringsTensionGost16118Result>(0);
};

// std::apply spreads the tuple into a pack, and the && fold writes the entries left to right. It
// stops at the first failed write, and nothing already written is undone.
template <class R>
bool WriteTable(TestDataFile& file, const R& record)
{
    return std::apply(
        [&](const auto&... field) {
            // A field newer than the file makes the left side true, so it is skipped without
            // failing: Version 12 with firstVersion 16 writes nothing for that field.
            return ((file.Version < field.firstVersion || file.WriteField(record.*field.member)) && ...);
        },
        Block<R>::fields);
}

// Mirrors WriteTable over the same tuple, so reader and writer stay in step. A failure leaves the
// earlier entries read and the rest as they were.
template <class R>
bool ReadTable(TestDataFile& file, R& record)
{
    return std::apply(
        [&](const auto&... field) {
            return ((file.Version < field.firstVersion || file.ReadField(record.*field.member)) && ...);
        },
        Block<R>::fields);
}

// The file keeps values only: the texts of the copies are rebuilt from them.
template <class R>
void RebuildTexts(R& record, int version)
{
    if constexpr (requires { record.FormatParams(); })
        record.FormatParams();
    // Only the GOST 270 rubber record rebuilds its entered length texts.
    if constexpr (std::is_same_v<R, RubberTensionGost270Result>)
        record.FormatEnteredLengths();
    // This applies only to the compression spring record; its tension counterpart stores the
    // height in every version.
    if constexpr (std::is_same_v<R, SpringsGost16118Result>) {
        // Files before the height was stored measured it always.
        if (version < 20)
            record.TestParams.SpringHeightMeas = 1;
    }
}

}  // namespace

// Without seek, the body is written at the current position. With seek, it is wrapped by
// WriteSection with the section's offset, size and ResultsLength.
bool TestDataFile::WriteResults(const TestResult& result, int testType, bool seek)
{
    if (!seek)
        return WriteResultsBody(result, testType);
    return WriteSection(ResultsSectionOffset(), ResultsSectionSize(), ResultsLength,
                        [&] { return WriteResultsBody(result, testType); });
}

// With seek, reading starts at the section offset, and the final LengthFrom call on that offset
// and ResultsLength must also succeed. Without seek, reading starts at the current position.
bool TestDataFile::ReadResults(TestResult& result, int testType, bool seek)
{
    if (seek && !Seek(ResultsSectionOffset()))
        return false;
    if (!ReadResultsBody(result, testType))
        return false;
    return !seek || LengthFrom(ResultsSectionOffset(), ResultsLength);
}

bool TestDataFile::WriteResultsBody(const TestResult& result, int testType)
{
    // The header order here must match ReadResultsBody: point index first, then the break and
    // strain-stop pairs.
    if (!PutU32(result.LastPointIndex))
        return false;
    // The break flag and point are present from version 2 and the strain-stop pair from version
    // 11, so a version 10 file holds the index and the break pair only.
    if (Version > 1 && !(PutBool(result.BreakPointSet) && PutPoint(result.BreakPoint)))
        return false;
    if (Version > 10 && !(PutBool(result.StrainStopPointSet) && PutPoint(result.StrainStopPoint)))
        return false;
    // Stays true if the visitor calls the lambda with no record. The lambda ignores its second
    // argument.
    bool ok = true;
    VisitCalcKindMember(result, TestTypeToCalcKind(testType), [&](const auto& record, auto) {
        using R = std::remove_cvref_t<decltype(record)>;
        // Records without a table fail here; this is decided at compile time for each record type.
        if constexpr (HasBlockTable<R>)
            ok = WriteTable(*this, record);
        else
            ok = false;
    });
    return ok;
}

bool TestDataFile::ReadResultsBody(TestResult& result, int testType)
{
    // Cleared first so that fields an older version lacks keep their defaults rather than values
    // left by an earlier read.
    result.Reset();
    if (!GetU32(result.LastPointIndex))
        return false;
    if (Version > 1 && !(ReadBool(result.BreakPointSet) && GetPoint(result.BreakPoint)))
        return false;
    if (Version > 10 && !(ReadBool(result.StrainStopPointSet) && GetPoint(result.StrainStopPoint)))
        return false;
    // Set only once the header has been read; an earlier failure returns with TestType at its
    // reset value.
    result.TestType = testType;
    bool ok = true;
    // testType, through its calculation kind, selects the record the visitor hands over.
    VisitCalcKindMember(result, TestTypeToCalcKind(testType), [&](auto& record, auto) {
        using R = std::remove_cvref_t<decltype(record)>;
        if constexpr (HasBlockTable<R>) {
            ok = ReadTable(*this, record);
            // Texts are rebuilt only after the whole block has been read.
            if (ok)
                RebuildTexts(record, Version);
        } else {
            ok = false;
        }
    });
    // False on a failed header, a failed entry, or a record type without a table.
    return ok;
}
