/*
 * Tests SpecimenParams, which holds a common description and one parameter block for each test
 * kind, and works through the current type of a UserTestTypeList. That type decides which
 * DescrParams and SpecimenParams sections LoadForCurrentType and SaveForCurrentType touch. It also
 * decides which block Validate checks, which one GetArea measures, and which one CopyTo writes
 * into an AllSpecimenParams snapshot. The tests call Parse after typing texts so that the values
 * these methods read are current.
 */
#include "results/test_specimens/Edited_specimen_params.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/User_test_type_list.h"
#include "results/test_specimens/All_specimen_params.h"
#include "support/Temp_ini_test.h"
#include "support/User_test_types.h"

namespace {

// Sets the two running numbers as text only; they take effect at the next Parse.
void Number(SpecimenParams& p, const char* specimen, const char* series)
{
    p.Common.SpecimenNum.Text = specimen;
    p.Common.SeriesNum.Text = series;
}

}  // namespace

class SpecimenParamsIni : public TempIniTest {};

TEST_F(SpecimenParamsIni, ATypeThatLeavesItsDescriptionAloneNeitherLoadsNorSavesIt)
{
    IniFile ini = IniWith("[DescrParams Растяжение]\nMaterial=Сталь\n");
    UserTestTypeList list;
    list.Add(UserType("Растяжение", 8, 0, 0));
    list.CurrIndex = 0;
    SpecimenParams p;
    p.Common.Material = "Медь";
    // The type is added with a last argument of 0, and loading leaves untouched the Material typed
    // beforehand.
    p.LoadForCurrentType(&ini, &list);
    EXPECT_EQ(p.Common.Material, "Медь");

    IniFile out = IniWith("");
    p.SaveCommon(&out);
    p.SaveForCurrentType(&out, &list, true);
    // SaveCommon writes the shared section, while SaveForCurrentType writes no description section
    // for this type.
    EXPECT_TRUE(out.SectionExists("DescrParams"));
    EXPECT_FALSE(out.SectionExists("DescrParams Растяжение"));
}

TEST_F(SpecimenParamsIni, ConstantValuesAreLoadedWhenChosenAndWrittenOnlyOnRequest)
{
    IniFile ini = IniWith("[DescrParams Постоянный]\nMaterial=Сталь\nTemperature=23,5\n");
    UserTestTypeList list;
    list.Add(UserType("Постоянный", 8, 0, 2, 2));
    list.CurrIndex = 0;
    SpecimenParams p;
    p.LoadForCurrentType(&ini, &list);
    EXPECT_EQ(p.Common.Material, "Сталь");
    EXPECT_TRUE(p.Common.Temperature.Valid);

    IniFile out = IniWith("");
    // With false, nothing is written for this type. With true, both its description section and
    // its specimen section appear.
    p.SaveForCurrentType(&out, &list, false);
    EXPECT_TRUE(out.ReadSections().empty());
    p.SaveForCurrentType(&out, &list, true);
    EXPECT_EQ(out.ReadString("DescrParams Постоянный", "Material", ""), "Сталь");
    EXPECT_TRUE(out.SectionExists("SpecimenParams Постоянный"));

    // Once both actions are set to 1, the same call with false writes both sections.
    list.At(0)->DescrParamsAction = 1;
    list.At(0)->SpecimenParamsAction = 1;
    IniFile last = IniWith("");
    p.SaveForCurrentType(&last, &list, false);
    EXPECT_TRUE(last.SectionExists("DescrParams Постоянный"));
    EXPECT_TRUE(last.SectionExists("SpecimenParams Постоянный"));
}

TEST_F(SpecimenParamsIni, ATypesDescriptionKeepsTheRunningNumbersMarkAndOperator)
{
    IniFile ini = IniWith("[DescrParams Растяжение]\nSpecimenNum=5\nSeriesNum=9\nSpecimenNumInc=0\n"
                          "Operator=Петров\nSpecimenMark=М-1\nMaterial=Сталь\nClient=Завод\n");
    UserTestTypeList list;
    list.Add(UserType("Растяжение", 8, 0, 1));
    list.Add(UserType("", 8, 0, 1));
    list.CurrIndex = 0;
    SpecimenParams p;
    Number(p, "12", "3");
    p.Common.Operator = "Иванов";
    p.Common.SpecimenMark = "А";
    p.Common.SpecimenNumInc = true;
    p.Common.Comment = "до загрузки";
    // The running numbers, operator, mark and increment flag typed beforehand survive the load,
    // even though the section holds other values. Material and Client come from the section, and
    // Comment, which the section lacks, becomes empty.
    p.LoadDescrForCurrentType(&ini, &list);
    EXPECT_EQ(p.Common.SpecimenNum.Text, "12");
    EXPECT_EQ(p.Common.SpecimenNum.Value, 12);
    EXPECT_EQ(p.Common.SeriesNum.Text, "3");
    EXPECT_EQ(p.Common.Operator, "Иванов");
    EXPECT_EQ(p.Common.SpecimenMark, "А");
    EXPECT_TRUE(p.Common.SpecimenNumInc);
    EXPECT_EQ(p.Common.Material, "Сталь");
    EXPECT_EQ(p.Common.Client, "Завод");
    EXPECT_EQ(p.Common.Comment, "");

    // A type without a name: the description is reset but for the kept values.
    list.CurrIndex = 1;
    p.LoadDescrForCurrentType(&ini, &list);
    // Material and Environment take their reset values, "" and -1, while the kept values stay.
    EXPECT_EQ(p.Common.Material, "");
    EXPECT_EQ(p.Common.SpecimenNum.Text, "12");
    EXPECT_EQ(p.Common.Operator, "Иванов");
    EXPECT_EQ(p.Common.Environment, -1);
}

TEST_F(SpecimenParamsIni, StartUpLoadReadsTheSharedDescriptionThenTheTypes)
{
    IniFile ini = IniWith("[DescrParams]\nSpecimenNum=4\nSeriesNum=2\nMaterial=Общий\nOperator=Иванов\n"
                          "[DescrParams Растяжение]\nMaterial=Свой\nOperator=Петров\n"
                          "[SpecimenParams Растяжение]\nSpecimenShape=1\nL0=50\nRoundShapeDiameter=10\n");
    UserTestTypeList list;
    list.Add(UserType("Растяжение", 8, 0, 1));
    list.CurrIndex = 0;
    SpecimenParams p;
    // The type's section overrides the shared Material. Operator, however, stays as the shared
    // section gave it, although the type's section names someone else.
    p.Load(&ini, &list);
    EXPECT_EQ(p.Common.Material, "Свой");
    EXPECT_EQ(p.Common.Operator, "Иванов");
    EXPECT_EQ(p.Validate(&list), 7);  // the working length is missing: code 3 of kind 0
    p.GetPlasticTensionParams(&list)->WLen.Text = "100";
    // Typing WLen through the pointer the getter returns changes the stored block, and Parse must
    // run before Validate sees the new text.
    p.Parse();
    EXPECT_EQ(p.Validate(&list), 0);
}

TEST(SpecimenParams, ValidationGoesThroughTheCurrentTypesBlockOnly)
{
    UserTestTypeList list;
    list.Add(UserType("Растяжение", 8, 0));
    list.Add(UserType("Сдвиг по слою", 5, 0));  // kind 5: this build keeps no such block
    list.Add(UserType("Амортизаторы", 21, 21));
    SpecimenParams p;
    // Valid running numbers keep the common part from reporting, so the codes below come from the
    // block.
    Number(p, "1", "1");
    p.Parse();

    list.CurrIndex = 0;
    // The block's own codes 1, 2 and 3 come back raised by four, as 5, 6 and 7. Code 1 is left to
    // the common part, as the end of this test shows.
    EXPECT_EQ(p.Validate(&list), 5);  // no shape chosen
    p.GetPlasticTensionParams(&list)->SpecimenShape = 1;
    p.GetPlasticTensionParams(&list)->L0.Text = "0,5";
    p.Parse();
    // L0 0,5 is below the tension block's limit. That is the block's code 2, which is returned as
    // 6.
    EXPECT_EQ(p.Validate(&list), 6);
    list.CurrIndex = 1;
    EXPECT_EQ(p.GetPlasticShearParams(&list), nullptr);
    // No block exists for this kind, so the getter returns nullptr and only the common part is
    // checked.
    EXPECT_EQ(p.Validate(&list), 0);
    list.CurrIndex = 2;
    EXPECT_EQ(p.Validate(&list), 0);

    list.CurrIndex = -1;
    // With no current type, or with no list, only the common part is checked: the SpecimenNum of 0
    // below gives 1.
    EXPECT_EQ(p.Validate(&list), 0);
    EXPECT_EQ(p.Validate(nullptr), 0);
    Number(p, "0", "1");
    p.Parse();
    EXPECT_EQ(p.Validate(&list), 1);
}

TEST(SpecimenParams, CopyToFreezesTheCommonPartAndTheCurrentBlockOnly)
{
    UserTestTypeList list;
    list.Add(UserType("Растяжение", 8, 0));
    list.Add(UserType("Сжатие", 9, 1));
    SpecimenParams p;
    Number(p, "3", "1");
    list.CurrIndex = 1;
    p.GetPlasticCompressionParams(&list)->H0.Text = "20";
    list.CurrIndex = 0;
    p.GetPlasticTensionParams(&list)->L0.Text = "50";
    p.Parse();

    AllSpecimenParams snapshot;
    list.CurrIndex = 1;
    // CopyTo writes only the compression block, so the tension L0 typed earlier stays empty in the
    // snapshot.
    p.CopyTo(snapshot, &list);
    EXPECT_EQ(snapshot.PlasticCompressionParams.H0.Text, "20");
    EXPECT_EQ(snapshot.PlasticTensionParams.L0.Text, "");

    p.GetPlasticCompressionParams(&list)->H0.Text = "30";
    Number(p, "4", "1");
    p.Parse();
    list.CurrIndex = 0;
    // Copying for the tension type brings in the new common part and the tension block. The
    // compression block stays as the first copy wrote it: 20, not 30.
    p.CopyTo(snapshot, &list);
    EXPECT_EQ(snapshot.Common.SpecimenNum.Value, 4);
    EXPECT_EQ(snapshot.PlasticTensionParams.L0.Text, "50");
    EXPECT_TRUE(snapshot.PlasticTensionParams.L0.Valid);
    EXPECT_EQ(snapshot.PlasticCompressionParams.H0.Text, "20");  // as the earlier test left it

    list.CurrIndex = -1;
    p.Common.Material = "Без типа";
    // With no current type, the common part is still copied.
    p.CopyTo(snapshot, &list);
    EXPECT_EQ(snapshot.Common.Material, "Без типа");
}

TEST(SpecimenParams, ThePlainAreaComesFromItsOwnSetOfKinds)
{
    UserTestTypeList list;
    list.Add(UserType("Клеи. Сдвиг", 53, 28));     // kind 3: an area, but not handed out here
    list.Add(UserType("Изгиб", 51, 26));           // kind 2: b × h here, the equivalent area in the snapshot
    list.Add(UserType("Бумага", 80, 62));          // kind 18: only the snapshot answers
    SpecimenParams p;

    list.CurrIndex = 0;
    AdhesiveShearSpecimenStrParams* shear = p.GetAdhesiveShearParams(&list);
    shear->OverlapWidth.Text = "25";
    shear->OverlapLen.Text = "10";
    list.CurrIndex = 1;
    PlasticBendingSpecimenStrParams* bending = p.GetPlasticBendingParams(&list);
    bending->TestScheme = 0;
    bending->Width.Text = "10";
    bending->Thickness.Text = "4";
    bending->Distance.Text = "80";
    list.CurrIndex = 2;
    Iso1924SpecimenStrParams* paper = p.GetIso1924Params(&list);
    paper->Width.Text = "15";
    paper->Thickness.Text = "0,1";
    p.Parse();

    AllSpecimenParams snapshot;
    // Copying for each type in turn fills all three blocks of one snapshot.
    for (int i = 0; i < list.Count(); ++i) {
        list.CurrIndex = i;
        p.CopyTo(snapshot, &list);
    }
    // For each type: whether SpecimenParams::GetArea answers and with what, and the snapshot's
    // area. Bending gives 10 × 4 = 40 directly, and 10 × 2 × 4² / 3 / 80 ≈ 1.333 in the snapshot.
    // The shear overlap, 25 × 10 = 250, and the paper, 15 × 0.1 = 1.5, come only from the
    // snapshot.
    const struct {
        int index;
        bool plain;
        long double plainArea;
        long double snapshotArea;
    } cases[] = {
        {0, false, 0, 250},
        {1, true, 40, 10 * 2 * 4 * 4 * (1.0L / 3) / 80},
        {2, false, 0, 15 * static_cast<long double>(0.1L)},
    };
    for (const auto& c : cases) {
        list.CurrIndex = c.index;
        long double area = -1;
        p.GetArea(area, &list);
        // When GetArea gives no value, the area stays -1.
        EXPECT_EQ(area, c.plain ? c.plainArea : -1) << c.index;
        long double s0 = -1;
        ASSERT_TRUE(snapshot.GetArea(s0, list.CurrentTestTypeId())) << c.index;
        EXPECT_EQ(s0, c.snapshotArea) << c.index;
    }

    list.CurrIndex = -1;
    long double area = -1;
    // With no current type, GetArea leaves the area untouched.
    p.GetArea(area, &list);
    EXPECT_EQ(area, -1);
}
