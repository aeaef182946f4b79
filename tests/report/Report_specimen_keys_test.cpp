/*
 * Checks the specimen-description keys each test type writes, comparing whole line lists with
 * units on and off. SpecimenLines sets the test-type id in the fixture configuration and captures
 * what WriteReportSpecimenKeys writes, so the chosen id decides which lines appear. The tension
 * and compression shape keys are checked with and without the key suffix. Sheet widths are checked
 * for one type that writes them and one that does not. Each case fills a freshly reset specimen
 * record, so fields typed by earlier cases never reach the next.
 */
#include <functional>

#include <gtest/gtest.h>

#include "report/Test_report_data.h"
#include "support/Report_data_fixture.h"

namespace {

// A case pairs a test-type id and a fill function with the lines expected with units and without
// them. Empty lists mean the type writes no specimen keys.
struct SpecimenCase {
    const char* name;
    int testTypeId;
    std::function<void(AllSpecimenParams&)> fill;
    std::vector<std::string> withUnits;
    std::vector<std::string> bare;
};

using SpecimenKeys = ReportDataFixture;

// TestTypeId is set first because the written lines depend on it. The captured text is then
// returned for comparison with Lines.
std::string SpecimenLines(SpecimenKeys& f, int testTypeId)
{
    f.config.TestTypeId = testTypeId;
    return f.Written([](const TestReportData& d, std::string& t) { d.WriteReportSpecimenKeys(t); });
}

}  // namespace

TEST_F(SpecimenKeys, WritersOfEverySpecimenKind)
{
    const SpecimenCase cases[] = {
        {"plastic bending, nothing entered", 2, [](AllSpecimenParams&) {},
         {"Dim:Ширина не задана, Толщина не задана", "Area:-", "b:-", "h:-", "Lv:-"},
         {"Dim:Ширина не задана, Толщина не задана", "Area:-", "b:-", "h:-", "Lv:-"}},
        {"plastic bending", 2,
         [](AllSpecimenParams& s) {
             // The area of 40 is width 10 times thickness 4. Typed text such as "10,0" is echoed
             // as entered, and Dim keeps its millimetres even with units off.
             Type(s.PlasticBendingParams.Width, "10,0");
             Type(s.PlasticBendingParams.Thickness, "4");
             Type(s.PlasticBendingParams.Distance, "64");
         },
         {"Dim:Ширина = 10,0 мм, Толщина = 4 мм", "Area:40 мм²", "b:10,0 мм", "h:4 мм", "Lv:64 мм"},
         {"Dim:Ширина = 10,0 мм, Толщина = 4 мм", "Area:40", "b:10,0", "h:4", "Lv:64"}},
        {"adhesive shear", 3,
         [](AllSpecimenParams& s) {
             // The area of 312,5 is 25 times 12,5. h is part of the set but has no filled field.
             Type(s.AdhesiveShearParams.OverlapWidth, "25");
             Type(s.AdhesiveShearParams.OverlapLen, "12,5");
         },
         {"Area:312,5 мм²", "b:25 мм", "l:12,5 мм", "h:-"}, {"Area:312,5", "b:25", "l:12,5", "h:-"}},
        {"adhesive tension", 4,
         [](AllSpecimenParams& s) {
             // The area of 314,16 is the circle of diameter 20: pi times 20 squared over 4.
             Type(s.AdhesiveTensionParams.Diameter, "20");
             Type(s.AdhesiveTensionParams.Thickness, "0,1");
         },
         {"Area:314,16 мм²", "d:20 мм", "h:0,1 мм"}, {"Area:314,16", "d:20", "h:0,1"}},
        {"plastic cut doubled", 6,
         [](AllSpecimenParams& s) {
             // Type 6 adds CutArea at twice the section area (2 × 20 = 40) and repeats the
             // thickness as s.
             Type(s.PlasticCutParams.Width, "10");
             Type(s.PlasticCutParams.Thickness, "2");
         },
         {"Area:20 мм²", "CutArea:40 мм²", "b:10 мм", "h:2 мм", "s:2 мм"},
         {"Area:20", "CutArea:40", "b:10", "h:2", "s:2"}},
        {"plastic cut of 59 without CutArea", 59,
         [](AllSpecimenParams& s) {
             // The same sizes under type 59 write no CutArea line.
             Type(s.PlasticCutParams.Width, "10");
             Type(s.PlasticCutParams.Thickness, "2");
         },
         {"Area:20 мм²", "b:10 мм", "h:2 мм", "s:2 мм"}, {"Area:20", "b:10", "h:2", "s:2"}},
        {"nonwoven strip, surface density", 23,
         [](AllSpecimenParams& s) {
             // Surface density: the working length appears as WLen, L0 and A, and the width as
             // Width, b and B. M carries g/m², while N and T show "-" although a fiber count is
             // typed.
             Type(s.TensionGostR53226Params.WLen, "100");
             Type(s.TensionGostR53226Params.Width, "50");
             Type(s.TensionGostR53226Params.K, "1,2");
             s.TensionGostR53226Params.DensityType = 1;
             Type(s.TensionGostR53226Params.SurfDensity, "150");
             Type(s.TensionGostR53226Params.NumOfFibers, "7");
         },
         {"WLen:100 мм", "L0:100 мм", "A:100 мм", "Width:50 мм", "b:50 мм", "B:50 мм", "k:1,2",
          "DensityType:Поверхностная", "DT:Поверхностная", "M:150 г/м²", "N:-", "T:-"},
         {"WLen:100", "L0:100", "A:100", "Width:50", "b:50", "B:50", "k:1,2", "DensityType:Поверхностная",
          "DT:Поверхностная", "M:150", "N:-", "T:-"}},
        {"nonwoven strip, linear density", 23,
         [](AllSpecimenParams& s) {
             // Linear density: M shows "-" although a surface density is typed, N and T (in tex)
             // are written, and the untyped lengths, widths and k show "-".
             s.TensionGostR53226Params.DensityType = 2;
             Type(s.TensionGostR53226Params.SurfDensity, "150");
             Type(s.TensionGostR53226Params.NumOfFibers, "7");
             Type(s.TensionGostR53226Params.LinDensity, "0,3");
         },
         {"WLen:-", "L0:-", "A:-", "Width:-", "b:-", "B:-", "k:-", "DensityType:Линейная", "DT:Линейная", "M:-",
          "N:7", "T:0,3 текс"},
         {"WLen:-", "L0:-", "A:-", "Width:-", "b:-", "B:-", "k:-", "DensityType:Линейная", "DT:Линейная", "M:-",
          "N:7", "T:0,3"}},
        {"nonwoven strip, density type out of range", 23,
         [](AllSpecimenParams& s) { s.TensionGostR53226Params.DensityType = 5; },
         {"WLen:-", "L0:-", "A:-", "Width:-", "b:-", "B:-", "k:-", "DensityType:", "DT:", "M:-", "N:-", "T:-"},
         {"WLen:-", "L0:-", "A:-", "Width:-", "b:-", "B:-", "k:-", "DensityType:", "DT:", "M:-", "N:-", "T:-"}},
        {"width of 106 with l", 106, [](AllSpecimenParams& s) { Type(s.WidthParams.Width, "50"); },
         {"Width:50 мм", "b:50 мм", "l:50 мм"}, {"Width:50", "b:50", "l:50"}},
        {"width of 101", 101, [](AllSpecimenParams& s) { Type(s.WidthParams.Width, "50"); },
         {"Width:50 мм", "b:50 мм"}, {"Width:50", "b:50"}},
        {"fibre bundle", 27, [](AllSpecimenParams& s) { Type(s.NumOfFibersParams.NumOfFibers, "12"); }, {"N:12"},
         {"N:12"}},
        {"working length", 58, [](AllSpecimenParams& s) { Type(s.WLenParams.WLen, "80"); },
         {"WLen:80 мм", "wl:80 мм", "l:80 мм", "L:80 мм"}, {"WLen:80", "wl:80", "l:80", "L:80"}},
        {"belt, nominal strength of a ply", 31,
         [](AllSpecimenParams& s) {
             // Strength type 2 writes the ply strength CS and the ply count N. BS and F stay "-"
             // although a belt strength and a force are typed.
             Type(s.BeltTension10Gost20_85Params.Width, "25");
             s.BeltTension10Gost20_85Params.StrengthType = 2;
             Type(s.BeltTension10Gost20_85Params.BeltStrength, "5000");
             Type(s.BeltTension10Gost20_85Params.CarcassStrength, "100");
             Type(s.BeltTension10Gost20_85Params.NumOfCarcasses, "3");
             Type(s.BeltTension10Gost20_85Params.Force, "900");
         },
         {"Width:25 мм", "WLen:-", "BS:-", "CS:100 Н/мм", "N:3", "F:-"},
         {"Width:25", "WLen:-", "BS:-", "CS:100", "N:3", "F:-"}},
        {"belt, load", 31,
         [](AllSpecimenParams& s) {
             // Strength type 0 writes the force F in N. The untyped width and the strengths show
             // "-".
             s.BeltTension10Gost20_85Params.StrengthType = 0;
             Type(s.BeltTension10Gost20_85Params.Force, "900");
         },
         {"Width:-", "WLen:-", "BS:-", "CS:-", "N:-", "F:900 Н"}, {"Width:-", "WLen:-", "BS:-", "CS:-", "N:-", "F:900"}},
        {"cracked beam", 38,
         [](AllSpecimenParams& s) {
             // Only the typed height and lever moment carry values, with the moment in N·mm.
             Type(s.NerithBendingParams.Height, "20");
             Type(s.NerithBendingParams.LeverMoment, "1500");
         },
         {"Height:20 мм", "Width:-", "Lever:-", "LeverMoment:1500 Н·мм", "CrackLen0:-"},
         {"Height:20", "Width:-", "Lever:-", "LeverMoment:1500", "CrackLen0:-"}},
        {"paper of 80", 80,
         [](AllSpecimenParams& s) {
             // Type 80 writes width, thickness and working length as b, h and l0. The mass per
             // area appears twice: as g in g/m² and as ma in g.
             Type(s.Iso1924Params.Width, "15");
             Type(s.Iso1924Params.Thickness, "0,1");
             Type(s.Iso1924Params.WLen, "180");
             Type(s.Iso1924Params.MassPerArea, "80");
         },
         {"b:15 мм", "h:0,1 мм", "l0:180 мм", "g:80 г/м²", "ma:80 г"}, {"b:15", "h:0,1", "l0:180", "g:80", "ma:80"}},
        {"paper of 35", 35,
         [](AllSpecimenParams& s) {
             // Type 35 writes the width as w and the thickness as both t and h. l, g and ma are
             // untyped.
             Type(s.Iso1924Params.Width, "15");
             Type(s.Iso1924Params.Thickness, "0,1");
         },
         {"w:15 мм", "t:0,1 мм", "h:0,1 мм", "l:-", "g:-", "ma:-"}, {"w:15", "t:0,1", "h:0,1", "l:-", "g:-", "ma:-"}},
        {"metal cut, double shear", 41,
         [](AllSpecimenParams& s) {
             // Scheme 7 gives CutArea as twice the pin area: 19,635 mm² for diameter 5, doubled to
             // 39,27. The next case shows that without a scheme CutArea is "-" while Area stays.
             s.MetalsCutOst1_90148Params.TestScheme = 7;
             Type(s.MetalsCutOst1_90148Params.Diameter, "5");
         },
         {"d:5 мм", "Area:19,635 мм²", "CutArea:39,27 мм²"}, {"d:5", "Area:19,635", "CutArea:39,27"}},
        {"metal cut without scheme", 41,
         [](AllSpecimenParams& s) { Type(s.MetalsCutOst1_90148Params.Diameter, "5"); },
         {"d:5 мм", "Area:19,635 мм²", "CutArea:-"}, {"d:5", "Area:19,635", "CutArea:-"}},
        {"method 24pr", 52, [](AllSpecimenParams& s) { Type(s.PlasticMethod24prParams.ForceDist, "30"); },
         {"b:-", "h:-", "Lv:-", "c:30 мм"}, {"b:-", "h:-", "Lv:-", "c:30"}},
        {"thickness", 56, [](AllSpecimenParams& s) { Type(s.ThicknessParams.Thickness, "2"); }, {"a:2 мм"}, {"a:2"}},
        {"wood shear", 60,
         [](AllSpecimenParams& s) {
             // The area of 600 is 20 times 30.
             Type(s.WoodShearParams.Width, "20");
             Type(s.WoodShearParams.Len, "30");
         },
         {"Area:600 мм²", "b:20 мм", "l:30 мм"}, {"Area:600", "b:20", "l:30"}},
        {"EN 205", 64, [](AllSpecimenParams& s) { Type(s.En205Params.Thickness, "0,2"); },
         {"Area:-", "b:-", "l:-", "a:0,2 мм"}, {"Area:-", "b:-", "l:-", "a:0,2"}},
        {"fibre", 74,
         [](AllSpecimenParams& s) {
             // Linear density prints in tex and L0 in mm.
             Type(s.FiberTensionParams.LinDensity, "0,17");
             Type(s.FiberTensionParams.L0, "10");
         },
         {"T:0,17 текс", "L0:10 мм"}, {"T:0,17", "L0:10"}},
        {"diameter", 79, [](AllSpecimenParams& s) { Type(s.DiameterParams.Diameter, "50"); },
         {"d:50 мм", "Area:1963,5 мм²"}, {"d:50", "Area:1963,5"}},
        {"width and length", 76,
         [](AllSpecimenParams& s) {
             // The area of 2500 is 50 times 50, written after the two sizes.
             Type(s.WidthLengthParams.Width, "50");
             Type(s.WidthLengthParams.Length, "50");
         },
         {"b:50 мм", "l:50 мм", "Area:2500 мм²"}, {"b:50", "l:50", "Area:2500"}},
        {"nail", 77,
         [](AllSpecimenParams& s) {
             // Fastener 0 writes the nail diameter and length, with the length repeated as l.
             s.NailWithdrawalGost10637Params.Fastener = 0;
             Type(s.NailWithdrawalGost10637Params.NailDiameter, "2");
             Type(s.NailWithdrawalGost10637Params.NailLength, "40");
         },
         {"k:Гвоздь", "d:2 мм", "ln:40 мм", "l:40 мм"}, {"k:Гвоздь", "d:2", "ln:40", "l:40"}},
        {"wood screw", 78,
         [](AllSpecimenParams& s) {
             // Fastener 1 writes the screw length as lws and l. The cases below show other
             // fastener values writing only "k:-", even with a screw length typed.
             s.NailWithdrawalGost10637Params.Fastener = 1;
             Type(s.NailWithdrawalGost10637Params.WoodScrewLength, "30");
         },
         {"k:Шуруп", "lws:30 мм", "l:30 мм"}, {"k:Шуруп", "lws:30", "l:30"}},
        {"fastener not set", 77, [](AllSpecimenParams& s) { s.NailWithdrawalGost10637Params.Fastener = -1; },
         {"k:-"}, {"k:-"}},
        {"fastener beyond nail and screw", 77,
         [](AllSpecimenParams& s) {
             s.NailWithdrawalGost10637Params.Fastener = 2;
             Type(s.NailWithdrawalGost10637Params.WoodScrewLength, "30");
         },
         {"k:-"}, {"k:-"}},
        {"length, width, height", 84,
         [](AllSpecimenParams& s) {
             // The area of 600 is length 50 times width 12; the height takes no part in it.
             Type(s.LwhParams.Length, "50");
             Type(s.LwhParams.Width, "12");
             Type(s.LwhParams.Thickness, "12");
         },
         {"l:50 мм", "b:12 мм", "h:12 мм", "Area:600 мм²"}, {"l:50", "b:12", "h:12", "Area:600"}},
        {"laminated wood, gauge-length format of 86", 86,
         [](AllSpecimenParams& s) {
             // Type 86 prints width and thickness with two decimals (20,456 -> 20,46 and 5 ->
             // 5,00). Area 102,28 comes from the typed 20,456 times 5, and the span is copied to
             // Lv, l1 and l.
             Type(s.LaminatedWoodBendingParams.Width, "20,456");
             Type(s.LaminatedWoodBendingParams.Thickness, "5");
             Type(s.LaminatedWoodBendingParams.Distance, "240,0");
             Type(s.LaminatedWoodBendingParams.NumOfLayers, "5");
             Type(s.LaminatedWoodBendingParams.K, "1,1");
         },
         {"b:20,46 мм", "h:5,00 мм", "Lv:240,0 мм", "l1:240,0 мм", "l:240,0 мм", "N:5", "nh:-", "K:1,1",
          "Area:102,28 мм²"},
         {"b:20,46", "h:5,00", "Lv:240,0", "l1:240,0", "l:240,0", "N:5", "nh:-", "K:1,1", "Area:102,28"}},
        {"laminated wood shear", 87,
         [](AllSpecimenParams& s) {
             // The area of 500 is 20 times 25. The layer count N is untyped.
             Type(s.LaminatedWoodShearParams.Width, "20");
             Type(s.LaminatedWoodShearParams.Length, "25");
         },
         {"b:20 мм", "l:25 мм", "N:-", "Area:500 мм²"}, {"b:20", "l:25", "N:-", "Area:500"}},
        {"width and thickness", 88,
         [](AllSpecimenParams& s) {
             // The thickness 1,5 is repeated as t, s and h. The area of 30 is 20 times 1,5.
             Type(s.WtParams.Width, "20");
             Type(s.WtParams.Thickness, "1,5");
         },
         {"b:20 мм", "t:1,5 мм", "s:1,5 мм", "h:1,5 мм", "Area:30 мм²"}, {"b:20", "t:1,5", "s:1,5", "h:1,5", "Area:30"}},
        {"spring", 97, [](AllSpecimenParams& s) { Type(s.SpringsGost16118Params.Height, "60"); },
         {"H0sp:60 мм", "d:-"}, {"H0sp:60", "d:-"}},
        {"glued joint", 102, [](AllSpecimenParams& s) { Type(s.ShearResistanceGost32316_1Params.GlueWidth, "50"); },
         {"b:-", "w:50 мм"}, {"b:-", "w:50"}},
        {"adhesion, method A", 104,
         [](AllSpecimenParams& s) {
             // Method A uses the diameter: Area and S are both 1963,5 mm² for diameter 50.
             s.AdhesionToBaseGost26589Params.Method = 0;
             Type(s.AdhesionToBaseGost26589Params.Diameter, "50");
         },
         {"m:Метод А", "d:50 мм", "Area:1963,5 мм²", "S:1963,5 мм²"}, {"m:Метод А", "d:50", "Area:1963,5", "S:1963,5"}},
        {"adhesion, method B", 104,
         [](AllSpecimenParams& s) {
             // Method B writes b and l. With the length untyped, Area and S show "-". The next
             // case shows that with no method, a typed diameter gives no area either.
             s.AdhesionToBaseGost26589Params.Method = 1;
             Type(s.AdhesionToBaseGost26589Params.Width, "50");
         },
         {"m:Метод Б", "b:50 мм", "l:-", "Area:-", "S:-"}, {"m:Метод Б", "b:50", "l:-", "Area:-", "S:-"}},
        {"adhesion, no method", 104, [](AllSpecimenParams& s) { Type(s.AdhesionToBaseGost26589Params.Diameter, "50"); },
         {"m:-", "Area:-", "S:-"}, {"m:-", "Area:-", "S:-"}},
        {"glued area", 105,
         [](AllSpecimenParams& s) {
             // The area of 200 is 10 times 20, written as both Area and S.
             Type(s.AdhesionAreaParams.Width, "10");
             Type(s.AdhesionAreaParams.Length, "20");
         },
         {"b:10 мм", "l:20 мм", "Area:200 мм²", "S:200 мм²"}, {"b:10", "l:20", "Area:200", "S:200"}},
        {"width and length, no area", 98, [](AllSpecimenParams& s) { Type(s.WlParams.Length, "100"); },
         {"b:-", "l:100 мм"}, {"b:-", "l:100"}},
        {"width, thickness, length", 103,
         [](AllSpecimenParams& s) {
             // The area of 20 is width 10 times thickness 2, repeated as S. The untyped length
             // shows "-".
             Type(s.WtlParams.Width, "10");
             Type(s.WtlParams.Thickness, "2");
         },
         {"b:10 мм", "h:2 мм", "l:-", "Area:20 мм²", "S:20 мм²"}, {"b:10", "h:2", "l:-", "Area:20", "S:20"}},
        {"length", 112, [](AllSpecimenParams& s) { Type(s.LenParams.Length, "12"); }, {"l:12 мм"}, {"l:12"}},
        {"pin and collar", 114,
         [](AllSpecimenParams& s) {
             // Dim 2 is written by its name. The area of 157,08 is pi times diameter 10 times
             // height 5, repeated as S.
             s.AdhesivesShearIso10123Params.Dim = 2;
             Type(s.AdhesivesShearIso10123Params.Diameter, "10");
             Type(s.AdhesivesShearIso10123Params.Height, "5");
         },
         {"dim:Произвольные", "d:10 мм", "h:5 мм", "Area:157,08 мм²", "S:157,08 мм²"},
         {"dim:Произвольные", "d:10", "h:5", "Area:157,08", "S:157,08"}},
        {"no kind", 24, [](AllSpecimenParams&) {}, {}, {}},
        {"plastic shear writes nothing", 5, [](AllSpecimenParams&) {}, {}, {}},
        {"bearing writes nothing", 7, [](AllSpecimenParams&) {}, {}, {}},
        {"axial shear writes nothing", 13, [](AllSpecimenParams&) {}, {}, {}},
        {"no key set", 18, [](AllSpecimenParams&) {}, {}, {}},
    };
    for (const SpecimenCase& c : cases) {
        // The reset keeps fields typed in an earlier case from reaching this one.
        specimen.Reset();
        c.fill(specimen);
        units = true;
        // The same filled record is written twice, and only the units flag differs between the two
        // expectations.
        EXPECT_EQ(SpecimenLines(*this, c.testTypeId), Lines(c.withUnits)) << c.name;
        units = false;
        EXPECT_EQ(SpecimenLines(*this, c.testTypeId), Lines(c.bare)) << c.name;
    }
}

TEST_F(SpecimenKeys, ShapeKeysOfTensionAndCompression)
{
    // One shape's expected values, used both for the unsuffixed write and for the write with
    // suffix "k".
    struct ShapeCase {
        const char* name;
        std::function<void(PlasticTensionSpecimenStrParams&)> fill;
        std::vector<std::string> head;   // Shape, Dim, Area, F
        std::vector<std::string> sizes;  // b .. seF
    };
    const ShapeCase cases[] = {
        {"no shape", [](PlasticTensionSpecimenStrParams& r) { r.SpecimenShape = -1; },
         {"-", "-", "-", "-"}, {"-", "-", "-", "-", "-", "-", "-", "-"}},
        {"rectangle with only its width",
         [](PlasticTensionSpecimenStrParams& r) {
             // Shape 0 uses only the rectangle's fields: the typed round diameter does not appear,
             // and with the thickness untyped there is no area or F.
             r.SpecimenShape = 0;
             Type(r.RectShape.Width, "10");
             Type(r.RoundShape.Diameter, "5");
         },
         {"Прямоугольник", "Толщина не задана, Ширина = 10 мм", "-", "-"},
         {"10 мм", "-", "-", "-", "-", "-", "-", "-"}},
        {"circle",
         [](PlasticTensionSpecimenStrParams& r) {
             r.SpecimenShape = 1;
             // A circle of diameter 10 gives 78,54 mm², written as both Area and F.
             Type(r.RoundShape.Diameter, "10");
         },
         {"Круг", "Диаметр = 10 мм", "78,54 мм²", "78,54 мм²"}, {"-", "-", "10 мм", "-", "-", "-", "-", "-"}},
        {"pipe",
         [](PlasticTensionSpecimenStrParams& r) {
             r.SpecimenShape = 2;
             // Pipe area: pi over 4 times (20² − 16²) = 113,1 mm², where 16 is the outer diameter
             // minus twice the wall.
             Type(r.PipeShape.Diameter, "20");
             Type(r.PipeShape.Thickness, "2");
         },
         {"Труба", "Внешний диаметр = 20 мм, Толщина стенки = 2 мм", "113,1 мм²", "113,1 мм²"},
         {"-", "-", "-", "20 мм", "2 мм", "-", "-", "-"}},
        {"ring",
         [](PlasticTensionSpecimenStrParams& r) {
             r.SpecimenShape = 3;
             // Without the inner diameter, the ring has no area.
             Type(r.RingShape.DiameterOut, "20");
         },
         {"Кольцо", "Внешний диаметр = 20 мм, Внутренний диаметр не задан", "-", "-"},
         {"-", "-", "-", "-", "-", "20 мм", "-", "-"}},
        {"section",
         [](PlasticTensionSpecimenStrParams& r) {
             r.SpecimenShape = 4;
             // The section area prints as 12,5 under Area and F but as typed, 12,50, under seF.
             Type(r.SectionShape.Area, "12,50");
         },
         {"Сечение", "-", "12,5 мм²", "12,5 мм²"}, {"-", "-", "-", "-", "-", "-", "-", "12,50 мм²"}},
    };
    const char* const sizeKeys[] = {"b", "a", "d", "pid", "pia", "rido", "ridi", "seF"};
    for (const ShapeCase& c : cases) {
        for (const char* suffix : {"", "k"}) {
            PlasticTensionSpecimenStrParams record;
            c.fill(record);
            // L0 is written twice, as L0 and l0, right after the four head keys.
            Type(record.L0, "50");
            std::vector<std::string> expected;
            const char* const headKeys[] = {"Shape", "Dim", "Area", "F"};
            for (int i = 0; i < 4; ++i)
                expected.push_back(std::string(headKeys[i]) + suffix + ":" + c.head[i]);
            expected.push_back(std::string("L0") + suffix + ":50 мм");
            expected.push_back(std::string("l0") + suffix + ":50 мм");
            for (int i = 0; i < 8; ++i)
                expected.push_back(std::string(sizeKeys[i]) + suffix + ":" + c.sizes[i]);
            // The tension shape writer is called with type 8 set. An empty suffix is passed as
            // nullptr, which yields the unsuffixed keys.
            config.TestTypeId = 8;
            const std::string text = Written([&](const TestReportData& d, std::string& t) {
                d.WriteReportTensionShapeKeys(t, record, *suffix != 0 ? suffix : nullptr);
            });
            EXPECT_EQ(text, Lines(expected)) << c.name << suffix;

            // The compression record of the same sizes: H0 and its three copies in place of L0, l0.
            PlasticCompressionSpecimenStrParams& compression = specimen.PlasticCompressionParams;
            // Each shape record is copied so that the compression writer sees the same sizes as
            // the tension record.
            compression.SpecimenShape = record.SpecimenShape;
            compression.RoundShape = record.RoundShape;
            compression.RectShape = record.RectShape;
            compression.PipeShape = record.PipeShape;
            compression.RingShape = record.RingShape;
            compression.SectionShape = record.SectionShape;
            Type(compression.H0, "30");
            std::vector<std::string> compressed(expected.begin(), expected.begin() + 4);
            // The compression record is filled on both passes, but only the unsuffixed pass
            // compares it, because the compression lines carry no suffix.
            if (*suffix != 0)
                continue;
            for (const char* key : {"H0", "h0", "H", "h"})
                compressed.push_back(std::string(key) + ":30 мм");
            // The lines go in this order: the four head lines, then H0, h0, H and h in place of L0
            // and l0, then every size line from the seventh expected line on.
            compressed.insert(compressed.end(), expected.begin() + 6, expected.end());
            config.TestTypeId = 1;
            // Type 1 writes the compression record through WriteReportSpecimenKeys.
            EXPECT_EQ(SpecimenLines(*this, 1), Lines(compressed)) << c.name;
        }
    }
}

TEST_F(SpecimenKeys, UnitsOffDropUnitsButNotTheDescriptionMillimetres)
{
    units = false;
    // With units off, values lose their units, while F and seF repeat the section area of 12,5.
    specimen.PlasticTensionParams.SpecimenShape = 4;
    Type(specimen.PlasticTensionParams.SectionShape.Area, "12,5");
    Type(specimen.PlasticTensionParams.L0, "50");
    EXPECT_EQ(SpecimenLines(*this, 0), Lines({"Shape:Сечение", "Dim:-", "Area:12,5", "F:12,5", "L0:50", "l0:50", "b:-",
                                              "a:-", "d:-", "pid:-", "pia:-", "rido:-", "ridi:-", "seF:12,5"}));
    specimen.PlasticTensionParams.SpecimenShape = 0;
    Type(specimen.PlasticTensionParams.RectShape.Thickness, "2");
    Type(specimen.PlasticTensionParams.RectShape.Width, "10");
    const std::string text = SpecimenLines(*this, 0);
    // Only presence is checked here: Dim keeps "мм", and Area 20 is thickness 2 times width 10.
    EXPECT_NE(text.find(Lines({"Dim:Толщина = 2 мм, Ширина = 10 мм"})), std::string::npos);
    EXPECT_NE(text.find(Lines({"Area:20"})), std::string::npos);
}

TEST_F(SpecimenKeys, SheetWidthsOnlyForThinSheets)
{
    MetalsTensionGost11701EndSpecimenStrParams& r = result.Tension.Gost11701EndSpecimenParams;
    Type(r.b1, "20,1");
    Type(r.b2, "20,3");
    Type(r.bmax, "20,3");
    const auto widths = [this](int id) {
        config.TestTypeId = id;
        return Written([](const TestReportData& d, std::string& t) { d.WriteReportSheetWidthKeys(t); });
    };
    // Type 43 writes the four sheet widths, with the untyped bmin as "-". Type 40 writes nothing.
    EXPECT_EQ(widths(43), Lines({"b1:20,1 мм", "b2:20,3 мм", "bmin:-", "bmax:20,3 мм"}));
    EXPECT_EQ(widths(40), "");
    // The static ReportAreaUnit gives the area unit text with its leading space.
    EXPECT_EQ(TestReportData::ReportAreaUnit(), " мм" + std::string("Unicode(178)"));
}
