/*
 * Pins, byte for byte, the specimen block that WriteSpecimen emits for every specimen kind with a
 * table entry, and checks that ReadSpecimen followed by WriteSpecimen gives the same bytes. The
 * fixture's Section writes one specimen entry to a fresh file at a chosen version and returns the
 * file's bytes. The tests compare those bytes with CommonFields, the expected block and
 * TextFields, joined in that order. A test type for each kind is found by scanning
 * TestTypeToSpecimenParamsKind, and a second test shows the laminated wood bending block losing
 * its last two reals below version 18.
 */
#include "results/files/Test_data_file.h"

#include <gtest/gtest.h>

#include <functional>

#include "foundation/Const.h"
#include "results/test_specimens/All_specimen_params.h"
#include "support/Dat_section_bytes.h"
#include "support/File_bytes.h"
#include "support/Le_bytes.h"
#include "support/Temp_dir.h"

// The block of every specimen kind field by field: the record's values come from one counter in
// the order of the kind's table, the expected bytes from a second counter in the same order.

namespace {

// Yields 1, 2, 3 and so on, one per call. For kind 10 the fill gives WLen 1, Width 2, K 3,
// SurfDensity 4, NumOfFibers 5 and LinDensity 6. The golden's Reals(3) writes 1 to 3, Code(2)
// draws nothing, Reals(1) writes 4, Int() writes 5 and Reals(1) writes 6, so a field out of place
// shows up as shifted values.
struct SpecimenCounter {
    float next = 1;
    float operator()() { return next++; }
};

// Marks any slot that has Valid and Value fields as set and gives it the next counter value.
template <class Slot>
void SpecimenReal(Slot& slot, SpecimenCounter& c)
{
    slot.Valid = true;
    slot.Value = c();
}

// The integer form; the counter holds small whole numbers, so the cast to int32_t is exact.
void SpecimenInt(IntParam& slot, SpecimenCounter& c)
{
    slot.Valid = true;
    slot.Value = static_cast<int32_t>(c());
}

// Builds the expected block bytes with its own counter, so values come out in call order; every
// call returns the builder for chaining.
class SpecimenGolden {
public:
    SpecimenGolden& Reals(int n)
    {
        // Each real is written with OptF32's flag set, matching the Valid slots that the fill
        // made.
        for (int i = 0; i < n; ++i)
            b_.OptF32(true, c_());
        return *this;
    }
    SpecimenGolden& Int()
    {
        b_.OptI32(true, static_cast<int32_t>(c_()));
        return *this;
    }
    SpecimenGolden& Code(int value)
    {
        // Selector fields such as shape, scheme or density type take a single byte and draw
        // nothing from the counter, so they never shift the numbered values.
        b_.U8(value);
        return *this;
    }
    const std::string& str() const { return b_.str(); }

private:
    SpecimenCounter c_;
    LeBytes b_;
};

// One specimen kind: fill sets the record's fields and expect writes the bytes the block should
// hold; both must walk the fields in the same order.
struct SpecimenKindCase {
    int kind;
    std::function<void(AllSpecimenParams&, SpecimenCounter&)> fill;
    std::function<void(SpecimenGolden&)> expect;
};

// Entries run in kind order from 0 to 39 with no kind 11, so index 28 holds kind 29, which the
// version 18 test relies on.
const SpecimenKindCase kSpecimenCases[] = {
    {0,
     [](AllSpecimenParams& s, SpecimenCounter& n) {
         auto& x = s.PlasticTensionParams;
         // The shape byte comes first in the block, before the four reals.
         x.SpecimenShape = 2;
         SpecimenReal(x.L0, n);
         SpecimenReal(x.WLen, n);
         SpecimenReal(x.PipeShape.Diameter, n);
         SpecimenReal(x.PipeShape.Thickness, n);
     },
     [](SpecimenGolden& g) { g.Code(2).Reals(4); }},
    {1,
     [](AllSpecimenParams& s, SpecimenCounter& n) {
         auto& x = s.PlasticCompressionParams;
         x.SpecimenShape = 3;
         SpecimenReal(x.H0, n);
         SpecimenReal(x.RingShape.DiameterOut, n);
         SpecimenReal(x.RingShape.DiameterIn, n);
     },
     [](SpecimenGolden& g) { g.Code(3).Reals(3); }},
    {2,
     [](AllSpecimenParams& s, SpecimenCounter& n) {
         auto& x = s.PlasticBendingParams;
         x.TestScheme = 1;
         SpecimenReal(x.Width, n);
         SpecimenReal(x.Thickness, n);
         SpecimenReal(x.Distance, n);
     },
     [](SpecimenGolden& g) { g.Code(1).Reals(3); }},
    {3,
     [](AllSpecimenParams& s, SpecimenCounter& n) {
         SpecimenReal(s.AdhesiveShearParams.OverlapWidth, n);
         SpecimenReal(s.AdhesiveShearParams.OverlapLen, n);
         SpecimenReal(s.AdhesiveShearParams.Thickness, n);
     },
     [](SpecimenGolden& g) { g.Reals(3); }},
    {4,
     [](AllSpecimenParams& s, SpecimenCounter& n) {
         SpecimenReal(s.AdhesiveTensionParams.Diameter, n);
         SpecimenReal(s.AdhesiveTensionParams.Thickness, n);
     },
     [](SpecimenGolden& g) { g.Reals(2); }},
    {5,
     [](AllSpecimenParams& s, SpecimenCounter& n) {
         auto& x = s.PlasticShearParams;
         x.TestScheme = 2;
         SpecimenReal(x.A.Width, n);
         SpecimenReal(x.A.Thickness, n);
         SpecimenReal(x.A.Len, n);
         SpecimenReal(x.A.L0, n);
     },
     [](SpecimenGolden& g) { g.Code(2).Reals(4); }},
    {6,
     [](AllSpecimenParams& s, SpecimenCounter& n) {
         SpecimenReal(s.PlasticCutParams.Width, n);
         SpecimenReal(s.PlasticCutParams.Thickness, n);
     },
     [](SpecimenGolden& g) { g.Reals(2); }},
    {7,
     [](AllSpecimenParams& s, SpecimenCounter& n) {
         auto& x = s.PlasticBearingParams;
         x.TestScheme = 4;
         SpecimenReal(x.A.Thickness, n);
         SpecimenReal(x.A.RollerDiameter, n);
     },
     [](SpecimenGolden& g) { g.Code(4).Reals(2); }},
    {8,
     [](AllSpecimenParams& s, SpecimenCounter& n) {
         SpecimenReal(s.AxialShearGost30732Params.Diameter, n);
         SpecimenReal(s.AxialShearGost30732Params.Len, n);
     },
     [](SpecimenGolden& g) { g.Reals(2); }},
    {9,
     [](AllSpecimenParams& s, SpecimenCounter& n) {
         SpecimenReal(s.BendingParams.Width, n);
         SpecimenReal(s.BendingParams.Thickness, n);
         SpecimenReal(s.BendingParams.Distance, n);
     },
     [](SpecimenGolden& g) { g.Reals(3); }},
    {10,
     [](AllSpecimenParams& s, SpecimenCounter& n) {
         auto& x = s.TensionGostR53226Params;
         SpecimenReal(x.WLen, n);
         SpecimenReal(x.Width, n);
         SpecimenReal(x.K, n);
         // The density type byte sits between K and SurfDensity, as the golden's Reals(3).Code(2)
         // shows.
         x.DensityType = 2;
         SpecimenReal(x.SurfDensity, n);
         SpecimenInt(x.NumOfFibers, n);
         SpecimenReal(x.LinDensity, n);
     },
     [](SpecimenGolden& g) { g.Reals(3).Code(2).Reals(1).Int().Reals(1); }},
    {12, [](AllSpecimenParams& s, SpecimenCounter& n) { SpecimenReal(s.WidthParams.Width, n); }, [](SpecimenGolden& g) { g.Reals(1); }},
    {13, [](AllSpecimenParams& s, SpecimenCounter& n) { SpecimenInt(s.NumOfFibersParams.NumOfFibers, n); },
     [](SpecimenGolden& g) { g.Int(); }},
    {14, [](AllSpecimenParams& s, SpecimenCounter& n) { SpecimenReal(s.WLenParams.WLen, n); }, [](SpecimenGolden& g) { g.Reals(1); }},
    {15,
     [](AllSpecimenParams& s, SpecimenCounter& n) {
         SpecimenReal(s.SheetParams.Width, n);
         SpecimenReal(s.SheetParams.WLen, n);
     },
     [](SpecimenGolden& g) { g.Reals(2); }},
    {16,
     [](AllSpecimenParams& s, SpecimenCounter& n) {
         auto& x = s.BeltTension10Gost20_85Params;
         SpecimenReal(x.Width, n);
         SpecimenReal(x.WLen, n);
         // Likewise the strength type byte falls after the two leading reals, and the carcass
         // count is the only integer.
         x.StrengthType = 1;
         SpecimenReal(x.BeltStrength, n);
         SpecimenReal(x.CarcassStrength, n);
         SpecimenInt(x.NumOfCarcasses, n);
         SpecimenReal(x.Force, n);
     },
     [](SpecimenGolden& g) { g.Reals(2).Code(1).Reals(2).Int().Reals(1); }},
    {17,
     [](AllSpecimenParams& s, SpecimenCounter& n) {
         auto& x = s.NerithBendingParams;
         SpecimenReal(x.Height, n);
         SpecimenReal(x.Width, n);
         SpecimenReal(x.Lever, n);
         SpecimenReal(x.LeverMoment, n);
         SpecimenReal(x.CrackLen, n);
     },
     [](SpecimenGolden& g) { g.Reals(5); }},
    {18,
     [](AllSpecimenParams& s, SpecimenCounter& n) {
         auto& x = s.Iso1924Params;
         SpecimenReal(x.Width, n);
         SpecimenReal(x.Thickness, n);
         SpecimenReal(x.WLen, n);
         SpecimenReal(x.MassPerArea, n);
     },
     [](SpecimenGolden& g) { g.Reals(4); }},
    {19,
     [](AllSpecimenParams& s, SpecimenCounter& n) {
         s.MetalsCutOst1_90148Params.TestScheme = 1;
         SpecimenReal(s.MetalsCutOst1_90148Params.Diameter, n);
     },
     [](SpecimenGolden& g) { g.Code(1).Reals(1); }},
    {20,
     [](AllSpecimenParams& s, SpecimenCounter& n) {
         auto& x = s.PlasticMethod24prParams;
         SpecimenReal(x.Width, n);
         SpecimenReal(x.Thickness, n);
         SpecimenReal(x.Distance, n);
         SpecimenReal(x.ForceDist, n);
     },
     [](SpecimenGolden& g) { g.Reals(4); }},
    {21, [](AllSpecimenParams& s, SpecimenCounter& n) { SpecimenReal(s.ThicknessParams.Thickness, n); },
     [](SpecimenGolden& g) { g.Reals(1); }},
    {22,
     [](AllSpecimenParams& s, SpecimenCounter& n) {
         SpecimenReal(s.WoodShearParams.Width, n);
         SpecimenReal(s.WoodShearParams.Len, n);
     },
     [](SpecimenGolden& g) { g.Reals(2); }},
    {23,
     [](AllSpecimenParams& s, SpecimenCounter& n) {
         SpecimenReal(s.En205Params.Width, n);
         SpecimenReal(s.En205Params.Len, n);
         SpecimenReal(s.En205Params.Thickness, n);
     },
     [](SpecimenGolden& g) { g.Reals(3); }},
    {24,
     [](AllSpecimenParams& s, SpecimenCounter& n) {
         SpecimenReal(s.FiberTensionParams.LinDensity, n);
         SpecimenReal(s.FiberTensionParams.L0, n);
     },
     [](SpecimenGolden& g) { g.Reals(2); }},
    {25, [](AllSpecimenParams& s, SpecimenCounter& n) { SpecimenReal(s.DiameterParams.Diameter, n); },
     [](SpecimenGolden& g) { g.Reals(1); }},
    {26,
     [](AllSpecimenParams& s, SpecimenCounter& n) {
         SpecimenReal(s.WidthLengthParams.Width, n);
         SpecimenReal(s.WidthLengthParams.Length, n);
     },
     [](SpecimenGolden& g) { g.Reals(2); }},
    {27,
     [](AllSpecimenParams& s, SpecimenCounter& n) {
         auto& x = s.NailWithdrawalGost10637Params;
         // The fastener byte leads the block, ahead of the three reals.
         x.Fastener = 1;
         SpecimenReal(x.NailDiameter, n);
         SpecimenReal(x.NailLength, n);
         SpecimenReal(x.WoodScrewLength, n);
     },
     [](SpecimenGolden& g) { g.Code(1).Reals(3); }},
    {28,
     [](AllSpecimenParams& s, SpecimenCounter& n) {
         SpecimenReal(s.LwhParams.Length, n);
         SpecimenReal(s.LwhParams.Width, n);
         SpecimenReal(s.LwhParams.Thickness, n);
     },
     [](SpecimenGolden& g) { g.Reals(3); }},
    {29,
     [](AllSpecimenParams& s, SpecimenCounter& n) {
         auto& x = s.LaminatedWoodBendingParams;
         SpecimenReal(x.Width, n);
         SpecimenReal(x.Thickness, n);
         SpecimenReal(x.Distance, n);
         SpecimenInt(x.NumOfLayers, n);
         SpecimenReal(x.NomThickness, n);
         SpecimenReal(x.K, n);
     },
     [](SpecimenGolden& g) { g.Reals(3).Int().Reals(2); }},
    {30,
     [](AllSpecimenParams& s, SpecimenCounter& n) {
         SpecimenReal(s.LaminatedWoodShearParams.Width, n);
         SpecimenReal(s.LaminatedWoodShearParams.Length, n);
         SpecimenInt(s.LaminatedWoodShearParams.NumOfLayers, n);
     },
     [](SpecimenGolden& g) { g.Reals(2).Int(); }},
    {31,
     [](AllSpecimenParams& s, SpecimenCounter& n) {
         SpecimenReal(s.WtParams.Width, n);
         SpecimenReal(s.WtParams.Thickness, n);
     },
     [](SpecimenGolden& g) { g.Reals(2); }},
    {32,
     [](AllSpecimenParams& s, SpecimenCounter& n) {
         SpecimenReal(s.SpringsGost16118Params.Height, n);
         SpecimenReal(s.SpringsGost16118Params.WireDiameter, n);
     },
     [](SpecimenGolden& g) { g.Reals(2); }},
    {33,
     [](AllSpecimenParams& s, SpecimenCounter& n) {
         SpecimenReal(s.ShearResistanceGost32316_1Params.Width, n);
         SpecimenReal(s.ShearResistanceGost32316_1Params.GlueWidth, n);
     },
     [](SpecimenGolden& g) { g.Reals(2); }},
    {34,
     [](AllSpecimenParams& s, SpecimenCounter& n) {
         auto& x = s.AdhesionToBaseGost26589Params;
         x.Method = 1;
         SpecimenReal(x.Diameter, n);
         SpecimenReal(x.Width, n);
         SpecimenReal(x.Length, n);
     },
     [](SpecimenGolden& g) { g.Code(1).Reals(3); }},
    {35,
     [](AllSpecimenParams& s, SpecimenCounter& n) {
         SpecimenReal(s.AdhesionAreaParams.Width, n);
         SpecimenReal(s.AdhesionAreaParams.Length, n);
     },
     [](SpecimenGolden& g) { g.Reals(2); }},
    {36,
     [](AllSpecimenParams& s, SpecimenCounter& n) {
         SpecimenReal(s.WlParams.Width, n);
         SpecimenReal(s.WlParams.Length, n);
     },
     [](SpecimenGolden& g) { g.Reals(2); }},
    {37,
     [](AllSpecimenParams& s, SpecimenCounter& n) {
         SpecimenReal(s.WtlParams.Width, n);
         SpecimenReal(s.WtlParams.Thickness, n);
         SpecimenReal(s.WtlParams.Length, n);
     },
     [](SpecimenGolden& g) { g.Reals(3); }},
    {38, [](AllSpecimenParams& s, SpecimenCounter& n) { SpecimenReal(s.LenParams.Length, n); }, [](SpecimenGolden& g) { g.Reals(1); }},
    {39,
     [](AllSpecimenParams& s, SpecimenCounter& n) {
         auto& x = s.AdhesivesShearIso10123Params;
         x.Dim = 1;
         SpecimenReal(x.Diameter, n);
         SpecimenReal(x.Height, n);
     },
     [](SpecimenGolden& g) { g.Code(1).Reals(2); }},
};

// Returns the smallest test type id from 0 to 114 that maps to the kind, or -1 when none does. The
// caller asserts a non-negative result, so a kind without a test type fails loudly.
int TestTypeOfSpecimenKind(int kind)
{
    for (int id = 0; id <= 114; ++id)
        if (TestTypeToSpecimenParamsKind(id) == kind)
            return id;
    return -1;
}

class SpecimenBlocksTest : public ::testing::Test {
protected:
    // The section of a series entry: the common fields, the block, the text part.
    std::string Section(const AllSpecimenParams& s, int testType, int version)
    {
        // Closes whatever an earlier read-back left open and starts a new file, so the returned
        // bytes are this one section alone.
        file.Close();
        EXPECT_TRUE(file.Create(path));
        // The layout follows file.Version, which is set directly here because no header is
        // written.
        file.Version = static_cast<uint8_t>(version);
        EXPECT_TRUE(file.WriteSpecimen(s, testType, false));
        file.Close();
        return ReadFileBytes(path);
    }

    TempDir dir;
    std::string path = dir.File("specimen.dat");
    TestDataFile file;
};

TEST_F(SpecimenBlocksTest, EveryKindsBlockInTableOrder)
{
    for (const SpecimenKindCase& k : kSpecimenCases) {
        SCOPED_TRACE(k.kind);
        const int testType = TestTypeOfSpecimenKind(k.kind);
        ASSERT_GE(testType, 0);
        AllSpecimenParams s;
        SpecimenCounter n;
        k.fill(s, n);
        SpecimenGolden expected;
        k.expect(expected);
        // The expected common part and text part come from the support builders for the same
        // version 21 and are placed around the block.
        const std::string common = CommonFields(21, s.Common, "").str();
        const std::string texts = TextFields(21, s.Common).str();
        const std::string section = Section(s, testType, 21);
        // Compared as hex, so a mismatch shows which byte differs.
        EXPECT_EQ(HexBytes(section), HexBytes(common + expected.str() + texts));

        // Read back, the block writes the same bytes again.
        ASSERT_TRUE(file.Open(path, true, false));
        // Version is set again after opening, because the reader goes by it as well.
        file.Version = 21;
        AllSpecimenParams read;
        ASSERT_TRUE(file.ReadSpecimen(read, testType, false));
        // Writing what was read must give the same section, which checks that the reader takes the
        // same fields, widths and order as the writer.
        EXPECT_EQ(HexBytes(Section(read, testType, 21)), HexBytes(section));
    }
}

TEST_F(SpecimenBlocksTest, LaminatedWoodBendingGainsItsNominalThicknessInVersion18)
{
    AllSpecimenParams s;
    SpecimenCounter n;
    // Fills kind 29 with Width 1, Thickness 2, Distance 3, NumOfLayers 4, NomThickness 5 and K 6.
    kSpecimenCases[28].fill(s, n);
    ASSERT_EQ(kSpecimenCases[28].kind, 29);
    const int testType = TestTypeOfSpecimenKind(29);
    SpecimenGolden v17;
    // Below version 18 the block stops after NumOfLayers, so values 5 and 6 are never written.
    v17.Reals(3).Int();
    const std::string common17 = CommonFields(17, s.Common, "").str();
    EXPECT_EQ(HexBytes(Section(s, testType, 17)), HexBytes(common17 + v17.str() + TextFields(17, s.Common).str()));
    ASSERT_TRUE(file.Open(path, true, false));
    file.Version = 17;
    AllSpecimenParams read;
    ASSERT_TRUE(file.ReadSpecimen(read, testType, false));
    EXPECT_TRUE(read.LaminatedWoodBendingParams.NumOfLayers.Valid);
    // NomThickness and K come back invalid because the version 17 block has no room for them.
    EXPECT_FALSE(read.LaminatedWoodBendingParams.NomThickness.Valid);
    EXPECT_FALSE(read.LaminatedWoodBendingParams.K.Valid);

    SpecimenGolden v18;
    v18.Reals(3).Int().Reals(2);
    const std::string common18 = CommonFields(18, s.Common, "").str();
    // From version 18 the two reals follow NumOfLayers, as in the version 21 table entry.
    EXPECT_EQ(HexBytes(Section(s, testType, 18)), HexBytes(common18 + v18.str() + TextFields(18, s.Common).str()));
}

}  // namespace
