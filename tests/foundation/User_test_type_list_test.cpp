/*
 * Covers UserTestTypeList, an ordered list of named test types kept in an ini file. A
 * [UserTestTypeList] section holds CurrIndex, Count and one numbered name per position, and each
 * type has its own [UserTestType <name>] section with its model index, template names and action
 * codes. Load clears the list, rebuilds the table of built-in types that pairs model indices with
 * test type ids, and skips empty and repeated names while mapping the stored current position onto
 * the entries it keeps. Names are trimmed on Add; IsNameTaken and AddDefaultTypes ignore letter
 * case, while the lookups compare exactly.
 */
#include "foundation/User_test_type_list.h"

#include <gtest/gtest.h>

#include "foundation/Ini_file.h"
#include "foundation/String_list.h"
#include "support/Temp_ini_test.h"

namespace {

// Named sets only a name and a model index; Names reads the list back through FillNames, the same
// route a caller uses.
class UserTestTypeListTest : public TempIniTest {
protected:
    static UserTestType3 Named(const std::string& name, int modelIndex = -1)
    {
        UserTestType3 type;
        type.Name = name;
        type.ModelIndex = modelIndex;
        return type;
    }

    static std::vector<std::string> Names(const UserTestTypeList& list)
    {
        StringList names;
        list.FillNames(&names);
        return names.Items();
    }
};

}

TEST_F(UserTestTypeListTest, MissingSectionGivesBuiltInTypesOnly)
{
    // The file at path holds no [UserTestTypeList] section, so Load must still drop the old entry
    // and reset CurrIndex to -1.
    IniFile ini(path);
    UserTestTypeList list;
    list.Add(Named("старый"));
    list.CurrIndex = 0;
    list.Load(ini);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.CurrIndex, -1);
    EXPECT_EQ(list.Current(), nullptr);
    struct Case { int modelIndex; int testTypeId; };
    // After Load the built-in table maps these model indices to these ids; 3 and -1 have no pair
    // and give -1.
    const Case cases[] = {{0, 8}, {1, 9}, {65, 40}, {66, 45}, {67, 29}, {26, 51}, {74, 89}, {3, -1}, {-1, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(list.TestTypeIdOfModelIndex(c.modelIndex), c.testTypeId) << c.modelIndex;
}

TEST_F(UserTestTypeListTest, CountIsClampedToTheLimit)
{
    struct Case { int stored; int loaded; };
    // Count is trusted over the numbered keys: above MaxCount it is cut to MaxCount and below zero
    // it becomes 0, although 1001 names are present; Count=3 reads only positions 0..2.
    const Case cases[] = {{2000, UserTestTypeList::MaxCount}, {-3, 0}, {3, 3}};
    for (const Case& c : cases) {
        std::string text = "[UserTestTypeList]\nCount=" + std::to_string(c.stored) + "\n";
        for (int i = 0; i < 1001; ++i)
            text += std::to_string(i) + "=T" + std::to_string(i) + "\n";
        IniFile ini = IniWith(text);
        UserTestTypeList list;
        list.Load(ini);
        EXPECT_EQ(list.Count(), c.loaded) << c.stored;
    }
}

TEST_F(UserTestTypeListTest, EmptyAndRepeatedNamesAreSkippedAndTheCurrentIndexFollowsItsEntry)
{
    // Position 1 is absent, so it reads as an empty name; position 2 repeats A exactly.
    const char* names = "[UserTestTypeList]\nCount=5\n0=A\n2=A\n3=B\n4=b\n";
    struct Case { int stored; int current; };
    // Stored position 3 ("B") is list position 1 once the empty and the repeated name are skipped;
    // "b" differs in letter case only and is kept.
    const Case cases[] = {{0, 0}, {1, -1}, {2, -1}, {3, 1}, {4, 2}, {-1, -1}};
    // A stored CurrIndex that points at a skipped entry, or is -1, must load as -1.
    for (const Case& c : cases) {
        IniFile ini = IniWith(std::string(names) + "CurrIndex=" + std::to_string(c.stored) + "\n");
        UserTestTypeList list;
        list.Load(ini);
        EXPECT_EQ(Names(list), (std::vector<std::string>{"A", "B", "b"}));
        EXPECT_EQ(list.CurrIndex, c.current) << c.stored;
    }
}

TEST_F(UserTestTypeListTest, TypeSectionsLoadWithDerivedIdsAndValidActions)
{
    // The section for Резина is written in lower case and is still found; action values 7 and -1
    // are out of range and load as 0, while 1 and 2 are kept.
    IniFile ini = IniWith("[UserTestTypeList]\nCurrIndex=1\nCount=2\n0=Сталь\n1=Резина\n"
                          "[UserTestType Сталь]\nUserTestType=65\nTemplateFileName=отчёт.rtf\n"
                          "SeriesTemplateFileName=серия.rtf\nDatFileNameSuffix=ст\n"
                          "TestParamsAction=1\nSpecimenParamsAction=2\nDescrParamsAction=7\n"
                          "CalcParamsAction=-1\nReturnParamsAction=2\nTestEndConditionsParamsAction=1\n"
                          "[usertesttype резина]\nUserTestType=3\n");
    UserTestTypeList list;
    list.Load(ini);
    ASSERT_EQ(list.Count(), 2);
    const UserTestType3* steel = list.At(0);
    // No TestTypeId key is stored: the id comes from UserTestType=65 through the built-in table.
    EXPECT_EQ(steel->TestTypeId, 40);
    EXPECT_EQ(steel->ModelIndex, 65);
    EXPECT_EQ(steel->TemplateFileName, "отчёт.rtf");
    EXPECT_EQ(steel->SeriesTemplateFileName, "серия.rtf");
    EXPECT_EQ(steel->DatFileNameSuffix, "ст");
    EXPECT_EQ(steel->TestParamsAction, 1);
    EXPECT_EQ(steel->SpecimenParamsAction, 2);
    EXPECT_EQ(steel->DescrParamsAction, 0);
    EXPECT_EQ(steel->CalcParamsAction, 0);
    EXPECT_EQ(steel->ReturnParamsAction, 2);
    EXPECT_EQ(steel->TestEndConditionsParamsAction, 1);
    EXPECT_EQ(list.CurrentTestTypeId(), -1); // "Резина" is based on model index 3: no built-in type
    EXPECT_EQ(list.CurrentModelIndex(), 3);
    EXPECT_EQ(list.Current()->Name, "Резина");
}

TEST_F(UserTestTypeListTest, SaveWritesPositionsAndSectionsAndLoadsBack)
{
    IniFile ini(path);
    UserTestTypeList list;
    list.BuildBuiltInTypes();
    UserTestType3 steel = Named("Сталь", 65);
    steel.TemplateFileName = "t.rtf";
    steel.CalcParamsAction = 2;
    list.Add(steel);
    // An unnamed entry keeps its list position 1, but Save writes no name key for it.
    list.Add(Named("", 0));
    list.Add(Named("Резина", 67));
    list.CurrIndex = 2;
    // Save must remove this key, because position 1 now holds the unnamed entry.
    ini.WriteString("UserTestTypeList", "1", "Удалённый"); // left from an earlier save
    list.Save(ini);
    // Count covers all three entries, including the unnamed one.
    EXPECT_EQ(ini.ReadSectionValues("UserTestTypeList"),
              (std::vector<std::string>{"CurrIndex=2", "Count=3", "0=Сталь", "2=Резина"}));
    // All ten keys are written, even those whose value is empty, such as SeriesTemplateFileName.
    EXPECT_EQ(ini.ReadSection("UserTestType Сталь"),
              (std::vector<std::string>{"UserTestType", "TemplateFileName", "SeriesTemplateFileName",
                                        "DatFileNameSuffix", "TestParamsAction", "SpecimenParamsAction",
                                        "DescrParamsAction", "CalcParamsAction", "ReturnParamsAction",
                                        "TestEndConditionsParamsAction"}));

    UserTestTypeList loaded;
    // Load skips the missing position 1, so the stored CurrIndex 2 lands on Резина, now at list
    // position 1.
    loaded.Load(ini);
    EXPECT_EQ(Names(loaded), (std::vector<std::string>{"Сталь", "Резина"}));
    EXPECT_EQ(loaded.Current()->Name, "Резина");
    // 29 is derived from model index 67 through the built-in table, not read from the file.
    EXPECT_EQ(loaded.Current()->TestTypeId, 29);
    EXPECT_EQ(loaded.At(0)->TemplateFileName, "t.rtf");
    EXPECT_EQ(loaded.At(0)->CalcParamsAction, 2);
}

// The file drops blanks at the ends of a name, so "Сталь 45" and "Сталь 45 " would share one
// section and one of the two types would be lost at the next start.
TEST_F(UserTestTypeListTest, NamesDifferingOnlyInBlanksAtTheirEndsAreOne)
{
    UserTestTypeList list;
    list.BuildBuiltInTypes();
    // Add trims blanks and tabs at both ends but leaves the inner blank.
    UserTestType3 steel = Named(" Сталь 45\t ", 65);
    steel.TemplateFileName = "сталь.rtf";
    list.Add(steel);
    EXPECT_EQ(list.At(0)->Name, "Сталь 45");
    struct Case { const char* name; bool taken; };
    // Names are trimmed and compared without letter case before the check; a doubled inner blank
    // or a split word makes a different name.
    const Case cases[] = {
        {"Сталь 45", true}, {"Сталь 45 ", true}, {"  сталь 45", true}, {"Сталь 45\t", true},
        {"Сталь  45", false}, {"Сталь 4 5", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(list.IsNameTaken(c.name), c.taken) << '"' << c.name << '"';

    IniFile ini(path);
    list.Save(ini);
    // The list is written to disk and read through a new IniFile, so the trimmed name must also
    // find its section in the file.
    ASSERT_TRUE(ini.UpdateFile());
    UserTestTypeList loaded;
    loaded.Load(IniFile(path));
    EXPECT_EQ(Names(loaded), std::vector<std::string>{"Сталь 45"});
    EXPECT_EQ(loaded.At(0)->TemplateFileName, "сталь.rtf");
}

TEST_F(UserTestTypeListTest, MovesAndDeleteLeaveTheCurrentIndex)
{
    UserTestTypeList list;
    for (const char* name : {"A", "B", "C"})
        list.Add(Named(name));
    list.CurrIndex = 1;
    struct Case { bool up; int index; bool moved; std::vector<std::string> order; };
    // MoveUp(i) swaps entry i with i-1 and MoveDown(i) with i+1; the first entry cannot go up, the
    // last cannot go down, and indices outside the list fail without changing the order.
    const Case cases[] = {
        {true, 0, false, {"A", "B", "C"}},  {false, 2, false, {"A", "B", "C"}},
        {true, 3, false, {"A", "B", "C"}},  {false, -1, false, {"A", "B", "C"}},
        {true, 2, true, {"A", "C", "B"}},   {false, 0, true, {"C", "A", "B"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.up ? list.MoveUp(c.index) : list.MoveDown(c.index), c.moved) << c.up << c.index;
        EXPECT_EQ(Names(list), c.order);
    }
    // Moves never touch CurrIndex, even though the entry it pointed to has moved.
    EXPECT_EQ(list.CurrIndex, 1);
    EXPECT_FALSE(list.Delete(3));
    EXPECT_FALSE(list.Delete(-1));
    // Deleting position 0 removes C; CurrIndex stays 1 and now names B.
    EXPECT_TRUE(list.Delete(0));
    EXPECT_EQ(Names(list), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(list.CurrIndex, 1);

    UserTestTypeList single;
    single.Add(Named("A"));
    // With a single entry there is nowhere to move in either direction.
    EXPECT_FALSE(single.MoveDown(0));
    EXPECT_FALSE(single.MoveUp(0));
}

TEST_F(UserTestTypeListTest, LookupsCompareNamesExactly)
{
    UserTestTypeList list;
    list.BuildBuiltInTypes();
    UserTestType3 a = Named("Сталь", 65);
    a.TestTypeId = 40;
    list.Add(a);
    // IndexOfName, ContainsName and FindByName match the stored text exactly, so another letter
    // case or a trailing blank misses.
    EXPECT_EQ(list.IndexOfName("Сталь"), 0);
    EXPECT_EQ(list.IndexOfName("сталь"), -1);
    EXPECT_TRUE(list.ContainsName("Сталь"));
    EXPECT_EQ(list.FindByName("Сталь "), nullptr);
    EXPECT_TRUE(list.ContainsTestTypeId(40));
    // ContainsTestTypeId looks only at list entries, so 8, known to the built-in table, is not
    // found.
    EXPECT_FALSE(list.ContainsTestTypeId(8));
    EXPECT_EQ(list.TestTypeIdAt(0), 40);
    // Index 1 is past the end, so the lookup gives -1.
    EXPECT_EQ(list.TestTypeIdAt(1), -1);
    EXPECT_EQ(list.ModelIndexAt(-1), -1);
    // No entry is current here, so there is no current id.
    EXPECT_EQ(list.CurrentTestTypeId(), -1);
    // A null target must be ignored without failing.
    list.FillNames(nullptr);
}

TEST_F(UserTestTypeListTest, DefaultTypesAddTheMissingStandardNames)
{
    UserTestTypeList list;
    list.BuildBuiltInTypes();
    list.Add(Named("Сжатие", 1));
    // AddDefaultTypes appends, after the existing entries and in a fixed order, each standard type
    // whose name is not yet taken; Сжатие is already present, so it is not added again.
    list.AddDefaultTypes();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Сжатие", "Растяжение", "Металлы. Растяжение. ГОСТ 1497",
                                                     "Пластмассы. Растяжение. ГОСТ 11262",
                                                     "Резина. Растяжение. ГОСТ 270", "Пластмассы. Изгиб. ГОСТ 4648",
                                                     "Плиты древесноволокнистые. Изгиб. ГОСТ 19592"}));
    const UserTestType3* metals = list.At(2);
    // An added standard type carries its model index, the id derived from it and preset actions,
    // but no template.
    EXPECT_EQ(metals->TestTypeId, 40);
    EXPECT_EQ(metals->ModelIndex, 65);
    EXPECT_EQ(metals->TestParamsAction, 1);
    EXPECT_EQ(metals->TestEndConditionsParamsAction, 1);
    EXPECT_TRUE(metals->TemplateFileName.empty());

    UserTestTypeList custom;
    custom.AddBuiltIn({8, -1}); // no model index: the pair's position stands in
    custom.AddBuiltIn({9, -1});
    // With only ids 8 and 9 in the built-in table, only the two standard types built on them are
    // added.
    custom.AddDefaultTypes();
    EXPECT_EQ(Names(custom), (std::vector<std::string>{"Растяжение", "Сжатие"}));
    // Сжатие gets model index 1, the position of its pair {9, -1}.
    EXPECT_EQ(custom.At(1)->ModelIndex, 1);
}

// The per-type sections ignore letter case, so names that differ only in it are one name.
TEST_F(UserTestTypeListTest, NamesDifferingOnlyInLetterCaseAreTaken)
{
    UserTestTypeList list;
    list.Add(Named("Сталь Ё"));
    list.Add(Named("Steel"));
    struct Case { const char* name; bool taken; };
    // Ё and Е stay distinct, as do the Latin C and the Cyrillic С, and an empty name is never
    // taken.
    const Case cases[] = {
        {"Сталь Ё", true}, {"сталь ё", true}, {"СТАЛЬ Ё", true}, {"STEEL", true},
        {"Сталь Е", false}, {"Cталь Ё", false} /* Latin C */, {"Сталь", false}, {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(list.IsNameTaken(c.name), c.taken) << c.name;
    EXPECT_FALSE(list.ContainsName("сталь ё")); // lookups stay exact

    IniFile ini = IniWith("[UserTestTypeList]\nCurrIndex=1\nCount=3\n0=Сталь\n1=СТАЛЬ\n2=Резина\n"
                          "[UserTestType Сталь]\nUserTestType=65\n");
    // A file that holds such a pair already loads as it is: nothing of the operator's is lost.
    list.Load(ini);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Сталь", "СТАЛЬ", "Резина"}));
    // The stored current position 1 still names СТАЛЬ because nothing was skipped.
    EXPECT_EQ(list.CurrIndex, 1);

    // BuildBuiltInTypes also empties the list, so the three loaded names are gone before the next
    // Add.
    list.BuildBuiltInTypes();
    // The defaults check names without letter case too, so растяжение and СЖАТИЕ keep Растяжение
    // and Сжатие from being added.
    list.Add(Named("растяжение", 0));
    list.Add(Named("СЖАТИЕ", 1));
    list.AddDefaultTypes();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"растяжение", "СЖАТИЕ", "Металлы. Растяжение. ГОСТ 1497",
                                                     "Пластмассы. Растяжение. ГОСТ 11262",
                                                     "Резина. Растяжение. ГОСТ 270", "Пластмассы. Изгиб. ГОСТ 4648",
                                                     "Плиты древесноволокнистые. Изгиб. ГОСТ 19592"}));
}
