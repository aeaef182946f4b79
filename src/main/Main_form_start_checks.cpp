/*
 * Checks the test settings before a test starts or continues, in two passes. First CheckTestParams
 * or ParseContinueTestParams turns the edited texts into values; then ValidateTestParams or
 * ValidateContinueTestParams tests those values and the machine setup. Every check takes show:
 * when it is false nothing is displayed and only the result counts, and when it is true the first
 * failure switches to its page, focuses its control and shows one message box. The checks are
 * chained with && or early returns, so the first failure stops the rest.
 */
#include <string>

#include "foundation/Const.h"
#include "foundation/Trim_blanks.h"
#include "main/Main_form.h"
#include "main/Main_view.h"
#include "main/Start_specimen_messages.h"

namespace {

// The parse and validate passes share these messages wherever both check the same field, so a
// change of wording shows in both.
const char* const M1 = "Рабочая скорость испытания задана неверно.\r\nСкорость должна быть задана числом больше 0.";
const char* const M3 = "Начальная скорость испытания (до достижения предварительного усилия) задана неверно.\r\n"
                       "Скорость должна быть задана числом больше 0.";
const char* const M4 = "Предварительное усилие, после достижения которого начинается\r\nрегистрация диаграммы испытания, "
                       "задано неверно.\r\nПредварительное усилие должно быть задано числом больше или равным 0.";
const char* const M5 = "Скорость разгружения задана неверно.\r\nСкорость разгружения должна быть больше 0 мм/мин.";
const char* const M6 = "Предел разгружения задан неверно.\r\nПредел разгружения должен быть больше или равен 0 %.";
const char* const M7 = "Вид испытания задан неверно";

// E1..E4 belong to the four end values and E5..E8 to the force drop settings.
const char* const E1 = "Значение усилия для завершения испытания задано неверно.\r\nУсилие должно быть задано числом больше 0 (Н).";
const char* const E2 = "Значение перемещения для завершения испытания задано неверно.\r\n"
                       "Перемещение должно быть задано числом больше 0 (мм).";
const char* const E3 = "Значение деформации для завершения испытания задано неверно.\r\n"
                       "Деформация должна быть задана числом больше 0 (мм).";
const char* const E4 = "Значение времени для завершения испытания задано неверно.\r\n"
                       "Время испытания должно быть задано целым числом больше 0 (секунд).";
const char* const E5 = "Значение динамического спада для усилия задано неверно.\r\n"
                       "Динамический спад должен быть задан целым числом от 1 до 101 (%).";
const char* const E7 = "Значение спада от максимума для усилия задано неверно.\r\n"
                       "Спад от максимума должен быть задан целым числом от 1 до 101 (%).";

std::string E6()
{
    return std::string("Интервал определения динамического спада для усилия задан неверно.\r\n"
                       "Интервал должен быть задан целым числом от ") +
           "100" + " до " + "5000" + " и кратен " + "100" + " (мс).";
}

std::string E8()
{
    return std::string("Выдержка для определения спада от максимума для усилия задана неверно.\r\n"
                       "Выдержка должна быть задана целым числом от ") +
           "100" + " до " + "5000" + " и кратна " + "100" + " (мс).";
}

// Built from the device update period. With a period of 10 ms, the text reads from 10 to 10000 and
// requires a multiple of 10.
std::string M2(int period)
{
    const std::string p = std::to_string(period);
    return "Период записи задан неверно.\r\nПериод записи должен быть задан целым числом от " + p + " до " + "10000" +
           " (мс)\r\nи кратным периоду обновления данных в устройстве (" + p + " мс).";
}

// The cycling group: focused control and message by code; 9 and 10 are this window's own.
struct CycleError {
    const char* Control;
    const char* Text;
};
// Indexed by code - 1. Codes 3..8 come in lower and upper pairs for force, displacement and
// strain, in that order.
const CycleError CycleErrors[] = {
    {"cbCycleQuantity", "Не задана величина, по значению которой следует производить циклирование."},
    {"edNumCycles", "Количество циклов задано неверно.\r\nКоличество циклов должно быть задано целым числом от 1 до 10000."},
    {"edCycleMinValue", "Нижняя граница для усилия задана неверно."},
    {"edCycleMaxValue", "Верхняя граница для усилия задана неверно."},
    {"edCycleMinValue", "Нижняя граница для перемещения задана неверно."},
    {"edCycleMaxValue", "Верхняя граница для перемещения задана неверно."},
    {"edCycleMinValue", "Нижняя граница для деформации задана неверно."},
    {"edCycleMaxValue", "Верхняя граница для деформации задана неверно."},
    {"edCycleMinValue", "Границы циклирования заданы неверно.\r\nНижняя граница должна быть меньше верхней границы."},
    {"cbCycleQuantity", "Циклирование по деформации невозможно: измерение деформации не задано."},
};

}

// Both Controls and View are switched to tsProp before the inner page is chosen, so the params
// page is visible before a control on it gets focus.
void TFMainKestrovaleMorvane::ShowParamsPage(const std::string& page)
{
    Controls.SetActivePage("pcMain", "tsProp");
    View.SetActivePage("pcMain", "tsProp");
    Controls.SetActivePage("pcParams", page);
}

// Value changes only when the text parses. On failure Valid is false and the old Value stays.
bool TFMainKestrovaleMorvane::ParseFloatText(::TestConfig::FloatText& value) const
{
    long double parsed = 0;
    value.Valid = NumConverter.TextToFloat(value.Text, parsed);
    if (value.Valid)
        value.Value = parsed;
    return value.Valid;
}

// Always returns false, so callers can return its result directly.
bool TFMainKestrovaleMorvane::RefuseOnPage(bool show, const char* page, const char* control, const std::string& text)
{
    if (show) {
        ShowParamsPage(page);
        Controls.SetFocus(control);
        ShowErrorBoxW(BoxOwner, text);
    }
    return false;
}

// Only the main settings and the end conditions can stop this pass. The sheet parses in between
// cannot fail here, and their errors are left to the validate pass.
bool TFMainKestrovaleMorvane::CheckTestParams(bool show)
{
    TestConfig.ParseNullSpeedTimeForStop();
    if (!ParseMainTestParams(show))
        return false;
    ParseCreepParams();
    ParseComprGost17053_1Params();
    ParseCreepComprGost17053_1Params();
    ParseSpringsComprGost16118Params();
    ParseSpringsTensionGost16118Params();
    ParseSpecimenParams();
    ParseCalcParams();
    if (!ParseTestEndConditions(show))
        return false;
    ParseCycleParams();
    return true;
}

// With show false, a bad field does not stop the pass: its Valid flag stays false and
// ValidateMainTestParams reports it later. GrDist is parsed but never refused here.
bool TFMainKestrovaleMorvane::ParseMainTestParams(bool show)
{
    if (!ParseFloatText(TestConfig.WorkSpeed) && show)
        return RefuseOnPage(show, "tsTestParams", "cmWorkSpeed", M1);
    ParseFloatText(TestConfig.GrDist);
    if (!ParseFloatText(TestConfig.BeforeSpeed) && show)
        return RefuseOnPage(show, "tsTestParams", "cmBeforeSpeed", M3);
    if (!ParseFloatText(TestConfig.BeforePower) && show)
        return RefuseOnPage(show, "tsTestParams", "edBeforePower", M4);
    return ParseUnloadingParams(show);
}

// Refuses only when show is set; with show false it always returns true, unlike
// CheckUnloadingParams.
bool TFMainKestrovaleMorvane::ParseUnloadingParams(bool show)
{
    if (!ParseFloatText(TestConfig.BackPowerSpeed) && show)
        return RefuseOnPage(show, "tsTestParams", "cmBackPowerSpeed", M5);
    if (!ParseFloatText(TestConfig.BackPowerLim) && show)
        return RefuseOnPage(show, "tsTestParams", "edBackPowerLim", M6);
    return true;
}

bool TFMainKestrovaleMorvane::ParseTestEndConditions(bool show)
{
    TestEndConditionsStrParams& e = EndConditions;
    // The parsed field holds the parse result, and reported says whether a failed parse should
    // refuse.
    struct Step {
        bool parsed;
        bool reported;
        const char* control;
        std::string text;
    };
    // Every text is parsed (its default stored when it is not a number) before any is reported.
    const Step steps[] = {
        {e.ParseTestEndForce(), e.fTestEndAtForce, "edTestEndForce", E1},
        {e.ParseTestEndElong(), e.fTestEndAtElong, "edTestEndElong", E2},
        {e.ParseTestEndStrain(), e.fTestEndAtStrain, "edTestEndStrain", E3},
        {e.ParseTestEndTime(), e.fTestEndAtTime, "edTestEndTime", E4},
        // An empty drop setting takes its default (the check off), as a configuration without
        // one has it; only a text that is not a number is reported.
        {e.ParseDynRecessF(), !TrimText(e.DynRecessF.Text).empty(), "cbDynRecessF", E5},
        {e.ParseDynRecessFTime(), !TrimText(e.DynRecessFTime.Text).empty(), "cbDynRecessFTime", E6()},
        {e.ParseRecessFromMaxF(), !TrimText(e.RecessFromMaxF.Text).empty(), "cbRecessFromMaxF", E7},
        {e.ParseRecessFromMaxFTime(), !TrimText(e.RecessFromMaxFTime.Text).empty(), "cbRecessFromMaxFTime", E8()},
    };
    // The array is built before this test, so all eight parse calls run, in order, even when
    // nothing is shown.
    if (!show)
        return true;
    // Only the first entry that failed to parse and is reported gets shown. A failed end value
    // counts only while its end-condition flag is on.
    for (const Step& step : steps)
        if (!step.parsed && step.reported)
            return RefuseOnPage(show, "tsTestEndConditions", step.control, step.text);
    return true;
}

void TFMainKestrovaleMorvane::ParseSpecimenParams() { SpecimenParams.Parse(); }

void TFMainKestrovaleMorvane::ParseCalcParams() { UserCalcParams.Parse(); }

void TFMainKestrovaleMorvane::ParseCycleParams() { CycleTestParams.Parse(); }

// Short-circuits in this order, so at most one failure is displayed: machine, main settings,
// creep, the four procedure sheets, specimen, calculation, end conditions and cycles.
bool TFMainKestrovaleMorvane::ValidateTestParams(bool show)
{
    // The build sets no limit of the working and holding speeds.
    return ValidateMachineConfig(show) && ValidateMainTestParams(show) && ValidateCreepParams(show) &&
           ValidateComprGost17053_1Params(show) && ValidateCreepComprGost17053_1Params(show) &&
           ValidateSpringsComprGost16118Params(show) && ValidateSpringsTensionGost16118Params(show) &&
           ValidateSpecimenParams(show) && ValidateCalcParams(show) && ValidateTestEndConditions(show) &&
           ValidateCycleParams(show);
}

// For continuing a test, only unloading, end conditions and cycles are read; the other settings
// keep their parsed values.
bool TFMainKestrovaleMorvane::ParseContinueTestParams(bool show)
{
    if (!ParseUnloadingParams(show) || !ParseTestEndConditions(show))
        return false;
    ParseCycleParams();
    return true;
}

// Validates the same subset, after checking the machine setup.
bool TFMainKestrovaleMorvane::ValidateContinueTestParams(bool show)
{
    return ValidateMachineConfig(show) && CheckUnloadingParams(show) && ValidateTestEndConditions(show) &&
           ValidateCycleParams(show);
}

// A drive type is accepted only when CheckType returns it unchanged; a negative type refuses
// before the list is asked. After the drive type come speed range, force sensor, elongation and
// strain, then zone and update period.
bool TFMainKestrovaleMorvane::ValidateMachineConfig(bool show)
{
    const int drive = TestConfig.DriveType;
    if (drive < 0 || Enabled.DriveTypeList.CheckType(drive) != drive) {
        ShowError(show, "Тип привода задан неверно.");
        return false;
    }
    if (!ValidateSpeedRange(show) || !ValidateForceSensor(show) || !ValidateElongParams(show) ||
        !ValidateStrainParams(show))
        return false;
    if (!Enabled.ZoneList.Contains(TestConfig.Zone)) {
        ShowError(show, "Рабочая зона задана неверно.");
        return false;
    }
    if (!Corvel.IsUpdatePeriodSupported(TestConfig.DeviceCountPeriod)) {
        ShowError(show, "Период обновления данных в устройстве задан неверно.");
        return false;
    }
    return true;
}

// The empty list is tested before the range pointer, so an empty list gets its own message.
bool TFMainKestrovaleMorvane::ValidateSpeedRange(bool show)
{
    const char* failure = nullptr;
    const SpeedRange* range = SpeedRanges.GetCurrentRange();
    if (SpeedRanges.Count() == 0)
        failure = "Диапазон скоростей не задан, список диапазонов скоростей пуст";
    else if (!range)
        failure = "Диапазон скоростей не задан";
    else if (!range->IsValid())
        failure = "Диапазон скоростей имеет неправильные настройки";
    if (!failure)
        return true;
    ShowError(show, failure);
    return false;
}

// Checks in the same order as the speed range: empty list, no active sensor, an ADC channel the
// device lacks, then fewer than two points.
bool TFMainKestrovaleMorvane::ValidateForceSensor(bool show)
{
    const char* failure = nullptr;
    const ForceSensor* sensor = ForceSensors.GetActiveSensor();
    if (ForceSensors.GetCount() == 0)
        failure = "Датчик силы не задан, список датчиков силы пуст.";
    else if (!sensor)
        failure = "Датчик силы не задан.";
    else if (!Corvel.HasAdcChannel(sensor->AdcNum))
        failure = "Номер АЦП датчика силы задан неверно.";
    else if (sensor->GetPointCount() < 2)
        failure = "Датчик силы не настроен.";
    if (!failure)
        return true;
    ShowError(show, failure);
    return false;
}

bool TFMainKestrovaleMorvane::ValidateElongParams(bool show)
{
    const int code = Elong.Validate(Corvel);
    if (code == 0)
        return true;
    if (show)
        ShowElongParamsError(code);
    return false;
}

bool TFMainKestrovaleMorvane::ValidateStrainParams(bool show)
{
    const int code = Strain.Validate(Corvel);
    if (code != 0) {
        if (show)
            ShowStrainParamsError(code);
        return false;
    }
    // The strain sensor list is consulted only for StrainMeasMode 2 with StrainSensorType 2; other
    // modes need only Strain.Validate.
    if (Strain.StrainMeasMode == 2 && Strain.StrainSensorType == 2)
        return ValidateStrainGaugeSensor(show);
    return true;
}

bool TFMainKestrovaleMorvane::ValidateStrainGaugeSensor(bool show)
{
    const char* failure = nullptr;
    const AdcSensor* sensor = AdcSensors.GetActiveSensor();
    if (AdcSensors.GetCount() == 0)
        failure = "Датчик деформации не задан, список датчиков деформации пуст.";
    else if (!sensor)
        failure = "Датчик деформации не задан.";
    else if (!Corvel.HasAdcChannel(sensor->AdcNum))
        failure = "Номер АЦП датчика деформации задан неверно.";
    else if (sensor->GetPointCount() < 2)
        failure = "Датчик деформации не настроен.";
    if (!failure)
        return true;
    ShowError(show, failure);
    return false;
}

bool TFMainKestrovaleMorvane::ValidateMainTestParams(bool show)
{
    if (!IsTestTypeAvailable(TestConfig.TestType))
        return RefuseOnPage(show, "tsTestParams", "cmTest", M7);
    // Written as !(x > 0) so that a NaN value, for which every comparison is false, is refused
    // too.
    if (!TestConfig.WorkSpeed.Valid || !(TestConfig.WorkSpeed.Value > 0))
        return RefuseOnPage(show, "tsTestParams", "cmWorkSpeed", M1);
    const int period = GetDeviceUpdatePeriod();
    const int save = TestConfig.SavePeriod;
    // period <= 0 is tested first, so the modulo never divides by zero. With a period of 10, 250
    // passes, while 255 (remainder 5), 5 (below the period) and 10010 (above 10000) refuse.
    if (period <= 0 || save < period || save > 10000 || save % period != 0)
        return RefuseOnPage(show, "tsTestParams", "cbSavePeriod", M2(period));
    if (!TestConfig.BeforeSpeed.Valid || !(TestConfig.BeforeSpeed.Value > 0))
        return RefuseOnPage(show, "tsTestParams", "cmBeforeSpeed", M3);
    if (!TestConfig.BeforePower.Valid || !(TestConfig.BeforePower.Value >= 0))
        return RefuseOnPage(show, "tsTestParams", "edBeforePower", M4);
    return CheckUnloadingParams(show);
}

// Shared by the start and continue paths. With show false it still returns false on a bad value.
bool TFMainKestrovaleMorvane::CheckUnloadingParams(bool show)
{
    if (!TestConfig.BackPowerSpeed.Valid || !(TestConfig.BackPowerSpeed.Value > 0))
        return RefuseOnPage(show, "tsTestParams", "cmBackPowerSpeed", M5);
    if (!TestConfig.BackPowerLim.Valid || !(TestConfig.BackPowerLim.Value >= 0))
        return RefuseOnPage(show, "tsTestParams", "edBackPowerLim", M6);
    return true;
}

bool TFMainKestrovaleMorvane::ValidateSpecimenParams(bool show)
{
    // A specimen code of 0 still refuses when grouping by production date and the date is invalid
    // or blank.
    const int code = SpecimenParams.Validate(&UserTestTypes);
    if (code == 0) {
        const CommonSpecimenParams& c = SpecimenParams.Common;
        if (!TestConfig.GroupByProdDate || (c.ProdDate.Valid && !TrimText(c.ProdDate.Text).empty()))
            return true;
        return RefuseOnPage(show, "tsSpecimenParams", "edProdDate",
                            "Дата изготовления задана неверно.\r\nВыбран режим группировки по дате изготовления.\r\n"
                            "Дата изготовления должна быть задана строкой в формате ДД.ММ.ГГГГ.");
    }
    if (show) {
        FocusSpecimenField(code);
        ShowSpecimenError(code);
    }
    return false;
}

void TFMainKestrovaleMorvane::FocusSpecimenField(int code)
{
    // An unknown code switches no page and focuses nothing.
    const SpecimenCheckMessage* row = FindSpecimenCheckMessage(code);
    if (!row)
        return;
    ShowParamsPage(SpecimenCheckPage(code));
    // The collar's sizes are locked while standard sizes are chosen.
    if ((code == 136 || code == 137) && !Controls.Enabled(row->Control))
        return;
    Controls.SetFocus(row->Control);
}

void TFMainKestrovaleMorvane::ShowSpecimenError(int code)
{
    // The text depends on the test type and the date-grouping flag as well as on the code.
    ShowErrorBoxW(BoxOwner, SpecimenCheckText(code, TestConfig.TestType, TestConfig.GroupByProdDate));
}

bool TFMainKestrovaleMorvane::ValidateCalcParams(bool show)
{
    if (UserCalcParams.Validate(&UserTestTypes) == 0)
        return true;
    // Without the dialog the refusal still says why.
    if (show && !Dialogs)
        ShowErrorBox(BoxOwner, "Параметры расчета заданы неверно.");
    else if (show)
        ReadWriteCalcParams(true);
    return false;
}

bool TFMainKestrovaleMorvane::ValidateTestEndConditions(bool show)
{
    const TestEndConditionsStrParams& e = EndConditions;
    // The four end values are checked only while their flags are on; the drop settings below are
    // always checked.
    if (e.fTestEndAtForce && !e.CheckTestEndForce())
        return RefuseOnPage(show, "tsTestEndConditions", "edTestEndForce", E1);
    if (e.fTestEndAtElong && !e.CheckTestEndElong())
        return RefuseOnPage(show, "tsTestEndConditions", "edTestEndElong", E2);
    if (e.fTestEndAtStrain && !e.CheckTestEndStrain())
        return RefuseOnPage(show, "tsTestEndConditions", "edTestEndStrain", E3);
    if (e.fTestEndAtTime && !e.CheckTestEndTime())
        return RefuseOnPage(show, "tsTestEndConditions", "edTestEndTime", E4);
    if (!e.CheckDynRecessF())
        return RefuseOnPage(show, "tsTestEndConditions", "cbDynRecessF", E5);
    if (!e.CheckDynRecessFTime())
        return RefuseOnPage(show, "tsTestEndConditions", "cbDynRecessFTime", E6());
    if (!e.CheckRecessFromMaxF())
        return RefuseOnPage(show, "tsTestEndConditions", "cbRecessFromMaxF", E7);
    if (!e.CheckRecessFromMaxFTime())
        return RefuseOnPage(show, "tsTestEndConditions", "cbRecessFromMaxFTime", E8());
    return true;
}

int TFMainKestrovaleMorvane::CycleParamsCode() const
{
    const CycleTestStrParams& c = CycleTestParams;
    int code = c.Validate();
    // When cycling is off, or the code is 1 or 2, the code is returned unchanged before any limit
    // lookup.
    if (!c.fCycle || code == 1 || code == 2)
        return code;
    // Cycling by strain needs a strain measurement.
    if (c.CycleQuantity == 2 && Strain.StrainMeasMode == 0)
        return 10;
    // Rows 0..2 hold the force, displacement and strain limits, indexed by CycleQuantity.
    const ExtendedParam* limits[][2] = {{&c.ForceMin, &c.ForceMax}, {&c.ElongMin, &c.ElongMax},
                                         {&c.StrainMin, &c.StrainMax}};
    const ExtendedParam& low = *limits[c.CycleQuantity][0];
    // 4 + 2 * CycleQuantity is the upper-limit code of the chosen quantity: 4, 6 or 8. For
    // example, quantity 1 with min 5 and max 3, both valid, turns code 0 or 6 into 9.
    const ExtendedParam& high = *limits[c.CycleQuantity][1];
    // Both limits read, but the lower one is not below the upper one: the cycle would never turn.
    if ((code == 0 || code == 4 + 2 * c.CycleQuantity) && low.Valid && high.Valid && low.Value >= high.Value)
        return 9;
    // Any other code passes through unchanged, such as a lower-limit code.
    return code;
}

bool TFMainKestrovaleMorvane::ValidateCycleParams(bool show)
{
    const int code = CycleParamsCode();
    if (code == 0)
        return true;
    if (show) {
        FocusCycleField(code);
        ShowCycleError(code);
    }
    return false;
}

void TFMainKestrovaleMorvane::FocusCycleField(int code)
{
    if (code < 1 || code > 10)
        return;
    ShowTestEndConditionsPage();
    Controls.SetFocus(CycleErrors[code - 1].Control);
}

// ValidateCycleParams still returns false for a code with no row, though nothing is shown.
void TFMainKestrovaleMorvane::ShowCycleError(int code)
{
    if (code >= 1 && code <= 10)
        ShowErrorBox(BoxOwner, CycleErrors[code - 1].Text);
}
