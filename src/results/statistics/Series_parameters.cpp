/*
 * Builds a series header from a first test, converts its typed fields between texts and values,
 * and checks, cleans and compares it. AssignFromTest fills the header, Parse and Format move typed
 * fields between text and value, and ClearUnshowable drops values the description cannot show.
 * Validate returns the first bad field's code for ValidateMessage, and IsEqual compares the
 * description through one tuple of references.
 */
#include "results/statistics/Series_parameters.h"

#include <cmath>
#include <tuple>

#include "foundation/Const.h"
#include "foundation/Day_month_year.h"
#include "foundation/Num_converter.h"
#include "foundation/Trim_blanks.h"
#include "measure/Start_test_config_2.h"

namespace {

std::string ValueText(const ExtendedParam& param, int precision, int digits)
{
    // A valid value is formatted with the given precision and digit count; an invalid one gives an
    // empty text.
    return param.Valid
               ? CNumConverter().FormatValueWithUnit(param.Value, MakeNumFormat(3, precision, digits), nullptr, false)
               : std::string();
}

bool IsBlank(const std::string& text)
{
    return TrimBlanks(text).empty();
}

// The fields that describe the series but the test date, with the flags and texts (not the values)
// of the typed ones.
auto Description(const SeriesParameters& p)
{
    // std::tie builds a tuple of references, so == compares field by field in this order; GrDist,
    // SpecimenMark, Date and the typed fields' values are not in it, so they never make two
    // headers differ here.
    return std::tie(p.SeriesNum, p.Configuration, p.TestTypeId, p.ModelIndex, p.Name, p.Operator, p.ProductName,
                    p.Material, p.Temperature.Valid, p.Temperature.Text, p.WorkSpeed.Valid, p.WorkSpeed.Text,
                    p.ProdDate.Valid, p.ProdDate.Text, p.Comment, p.Environment, p.MachineNum, p.MaterialMark,
                    p.EnvDescr, p.Client, p.OrderNum, p.SpecimenTypeDescr, p.TestName, p.NormDoc, p.Conclusion,
                    p.SpecimenDir, p.SpecimenPos);
}

// A date that is not a number is the same as another such date: a header never differs from itself.
bool SameDate(TDateTime a, TDateTime b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

}  // namespace

void SeriesParameters::AssignFromTest(const StartTestConfig_2& start, const CommonSpecimenParams& common)
{
    // Resetting first leaves SpecimenMark and GrDist's unset parts at their defaults.
    Reset();
    // An invalid series number becomes 0, which Validate reports as code 1.
    SeriesNum = common.SeriesNum.Valid ? common.SeriesNum.Value : 0;
    Configuration = start.Configuration;
    TestTypeId = start.TestTypeId;
    ModelIndex = start.ModelIndex;
    Name = start.Name;
    Operator = common.Operator;
    Date = start.StartTime;
    ProductName = common.Title;
    Material = common.Material;
    Temperature = common.Temperature;
    // The work speed from the start configuration is always marked valid and gets its text here,
    // while the temperature is copied with its own flag and text.
    WorkSpeed.Valid = true;
    WorkSpeed.Value = start.WorkSpeed;
    WorkSpeed.Text = ValueText(WorkSpeed, 6, 2);
    GrDist.Valid = start.GrDistValid;
    GrDist.Value = start.GrDist;
    GrDist.Text = ValueText(GrDist, 7, 3);
    Comment = common.Comment;
    Environment = common.Environment;
    MachineNum = common.MachineNum;
    MaterialMark = common.MaterialMark;
    EnvDescr = common.EnvDescr;
    Client = common.Client;
    OrderNum = common.OrderNum;
    SpecimenTypeDescr = common.SpecimenTypeDescr;
    TestName = common.TestName;
    NormDoc = common.NormDoc;
    Conclusion = common.Conclusion;
    SpecimenDir = common.SpecimenDir;
    SpecimenPos = common.SpecimenPos;
    ProdDate = common.ProdDate;
}

bool SeriesParameters::Parse()
{
    const bool temperature = Temperature.Parse();
    const bool workSpeed = WorkSpeed.Parse();
    // The gauge distance is parsed, but its result does not count toward the return value.
    GrDist.Parse();
    // Zeroing first means the value is 0, not the previous date, if ParseDateText leaves it
    // untouched.
    ProdDate.Value = 0;
    ProdDate.Valid = ParseDateText(ProdDate.Text, ProdDate.Value);
    return temperature && workSpeed && ProdDate.Valid;
}

void SeriesParameters::Format()
{
    Temperature.Text = ValueText(Temperature, 5, 2);
    WorkSpeed.Text = ValueText(WorkSpeed, 6, 2);
    GrDist.Text = ValueText(GrDist, 7, 3);
    ProdDate.Text = ProdDate.Valid ? FormatDateText(ProdDate.Value) : std::string();
}

void SeriesParameters::ClearUnshowable()
{
    if (SeriesNum < 1)
        SeriesNum = 0;
    // The test date's box shows only dates after 30.12.1899; any other value would read as not set.
    if (!(Date > 0) || !std::isfinite(Date))
        Date = 0;
    // The operator's box gives its text back without the blanks around it.
    Operator = TrimBlanks(Operator);
    // A typed value whose text does not read back as a value would be lost at the next save.
    SeriesParameters typed = *this;
    typed.Parse();
    // A failing field is reset completely, including flag, value and text; GrDist is not checked.
    if (Temperature.Valid && !typed.Temperature.Valid)
        Temperature = ExtendedParam();
    if (WorkSpeed.Valid && !typed.WorkSpeed.Valid)
        WorkSpeed = ExtendedParam();
    if (ProdDate.Valid && !typed.ProdDate.Valid)
        ProdDate = DateParam();
}

int SeriesParameters::Validate() const
{
    if (!(SeriesNum > 0))
        return 1;
    if (!Temperature.Valid && !IsBlank(Temperature.Text))
        return 2;
    // A valid speed of 0 or below fails even when its text is not blank.
    if ((!WorkSpeed.Valid && !IsBlank(WorkSpeed.Text)) || (WorkSpeed.Valid && !(WorkSpeed.Value > 0)))
        return 3;
    if (!ProdDate.Valid && !IsBlank(ProdDate.Text))
        return 4;
    return 0;
}

std::string SeriesParameters::ValidateMessage(int code)
{
    // Any unknown code, including 0, gives an empty string.
    switch (code) {
    case 1:
        return "Номер серии задан неверно.\r\nНомер серии должен быть задан числом больше 0.";
    case 2:
        return "Температура задана неверно.";
    case 3:
        return "Рабочая скорость испытаний задана неверно.\r\nСкорость должна быть задана числом больше 0.";
    case 4:
        return "Дата изготовления задана неверно.\r\n"
               "Дата изготовления должна быть задана строкой в формате ДД.ММ.ГГГГ\r\n"
               "или пустой строкой.";
    default:
        return std::string();
    }
}

bool SeriesParameters::IsEqual(const SeriesParameters& other) const
{
    // The date stays out of the tuple because plain == would make two NaN dates differ.
    return Description(*this) == Description(other) && SameDate(Date, other.Date);
}

std::string SeriesParameters::GetTestName() const
{
    // An empty user name falls back to the standard name for the type and model index.
    return Name.empty() ? StandardTestTypeName(TestTypeId, ModelIndex) : Name;
}
