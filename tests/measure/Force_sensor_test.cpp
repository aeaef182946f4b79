/*
 * Tests a force sensor's polynomial correction, the loading of a tension polynomial from an ini
 * section where invalid ones are dropped, and a full save to file and reload. The fixture owns a
 * temporary directory and an ini file inside it, which each test writes to.
 */
#include "measure/Force_sensor.h"

#include <gtest/gtest.h>

#include "foundation/Ini_file.h"
#include "support/Polynom_of.h"
#include "support/Temp_dir.h"

// With only a tension polynomial on 0..1000, forces at or below zero get no correction and forces
// past 1000 get the correction at 1000. A compression polynomial mirrors this for negative forces,
// and a default sensor corrects nothing.
TEST(ForceSensor, CorrectionFollowsTheForceAndStopsAtTheRangeEnd)
{
    ForceSensor s;
    s.TensionPolynom = PolynomOf(0, 1000, {1, 1});
    struct Case { long double force; long double correction; };
    const Case tensionOnly[] = {{500, 1}, {0, 0}, {2000, 2}, {1000, 2}, {-10, 0}};
    for (const Case& c : tensionOnly)
        EXPECT_EQ(s.Correct(c.force), c.correction) << static_cast<double>(c.force);
    s.CompressionPolynom = PolynomOf(0, 1000, {1, 1});
    EXPECT_EQ(s.Correct(-500), -1);
    EXPECT_EQ(s.Correct(-5000), -2);
    EXPECT_EQ(ForceSensor().Correct(100), 0);
}

class ForceSensorIniTest : public ::testing::Test {
protected:
    // Writes the bounds, the degree and `coefficients` keys numbered from 0, each "0,5" with a
    // decimal comma; a degree of d needs d + 1 keys.
    void WritePolynom(const char* a, const char* b, int degree, int coefficients)
    {
        ini.WriteString("F", "TensPoly_a", a);
        ini.WriteString("F", "TensPoly_b", b);
        ini.WriteInteger("F", "TensPoly_degree", degree);
        for (int i = 0; i < coefficients; ++i)
            ini.WriteString("F", "TensPoly_a" + std::to_string(i), "0,5");
    }

    TempDir dir;
    IniFile ini{dir.File("f.ini")};
};

// Load still returns true when the polynomial is refused: the sensor is kept, its polynomial is
// empty, b is 0 and the correction is 0. The compression keys are never written, so that
// polynomial stays empty in every case.
TEST_F(ForceSensorIniTest, InvalidPolynomialsAreDroppedSilently)
{
    struct Case { const char* a; const char* b; int degree; int coefficients; bool kept; };
    const Case cases[] = {
        {"0", "1000", 3, 4, true},
        {"0", "1000", 9, 10, false},   // ten coefficients
        {"1000", "1000", 1, 2, false}, // b not above a
        {"0", "x", 1, 2, false},
        {"0", "1000", 3, 2, false},    // a coefficient key missing
        {"0", "1000", -1, 0, false},
    };
    for (const Case& c : cases) {
        // Erased first, so keys left by an earlier case cannot complete a later one.
        ini.EraseSection("F");
        ini.WriteString("F", "OverloadPlus", "1");
        ini.WriteString("F", "OverloadMinus", "-1");
        ini.WriteString("F", "NominalValue", "1000");
        WritePolynom(c.a, c.b, c.degree, c.coefficients);
        ForceSensor s;
        EXPECT_TRUE(s.Load(ini, "F")) << c.degree;
        EXPECT_EQ(!s.TensionPolynom.Coefficients.IsEmpty(), c.kept) << c.degree;
        if (!c.kept) {
            EXPECT_EQ(s.TensionPolynom.b, 0);
            EXPECT_EQ(s.Correct(500), 0);
        }
        EXPECT_TRUE(s.CompressionPolynom.Coefficients.IsEmpty());
    }
}

TEST_F(ForceSensorIniTest, SensorWithPolynomialsRoundTripsThroughTheFile)
{
    ForceSensor s("Датчик 10 кН", 10000, 0, 10500, -10500);
    s.AddPoint(0, 0);
    s.AddPoint(100000, 9876.54321L);
    s.TensionPolynom = PolynomOf(0, 10000, {0.0123456789012345L, 0.5L, -0.25L});
    s.Save(ini, "ForceSensor0");
    // An empty compression polynomial is saved with degree -1, and numbers use a decimal comma.
    EXPECT_EQ(ini.ReadInteger("ForceSensor0", "CompressPoly_degree", 0), -1);
    EXPECT_EQ(ini.ReadString("ForceSensor0", "TensPoly_a", "?"), "0");
    EXPECT_EQ(ini.ReadString("ForceSensor0", "TensPoly_a0", "?"), "0,0123456789012345");
    ASSERT_TRUE(ini.UpdateFile());

    // A new IniFile on the same path, so the values come from the file written by UpdateFile
    // rather than from memory.
    IniFile reread(dir.File("f.ini"));
    ForceSensor back;
    ASSERT_TRUE(back.Load(reread, "ForceSensor0"));
    EXPECT_EQ(back.Name, "Датчик 10 кН");
    EXPECT_EQ(back.GetNominalValue(), 10000);
    EXPECT_NEAR(static_cast<double>(back.CodeToValue(100000)), 9876.5432, 1e-9);  // 8 significant digits
    ASSERT_EQ(back.TensionPolynom.Coefficients.GetRowCount(), 3);
    EXPECT_EQ(back.TensionPolynom.b, 10000);
    EXPECT_NEAR(static_cast<double>(back.Correct(2500)), static_cast<double>(s.Correct(2500)), 1e-14);
    EXPECT_TRUE(back.CompressionPolynom.Coefficients.IsEmpty());

    // Clear empties both the polynomial and the calibration points.
    back.Clear();
    EXPECT_TRUE(back.TensionPolynom.Coefficients.IsEmpty());
    EXPECT_EQ(back.GetPointCount(), 0);
}
