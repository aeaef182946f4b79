/*
 * These tests pin down the test-type registry and its helper functions. A table gives one row per
 * id from 0 to 114, and every registry function must agree with that row, while ids outside the
 * range must yield -1, false or an empty string. The remaining tests sweep name and validity
 * functions across each valid range plus a margin on both sides. They also cover the schemes
 * allowed per test type, when a params action saves values, end-reason texts, the version text and
 * its mask, and file name sanitizing.
 */
#include "foundation/Const.h"

#include "foundation/String_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

// Holds one row of expected registry results. Id must equal the row's position in the table, and
// the first test asserts this.
struct TestTypeCase {
    int Id;
    // A value of -1 here and in the next two fields means the registry gives no kind, as for ids
    // 18 to 20.
    int CalcKind;
    int SpecimenParamsKind;
    int CalcParamsKind;
    // This field is also the expected result of IsTestTypeAvailable. Tension is not stored; it is
    // derived as Supported && !Compression.
    bool Supported;
    // This flag can be true for an unsupported id. For example, id 11 counts as compression but is
    // neither supported nor tension.
    bool Compression;
    // An empty string is expected for ids with no data-file name suffix.
    const char* Suffix;
};

// The registry's table, row by row.
const TestTypeCase TestTypeCases[] = {
    {0, 0, 0, 1, false, false, ""},
    {1, 1, 1, 2, false, false, ""},
    {2, 2, 2, 3, false, false, ""},
    {3, 3, 3, 4, false, false, ""},
    {4, 4, 4, 5, false, false, ""},
    {5, 5, 5, 6, false, false, ""},
    {6, 6, 6, 7, false, false, ""},
    {7, 7, 7, 8, false, false, ""},
    {8, 8, 0, 11, true, false, "растяжение"},
    {9, 9, 1, 0, true, true, "сжатие"},
    {10, 10, 0, 0, false, false, ""},
    {11, 9, 1, 0, false, true, ""},
    {12, 11, 1, 9, false, false, ""},
    {13, 12, 8, 10, false, false, ""},
    {14, 14, 1, 0, true, true, ""},
    {15, 9, 1, 0, true, true, ""},
    {16, 13, 9, 0, true, true, ""},
    {17, 8, 0, 0, true, false, ""},
    {18, -1, -1, -1, false, true, ""},
    {19, -1, -1, -1, false, true, ""},
    {20, -1, -1, -1, false, true, ""},
    {21, 0, 0, 0, true, false, ""},
    {22, 8, 0, 0, true, false, ""},
    {23, 15, 10, 0, true, false, "полотна_нетканые_растяжение"},
    {24, 9, 11, 0, true, true, "полотна_нетканые_продавливание_шариком"},
    {25, 16, 12, 0, true, false, "полотна_нетканые_расслаивание"},
    {26, 8, 11, 0, true, false, "полотна_нетканые_раздирание"},
    {27, 17, 13, 0, true, false, "полотна_нетканые_закрепление_волокон"},
    {28, 8, 14, 0, false, false, ""},
    {29, 18, 0, 0, true, false, "резина_растяжение"},
    {30, 8, 15, 0, false, false, ""},
    {31, 19, 16, 0, false, false, ""},
    {32, 16, 12, 0, false, false, ""},
    {33, 0, 1, 0, true, true, "Металлы. Сжатие. ГОСТ 25.503"},
    {34, 21, 12, 0, true, false, "Отслаивание. Методика FINAT 10"},
    {35, 22, 18, 0, false, false, ""},
    {36, 23, 18, 12, false, false, ""},
    {37, 24, 18, 12, false, false, ""},
    {38, 20, 17, 11, false, false, ""},
    {39, 8, 0, 11, true, false, "растяжение"},
    {40, 8, 0, 11, true, false, "металлы_растяжение"},
    {41, 6, 19, 0, true, true, ""},
    {42, 8, 0, 11, true, false, "Проволока. Растяжение. ГОСТ 10446"},
    {43, 8, 0, 18, true, false, "Металлы. Растяжение тонких листов и лент. ГОСТ 11701"},
    {44, 8, 0, 11, true, false, "Трубы металлические. Растяжение. ГОСТ 10006"},
    {45, 8, 0, 17, true, false, "пластмассы_растяжение"},
    {46, 25, 1, 13, true, true, "пластмассы_сжатие"},
    {47, 26, 11, 0, true, true, ""},
    {48, 27, 11, 0, true, true, ""},
    {49, 8, 0, 17, true, false, ""},
    {50, 25, 1, 13, true, true, ""},
    {51, 28, 2, 14, true, true, "пластмассы_изгиб"},
    {52, 29, 20, 15, true, true, ""},
    {53, 3, 3, 4, true, false, "Клеи. Сдвиг. ГОСТ 14759"},
    {54, 4, 4, 5, true, false, "Клеи. Отрыв. ГОСТ 14760"},
    {55, 30, 12, 16, true, false, ""},
    {56, 30, 21, 16, true, false, ""},
    {57, 30, 12, 16, true, false, "резина_отслаивание"},
    {58, 0, 14, 0, true, false, "разрыв_СТБ_1195-2008"},
    {59, 0, 6, 0, true, false, "продольное_растяжение"},
    {60, 0, 22, 0, true, true, "послойное_скалывание"},
    {61, 0, 22, 0, true, true, "скалывание"},
    {62, 0, 2, 0, true, true, "изгиб"},
    {63, 0, 0, 0, true, false, "растяжение"},
    {64, 0, 23, 0, true, false, "разрыв_EN_205"},
    {65, 31, 11, 0, true, false, ""},
    {66, 31, 11, 0, true, false, ""},
    {67, 31, 11, 0, true, false, ""},
    {68, 31, 11, 0, true, false, ""},
    {69, 32, 11, 0, true, false, ""},
    {70, 33, 11, 0, true, false, ""},
    {71, 8, 0, 11, true, false, "герметики_растяжение"},
    {72, 30, 12, 16, true, false, "герметики_отслаивание"},
    {73, 9, 1, 0, true, true, "гранулы_сжатие"},
    {74, 34, 24, 0, true, false, "Волокно. Растяжение. ГОСТ 10213.2-2002"},
    {75, 34, 24, 0, true, false, "Волокно. Растяжение. ИСО 5079-95"},
    {76, 0, 26, 0, true, false, "ДСП_растяжение_перпендикулярно_пласти_плиты"},
    {77, 35, 27, 0, true, false, "ДСП_выдергивание_гвоздей"},
    {78, 35, 27, 0, true, false, "ДСП_выдергивание_шурупов"},
    {79, 0, 25, 0, true, false, "ДСП_отрыв_наружного_слоя"},
    {80, 22, 18, 0, true, false, "полуфабрикаты_волокнистые_растяжение"},
    {81, 8, 0, 0, true, false, "пленка_полиэтиленовая_растяжение"},
    {82, 8, 0, 17, true, false, "пленки_полимерные_растяжение"},
    {83, 8, 28, 0, true, false, "герметик_растяжение"},
    {84, 10, 28, 0, true, false, "герметик_поддержание_нагрузки"},
    {85, 30, 12, 16, true, false, "отрыв_ленты_от_герметика"},
    {86, 36, 29, 19, true, true, "Древесина слоистая клееная. Изгиб. ГОСТ 9625"},
    {87, 0, 30, 0, true, false, "Древесина слоистая клееная. Скалывание. ГОСТ 9624"},
    {88, 0, 31, 0, true, false, "Шпон лущеный. Растяжение. ГОСТ 20800"},
    {89, 13, 9, 0, true, true, "плиты_древесноволокнистые_изгиб"},
    {90, 36, 29, 19, true, true, "Древесные плиты. Изгиб. EN 310"},
    {91, 0, 30, 0, true, false, "Фанера клееная. Сдвиг. EN 314-1"},
    {92, 0, 25, 0, true, false, "Канаты стальные. Проволока. Растяжение. ГОСТ 3241"},
    {93, 30, 12, 16, true, false, "Отслаивание. FINAT 10"},
    {94, 8, 0, 11, true, false, "Металл сварных швов. Растяжение. ГОСТ Р ИСО 5178"},
    {95, 8, 1, 20, true, true, "Металлы. Сжатие. ГОСТ 25.503"},
    {96, 40, 32, 0, true, false, "Пружины. Растяжение. ГОСТ 16118"},
    {97, 37, 32, 0, true, true, "Пружины. Сжатие. ГОСТ 16118"},
    {98, 0, 36, 0, true, false, "Материалы рулонные битумно-полимерные. Растяжение. ГОСТ Р 55408"},
    {99, 0, 12, 0, true, false, "Материалы кровельные. Раздир стержнем гвоздя. ГОСТ 31898-1"},
    {100, 0, 36, 0, true, false, "Материалы кровельные. Растяжение. ГОСТ 31899-1"},
    {101, 38, 12, 21, true, false, "Материалы кровельные. Раздир клеевого соединения. ГОСТ 32315.1"},
    {102, 0, 33, 0, true, false, "Материалы кровельные. Сдвиг клеевого соединения. ГОСТ 32316.1"},
    {103, 0, 37, 0, true, false, "Мастики кровельные. Растяжение. ГОСТ 26589"},
    {104, 0, 34, 0, true, false, "Мастики кровельные. Сцепление с основанием. ГОСТ 26589"},
    {105, 0, 35, 0, true, false, "Мастики кровельные. Сцепление между слоями. ГОСТ 26589"},
    {106, 8, 12, 0, true, false, "Мастики кровельные. Сдвиг клеевого соединения. ГОСТ 26589"},
    {107, 38, 12, 21, true, false, "Герметики. Отслаивание. ГОСТ 21981"},
    {108, 0, 25, 0, true, false, "Мастика невысыхающая 51-Г-7. Прочность связи с металлом. ГОСТ 24025"},
    {109, 0, 28, 0, true, false, "Материалы и изделия полимерные. Растяжение. ГОСТ 25945"},
    {110, 0, 35, 0, true, false, "Мастики клеящие каучуковые. Прочность связи с бетоном. ГОСТ 24064"},
    {111, 38, 12, 21, true, false, "Силиконизированная бумага. Отслаивание липкой ленты. FINAT 10"},
    {112, 0, 38, 0, true, false, "Материалы герметизирующие для швов. Растяжение. ГОСТ 30740"},
    {113, 39, 9, 22, true, true, "ДСП_изгиб"},
    {114, 0, 39, 0, true, true, "Клеи. Сдвиг. ISO 10123"},
};

} // namespace

// Each table row is checked against every registry function for its id, with the id attached to
// any failure message.
TEST(TestTypeRegistry, EveryIdMapsAsTheTableSays)
{
    int expectedId = 0;
    for (const TestTypeCase& c : TestTypeCases) {
        // ASSERT stops the test at the first out-of-order row, since every later row would
        // otherwise be checked against the wrong id.
        ASSERT_EQ(c.Id, expectedId++);
        SCOPED_TRACE(c.Id);
        EXPECT_EQ(TestTypeToCalcKind(c.Id), c.CalcKind);
        EXPECT_EQ(TestTypeToSpecimenParamsKind(c.Id), c.SpecimenParamsKind);
        EXPECT_EQ(TestTypeToCalcParamsKind(c.Id), c.CalcParamsKind);
        EXPECT_EQ(IsTestTypeSupported(c.Id), c.Supported);
        // Availability is expected to match support for every id in the table.
        EXPECT_EQ(IsTestTypeAvailable(c.Id), c.Supported);
        EXPECT_EQ(IsCompressionTestType(c.Id), c.Compression);
        // Id 9 is supported and counts as compression, so it is not tension. Id 8 is supported and
        // does not count as compression, so it is tension. Id 18 is neither supported nor tension,
        // yet it still counts as compression.
        EXPECT_EQ(IsTensionTestType(c.Id), c.Supported && !c.Compression);
        EXPECT_EQ(TestTypeDatFileNameSuffix(c.Id), c.Suffix);
    }
    // 115 rows with consecutive ids means that ids 0 to 114 are all covered, with no gaps.
    EXPECT_EQ(expectedId, 115);
}

TEST(TestTypeRegistry, IdsOutsideTheRangeNameNoTestType)
{
    // The values just outside 0 to 114 and the int extremes check that every function bounds its
    // index before any lookup.
    for (int id : {INT_MIN, -1000, -2, -1, 115, 116, 1000, INT_MAX}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(TestTypeToCalcKind(id), -1);
        EXPECT_EQ(TestTypeToSpecimenParamsKind(id), -1);
        EXPECT_EQ(TestTypeToCalcParamsKind(id), -1);
        EXPECT_FALSE(IsTestTypeSupported(id));
        EXPECT_FALSE(IsTestTypeAvailable(id));
        EXPECT_FALSE(IsCompressionTestType(id));
        EXPECT_FALSE(IsTensionTestType(id));
        EXPECT_EQ(TestTypeDatFileNameSuffix(id), "");
    }
}

// The name depends only on the model index, which is valid from 0 to 103. The id has no effect on
// the name, so ids 8, 9 and -1 all give the same name for index 0.
TEST(TestTypeRegistry, StandardNameFollowsTheModelIndexNotTheId)
{
    struct Case {
        int Id;
        int ModelIndex;
        std::string Name;
    };
    // Index 0 gives "Растяжение" even for id 9, which counts as compression; index 104 and any
    // negative index give an empty string.
    const Case cases[] = {
        {8, 0, "Растяжение"},
        {9, 0, "Растяжение"},
        {-1, 0, "Растяжение"},
        {9, 1, "Сжатие"},
        {51, 26, "Пластмассы. Изгиб. ГОСТ 4648"},
        {40, 65, "Металлы. Растяжение. ГОСТ 1497"},
        {45, 66, "Пластмассы. Растяжение. ГОСТ 11262"},
        {29, 67, "Резина. Растяжение. ГОСТ 270"},
        {89, 74, "Плиты древесноволокнистые. Изгиб. ГОСТ 19592"},
        {-1, 2, "Определение прочности на сжатие при 10%-ной линейной деформации. ГОСТ 17177-94"},
        {-1, 40, "Футорки"},
        {-1, 45, "Кручение"},
        {-1, 97, "Мастика невысыхающая 51-Г-7. Прочность связи с металлом. ГОСТ 24025"},
        {-1, 102, "ДСП. Изгиб. ГОСТ 10635"},
        {114, 103, "Клеи. Сдвиг. ISO 10123"},
        {8, 104, ""},
        {8, -1, ""},
        {8, INT_MAX, ""},
        {8, INT_MIN, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ModelIndex);
        EXPECT_EQ(StandardTestTypeName(c.Id, c.ModelIndex), c.Name);
    }
}

// Each name function returns a const char*, while the expected Name is a std::string, so EXPECT_EQ
// compares text rather than pointers.
TEST(TestTypeRegistry, NamesOfSetUpEnumerations)
{
    using NameFn = const char* (*)(int);
    struct Case {
        const char* Function;
        NameFn Fn;
        int Value;
        std::string Name;
    };
    // In the direction and position lists, value 0 has an empty name even though the validity
    // checks below accept 0. Each list ends with one value past its last name, which must also
    // give an empty string.
    const Case cases[] = {
        {"StrainMeasModeName", StrainMeasModeName, -1, ""},
        {"StrainMeasModeName", StrainMeasModeName, 0, "Нет"},
        {"StrainMeasModeName", StrainMeasModeName, 1, "Косвенно"},
        {"StrainMeasModeName", StrainMeasModeName, 2, "Датчик"},
        {"StrainMeasModeName", StrainMeasModeName, 3, "По таблице"},
        {"StrainMeasModeName", StrainMeasModeName, 4, ""},
        {"StrainSensorTypeName", StrainSensorTypeName, -1, ""},
        {"StrainSensorTypeName", StrainSensorTypeName, 0, "Растровый"},
        {"StrainSensorTypeName", StrainSensorTypeName, 1, "2 растровых"},
        {"StrainSensorTypeName", StrainSensorTypeName, 2, "Тензорезистивный"},
        {"StrainSensorTypeName", StrainSensorTypeName, 3, ""},
        {"TestSchemeName", TestSchemeName, -1, ""},
        {"TestSchemeName", TestSchemeName, 0, "3-точечная"},
        {"TestSchemeName", TestSchemeName, 1, "4-точечная"},
        {"TestSchemeName", TestSchemeName, 2, "Сдвиг путем изгиба"},
        {"TestSchemeName", TestSchemeName, 3, "Скалывание образца с надрезами"},
        {"TestSchemeName", TestSchemeName, 4, "Смятие под валиком"},
        {"TestSchemeName", TestSchemeName, 5, "Смятие под плоской площадкой"},
        {"TestSchemeName", TestSchemeName, 6, "Одинарный срез"},
        {"TestSchemeName", TestSchemeName, 7, "Двойной срез"},
        {"TestSchemeName", TestSchemeName, 8, ""},
        {"ZoneName", ZoneName, -1, ""},
        {"ZoneName", ZoneName, 0, "Верхняя"},
        {"ZoneName", ZoneName, 1, "Нижняя"},
        {"ZoneName", ZoneName, 2, ""},
        {"AdcNumberText", AdcNumberText, -1, ""},
        {"AdcNumberText", AdcNumberText, 0, "1"},
        {"AdcNumberText", AdcNumberText, 1, "2"},
        {"AdcNumberText", AdcNumberText, 2, "3"},
        {"AdcNumberText", AdcNumberText, 3, ""},
        {"SpecimenShapeName", SpecimenShapeName, -1, ""},
        {"SpecimenShapeName", SpecimenShapeName, 0, "Прямоугольник"},
        {"SpecimenShapeName", SpecimenShapeName, 1, "Круг"},
        {"SpecimenShapeName", SpecimenShapeName, 2, "Труба"},
        {"SpecimenShapeName", SpecimenShapeName, 3, "Кольцо"},
        {"SpecimenShapeName", SpecimenShapeName, 4, "Сечение"},
        {"SpecimenShapeName", SpecimenShapeName, 5, ""},
        {"EnvironmentName", EnvironmentName, -1, ""},
        {"EnvironmentName", EnvironmentName, 0, "Воздух"},
        {"EnvironmentName", EnvironmentName, 1, "Коррозионная среда"},
        {"EnvironmentName", EnvironmentName, 2, ""},
        {"SpecimenDirectionName", SpecimenDirectionName, -1, ""},
        {"SpecimenDirectionName", SpecimenDirectionName, 0, ""},
        {"SpecimenDirectionName", SpecimenDirectionName, 1, "Вдоль"},
        {"SpecimenDirectionName", SpecimenDirectionName, 2, "Поперек"},
        {"SpecimenDirectionName", SpecimenDirectionName, 3, "Под углом 45°"},
        {"SpecimenDirectionName", SpecimenDirectionName, 4, ""},
        {"SpecimenPositionName", SpecimenPositionName, -1, ""},
        {"SpecimenPositionName", SpecimenPositionName, 0, ""},
        {"SpecimenPositionName", SpecimenPositionName, 1, "Пласть вверх"},
        {"SpecimenPositionName", SpecimenPositionName, 2, "Пласть вниз"},
        {"SpecimenPositionName", SpecimenPositionName, 3, ""},
    };
    for (const Case& c : cases) {
        // The trace names the function and the value, so a failure among the many rows points to
        // its case.
        SCOPED_TRACE(std::string(c.Function) + " " + std::to_string(c.Value));
        EXPECT_EQ(c.Fn(c.Value), c.Name);
    }
}

TEST(TestTypeRegistry, ValidRangesOfSetUpEnumerations)
{
    using ValidFn = bool (*)(int);
    struct Case {
        const char* Function;
        ValidFn Fn;
        std::vector<int> Valid;
    };
    // Several sets are subsets of another set. For example, IsStrainMeasured drops mode 0, which
    // IsStrainMeasModeValid accepts, and ParamsActionUsesStoredValues drops action 0.
    const Case cases[] = {
        {"IsStrainMeasModeValid", IsStrainMeasModeValid, {0, 1, 2, 3}},
        {"IsStrainMeasured", IsStrainMeasured, {1, 2, 3}},
        {"IsStrainSensorTypeValid", IsStrainSensorTypeValid, {0, 1, 2}},
        {"IsCycleQuantityValid", IsCycleQuantityValid, {0, 1, 2}},
        {"IsMovingDirection", IsMovingDirection, {1, 2}},
        {"IsSpecimenShapeValid", IsSpecimenShapeValid, {0, 1, 2, 3, 4}},
        {"IsElongDetValid", IsElongDetValid, {0, 1, 2}},
        {"IsBreakWorkDetValid", IsBreakWorkDetValid, {0, 1}},
        {"IsCreepQuantityValid", IsCreepQuantityValid, {0, 1}},
        {"IsEnvironmentValid", IsEnvironmentValid, {0, 1}},
        {"IsSpecimenDirectionValid", IsSpecimenDirectionValid, {0, 1, 2, 3}},
        {"IsSpecimenPositionValid", IsSpecimenPositionValid, {0, 1, 2}},
        {"IsParamsActionValid", IsParamsActionValid, {0, 1, 2}},
        {"ParamsActionUsesStoredValues", ParamsActionUsesStoredValues, {1, 2}},
        {"IsTestRunState", IsTestRunState, {1, 2, 3, 9}},
        {"ChartViewHasTimeAxis", ChartViewHasTimeAxis, {2, 4, 5, 13, 14}},
        {"ChartViewUsesDeformation", ChartViewUsesDeformation, {1, 3, 5, 6, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        // The range from -2 to 16 reaches past the largest listed value, 14, so values just above
        // every set are checked as false.
        for (int value = -2; value <= 16; ++value) {
            SCOPED_TRACE(std::string(c.Function) + " " + std::to_string(value));
            bool expected = std::find(c.Valid.begin(), c.Valid.end(), value) != c.Valid.end();
            EXPECT_EQ(c.Fn(value), expected);
        }
    }
}

// Only ids 2, 5, 7 and 41 restrict the test scheme, each to its own pair out of schemes 0 to 7.
TEST(TestTypeRegistry, TestSchemesOfTheTestTypesWithOwnSchemes)
{
    struct Case {
        int Id;
        std::vector<int> Valid;
    };
    const Case cases[] = {{2, {0, 1}}, {5, {2, 3}}, {7, {4, 5}}, {41, {6, 7}}};
    for (const Case& c : cases) {
        // Scheme values from -1 to 8 cover every named scheme plus one value on each side.
        for (int scheme = -1; scheme <= 8; ++scheme) {
            SCOPED_TRACE(std::to_string(c.Id) + " " + std::to_string(scheme));
            bool expected = std::find(c.Valid.begin(), c.Valid.end(), scheme) != c.Valid.end();
            EXPECT_EQ(IsTestSchemeValid(c.Id, scheme), expected);
        }
    }
    // Every other id, including the out-of-range ids -1 and 115, accepts any scheme, even -1 and
    // 100.
    for (int id : {-1, 0, 3, 8, 40, 115})
        for (int scheme : {-1, 0, 2, 7, 100})
            EXPECT_TRUE(IsTestSchemeValid(id, scheme)) << id << " " << scheme;
}

// Action 1 always saves, and action 2 saves only when constants are asked for. Actions 0, 3 and -1
// never save.
TEST(TestTypeRegistry, ParamsActionSavesTheLastValueAndConstantsOnlyWhenAsked)
{
    struct Case {
        int Action;
        bool SaveConstants;
        bool Saves;
    };
    const Case cases[] = {
        {0, false, false}, {0, true, false}, {1, false, true}, {1, true, true},
        {2, false, false}, {2, true, true},  {3, true, false}, {-1, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParamsActionSavesValues(c.Action, c.SaveConstants), c.Saves) << c.Action << " " << c.SaveConstants;
}

// The call replaces the old content rather than appending to it. The first entry is the empty name
// of direction 0, and a null list is accepted.
TEST(TestTypeRegistry, FillSpecimenDirectionNamesReplacesTheList)
{
    StringList list{"старое"};
    FillSpecimenDirectionNames(&list);
    EXPECT_EQ(list, (StringList{"", "Вдоль", "Поперек", "Под углом 45°"}));
    FillSpecimenDirectionNames(nullptr);
}

// Reasons 0 to 16 each have a text; 17 and INT_MIN give an empty string.
TEST(TestTypeRegistry, TestEndReasonTexts)
{
    const std::pair<int, std::string> cases[] = {
        {-1, ""},
        {0, "По команде оператора"},
        {1, "Циклирование завершено"},
        {2, "Испытание на поддержание нагрузки завершено"},
        {3, "Достигнуто заданное значение силы"},
        {4, "Достигнуто заданное значение перемещения"},
        {5, "Достигнуто заданное значение деформации"},
        {6, "Достигнуто заданное значение времени испытания"},
        {7, "Динамический спад силы"},
        {8, "Спад от максимума силы"},
        {9, "Перегрузка датчика силы"},
        {10, "Перегрузка датчика деформации"},
        {11, "Потеря связи с устройством"},
        {12, "Аварийный останов"},
        {13, "Достигнут верхний конечник"},
        {14, "Достигнут нижний конечник"},
        {15, "Испытание завершено"},
        {16, "ЭП не включен или неисправен"},
        {17, ""},
        {INT_MIN, ""},
    };
    for (const auto& [reason, text] : cases)
        EXPECT_EQ(TestEndReasonName(reason), text) << reason;
}

// The program's own four-number version; the mask hides the first two numbers.
TEST(TestTypeRegistry, VersionTexts)
{
    // Only the shape of the version text is checked, not its numbers.
    const std::string version = SoftwareVersionText();
    int dots = 0;
    for (char c : version)
        dots += c == '.';
    // A version of four numbers has exactly three dots.
    EXPECT_EQ(dots, 3) << version;
    // The search starts one character after the first dot, so it finds the second dot. For
    // "a.b.c.d", the second dot is at index 3, the remainder is ".c.d", and the expected mask is
    // "x.x.c.d".
    const std::size_t second = version.find('.', version.find('.') + 1);
    EXPECT_EQ(SoftwareVersionMaskText(), "x.x" + version.substr(second));
}

TEST(TestTypeRegistry, SanitizeFileNameReplacesOnlyForbiddenCharacters)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {".", "_"},
        {".hidden.dat", "_hidden.dat"},
        {"a.b", "a.b"},
        {"серия 1. Растяжение", "серия 1. Растяжение"},
        {"10:30", "10_30"},
        {"a\\b/c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
        {"::", "__"},
        {"..", "_."},
        {" .x", " .x"},
        {"Сдвиг/срез: ГОСТ?", "Сдвиг_срез_ ГОСТ_"},
        {"Под углом 45°", "Под углом 45°"},
    };
    for (const auto& [in, out] : cases) {
        // SanitizeFileName edits its argument in place, so each case works on a copy.
        std::string text = in;
        SanitizeFileName(text);
        EXPECT_EQ(text, out) << in;
    }
}

TEST(TestTypeRegistry, BuildMaxWorkSpeedLeavesTheLimitAlone)
{
    // 123 is a marker value: any write through the reference would change it, and the test
    // requires both a false result and the unchanged value.
    int limit = 123;
    EXPECT_FALSE(BuildMaxWorkSpeed(limit));
    EXPECT_EQ(limit, 123);
}
