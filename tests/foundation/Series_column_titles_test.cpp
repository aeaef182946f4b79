/*
 * Checks the column titles of the results grid. CommonColumnTitle gives one of 29 shared titles by
 * index. AppendTypeColumnTitles appends the list for a test type id to a StringList, using two
 * default titles for ids without a layout. When directions are separate, it doubles some result
 * columns into along and across ones. It fills unit names from either a TestResultUnits or a
 * ColumnTitleUnits built for that id. The helpers build fresh lists, compare them column by column
 * and check that each title is well-formed UTF-8 with \r\n breaks.
 */
#include "foundation/Series_column_titles.h"

#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <set>
#include <utility>
#include <string>
#include <vector>

namespace {

// Builds a fresh list, so the result holds only this id's titles; a default TestResultUnits gives
// the constructed unit names.
StringList Titles(int testTypeId, bool separateSpDir = false, const TestResultUnits& units = TestResultUnits())
{
    StringList titles;
    AppendTypeColumnTitles(titles, testTypeId, separateSpDir, units);
    return titles;
}

// Same, but with a ColumnTitleUnits, so a test can change one unit field of a record directly.
StringList Titles(int testTypeId, const ColumnTitleUnits& units, bool separateSpDir = false)
{
    StringList titles;
    AppendTypeColumnTitles(titles, testTypeId, separateSpDir, units);
    return titles;
}

bool EndsWith(const std::string& text, const std::string& end)
{
    // Checking the sizes first keeps text.size() - end.size() from wrapping below zero; an empty
    // end always matches.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::set<int> ChangedColumns(const StringList& before, const StringList& after)
{
    // Compares only up to the shorter list, so a difference in length is not reported; callers
    // check Count separately.
    std::set<int> changed;
    for (int i = 0; i < before.Count() && i < after.Count(); ++i)
        if (before[i] != after[i])
            changed.insert(i);
    return changed;
}

// The ids whose grid has a layout of its own, and so a title list of its own.
bool HasOwnList(int id)
{
    // Ids outside these ranges, such as 11, 13, 18 to 20 and 65 to 70, fall back to the default
    // titles; the counts test keeps this rule and its table in step for 0 to 114.
    return id == 0 || (id >= 8 && id <= 10) || id == 12 || (id >= 14 && id <= 17) || (id >= 21 && id <= 64)
        || (id >= 71 && id <= 114);
}

// The two titles appended for any id without a layout.
const StringList DefaultTitles{"№ испытания", "№\r\nобразца"};

// A title is valid UTF-8, breaks its lines only with "\r\n" and neither starts nor ends with a break.
bool IsWellFormed(const std::string& title)
{
    // Walks one UTF-8 sequence at a time, and the lead byte gives its length: 0xC2 of "°" has top
    // bits 110, so its length is 2. A lead of the form 10xxxxxx or 11111xxx gives 0 and fails.
    for (std::size_t i = 0; i < title.size();) {
        const auto c = static_cast<unsigned char>(title[i]);
        const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // A sequence that runs past the end is cut short and rejected.
        if (length == 0 || i + length > title.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(title[i + k]) >> 6) != 0x2)
                return false;
        // CR and LF are single bytes, so they are only ever seen as leads; each CR must be
        // followed by LF and each LF preceded by CR, which rejects a lone "\n" or "\r".
        if (c == '\r' && (i + 1 >= title.size() || title[i + 1] != '\n'))
            return false;
        if (c == '\n' && (i == 0 || title[i - 1] != '\r'))
            return false;
        i += length;
    }
    // rfind at position 0 looks only for a leading break.
    return title.rfind("\r\n", 0) != 0 && !EndsWith(title, "\r\n");
}

TEST(CommonColumnTitle, GivesTheTwentyNineTitlesAndNothingOutsideThem)
{
    const std::vector<std::string> expected = {
        "Вид испытания",
        "Схема\r\nиспытания",
        "№ испытания",
        "№\r\nобразца",
        "№\r\nсерии",
        "Марки-\r\nровка\r\nобразца",
        "Тип\r\nобразца",
        "Материал",
        "Марка\r\nматериала",
        "Наименование\r\nпродукции",
        "№\r\nмашины",
        "Оператор",
        "Начало\r\nиспытания",
        "Окончание\r\nиспытания",
        "Продолжи-\r\nтельность\r\nиспытания",
        "Рабочая\r\nскорость,\r\nмм/мин",
        "Зажимная\r\nдлина, мм",
        "Темпера-\r\nтура, °C",
        "Среда\r\nиспытания",
        "Описание\r\nсреды",
        "Имя файла\r\nдиаграммы\r\nиспытания",
        "Заказчик",
        "№\r\nзаказа",
        "Название\r\nиспытания",
        "Норматив.\r\nдокумент",
        "Примечание",
        "Заключение",
        "Направление\r\nобразца",
        "Положение\r\nобразца",
    };
    // Indices 0 to 28 give the titles in exactly this order.
    for (int i = 0; i < static_cast<int>(expected.size()); ++i)
        EXPECT_EQ(CommonColumnTitle(i), expected[static_cast<std::size_t>(i)]) << "common title " << i;
    // Any index outside 0 to 28, including the int extremes, gives an empty title.
    for (int i : {-1, 29, 100, INT_MIN, INT_MAX})
        EXPECT_EQ(CommonColumnTitle(i), "") << "index " << i;
}

TEST(CommonColumnTitle, TheWorkingSpeedKeepsMillimetresPerMinuteWhateverTheUnits)
{
    TestResultUnits units;
    units.ApplyUnits({4, 4});
    EXPECT_EQ(CommonColumnTitle(15), "Рабочая\r\nскорость,\r\nмм/мин");
    // Column 22 of id 8 keeps the same working speed title even after ApplyUnits changes the
    // units, so it must not take them.
    EXPECT_EQ(Titles(8, false, units)[22], "Рабочая\r\nскорость,\r\nмм/мин");
}

TEST(AppendTypeColumnTitles, IdsWithoutALayoutGetTheTwoDefaultTitles)
{
    // Runs past both ends of the used ids and across the gaps HasOwnList leaves, with both values
    // of the flag.
    for (int id = -3; id <= 120; ++id) {
        if (HasOwnList(id))
            continue;
        for (bool separate : {false, true})
            EXPECT_EQ(Titles(id, separate), DefaultTitles) << "id " << id << " separate " << separate;
    }
    EXPECT_EQ(Titles(INT_MIN), DefaultTitles);
    EXPECT_EQ(Titles(INT_MAX), DefaultTitles);
}

TEST(AppendTypeColumnTitles, EveryListHasTheColumnCountOfItsLayout)
{
    struct Count {
        int Id;
        int Plain;
        int Separate;
    };
    // Plain and Separate differ only for ids 0 and 23: 11 + 7 = 18 from doubling columns 3 to 9,
    // and 12 + 6 = 18 from doubling columns 5 to 10.
    const Count counts[] = {
        {0, 11, 18},  {8, 27, 27},  {9, 9, 9},    {10, 21, 21}, {12, 10, 10}, {14, 7, 7},   {15, 9, 9},
        {16, 5, 5},   {17, 6, 6},   {21, 7, 7},   {22, 4, 4},   {23, 12, 18}, {24, 5, 5},   {25, 6, 6},
        {26, 5, 5},   {27, 7, 7},   {28, 6, 6},   {29, 11, 11}, {30, 5, 5},   {31, 6, 6},   {32, 6, 6},
        {33, 6, 6},   {34, 7, 7},   {35, 10, 10}, {36, 13, 13}, {37, 15, 15}, {38, 21, 21}, {39, 15, 15},
        {40, 23, 23}, {41, 9, 9},   {42, 20, 20}, {43, 25, 25}, {44, 20, 20}, {45, 20, 20}, {46, 23, 23},
        {47, 6, 6},   {48, 5, 5},   {49, 15, 15}, {50, 18, 18}, {51, 29, 29}, {52, 15, 15}, {53, 10, 10},
        {54, 9, 9},   {55, 21, 21}, {56, 21, 21}, {57, 15, 15}, {58, 6, 6},   {59, 9, 9},   {60, 9, 9},
        {61, 9, 9},   {62, 9, 9},   {63, 12, 12}, {64, 10, 10}, {71, 12, 12}, {72, 13, 13}, {73, 7, 7},
        {74, 10, 10}, {75, 14, 14}, {76, 9, 9},   {77, 8, 8},   {78, 7, 7},   {79, 8, 8},   {80, 15, 15},
        {81, 13, 13}, {82, 23, 23}, {83, 10, 10}, {84, 13, 13}, {85, 11, 11}, {86, 20, 20}, {87, 10, 10},
        {88, 9, 9},   {89, 12, 12}, {90, 20, 20}, {91, 10, 10}, {92, 8, 8},   {93, 11, 11}, {94, 13, 13},
        {95, 14, 14}, {96, 21, 21}, {97, 21, 21}, {98, 9, 9},   {99, 7, 7},   {100, 9, 9},  {101, 7, 7},
        {102, 7, 7},  {103, 14, 14}, {104, 10, 10}, {105, 9, 9}, {106, 7, 7}, {107, 9, 9},  {108, 8, 8},
        {109, 12, 12}, {110, 9, 9}, {111, 9, 9},  {112, 7, 7},  {113, 14, 14}, {114, 9, 9},
    };
    std::set<int> listed;
    for (const Count& c : counts) {
        listed.insert(c.Id);
        EXPECT_EQ(Titles(c.Id, false).Count(), c.Plain) << "id " << c.Id;
        EXPECT_EQ(Titles(c.Id, true).Count(), c.Separate) << "id " << c.Id;
    }
    // Every id from 0 to 114 must be in the table exactly when HasOwnList gives it a layout, so a
    // new layout needs both updated.
    for (int id = 0; id <= 114; ++id)
        EXPECT_EQ(listed.count(id) == 1, HasOwnList(id)) << "id " << id;
}

TEST(AppendTypeColumnTitles, AppendsBehindWhatTheListHolds)
{
    StringList titles{"kept"};
    // Id 22 has four titles, which land after the existing entry, giving a count of 5.
    AppendTypeColumnTitles(titles, 22, false, TestResultUnits());
    ASSERT_EQ(titles.Count(), 5);
    EXPECT_EQ(titles[0], "kept");
    EXPECT_EQ(titles[1], "№ испытания");
    EXPECT_EQ(titles[4], "Имя файла\r\nдиаграммы\r\nиспытания");

    // Id 5 has no layout, so the two default titles follow, 5 + 2 = 7, with the second at index 6.
    AppendTypeColumnTitles(titles, 5, false, TestResultUnits());
    EXPECT_EQ(titles.Count(), 7);
    EXPECT_EQ(titles[6], "№\r\nобразца");
}

TEST(AppendTypeColumnTitles, EveryTitleIsWellFormedAndOnlyTheUntitledColumnsAreEmpty)
{
    const TestResultUnits constructed;
    TestResultUnits applied;
    applied.ApplyUnits({4, 5});
    // Both the constructed units and units changed by ApplyUnits must give well-formed titles for
    // every id and both flag values.
    for (const TestResultUnits* units : std::initializer_list<const TestResultUnits*>{&constructed, &applied}) {
        for (int id = 0; id <= 114; ++id) {
            for (bool separate : {false, true}) {
                const StringList titles = Titles(id, separate, *units);
                for (int column = 0; column < titles.Count(); ++column) {
                    // Only columns 2, 5 and 7 of id 15 have no title; every other title must be
                    // non-empty.
                    const bool untitled = id == 15 && (column == 2 || column == 5 || column == 7);
                    EXPECT_EQ(titles[column].empty(), untitled) << "id " << id << " column " << column;
                    EXPECT_TRUE(IsWellFormed(titles[column])) << "id " << id << " column " << column;
                }
            }
        }
    }
}

TEST(AppendTypeColumnTitles, TheConstructedUnitsGiveTheirNames)
{
    struct Case {
        int Id;
        int Column;
        std::string Title;
    };
    // Exact titles from default units, covering symbols and unit names across many records.
    const Case cases[] = {
        {8, 3, "Максимальное\r\nусилие Pmax, Н"},
        {8, 20, "Максимальная\r\nнагрузка\r\nна ширину\r\namax, Н/мм"},
        {23, 4, "Поверхностная\r\nплотность\r\nполотна M, г/м²"},
        {23, 6, "Разрывная\r\nнагрузка на\r\nширину αр, кН/м"},
        {23, 9, "Работа\r\nразрыва\r\nR, Н·см"},
        {25, 4, "Прочность при\r\nрасслаивании\r\nP0, сН/см"},
        {27, 4, "Прочность закрепления\r\nпучка волокон Pп, сН"},
        {32, 4, "Прочность связи\r\nпри расслоении,\r\nН/мм"},
        {34, 4, "Антиадгезионное\r\nусилие\r\nотслаивания, Н/м"},
        {35, 7, "Разрывная\r\nдлина Lв, км"},
        {35, 8, "Индекс\r\nпрочности при\r\nрастяжении I, Н·м/г"},
        {36, 7, "Работа E, мДж"},
        {37, 12, "Показатель жесткости\r\nпри растяжении\r\nEw, МН·м/кг"},
        {38, 5, "Разрушающий\r\nконсольный\r\nмомент Mf, Н·м"},
        {38, 6, "Критический коэф.\r\nинтенсивности\r\nнапряжений\r\nKQразр, МПа·√м"},
        {38, 8, "Работа\r\nразрушения\r\nWразр, Дж"},
        {41, 5, "Диаметр\r\nобразца d, мм"},
        {47, 4, "Деформация\r\nамортизаторов при\r\nмакс. нагрузке\r\nΔl, мм"},
        {55, 8, "Медиана пиков\r\nпрочности связи\r\nв интервале\r\nрасслоения\r\nRмед, Н/мм"},
        {64, 4, "Прочность\r\nсклеивания\r\nT, Н/мм²"},
        {72, 4, "Прочность\r\nсвязи при\r\nотслаивании\r\nF, Н/м"},
        {74, 4, "Удельная\r\nразрывная\r\nнагрузка\r\nPу, мН/текс"},
        {80, 4, "Удельное\r\nсопротивление\r\nразрыву\r\nFуд, кН/м"},
        {80, 5, "Индекс\r\nпрочности при\r\nрастяжении\r\nIF, Н·м/г"},
        {80, 7, "Разрывная\r\nдлина\r\nL, м"},
        {85, 6, "Средняя\r\nпрочность связи\r\nв расчетном\r\nинтервале\r\nσср, Н/мм"},
        {93, 6, "Средняя\r\nпрочность связи\r\nв расчетном\r\nинтервале\r\nσср, Н/м"},
        {86, 5, "Максимальная\r\nразрушающая\r\nнагрузка\r\nPmax, Н"},
        {86, 8, "Модуль\r\nупругости\r\nпри изгибе\r\nEm, МПа"},
        {92, 4, "Временное\r\nсопротивление\r\nразрыву\r\nσв, Н/мм²"},
        {94, 4, "Предел\r\nпрочности\r\nRm, Н/мм²"},
        {106, 4, "Прочность на сдвиг\r\nклеевого соединения\r\nr, Н/м"},
        {111, 4, "Антиадгезионное\r\nусилие\r\nотслаивания\r\nA, Н/см"},
        {113, 8, "Угловой\r\nкоэффициент\r\nпрямой\r\nk, Н/мм"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Titles(c.Id)[c.Column], c.Title) << "id " << c.Id << " column " << c.Column;
}

void ChangeEveryTypeUnit(ColumnTitleUnits& u)
{
    // Sets every unit of the shared Type record at once, for a list that must follow none of them.
    u.Type.Force.Unit = 3;
    u.Type.Strength.Unit = 0;
    u.Type.Length.Unit = 1;
    u.Type.Length2.Unit = 1;
    u.Type.LinearForce.Unit = 1;
    u.Type.Strength2.Unit = 0;
}

// Changing one unit of the record changes exactly the titles that read it.
struct SourceCase {
    // Names the instance; the name generator uses it, so each must be unique and made of letters
    // and digits.
    const char* Source;
    int Id;
    // Edits one unit field of the copy.
    void (*Change)(ColumnTitleUnits&);
    // The suffix that each changed title must end with.
    std::string NewName;
    // Indices whose titles must change; an empty set means the list does not read that field.
    std::set<int> Columns;
};

void PrintTo(const SourceCase& c, std::ostream* os) { *os << c.Source << ", id " << c.Id << ", \"" << c.NewName << '"'; }

class UnitSource : public testing::TestWithParam<SourceCase> {};

TEST_P(UnitSource, ChangesExactlyTheTitlesThatReadIt)
{
    const SourceCase& c = GetParam();
    // Built for this id from default units, so the baseline carries the constructed names.
    const ColumnTitleUnits constructed(TestResultUnits(), c.Id);
    ColumnTitleUnits changed = constructed;
    c.Change(changed);

    const StringList before = Titles(c.Id, constructed);
    const StringList after = Titles(c.Id, changed);
    // Checked first because ChangedColumns ignores a difference in length.
    ASSERT_EQ(after.Count(), before.Count());
    EXPECT_EQ(ChangedColumns(before, after), c.Columns);
    // With an empty Columns set nothing is checked here, so the empty NewName in those rows is
    // never used.
    for (int column : c.Columns)
        EXPECT_TRUE(EndsWith(after[column], c.NewName)) << after[column];
}

// Rows named TypeForceOf change the shared Type force yet expect no change, so those lists do not
// read that unit. DelaminationLinearForceOwnLine shows that id 32 puts its unit on a line of its
// own after the comma. FixedSlopeUnit shows that the slope of id 113 ignores the force-per-length
// unit.
const SourceCase SourceCases[] = {
    {"Force", 8, [](ColumnTitleUnits& u) { u.Type.Force.Unit = 4; }, ", кгс", {3, 5, 7, 9, 16}},
    {"Strength", 8, [](ColumnTitleUnits& u) { u.Type.Strength.Unit = 0; }, ", Па", {4, 6, 8, 10, 17}},
    {"Length", 8, [](ColumnTitleUnits& u) { u.Type.Length.Unit = 1; }, ", см", {11, 18}},
    {"LinearForce", 8, [](ColumnTitleUnits& u) { u.Type.LinearForce.Unit = 1; }, ", Н/см", {20, 21}},
    {"Modulus", 8, [](ColumnTitleUnits& u) { u.Type.Strength2.Unit = 3; }, ", ГПа", {15}},
    {"Diameter", 41, [](ColumnTitleUnits& u) { u.Type.Length2.Unit = 1; }, ", см", {5}},
    {"TypeForceOfNonwovens", 23, [](ColumnTitleUnits& u) { u.Type.Force.Unit = 3; }, "", {}},
    {"BreakLoadPerWidth", 23, [](ColumnTitleUnits& u) { u.BreakLoadPerWidth.Unit = 0; }, ", Н/мм", {6}},
    {"WorkOfRupture", 23, [](ColumnTitleUnits& u) { u.WorkOfRupture.Unit = 4; }, ", Дж", {9}},
    {"SurfaceDensity", 23, [](ColumnTitleUnits& u) { u.SurfaceDensity = "кг/м²"; }, " M, кг/м²", {4}},
    {"DelaminationForce", 25, [](ColumnTitleUnits& u) { u.Delamination.Force.Unit = 3; }, ", кН", {3}},
    {"DelaminationLinearForce", 25, [](ColumnTitleUnits& u) { u.Delamination.LinearForce.Unit = 0; }, ", Н/мм", {4}},
    {"DelaminationLinearForceOwnLine", 32, [](ColumnTitleUnits& u) { u.Delamination.LinearForce.Unit = 2; },
     ",\r\nН/м", {4}},
    {"TypeForceOfDelamination", 32, [](ColumnTitleUnits& u) { u.Type.Force.Unit = 3; }, "", {}},
    {"BundleFixingForce", 27, [](ColumnTitleUnits& u) { u.BundleFixingForce.Unit = 0; }, ", Н", {4}},
    {"FiberFixingForce", 27, [](ColumnTitleUnits& u) { u.FiberFixingForce.Unit = 0; }, ", Н", {5}},
    {"RubberForce", 29, [](ColumnTitleUnits& u) { u.RubberTension.Force.Unit = 3; }, ", кН", {2}},
    {"RubberStrength", 29, [](ColumnTitleUnits& u) { u.RubberTension.Strength.Unit = 6; }, ", Н/мм²", {3, 4}},
    {"RubberLength", 29, [](ColumnTitleUnits& u) { u.RubberTension.Length.Unit = 1; }, ", см", {5}},
    {"TypeForceOfRubber", 29, [](ColumnTitleUnits& u) { u.Type.Force.Unit = 3; }, "", {}},
    {"BeltForce", 31, [](ColumnTitleUnits& u) { u.BeltElongation.Force.Unit = 3; }, ", кН", {2}},
    {"BeltLength", 31, [](ColumnTitleUnits& u) { u.BeltElongation.Length.Unit = 1; }, ", см", {3}},
    {"TypeForceOfBelt", 31, [](ColumnTitleUnits& u) { u.Type.Force.Unit = 3; }, "", {}},
    {"Iso1Force", 35, [](ColumnTitleUnits& u) { u.Iso1924_1.Force.Unit = 3; }, ", кН", {2}},
    {"Iso1Elongation", 35, [](ColumnTitleUnits& u) { u.Iso1924_1.Length.Unit = 1; }, ", см", {3}},
    {"Iso1TensileStrength", 35, [](ColumnTitleUnits& u) { u.Iso1924_1.LinearForce.Unit = 0; }, ", Н/мм", {5}},
    {"Iso1Strength", 35, [](ColumnTitleUnits& u) { u.Iso1924_1.Strength.Unit = 6; }, ", Н/мм²", {6}},
    {"Iso1BreakingLength", 35, [](ColumnTitleUnits& u) { u.Iso1924_1.BreakingLength.Unit = 2; }, ", м", {7}},
    {"Iso1TensileIndex", 35, [](ColumnTitleUnits& u) { u.Iso1924_1.TensileIndex.Unit = "кН·м/кг"; }, ", кН·м/кг",
     {8}},
    {"Iso2Force", 36, [](ColumnTitleUnits& u) { u.Iso1924_2.Force.Unit = 3; }, ", кН", {2}},
    {"Iso2Elongation", 36, [](ColumnTitleUnits& u) { u.Iso1924_2.Length.Unit = 1; }, ", см", {3}},
    {"Iso2TensileStrength", 36, [](ColumnTitleUnits& u) { u.Iso1924_2.LinearForce.Unit = 0; }, ", Н/мм", {5}},
    {"Iso2TensileIndex", 36, [](ColumnTitleUnits& u) { u.Iso1924_2.TensileIndex.Unit = "x"; }, ", x", {6}},
    {"Iso2Work", 36, [](ColumnTitleUnits& u) { u.Iso1924_2.Work.Unit = 4; }, ", Дж", {7}},
    {"Iso2EnergyAbsorption", 36, [](ColumnTitleUnits& u) { u.Iso1924_2.EnergyAbsorption.Unit = "x"; }, ", x", {8}},
    {"Iso2EnergyAbsorptionIndex", 36, [](ColumnTitleUnits& u) { u.Iso1924_2.EnergyAbsorptionIndex.Unit = "x"; },
     ", x", {9}},
    {"Iso2Slope", 36, [](ColumnTitleUnits& u) { u.Iso1924_2.Slope.Unit = 3; }, ", кН/м", {10}},
    {"Iso2Modulus", 36, [](ColumnTitleUnits& u) { u.Iso1924_2.Modulus.Unit = 3; }, ", ГПа", {11}},
    {"Iso3Force", 37, [](ColumnTitleUnits& u) { u.Iso1924_3.Force.Unit = 3; }, ", кН", {2}},
    {"Iso3Elongation", 37, [](ColumnTitleUnits& u) { u.Iso1924_3.Length.Unit = 1; }, ", см", {3}},
    {"Iso3TensileStrength", 37, [](ColumnTitleUnits& u) { u.Iso1924_3.LinearForce.Unit = 0; }, ", Н/мм", {5}},
    {"Iso3TensileIndex", 37, [](ColumnTitleUnits& u) { u.Iso1924_3.TensileIndex.Unit = "x"; }, ", x", {6}},
    {"Iso3Work", 37, [](ColumnTitleUnits& u) { u.Iso1924_3.Work.Unit = 4; }, ", Дж", {7}},
    {"Iso3EnergyAbsorption", 37, [](ColumnTitleUnits& u) { u.Iso1924_3.EnergyAbsorption.Unit = "x"; }, ", x", {8}},
    {"Iso3EnergyAbsorptionIndex", 37, [](ColumnTitleUnits& u) { u.Iso1924_3.EnergyAbsorptionIndex.Unit = "x"; },
     ", x", {9}},
    {"Iso3Slope", 37, [](ColumnTitleUnits& u) { u.Iso1924_3.Slope.Unit = 3; }, ", кН/м", {10}},
    {"Iso3Stiffness", 37, [](ColumnTitleUnits& u) { u.Iso1924_3.Stiffness.Unit = 0; }, ", Н/мм", {11}},
    {"Iso3StiffnessIndex", 37, [](ColumnTitleUnits& u) { u.Iso1924_3.StiffnessIndex.Unit = "x"; }, ", x", {12}},
    {"Iso3Modulus", 37, [](ColumnTitleUnits& u) { u.Iso1924_3.Modulus.Unit = 3; }, ", ГПа", {13}},
    {"CrackedBeamForce", 38, [](ColumnTitleUnits& u) { u.CrackedBeam.Common.Force.Unit = 3; }, ", кН", {3, 4}},
    {"CrackedBeamMoment", 38, [](ColumnTitleUnits& u) { u.CrackedBeam.Moment.Unit = 0; }, ", Н·мм", {5}},
    {"CrackedBeamStressIntensity", 38, [](ColumnTitleUnits& u) { u.CrackedBeam.StressIntensityFactor.Unit = "x"; },
     ", x", {6}},
    {"CrackedBeamStrength", 38, [](ColumnTitleUnits& u) { u.CrackedBeam.Common.Strength.Unit = 0; }, ", Па", {7}},
    {"CrackedBeamFractureWork", 38, [](ColumnTitleUnits& u) { u.CrackedBeam.FractureWork.Unit = 0; }, ", Н·мм", {8}},
    {"CrackedBeamLength", 38, [](ColumnTitleUnits& u) { u.CrackedBeam.Common.Length.Unit = 1; }, ", см",
     {16, 17, 18, 19}},
    {"TypeForceOfCrackedBeam", 38, [](ColumnTitleUnits& u) { u.Type.Force.Unit = 3; }, "", {}},
    {"DefaultDescriptorForce", 47, [](ColumnTitleUnits& u) { u.Type.Force.Unit = 3; }, ", кН", {3}},
    // The bond strengths take the force-per-length unit whatever their symbol.
    {"SeparationForce", 55, [](ColumnTitleUnits& u) { u.Type.Force.Unit = 3; }, ", кН", {7, 9, 11, 13, 15}},
    {"SeparationBondStrength", 55, [](ColumnTitleUnits& u) { u.Type.LinearForce.Unit = 1; }, ", Н/см",
     {8, 10, 12, 14, 16}},
    {"SeparationStrength", 55, [](ColumnTitleUnits& u) { u.Type.Strength.Unit = 0; }, "", {}},
    {"SeparationLength", 55, [](ColumnTitleUnits& u) { u.Type.Length.Unit = 1; }, ", см", {6, 18}},
    {"TearForce", 56, [](ColumnTitleUnits& u) { u.Type.Force.Unit = 3; }, ", кН", {7, 9, 11, 13, 15}},
    {"TearResistance", 56, [](ColumnTitleUnits& u) { u.Type.LinearForce.Unit = 1; }, ", Н/см", {8, 10, 12, 14, 16}},
    {"PeelForce", 57, [](ColumnTitleUnits& u) { u.Type.Force.Unit = 3; }, ", кН", {3, 5, 6, 7}},
    {"PeelBondStrength", 57, [](ColumnTitleUnits& u) { u.Type.LinearForce.Unit = 1; }, ", Н/см", {4, 8}},
    {"PeelStrength", 57, [](ColumnTitleUnits& u) { u.Type.Strength.Unit = 0; }, "", {}},
    {"PeelLength", 57, [](ColumnTitleUnits& u) { u.Type.Length.Unit = 1; }, ", см", {13}},
    {"BendingModulus", 51, [](ColumnTitleUnits& u) { u.Type.Strength2.Unit = 3; }, ", ГПа", {23}},
    {"FiberForce", 75, [](ColumnTitleUnits& u) { u.FiberTension.Force.Unit = 1; }, ", сН", {3, 7}},
    {"FiberLinearDensity", 75, [](ColumnTitleUnits& u) { u.FiberTension.LinearDensity.Unit = 0; }, ", Н/текс",
     {4, 8}},
    {"FiberLength", 75, [](ColumnTitleUnits& u) { u.FiberTension.Length.Unit = 1; }, ", см", {5, 9}},
    {"TypeForceOfFiber", 74, [](ColumnTitleUnits& u) { u.Type.Force.Unit = 3; }, "", {}},
    {"Iso1ForceOfPaper", 80, [](ColumnTitleUnits& u) { u.Iso1924_1.Force.Unit = 3; }, ", кН", {3}},
    {"Iso1TensileStrengthOfPaper", 80, [](ColumnTitleUnits& u) { u.Iso1924_1.LinearForce.Unit = 0; }, ", Н/мм",
     {4}},
    {"Iso1TensileIndexOfPaper", 80, [](ColumnTitleUnits& u) { u.Iso1924_1.TensileIndex.Unit = "x"; }, ", x", {5}},
    {"Iso1StrengthOfPaper", 80, [](ColumnTitleUnits& u) { u.Iso1924_1.Strength.Unit = 6; }, ", Н/мм²", {6}},
    {"Iso1BreakingLengthOfPaper", 80, [](ColumnTitleUnits& u) { u.Iso1924_1.BreakingLength.Unit = 3; }, ", км",
     {7}},
    {"Iso1ElongationOfPaper", 80, [](ColumnTitleUnits& u) { u.Iso1924_1.Length.Unit = 1; }, ", см", {8}},
    {"TypeForceOfPaper", 80, [](ColumnTitleUnits& u) { u.Type.Force.Unit = 3; }, "", {}},
    {"SpringForce", 96, [](ColumnTitleUnits& u) { u.Type.Force.Unit = 3; }, ", кН", {5, 8, 11, 14, 17}},
    {"SpringLength", 96, [](ColumnTitleUnits& u) { u.Type.Length.Unit = 1; }, ", см",
     {6, 7, 9, 10, 12, 13, 15, 16, 18, 19}},
    {"NoUnitAtAll", 112, ChangeEveryTypeUnit, "", {}},
    {"FixedSlopeUnit", 113, [](ColumnTitleUnits& u) { u.Type.LinearForce.Unit = 1; }, "", {}},
    {"WoodModulus", 113, [](ColumnTitleUnits& u) { u.Type.Strength2.Unit = 3; }, ", ГПа", {9}},
    {"WoodStrength", 113, [](ColumnTitleUnits& u) { u.Type.Strength.Unit = 0; }, ", Па", {6}},
};

// Each instance is named after its Source, so the names must stay unique.
INSTANTIATE_TEST_SUITE_P(Titles, UnitSource, testing::ValuesIn(SourceCases),
                         [](const testing::TestParamInfo<SourceCase>& info) { return std::string(info.param.Source); });

TEST(AppendTypeColumnTitles, OnlyTheListsThatFollowTheOperatorsUnitsChangeWithThem)
{
    TestResultUnits applied;
    applied.ApplyUnits({3, 0}); // кН, Па
    // Only these ids have titles that take the operator's units; every other id, with either flag,
    // must give identical lists.
    const std::set<int> following = {8, 9, 29, 40, 45, 49, 63, 96, 97};
    std::set<int> changed;
    for (int id = 0; id <= 114; ++id)
        for (bool separate : {false, true})
            if (Titles(id, separate) != Titles(id, separate, applied))
                changed.insert(id);
    EXPECT_EQ(changed, following);

    const StringList tension = Titles(40, false, applied);
    // The forces and strengths of id 40 alternate from column 3 to 10, plus columns 15 and 16; the
    // modulus in column 11 keeps МПа, so it does not follow the strength unit.
    EXPECT_EQ(ChangedColumns(Titles(40), tension), (std::set<int>{3, 4, 5, 6, 7, 8, 9, 10, 15, 16}));
    for (int column : {3, 5, 7, 9, 15})
        EXPECT_TRUE(EndsWith(tension[column], ", кН")) << tension[column];
    for (int column : {4, 6, 8, 10, 16})
        EXPECT_TRUE(EndsWith(tension[column], ", Па")) << tension[column];
    EXPECT_EQ(tension[11], "Модуль\r\nупругости\r\nE, МПа");

    const StringList shared = Titles(45, false, applied);
    // Id 45 changes only its force and strength columns; column 17 keeps МПа.
    EXPECT_EQ(ChangedColumns(Titles(45), shared), (std::set<int>{3, 4, 7, 8, 11, 12, 13, 14}));
    for (int column : {3, 7, 11, 13})
        EXPECT_TRUE(EndsWith(shared[column], ", кН")) << shared[column];
    EXPECT_EQ(shared[17], "Модуль\r\nупругости\r\nE, МПа");

    const StringList same = Titles(49, false, applied);
    EXPECT_EQ(ChangedColumns(Titles(49), same), (std::set<int>{3, 4, 7, 8}));
    EXPECT_EQ(same[11], "Модуль\r\nупругости\r\nE, МПа");

    const StringList spring = Titles(96, false, applied);
    EXPECT_EQ(ChangedColumns(Titles(96), spring), (std::set<int>{5, 8, 11, 14, 17}));
    for (int column : {5, 8, 11, 14, 17})
        EXPECT_TRUE(EndsWith(spring[column], ", кН")) << spring[column];
    // Id 97 shares the layout of 96 and must follow the units in the same way.
    EXPECT_EQ(Titles(97, false, applied), spring);
}

TEST(AppendTypeColumnTitles, AUnitOutsideItsListLeavesTheTitleEndingInItsSeparator)
{
    TestResultUnits applied;
    applied.ApplyUnits({6, 7});
    const StringList titles = Titles(40, false, applied);
    // Units outside the lists that the titles choose from leave the unit name empty, but the ", "
    // separator stays; the length title in column 17 does not read these units and keeps мм.
    EXPECT_EQ(titles[3], "Максимальное\r\nусилие Pmax, ");
    EXPECT_EQ(titles[4], "Временное\r\nсопротивление\r\n(предел прочности)\r\nσв, ");
    EXPECT_EQ(titles[17], "Удлинение\r\nв точке\r\nразрыва\r\nΔlразр, мм");

    ColumnTitleUnits units(TestResultUnits(), 32);
    // A negative unit index on the record behaves the same way, leaving the title ending in
    // ",\r\n".
    units.Delamination.LinearForce.Unit = -1;
    EXPECT_EQ(Titles(32, units)[4], "Прочность связи\r\nпри расслоении,\r\n");
}

TEST(AppendTypeColumnTitles, SeparateDirectionsDoubleTheResultColumnsOfTheTwoListsThatHaveThem)
{
    struct Rule {
        int Id;
        int First;
        int Last;
    };
    // Id 0 doubles columns 3 to 9, and id 23 doubles columns 5 to 10.
    for (const Rule& rule : {Rule{0, 3, 9}, Rule{23, 5, 10}}) {
        const StringList plain = Titles(rule.Id, false);
        const StringList split = Titles(rule.Id, true);
        const int doubled = rule.Last - rule.First + 1;
        ASSERT_EQ(split.Count(), plain.Count() + doubled) << "id " << rule.Id;
        for (int column = 0; column < rule.First; ++column)
            EXPECT_EQ(split[column], plain[column]) << "id " << rule.Id << " column " << column;
        for (int column = rule.First; column <= rule.Last; ++column) {
            // Column c goes to First + 2 * (c - First): for id 0, column 4 becomes 5 (along) and 6
            // (across), and later columns shift by the doubled count, 7 for id 0 and 6 for id 23.
            const int at = rule.First + 2 * (column - rule.First);
            EXPECT_EQ(split[at], plain[column] + "\r\nВдоль") << "id " << rule.Id << " column " << column;
            EXPECT_EQ(split[at + 1], plain[column] + "\r\nПоперек") << "id " << rule.Id << " column " << column;
        }
        for (int column = rule.Last + 1; column < plain.Count(); ++column)
            EXPECT_EQ(split[column + doubled], plain[column]) << "id " << rule.Id << " column " << column;
    }
    EXPECT_EQ(Titles(0, true)[3], "Максимальная\r\nнагрузка при\r\nрастяжении\r\nPmax, Н\r\nВдоль");
    EXPECT_EQ(Titles(0, true)[4], "Максимальная\r\nнагрузка при\r\nрастяжении\r\nPmax, Н\r\nПоперек");
    // Column 4 of id 23 lies before the doubled range, so it keeps its place and title.
    EXPECT_EQ(Titles(23, true)[4], "Поверхностная\r\nплотность\r\nполотна M, г/м²");

    // The direction follows the unit name.
    ColumnTitleUnits units(TestResultUnits(), 23);
    // The split columns carry whatever unit name the record gives: plain column 6 of id 23 becomes
    // columns 7 and 8.
    units.BreakLoadPerWidth.Unit = 1;
    EXPECT_EQ(Titles(23, units, true)[7], "Разрывная\r\nнагрузка на\r\nширину αр, Н/см\r\nВдоль");
    EXPECT_EQ(Titles(23, units, true)[8], "Разрывная\r\nнагрузка на\r\nширину αр, Н/см\r\nПоперек");

    // No other id from -1 to 115 reacts to the flag.
    for (int id = -1; id <= 115; ++id) {
        if (id == 0 || id == 23)
            continue;
        EXPECT_EQ(Titles(id, true), Titles(id, false)) << "id " << id;
    }
}

TEST(AppendTypeColumnTitles, TestTypesWithOneLayoutShareOneList)
{
    // Pairs of ids that must give identical lists.
    for (auto [first, second] : {std::pair{42, 44}, {60, 61}, {86, 90}, {96, 97}, {98, 100}})
        EXPECT_EQ(Titles(first), Titles(second)) << first << " and " << second;

    // One operation, two descriptors: only the force-per-length titles tell them apart.
    EXPECT_EQ(ChangedColumns(Titles(85), Titles(93)), (std::set<int>{6, 7, 8}));
    // The lengths must match too, since ChangedColumns ignores extra columns.
    EXPECT_EQ(Titles(93).Count(), Titles(85).Count());

    // These further pairs differ only in the listed columns.
    EXPECT_EQ(ChangedColumns(Titles(107), Titles(111)), (std::set<int>{4}));
    EXPECT_EQ(ChangedColumns(Titles(87), Titles(91)), (std::set<int>{5, 6, 7}));
    EXPECT_EQ(ChangedColumns(Titles(105), Titles(110)), (std::set<int>{3, 4}));

    TestResultUnits applied;
    applied.ApplyUnits({4, 4});
    // Id 42 does not follow the operator's units, so applying them changes nothing and its force
    // stays in Н.
    EXPECT_EQ(Titles(42, false, applied), Titles(42));
    EXPECT_EQ(Titles(42)[3], "Максимальное\r\nусилие Pmax, Н");
}

} // namespace
