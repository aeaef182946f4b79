/*
 * Checks VelmarSpecimenParams, which holds specimen-parameter blocks and hands them out through
 * kind-specific getters chosen by the current entry of a UserTestTypeList. The tests map each
 * model index to the one kind whose getter answers and count the blocks shared by two indexes.
 * They also list the indexes kept in an ini file. The remaining tests drive Load and Save against
 * a temporary ini, where each type's section is "SpecimenParams" plus the type name. Load reads
 * only the current type's block and resets the others. Save writes the current block unless the
 * type's last UserType argument is 2 and saving is not forced.
 */
#include "results/test_specimens/Velmar_specimen_params.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/User_test_type_list.h"
#include "support/Kind_getters_of_specimen.h"
#include "support/Temp_ini_test.h"
#include "support/User_test_types.h"

namespace {

// The model indexes whose block each kind's getter answers.
const std::map<int, std::vector<int>> kModelsOfKind = {
    {0, {0, 5, 6, 9, 13, 14, 15, 17, 18, 19, 23, 24, 38, 46, 47, 63, 64, 65, 66, 67, 80, 81, 82, 83}},
    {1, {1, 2, 3, 7, 20, 25, 49, 52, 84}},
    {2, {26, 37}},
    {3, {28}},
    {4, {29}},
    {6, {34}},
    {9, {4, 8, 74, 102}},
    {10, {57}},
    {11, {21, 22, 58, 60}},
    {12, {30, 32, 48, 59, 70, 78, 79, 88, 90, 95, 96, 100}},
    {13, {61}},
    {14, {33}},
    {18, {62}},
    {19, {16}},
    {20, {27}},
    {21, {31}},
    {22, {35, 36}},
    {23, {39}},
    {24, {50, 51}},
    {25, {56, 77, 97}},
    {26, {53}},
    {27, {54, 55}},
    {28, {68, 69, 98}},
    {29, {71, 75}},
    {30, {72, 76}},
    {31, {73}},
    {32, {85, 86}},
    {33, {91}},
    {34, {93}},
    {35, {94, 99}},
    {36, {87, 89}},
    {37, {92}},
    {38, {101}},
    {39, {103}},
};

// Model index pairs whose getters return the same block object. These six pairs are why 95
// answering indexes come to only 89 distinct blocks.
const std::vector<std::pair<int, int>> kSharedPairs = {{14, 65}, {15, 80}, {17, 81}, {18, 82}, {19, 66}, {46, 67}};

// Linear lookup of the kind whose list holds modelIndex. It returns -1 for indexes absent from the
// table, such as 10..12 and 40..45, and the test expects those indexes to have no block.
int KindOfModel(int modelIndex)
{
    for (const auto& [kind, models] : kModelsOfKind)
        for (int m : models)
            if (m == modelIndex)
                return kind;
    return -1;
}

// One user test type per model index 0..103, named after it; type i is at position i.
UserTestTypeList EveryModelIndex()
{
    UserTestTypeList list;
    list.BuildBuiltInTypes();
    // The test sets CurrIndex = m to pick model index m, so these entries must sit at positions
    // 0..103.
    for (int m = 0; m < 104; ++m)
        list.Add(UserType("Тип " + std::to_string(m), -1, m));
    return list;
}

}  // namespace

// AllSpecimenBlocks gives two entries per kind for the 40 kinds checked. Both entries of a pair
// must be equal, and only the pair of the model's own kind may be non-null.
TEST(VelmarSpecimenParams, EachModelIndexAnswersThroughTheGetterOfItsKindOnly)
{
    VelmarSpecimenParams params;
    UserTestTypeList list = EveryModelIndex();
    // Records the block each answering model index received, so that shared blocks can be counted
    // afterwards.
    std::map<int, const void*> blockOf;
    for (int m = 0; m < 104; ++m) {
        list.CurrIndex = m;
        const std::vector<const void*> blocks = AllSpecimenBlocks(params, &list);
        const int kind = KindOfModel(m);
        for (int k = 0; k < 40; ++k) {
            EXPECT_EQ(blocks[2 * k], blocks[2 * k + 1]) << m << " kind " << k;
            EXPECT_EQ(blocks[2 * k] != nullptr, k == kind) << m << " kind " << k;
        }
        if (kind >= 0)
            blockOf[m] = blocks[2 * kind];
    }
    EXPECT_EQ(blockOf.size(), 95u);  // no block for 10, 11, 12, 40..45
    for (int m : {10, 11, 12, 40, 41, 42, 43, 44, 45})
        EXPECT_EQ(blockOf.count(m), 0u) << m;

    // Equal addresses collapse in the set, so each shared pair counts once.
    std::set<const void*> distinct;
    for (const auto& [m, block] : blockOf)
        distinct.insert(block);
    EXPECT_EQ(distinct.size(), 89u);
    for (const auto& [a, b] : kSharedPairs)
        EXPECT_EQ(blockOf[a], blockOf[b]) << a << " and " << b;

    // With no current type, no list, or a type whose model index 104 lies past the table, every
    // getter answers null.
    list.CurrIndex = -1;
    for (const void* block : AllSpecimenBlocks(params, &list))
        EXPECT_EQ(block, nullptr);
    for (const void* block : AllSpecimenBlocks(params, nullptr))
        EXPECT_EQ(block, nullptr);
    list.Add(UserType("Вне списка", -1, 104));
    list.CurrIndex = list.Count() - 1;
    for (const void* block : AllSpecimenBlocks(params, &list))
        EXPECT_EQ(block, nullptr);
}

// Only 62 of the indexes -1..104 persist: the eight listed singly plus the 54 indexes of 50..103.
TEST(VelmarSpecimenParams, IniKeepsTheBlocksOfItsSixtyTwoModelIndexes)
{
    int stored = 0;
    for (int m = -1; m <= 104; ++m) {
        const bool expected = m == 0 || m == 1 || m == 22 || m == 26 || m == 28 || m == 29 || m == 38 || m == 39
                              || (m >= 50 && m <= 103);
        EXPECT_EQ(VelmarSpecimenParams::IsStoredInIni(m), expected) << m;
        stored += expected ? 1 : 0;
    }
    EXPECT_EQ(stored, 62);
}

// The fixture supplies IniWith, which turns the given text into an IniFile that the tests load
// from or save into.
class VelmarSpecimenParamsIni : public TempIniTest {};

TEST_F(VelmarSpecimenParamsIni, LoadReadsTheCurrentTypesSectionIntoItsBlockAndResetsTheRest)
{
    IniFile ini = IniWith("[SpecimenParams Растяжение]\nSpecimenShape=0\nL0=50\nWLen=100\n"
                          "RectShapeThickness=4\nRectShapeWidth=10\n"
                          "[SpecimenParams Сжатие]\nSpecimenShape=1\nH0=20\nRoundShapeDiameter=10\n");
    UserTestTypeList list;
    list.Add(UserType("Растяжение", -1, 0));
    list.Add(UserType("Сжатие", -1, 1));
    VelmarSpecimenParams params;

    // Loading type 1 (model index 1) reads H0=20 from its section into the block returned by the
    // compression getter.
    list.CurrIndex = 1;
    params.Load(&ini, &list);
    ASSERT_NE(params.GetPlasticCompressionParams(&list), nullptr);
    EXPECT_EQ(params.GetPlasticCompressionParams(&list)->H0.Value, 20.0L);

    // Loading type 0 fills the tension block from the tension section. The block keeps both the
    // text and the parsed value, and it passes Validate.
    list.CurrIndex = 0;
    params.Load(&ini, &list);
    PlasticTensionSpecimenStrParams* tension = params.GetPlasticTensionParams(&list);
    ASSERT_NE(tension, nullptr);
    EXPECT_EQ(tension->SpecimenShape, 0);
    EXPECT_TRUE(tension->L0.Valid);
    EXPECT_EQ(tension->L0.Value, 50.0L);
    EXPECT_EQ(tension->RectShape.Width.Text, "10");
    EXPECT_EQ(tension->Validate(), 0);
    EXPECT_EQ(params.GetPlasticCompressionParams(&list), nullptr);  // kind 0 only
    list.CurrIndex = 1;
    EXPECT_EQ(params.GetPlasticCompressionParams(&list)->H0.Text, "");  // reset by the load of type 0
}

// Model index 14 is not kept in the ini, but it shares its block with 65, so it sees whatever the
// load of 65 read.
TEST_F(VelmarSpecimenParamsIni, AModelIndexWithoutIniStorageReadsNothingButSharesTheBlockOfItsPartner)
{
    IniFile ini = IniWith("[SpecimenParams ГОСТ 1497]\nL0=80\n[SpecimenParams Старый ГОСТ 1497]\nL0=70\n"
                          "[SpecimenParams Амортизаторы]\nL0=1\n");
    UserTestTypeList list;
    list.Add(UserType("Старый ГОСТ 1497", -1, 14));
    list.Add(UserType("ГОСТ 1497", -1, 65));
    list.Add(UserType("Амортизаторы", -1, 22));
    VelmarSpecimenParams params;

    list.CurrIndex = 0;
    // The section for model 14 (L0=70) is not read, so the block stays reset.
    params.Load(&ini, &list);
    EXPECT_EQ(params.GetPlasticTensionParams(&list)->L0.Text, "");

    list.CurrIndex = 1;
    // Loading the type of model 65 fills the shared block with L0=80, and the type of model 14
    // then returns that value.
    params.Load(&ini, &list);
    list.CurrIndex = 0;
    EXPECT_EQ(params.GetPlasticTensionParams(&list)->L0.Text, "80");

    list.CurrIndex = 2;
    params.Load(&ini, &list);  // an empty block: nothing to read
    EXPECT_NE(params.GetNoSpecimenParams(&list), nullptr);
}

// A null ini, a type with an empty name, and no current type each reset the blocks. The empty name
// never reads the section "SpecimenParams ", even though that section exists with L0=5.
TEST_F(VelmarSpecimenParamsIni, NoIniNoTypeOrAnEmptyNameLeaveEveryBlockReset)
{
    IniFile ini = IniWith("[SpecimenParams ]\nL0=5\n[SpecimenParams Растяжение]\nL0=50\n");
    UserTestTypeList list;
    list.Add(UserType("", -1, 0));
    list.Add(UserType("Растяжение", -1, 0));
    VelmarSpecimenParams params;

    list.CurrIndex = 1;
    params.Load(nullptr, &list);
    EXPECT_EQ(params.GetPlasticTensionParams(&list)->L0.Text, "");
    params.Load(&ini, &list);
    EXPECT_EQ(params.GetPlasticTensionParams(&list)->L0.Text, "50");

    // Type 0 shares model index 0 with type 1, so its load resets the block that held 50.
    list.CurrIndex = 0;
    params.Load(&ini, &list);
    EXPECT_EQ(params.GetPlasticTensionParams(&list)->L0.Text, "");
    // With no current type every block is reset, and the type at position 1 then sees the reset
    // block.
    list.CurrIndex = -1;
    params.Load(&ini, &list);
    list.CurrIndex = 1;
    EXPECT_EQ(params.GetPlasticTensionParams(&list)->L0.Text, "");
}

// The last UserType argument decides the saving: the types with 1 and 0 are written, and the type
// with 2 is written only when saving is forced.
TEST_F(VelmarSpecimenParamsIni, SaveWritesTheBlocksKeysUnlessConstantValuesAreNotForced)
{
    IniFile ini = IniWith("");
    UserTestTypeList list;
    list.Add(UserType("Последнее", -1, 0, 0, 1));
    list.Add(UserType("Постоянное", -1, 0, 0, 2));
    list.Add(UserType("Без изменений", -1, 0, 0, 0));
    list.Add(UserType("Клеи", -1, 28, 0, 1));
    list.Add(UserType("", -1, 0, 0, 1));
    VelmarSpecimenParams params;

    list.CurrIndex = 0;
    PlasticTensionSpecimenStrParams* tension = params.GetPlasticTensionParams(&list);
    tension->SpecimenShape = 0;
    tension->L0.Text = "12.50";
    // Every key of the tension block is written in this order. L0 keeps the typed text 12.50
    // rather than a reformatted value.
    params.Save(&ini, &list, false);
    EXPECT_EQ(ini.ReadSection("SpecimenParams Последнее"),
              (std::vector<std::string>{"SpecimenShape", "L0", "WLen", "RoundShapeDiameter", "RectShapeThickness",
                                        "RectShapeWidth", "PipeShapeDiameter", "PipeShapeThickness",
                                        "RingShapeDiameterOut", "RingShapeDiameterIn", "SectionShapeArea"}));
    EXPECT_EQ(ini.ReadString("SpecimenParams Последнее", "L0", ""), "12.50");
    EXPECT_EQ(ini.ReadString("SpecimenParams Последнее", "SpecimenShape", ""), "0");

    list.CurrIndex = 1;
    params.Save(&ini, &list, false);
    EXPECT_FALSE(ini.SectionExists("SpecimenParams Постоянное"));
    params.Save(&ini, &list, true);
    EXPECT_TRUE(ini.SectionExists("SpecimenParams Постоянное"));

    list.CurrIndex = 2;
    params.Save(&ini, &list, false);
    EXPECT_TRUE(ini.SectionExists("SpecimenParams Без изменений"));

    // Model index 28 writes only the three keys of its own block.
    list.CurrIndex = 3;
    params.Save(&ini, &list, false);
    EXPECT_EQ(ini.ReadSection("SpecimenParams Клеи"),
              (std::vector<std::string>{"OverlapWidth", "OverlapLen", "Thickness"}));

    // An empty name, no current type and a null ini all write nothing, so only the four sections
    // above exist.
    list.CurrIndex = 4;
    params.Save(&ini, &list, true);
    EXPECT_FALSE(ini.SectionExists("SpecimenParams "));
    list.CurrIndex = -1;
    params.Save(&ini, &list, true);
    params.Save(nullptr, &list, true);
    EXPECT_EQ(ini.ReadSections().size(), 4u);
}

// Model indexes 27 and 14 lie outside the ini set, so even a forced save of each leaves the file
// without sections.
TEST_F(VelmarSpecimenParamsIni, SaveOfAModelIndexWithoutIniStorageWritesNothing)
{
    IniFile ini = IniWith("");
    UserTestTypeList list;
    list.Add(UserType("Изгиб 24пр", -1, 27, 0, 1));
    list.Add(UserType("Старый ГОСТ 1497", -1, 14, 0, 1));
    VelmarSpecimenParams params;
    for (int i = 0; i < list.Count(); ++i) {
        list.CurrIndex = i;
        params.Save(&ini, &list, true);
    }
    EXPECT_TRUE(ini.ReadSections().empty());
}

// Both types of model 59 return the same block, so the second load overwrites the first. The text
// abc replaces 10, and because it cannot be parsed, Valid becomes false.
TEST_F(VelmarSpecimenParamsIni, TwoTypesOfOneModelIndexShareTheBlockAndEachLoadReplacesIt)
{
    IniFile ini = IniWith("[SpecimenParams Ширина А]\nWidth=10\n[SpecimenParams Ширина Б]\nWidth=abc\n");
    UserTestTypeList list;
    list.Add(UserType("Ширина А", -1, 59));
    list.Add(UserType("Ширина Б", -1, 59));
    VelmarSpecimenParams params;

    list.CurrIndex = 0;
    params.Load(&ini, &list);
    WidthSpecimenStrParams* a = params.GetWidthParams(&list);
    EXPECT_TRUE(a->Width.Valid);
    list.CurrIndex = 1;
    params.Load(&ini, &list);
    EXPECT_EQ(params.GetWidthParams(&list), a);
    EXPECT_EQ(a->Width.Text, "abc");
    EXPECT_FALSE(a->Width.Valid);
}
