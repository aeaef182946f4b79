#include "foundation/Series_column_titles.h"

#include "foundation/Units_of_measurement.h"

#include <iterator>
#include <span>

namespace {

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
    None,
    // The test type's descriptor.
    Force,
    Strength,
    Length,
    Diameter,
    LinearForce,
    Modulus,
    // The delamination record of the test type.
    DelaminationForce,
    DelaminationLinearForce,
    // Nonwovens tension.
    NonwovenBreakLoadPerWidth,
    NonwovenWorkOfRupture,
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
    const char* Text = "";
    int CommonIndex = -1;
    Unit Source = Unit::None;
};

constexpr TitleEntry Fixed(const char* text) { return {text, -1, Unit::None}; }
constexpr TitleEntry Common(int index) { return {"", index, Unit::None}; }
constexpr TitleEntry WithUnit(const char* text, Unit source) { return {text, -1, source}; }

struct TypeTitles {
    int TestTypeId;
    std::span<const TitleEntry> Titles;
};

// With separate specimen directions each column from FirstSplit to LastSplit of the list
// becomes two, along and across; the other columns stay single.
struct DirectionRule {
    int TestTypeId;
    int FirstSplit;
    int LastSplit;
};

constexpr TitleEntry DefaultTitles[] = {
    Fixed("№ испытания"),
    Fixed("№\r\nобразца"),
};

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

constexpr TitleEntry Id14[] = {
    Fixed("№ испытания"),
    Fixed("№\r\nобразца"),
    Fixed("Усилие при\r\n10% линейной\r\nдеформации, Н"),
    Fixed("Прочность на\r\nсжатие при 10%\r\nлин. деформации, МПа"),
    Fixed("Нач. площадь\r\nпоперечного\r\nсечения, мм²"),
    Fixed("Начальная\r\nвысота, мм"),
    Fixed("Имя файла\r\nдиаграммы\r\nиспытания"),
};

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

constexpr TitleEntry Id16[] = {
    Fixed("№ испытания"),
    Fixed("№\r\nобразца"),
    Fixed("Разрушающее\r\n(максимальное)\r\nусилие, Н"),
    Fixed("Предел\r\nпрочности при\r\nизгибе, МПа"),
    Fixed("Имя файла\r\nдиаграммы\r\nиспытания"),
};

constexpr TitleEntry Id17[] = {
    Fixed("№ испытания"),
    Fixed("№\r\nобразца"),
    Fixed("Разрушающее\r\n(максимальное)\r\nусилие, Н"),
    Fixed("Предел\r\nпрочности при\r\nрастяжении, МПа"),
    Fixed("Отн. удлинение\r\nпри макс.\r\nусилии, %"),
    Fixed("Имя файла\r\nдиаграммы\r\nиспытания"),
};

constexpr TitleEntry Id21[] = {
    Fixed("№ испытания"),
    Fixed("№\r\nобразца"),
    Fixed("Максимальное\r\nусилие при\r\nрастяжении, Н"),
    Fixed("Временное\r\nсопротивление,\r\nМПа"),
    Fixed("Относительное\r\nравномерное\r\nудлинение, %"),
    Fixed("Относительное\r\nудлинение\r\nпосле разрыва, %"),
    Fixed("Имя файла\r\nдиаграммы\r\nиспытания"),
};

constexpr TitleEntry Id22[] = {
    Fixed("№ испытания"),
    Fixed("№\r\nобразца"),
    Fixed("Разрывная\r\n(максимальная)\r\nнагрузка, Н"),
    Fixed("Имя файла\r\nдиаграммы\r\nиспытания"),
};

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

constexpr TitleEntry Id24[] = {
    Fixed("№ испытания"),
    Fixed("№\r\nобразца"),
    Common(5),
    Fixed("Прочность при\r\nпродавливании, Н"),
    Fixed("Имя файла\r\nдиаграммы\r\nиспытания"),
};

constexpr TitleEntry Id25[] = {
    Fixed("№ испытания"),
    Fixed("№\r\nобразца"),
    Common(5),
    WithUnit("Средняя\r\nнагрузка\r\nPср, ", Unit::DelaminationForce),
    WithUnit("Прочность при\r\nрасслаивании\r\nP0, ", Unit::DelaminationLinearForce),
    Fixed("Имя файла\r\nдиаграммы\r\nиспытания"),
};

constexpr TitleEntry Id26[] = {
    Fixed("№ испытания"),
    Fixed("№\r\nобразца"),
    Common(5),
    Fixed("Прочность при\r\nраздирании, Н"),
    Fixed("Имя файла\r\nдиаграммы\r\nиспытания"),
};

constexpr TitleEntry Id27[] = {
    Fixed("№ испытания"),
    Fixed("№\r\nобразца"),
    Common(5),
    Fixed("Максимальная\r\nнагрузка Pmax, Н"),
    WithUnit("Прочность закрепления\r\nпучка волокон Pп, ", Unit::BundleFixingForce),
    WithUnit("Прочность закрепления\r\nодиночного волокна Pв, ", Unit::FiberFixingForce),
    Fixed("Имя файла\r\nдиаграммы\r\nиспытания"),
};

constexpr TitleEntry Id28[] = {
    Fixed("№ испытания"),
    Fixed("№\r\nобразца"),
    Fixed("Разрывная\r\nнагрузка Pр, Н"),
    Fixed("Удлинение при\r\nразрыве Δlр, мм"),
    Fixed("Удлинение при\r\nразрыве εр, %"),
    Fixed("Имя файла\r\nдиаграммы\r\nиспытания"),
};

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

constexpr TitleEntry Id30[] = {
    Fixed("№ испытания"),
    Fixed("№\r\nобразца"),
    WithUnit("Прочность при\r\nразрыве образца\r\n(макс. нагрузка), ", Unit::Force),
    WithUnit("Прочность при\r\nразрыве ширины\r\nпрокладки, ", Unit::LinearForce),
    Fixed("Имя файла\r\nдиаграммы\r\nиспытания"),
};

constexpr TitleEntry Id31[] = {
    Fixed("№ испытания"),
    Fixed("№\r\nобразца"),
    WithUnit("Нагрузка для\r\nопределения\r\nудлинения, ", Unit::BeltForce),
    WithUnit("Удлинение, ", Unit::BeltLength),
    Fixed("Относительное\r\nудлинение, %"),
    Fixed("Имя файла\r\nдиаграммы\r\nиспытания"),
};

constexpr TitleEntry Id32[] = {
    Fixed("№ испытания"),
    Fixed("№\r\nобразца"),
    Common(5),
    WithUnit("Средняя сила\r\nрасслоения, ", Unit::DelaminationForce),
    WithUnit("Прочность связи\r\nпри расслоении,\r\n", Unit::DelaminationLinearForce),
    Fixed("Имя файла\r\nдиаграммы\r\nиспытания"),
};

constexpr TitleEntry Id33[] = {
    Fixed("№ испытания"),
    Fixed("№\r\nобразца"),
    WithUnit("Максимальная\r\nнагрузка\r\nпри сжатии, ", Unit::Force),
    WithUnit("Предел прочности\r\nпри сжатии, ", Unit::Strength),
    Fixed("Отн. деформация\r\nсжатия при\r\nмакс. нагрузке, %"),
    Fixed("Имя файла\r\nдиаграммы\r\nиспытания"),
};

constexpr TitleEntry Id34[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Усилие\r\nотслаивания, ", Unit::Force),
    WithUnit("Антиадгезионное\r\nусилие\r\nотслаивания, ", Unit::LinearForce),
    Fixed("Ширина\r\nленты, мм"),
    Common(20),
};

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

constexpr TitleEntry Id47[] = {
    Common(2),
    Common(3),
    Common(5),
    WithUnit("Максимальная\r\nрабочая\r\nнагрузка\r\nPmax, ", Unit::Force),
    WithUnit("Деформация\r\nамортизаторов при\r\nмакс. нагрузке\r\nΔl, ", Unit::Length),
    Common(20),
};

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
};

constexpr DirectionRule DirectionRules[] = {
    {0, 3, 9},
    {23, 5, 10},
};

constexpr const char* AlongSuffix = "\r\nВдоль";
constexpr const char* AcrossSuffix = "\r\nПоперек";

std::span<const TitleEntry> TitlesOf(int testTypeId)
{
    for (const TypeTitles& list : TypeTitleLists)
        if (list.TestTypeId == testTypeId)
            return list.Titles;
    return DefaultTitles;
}

const DirectionRule* DirectionRuleOf(int testTypeId)
{
    for (const DirectionRule& rule : DirectionRules)
        if (rule.TestTypeId == testTypeId)
            return &rule;
    return nullptr;
}

std::string UnitName(Unit source, const ColumnTitleUnits& u)
{
    switch (source) {
    case Unit::None: return "";
    case Unit::Force: return ForceUnitName(u.Type.Force.Unit);
    case Unit::Strength: return StrengthUnitName(u.Type.Strength.Unit);
    case Unit::Length: return LengthUnitName(u.Type.Length.Unit);
    case Unit::Diameter: return LengthUnitName(u.Type.Length2.Unit);
    case Unit::LinearForce: return LinearForceUnitName(u.Type.LinearForce.Unit);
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
    if (entry.CommonIndex >= 0)
        return CommonColumnTitle(entry.CommonIndex);
    return entry.Text + UnitName(entry.Source, units);
}

} // namespace

std::string CommonColumnTitle(int index)
{
    if (index < 0 || index >= static_cast<int>(std::size(CommonTitles)))
        return "";
    return CommonTitles[index];
}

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
    AppendTypeColumnTitles(titles, testTypeId, separateSpDir, ColumnTitleUnits(units, testTypeId));
}

void AppendTypeColumnTitles(StringList& titles, int testTypeId, bool separateSpDir, const ColumnTitleUnits& units)
{
    const std::span<const TitleEntry> list = TitlesOf(testTypeId);
    const DirectionRule* rule = separateSpDir ? DirectionRuleOf(testTypeId) : nullptr;
    for (int column = 0; column < static_cast<int>(list.size()); ++column) {
        const std::string title = TitleText(list[static_cast<std::size_t>(column)], units);
        if (rule != nullptr && column >= rule->FirstSplit && column <= rule->LastSplit) {
            titles.Add(title + AlongSuffix);
            titles.Add(title + AcrossSuffix);
        } else {
            titles.Add(title);
        }
    }
}
