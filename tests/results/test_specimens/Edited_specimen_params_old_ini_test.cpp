/*
 * Loads a main INI file written the way an older installation wrote it, in Windows-1251 with CR LF
 * line ends. It checks that UserTestTypeList and SpecimenParams read each user type's description
 * and specimen sections from that file. The first test moves CurrIndex through the five types,
 * calls LoadForCurrentType for each and reads the current block through its getter. The second
 * test saves every type into a new file and checks the key order and texts of each section. It
 * then compares snapshots built by CopyTo from the old file and from the new one, after Format,
 * through Validate and GetArea.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/User_test_type_list.h"
#include "platform/Cp1251.h"
#include "results/test_specimens/All_specimen_params.h"
#include "results/test_specimens/Edited_specimen_params.h"
#include "support/Temp_ini_test.h"

namespace {

// The main INI file of an older installation: Windows-1251, CR LF, the operator's own Russian
// type names, keys as that installation wrote them (a comma or a point, one key missing).
const char* const kOldIni =
    "[UserTestTypeList]\r\n"
    "Count=5\r\n"
    "CurrIndex=0\r\n"
    "0=Растяжение\r\n"
    "1=Сжатие образцов\r\n"
    "2=Изгиб ГОСТ 4648\r\n"
    "3=Гвозди из ДСП\r\n"
    "4=Клеи. Втулки\r\n"
    "[UserTestType Растяжение]\r\n"
    "UserTestType=0\r\n"
    "SpecimenParamsAction=1\r\n"
    "DescrParamsAction=1\r\n"
    "[UserTestType Сжатие образцов]\r\n"
    "UserTestType=1\r\n"
    "SpecimenParamsAction=2\r\n"
    "[UserTestType Изгиб ГОСТ 4648]\r\n"
    "UserTestType=26\r\n"
    "SpecimenParamsAction=1\r\n"
    "[UserTestType Гвозди из ДСП]\r\n"
    "UserTestType=54\r\n"
    "SpecimenParamsAction=1\r\n"
    "[UserTestType Клеи. Втулки]\r\n"
    "UserTestType=103\r\n"
    "SpecimenParamsAction=1\r\n"
    "[DescrParams]\r\n"
    "SpecimenNum=12\r\n"
    "SeriesNum=3\r\n"
    "Operator=Иванов И.И.\r\n"
    "Material=Общий материал\r\n"
    "[DescrParams Растяжение]\r\n"
    "SpecimenNum=1\r\n"
    "Material=Сталь 20\r\n"
    "Client=ООО «Заказчик»\r\n"
    "Temperature=23,5\r\n"
    "[SpecimenParams Растяжение]\r\n"
    "SpecimenShape=0\r\n"
    "L0=50\r\n"
    "WLen=100\r\n"
    "RoundShapeDiameter=\r\n"
    "RectShapeThickness=4,0\r\n"
    "RectShapeWidth=10.5\r\n"
    "[SpecimenParams Сжатие образцов]\r\n"
    "SpecimenShape=1\r\n"
    "H0=20\r\n"
    "RoundShapeDiameter=10\r\n"
    "[SpecimenParams Изгиб ГОСТ 4648]\r\n"
    "TestScheme=1\r\n"
    "Width=10\r\n"
    "Thickness=4\r\n"
    "Distance=64\r\n"
    "[SpecimenParams Гвозди из ДСП]\r\n"
    "Fastener=0\r\n"
    "NailDiameter=2,5\r\n"
    "NailLength=40\r\n"
    "[SpecimenParams Клеи. Втулки]\r\n"
    "Dim=0\r\n"
    "Diameter=12,7\r\n"
    "Height=11,05\r\n";

// One specimen section of the saved file: the type name that follows "SpecimenParams ", and its
// keys.
struct TypeSection {
    const char* name;
    std::vector<std::string> keys;  // in the order a save writes them
};

// The key lists include keys the old file lacks, such as PipeShapeDiameter, so a save must write
// them even when they are empty.
const std::vector<TypeSection> kSections = {
    {"Растяжение",
     {"SpecimenShape", "L0", "WLen", "RoundShapeDiameter", "RectShapeThickness", "RectShapeWidth",
      "PipeShapeDiameter", "PipeShapeThickness", "RingShapeDiameterOut", "RingShapeDiameterIn", "SectionShapeArea"}},
    {"Сжатие образцов",
     {"SpecimenShape", "H0", "RoundShapeDiameter", "RectShapeThickness", "RectShapeWidth", "PipeShapeDiameter",
      "PipeShapeThickness", "RingShapeDiameterOut", "RingShapeDiameterIn", "SectionShapeArea"}},
    {"Изгиб ГОСТ 4648", {"TestScheme", "Width", "Thickness", "Distance"}},
    {"Гвозди из ДСП", {"Fastener", "NailDiameter", "NailLength", "WoodScrewLength"}},
    {"Клеи. Втулки", {"Dim", "Diameter", "Height"}},
};

class OldInstallationIni : public TempIniTest {
protected:
    // The UTF-8 literal is converted to CP1251 before it is written, which gives the file the old
    // encoding; the first test confirms this.
    IniFile OldIni() { return IniWith(Utf8ToCp1251(kOldIni)); }
};

}  // namespace

TEST_F(OldInstallationIni, EveryUserTypeLoadsItsSpecimenSections)
{
    // The file really is in the old code page.
    EXPECT_EQ(Utf8ToCp1251("Растяжение"), "\xD0\xE0\xF1\xF2\xFF\xE6\xE5\xED\xE8\xE5");
    IniFile ini = OldIni();
    UserTestTypeList list;
    list.Load(ini);
    ASSERT_EQ(list.Count(), 5);
    SpecimenParams p;
    // Load reads the shared DescrParams section before the current type's. SpecimenNum 12 and
    // Operator come from the shared section. Material, Client and Temperature come from the type's
    // section, whose Material overrides the shared one and whose SpecimenNum=1 is ignored.
    p.Load(&ini, &list);
    EXPECT_EQ(p.Common.SpecimenNum.Value, 12);  // the running number stays
    EXPECT_EQ(p.Common.Operator, "Иванов И.И.");
    EXPECT_EQ(p.Common.Material, "Сталь 20");
    EXPECT_EQ(p.Common.Client, "ООО «Заказчик»");
    EXPECT_EQ(p.Common.Temperature.Value, 23.5L);

    const PlasticTensionSpecimenStrParams* tension = p.GetPlasticTensionParams(&list);
    ASSERT_NE(tension, nullptr);
    EXPECT_EQ(tension->RectShape.Thickness.Text, "4,0");
    EXPECT_EQ(tension->RectShape.Width.Value, 10.5L);
    EXPECT_EQ(p.Validate(&list), 0);
    long double area = 0;
    p.GetArea(area, &list);
    // Shape 0 takes the rectangle: thickness 4,0 × width 10.5 = 42, with the comma and the point
    // read alike.
    EXPECT_EQ(area, 42.0L);

    list.CurrIndex = 1;
    // This type's section has no DescrParamsAction line, unlike the first type, whose description
    // was loaded.
    p.LoadForCurrentType(&ini, &list);
    EXPECT_EQ(p.Common.Material, "Сталь 20");  // this type leaves the description as it is
    ASSERT_NE(p.GetPlasticCompressionParams(&list), nullptr);
    EXPECT_EQ(p.GetPlasticCompressionParams(&list)->RoundShape.Diameter.Value, 10.0L);
    EXPECT_EQ(p.Validate(&list), 0);

    list.CurrIndex = 2;
    p.LoadForCurrentType(&ini, &list);
    const PlasticBendingSpecimenStrParams* bending = p.GetPlasticBendingParams(&list);
    ASSERT_NE(bending, nullptr);
    EXPECT_EQ(bending->TestScheme, 1);
    EXPECT_EQ(p.Validate(&list), 0);

    list.CurrIndex = 3;
    p.LoadForCurrentType(&ini, &list);
    const NailWithdrawalGost10637SpecimenStrParams* nail = p.GetNailWithdrawalGost10637Params(&list);
    ASSERT_NE(nail, nullptr);
    EXPECT_EQ(nail->Fastener, 0);
    EXPECT_EQ(nail->NailDiameter.Value, 2.5L);
    EXPECT_EQ(nail->Validate(), 0);
    EXPECT_EQ(nail->WoodScrewLength.Text, "");  // an older version had no such key

    list.CurrIndex = 4;
    p.LoadForCurrentType(&ini, &list);
    const AdhesivesShearIso10123SpecimenStrParams* collar = p.GetAdhesivesShearIso10123Params(&list);
    ASSERT_NE(collar, nullptr);
    EXPECT_EQ(collar->Validate(), 0);
    ASSERT_TRUE(collar->GetArea(area));
    // 12.7 × π × 11.05 ≈ 440.88, with π taken as the double nearest to it and then widened.
    EXPECT_EQ(area, 12.7L * static_cast<long double>(3.141592653589793) * 11.05L);
}

TEST_F(OldInstallationIni, ASaveWritesEachSectionInItsKeyOrderAndReadsBackTheSame)
{
    IniFile old = OldIni();
    UserTestTypeList list;
    list.Load(old);
    TempDir out;
    const std::string file = out.File("new.ini");
    {
        IniFile fresh(file);
        for (int i = 0; i < list.Count(); ++i) {
            list.CurrIndex = i;
            // Each type gets a new SpecimenParams loaded from the old file, so every type's
            // sections are written from that type's data alone.
            SpecimenParams p;
            p.LoadForCurrentType(&old, &list);
            p.SaveCommon(&fresh);
            p.SaveForCurrentType(&fresh, &list, true);
        }
        ASSERT_TRUE(fresh.UpdateFile());
    }

    IniFile saved(file);
    for (const TypeSection& s : kSections) {
        const std::string section = std::string("SpecimenParams ") + s.name;
        // ReadSection returns the keys in the order they were written, so this compares both the
        // order and the full set.
        EXPECT_EQ(saved.ReadSection(section), s.keys) << s.name;
        for (const std::string& key : s.keys)
            EXPECT_EQ(saved.ReadString(section, key, "?"), old.ReadString(section, key, ""))
                << s.name << " " << key;  // as typed, a missing key as the empty text
    }
    EXPECT_EQ(saved.ReadString("DescrParams Растяжение", "Client", ""), "ООО «Заказчик»");

    // Both snapshots belong to the same type: one is loaded from the old file and one from the
    // saved file. Equal codes and areas show that the save kept what Validate and GetArea use.
    for (int i = 0; i < list.Count(); ++i) {
        list.CurrIndex = i;
        SpecimenParams before, after;
        before.LoadForCurrentType(&old, &list);
        after.LoadForCurrentType(&saved, &list);
        AllSpecimenParams a, b;
        before.CopyTo(a, &list);
        after.CopyTo(b, &list);
        a.Format();
        b.Format();
        EXPECT_EQ(a.Validate(list.CurrentTestTypeId()), b.Validate(list.CurrentTestTypeId())) << i;
        long double areaA = -1, areaB = -1;
        EXPECT_EQ(a.GetArea(areaA, list.CurrentTestTypeId()), b.GetArea(areaB, list.CurrentTestTypeId())) << i;
        EXPECT_EQ(areaA, areaB) << i;
    }
}
