/*
 * Checks VelmarCalcParams, where the current user test type's model index alone decides which kind
 * of block the getters return, and which INI section is read or written. GettersByKind is the
 * expected map from kind to model indexes. The tests walk every index, check that six pairs of
 * indexes share one block, and check the set of indexes the INI file serves. INI tests use
 * "CalcParams <type name>" sections. They cover Load resetting blocks before reading, Save
 * skipping constant types unless forced, SaveSection copies, CopySections around the dialog, and
 * Windows-1251 files.
 */
#include "results/calc_params/Velmar_calc_params.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/Ini_file.h"
#include "foundation/User_test_type_list.h"
#include "platform/Cp1251.h"
#include "support/Calc_getters.h"
#include "support/Temp_ini_test.h"
#include "support/User_test_types.h"

namespace {

// Which getter answers each model index, as the getters are listed by kind: {kind, model indexes}.
struct KindIndexes {
    int kind;
    std::vector<int> models;
};

// Inclusive on both ends; empty when first is greater than last.
std::vector<int> Range(int first, int last)
{
    std::vector<int> out;
    for (int i = first; i <= last; ++i)
        out.push_back(i);
    return out;
}

// Joins the parts in order, keeping any duplicates.
std::vector<int> Joined(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> out;
    for (const std::vector<int>& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

const std::vector<KindIndexes>& GettersByKind()
{
    // Kind 0, the simple block, answers the most indexes. No index answers kinds 1 to 3, 6 to 10
    // or 12. The table lists 95 indexes; 10 to 12 and 40 to 45 are missing, so no getter answers
    // them.
    static const std::vector<KindIndexes> table = {
        {0, Joined({Range(1, 9), {16, 21, 22}, Range(33, 39), {46}, Range(49, 63), {67, 68, 69, 72, 73, 74, 76, 77, 78},
                    Range(85, 89), Range(91, 95), {97, 98, 99, 101, 103}})},
        {4, {28}},
        {5, {29}},
        {11, {0, 13, 14, 15, 17, 23, 47, 65, 80, 81, 83}},
        {13, {20, 25}},
        {14, {26}},
        {15, {27}},
        {16, {30, 31, 32, 48, 70, 79}},
        {17, {19, 24, 64, 66}},
        {18, {18, 82}},
        {19, {71, 75}},
        {20, {84}},
        {21, {90, 96, 100}},
        {22, {102}},
    };
    return table;
}

// The kind of a model index by the table above; -1 none.
int KindOf(int modelIndex)
{
    // Returns the kind of the first entry that lists the index.
    for (const KindIndexes& k : GettersByKind())
        for (int m : k.models)
            if (m == modelIndex)
                return k.kind;
    return -1;
}

// A list whose current user test type has this model index.
UserTestTypeList VelmarTypes(int modelIndex, const std::string& name = "Вид")
{
    UserTestTypeList list;
    list.Add(UserType(name, -1, modelIndex));
    list.CurrIndex = 0;
    return list;
}

class VelmarCalcParamsIni : public TempIniTest {};

}  // namespace

TEST(VelmarCalcParams, EachModelIndexIsAnsweredByTheGetterOfItsKindOnly)
{
    VelmarCalcParams params;
    std::set<const void*> distinct;
    // Runs from -1 up to ModelCount itself, both just outside the indexes in the table. For these,
    // KindOf gives -1 and every getter must answer null.
    for (int mi = -1; mi <= VelmarCalcParams::ModelCount; ++mi) {
        UserTestTypeList list = VelmarTypes(mi);
        // For kind k, entry 2k is the read-only getter's pointer and 2k+1 is the changeable
        // getter's pointer; the two must be equal.
        const std::vector<const void*> blocks = AllCalcBlocks(params, &list);
        const int kind = KindOf(mi);
        for (int k = 0; k < 23; ++k) {
            const void* readOnly = blocks[static_cast<std::size_t>(2 * k)];
            const void* changeable = blocks[static_cast<std::size_t>(2 * k + 1)];
            EXPECT_EQ(readOnly, changeable) << mi << " " << k;
            // Only the getter of the table's kind answers. Each other getter must return null,
            // even when its record type is the same.
            EXPECT_EQ(changeable != nullptr, k == kind) << "model index " << mi << ", kind " << k;
            if (changeable)
                distinct.insert(changeable);
        }
    }
    // The table's 95 indexes, minus the six pairs tested below that share a block, leave 89
    // distinct blocks.
    EXPECT_EQ(distinct.size(), 89u);

    // With no current entry, or with no list at all, every getter answers null.
    UserTestTypeList none = VelmarTypes(0);
    none.CurrIndex = -1;
    for (const void* b : AllCalcBlocks(params, &none))
        EXPECT_EQ(b, nullptr);
    for (const void* b : AllCalcBlocks(params, nullptr))
        EXPECT_EQ(b, nullptr);
}

TEST(VelmarCalcParams, PairsOfModelIndexesShareTheirBlock)
{
    VelmarCalcParams params;
    struct Pair {
        int a, b;
    };
    // The whole vector of getter pointers is compared, so the two indexes must select the same
    // kind and the same block. Each pair lies within one kind of the table.
    for (const Pair& p : {Pair{14, 65}, Pair{15, 80}, Pair{17, 81}, Pair{18, 82}, Pair{19, 66}, Pair{46, 67}}) {
        UserTestTypeList a = VelmarTypes(p.a);
        UserTestTypeList b = VelmarTypes(p.b);
        EXPECT_EQ(AllCalcBlocks(params, &a), AllCalcBlocks(params, &b)) << p.a << " " << p.b;
    }
    // Metals compression: a tension block of its own under 84, a simple block under 52.
    UserTestTypeList compr = VelmarTypes(84);
    UserTestTypeList tension = VelmarTypes(0);
    ASSERT_NE(params.GetMetalsComprGost25_503CalcParams(&compr), nullptr);
    EXPECT_EQ(params.GetTensionCalcParams(&compr), nullptr);
    // The metals compression block at 84 is separate from the tension block that index 0 answers.
    EXPECT_NE(params.GetMetalsComprGost25_503CalcParams(&compr), params.GetTensionCalcParams(&tension));
    UserTestTypeList older = VelmarTypes(52);
    EXPECT_NE(params.GetSimpleCalcParams(&older), nullptr);
    EXPECT_EQ(params.GetMetalsComprGost25_503CalcParams(&older), nullptr);
}

TEST(VelmarCalcParams, TheIniFileServesSixtyFourModelIndexes)
{
    std::vector<int> served;
    for (int mi = -1; mi <= VelmarCalcParams::ModelCount; ++mi)
        if (VelmarCalcParams::IsIniModelIndex(mi))
            served.push_back(mi);
    // Ten single indexes plus 50 to 103 (54 indexes) make the 64 of the test's name.
    EXPECT_EQ(served, Joined({{0, 1, 20, 22, 25, 26, 28, 29, 38, 39}, Range(50, 103)}));
}

TEST_F(VelmarCalcParamsIni, LoadReadsTheCurrentTypesSectionIntoItsBlock)
{
    IniFile ini = IniWith("[CalcParams Сжатие металлов]\nBrDiscPntsNum=4\nElongDet=1\nBreakWorkDet=0\n"
                          "SkoToMax=0,5\n[CalcParams Старое сжатие]\nBrDiscPntsNum=6\n"
                          "[CalcParams Растяжение]\nBrDiscPntsNum=7\n");
    VelmarCalcParams params;
    UserTestTypeList compr = VelmarTypes(84, "Сжатие металлов");
    // Load reads the section named after the current type, and only into the block its model index
    // selects.
    params.Load(&ini, &compr);
    const TensionCalcStrParams* block = params.GetMetalsComprGost25_503CalcParams(&compr);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->BrDiscPntsNum.Value, 4);
    EXPECT_EQ(block->ElongDet, 1);
    EXPECT_EQ(block->BreakWorkDet, 0);
    EXPECT_EQ(block->SkoToMax.Text, "0,5");
    UserTestTypeList tension = VelmarTypes(0, "Растяжение");
    // The tension block of index 0 is untouched by that load, so its text stays empty.
    EXPECT_EQ(params.GetTensionCalcParams(&tension)->BrDiscPntsNum.Text, "");

    UserTestTypeList older = VelmarTypes(52, "Старое сжатие");
    params.Load(&ini, &older);
    EXPECT_EQ(params.GetSimpleCalcParams(&older)->BrDiscPntsNum.Value, 6);
    // Load resets every other block first.
    EXPECT_EQ(params.GetMetalsComprGost25_503CalcParams(&compr)->BrDiscPntsNum.Text, "");

    // A shared block read under one model index is the block of the other.
    UserTestTypeList metals = VelmarTypes(65, "Растяжение");
    params.Load(&ini, &metals);
    UserTestTypeList older14 = VelmarTypes(14);
    // Index 65 shares its block with 14, so the 7 read under 65 is visible through 14.
    EXPECT_EQ(params.GetTensionCalcParams(&older14)->BrDiscPntsNum.Value, 7);
}

TEST_F(VelmarCalcParamsIni, LoadAndSaveServeEveryIniModelIndexWithItsOwnKeys)
{
    // Keys of the stored classes, by kind.
    const std::map<int, std::size_t> keyCounts = {{0, 1},  {4, 1},  {5, 1},  {11, 8}, {13, 11}, {14, 11}, {16, 5},
                                                  {17, 10}, {18, 9}, {19, 3}, {20, 8}, {21, 5},  {22, 5}};
    IniFile ini(path);
    for (int mi = 0; mi < VelmarCalcParams::ModelCount; ++mi) {
        const std::string name = "Вид " + std::to_string(mi);
        // Each type gets the discard count 7 in its own section before Load, so any served block
        // has a value to read and write back.
        ini.WriteString("CalcParams " + name, "BrDiscPntsNum", "7");
        UserTestTypeList list = VelmarTypes(mi, name);
        VelmarCalcParams params;
        params.Load(&ini, &list);
        const int kind = KindOf(mi);
        // The discard count is the first slot of every block; the served ones read it.
        const void* block = kind >= 0 ? AllCalcBlocks(params, &list)[static_cast<std::size_t>(2 * kind)] : nullptr;
        params.Save(&ini, &list, true);
        params.SaveSection(&ini, "Копия " + name, mi);
        // For an index the file does not serve, neither Save nor SaveSection writes anything. The
        // type's section keeps only the single key written above.
        if (!VelmarCalcParams::IsIniModelIndex(mi)) {
            EXPECT_FALSE(ini.SectionExists("Копия " + name)) << mi;
            EXPECT_EQ(ini.ReadSection("CalcParams " + name), std::vector<std::string>{"BrDiscPntsNum"}) << mi;
            continue;
        }
        ASSERT_NE(block, nullptr) << mi;
        EXPECT_EQ(ini.ReadString("Копия " + name, "BrDiscPntsNum", ""), "7") << mi;
        // The copy section must hold exactly the keys and values that Save wrote to the type's own
        // section.
        EXPECT_EQ(ini.ReadSectionValues("Копия " + name), ini.ReadSectionValues("CalcParams " + name)) << mi;
        // For example, index 0 is kind 11, so it must write 8 keys.
        EXPECT_EQ(ini.ReadSection("Копия " + name).size(), keyCounts.at(kind)) << mi;
    }
}

TEST_F(VelmarCalcParamsIni, SaveSkipsConstantParametersUnlessForced)
{
    struct Case {
        int action;
        bool force;
        bool written;
    } cases[] = {{0, false, true}, {1, false, true}, {2, false, false}, {2, true, true}, {0, true, true}};
    for (const Case& c : cases) {
        IniFile ini(path);
        UserTestTypeList list;
        list.Add(UserType("Резина", -1, 67, 0, 0, c.action));
        list.CurrIndex = 0;
        VelmarCalcParams params;
        params.GetSimpleCalcParams(&list)->BrDiscPntsNum.Text = "3";
        params.Save(&ini, &list, c.force);
        EXPECT_EQ(ini.ReadString("CalcParams Резина", "BrDiscPntsNum", "нет"), c.written ? "3" : "нет")
            << c.action << " " << c.force;
    }
}

TEST_F(VelmarCalcParamsIni, NoFileNoCurrentTypeOrNoNameTouchesNothing)
{
    // The section is named with an empty type name, which is what an unnamed type would map to.
    IniFile ini = IniWith("[CalcParams ]\nBrDiscPntsNum=5\n");
    VelmarCalcParams params;
    UserTestTypeList unnamed = VelmarTypes(67, "");
    params.GetSimpleCalcParams(&unnamed)->BrDiscPntsNum.Text = "3";
    params.Save(&ini, &unnamed, true);
    // With an empty type name, Save does not write, so the section keeps 5.
    EXPECT_EQ(ini.ReadString("CalcParams ", "BrDiscPntsNum", ""), "5");
    params.Load(&ini, &unnamed);
    // Load still clears the block that was set to "3", but it does not read the 5 from the section
    // named with an empty type name.
    EXPECT_EQ(params.GetSimpleCalcParams(&unnamed)->BrDiscPntsNum.Text, "");

    UserTestTypeList none = VelmarTypes(67, "Резина");
    none.CurrIndex = -1;
    params.Save(&ini, &none, true);
    params.Save(nullptr, &unnamed, true);
    params.Load(nullptr, &unnamed);
    params.LoadSection(nullptr, "CalcParams ", 67);
    params.SaveSection(nullptr, "CalcParams ", 67);
    params.CopySections(nullptr, &none, true, "CalcParams ", "CalcParamsCopy ");
    // After the calls with no file and with no current type, the file still has its one section
    // with its original value.
    EXPECT_EQ(ini.ReadSections().size(), 1u);
    EXPECT_EQ(ini.ReadSectionValues("CalcParams "), std::vector<std::string>{"BrDiscPntsNum=5"});
}

TEST_F(VelmarCalcParamsIni, CopiesAroundTheDialogHonourForceAndConstantParameters)
{
    // Three user test types: one with constant calculation parameters, one without a name.
    IniFile ini = IniWith("[CalcParams Растяжение]\nBrDiscPntsNum=1\nElongDet=0\nBreakWorkDet=1\nSkoToMax=0,5\n"
                          "[CalcParams Постоянный]\nBrDiscPntsNum=2\n"
                          "[CalcParams ]\nBrDiscPntsNum=3\n");
    UserTestTypeList list;
    list.Add(UserType("Растяжение", -1, 65));
    // The sixth argument, 2, marks this type's parameters as constant.
    list.Add(UserType("Постоянный", -1, 67, 0, 0, 2));
    list.Add(UserType("", -1, 74));
    list.CurrIndex = 0;
    VelmarCalcParams params;

    // Before the dialog: every named type's section to its copy, constant ones included.
    params.CopySections(&ini, &list, true, VelmarCalcParams::SectionPrefix, VelmarCalcParams::CopySectionPrefix);
    EXPECT_EQ(ini.ReadString("CalcParamsCopy Растяжение", "BreakWorkDet", ""), "1");
    EXPECT_EQ(ini.ReadString("CalcParamsCopy Растяжение", "SkoToMax", ""), "0,5");
    EXPECT_EQ(ini.ReadString("CalcParamsCopy Постоянный", "BrDiscPntsNum", ""), "2");
    // The unnamed type gets no copy section.
    EXPECT_FALSE(ini.SectionExists("CalcParamsCopy "));

    // The dialog edits the copies.
    ini.WriteString("CalcParamsCopy Растяжение", "BrDiscPntsNum", "9");
    ini.WriteString("CalcParamsCopy Постоянный", "BrDiscPntsNum", "8");

    // After OK: back without force, so the constant type keeps its section.
    params.CopySections(&ini, &list, false, VelmarCalcParams::CopySectionPrefix, VelmarCalcParams::SectionPrefix);
    EXPECT_EQ(ini.ReadString("CalcParams Растяжение", "BrDiscPntsNum", ""), "9");
    EXPECT_EQ(ini.ReadString("CalcParams Растяжение", "SkoToMax", ""), "0,5");
    EXPECT_EQ(ini.ReadString("CalcParams Постоянный", "BrDiscPntsNum", ""), "2");
    // The unnamed type's section is not copied back either.
    EXPECT_EQ(ini.ReadString("CalcParams ", "BrDiscPntsNum", ""), "3");
    // The container keeps the last values copied.
    EXPECT_EQ(params.GetTensionCalcParams(&list)->BrDiscPntsNum.Value, 9);
}

TEST_F(VelmarCalcParamsIni, AnOlderInstallationsWindows1251FileLoadsAndSavesBack)
{
    // The content is converted to Windows-1251 with CRLF line ends. The Cyrillic section name must
    // still match the UTF-8 type name.
    IniFile ini = IniWith(Utf8ToCp1251("[CalcParams Металлы. Растяжение]\r\nBrDiscPntsNum=3\r\nElongDet=2\r\n"
                                       "BreakWorkDet=1\r\nYieldPlasticOffset=0.2\r\nSkoToMax=0,5\r\nTangentDec=50\r\n"
                                       "IntervalWidth=10\r\nIntervalNum=100\r\n"));
    UserTestTypeList list = VelmarTypes(65, "Металлы. Растяжение");
    VelmarCalcParams params;
    params.Load(&ini, &list);
    const TensionCalcStrParams* block = params.GetTensionCalcParams(&list);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->Validate(), 0);
    EXPECT_EQ(block->YieldPlasticOffset.Text, "0.2");
    // A dot decimal separator is read here, just as the comma in "0,5" is read elsewhere.
    EXPECT_EQ(block->YieldPlasticOffset.Value, 0.2f);

    params.Save(&ini, &list, false);
    // UpdateFile writes the file to disk, so a fresh IniFile reads what Save produced.
    ASSERT_TRUE(ini.UpdateFile());
    IniFile reread(path);
    EXPECT_EQ(reread.ReadSection("CalcParams Металлы. Растяжение"),
              (std::vector<std::string>{"BrDiscPntsNum", "ElongDet", "BreakWorkDet", "YieldPlasticOffset", "SkoToMax",
                                        "TangentDec", "IntervalWidth", "IntervalNum"}));
    EXPECT_EQ(reread.ReadString("CalcParams Металлы. Растяжение", "YieldPlasticOffset", ""), "0.2");
}

// The GOST 4651 compression settings are kept between program starts under their own keys.
TEST_F(VelmarCalcParamsIni, TheGost4651CompressionSettingsAreKept)
{
    IniFile ini = IniWith("[CalcParams Сжатие ГОСТ 4651]\nBrDiscPntsNum=2\nElongDet=2\nYieldPlasticOffset=0,2\n"
                          "ed=25\nModuleGost9550=1\ne1=0,1\ne2=0,3\nSkoToMax=0,5\nTangentDec=50\n"
                          "IntervalWidth=10\nIntervalNum=100\n");
    // 20 and 25 are the two kind-13 indexes in the table. Each loads the same section into its own
    // block.
    for (int mi : {20, 25}) {
        SCOPED_TRACE(mi);
        VelmarCalcParams params;
        UserTestTypeList list = VelmarTypes(mi, "Сжатие ГОСТ 4651");
        params.Load(&ini, &list);
        const PlasticComprCalcStrParams* block = params.GetPlasticComprCalcParams(&list);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->Validate(), 0);
        EXPECT_EQ(block->BrDiscPntsNum.Value, 2);
        EXPECT_EQ(block->ElongDet, 2);
        EXPECT_TRUE(block->ModuleGost9550);
        EXPECT_FLOAT_EQ(block->Ed.Value, 25);
        EXPECT_FLOAT_EQ(block->e2.Value, 0.3f);
        EXPECT_EQ(block->IntervalNum.Value, 100);
        // SaveSection must reproduce the loaded section: the same keys with the same values.
        params.SaveSection(&ini, "Копия", mi);
        EXPECT_EQ(ini.ReadSectionValues("Копия"), ini.ReadSectionValues("CalcParams Сжатие ГОСТ 4651"));
    }
}
