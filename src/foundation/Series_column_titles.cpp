/*
 * Builds the column titles of a series table for a test type. A table maps each type id to a list
 * of entries, and each entry resolves either to a shared common title or to a fixed text followed
 * by a unit name read from ColumnTitleUnits. AppendTypeColumnTitles looks up the list, with a
 * two-title default for ids not in the table, and resolves each entry. For the types that have a
 * DirectionRule, it doubles the columns in the rule's range with along and across suffixes when
 * separate specimen directions are requested.
 */
#include "foundation/Series_column_titles.h"

#include "foundation/Units_of_measurement.h"

#include <iterator>
#include <span>

namespace {

// These shared titles are reached by index through Common entries and CommonColumnTitle. There are
// 29 texts, 0 to 28, and lines within a title are separated by \r\n. The lists use indexes 1, 2,
// 3, 5, 7, 8, 10, 12, 14, 15, 18, 20, 27 and 28, so inserting or reordering here shifts every
// Common(n) that follows.
constexpr const char* CommonTitles[] = {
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
    "Рабочая\r\nскорость,\r\nмм/мин", // the speed unit is constant, not a setting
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

// Where the unit name joined to a title comes from.
enum class Unit {
    // UnitName gives an empty name for None, so the entry's text is used as it stands.
    None,
    // The test type's descriptor.
    Force,
    Strength,
    Length,
    // This reads the second length record, Type.Length2, so a diameter column can show a different
    // unit from the length columns.
    Diameter,
    LinearForce,
    // The unit name comes from the strength kind but from Type.Strength2, separate from the
    // strength columns.
    Modulus,
    // The delamination record of the test type.
    DelaminationForce,
    DelaminationLinearForce,
    // Nonwovens tension.
    NonwovenBreakLoadPerWidth,
    NonwovenWorkOfRupture,
    // This is not a unit code; UnitName returns the grammage unit text of the report fields
    // unchanged.
    NonwovenSurfaceDensity,
    // Fibre fixing.
    BundleFixingForce,
    FiberFixingForce,
    // Rubber tension.
    RubberForce,
    RubberStrength,
    RubberLength,
    // Belt elongation at a tenth of the nominal strength.
    BeltForce,
    BeltLength,
    // Paper tension, the record of the test type.
    Iso1Force,
    Iso1Elongation,
    Iso1TensileStrength,
    Iso1Strength,
    Iso1BreakingLength,
    // This and the other index-style units of the paper records are stored as ready texts, not
    // converted codes.
    Iso1TensileIndex,
    // Paper tension with the tensile energy absorption.
    Iso2Force,
    Iso2Elongation,
    Iso2TensileStrength,
    Iso2TensileIndex,
    Iso2Work,
    Iso2EnergyAbsorption,
    Iso2EnergyAbsorptionIndex,
    Iso2Slope,
    Iso2Modulus,
    // Paper tension with the tensile stiffness.
    Iso3Force,
    Iso3Elongation,
    Iso3TensileStrength,
    Iso3TensileIndex,
    Iso3Work,
    Iso3EnergyAbsorption,
    Iso3EnergyAbsorptionIndex,
    Iso3Slope,
    // The tensile stiffness is named with the linear-force unit kind.
    Iso3Stiffness,
    Iso3StiffnessIndex,
    Iso3Modulus,
    // Bending of a cracked beam.
    CrackedBeamForce,
    CrackedBeamStrength,
    CrackedBeamLength,
    CrackedBeamMoment,
    CrackedBeamStressIntensity,
    CrackedBeamFractureWork,
    // Fibre tension, the record of the test type.
    FiberForce,
    FiberLinearDensity,
    FiberLength,
};

// One column's title: a common title, or a fixed text with the name of a unit joined on.
struct TitleEntry {
    // Text is used only when CommonIndex is negative. WithUnit texts end with ", " or a line
    // break, which separates them from the appended unit name.
    const char* Text = "";
    // An index of 0 or more picks a common title and overrides both Text and Source.
    int CommonIndex = -1;
    Unit Source = Unit::None;
};

// A Fixed entry has Source None, so nothing is appended to its text.
constexpr TitleEntry Fixed(const char* text) { return {text, -1, Unit::None}; }
// A Common entry leaves Text empty; TitleText never reads it in that case.
constexpr TitleEntry Common(int index) { return {"", index, Unit::None}; }
// The unit name is looked up each time a title is built, so changing a unit setting changes the
// title.
constexpr TitleEntry WithUnit(const char* text, Unit source) { return {text, -1, source}; }

struct TypeTitles {
    int TestTypeId;
    // This points at one of the static lists below, so the span stays valid for the whole program.
    std::span<const TitleEntry> Titles;
};

// With separate specimen directions each column from FirstSplit to LastSplit of the list
// becomes two, along and across; the other columns stay single.
struct DirectionRule {
    int TestTypeId;
    // FirstSplit and LastSplit are 0-based indexes into the type's list, and both ends are
    // included.
    int FirstSplit;
    int LastSplit;
};

// This is the fallback for type ids missing from TypeTitleLists, such as 1 to 7, 11, 13, 18 to 20
// and 65 to 70. It gives only the test and specimen number titles.
constexpr TitleEntry DefaultTitles[] = {
    Fixed("№ испытания"),
    Fixed("№\r\nобразца"),
};

// The units are written into the texts, so no unit setting changes these titles. Entry 2 is the
// specimen direction, entries 3 to 9 are the seven values that DirectionRules splits, and entry 10
// is the diagram file name.
constexpr TitleEntry Id0[] = {
    Fixed("№ испытания"),
    Fixed("№\r\nобразца"),
    Common(27),
    Fixed("Максимальная\r\nнагрузка при\r\nрастяжении\r\nPmax, Н"),
    Fixed("Прочность при\r\nрастяжении\r\nσmax, МПа"),
    Fixed("Отн. удлинение\r\nпри максимальной\r\nнагрузке εPmax, %"),
    Fixed("Нагрузка при\r\nразрушении Pр, Н"),
    Fixed("Прочность\r\nпри разрыве\r\nσр, МПа"),
    Fixed("Отн. удлинение\r\nпри разрыве εр, %"),
    Fixed("Модуль\r\nупругости\r\nE, МПа"),
    Common(20),
};

// This is the layout most lists follow: common titles 2, 3 and 5 (test number, specimen number,
// specimen marking) first, common title 20 (diagram file name) last, and value titles in between
// whose units come from the test type's records. The direction column here is a fixed text equal
// to common title 27, not a Common entry.
constexpr TitleEntry Id8[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Максимальное\r\nусилие Pmax, ", Unit::Force),
    WithUnit("Временное\r\nсопротивление\r\n(предел прочности)\r\nσmax, ", Unit::Strength),
    WithUnit("Усилие при\r\nверхнем пределе\r\nтекучести Pтв, ", Unit::Force),
    WithUnit("Верхний предел\r\nтекучести\r\nσтв, ", Unit::Strength),
    WithUnit("Усилие при\r\nнижнем/физическом\r\nпределе текучести\r\nPт, ", Unit::Force),
    WithUnit("Нижний/физический\r\nпредел текучести\r\nσт, ", Unit::Strength),
    WithUnit("Усилие при\r\nусловном пределе\r\nтекучести Pу, ", Unit::Force),
    WithUnit("Условный предел\r\nтекучести\r\nσу, ", Unit::Strength),
    WithUnit("Равномерное\r\nудлинение\r\nΔlр, ", Unit::Length),
    Fixed("Относительное\r\nравномерное\r\nудлинение δр, %"),
    Fixed("Относительное\r\nудлинение после\r\nразрыва δ, %"),
    Fixed("Относительное\r\nсужение после\r\nразрыва ψ, %"),
    WithUnit("Модуль\r\nупругости\r\nE, ", Unit::Modulus),
    WithUnit("Усилие\r\nв точке\r\nразрыва\r\nPразр, ", Unit::Force),
    WithUnit("Прочность\r\nв точке\r\nразрыва\r\nσразр, ", Unit::Strength),
    WithUnit("Удлинение\r\nв точке\r\nразрыва\r\nΔlразр, ", Unit::Length),
    Fixed("Отн. удлинение\r\nв точке\r\nразрыва\r\nδразр, %"),
    WithUnit("Максимальная\r\nнагрузка\r\nна ширину\r\namax, ", Unit::LinearForce),
    WithUnit("Нагрузка\r\nна ширину\r\nпри разрыве\r\naразр, ", Unit::LinearForce),
    Common(15),
    Fixed("Направление\r\nобразца"),
    Fixed("Начальные\r\nразмеры\r\nобразца"),
    Fixed("Конечные\r\nразмеры\r\nобразца"),
    Common(20),
};

// The cross-section area title keeps a fixed mm², while the force, strength and deformation units
// follow the settings.
constexpr TitleEntry Id9[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Максимальная\r\nнагрузка при\r\nсжатии Pmax, ", Unit::Force),
    WithUnit("Предел\r\nпрочности при\r\nсжатии σmax, ", Unit::Strength),
    WithUnit("Деформация\r\nсжатия при\r\nмакс. нагрузке\r\nΔhм, ", Unit::Length),
    Fixed("Отн. деформация\r\nсжатия при макс.\r\nнагрузке εм, %"),
    Fixed("Площадь\r\nпоперечного\r\nсечения\r\nF0, мм²"),
    Common(20),
};

// After the values at maximum load and at failure come common titles 10, 7, 8, 18, 12 and 14
// (machine number, material, material grade, test medium, test start, test duration). Elongation
// and displacement both take the length unit.
constexpr TitleEntry Id10[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Максимальная\r\nнагрузка, ", Unit::Force),
    WithUnit("Удлинение\r\nпри макс.\r\nнагрузке, ", Unit::Length),
    WithUnit("Перемещение\r\nпри макс.\r\nнагрузке, ", Unit::Length),
    WithUnit("Прочность при\r\nмаксимальной\r\nнагрузке, ", Unit::Strength),
    Fixed("Относительное\r\nудлинение при\r\nмаксимальной\r\nнагрузке, %"),
    WithUnit("Нагрузка при\r\nразрушении, ", Unit::Force),
    WithUnit("Удлинение\r\nпри\r\nразрушении, ", Unit::Length),
    WithUnit("Перемещение\r\nпри\r\nразрушении, ", Unit::Length),
    WithUnit("Прочность при\r\nразрушении, ", Unit::Strength),
    Fixed("Относительное\r\nудлинение при\r\nразрушении, %"),
    Common(10),
    Common(7),
    Common(8),
    Common(18),
    Common(12),
    Common(14),
    Fixed("Начальные\r\nразмеры\r\nобразца"),
    Common(20),
};

// All titles here are fixed texts with Н, МПа, mm² and mm written in. The file-name title is a
// fixed copy of common title 20 rather than Common(20).
constexpr TitleEntry Id12[] = {
    Fixed("№ испытания"),
    Fixed("№\r\nобразца"),
    Fixed("Максимальная\r\nнагрузка при\r\nразрушении, Н"),
    Fixed("Разрушающее\r\nнапряжение при\r\nсжатии, МПа"),
    Fixed("Отн. деформация\r\nсжатия при\r\nразрушении, %"),
    Fixed("Нагрузка при\r\n10% деформации\r\nсжатия, Н"),
    Fixed("Напряжение\r\nсжатия при 10%\r\nдеформации, МПа"),
    Fixed("Нач. площадь\r\nпоперечного\r\nсечения, мм²"),
    Fixed("Начальная\r\nвысота, мм"),
    Fixed("Имя файла\r\nдиаграммы\r\nиспытания"),
};

// Fixed texts only, following the same pattern as Id12 for the values at 10% linear deformation.
constexpr TitleEntry Id14[] = {
    Fixed("№ испытания"),
    Fixed("№\r\nобразца"),
    Fixed("Усилие при\r\n10% линейной\r\nдеформации, Н"),
    Fixed("Прочность на\r\nсжатие при 10%\r\nлин. деформации, МПа"),
    Fixed("Нач. площадь\r\nпоперечного\r\nсечения, мм²"),
    Fixed("Начальная\r\nвысота, мм"),
    Fixed("Имя файла\r\nдиаграммы\r\nиспытания"),
};

// Three entries are empty texts. Each still adds a title, so this list yields nine titles, three
// of them empty.
constexpr TitleEntry Id15[] = {
    Fixed("№ испытания"),
    Fixed("№\r\nобразца"),
    Fixed(""),
    Fixed("Разрушающее\r\n(максимальное)\r\nусилие, Н"),
    Fixed("Предел\r\nпрочности при\r\nсжатии, МПа"),
    Fixed(""),
    Fixed("Отн. деформация\r\nсжатия при макс.\r\nусилии, %"),
    Fixed(""),
    Fixed("Имя файла\r\nдиаграммы\r\nиспытания"),
};

// Fixed texts only: the failure load and bending strength between the numbers and the file name.
constexpr TitleEntry Id16[] = {
    Fixed("№ испытания"),
    Fixed("№\r\nобразца"),
    Fixed("Разрушающее\r\n(максимальное)\r\nусилие, Н"),
    Fixed("Предел\r\nпрочности при\r\nизгибе, МПа"),
    Fixed("Имя файла\r\nдиаграммы\r\nиспытания"),
};

// Fixed texts only, with the force, strength and strain at maximum load.
constexpr TitleEntry Id17[] = {
    Fixed("№ испытания"),
    Fixed("№\r\nобразца"),
    Fixed("Разрушающее\r\n(максимальное)\r\nусилие, Н"),
    Fixed("Предел\r\nпрочности при\r\nрастяжении, МПа"),
    Fixed("Отн. удлинение\r\nпри макс.\r\nусилии, %"),
    Fixed("Имя файла\r\nдиаграммы\r\nиспытания"),
};

// Fixed texts only. The relative elongations carry % and have no unit setting.
constexpr TitleEntry Id21[] = {
    Fixed("№ испытания"),
    Fixed("№\r\nобразца"),
    Fixed("Максимальное\r\nусилие при\r\nрастяжении, Н"),
    Fixed("Временное\r\nсопротивление,\r\nМПа"),
    Fixed("Относительное\r\nравномерное\r\nудлинение, %"),
    Fixed("Относительное\r\nудлинение\r\nпосле разрыва, %"),
    Fixed("Имя файла\r\nдиаграммы\r\nиспытания"),
};

// Fixed texts only, with a single value column.
constexpr TitleEntry Id22[] = {
    Fixed("№ испытания"),
    Fixed("№\r\nобразца"),
    Fixed("Разрывная\r\n(максимальная)\r\nнагрузка, Н"),
    Fixed("Имя файла\r\nдиаграммы\r\nиспытания"),
};

// DirectionRules splits entries 5 to 10 (break load through specific break load), so the marking,
// the direction (common title 27) and the surface density stay single. The surface density, the
// break load per width and the work of rupture take the nonwoven units, not the test type's
// record.
constexpr TitleEntry Id23[] = {
    Fixed("№ испытания"),
    Fixed("№\r\nобразца"),
    Common(5),
    Common(27),
    WithUnit("Поверхностная\r\nплотность\r\nполотна M, ", Unit::NonwovenSurfaceDensity),
    Fixed("Разрывная\r\n(максимальная)\r\nнагрузка Pр, Н"),
    WithUnit("Разрывная\r\nнагрузка на\r\nширину αр, ", Unit::NonwovenBreakLoadPerWidth),
    Fixed("Удлинение при\r\nразрыве l, мм"),
    Fixed("Удлинение при\r\nразрыве l1, %"),
    WithUnit("Работа\r\nразрыва\r\nR, ", Unit::NonwovenWorkOfRupture),
    Fixed("Удельная\r\nразрывная нагрузка\r\nPуд, Н·м/г"),
    Fixed("Имя файла\r\nдиаграммы\r\nиспытания"),
};

// Only the marking is added to the numbers. The burst strength keeps a fixed Н.
constexpr TitleEntry Id24[] = {
    Fixed("№ испытания"),
    Fixed("№\r\nобразца"),
    Common(5),
    Fixed("Прочность при\r\nпродавливании, Н"),
    Fixed("Имя файла\r\nдиаграммы\r\nиспытания"),
};

// Both value units come from the delamination record looked up by type id, not from Type.
constexpr TitleEntry Id25[] = {
    Fixed("№ испытания"),
    Fixed("№\r\nобразца"),
    Common(5),
    WithUnit("Средняя\r\nнагрузка\r\nPср, ", Unit::DelaminationForce),
    WithUnit("Прочность при\r\nрасслаивании\r\nP0, ", Unit::DelaminationLinearForce),
    Fixed("Имя файла\r\nдиаграммы\r\nиспытания"),
};

// The tear strength keeps a fixed Н, so no setting applies.
constexpr TitleEntry Id26[] = {
    Fixed("№ испытания"),
    Fixed("№\r\nобразца"),
    Common(5),
    Fixed("Прочность при\r\nраздирании, Н"),
    Fixed("Имя файла\r\nдиаграммы\r\nиспытания"),
};

// Pmax stays in a fixed Н, while the bundle and single-fibre fixing forces each have their own
// force unit record.
constexpr TitleEntry Id27[] = {
    Fixed("№ испытания"),
    Fixed("№\r\nобразца"),
    Common(5),
    Fixed("Максимальная\r\nнагрузка Pmax, Н"),
    WithUnit("Прочность закрепления\r\nпучка волокон Pп, ", Unit::BundleFixingForce),
    WithUnit("Прочность закрепления\r\nодиночного волокна Pв, ", Unit::FiberFixingForce),
    Fixed("Имя файла\r\nдиаграммы\r\nиспытания"),
};

// Fixed texts only; the elongation appears both in mm and in %.
constexpr TitleEntry Id28[] = {
    Fixed("№ испытания"),
    Fixed("№\r\nобразца"),
    Fixed("Разрывная\r\nнагрузка Pр, Н"),
    Fixed("Удлинение при\r\nразрыве Δlр, мм"),
    Fixed("Удлинение при\r\nразрыве εр, %"),
    Fixed("Имя файла\r\nдиаграммы\r\nиспытания"),
};

// All three unit kinds come from the rubber tension record. The conditional and true strengths
// share its strength unit, and the width and thickness stay in fixed mm.
constexpr TitleEntry Id29[] = {
    Fixed("№ испытания"),
    Fixed("№\r\nобразца"),
    WithUnit("Сила, вызывающая\r\nразрыв образца,\r\n(макс. сила) Pр, ", Unit::RubberForce),
    WithUnit("Условная прочность\r\nпри растяжении fр, ", Unit::RubberStrength),
    WithUnit("Истинная прочность\r\nпри растяжении σр, ", Unit::RubberStrength),
    WithUnit("Удлинение при\r\nразрыве Δlр, ", Unit::RubberLength),
    Fixed("Относительное\r\nудлинение\r\nпри разрыве εр, %"),
    Fixed("Отн. остаточная\r\nдеформация\r\nпосле разрыва Θ, %"),
    Fixed("Ширина\r\nb, мм"),
    Fixed("Толщина\r\nd, мм"),
    Fixed("Имя файла\r\nдиаграммы\r\nиспытания"),
};

// The force at break uses the force unit, and the strength per gasket width uses the linear-force
// unit.
constexpr TitleEntry Id30[] = {
    Fixed("№ испытания"),
    Fixed("№\r\nобразца"),
    WithUnit("Прочность при\r\nразрыве образца\r\n(макс. нагрузка), ", Unit::Force),
    WithUnit("Прочность при\r\nразрыве ширины\r\nпрокладки, ", Unit::LinearForce),
    Fixed("Имя файла\r\nдиаграммы\r\nиспытания"),
};

// The force and elongation units come from the belt elongation record.
constexpr TitleEntry Id31[] = {
    Fixed("№ испытания"),
    Fixed("№\r\nобразца"),
    WithUnit("Нагрузка для\r\nопределения\r\nудлинения, ", Unit::BeltForce),
    WithUnit("Удлинение, ", Unit::BeltLength),
    Fixed("Относительное\r\nудлинение, %"),
    Fixed("Имя файла\r\nдиаграммы\r\nиспытания"),
};

// The second value text ends with \r\n instead of ", ", so its unit name lands on a line of its
// own.
constexpr TitleEntry Id32[] = {
    Fixed("№ испытания"),
    Fixed("№\r\nобразца"),
    Common(5),
    WithUnit("Средняя сила\r\nрасслоения, ", Unit::DelaminationForce),
    WithUnit("Прочность связи\r\nпри расслоении,\r\n", Unit::DelaminationLinearForce),
    Fixed("Имя файла\r\nдиаграммы\r\nиспытания"),
};

// The force and strength follow the test type's units; the relative deformation is fixed in %.
constexpr TitleEntry Id33[] = {
    Fixed("№ испытания"),
    Fixed("№\r\nобразца"),
    WithUnit("Максимальная\r\nнагрузка\r\nпри сжатии, ", Unit::Force),
    WithUnit("Предел прочности\r\nпри сжатии, ", Unit::Strength),
    Fixed("Отн. деформация\r\nсжатия при\r\nмакс. нагрузке, %"),
    Fixed("Имя файла\r\nдиаграммы\r\nиспытания"),
};

// The release force per width uses the linear-force unit. The tape width is fixed in mm.
constexpr TitleEntry Id34[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Усилие\r\nотслаивания, ", Unit::Force),
    WithUnit("Антиадгезионное\r\nусилие\r\nотслаивания, ", Unit::LinearForce),
    Fixed("Ширина\r\nленты, мм"),
    Common(20),
};

// Every unit-bearing column reads the first paper record, which is looked up by type id. The
// tensile index is a ready unit text.
constexpr TitleEntry Id35[] = {
    Fixed("№ испытания"),
    Fixed("№\r\nобразца"),
    WithUnit("Разрушающее\r\nусилие при\r\nрастяжении F, ", Unit::Iso1Force),
    WithUnit("Удлинение\r\nв момент\r\nразрушения Δδ, ", Unit::Iso1Elongation),
    Fixed("Отн. удлинение\r\nв момент\r\nразрушения δ, %"),
    WithUnit("Прочность при\r\nрастяжении S, ", Unit::Iso1TensileStrength),
    WithUnit("Предел\r\nпрочности при\r\nрастяжении σ, ", Unit::Iso1Strength),
    WithUnit("Разрывная\r\nдлина Lв, ", Unit::Iso1BreakingLength),
    WithUnit("Индекс\r\nпрочности при\r\nрастяжении I, ", Unit::Iso1TensileIndex),
    Fixed("Имя файла\r\nдиаграммы\r\nиспытания"),
};

// Every unit-bearing column reads the second paper record, which takes no type id. The energy
// absorption and its index are ready unit texts.
constexpr TitleEntry Id36[] = {
    Fixed("№ испытания"),
    Fixed("№\r\nобразца"),
    WithUnit("Максимальная\r\nсила\r\nрастяжения F, ", Unit::Iso2Force),
    WithUnit("Удлинение при\r\nразрыве δ, ", Unit::Iso2Elongation),
    Fixed("Удлинение при\r\nразрыве ε, %"),
    WithUnit("Прочность на\r\nразрыв S, ", Unit::Iso2TensileStrength),
    WithUnit("Индекс\r\nпрочности при\r\nрастяжении I, ", Unit::Iso2TensileIndex),
    WithUnit("Работа E, ", Unit::Iso2Work),
    WithUnit("Поглощение\r\nэнергии\r\nрастяжения Z, ", Unit::Iso2EnergyAbsorption),
    WithUnit("Коэф. поглощения\r\nэнергии\r\nрастяжения Iz, ", Unit::Iso2EnergyAbsorptionIndex),
    WithUnit("Макс. наклон кривой\r\n«Усилие–Удлинение»\r\nSmax, ", Unit::Iso2Slope),
    WithUnit("Модуль\r\nупругости E*, ", Unit::Iso2Modulus),
    Fixed("Имя файла\r\nдиаграммы\r\nиспытания"),
};

// Every unit-bearing column reads the third paper record. It adds the stiffness (linear-force
// unit) and a stiffness index given as ready text.
constexpr TitleEntry Id37[] = {
    Fixed("№ испытания"),
    Fixed("№\r\nобразца"),
    WithUnit("Максимальное\r\nусилие\r\nрастяжения F, ", Unit::Iso3Force),
    WithUnit("Удлинение при\r\nразрушении δ, ", Unit::Iso3Elongation),
    Fixed("Деформация при\r\nразрушении ε, %"),
    WithUnit("Предел\r\nпрочности на\r\nрастяжение σb, ", Unit::Iso3TensileStrength),
    WithUnit("Показатель\r\nрастяжения\r\nσw, ", Unit::Iso3TensileIndex),
    WithUnit("Работа U, ", Unit::Iso3Work),
    WithUnit("Поглощение энергии\r\nпри растяжении\r\nWb, ", Unit::Iso3EnergyAbsorption),
    WithUnit("Показатель поглощения\r\nэнергии при\r\nрастяжении Ww, ", Unit::Iso3EnergyAbsorptionIndex),
    WithUnit("Макс. наклон кривой\r\n«Усилие–Удлинение»\r\nSmax, ", Unit::Iso3Slope),
    WithUnit("Жесткость при\r\nрастяжении\r\nEb, ", Unit::Iso3Stiffness),
    WithUnit("Показатель жесткости\r\nпри растяжении\r\nEw, ", Unit::Iso3StiffnessIndex),
    WithUnit("Модуль\r\nупругости\r\nE, ", Unit::Iso3Modulus),
    Fixed("Имя файла\r\nдиаграммы\r\nиспытания"),
};

// Every unit comes from the cracked beam record. Pmax and Pf share its force unit and the four
// sizes share its length unit. Common titles 10, 7, 8, 18, 15, 12 and 14 (machine number,
// material, material grade, test medium, working speed, test start, test duration) come before the
// sizes.
constexpr TitleEntry Id38[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Максимальная\r\nнагрузка при\r\nизгибе Pmax, ", Unit::CrackedBeamForce),
    WithUnit("Нагрузка при\r\nразрушении Pf, ", Unit::CrackedBeamForce),
    WithUnit("Разрушающий\r\nконсольный\r\nмомент Mf, ", Unit::CrackedBeamMoment),
    WithUnit("Критический коэф.\r\nинтенсивности\r\nнапряжений\r\nKQразр, ", Unit::CrackedBeamStressIntensity),
    WithUnit("Номинальное\r\nразрушающее\r\nнапряжение\r\nσразр, ", Unit::CrackedBeamStrength),
    WithUnit("Работа\r\nразрушения\r\nWразр, ", Unit::CrackedBeamFractureWork),
    Common(10),
    Common(7),
    Common(8),
    Common(18),
    Common(15),
    Common(12),
    Common(14),
    WithUnit("Высота\r\nh, ", Unit::CrackedBeamLength),
    WithUnit("Ширина\r\nb, ", Unit::CrackedBeamLength),
    WithUnit("Начальная\r\nдлина\r\nтрещины\r\nlтр0, ", Unit::CrackedBeamLength),
    WithUnit("Длина трещины\r\nпосле\r\nразрушения\r\nlтр, ", Unit::CrackedBeamLength),
    Common(20),
};

// Values at maximum load and at break each come as force, strength, length and a fixed %, followed
// by the working speed and the initial and final sizes.
constexpr TitleEntry Id39[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Максимальная\r\nнагрузка при\r\nрастяжении\r\nPmax, ", Unit::Force),
    WithUnit("Предел\r\nпрочности\r\nпри растяжении\r\nσmax, ", Unit::Strength),
    WithUnit("Удлинение при\r\nмаксимальной\r\nнагрузке\r\nΔlм, ", Unit::Length),
    Fixed("Относительное\r\nудлинение при\r\nмаксимальной\r\nнагрузке εм, %"),
    WithUnit("Нагрузка при\r\nразрыве Pр, ", Unit::Force),
    WithUnit("Прочность\r\nпри разрыве\r\nσр, ", Unit::Strength),
    WithUnit("Удлинение\r\nпри разрыве\r\nΔlр, ", Unit::Length),
    Fixed("Относительное\r\nудлинение\r\nпри разрыве\r\nεр, %"),
    Common(15),
    Fixed("Начальные\r\nразмеры\r\nобразца"),
    Fixed("Конечные\r\nразмеры\r\nобразца"),
    Common(20),
};

// Like Id8, but without the uniform elongation length, the per-width loads and the direction
// column; the modulus follows the yield values.
constexpr TitleEntry Id40[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Максимальное\r\nусилие Pmax, ", Unit::Force),
    WithUnit("Временное\r\nсопротивление\r\n(предел прочности)\r\nσв, ", Unit::Strength),
    WithUnit("Усилие при\r\nверхнем пределе\r\nтекучести Pтв, ", Unit::Force),
    WithUnit("Верхний предел\r\nтекучести\r\nσтв, ", Unit::Strength),
    WithUnit("Усилие при\r\nнижнем/физическом\r\nпределе текучести\r\nPт, ", Unit::Force),
    WithUnit("Нижний/физический\r\nпредел текучести\r\nσт, ", Unit::Strength),
    WithUnit("Усилие при\r\nусловном пределе\r\nтекучести Pу, ", Unit::Force),
    WithUnit("Условный предел\r\nтекучести\r\nσу, ", Unit::Strength),
    WithUnit("Модуль\r\nупругости\r\nE, ", Unit::Modulus),
    Fixed("Относительное\r\nравномерное\r\nудлинение δр, %"),
    Fixed("Относительное\r\nудлинение после\r\nразрыва δ, %"),
    Fixed("Относительное\r\nсужение после\r\nразрыва ψ, %"),
    WithUnit("Усилие\r\nв точке\r\nразрыва\r\nPразр, ", Unit::Force),
    WithUnit("Прочность\r\nв точке\r\nразрыва\r\nσразр, ", Unit::Strength),
    WithUnit("Удлинение\r\nв точке\r\nразрыва\r\nΔlразр, ", Unit::Length),
    Fixed("Отн. удлинение\r\nв точке\r\nразрыва\r\nδразр, %"),
    Common(15),
    Fixed("Начальные\r\nразмеры\r\nобразца"),
    Fixed("Конечные\r\nразмеры\r\nобразца"),
    Common(20),
};

// The diameter uses Unit::Diameter, the second length record. The test scheme is a fixed text
// equal to common title 1.
constexpr TitleEntry Id41[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Максимальная\r\nнагрузка при\r\nсрезе Pmax, ", Unit::Force),
    WithUnit("Сопротивление\r\nсрезу\r\nτср, ", Unit::Strength),
    WithUnit("Диаметр\r\nобразца d, ", Unit::Diameter),
    Fixed("Схема\r\nиспытания"),
    Common(15),
    Common(20),
};

// Ids 42 and 44 both map to this list in TypeTitleLists, so a change here changes both.
constexpr TitleEntry Id42_44[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Максимальное\r\nусилие Pmax, ", Unit::Force),
    WithUnit("Временное\r\nсопротивление\r\nσв, ", Unit::Strength),
    WithUnit("Усилие при\r\nверхнем пределе\r\nтекучести Pтв, ", Unit::Force),
    WithUnit("Верхний предел\r\nтекучести\r\nσтв, ", Unit::Strength),
    WithUnit("Усилие при\r\nнижнем/физическом\r\nпределе текучести\r\nPт, ", Unit::Force),
    WithUnit("Нижний/физический\r\nпредел текучести\r\nσт, ", Unit::Strength),
    WithUnit("Усилие при\r\nусловном пределе\r\nтекучести Pу, ", Unit::Force),
    WithUnit("Условный предел\r\nтекучести\r\nσу, ", Unit::Strength),
    Fixed("Относительное\r\nудлинение после\r\nразрыва δ, %"),
    Fixed("Относительное\r\nсужение после\r\nразрыва ψ, %"),
    WithUnit("Усилие\r\nв точке\r\nразрыва\r\nPразр, ", Unit::Force),
    WithUnit("Прочность\r\nв точке\r\nразрыва\r\nσразр, ", Unit::Strength),
    WithUnit("Удлинение\r\nв точке\r\nразрыва\r\nΔlразр, ", Unit::Length),
    Fixed("Отн. удлинение\r\nв точке\r\nразрыва\r\nδразр, %"),
    Fixed("Начальные\r\nразмеры\r\nобразца"),
    Fixed("Конечные\r\nразмеры\r\nобразца"),
    Common(20),
};

// Compared with Id42_44, this list adds the uniform elongation, the modulus and three
// dimensionless values (R, n, A in %), and drops the reduction of area ψ.
constexpr TitleEntry Id43[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Максимальное\r\nусилие Pmax, ", Unit::Force),
    WithUnit("Временное\r\nсопротивление\r\nσв, ", Unit::Strength),
    WithUnit("Усилие при\r\nверхнем пределе\r\nтекучести Pтв, ", Unit::Force),
    WithUnit("Верхний предел\r\nтекучести\r\nσтв, ", Unit::Strength),
    WithUnit("Усилие при\r\nнижнем/физическом\r\nпределе текучести\r\nPт, ", Unit::Force),
    WithUnit("Нижний/физический\r\nпредел текучести\r\nσт, ", Unit::Strength),
    WithUnit("Усилие при\r\nусловном пределе\r\nтекучести Pу, ", Unit::Force),
    WithUnit("Условный предел\r\nтекучести\r\nσу, ", Unit::Strength),
    WithUnit("Равномерное\r\nудлинение\r\nΔlр, ", Unit::Length),
    Fixed("Относительное\r\nравномерное\r\nудлинение δр, %"),
    Fixed("Относительное\r\nудлинение после\r\nразрыва δ, %"),
    WithUnit("Модуль\r\nупругости\r\nE, ", Unit::Modulus),
    Fixed("Коэффициент\r\nпластической\r\nанизотропии R"),
    Fixed("Показатель\r\nдеформационного\r\nупрочнения n"),
    Fixed("Неравномерность\r\nпластической\r\nдеформации A, %"),
    WithUnit("Усилие\r\nв точке\r\nразрыва\r\nPразр, ", Unit::Force),
    WithUnit("Прочность\r\nв точке\r\nразрыва\r\nσразр, ", Unit::Strength),
    WithUnit("Удлинение\r\nв точке\r\nразрыва\r\nΔlразр, ", Unit::Length),
    Fixed("Отн. удлинение\r\nв точке\r\nразрыва\r\nδразр, %"),
    Fixed("Начальные\r\nразмеры\r\nобразца"),
    Fixed("Конечные\r\nразмеры\r\nобразца"),
    Common(20),
};

// The columns cover maximum load, yield, proof yield and break, each with force, strength and
// length units from the test type, plus fixed % strains.
constexpr TitleEntry Id45[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Максимальная\r\nнагрузка при\r\nрастяжении\r\nPmax, ", Unit::Force),
    WithUnit("Прочность\r\nпри растяжении\r\nσmax, ", Unit::Strength),
    WithUnit("Удлинение при\r\nмакс. нагрузке\r\nΔlм, ", Unit::Length),
    Fixed("Относительное\r\nудлинение при\r\nмакс. нагрузке\r\nεм, %"),
    WithUnit("Нагрузка при\r\nпределе\r\nтекучести Pт, ", Unit::Force),
    WithUnit("Предел\r\nтекучести\r\nпри растяжении\r\nσт, ", Unit::Strength),
    WithUnit("Удлинение\r\nпри пределе\r\nтекучести\r\nΔlт, ", Unit::Length),
    Fixed("Относительное\r\nудлинение при\r\nпределе текучести\r\nεт, %"),
    WithUnit("Нагрузка при\r\nусловном пределе\r\nтекучести Pу, ", Unit::Force),
    WithUnit("Условный предел\r\nтекучести\r\nσу, ", Unit::Strength),
    WithUnit("Нагрузка\r\nпри разрыве\r\nPр, ", Unit::Force),
    WithUnit("Прочность\r\nпри разрыве\r\nσр, ", Unit::Strength),
    WithUnit("Удлинение\r\nпри разрыве\r\nΔlр, ", Unit::Length),
    Fixed("Относительное\r\nудлинение\r\nпри разрыве\r\nεр, %"),
    WithUnit("Модуль\r\nупругости\r\nE, ", Unit::Modulus),
    Fixed("Начальные\r\nразмеры\r\nобразца"),
    Common(20),
};

// Compression values at maximum load, failure, yield, proof yield and a given strain. The given
// strain is fixed in %, and the matching load and stress follow the settings.
constexpr TitleEntry Id46[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Максимальная\r\nнагрузка\r\nпри сжатии\r\nPmax, ", Unit::Force),
    WithUnit("Максимальное\r\nнапряжение\r\nпри сжатии\r\nσmax, ", Unit::Strength),
    WithUnit("Уменьшение\r\nвысоты при\r\nмакс. нагрузке\r\nΔhм, ", Unit::Length),
    Fixed("Отн. деформация\r\nсжатия при\r\nмакс. нагрузке\r\nεм, %"),
    WithUnit("Нагрузка при\r\nразрушении\r\nPр, ", Unit::Force),
    WithUnit("Разрушающее\r\nнапряжение\r\nпри сжатии\r\nσр, ", Unit::Strength),
    WithUnit("Уменьшение\r\nвысоты при\r\nразрушении\r\nΔhр, ", Unit::Length),
    Fixed("Отн. деформация\r\nсжатия при\r\nразрушении\r\nεр, %"),
    WithUnit("Нагрузка\r\nпри пределе\r\nтекучести Pт, ", Unit::Force),
    WithUnit("Предел\r\nтекучести\r\nпри сжатии\r\nσт, ", Unit::Strength),
    WithUnit("Уменьшение\r\nвысоты при\r\nпределе текучести\r\nΔhт, ", Unit::Length),
    Fixed("Отн. деформация\r\nсжатия при\r\nпределе текучести\r\nεт, %"),
    WithUnit("Нагрузка при\r\nусловном пределе\r\nтекучести Pу, ", Unit::Force),
    WithUnit("Условный предел\r\nтекучести\r\nσу, ", Unit::Strength),
    Fixed("Заданная\r\nотносительная\r\nдеформация\r\nεд, %"),
    WithUnit("Нагрузка при\r\nзаданной\r\nотн. деформации\r\nPд, ", Unit::Force),
    WithUnit("Напряжение сжатия\r\nпри заданной\r\nотн. деформации\r\nσд, ", Unit::Strength),
    WithUnit("Модуль\r\nупругости\r\nE, ", Unit::Modulus),
    Fixed("Начальные\r\nразмеры\r\nобразца"),
    Common(20),
};

// A single force and deformation pair between the common titles.
constexpr TitleEntry Id47[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Максимальная\r\nрабочая\r\nнагрузка\r\nPmax, ", Unit::Force),
    WithUnit("Деформация\r\nамортизаторов при\r\nмакс. нагрузке\r\nΔl, ", Unit::Length),
    Common(20),
};

// The shortest value part: one force column.
constexpr TitleEntry Id48[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Предельная\r\nнагрузка\r\nамортизаторов\r\nPmax, ", Unit::Force),
    Common(20),
};

// Values at maximum load and at break, the modulus, the initial sizes and a cross-section area
// fixed in mm².
constexpr TitleEntry Id49[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Максимальная\r\nнагрузка при\r\nрастяжении\r\nPmax, ", Unit::Force),
    WithUnit("Прочность\r\nпри растяжении\r\nσmax, ", Unit::Strength),
    WithUnit("Удлинение при\r\nмакс. нагрузке\r\nΔlм, ", Unit::Length),
    Fixed("Относительное\r\nудлинение при\r\nмакс. нагрузке\r\nεм, %"),
    WithUnit("Нагрузка\r\nпри разрыве\r\nPр, ", Unit::Force),
    WithUnit("Прочность\r\nпри разрыве\r\nσр, ", Unit::Strength),
    WithUnit("Удлинение\r\nпри разрыве\r\nΔlр, ", Unit::Length),
    Fixed("Относительное\r\nудлинение\r\nпри разрыве\r\nεр, %"),
    WithUnit("Модуль\r\nупругости\r\nE, ", Unit::Modulus),
    Fixed("Начальные\r\nразмеры\r\nобразца"),
    Fixed("Площадь\r\nпоперечного\r\nсечения, мм²"),
    Common(20),
};

// Like Id46 without the yield columns, with a cross-section area fixed in mm² added.
constexpr TitleEntry Id50[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Максимальная\r\nнагрузка\r\nпри сжатии\r\nPmax, ", Unit::Force),
    WithUnit("Максимальное\r\nнапряжение\r\nпри сжатии\r\nσmax, ", Unit::Strength),
    WithUnit("Уменьшение\r\nвысоты при\r\nмакс. нагрузке\r\nΔhм, ", Unit::Length),
    Fixed("Отн. деформация\r\nсжатия при\r\nмакс. нагрузке\r\nεм, %"),
    WithUnit("Нагрузка при\r\nразрушении\r\nPр, ", Unit::Force),
    WithUnit("Разрушающее\r\nнапряжение\r\nпри сжатии\r\nσр, ", Unit::Strength),
    WithUnit("Уменьшение\r\nвысоты при\r\nразрушении\r\nΔhр, ", Unit::Length),
    Fixed("Отн. деформация\r\nсжатия при\r\nразрушении\r\nεр, %"),
    Fixed("Заданная\r\nотносительная\r\nдеформация\r\nεд, %"),
    WithUnit("Нагрузка при\r\nзаданной\r\nотн. деформации\r\nPд, ", Unit::Force),
    WithUnit("Напряжение сжатия\r\nпри заданной\r\nотн. деформации\r\nσд, ", Unit::Strength),
    WithUnit("Модуль\r\nупругости\r\nE, ", Unit::Modulus),
    Fixed("Начальные\r\nразмеры\r\nобразца"),
    Fixed("Площадь\r\nпоперечного\r\nсечения, мм²"),
    Common(20),
};

// Common(1) is the test scheme. Several stresses appear twice, with and without the horizontal
// component, and all use the strength unit, while the specimen sizes and span stay fixed in mm.
constexpr TitleEntry Id51[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Максимальная\r\nнагрузка\r\nпри изгибе\r\nPmax, ", Unit::Force),
    WithUnit("Напряжение\r\nпри макс.\r\nнагрузке\r\nσmax, ", Unit::Strength),
    WithUnit("Напряжение при макс.\r\nнагрузке с учетом\r\nгор. составляющей\r\nσmax, ", Unit::Strength),
    WithUnit("Прогиб\r\nпри макс.\r\nнагрузке\r\nzм, ", Unit::Length),
    Fixed("Отн. деформация\r\nкрайних волокон\r\nпри макс.\r\nнагрузке\r\nεм, %"),
    WithUnit("Нагрузка\r\nпри\r\nразрушении\r\nPр, ", Unit::Force),
    WithUnit("Напряжение\r\nпри\r\nразрушении\r\nσр, ", Unit::Strength),
    WithUnit("Напряжение\r\nпри разрушении\r\nс учетом\r\nгор. составляющей\r\nσр, ", Unit::Strength),
    WithUnit("Прогиб\r\nпри\r\nразрушении\r\nzр, ", Unit::Length),
    Fixed("Отн. деформация\r\nкрайних волокон\r\nпри разрушении\r\nεр, %"),
    WithUnit("Заданная\r\nвеличина\r\nпрогиба\r\nzп, ", Unit::Length),
    Fixed("Отн. деформация\r\nкрайних волокон\r\nпри заданном\r\nпрогибе\r\nεп, %"),
    WithUnit("Нагрузка\r\nпри заданном\r\nпрогибе\r\nPп, ", Unit::Force),
    WithUnit("Напряжение\r\nпри заданном\r\nпрогибе\r\nσп, ", Unit::Strength),
    WithUnit("Напряжение при\r\nзаданном прогибе\r\nс учетом гор.\r\nсоставляющей\r\nσп, ", Unit::Strength),
    Fixed("Заданная\r\nотн. деформация\r\nкрайних волокон\r\nεд, %"),
    WithUnit("Прогиб\r\nпри заданной\r\nотн. деформации\r\nкрайних волокон\r\nzд, ", Unit::Length),
    WithUnit("Нагрузка\r\nпри заданной\r\nотн. деформации\r\nкрайних волокон\r\nPд, ", Unit::Force),
    WithUnit("Напряжение\r\nпри заданной\r\nотн. деформации\r\nкрайних волокон\r\nσд, ", Unit::Strength),
    WithUnit("Напряжение\r\nпри заданной\r\nотн. деформации\r\nкрайних волокон\r\nс учетом гор. сост.\r\nσд, ", Unit::Strength),
    WithUnit("Модуль\r\nупругости\r\nE, ", Unit::Modulus),
    Common(1),
    Fixed("Ширина\r\nb, мм"),
    Fixed("Толщина\r\nh, мм"),
    Fixed("Расстояние\r\nмежду\r\nопорами\r\nLv, мм"),
    Common(20),
};

// Deformations at maximum force and at failure use the length unit; the sizes and distances are
// fixed in mm.
constexpr TitleEntry Id52[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Максимальное\r\nусилие\r\nPmax, ", Unit::Force),
    WithUnit("Прочность\r\nпри макс.\r\nусилии\r\nσmax, ", Unit::Strength),
    WithUnit("Деформация\r\nпри макс.\r\nусилии\r\nlм, ", Unit::Length),
    WithUnit("Усилие\r\nпри\r\nразрушении\r\nPр, ", Unit::Force),
    WithUnit("Прочность\r\nпри\r\nразрушении\r\nσр, ", Unit::Strength),
    WithUnit("Деформация\r\nпри\r\nразрушении\r\nlр, ", Unit::Length),
    WithUnit("Модуль\r\nупругости\r\nE, ", Unit::Modulus),
    Fixed("Ширина\r\nb, мм"),
    Fixed("Толщина\r\nh, мм"),
    Fixed("Расстояние\r\nмежду\r\nопорами\r\nLv, мм"),
    Fixed("Расстояние от\r\nопоры до точки\r\nприложения\r\nнагрузки c, мм"),
    Common(20),
};

// Lap sizes and the glued area are fixed in mm and mm².
constexpr TitleEntry Id53[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Разрушающая\r\nнагрузка\r\nпри сдвиге\r\nP, ", Unit::Force),
    WithUnit("Разрушающее\r\nнапряжение\r\nпри сдвиге\r\nτ, ", Unit::Strength),
    Fixed("Ширина\r\nнахлестки, мм"),
    Fixed("Длина\r\nнахлестки, мм"),
    Fixed("Толщина\r\nобразца, мм"),
    Fixed("Площадь\r\nсклеивания, мм²"),
    Common(20),
};

// The diameter, the glue line thickness and the area are fixed texts.
constexpr TitleEntry Id54[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Разрушающая\r\n(максимальная)\r\nнагрузка\r\nпри отрыве\r\nP, ", Unit::Force),
    WithUnit("Предел\r\nпрочности\r\nпри отрыве\r\nσотр, ", Unit::Strength),
    Fixed("Диаметр\r\nобразца, мм"),
    Fixed("Толщина\r\nклеевого\r\nшва, мм"),
    Fixed("Площадь\r\nсклеивания, мм²"),
    Common(20),
};

// The peak counts have no unit and the durations are fixed in seconds. Force titles take the force
// unit, and the matching bond strengths take the linear-force unit.
constexpr TitleEntry Id55[] = {
    Common(2),
    Common(3),
    Common(5),
    Fixed("Общее\r\nкол-во\r\nпиков при\r\nрасслоении"),
    Fixed("Кол-во пиков\r\nв расчетном\r\nинтервале\r\nрасслоения"),
    Fixed("Длительность\r\nинтервала\r\nрасслоения, с"),
    WithUnit("Перемещение\r\nв интервале\r\nрасслоения, ", Unit::Length),
    WithUnit("Медиана пиков\r\nусилия\r\nв интервале\r\nрасслоения\r\nPмед, ", Unit::Force),
    WithUnit("Медиана пиков\r\nпрочности связи\r\nв интервале\r\nрасслоения\r\nRмед, ", Unit::LinearForce),
    WithUnit("Среднее\r\nусилие\r\nв интервале\r\nрасслоения\r\nPср, ", Unit::Force),
    WithUnit("Средняя\r\nпрочность связи\r\nв интервале\r\nрасслоения\r\nRср, ", Unit::LinearForce),
    WithUnit("Минимальное\r\nусилие\r\nв интервале\r\nрасслоения\r\nPмин, ", Unit::Force),
    WithUnit("Минимальная\r\nпрочность связи\r\nв интервале\r\nрасслоения\r\nRмин, ", Unit::LinearForce),
    WithUnit("Максимальное\r\nусилие\r\nв интервале\r\nрасслоения\r\nPмакс, ", Unit::Force),
    WithUnit("Максимальная\r\nпрочность связи\r\nв интервале\r\nрасслоения\r\nRмакс, ", Unit::LinearForce),
    WithUnit("Максимальное\r\nусилие за\r\nполное время\r\nрасслоения\r\nPмакс.п, ", Unit::Force),
    WithUnit("Максимальная\r\nпрочность связи\r\nза полное время\r\nрасслоения\r\nRмакс.п, ", Unit::LinearForce),
    Fixed("Полное\r\nвремя\r\nрасслоения, с"),
    WithUnit("Перемещение\r\nза полное\r\nвремя\r\nрасслоения, ", Unit::Length),
    Fixed("Ширина\r\nобразца, мм"),
    Common(20),
};

// This mirrors Id55 for tearing, with the specimen thickness in place of the width.
constexpr TitleEntry Id56[] = {
    Common(2),
    Common(3),
    Common(5),
    Fixed("Общее\r\nкол-во\r\nпиков при\r\nраздире"),
    Fixed("Кол-во пиков\r\nв расчетном\r\nинтервале\r\nраздира"),
    Fixed("Длительность\r\nрасчетного\r\nинтервала\r\nраздира, с"),
    WithUnit("Перемещение\r\nв расчетном\r\nинтервале\r\nраздира, ", Unit::Length),
    WithUnit("Медиана пиков\r\nусилия\r\nв расчетном\r\nинтервале\r\nPмед, ", Unit::Force),
    WithUnit("Медиана пиков\r\nсопротивления\r\nраздиру\r\nв расчетном\r\nинтервале\r\nTмед, ", Unit::LinearForce),
    WithUnit("Среднее\r\nусилие\r\nв расчетном\r\nинтервале\r\nPср, ", Unit::Force),
    WithUnit("Среднее\r\nсопротивление\r\nраздиру\r\nв расчетном\r\nинтервале\r\nTср, ", Unit::LinearForce),
    WithUnit("Минимальное\r\nусилие\r\nв расчетном\r\nинтервале\r\nPмин, ", Unit::Force),
    WithUnit("Минимальное\r\nсопротивление\r\nраздиру\r\nв расчетном\r\nинтервале\r\nTмин, ", Unit::LinearForce),
    WithUnit("Максимальное\r\nусилие\r\nв расчетном\r\nинтервале\r\nPмакс, ", Unit::Force),
    WithUnit("Максимальное\r\nсопротивление\r\nраздиру\r\nв расчетном\r\nинтервале\r\nTмакс, ", Unit::LinearForce),
    WithUnit("Максимальное\r\nусилие за\r\nполное время\r\nраздира\r\nPмакс.п, ", Unit::Force),
    WithUnit("Максимальное\r\nсопротивление\r\nраздиру\r\nза полное\r\nвремя раздира\r\nTмакс.п, ", Unit::LinearForce),
    Fixed("Полное\r\nвремя\r\nраздира, с"),
    WithUnit("Перемещение\r\nза полное\r\nвремя\r\nраздира, ", Unit::Length),
    Fixed("Толщина\r\nобразца, мм"),
    Common(20),
};

// The force and strength values come first and the peak counts and interval data after them, the
// reverse of Id55's order.
constexpr TitleEntry Id57[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Среднее\r\nусилие\r\nв интервале\r\nотслаивания\r\nPср, ", Unit::Force),
    WithUnit("Средняя\r\nпрочность связи\r\nв интервале\r\nотслаивания\r\nσср, ", Unit::LinearForce),
    WithUnit("Минимальное\r\nусилие\r\nв интервале\r\nотслаивания\r\nPмин, ", Unit::Force),
    WithUnit("Максимальное\r\nусилие\r\nв интервале\r\nотслаивания\r\nPмакс, ", Unit::Force),
    WithUnit("Максимальное\r\nусилие за\r\nполное время\r\nотслаивания\r\nPмакс.п, ", Unit::Force),
    WithUnit("Максимальная\r\nпрочность связи\r\nза полное время\r\nотслаивания\r\nσмакс.п, ", Unit::LinearForce),
    Fixed("Ширина\r\nобразца, мм"),
    Fixed("Общее\r\nкол-во\r\nпиков при\r\nотслаивании"),
    Fixed("Кол-во пиков\r\nв расчетном\r\nинтервале\r\nотслаивания"),
    Fixed("Длительность\r\nинтервала\r\nотслаивания, с"),
    WithUnit("Перемещение\r\nв интервале\r\nотслаивания, ", Unit::Length),
    Common(20),
};

// One force column and a working length fixed in mm.
constexpr TitleEntry Id58[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Разрывная\r\nнагрузка\r\nPmax, ", Unit::Force),
    Fixed("Рабочая\r\nдлина, мм"),
    Common(20),
};

// The strength uses the strength unit; the width, thickness and area are fixed texts.
constexpr TitleEntry Id59[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Разрушающая\r\n(максимальная)\r\nнагрузка\r\nPразр, ", Unit::Force),
    WithUnit("Предел\r\nпрочности при\r\nрастяжении\r\nσ, ", Unit::Strength),
    Fixed("Ширина\r\nобразца\r\nb, мм"),
    Fixed("Толщина\r\nобразца\r\ns, мм"),
    Fixed("Площадь\r\nпоперечного\r\nсечения\r\nF, мм²"),
    Common(20),
};

// Ids 60 and 61 both map to this list, so a change here changes both.
constexpr TitleEntry Id60_61[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Разрушающая\r\n(максимальная)\r\nнагрузка\r\nPразр, ", Unit::Force),
    WithUnit("Предел\r\nпрочности при\r\nскалывании\r\nτ, ", Unit::Strength),
    Fixed("Ширина\r\nплощади\r\nскалывания\r\nb, мм"),
    Fixed("Длина\r\nплощади\r\nскалывания\r\nl, мм"),
    Fixed("Площадь\r\nскалывания\r\nF, мм²"),
    Common(20),
};

// The bending strength uses the strength unit; the sizes and span are fixed in mm.
constexpr TitleEntry Id62[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Максимальная\r\nразрушающая\r\nнагрузка\r\nPmax, ", Unit::Force),
    WithUnit("Предел\r\nпрочности\r\nпри изгибе\r\nσ, ", Unit::Strength),
    Fixed("Ширина\r\nобразца\r\nb, мм"),
    Fixed("Толщина\r\nобразца\r\nh, мм"),
    Fixed("Расстояние\r\nмежду\r\nопорами\r\nl, мм"),
    Common(20),
};

// Relative elongations only, without elongation lengths, plus the initial sizes and an area fixed
// in mm².
constexpr TitleEntry Id63[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Максимальная\r\nнагрузка при\r\nрастяжении\r\nPmax, ", Unit::Force),
    WithUnit("Предел\r\nпрочности\r\nпри растяжении\r\nσmax, ", Unit::Strength),
    Fixed("Относительное\r\nудлинение при\r\nмаксимальной\r\nнагрузке εм, %"),
    WithUnit("Нагрузка\r\nпри разрыве\r\nPр, ", Unit::Force),
    WithUnit("Прочность\r\nпри разрыве\r\nσр, ", Unit::Strength),
    Fixed("Относительное\r\nудлинение\r\nпри разрыве\r\nεр, %"),
    Fixed("Начальные\r\nразмеры\r\nобразца"),
    Fixed("Площадь\r\nпоперечного\r\nсечения\r\nF0, мм²"),
    Common(20),
};

// The bond strength T uses the strength unit; the lap sizes and the area are fixed.
constexpr TitleEntry Id64[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Максимальное\r\nусилие\r\nFmax, ", Unit::Force),
    WithUnit("Прочность\r\nсклеивания\r\nT, ", Unit::Strength),
    Fixed("Ширина\r\nобразца\r\nb, мм"),
    Fixed("Длина\r\nсоединения\r\nвнахлестку\r\nl, мм"),
    Fixed("Толщина\r\nслоя\r\nклея\r\na, мм"),
    Fixed("Площадь\r\nсоединения\r\nвнахлестку\r\nA, мм²"),
    Common(20),
};

// This takes the test type's force and strength units, while Id29, with similar titles, reads the
// rubber tension record.
constexpr TitleEntry Id71[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Сила, вызывающая\r\nразрыв образца,\r\n(макс. сила) Pр, ", Unit::Force),
    WithUnit("Условная\r\nпрочность\r\nпри растяжении \r\nfр, ", Unit::Strength),
    Fixed("Относительное\r\nудлинение\r\nв момент\r\nразрыва εр, %"),
    Fixed("Относительная\r\nостаточная\r\nдеформация\r\nпосле разрыва Θ, %"),
    Fixed("Начальная\r\nтолщина\r\nобразца h, мм"),
    Fixed("Начальная\r\nширина\r\nобразца b, мм"),
    Fixed("Начальная\r\nдлина рабочего\r\nучастка l0, мм"),
    Fixed("Начальная\r\nплощадь\r\nпоперечного\r\nсечения F0, мм²"),
    Common(20),
};

// The bond strength F uses the linear-force unit; the peak counts and duration come after the
// width.
constexpr TitleEntry Id72[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Среднее\r\nусилие\r\nв интервале\r\nотслаивания\r\nPср, ", Unit::Force),
    WithUnit("Прочность\r\nсвязи при\r\nотслаивании\r\nF, ", Unit::LinearForce),
    WithUnit("Минимальное\r\nусилие\r\nв интервале\r\nотслаивания\r\nPмин, ", Unit::Force),
    WithUnit("Максимальное\r\nусилие\r\nв интервале\r\nотслаивания\r\nPмакс, ", Unit::Force),
    Fixed("Ширина\r\nобразца, мм"),
    Fixed("Общее\r\nкол-во\r\nпиков при\r\nотслаивании"),
    Fixed("Кол-во пиков\r\nв расчетном\r\nинтервале\r\nотслаивания"),
    Fixed("Длительность\r\nинтервала\r\nотслаивания, с"),
    WithUnit("Перемещение\r\nв интервале\r\nотслаивания, ", Unit::Length),
    Common(20),
};

// The granule strength uses the strength unit; the area is fixed in mm².
constexpr TitleEntry Id73[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Сила, вызывающая\r\nразрушение гранулы,\r\n(макс. сила) Pmax, ", Unit::Force),
    WithUnit("Статическая\r\nпрочность\r\nгранулы X, ", Unit::Strength),
    Fixed("Площадь\r\nпоперечного\r\nсечения гранулы\r\nS, мм²"),
    Common(20),
};

// The force, specific load and length come from the fibre tension record looked up by type id. The
// linear density itself is fixed in tex.
constexpr TitleEntry Id74[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Фактическая\r\nразрывная\r\n(максимальная)\r\nнагрузка Pф, ", Unit::FiberForce),
    WithUnit("Удельная\r\nразрывная\r\nнагрузка\r\nPу, ", Unit::FiberLinearDensity),
    WithUnit("Изменение\r\nдлины при\r\nразрыве Δl, ", Unit::FiberLength),
    Fixed("Удлинение\r\nпри разрыве\r\nL, %"),
    Fixed("Линейная\r\nплотность\r\nT, текс"),
    Fixed("Расстояние\r\nмежду\r\nзажимами\r\nL0, мм"),
    Common(20),
};

// The values at maximum load and at failure each take the fibre record's force, linear-density and
// length units.
constexpr TitleEntry Id75[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Разрывная\r\n(максимальная)\r\nнагрузка P, ", Unit::FiberForce),
    WithUnit("Удельная\r\nразрывная\r\nнагрузка\r\nPу, ", Unit::FiberLinearDensity),
    WithUnit("Удлинение\r\nпри разрыве\r\nΔl, ", Unit::FiberLength),
    Fixed("Относительное\r\nудлинение\r\nпри разрыве\r\nε, %"),
    WithUnit("Разрывная\r\nнагрузка при\r\nразрушении Pр, ", Unit::FiberForce),
    WithUnit("Удельная\r\nразрывная нагрузка\r\nпри разрушении\r\nPур, ", Unit::FiberLinearDensity),
    WithUnit("Удлинение\r\nпри разрушении\r\nΔlр, ", Unit::FiberLength),
    Fixed("Относительное\r\nудлинение\r\nпри разрушении\r\nεр, %"),
    Fixed("Линейная\r\nплотность\r\nT, текс"),
    Fixed("Расстояние\r\nмежду\r\nзажимами\r\nL0, мм"),
    Common(20),
};

// The strength perpendicular to the board face uses the strength unit; the width, length and area
// are fixed.
constexpr TitleEntry Id76[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Максимальная\r\nразрушающая\r\nнагрузка\r\nPmax, ", Unit::Force),
    WithUnit("Предел прочности\r\nпри растяжении\r\nперпендикулярно\r\nпласти плиты σt, ", Unit::Strength),
    Fixed("Ширина\r\nобразца\r\nb, мм"),
    Fixed("Длина\r\nобразца\r\nl, мм"),
    Fixed("Площадь\r\nпоперечного\r\nсечения образца\r\nF, мм²"),
    Common(20),
};

// The specific pull-out resistance of nails is titled with the strength unit.
constexpr TitleEntry Id77[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Наибольшая\r\nнагрузка\r\nPmax, ", Unit::Force),
    WithUnit("Удельное\r\nсопротивление\r\nвыдергиванию\r\nгвоздей qг, ", Unit::Strength),
    Fixed("Диаметр\r\nгвоздя\r\nd, мм"),
    Fixed("Длина забитой\r\nчасти гвоздя\r\nl, мм"),
    Common(20),
};

// This matches Id77 for screws, with only the thread length as a size.
constexpr TitleEntry Id78[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Наибольшая\r\nнагрузка\r\nPmax, ", Unit::Force),
    WithUnit("Удельное\r\nсопротивление\r\nвыдергиванию\r\nшурупов qш, ", Unit::Strength),
    Fixed("Длина несущей\r\nрезьбовой\r\nчасти шурупа\r\nl, мм"),
    Common(20),
};

// The head diameter and area are fixed in mm and mm².
constexpr TitleEntry Id79[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Наибольшая\r\nнагрузка при\r\nотрыве Pmax, ", Unit::Force),
    WithUnit("Удельное сопротивление\r\nнормальному отрыву\r\nнаружного слоя\r\nσуд, ", Unit::Strength),
    Fixed("Диаметр\r\nиспытательной\r\nголовки\r\nd, мм"),
    Fixed("Рабочая площадь\r\nиспытательной\r\nголовки\r\nF, мм²"),
    Common(20),
};

// This uses the first paper record like Id35, but in a different order and framed by the common
// titles.
constexpr TitleEntry Id80[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Разрушающее\r\nусилие\r\nF, ", Unit::Iso1Force),
    WithUnit("Удельное\r\nсопротивление\r\nразрыву\r\nFуд, ", Unit::Iso1TensileStrength),
    WithUnit("Индекс\r\nпрочности при\r\nрастяжении\r\nIF, ", Unit::Iso1TensileIndex),
    WithUnit("Предел\r\nпрочности при\r\nрастяжении\r\nσ, ", Unit::Iso1Strength),
    WithUnit("Разрывная\r\nдлина\r\nL, ", Unit::Iso1BreakingLength),
    WithUnit("Удлинение\r\nпри растяжении\r\nΔl, ", Unit::Iso1Elongation),
    Fixed("Отн. удлинение\r\nпри растяжении\r\nδ, %"),
    Fixed("Ширина\r\nобразца\r\nb, мм"),
    Fixed("Толщина\r\nобразца\r\nh, мм"),
    Fixed("Расстояние\r\nмежду\r\nзажимами\r\nl0, мм"),
    Fixed("Масса\r\nматериала\r\nплощадью 1 м²\r\nma, г"),
    Common(20),
};

// The direction is a fixed text here, not common title 27.
constexpr TitleEntry Id81[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Максимальная\r\nнагрузка при\r\nрастяжении\r\nPmax, ", Unit::Force),
    WithUnit("Прочность\r\nпри растяжении\r\nσmax, ", Unit::Strength),
    WithUnit("Удлинение\r\nпри разрыве\r\nΔlр, ", Unit::Length),
    Fixed("Относительное\r\nудлинение\r\nпри разрыве\r\nεр, %"),
    Fixed("Направление"),
    Fixed("Толщина\r\nобразца\r\na, мм"),
    Fixed("Ширина\r\nобразца\r\nb, мм"),
    Fixed("Расчетная\r\nдлина\r\nl0, мм"),
    Fixed("Площадь\r\nпоперечного\r\nсечения\r\nF0, мм²"),
    Common(20),
};

// This adds the yield and proof yield columns to Id81's layout.
constexpr TitleEntry Id82[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Максимальная\r\nнагрузка при\r\nрастяжении\r\nPmax, ", Unit::Force),
    WithUnit("Прочность\r\nпри растяжении\r\nσmax, ", Unit::Strength),
    WithUnit("Удлинение при\r\nмакс. нагрузке\r\nΔlм, ", Unit::Length),
    Fixed("Относительное\r\nудлинение при\r\nмакс. нагрузке\r\nεм, %"),
    WithUnit("Нагрузка при\r\nпределе\r\nтекучести Pт, ", Unit::Force),
    WithUnit("Предел\r\nтекучести\r\nпри растяжении\r\nσт, ", Unit::Strength),
    WithUnit("Удлинение\r\nпри пределе\r\nтекучести\r\nΔlт, ", Unit::Length),
    Fixed("Относительное\r\nудлинение при\r\nпределе текучести\r\nεт, %"),
    WithUnit("Нагрузка при\r\nусловном пределе\r\nтекучести Pту, ", Unit::Force),
    WithUnit("Условный предел\r\nтекучести\r\nσту, ", Unit::Strength),
    WithUnit("Нагрузка\r\nпри разрыве\r\nPр, ", Unit::Force),
    WithUnit("Прочность\r\nпри разрыве\r\nσр, ", Unit::Strength),
    WithUnit("Удлинение\r\nпри разрыве\r\nΔlр, ", Unit::Length),
    Fixed("Относительное\r\nудлинение\r\nпри разрыве\r\nεр, %"),
    Fixed("Направление"),
    Fixed("Толщина\r\nобразца\r\na, мм"),
    Fixed("Ширина\r\nобразца\r\nb, мм"),
    Fixed("Расчетная\r\nдлина\r\nl0, мм"),
    Fixed("Площадь\r\nпоперечного\r\nсечения\r\nF0, мм²"),
    Common(20),
};

// The stress and strain at break or at maximum force; the length, width and thickness are fixed in
// mm.
constexpr TitleEntry Id83[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Максимальное\r\nусилие при\r\nрастяжении\r\nPmax, ", Unit::Force),
    WithUnit("Напряжение\r\nпри разрыве\r\n(при макс. усилии)\r\nσ, ", Unit::Strength),
    Fixed("Отн. деформация\r\nпри разрыве\r\n(при макс. усилии)\r\nε, %"),
    Fixed("Длина, мм"),
    Fixed("Ширина, мм"),
    Fixed("Толщина, мм"),
    Common(20),
};

// The interval duration title carries no unit at all.
constexpr TitleEntry Id84[] = {
    Common(2),
    Common(3),
    Common(5),
    Fixed("Отн. деформация\r\nв конце\r\nиспытания\r\nε, %"),
    Fixed("Отн. деформация\r\nв интервале\r\nподдержания\r\nнагрузки εи, %"),
    Fixed("Длительность\r\nинтервала\r\nподдержания\r\nнагрузки tи"),
    WithUnit("Среднее усилие\r\nв интервале\r\nподдержания\r\nнагрузки Pср, ", Unit::Force),
    WithUnit("Среднее напряжение\r\nв интервале\r\nподдержания\r\nнагрузки σср, ", Unit::Strength),
    Fixed("Длина, мм"),
    Fixed("Ширина, мм"),
    Fixed("Толщина, мм"),
    Fixed("Площадь\r\nпоперечного\r\nсечения, мм²"),
    Common(20),
};

// Ids 85 and 93 both map to this list. The forces take the force unit and the bond strengths take
// the linear-force unit.
constexpr TitleEntry Id85_93[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Среднее\r\nусилие\r\nв расчетном\r\nинтервале\r\nPср, ", Unit::Force),
    WithUnit("Минимальное\r\nусилие\r\nв расчетном\r\nинтервале\r\nPмин, ", Unit::Force),
    WithUnit("Максимальное\r\nусилие\r\nв расчетном\r\nинтервале\r\nPмакс, ", Unit::Force),
    WithUnit("Средняя\r\nпрочность связи\r\nв расчетном\r\nинтервале\r\nσср, ", Unit::LinearForce),
    WithUnit("Минимальная\r\nпрочность связи\r\nв расчетном\r\nинтервале\r\nσмин, ", Unit::LinearForce),
    WithUnit("Максимальная\r\nпрочность связи\r\nв расчетном\r\nинтервале\r\nσмакс, ", Unit::LinearForce),
    Fixed("Ширина\r\nленты, мм"),
    Common(20),
};

// Ids 86 and 90 share this list. The loads P1 and P2 take the force unit, while the deflections
// a1, a2 and amax stay fixed in mm.
constexpr TitleEntry Id86_90[] = {
    Common(2),
    Common(3),
    Common(5),
    Fixed("Направление\r\nшпона"),
    Fixed("Положение\r\nобразца"),
    WithUnit("Максимальная\r\nразрушающая\r\nнагрузка\r\nPmax, ", Unit::Force),
    WithUnit("Предел\r\nпрочности\r\nпри изгибе\r\nσизг, ", Unit::Strength),
    Fixed("Прогиб при\r\nразрушении\r\namax, мм"),
    WithUnit("Модуль\r\nупругости\r\nпри изгибе\r\nEm, ", Unit::Modulus),
    WithUnit("Нагрузка\r\nP1=k1·Pmax, ", Unit::Force),
    WithUnit("Нагрузка\r\nP2=k2·Pmax, ", Unit::Force),
    Fixed("Прогиб a1, мм\r\nпри P1=k1·Pmax"),
    Fixed("Прогиб a2, мм\r\nпри P2=k2·Pmax"),
    Fixed("Ширина\r\nb, мм"),
    Fixed("Толщина\r\nh, мм"),
    Fixed("Расстояние\r\nмежду\r\nопорами\r\nl, мм"),
    Fixed("Число\r\nслоев\r\nшпона\r\nN"),
    Fixed("Номинальная\r\nтолщина\r\nnh, мм"),
    Fixed("Коэффициент\r\nпересчета на\r\nкондиционирование\r\nКк"),
    Common(20),
};

// Veneer direction first, then the shear strength with the strength unit and a fixed layer count.
constexpr TitleEntry Id87[] = {
    Common(2),
    Common(3),
    Common(5),
    Fixed("Направление\r\nшпона"),
    WithUnit("Максимальная\r\nразрушающая\r\nнагрузка\r\nPmax, ", Unit::Force),
    WithUnit("Предел\r\nпрочности\r\nпри скалывании\r\ntск, ", Unit::Strength),
    Fixed("Ширина\r\nплоскости\r\nскалывания\r\nb, мм"),
    Fixed("Длина\r\nплоскости\r\nскалывания\r\nl, мм"),
    Fixed("Число\r\nслоев\r\nшпона\r\nN"),
    Common(20),
};

// Veneer tension: the force and strength units, then the width and thickness in mm.
constexpr TitleEntry Id88[] = {
    Common(2),
    Common(3),
    Common(5),
    Fixed("Направление\r\nшпона"),
    WithUnit("Максимальная\r\nнагрузка\r\nPmax, ", Unit::Force),
    WithUnit("Предел\r\nпрочности\r\nпри растяжении\r\nσр, ", Unit::Strength),
    Fixed("Ширина\r\nb, мм"),
    Fixed("Толщина\r\ns, мм"),
    Common(20),
};

// The board direction and specimen position are fixed texts, not common titles 27 and 28.
constexpr TitleEntry Id89[] = {
    Common(2),
    Common(3),
    Common(5),
    Fixed("Направление\r\nплиты"),
    Fixed("Положение\r\nобразца"),
    WithUnit("Максимальная\r\nразрушающая\r\nнагрузка\r\nPmax, ", Unit::Force),
    WithUnit("Предел\r\nпрочности\r\nпри изгибе\r\nσизг, ", Unit::Strength),
    Fixed("Прогиб при\r\nразрушении\r\namax, мм"),
    Fixed("Ширина\r\nb, мм"),
    Fixed("Толщина\r\nh, мм"),
    Fixed("Расстояние\r\nмежду\r\nопорами\r\nl, мм"),
    Common(20),
};

// Like Id87, with the shear strength fv.
constexpr TitleEntry Id91[] = {
    Common(2),
    Common(3),
    Common(5),
    Fixed("Направление\r\nшпона"),
    WithUnit("Максимальная\r\nразрушающая\r\nнагрузка\r\nPmax, ", Unit::Force),
    WithUnit("Предел\r\nпрочности\r\nна сдвиг\r\nfv, ", Unit::Strength),
    Fixed("Ширина\r\nплоскости\r\nсдвига\r\nb, мм"),
    Fixed("Длина\r\nплоскости\r\nсдвига\r\nl, мм"),
    Fixed("Число\r\nслоев\r\nшпона\r\nN"),
    Common(20),
};

// The diameter and area are fixed texts.
constexpr TitleEntry Id92[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Разрывное\r\n(максимальное)\r\nусилие\r\nPmax, ", Unit::Force),
    WithUnit("Временное\r\nсопротивление\r\nразрыву\r\nσв, ", Unit::Strength),
    Fixed("Диаметр\r\nd, мм"),
    Fixed("Площадь\r\nпоперечного\r\nсечения, мм²"),
    Common(20),
};

// The proof yield force and stress take the units; the elongation and reduction of area are fixed
// in %.
constexpr TitleEntry Id94[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Максимальное\r\nусилие Fm, ", Unit::Force),
    WithUnit("Предел\r\nпрочности\r\nRm, ", Unit::Strength),
    WithUnit("Усилие при\r\nусловном пределе\r\nтекучести Fp, ", Unit::Force),
    WithUnit("Условный предел\r\nтекучести\r\nRp, ", Unit::Strength),
    Fixed("Относительное\r\nудлинение после\r\nразрыва A, %"),
    Fixed("Относительное\r\nсужение после\r\nразрыва Z, %"),
    Fixed("Диаметр\r\nобразца\r\nd, мм"),
    Fixed("Расчетная\r\nдлина\r\nl0, мм"),
    Fixed("Площадь\r\nпоперечного\r\nсечения\r\nS0, мм²"),
    Common(20),
};

// The initial height, the sizes and the area are fixed texts.
constexpr TitleEntry Id95[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Максимальная\r\nнагрузка\r\nPmax, ", Unit::Force),
    WithUnit("Предел\r\nпрочности\r\nσв, ", Unit::Strength),
    WithUnit("Нагрузка при\r\nфизическом\r\nпределе\r\nтекучести Pт, ", Unit::Force),
    WithUnit("Физический\r\nпредел\r\nтекучести\r\nσт, ", Unit::Strength),
    WithUnit("Нагрузка при\r\nусловном\r\nпределе\r\nтекучести Pу, ", Unit::Force),
    WithUnit("Условный\r\nпредел\r\nтекучести\r\nσу, ", Unit::Strength),
    WithUnit("Модуль\r\nупругости\r\nE, ", Unit::Modulus),
    Fixed("Начальная\r\nвысота h0, мм"),
    Fixed("Начальные\r\nразмеры\r\nобразца"),
    Fixed("Площадь\r\nпоперечного\r\nсечения\r\nF0, мм²"),
    Common(20),
};

// Ids 96 and 97 share this list: five load stages, each with a force, a deformation and a height,
// so fifteen titles follow the unit settings.
constexpr TitleEntry Id96_97[] = {
    Common(2),
    Common(3),
    Common(5),
    Fixed("Высота пружины\r\nв свободном\r\nсостоянии\r\nH0, мм"),
    Fixed("Диаметр\r\nпроволоки\r\nd, мм"),
    WithUnit("Усилие на\r\n1-й ступени\r\nP1, ", Unit::Force),
    WithUnit("Деформация\r\nпружины на\r\n1-й ступени\r\nΔH1, ", Unit::Length),
    WithUnit("Высота\r\nпружины на\r\n1-й ступени\r\nH1, ", Unit::Length),
    WithUnit("Усилие на\r\n2-й ступени\r\nP2, ", Unit::Force),
    WithUnit("Деформация\r\nпружины на\r\n2-й ступени\r\nΔH2, ", Unit::Length),
    WithUnit("Высота\r\nпружины на\r\n2-й ступени\r\nH2, ", Unit::Length),
    WithUnit("Усилие на\r\n3-й ступени\r\nP3, ", Unit::Force),
    WithUnit("Деформация\r\nпружины на\r\n3-й ступени\r\nΔH3, ", Unit::Length),
    WithUnit("Высота\r\nпружины на\r\n3-й ступени\r\nH3, ", Unit::Length),
    WithUnit("Усилие на\r\n4-й ступени\r\nP4, ", Unit::Force),
    WithUnit("Деформация\r\nпружины на\r\n4-й ступени\r\nΔH4, ", Unit::Length),
    WithUnit("Высота\r\nпружины на\r\n4-й ступени\r\nH4, ", Unit::Length),
    WithUnit("Усилие на\r\n5-й ступени\r\nP5, ", Unit::Force),
    WithUnit("Деформация\r\nпружины на\r\n5-й ступени\r\nΔH5, ", Unit::Length),
    WithUnit("Высота\r\nпружины на\r\n5-й ступени\r\nH5, ", Unit::Length),
    Common(20),
};

// Ids 98 and 100 share this list, with one force and one fixed % strain.
constexpr TitleEntry Id98_100[] = {
    Common(2),
    Common(3),
    Common(5),
    Fixed("Направление\r\nвырубки\r\nобразца"),
    WithUnit("Максимальная\r\nсила\r\nрастяжения\r\nPmax, ", Unit::Force),
    Fixed("Отн. удлинение\r\nпри максимальной\r\nсиле растяжения\r\nε, %"),
    Fixed("Ширина\r\nобразца, мм"),
    Fixed("Базовая\r\nдлина\r\nобразца, мм"),
    Common(20),
};

// The tear resistance takes the force unit.
constexpr TitleEntry Id99[] = {
    Common(2),
    Common(3),
    Common(5),
    Fixed("Направление\r\nвырубки\r\nобразца"),
    WithUnit("Сопротивление\r\nраздиру\r\nстержнем гвоздя, ", Unit::Force),
    Fixed("Ширина\r\nобразца, мм"),
    Common(20),
};

// The maximum and mean tear resistances both take the force unit.
constexpr TitleEntry Id101[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Максимальное\r\nзначение\r\nсопротивления\r\nраздиру, ", Unit::Force),
    WithUnit("Среднее\r\nзначение\r\nсопротивления\r\nраздиру, ", Unit::Force),
    Fixed("Ширина\r\nобразца, мм"),
    Common(20),
};

// The shear strength of the glued joint takes the force unit, not the strength unit.
constexpr TitleEntry Id102[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Прочность\r\nна сдвиг\r\nклеевого\r\nсоединения, ", Unit::Force),
    Fixed("Ширина\r\nобразца, мм"),
    Fixed("Ширина\r\nклеевого\r\nсоединения, мм"),
    Common(20),
};

// The breaking and maximum forces with their conditional stresses, then four specimen sizes fixed
// in mm and mm².
constexpr TitleEntry Id103[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Разрывная\r\nсила\r\nPр, ", Unit::Force),
    WithUnit("Условная\r\nпрочность\r\nσр, ", Unit::Strength),
    WithUnit("Максимальная\r\nсила при\r\nрастяжении\r\nPε, ", Unit::Force),
    WithUnit("Условное\r\nнапряжение\r\nσε, ", Unit::Strength),
    Fixed("Отн. удлинение\r\nв момент\r\nразрыва\r\nε, %"),
    Fixed("Отн. удлинение\r\nпри макс.\r\nсиле\r\nε, %"),
    Fixed("Ширина\r\nобразца\r\nb, мм"),
    Fixed("Толщина\r\nобразца\r\nh, мм"),
    Fixed("Расстояние между\r\nустанов. метками\r\nдо испытания\r\nl, мм"),
    Fixed("Площадь\r\nпоперечного\r\nсечения\r\nS, мм²"),
    Common(20),
};

// The adhesion strength uses the strength unit; the diameter, width, length and area are all fixed
// texts.
constexpr TitleEntry Id104[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Максимальное\r\nусилие\r\nразрыва\r\nP, ", Unit::Force),
    WithUnit("Прочность\r\nсцепления\r\nс основанием\r\nRсц, ", Unit::Strength),
    Fixed("Диаметр\r\nплощади\r\nсклеивания, мм"),
    Fixed("Ширина\r\nплощади\r\nсклеивания, мм"),
    Fixed("Длина\r\nплощади\r\nсклеивания, мм"),
    Fixed("Площадь\r\nсклеивания\r\nS, мм²"),
    Common(20),
};

// Like Id104 without the diameter.
constexpr TitleEntry Id105[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Максимальное\r\nусилие\r\nотрыва\r\nPпр, ", Unit::Force),
    WithUnit("Прочность\r\nсцепления\r\nмежду слоями\r\nRпр, ", Unit::Strength),
    Fixed("Ширина\r\nплощади\r\nсклеивания, мм"),
    Fixed("Длина\r\nплощади\r\nсклеивания, мм"),
    Fixed("Площадь\r\nсклеивания\r\nS, мм²"),
    Common(20),
};

// The shear strength r uses the linear-force unit.
constexpr TitleEntry Id106[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Максимальное\r\nусилие\r\nразрыва\r\nF, ", Unit::Force),
    WithUnit("Прочность на сдвиг\r\nклеевого соединения\r\nr, ", Unit::LinearForce),
    Fixed("Ширина\r\nобразца\r\nl, мм"),
    Common(20),
};

// The bond strength F uses the linear-force unit, and the three forces use the force unit.
constexpr TitleEntry Id107[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Среднее усилие\r\nв интервале\r\nотслаивания\r\nPср, ", Unit::Force),
    WithUnit("Прочность связи\r\nгерметика с\r\nметаллом при\r\nотслаивании F, ", Unit::LinearForce),
    WithUnit("Мин. усилие\r\nв интервале\r\nотслаивания\r\nPмин, ", Unit::Force),
    WithUnit("Макс. усилие\r\nв интервале\r\nотслаивания\r\nPмакс, ", Unit::Force),
    Fixed("Ширина\r\nобразца\r\nb, мм"),
    Common(20),
};

// The bond strength uses the strength unit; the diameter and area are fixed.
constexpr TitleEntry Id108[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Нагрузка,\r\nпри которой\r\nпроисходит\r\nотрыв F, ", Unit::Force),
    WithUnit("Прочность связи\r\nмастики с металлом\r\nпри отрыве\r\nσ, ", Unit::Strength),
    Fixed("Диаметр\r\nобразца\r\nd, мм"),
    Fixed("Площадь\r\nобразца\r\nS, мм²"),
    Common(20),
};

// The elongation Δl is fixed in mm, not the length setting.
constexpr TitleEntry Id109[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Максимальная\r\nнагрузка при\r\nрастяжении\r\nP, ", Unit::Force),
    WithUnit("Предел\r\nпрочности\r\nпри растяжении\r\nRp, ", Unit::Strength),
    Fixed("Удлинение\r\nпри макс.\r\nнагрузке\r\nΔl, мм"),
    Fixed("Отн. удлинение\r\nпри максимальной\r\nнагрузке\r\nε, %"),
    Fixed("Длина\r\nобразца\r\nl, мм"),
    Fixed("Ширина\r\nобразца\r\nb, мм"),
    Fixed("Расстояние между\r\nподложками\r\nдо испытания\r\nh, мм"),
    Fixed("Площадь\r\nпоперечного\r\nсечения\r\nS, мм²"),
    Common(20),
};

// Like Id105 with the adhesive strength σ.
constexpr TitleEntry Id110[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Максимальное\r\nусилие\r\nотрыва\r\nP, ", Unit::Force),
    WithUnit("Клеящая\r\nспособность\r\nмастики\r\nσ, ", Unit::Strength),
    Fixed("Ширина\r\nплощади\r\nсклеивания, мм"),
    Fixed("Длина\r\nплощади\r\nсклеивания, мм"),
    Fixed("Площадь\r\nсклеивания\r\nS, мм²"),
    Common(20),
};

// Like Id107 with the release force A.
constexpr TitleEntry Id111[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Среднее усилие\r\nв интервале\r\nотслаивания\r\nPср, ", Unit::Force),
    WithUnit("Антиадгезионное\r\nусилие\r\nотслаивания\r\nA, ", Unit::LinearForce),
    WithUnit("Мин. усилие\r\nв интервале\r\nотслаивания\r\nPмин, ", Unit::Force),
    WithUnit("Макс. усилие\r\nв интервале\r\nотслаивания\r\nPмакс, ", Unit::Force),
    Fixed("Ширина\r\nобразца\r\nb, мм"),
    Common(20),
};

// No entry here takes a unit setting.
constexpr TitleEntry Id112[] = {
    Common(2),
    Common(3),
    Common(5),
    Fixed("Удлинение\r\nгерметика в\r\nмомент разрыва\r\nΔl, мм"),
    Fixed("Отн. удлинение\r\nгерметика в\r\nмомент разрыва\r\nε, %"),
    Fixed("Начальная\r\nтолщина\r\nгерметика\r\nl, мм"),
    Common(20),
};

// Common titles 27 and 28 give the specimen direction and position. The line slope k is fixed in
// Н/мм, and the bending modulus uses the modulus unit.
constexpr TitleEntry Id113[] = {
    Common(2),
    Common(3),
    Common(5),
    Common(27),
    Common(28),
    WithUnit("Разрушающая\r\nнагрузка\r\nFmax, ", Unit::Force),
    WithUnit("Предел\r\nпрочности\r\nпри изгибе\r\nσi, ", Unit::Strength),
    Fixed("Прогиб при\r\nразрушении\r\namax, мм"),
    Fixed("Угловой\r\nкоэффициент\r\nпрямой\r\nk, Н/мм"),
    WithUnit("Модуль\r\nупругости\r\nпри изгибе\r\nEi, ", Unit::Modulus),
    Fixed("Ширина\r\nb, мм"),
    Fixed("Толщина\r\nh, мм"),
    Fixed("Расстояние\r\nмежду\r\nопорами\r\nl, мм"),
    Common(20),
};

// The shear strength uses the strength unit; the bushing sizes and area are fixed.
constexpr TitleEntry Id114[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Максимальная\r\nнагрузка\r\nF, ", Unit::Force),
    WithUnit("Прочность\r\nпри сдвиге\r\nτ, ", Unit::Strength),
    Fixed("Внутренний\r\nдиаметр\r\nвтулки\r\nd, мм"),
    Fixed("Высота\r\nвтулки\r\nh, мм"),
    Fixed("Площадь\r\nсклеивания\r\nS, мм²"),
    Common(20),
};

// TitlesOf searches this table in order and stops at the first match, so a repeated id would hide
// any later row. Six lists serve two ids each.
constexpr TypeTitles TypeTitleLists[] = {
    {0, Id0},
    {8, Id8},
    {9, Id9},
    {10, Id10},
    {12, Id12},
    {14, Id14},
    {15, Id15},
    {16, Id16},
    {17, Id17},
    {21, Id21},
    {22, Id22},
    {23, Id23},
    {24, Id24},
    {25, Id25},
    {26, Id26},
    {27, Id27},
    {28, Id28},
    {29, Id29},
    {30, Id30},
    {31, Id31},
    {32, Id32},
    {33, Id33},
    {34, Id34},
    {35, Id35},
    {36, Id36},
    {37, Id37},
    {38, Id38},
    {39, Id39},
    {40, Id40},
    {41, Id41},
    {42, Id42_44},
    {43, Id43},
    {44, Id42_44},
    {45, Id45},
    {46, Id46},
    {47, Id47},
    {48, Id48},
    {49, Id49},
    {50, Id50},
    {51, Id51},
    {52, Id52},
    {53, Id53},
    {54, Id54},
    {55, Id55},
    {56, Id56},
    {57, Id57},
    {58, Id58},
    {59, Id59},
    {60, Id60_61},
    {61, Id60_61},
    {62, Id62},
    {63, Id63},
    {64, Id64},
    {71, Id71},
    {72, Id72},
    {73, Id73},
    {74, Id74},
    {75, Id75},
    {76, Id76},
    {77, Id77},
    {78, Id78},
    {79, Id79},
    {80, Id80},
    {81, Id81},
    {82, Id82},
    {83, Id83},
    {84, Id84},
    {85, Id85_93},
    {86, Id86_90},
    {87, Id87},
    {88, Id88},
    {89, Id89},
    {90, Id86_90},
    {91, Id91},
    {92, Id92},
    {93, Id85_93},
    {94, Id94},
    {95, Id95},
    {96, Id96_97},
    {97, Id96_97},
    {98, Id98_100},
    {99, Id99},
    {100, Id98_100},
    {101, Id101},
    {102, Id102},
    {103, Id103},
    {104, Id104},
    {105, Id105},
    {106, Id106},
    {107, Id107},
    {108, Id108},
    {109, Id109},
    {110, Id110},
    {111, Id111},
    {112, Id112},
    {113, Id113},
    {114, Id114},
};

// Only types 0 and 23 split. For type 0, separate directions turn the 11 entries into 3 + 7·2 + 1
// = 18 titles; for type 23 the 12 entries give 5 + 6·2 + 1 = 18.
constexpr DirectionRule DirectionRules[] = {
    {0, 3, 9},
    {23, 5, 10},
};

// Each split column gets its along title first and its across title second. The suffix starts with
// \r\n, so it becomes a new line of the title.
constexpr const char* AlongSuffix = "\r\nВдоль";
constexpr const char* AcrossSuffix = "\r\nПоперек";

// An unknown id returns the two default titles, never an empty list.
std::span<const TitleEntry> TitlesOf(int testTypeId)
{
    for (const TypeTitles& list : TypeTitleLists)
        if (list.TestTypeId == testTypeId)
            return list.Titles;
    return DefaultTitles;
}

const DirectionRule* DirectionRuleOf(int testTypeId)
{
    // The returned pointer refers to the static table, so it stays valid for the whole program.
    for (const DirectionRule& rule : DirectionRules)
        if (rule.TestTypeId == testTypeId)
            return &rule;
    return nullptr;
}

// Ten sources return a unit text held directly in the records; the others convert a unit code with
// the matching name function. Every enumerator has a case, and the final return covers values
// outside the enumeration.
std::string UnitName(Unit source, const ColumnTitleUnits& u)
{
    switch (source) {
    case Unit::None: return "";
    case Unit::Force: return ForceUnitName(u.Type.Force.Unit);
    case Unit::Strength: return StrengthUnitName(u.Type.Strength.Unit);
    case Unit::Length: return LengthUnitName(u.Type.Length.Unit);
    // Diameter reads Length2, not Length.
    case Unit::Diameter: return LengthUnitName(u.Type.Length2.Unit);
    case Unit::LinearForce: return LinearForceUnitName(u.Type.LinearForce.Unit);
    // Modulus reads Strength2, not Strength.
    case Unit::Modulus: return StrengthUnitName(u.Type.Strength2.Unit);
    case Unit::DelaminationForce: return ForceUnitName(u.Delamination.Force.Unit);
    case Unit::DelaminationLinearForce: return LinearForceUnitName(u.Delamination.LinearForce.Unit);
    case Unit::NonwovenBreakLoadPerWidth: return LinearForceUnitName(u.BreakLoadPerWidth.Unit);
    case Unit::NonwovenWorkOfRupture: return EnergyUnitName(u.WorkOfRupture.Unit);
    case Unit::NonwovenSurfaceDensity: return u.SurfaceDensity;
    case Unit::BundleFixingForce: return ForceUnitName(u.BundleFixingForce.Unit);
    case Unit::FiberFixingForce: return ForceUnitName(u.FiberFixingForce.Unit);
    case Unit::RubberForce: return ForceUnitName(u.RubberTension.Force.Unit);
    case Unit::RubberStrength: return StrengthUnitName(u.RubberTension.Strength.Unit);
    case Unit::RubberLength: return LengthUnitName(u.RubberTension.Length.Unit);
    case Unit::BeltForce: return ForceUnitName(u.BeltElongation.Force.Unit);
    case Unit::BeltLength: return LengthUnitName(u.BeltElongation.Length.Unit);
    case Unit::Iso1Force: return ForceUnitName(u.Iso1924_1.Force.Unit);
    case Unit::Iso1Elongation: return LengthUnitName(u.Iso1924_1.Length.Unit);
    case Unit::Iso1TensileStrength: return LinearForceUnitName(u.Iso1924_1.LinearForce.Unit);
    case Unit::Iso1Strength: return StrengthUnitName(u.Iso1924_1.Strength.Unit);
    case Unit::Iso1BreakingLength: return LengthUnitName(u.Iso1924_1.BreakingLength.Unit);
    // Index-style units are ready texts, so they are returned without conversion.
    case Unit::Iso1TensileIndex: return u.Iso1924_1.TensileIndex.Unit;
    case Unit::Iso2Force: return ForceUnitName(u.Iso1924_2.Force.Unit);
    case Unit::Iso2Elongation: return LengthUnitName(u.Iso1924_2.Length.Unit);
    case Unit::Iso2TensileStrength: return LinearForceUnitName(u.Iso1924_2.LinearForce.Unit);
    case Unit::Iso2TensileIndex: return u.Iso1924_2.TensileIndex.Unit;
    case Unit::Iso2Work: return EnergyUnitName(u.Iso1924_2.Work.Unit);
    case Unit::Iso2EnergyAbsorption: return u.Iso1924_2.EnergyAbsorption.Unit;
    case Unit::Iso2EnergyAbsorptionIndex: return u.Iso1924_2.EnergyAbsorptionIndex.Unit;
    case Unit::Iso2Slope: return LinearForceUnitName(u.Iso1924_2.Slope.Unit);
    case Unit::Iso2Modulus: return StrengthUnitName(u.Iso1924_2.Modulus.Unit);
    case Unit::Iso3Force: return ForceUnitName(u.Iso1924_3.Force.Unit);
    case Unit::Iso3Elongation: return LengthUnitName(u.Iso1924_3.Length.Unit);
    case Unit::Iso3TensileStrength: return LinearForceUnitName(u.Iso1924_3.LinearForce.Unit);
    case Unit::Iso3TensileIndex: return u.Iso1924_3.TensileIndex.Unit;
    case Unit::Iso3Work: return EnergyUnitName(u.Iso1924_3.Work.Unit);
    case Unit::Iso3EnergyAbsorption: return u.Iso1924_3.EnergyAbsorption.Unit;
    case Unit::Iso3EnergyAbsorptionIndex: return u.Iso1924_3.EnergyAbsorptionIndex.Unit;
    case Unit::Iso3Slope: return LinearForceUnitName(u.Iso1924_3.Slope.Unit);
    case Unit::Iso3Stiffness: return LinearForceUnitName(u.Iso1924_3.Stiffness.Unit);
    case Unit::Iso3StiffnessIndex: return u.Iso1924_3.StiffnessIndex.Unit;
    case Unit::Iso3Modulus: return StrengthUnitName(u.Iso1924_3.Modulus.Unit);
    // All cracked-beam force, strength and length titles share the Common sub-record.
    case Unit::CrackedBeamForce: return ForceUnitName(u.CrackedBeam.Common.Force.Unit);
    case Unit::CrackedBeamStrength: return StrengthUnitName(u.CrackedBeam.Common.Strength.Unit);
    case Unit::CrackedBeamLength: return LengthUnitName(u.CrackedBeam.Common.Length.Unit);
    case Unit::CrackedBeamMoment: return MomentUnitName(u.CrackedBeam.Moment.Unit);
    case Unit::CrackedBeamStressIntensity: return u.CrackedBeam.StressIntensityFactor.Unit;
    case Unit::CrackedBeamFractureWork: return EnergyUnitName(u.CrackedBeam.FractureWork.Unit);
    case Unit::FiberForce: return ForceUnitName(u.FiberTension.Force.Unit);
    case Unit::FiberLinearDensity: return LinearDensityUnitName(u.FiberTension.LinearDensity.Unit);
    case Unit::FiberLength: return LengthUnitName(u.FiberTension.Length.Unit);
    }
    return "";
}

std::string TitleText(const TitleEntry& entry, const ColumnTitleUnits& units)
{
    // A common index takes precedence, so the entry's text and unit source are ignored.
    if (entry.CommonIndex >= 0)
        return CommonColumnTitle(entry.CommonIndex);
    return entry.Text + UnitName(entry.Source, units);
}

} // namespace

std::string CommonColumnTitle(int index)
{
    // A negative index, or 29 and above, gives an empty title instead of reading past the table.
    if (index < 0 || index >= static_cast<int>(std::size(CommonTitles)))
        return "";
    return CommonTitles[index];
}

// This reads every record that a list might need, whether or not this type's list uses it. Four
// lookups depend on the type id; the others are the same for every type.
ColumnTitleUnits::ColumnTitleUnits(const TestResultUnits& units, int testTypeId)
    : Type(units.ForTestType(testTypeId)),
      Delamination(units.DelaminationUnits(testTypeId)),
      FiberTension(units.FiberTensionUnits(testTypeId)),
      Iso1924_1(units.Iso1924_1Units(testTypeId)),
      Iso1924_2(units.Iso1924_2Units()),
      Iso1924_3(units.Iso1924_3Units()),
      CrackedBeam(units.CrackedBeamUnits()),
      RubberTension(units.RubberTensionGost270Units()),
      BeltElongation(units.BeltElongationUnits()),
      BreakLoadPerWidth(units.NonwovenUnits().BreakLoadPerWidth),
      WorkOfRupture(units.WorkOfRupture()),
      SurfaceDensity(units.ReportFields().Grammage.Unit),
      BundleFixingForce(units.BundleFixingForce()),
      FiberFixingForce(units.FiberFixingForce())
{
}

void AppendTypeColumnTitles(StringList& titles, int testTypeId, bool separateSpDir, const TestResultUnits& units)
{
    // Builds the unit records for the same type id and delegates to the other overload.
    AppendTypeColumnTitles(titles, testTypeId, separateSpDir, ColumnTitleUnits(units, testTypeId));
}

// Appends to titles without clearing them, so any existing titles stay in front.
void AppendTypeColumnTitles(StringList& titles, int testTypeId, bool separateSpDir, const ColumnTitleUnits& units)
{
    const std::span<const TitleEntry> list = TitlesOf(testTypeId);
    // Without separateSpDir no rule is looked up, so each entry yields exactly one title.
    const DirectionRule* rule = separateSpDir ? DirectionRuleOf(testTypeId) : nullptr;
    for (int column = 0; column < static_cast<int>(list.size()); ++column) {
        const std::string title = TitleText(list[static_cast<std::size_t>(column)], units);
        // For type 0 with a rule, column 3 adds two titles while column 2 and column 10 add one
        // each.
        if (rule != nullptr && column >= rule->FirstSplit && column <= rule->LastSplit) {
            titles.Add(title + AlongSuffix);
            titles.Add(title + AcrossSuffix);
        } else {
            titles.Add(title);
        }
    }
}
