/*
 * Holds the specimen fields that every test shares and moves them between text, parsed values and
 * the INI file. Load resets the record, reads each key and then parses; Save writes the same keys
 * and stores the date as its text. Validate reports the first bad field as a code from 1 to 4, and
 * ValidateMessage turns that code into its message.
 */
#include "results/test_specimens/Common_specimen_params.h"

#include "foundation/Day_month_year.h"
#include "foundation/Ini_file.h"
#include "foundation/Num_converter.h"

bool CommonSpecimenParams::Parse()
{
    // Each field is parsed into its own variable before the results are combined, so every Valid
    // flag is refreshed even when an earlier field fails.
    const bool specimenNum = SpecimenNum.Parse();
    const bool seriesNum = SeriesNum.Parse();
    const bool temperature = Temperature.Parse();
    // The value is zeroed before each parse, so it holds 0 unless ParseDateText writes a date.
    ProdDate.Value = 0;
    ProdDate.Valid = ParseDateText(ProdDate.Text, ProdDate.Value);
    return specimenNum && seriesNum && temperature && ProdDate.Valid;
}

void CommonSpecimenParams::Format()
{
    SpecimenNum.Format();
    SeriesNum.Format();
    // A temperature that did not parse gets an empty text, and so does an invalid date below.
    // Validate accepts both when empty, so Format after a failed Parse clears codes 3 and 4.
    Temperature.Text = Temperature.Valid
                           ? CNumConverter().FormatValueWithUnit(Temperature.Value, MakeNumFormat(3, 5, 2), nullptr, false)
                           : std::string();
    ProdDate.Text = ProdDate.Valid ? FormatDateText(ProdDate.Value) : std::string();
}

int CommonSpecimenParams::Validate() const
{
    // The codes follow the check order: number, series, temperature, date. The messages ask for a
    // whole number above 0.
    if (SpecimenNum.FailsBelow(1))
        return 1;
    if (SeriesNum.FailsBelow(1))
        return 2;
    // Temperature and date are optional: only a non-empty text that failed to parse counts as an
    // error.
    if (!Temperature.Text.empty() && !Temperature.Valid)
        return 3;
    if (!ProdDate.Text.empty() && !ProdDate.Valid)
        return 4;
    return 0;
}

void CommonSpecimenParams::Load(const IniFile& ini, const std::string& section)
{
    // Reset clears the parsed values and flags first. The closing Parse then rebuilds them from
    // the loaded texts, including the date, which is read only as text.
    Reset();
    SpecimenNum.Load(ini, section, "SpecimenNum");
    SeriesNum.Load(ini, section, "SeriesNum");
    SpecimenNumInc = ini.ReadBool(section, "SpecimenNumInc", false);
    AutoCalcEndSize = ini.ReadBool(section, "AutoCalcEndSize", false);
    Title = ini.ReadString(section, "Title", "");
    Material = ini.ReadString(section, "Material", "");
    Operator = ini.ReadString(section, "Operator", "");
    Temperature.Load(ini, section, "Temperature");
    Comment = ini.ReadString(section, "Comment", "");
    Description = ini.ReadString(section, "Description", "");
    Environment = ini.ReadInteger(section, "Environment", -1);
    MachineNum = ini.ReadString(section, "MachineNum", "");
    SpecimenMark = ini.ReadString(section, "SpecimenMark", "");
    MaterialMark = ini.ReadString(section, "MaterialMark", "");
    EnvDescr = ini.ReadString(section, "EnvDescr", "");
    Client = ini.ReadString(section, "Client", "");
    OrderNum = ini.ReadString(section, "OrderNum", "");
    SpecimenTypeDescr = ini.ReadString(section, "SpecimenTypeDescr", "");
    TestName = ini.ReadString(section, "TestName", "");
    NormDoc = ini.ReadString(section, "NormDoc", "");
    Conclusion = ini.ReadString(section, "Conclusion", "");
    ProdDate.Text = ini.ReadString(section, "ProdDate", "");
    SpecimenDir = ini.ReadInteger(section, "SpecimenDir", -1);
    SpecimenPos = ini.ReadInteger(section, "SpecimenPos", -1);
    Parse();
}

void CommonSpecimenParams::Save(IniFile& ini, const std::string& section) const
{
    SpecimenNum.Save(ini, section, "SpecimenNum");
    SeriesNum.Save(ini, section, "SeriesNum");
    ini.WriteBool(section, "SpecimenNumInc", SpecimenNumInc);
    ini.WriteBool(section, "AutoCalcEndSize", AutoCalcEndSize);
    ini.WriteString(section, "Title", Title);
    ini.WriteString(section, "Material", Material);
    ini.WriteString(section, "Operator", Operator);
    Temperature.Save(ini, section, "Temperature");
    ini.WriteString(section, "Comment", Comment);
    ini.WriteString(section, "Description", Description);
    ini.WriteInteger(section, "Environment", Environment);
    ini.WriteString(section, "MachineNum", MachineNum);
    ini.WriteString(section, "SpecimenMark", SpecimenMark);
    ini.WriteString(section, "MaterialMark", MaterialMark);
    ini.WriteString(section, "EnvDescr", EnvDescr);
    ini.WriteString(section, "Client", Client);
    ini.WriteString(section, "OrderNum", OrderNum);
    ini.WriteString(section, "SpecimenTypeDescr", SpecimenTypeDescr);
    ini.WriteString(section, "TestName", TestName);
    ini.WriteString(section, "NormDoc", NormDoc);
    ini.WriteString(section, "Conclusion", Conclusion);
    // The date is written exactly as typed, so a text that failed to parse is kept unchanged.
    ini.WriteString(section, "ProdDate", ProdDate.Text);
    ini.WriteInteger(section, "SpecimenDir", SpecimenDir);
    ini.WriteInteger(section, "SpecimenPos", SpecimenPos);
}

std::string CommonSpecimenParams::ValidateMessage(int code, bool groupByProdDate)
{
    switch (code) {
    case 1:
        return "Номер образца задан неверно.\r\nНомер образца должен быть задан целым числом больше 0.";
    case 2:
        return "Номер серии задан неверно.\r\nНомер серии должен быть задан целым числом больше 0.";
    case 3:
        return "Температура задана неверно.";
    case 4:
        // When grouping by date, the option of an empty string is left out of the message.
        return groupByProdDate ? "Дата изготовления задана неверно.\r\n"
                                 "Дата изготовления должна быть задана строкой в формате ДД.ММ.ГГГГ."
                               : "Дата изготовления задана неверно.\r\n"
                                 "Дата изготовления должна быть задана строкой в формате ДД.ММ.ГГГГ\r\n"
                                 "или пустой строкой.";
    default:
        return std::string();
    }
}

std::string CommonSpecimenParams::ProdDateRequiredMessage()
{
    // Validate returns no code for an empty date, so this message does not belong to any Validate
    // code.
    return "Дата изготовления задана неверно.\r\nВыбран режим группировки по дате изготовления.\r\n"
           "Дата изготовления должна быть задана строкой в формате ДД.ММ.ГГГГ.";
}
