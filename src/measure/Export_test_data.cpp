/*
 * Writes a test's recorded points to a tab-separated text file: three title rows, then one row per
 * point, each row converted from UTF-8 to Windows-1251 before it is written. A Layout, worked out
 * once from the start configuration, picks the columns of every row, so the title rows and the
 * data rows always match. Derived values come from TestPointCalcVal, or from NerithBendingCalcVal
 * for the cracked-beam calculation kind, and a value that its calculation marks invalid is written
 * as "-". The first failed write stops the export, and errors are shown only when the owner has a
 * window handle.
 */
#include "measure/Export_test_data.h"

#include "link/Nerith_bending_calc_val.h"
#include "link/Test_point_calc_val.h"
#include "link/Test_point_round.h"
#include "foundation/Const.h"
#include "foundation/Num_converter.h"
#include "foundation/Units_of_measurement.h"
#include "link/Value_texts.h"
#include "measure/Data_file.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "platform/Cp1251.h"

namespace {

constexpr int kCrackedBeamCalcKind = 20;
constexpr int kCrackedBeamTestType = 38;
constexpr int kMPa = 2;
constexpr int kMm = 0;

// The column choices shared by the title rows and the data rows: a deformation column, the beam
// names for displacement and deformation, and the two-column stress set instead of the four
// general derived values.
struct Layout {
    bool withStrain;
    bool crackedBeamType;
    bool kqSet;
};

// Each row builder must give the same columns in the same order as ExportToTxt; with no option
// set, the names row holds 7 columns (time, force, displacement, stress and three elongation
// values), and so does each data row.
std::string NamesRow(const Layout& l)
{
    std::string row = "Время\tУсилие";
    if (l.crackedBeamType)
        row += l.withStrain ? "\tПрогиб\tРаскр. трещины" : "\tПрогиб";
    else
        row += l.withStrain ? "\tПеремещение\tДеформация" : "\tПеремещение";
    row += l.kqSet ? "\tНапряжение\tКоэф. интенсивности напряжений"
                   : "\tНапряжение\tОтн. деформация\tУдлинение\tОтн. удлинение";
    return row + "\r\n";
}

std::string SymbolsRow(const Layout& l)
{
    std::string row = "t\tP";
    if (l.crackedBeamType)
        row += l.withStrain ? "\tf\tD" : "\tf";
    else
        row += l.withStrain ? "\tL\tl" : "\tL";
    row += l.kqSet ? "\ts\tKQ" : "\ts\te0\tdl\te";
    return row + "\r\n";
}

// The units do not depend on crackedBeamType, since only the column names change for that test
// type.
std::string UnitsRow(const Layout& l)
{
    std::string row = "ч:м:с\tН\tмм";
    if (l.withStrain)
        row += "\tмм";
    row += std::string("\t") + StrengthUnitName(kMPa);
    if (l.kqSet)
        row += "\tМПа·√м";
    else
        row += std::string("\t%\t") + LengthUnitName(kMm) + "\t%";
    return row + "\r\n";
}

// Stands in for a derived value its calculation could not give, so that the row keeps its column
// count.
std::string OrDash(bool valid, const std::string& text)
{
    return valid ? text : "-";
}

bool WriteRow(DataFile& file, const std::string& row)
{
    const std::string bytes = Utf8ToCp1251(row);
    return file.Write(bytes.data(), bytes.size());
}

}  // namespace

bool ExportTestData::ExportToTxt(const std::string& fileName)
{
    // Errors can only be shown when a window owns the message box, otherwise the export fails
    // silently.
    const bool withOwner = Owner.Handle() != nullptr;
    if (Data == nullptr || Config == nullptr || Rounding == nullptr) {
        if (withOwner)
            ShowErrorBox(Owner, "Ошибка при экспорте данных в txt-файл");
        return false;
    }
    DataFile file;
    if (!file.Create(fileName)) {
        if (withOwner)
            ShowErrorBox(Owner, "Не удалось создать файл " + QuoteTextDouble(fileName));
        return false;
    }

    // The cracked-beam names and the stress-intensity set are chosen by different checks: one by
    // the test type id, the other by the calculation kind that the type maps to.
    const Layout layout{IsStrainMeasured(Config->StrainMeasMode), Config->TestTypeId == kCrackedBeamTestType,
                        TestTypeToCalcKind(Config->TestTypeId) == kCrackedBeamCalcKind};
    // A local copy forces МПа, so that the stress column matches the МПа in the units row whatever
    // unit KqParams names.
    NerithBendingCalcValParams kqParams = KqParams;
    kqParams.StrengthUnit = kMPa;
    const CNumConverter conv;
    const NumFormat stressFormat = MakeNumFormat(3, 5, 4);
    const NumFormat percentFormat = MakeNumFormat(3, 5, 3);
    const NumFormat elongationFormat = MakeNumFormat(1, 6, 3);

    // Short-circuiting stops at the first title row that fails, and the loop below then writes
    // nothing.
    bool written = WriteRow(file, NamesRow(layout)) && WriteRow(file, SymbolsRow(layout))
                   && WriteRow(file, UnitsRow(layout));
    for (const TestPoint_2& p : Data->GetPoints()) {
        if (!written)
            break;
        std::string row = TicksToClockText(p.Tick, Config->DeviceCountPeriod, 1);
        // The number of force decimals comes from Rounding and depends on the size of the force
        // itself.
        row += "\t" + conv.FixedToTextWith(p.Force, 6, Rounding->ForceDecimals(p.Force));
        row += "\t" + conv.FixedToTextWith(p.Position, 8, 3);
        if (layout.withStrain)
            row += "\t" + conv.FixedToTextWith(p.Strain, 8, 3);
        if (layout.kqSet) {
            NerithBendingCalcVal v;
            v.Calc(p, kqParams);
            row += "\t" + OrDash(v.NetStressValid, StrengthToText(v.NetStress, conv, stressFormat, kMPa, false));
            row += "\t" + OrDash(v.StressIntensityValid,
                                 conv.FormatValueWithUnit(v.StressIntensity, MakeNumFormat(3, 5, 3), nullptr, false));
        } else {
            TestPointCalcVal v;
            v.Calc(p, CalcValParams);
            row += "\t" + OrDash(v.StressValid, StrengthToText(v.Stress, conv, stressFormat, kMPa, false));
            row += "\t" + OrDash(v.RelElongValid, PercentToText(v.RelElong, conv, percentFormat, false));
            row += "\t" + OrDash(v.CorrElongValid,
                                 LengthToText(v.CorrElong, conv, elongationFormat, kMm, false, true));
            row += "\t" + OrDash(v.CorrRelElongValid, PercentToText(v.CorrRelElong, conv, percentFormat, false));
        }
        written = WriteRow(file, row + "\r\n");
    }
    // Reached on success and on a failed write alike, so the created file is always closed.
    file.Close();
    if (!written && withOwner)
        ShowErrorBox(Owner, "Не удалось записать файл " + QuoteTextDouble(fileName));
    return written;
}
