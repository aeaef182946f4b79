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

struct Counter {
    float next = 1;
    float operator()() { return next++; }
};

template <class Slot>
void Real(Slot& slot, Counter& c)
{
    slot.Valid = true;
    slot.Value = c();
}

void Int(IntParam& slot, Counter& c)
{
    slot.Valid = true;
    slot.Value = static_cast<int32_t>(c());
}

class Golden {
public:
    Golden& Reals(int n)
    {
        for (int i = 0; i < n; ++i)
            b_.OptF32(true, c_());
        return *this;
    }
    Golden& Int()
    {
        b_.OptI32(true, static_cast<int32_t>(c_()));
        return *this;
    }
    Golden& Code(int value)
    {
        b_.U8(value);
        return *this;
    }
    const std::string& str() const { return b_.str(); }

private:
    Counter c_;
    LeBytes b_;
};

struct KindCase {
    int kind;
    std::function<void(AllSpecimenParams&, Counter&)> fill;
    std::function<void(Golden&)> expect;
};

const KindCase kCases[] = {
    {0,
     [](AllSpecimenParams& s, Counter& n) {
         auto& x = s.PlasticTensionParams;
         x.SpecimenShape = 2;
         Real(x.L0, n);
         Real(x.WLen, n);
         Real(x.PipeShape.Diameter, n);
         Real(x.PipeShape.Thickness, n);
     },
     [](Golden& g) { g.Code(2).Reals(4); }},
    {1,
     [](AllSpecimenParams& s, Counter& n) {
         auto& x = s.PlasticCompressionParams;
         x.SpecimenShape = 3;
         Real(x.H0, n);
         Real(x.RingShape.DiameterOut, n);
         Real(x.RingShape.DiameterIn, n);
     },
     [](Golden& g) { g.Code(3).Reals(3); }},
    {2,
     [](AllSpecimenParams& s, Counter& n) {
         auto& x = s.PlasticBendingParams;
         x.TestScheme = 1;
         Real(x.Width, n);
         Real(x.Thickness, n);
         Real(x.Distance, n);
     },
     [](Golden& g) { g.Code(1).Reals(3); }},
    {3,
     [](AllSpecimenParams& s, Counter& n) {
         Real(s.AdhesiveShearParams.OverlapWidth, n);
         Real(s.AdhesiveShearParams.OverlapLen, n);
         Real(s.AdhesiveShearParams.Thickness, n);
     },
     [](Golden& g) { g.Reals(3); }},
    {4,
     [](AllSpecimenParams& s, Counter& n) {
         Real(s.AdhesiveTensionParams.Diameter, n);
         Real(s.AdhesiveTensionParams.Thickness, n);
     },
     [](Golden& g) { g.Reals(2); }},
    {5,
     [](AllSpecimenParams& s, Counter& n) {
         auto& x = s.PlasticShearParams;
         x.TestScheme = 2;
         Real(x.A.Width, n);
         Real(x.A.Thickness, n);
         Real(x.A.Len, n);
         Real(x.A.L0, n);
     },
     [](Golden& g) { g.Code(2).Reals(4); }},
    {6,
     [](AllSpecimenParams& s, Counter& n) {
         Real(s.PlasticCutParams.Width, n);
         Real(s.PlasticCutParams.Thickness, n);
     },
     [](Golden& g) { g.Reals(2); }},
    {7,
     [](AllSpecimenParams& s, Counter& n) {
         auto& x = s.PlasticBearingParams;
         x.TestScheme = 4;
         Real(x.A.Thickness, n);
         Real(x.A.RollerDiameter, n);
     },
     [](Golden& g) { g.Code(4).Reals(2); }},
    {8,
     [](AllSpecimenParams& s, Counter& n) {
         Real(s.AxialShearGost30732Params.Diameter, n);
         Real(s.AxialShearGost30732Params.Len, n);
     },
     [](Golden& g) { g.Reals(2); }},
    {9,
     [](AllSpecimenParams& s, Counter& n) {
         Real(s.BendingParams.Width, n);
         Real(s.BendingParams.Thickness, n);
         Real(s.BendingParams.Distance, n);
     },
     [](Golden& g) { g.Reals(3); }},
    {10,
     [](AllSpecimenParams& s, Counter& n) {
         auto& x = s.TensionGostR53226Params;
         Real(x.WLen, n);
         Real(x.Width, n);
         Real(x.K, n);
         x.DensityType = 2;
         Real(x.SurfDensity, n);
         Int(x.NumOfFibers, n);
         Real(x.LinDensity, n);
     },
     [](Golden& g) { g.Reals(3).Code(2).Reals(1).Int().Reals(1); }},
    {12, [](AllSpecimenParams& s, Counter& n) { Real(s.WidthParams.Width, n); }, [](Golden& g) { g.Reals(1); }},
    {13, [](AllSpecimenParams& s, Counter& n) { Int(s.NumOfFibersParams.NumOfFibers, n); },
     [](Golden& g) { g.Int(); }},
    {14, [](AllSpecimenParams& s, Counter& n) { Real(s.WLenParams.WLen, n); }, [](Golden& g) { g.Reals(1); }},
    {15,
     [](AllSpecimenParams& s, Counter& n) {
         Real(s.SheetParams.Width, n);
         Real(s.SheetParams.WLen, n);
     },
     [](Golden& g) { g.Reals(2); }},
    {16,
     [](AllSpecimenParams& s, Counter& n) {
         auto& x = s.BeltTension10Gost20_85Params;
         Real(x.Width, n);
         Real(x.WLen, n);
         x.StrengthType = 1;
         Real(x.BeltStrength, n);
         Real(x.CarcassStrength, n);
         Int(x.NumOfCarcasses, n);
         Real(x.Force, n);
     },
     [](Golden& g) { g.Reals(2).Code(1).Reals(2).Int().Reals(1); }},
    {17,
     [](AllSpecimenParams& s, Counter& n) {
         auto& x = s.NerithBendingParams;
         Real(x.Height, n);
         Real(x.Width, n);
         Real(x.Lever, n);
         Real(x.LeverMoment, n);
         Real(x.CrackLen, n);
     },
     [](Golden& g) { g.Reals(5); }},
    {18,
     [](AllSpecimenParams& s, Counter& n) {
         auto& x = s.Iso1924Params;
         Real(x.Width, n);
         Real(x.Thickness, n);
         Real(x.WLen, n);
         Real(x.MassPerArea, n);
     },
     [](Golden& g) { g.Reals(4); }},
    {19,
     [](AllSpecimenParams& s, Counter& n) {
         s.MetalsCutOst1_90148Params.TestScheme = 1;
         Real(s.MetalsCutOst1_90148Params.Diameter, n);
     },
     [](Golden& g) { g.Code(1).Reals(1); }},
    {20,
     [](AllSpecimenParams& s, Counter& n) {
         auto& x = s.PlasticMethod24prParams;
         Real(x.Width, n);
         Real(x.Thickness, n);
         Real(x.Distance, n);
         Real(x.ForceDist, n);
     },
     [](Golden& g) { g.Reals(4); }},
    {21, [](AllSpecimenParams& s, Counter& n) { Real(s.ThicknessParams.Thickness, n); },
     [](Golden& g) { g.Reals(1); }},
    {22,
     [](AllSpecimenParams& s, Counter& n) {
         Real(s.WoodShearParams.Width, n);
         Real(s.WoodShearParams.Len, n);
     },
     [](Golden& g) { g.Reals(2); }},
    {23,
     [](AllSpecimenParams& s, Counter& n) {
         Real(s.En205Params.Width, n);
         Real(s.En205Params.Len, n);
         Real(s.En205Params.Thickness, n);
     },
     [](Golden& g) { g.Reals(3); }},
    {24,
     [](AllSpecimenParams& s, Counter& n) {
         Real(s.FiberTensionParams.LinDensity, n);
         Real(s.FiberTensionParams.L0, n);
     },
     [](Golden& g) { g.Reals(2); }},
    {25, [](AllSpecimenParams& s, Counter& n) { Real(s.DiameterParams.Diameter, n); },
     [](Golden& g) { g.Reals(1); }},
    {26,
     [](AllSpecimenParams& s, Counter& n) {
         Real(s.WidthLengthParams.Width, n);
         Real(s.WidthLengthParams.Length, n);
     },
     [](Golden& g) { g.Reals(2); }},
    {27,
     [](AllSpecimenParams& s, Counter& n) {
         auto& x = s.NailWithdrawalGost10637Params;
         x.Fastener = 1;
         Real(x.NailDiameter, n);
         Real(x.NailLength, n);
         Real(x.WoodScrewLength, n);
     },
     [](Golden& g) { g.Code(1).Reals(3); }},
    {28,
     [](AllSpecimenParams& s, Counter& n) {
         Real(s.LwhParams.Length, n);
         Real(s.LwhParams.Width, n);
         Real(s.LwhParams.Thickness, n);
     },
     [](Golden& g) { g.Reals(3); }},
    {29,
     [](AllSpecimenParams& s, Counter& n) {
         auto& x = s.LaminatedWoodBendingParams;
         Real(x.Width, n);
         Real(x.Thickness, n);
         Real(x.Distance, n);
         Int(x.NumOfLayers, n);
         Real(x.NomThickness, n);
         Real(x.K, n);
     },
     [](Golden& g) { g.Reals(3).Int().Reals(2); }},
    {30,
     [](AllSpecimenParams& s, Counter& n) {
         Real(s.LaminatedWoodShearParams.Width, n);
         Real(s.LaminatedWoodShearParams.Length, n);
         Int(s.LaminatedWoodShearParams.NumOfLayers, n);
     },
     [](Golden& g) { g.Reals(2).Int(); }},
    {31,
     [](AllSpecimenParams& s, Counter& n) {
         Real(s.WtParams.Width, n);
         Real(s.WtParams.Thickness, n);
     },
     [](Golden& g) { g.Reals(2); }},
    {32,
     [](AllSpecimenParams& s, Counter& n) {
         Real(s.SpringsGost16118Params.Height, n);
         Real(s.SpringsGost16118Params.WireDiameter, n);
     },
     [](Golden& g) { g.Reals(2); }},
    {33,
     [](AllSpecimenParams& s, Counter& n) {
         Real(s.ShearResistanceGost32316_1Params.Width, n);
         Real(s.ShearResistanceGost32316_1Params.GlueWidth, n);
     },
     [](Golden& g) { g.Reals(2); }},
    {34,
     [](AllSpecimenParams& s, Counter& n) {
         auto& x = s.AdhesionToBaseGost26589Params;
         x.Method = 1;
         Real(x.Diameter, n);
         Real(x.Width, n);
         Real(x.Length, n);
     },
     [](Golden& g) { g.Code(1).Reals(3); }},
    {35,
     [](AllSpecimenParams& s, Counter& n) {
         Real(s.AdhesionAreaParams.Width, n);
         Real(s.AdhesionAreaParams.Length, n);
     },
     [](Golden& g) { g.Reals(2); }},
    {36,
     [](AllSpecimenParams& s, Counter& n) {
         Real(s.WlParams.Width, n);
         Real(s.WlParams.Length, n);
     },
     [](Golden& g) { g.Reals(2); }},
    {37,
     [](AllSpecimenParams& s, Counter& n) {
         Real(s.WtlParams.Width, n);
         Real(s.WtlParams.Thickness, n);
         Real(s.WtlParams.Length, n);
     },
     [](Golden& g) { g.Reals(3); }},
    {38, [](AllSpecimenParams& s, Counter& n) { Real(s.LenParams.Length, n); }, [](Golden& g) { g.Reals(1); }},
    {39,
     [](AllSpecimenParams& s, Counter& n) {
         auto& x = s.AdhesivesShearIso10123Params;
         x.Dim = 1;
         Real(x.Diameter, n);
         Real(x.Height, n);
     },
     [](Golden& g) { g.Code(1).Reals(2); }},
};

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
        file.Close();
        EXPECT_TRUE(file.Create(path));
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
    for (const KindCase& k : kCases) {
        SCOPED_TRACE(k.kind);
        const int testType = TestTypeOfSpecimenKind(k.kind);
        ASSERT_GE(testType, 0);
        AllSpecimenParams s;
        Counter n;
        k.fill(s, n);
        Golden expected;
        k.expect(expected);
        const std::string common = CommonFields(21, s.Common, "").str();
        const std::string texts = TextFields(21, s.Common).str();
        const std::string section = Section(s, testType, 21);
        EXPECT_EQ(HexBytes(section), HexBytes(common + expected.str() + texts));

        // Read back, the block writes the same bytes again.
        ASSERT_TRUE(file.Open(path, true, false));
        file.Version = 21;
        AllSpecimenParams read;
        ASSERT_TRUE(file.ReadSpecimen(read, testType, false));
        EXPECT_EQ(HexBytes(Section(read, testType, 21)), HexBytes(section));
    }
}

TEST_F(SpecimenBlocksTest, LaminatedWoodBendingGainsItsNominalThicknessInVersion18)
{
    AllSpecimenParams s;
    Counter n;
    kCases[28].fill(s, n);
    ASSERT_EQ(kCases[28].kind, 29);
    const int testType = TestTypeOfSpecimenKind(29);
    Golden v17;
    v17.Reals(3).Int();
    const std::string common17 = CommonFields(17, s.Common, "").str();
    EXPECT_EQ(HexBytes(Section(s, testType, 17)), HexBytes(common17 + v17.str() + TextFields(17, s.Common).str()));
    ASSERT_TRUE(file.Open(path, true, false));
    file.Version = 17;
    AllSpecimenParams read;
    ASSERT_TRUE(file.ReadSpecimen(read, testType, false));
    EXPECT_TRUE(read.LaminatedWoodBendingParams.NumOfLayers.Valid);
    EXPECT_FALSE(read.LaminatedWoodBendingParams.NomThickness.Valid);
    EXPECT_FALSE(read.LaminatedWoodBendingParams.K.Valid);

    Golden v18;
    v18.Reals(3).Int().Reals(2);
    const std::string common18 = CommonFields(18, s.Common, "").str();
    EXPECT_EQ(HexBytes(Section(s, testType, 18)), HexBytes(common18 + v18.str() + TextFields(18, s.Common).str()));
}

}  // namespace
