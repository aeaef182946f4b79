/*
 * Reads and writes the specimen section of a test data file: the description every test type
 * shares, then the size block of the test type's specimen kind, then, from version 6, a set of
 * long texts kept in a separate text section. The size blocks are DatBlock tables walked by
 * WriteDatBlock and ReadDatBlock, with DatCode members stored as code bytes. Two-scheme records
 * store the scheme and then only the chosen variant, and the plastic tension and compression
 * records go to their own methods. WriteSpecimen and ReadSpecimen pick the overload through
 * VisitSpecimenKind and either stream both parts or place each at its section's offset.
 */
#include "foundation/Const.h"
#include "foundation/Num_converter.h"
#include "results/test_specimens/All_specimen_params.h"
#include "results/test_specimens/Common_specimen_params.h"
#include "results/files/Dat_block_table.h"
#include "results/test_specimens/Adhesion_area_specimen_str_params.h"
#include "results/test_specimens/Adhesion_to_base_gost26589_specimen_str_params.h"
#include "results/test_specimens/Adhesive_shear_specimen_str_params.h"
#include "results/test_specimens/Adhesive_tension_specimen_str_params.h"
#include "results/test_specimens/Adhesives_shear_iso10123_specimen_str_params.h"
#include "results/test_specimens/Axial_shear_gost30732_specimen_str_params.h"
#include "results/test_specimens/Belt_tension10_gost20_85_specimen_str_params.h"
#include "results/test_specimens/Bending_specimen_str_params.h"
#include "results/test_specimens/Diameter_specimen_str_params.h"
#include "results/test_specimens/En205_specimen_str_params.h"
#include "results/test_specimens/Fiber_tension_specimen_str_params.h"
#include "results/test_specimens/Iso1924_specimen_str_params.h"
#include "results/test_specimens/Laminated_wood_bending_specimen_str_params.h"
#include "results/test_specimens/Laminated_wood_shear_specimen_str_params.h"
#include "results/test_specimens/Len_specimen_str_params.h"
#include "results/test_specimens/Lwh_specimen_str_params.h"
#include "results/test_specimens/Metals_cut_ost1_90148_specimen_str_params.h"
#include "results/test_specimens/Metals_tension_gost11701_end_specimen_str_params.h"
#include "results/test_specimens/Nail_withdrawal_gost10637_specimen_str_params.h"
#include "results/test_specimens/Nerith_bending_end_specimen_str_params.h"
#include "results/test_specimens/Nerith_bending_specimen_str_params.h"
#include "results/test_specimens/Num_of_fibers_specimen_str_params.h"
#include "results/test_specimens/Plastic_bearing_a_specimen_str_params.h"
#include "results/test_specimens/Plastic_bearing_b_specimen_str_params.h"
#include "results/test_specimens/Plastic_bending_specimen_str_params.h"
#include "results/test_specimens/Plastic_cut_specimen_str_params.h"
#include "results/test_specimens/Plastic_method24pr_specimen_str_params.h"
#include "results/test_specimens/Plastic_shear_a_specimen_str_params.h"
#include "results/test_specimens/Plastic_shear_b_specimen_str_params.h"
#include "results/test_specimens/Shear_resistance_gost32316_1_specimen_str_params.h"
#include "results/test_specimens/Sheet_specimen_str_params.h"
#include "results/test_specimens/Springs_gost16118_specimen_str_params.h"
#include "results/test_specimens/Tension_gost_r53226_specimen_str_params.h"
#include "results/test_specimens/Thickness_specimen_str_params.h"
#include "results/test_specimens/Width_length_specimen_str_params.h"
#include "results/test_specimens/Width_specimen_str_params.h"
#include "results/test_specimens/Wl_specimen_str_params.h"
#include "results/test_specimens/Wlen_specimen_str_params.h"
#include "results/test_specimens/Wood_shear_specimen_str_params.h"
#include "results/test_specimens/Wt_specimen_str_params.h"
#include "results/test_specimens/Wtl_specimen_str_params.h"
#include "results/files/Test_data_file.h"

// The specimen section: the description every test type shares, the block of the test type's
// specimen kind, and the long texts (in the text section of a test data file from version 6).

// The specimen records stored as tables: valid flags and values in the records' order (texts are not
// stored), selectors as code bytes. The records with a shape or a scheme choice keep only the
// chosen sizes and are written out below.

template <>
struct DatBlock<PlasticBendingSpecimenStrParams> {
    using R = PlasticBendingSpecimenStrParams;
    // TestScheme is a code byte written ahead of the sizes, and all three sizes follow whatever
    // scheme it holds.
    static constexpr auto fields = std::tuple(DatCode(&R::TestScheme), DatField(&R::Width), DatField(&R::Thickness), DatField(&R::Distance));
};

template <>
struct DatBlock<AdhesiveShearSpecimenStrParams> {
    using R = AdhesiveShearSpecimenStrParams;
    static constexpr auto fields = std::tuple(DatField(&R::OverlapWidth), DatField(&R::OverlapLen), DatField(&R::Thickness));
};

template <>
struct DatBlock<AdhesiveTensionSpecimenStrParams> {
    using R = AdhesiveTensionSpecimenStrParams;
    static constexpr auto fields = std::tuple(DatField(&R::Diameter), DatField(&R::Thickness));
};

template <>
struct DatBlock<PlasticShearASpecimenStrParams> {
    using R = PlasticShearASpecimenStrParams;
    static constexpr auto fields = std::tuple(DatField(&R::Width), DatField(&R::Thickness), DatField(&R::Len), DatField(&R::L0));
};

template <>
struct DatBlock<PlasticShearBSpecimenStrParams> {
    using R = PlasticShearBSpecimenStrParams;
    static constexpr auto fields = std::tuple(DatField(&R::Width), DatField(&R::Thickness), DatField(&R::WidthBetweenNotches), DatField(&R::Len), DatField(&R::GrooveDepth));
};

template <>
struct DatBlock<PlasticCutSpecimenStrParams> {
    using R = PlasticCutSpecimenStrParams;
    static constexpr auto fields = std::tuple(DatField(&R::Width), DatField(&R::Thickness));
};

template <>
struct DatBlock<PlasticBearingASpecimenStrParams> {
    using R = PlasticBearingASpecimenStrParams;
    static constexpr auto fields = std::tuple(DatField(&R::Thickness), DatField(&R::RollerDiameter));
};

template <>
struct DatBlock<PlasticBearingBSpecimenStrParams> {
    using R = PlasticBearingBSpecimenStrParams;
    static constexpr auto fields = std::tuple(DatField(&R::Width), DatField(&R::KnifeWidth));
};

template <>
struct DatBlock<AxialShearGost30732SpecimenStrParams> {
    using R = AxialShearGost30732SpecimenStrParams;
    static constexpr auto fields = std::tuple(DatField(&R::Diameter), DatField(&R::Len));
};

template <>
struct DatBlock<BendingSpecimenStrParams> {
    using R = BendingSpecimenStrParams;
    static constexpr auto fields = std::tuple(DatField(&R::Width), DatField(&R::Thickness), DatField(&R::Distance));
};

template <>
struct DatBlock<TensionGostR53226SpecimenStrParams> {
    using R = TensionGostR53226SpecimenStrParams;
    // DensityType is a code byte between K and SurfDensity. Both density values and NumOfFibers
    // are stored whichever type it holds.
    static constexpr auto fields = std::tuple(DatField(&R::WLen), DatField(&R::Width), DatField(&R::K), DatCode(&R::DensityType), DatField(&R::SurfDensity), DatField(&R::NumOfFibers), DatField(&R::LinDensity));
};

template <>
struct DatBlock<WidthSpecimenStrParams> {
    using R = WidthSpecimenStrParams;
    static constexpr auto fields = std::tuple(DatField(&R::Width));
};

template <>
struct DatBlock<NumOfFibersSpecimenStrParams> {
    using R = NumOfFibersSpecimenStrParams;
    static constexpr auto fields = std::tuple(DatField(&R::NumOfFibers));
};

template <>
struct DatBlock<WLenSpecimenStrParams> {
    using R = WLenSpecimenStrParams;
    static constexpr auto fields = std::tuple(DatField(&R::WLen));
};

template <>
struct DatBlock<SheetSpecimenStrParams> {
    using R = SheetSpecimenStrParams;
    static constexpr auto fields = std::tuple(DatField(&R::Width), DatField(&R::WLen));
};

template <>
struct DatBlock<BeltTension10Gost20_85SpecimenStrParams> {
    using R = BeltTension10Gost20_85SpecimenStrParams;
    // StrengthType is a code byte. BeltStrength, CarcassStrength, NumOfCarcasses and Force all
    // follow it regardless of its value.
    static constexpr auto fields = std::tuple(DatField(&R::Width), DatField(&R::WLen), DatCode(&R::StrengthType), DatField(&R::BeltStrength), DatField(&R::CarcassStrength), DatField(&R::NumOfCarcasses), DatField(&R::Force));
};

template <>
struct DatBlock<NerithBendingSpecimenStrParams> {
    using R = NerithBendingSpecimenStrParams;
    static constexpr auto fields = std::tuple(DatField(&R::Height), DatField(&R::Width), DatField(&R::Lever), DatField(&R::LeverMoment), DatField(&R::CrackLen));
};

template <>
struct DatBlock<Iso1924SpecimenStrParams> {
    using R = Iso1924SpecimenStrParams;
    static constexpr auto fields = std::tuple(DatField(&R::Width), DatField(&R::Thickness), DatField(&R::WLen), DatField(&R::MassPerArea));
};

template <>
struct DatBlock<MetalsCutOst1_90148SpecimenStrParams> {
    using R = MetalsCutOst1_90148SpecimenStrParams;
    static constexpr auto fields = std::tuple(DatCode(&R::TestScheme), DatField(&R::Diameter));
};

template <>
struct DatBlock<PlasticMethod24prSpecimenStrParams> {
    using R = PlasticMethod24prSpecimenStrParams;
    static constexpr auto fields = std::tuple(DatField(&R::Width), DatField(&R::Thickness), DatField(&R::Distance), DatField(&R::ForceDist));
};

template <>
struct DatBlock<ThicknessSpecimenStrParams> {
    using R = ThicknessSpecimenStrParams;
    static constexpr auto fields = std::tuple(DatField(&R::Thickness));
};

template <>
struct DatBlock<WoodShearSpecimenStrParams> {
    using R = WoodShearSpecimenStrParams;
    static constexpr auto fields = std::tuple(DatField(&R::Width), DatField(&R::Len));
};

template <>
struct DatBlock<En205SpecimenStrParams> {
    using R = En205SpecimenStrParams;
    static constexpr auto fields = std::tuple(DatField(&R::Width), DatField(&R::Len), DatField(&R::Thickness));
};

template <>
struct DatBlock<FiberTensionSpecimenStrParams> {
    using R = FiberTensionSpecimenStrParams;
    static constexpr auto fields = std::tuple(DatField(&R::LinDensity), DatField(&R::L0));
};

template <>
struct DatBlock<DiameterSpecimenStrParams> {
    using R = DiameterSpecimenStrParams;
    static constexpr auto fields = std::tuple(DatField(&R::Diameter));
};

template <>
struct DatBlock<WidthLengthSpecimenStrParams> {
    using R = WidthLengthSpecimenStrParams;
    static constexpr auto fields = std::tuple(DatField(&R::Width), DatField(&R::Length));
};

template <>
struct DatBlock<NailWithdrawalGost10637SpecimenStrParams> {
    using R = NailWithdrawalGost10637SpecimenStrParams;
    // Fastener is a code byte. NailLength and WoodScrewLength are both stored whatever its value.
    static constexpr auto fields = std::tuple(DatCode(&R::Fastener), DatField(&R::NailDiameter), DatField(&R::NailLength), DatField(&R::WoodScrewLength));
};

template <>
struct DatBlock<LwhSpecimenStrParams> {
    using R = LwhSpecimenStrParams;
    static constexpr auto fields = std::tuple(DatField(&R::Length), DatField(&R::Width), DatField(&R::Thickness));
};

template <>
struct DatBlock<LaminatedWoodBendingSpecimenStrParams> {
    using R = LaminatedWoodBendingSpecimenStrParams;
    // NomThickness and K are stored from version 18 only. An older file ends this block at
    // NumOfLayers, and the two keep the values left by specimen.Reset().
    static constexpr auto fields = std::tuple(DatField(&R::Width), DatField(&R::Thickness), DatField(&R::Distance), DatField(&R::NumOfLayers), DatField(&R::NomThickness, 18), DatField(&R::K, 18));
};

template <>
struct DatBlock<LaminatedWoodShearSpecimenStrParams> {
    using R = LaminatedWoodShearSpecimenStrParams;
    static constexpr auto fields = std::tuple(DatField(&R::Width), DatField(&R::Length), DatField(&R::NumOfLayers));
};

template <>
struct DatBlock<WtSpecimenStrParams> {
    using R = WtSpecimenStrParams;
    static constexpr auto fields = std::tuple(DatField(&R::Width), DatField(&R::Thickness));
};

template <>
struct DatBlock<SpringsGost16118SpecimenStrParams> {
    using R = SpringsGost16118SpecimenStrParams;
    static constexpr auto fields = std::tuple(DatField(&R::Height), DatField(&R::WireDiameter));
};

template <>
struct DatBlock<ShearResistanceGost32316_1SpecimenStrParams> {
    using R = ShearResistanceGost32316_1SpecimenStrParams;
    static constexpr auto fields = std::tuple(DatField(&R::Width), DatField(&R::GlueWidth));
};

template <>
struct DatBlock<AdhesionToBaseGost26589SpecimenStrParams> {
    using R = AdhesionToBaseGost26589SpecimenStrParams;
    // Method is a code byte ahead of Diameter, Width and Length, and all three are stored whatever
    // its value.
    static constexpr auto fields = std::tuple(DatCode(&R::Method), DatField(&R::Diameter), DatField(&R::Width), DatField(&R::Length));
};

template <>
struct DatBlock<AdhesionAreaSpecimenStrParams> {
    using R = AdhesionAreaSpecimenStrParams;
    static constexpr auto fields = std::tuple(DatField(&R::Width), DatField(&R::Length));
};

template <>
struct DatBlock<WlSpecimenStrParams> {
    using R = WlSpecimenStrParams;
    static constexpr auto fields = std::tuple(DatField(&R::Width), DatField(&R::Length));
};

template <>
struct DatBlock<WtlSpecimenStrParams> {
    using R = WtlSpecimenStrParams;
    static constexpr auto fields = std::tuple(DatField(&R::Width), DatField(&R::Thickness), DatField(&R::Length));
};

template <>
struct DatBlock<LenSpecimenStrParams> {
    using R = LenSpecimenStrParams;
    static constexpr auto fields = std::tuple(DatField(&R::Length));
};

template <>
struct DatBlock<AdhesivesShearIso10123SpecimenStrParams> {
    using R = AdhesivesShearIso10123SpecimenStrParams;
    static constexpr auto fields = std::tuple(DatCode(&R::Dim), DatField(&R::Diameter), DatField(&R::Height));
};

template <>
struct DatBlock<NerithBendingEndSpecimenStrParams> {
    using R = NerithBendingEndSpecimenStrParams;
    // Reached through WriteNerithBendingEndSpecimen and ReadNerithBendingEndSpecimen below, as the
    // GOST 11701 end block is through its own pair.
    static constexpr auto fields = std::tuple(DatField(&R::EndCrackLen));
};

template <>
struct DatBlock<MetalsTensionGost11701EndSpecimenStrParams> {
    using R = MetalsTensionGost11701EndSpecimenStrParams;
    static constexpr auto fields = std::tuple(DatField(&R::b1), DatField(&R::b2), DatField(&R::bmin), DatField(&R::bmax));
};

namespace {

// The two limits passed to PutText and ReadShortString. Writer and reader must pass the same one
// for each text, so both pairs of lists below match them field by field.
constexpr int kShortText = 51;
constexpr int kLongText = 201;

}  // namespace

bool TestDataFile::WriteCommonSpecimen(const CommonSpecimenParams& c)
{
    // Version rules: the temperature is bare before 14 and flagged from 14; Comment is written
    // here only up to version 18; Environment appears from 5, SpecimenDir from 9, and SpecimenPos
    // and ProdDate from 17. A version-4 file holds the two numbers, three short texts, the
    // temperature, the comment and the description. The description is percent-decoded for the
    // file, and ReadSpecimen encodes it back.
    const int v = Version;
    // Before version 14 the temperature had no flag.
    return PutI32(c.SpecimenNum.Value) && PutI32(c.SeriesNum.Value) && PutText(c.Title, kShortText)
           && PutText(c.Material, kShortText) && PutText(c.Operator, kShortText)
           && (v < 14 ? PutF32(c.Temperature.Value) : WriteOptReal(c.Temperature)) && (v >= 19 || PutText(c.Comment, kShortText)) && (v <= 4 || WriteCodeByte(c.Environment))
           && (v <= 8 || WriteCodeByte(c.SpecimenDir))
           && (v <= 16 || (WriteCodeByte(c.SpecimenPos) && PutBool(c.ProdDate.Valid) && PutF64(c.ProdDate.Value)))
           && PutText(PercentDecode(c.Description), kLongText);
}

bool TestDataFile::ReadCommonSpecimen(CommonSpecimenParams& c, std::string& description)
{
    const int v = Version;
    // The numbers are stored without flags. Their Valid is set only at the end, after every field
    // has been read.
    if (!(ReadI32(c.SpecimenNum.Value, true) && ReadI32(c.SeriesNum.Value, true)
          && ReadShortString(c.Title, kShortText) && ReadShortString(c.Material, kShortText)
          && ReadShortString(c.Operator, kShortText)))
        return false;
    // Before version 14 the temperature had no flag: it counts as given.
    if (v < 14) {
        if (!ReadF32AsExtended(*this, c.Temperature.Value))
            return false;
        // The old format has no flag, so Valid is forced true. The slot is noted with
        // NoteStoredSlot while the bracket opened by ReadSpecimen's BeginStoredTexts is active.
        c.Temperature.Valid = true;
        NoteStoredSlot(c.Temperature);
    } else if (!ReadOptReal(c.Temperature)) {
        return false;
    }
    // Mirrors the writer's version rules. The description goes into the caller's string rather
    // than into c, because ReadSpecimen percent-encodes it afterwards.
    if (!((v >= 19 || ReadShortString(c.Comment, kShortText)) && (v <= 4 || ReadCodeByte(c.Environment, true))
          && (v <= 8 || ReadCodeByte(c.SpecimenDir, true))
          && (v <= 16
              || (ReadCodeByte(c.SpecimenPos, true) && ReadBool(c.ProdDate.Valid) && ReadF64(c.ProdDate.Value)))
          && ReadShortString(description, kLongText)))
        return false;
    // Reached only when every read succeeded, so a failed read leaves both Valid flags as they
    // were before the call.
    c.SpecimenNum.Valid = true;
    c.SeriesNum.Valid = true;
    return true;
}

bool TestDataFile::WriteSpecimenTexts(const CommonSpecimenParams& c)
{
    // The text section's order. From version 19, Comment is appended here as a long text, which is
    // the version from which WriteCommonSpecimen stops writing it as a short one, so each file
    // holds the comment exactly once.
    return PutText(c.MachineNum, kShortText) && PutText(c.SpecimenMark, kShortText)
           && PutText(c.MaterialMark, kShortText) && PutText(c.EnvDescr, kLongText) && PutText(c.Client, kLongText)
           && PutText(c.OrderNum, kShortText) && PutText(c.SpecimenTypeDescr, kLongText)
           && PutText(c.TestName, kLongText) && PutText(c.NormDoc, kLongText) && PutText(c.Conclusion, kLongText)
           && (Version <= 18 || PutText(c.Comment, kLongText));
}

bool TestDataFile::ReadSpecimenTexts(CommonSpecimenParams& c)
{
    // Same order and limits as WriteSpecimenTexts; a mismatch in either would shift every later
    // text.
    return ReadShortString(c.MachineNum, kShortText) && ReadShortString(c.SpecimenMark, kShortText)
           && ReadShortString(c.MaterialMark, kShortText) && ReadShortString(c.EnvDescr, kLongText)
           && ReadShortString(c.Client, kLongText) && ReadShortString(c.OrderNum, kShortText)
           && ReadShortString(c.SpecimenTypeDescr, kLongText) && ReadShortString(c.TestName, kLongText)
           && ReadShortString(c.NormDoc, kLongText) && ReadShortString(c.Conclusion, kLongText)
           && (Version <= 18 || ReadShortString(c.Comment, kLongText));
}

bool TestDataFile::WriteNerithBendingEndSpecimen(const NerithBendingEndSpecimenStrParams& params)
{
    // Same bytes as the table block of NerithBendingEndSpecimenStrParams, offered as a member of
    // TestDataFile.
    return WriteDatBlock(*this, params);
}

bool TestDataFile::ReadNerithBendingEndSpecimen(NerithBendingEndSpecimenStrParams& params)
{
    return ReadDatBlock(*this, params);
}

bool TestDataFile::WriteMetalsTensionGost11701EndSpecimen(const MetalsTensionGost11701EndSpecimenStrParams& params)
{
    return WriteDatBlock(*this, params);
}

bool TestDataFile::ReadMetalsTensionGost11701EndSpecimen(MetalsTensionGost11701EndSpecimenStrParams& params)
{
    return ReadDatBlock(*this, params);
}

namespace {

// The block of a record with two loading schemes: the scheme, then the sizes of the variant it chooses.
template <class A, class B, int TestTypeId, int SchemeA, int SchemeB>
bool WriteSpecimenBlock(TestDataFile& file, const TwoSchemeSpecimenStrParams<A, B, TestTypeId, SchemeA, SchemeB>& p)
{
    // The scheme byte is written in every case. A scheme equal to SchemeA is followed by A's sizes
    // and one equal to SchemeB by B's. Any other value leaves the block as that byte alone and
    // still reports success.
    if (!file.WriteCodeByte(p.TestScheme))
        return false;
    if (p.TestScheme == SchemeA)
        return WriteDatBlock(file, p.A);
    return p.TestScheme != SchemeB || WriteDatBlock(file, p.B);
}

template <class A, class B, int TestTypeId, int SchemeA, int SchemeB>
bool ReadSpecimenBlock(TestDataFile& file, TwoSchemeSpecimenStrParams<A, B, TestTypeId, SchemeA, SchemeB>& p)
{
    // The byte is read into a local int and stored in TestScheme even when it matches neither
    // scheme. The variant not chosen is not read and keeps its reset value.
    int scheme = 0;
    if (!file.ReadCodeByte(scheme, true))
        return false;
    p.TestScheme = scheme;
    if (scheme == SchemeA)
        return ReadDatBlock(file, p.A);
    return scheme != SchemeB || ReadDatBlock(file, p.B);
}

// Every record with a DatBlock goes through its table. The plain overloads below send the plastic
// tension and compression records to their own TestDataFile methods.
template <HasDatBlock R>
bool WriteSpecimenBlock(TestDataFile& file, const R& p)
{
    return WriteDatBlock(file, p);
}

template <HasDatBlock R>
bool ReadSpecimenBlock(TestDataFile& file, R& p)
{
    return ReadDatBlock(file, p);
}

bool WriteSpecimenBlock(TestDataFile& file, const PlasticTensionSpecimenStrParams& p)
{
    return file.WritePlasticTensionSpecimen(p);
}

bool ReadSpecimenBlock(TestDataFile& file, PlasticTensionSpecimenStrParams& p)
{
    return file.ReadPlasticTensionSpecimen(p);
}

bool WriteSpecimenBlock(TestDataFile& file, const PlasticCompressionSpecimenStrParams& p)
{
    return file.WritePlasticCompressionSpecimen(p);
}

bool ReadSpecimenBlock(TestDataFile& file, PlasticCompressionSpecimenStrParams& p)
{
    return file.ReadPlasticCompressionSpecimen(p);
}

// The block of the test type's specimen kind; a kind without sizes has none.
bool WriteKindBlock(TestDataFile& file, const AllSpecimenParams& specimen, int testType)
{
    // VisitSpecimenKind hands over the kind as a compile-time value, so kind() can select the
    // typed block of AllSpecimenParams and the overload for it. ok starts true, so a kind with no
    // block writes nothing and succeeds.
    bool ok = true;
    VisitSpecimenKind(TestTypeToSpecimenParamsKind(testType),
                      [&](auto kind) { ok = WriteSpecimenBlock(file, specimen.Block<kind()>()); });
    return ok;
}

bool ReadKindBlock(TestDataFile& file, AllSpecimenParams& specimen, int testType)
{
    // Read side of the same dispatch, filling the block inside specimen in place.
    bool ok = true;
    VisitSpecimenKind(TestTypeToSpecimenParamsKind(testType),
                      [&](auto kind) { ok = ReadSpecimenBlock(file, specimen.Block<kind()>()); });
    return ok;
}

}  // namespace

bool TestDataFile::WriteSpecimen(const AllSpecimenParams& specimen, int testType, bool position)
{
    // The common part is the shared description followed by the kind block. The texts part exists
    // only from version 6.
    auto common = [&] { return WriteCommonSpecimen(specimen.Common) && WriteKindBlock(*this, specimen, testType); };
    auto texts = [&] { return Version <= 5 || WriteSpecimenTexts(specimen.Common); };
    // Without position, both parts go one after another at the current position. With it, each is
    // placed through WriteSection with its own offset, room and length field, and the text section
    // is skipped before version 6.
    if (!position)
        return common() && texts();
    if (!WriteSection(SpecimenSectionOffset(), SpecimenSectionSize(), SpecimenLength, common))
        return false;
    return Version <= 5 || WriteSection(TextSectionOffset(), TextSectionSize(), TextsLength, texts);
}

bool TestDataFile::ReadSpecimen(AllSpecimenParams& specimen, int testType, bool position)
{
    // Reset first, so any field an older version does not store keeps its reset value. The
    // stored-texts bracket spans the whole read.
    specimen.Reset();
    BeginStoredTexts();
    std::string description;
    // The chain stops at the first failure. With position, the read starts at the section offset,
    // and LengthFrom fills SpecimenLength from that offset, which must not exceed the section's
    // room; a longer read ran into the next section.
    bool ok = (!position || Seek(SpecimenSectionOffset())) && ReadCommonSpecimen(specimen.Common, description)
              && ReadKindBlock(*this, specimen, testType)
              && (!position
                  || (LengthFrom(SpecimenSectionOffset(), SpecimenLength) && SpecimenLength <= SpecimenSectionSize()));
    // Texts are read from version 6 only, and only after the common part succeeded. The same
    // offset and room check applies to TextsLength.
    if (ok && Version > 5)
        ok = (!position || Seek(TextSectionOffset())) && ReadSpecimenTexts(specimen.Common)
             && (!position || (LengthFrom(TextSectionOffset(), TextsLength) && TextsLength <= TextSectionSize()));
    // Format, EndStoredTexts and the description step run even on failure, so the bracket always
    // closes and the record is formatted from whatever was read.
    specimen.Format();
    EndStoredTexts();
    // Encodes the description read as stored, mirroring the PercentDecode in WriteCommonSpecimen.
    specimen.Common.Description = PercentEncode(description);
    return ok;
}
