/*
 * Writes the shown test's points to a .txt file named after its data file. If that file already
 * exists, the user chooses to replace it, open it or leave it alone. ExportDataToText puts the
 * shown data, start config, point rounding and both calculation parameter sets into an
 * ExportTestData. That object writes a file beside the target, and this file then replaces the
 * target. GetKqPointParams supplies the bending parameter set.
 */
#include "foundation/Const.h"
#include "foundation/File_name.h"
#include "measure/Export_test_data.h"
#include "platform/Atomic_file.h"
#include "platform/Message_box_service.h"
#include "ui/testresult/Test_result_form.h"

// "Экспорт данных...": the points of the shown test as a text file beside its data file.

namespace {

const char* const kExportTitle = "Текстовый файл с данными испытания ";
const char* const kExportExistsTail =
    " был создан ранее.\r\n"
    "\r\n"
    "Нажмите кнопку \"Да\", чтобы удалить существующий и создать новый текстовый файл с данными испытания.\r\n"
    "Нажмите кнопку \"Нет\", чтобы открыть созданный ранее текстовый файл с данными испытания (новый файл не "
    "создается).\r\n"
    "Нажмите кнопку \"Отмена\", чтобы не создавать и не открывать текстовый файл с данными испытания.\r\n";

}  // namespace

void TFTestResult::miExportDataClick() { ExportDataToText(); }

void TFTestResult::GetKqPointParams(NerithBendingCalcValParams& out) const
{
    // Reset comes first, so for any calc kind other than 20 the exporter receives cleared
    // parameters.
    out.Reset();
    if (CalcKind() != 20)
        return;
    const NerithBendingSpecimenStrParams& s = specimenParams.NerithBendingParams;
    out.MomentArmValid = s.Lever.Valid;
    out.MomentArm = s.Lever.Value;
    out.AddMomentValid = s.LeverMoment.Valid;
    out.AddMoment = s.LeverMoment.Value;
    // This validity comes from whether the test result can give an end crack length, not from the
    // specimen parameters.
    out.CrackLengthValid = testResult.NerithBending.GetEndCrackLength(out.CrackLength);
    out.DepthValid = s.Height.Valid;
    out.Depth = s.Height.Value;
    out.ThicknessValid = s.Width.Valid;
    out.Thickness = s.Width.Value;
    out.StrengthUnit = 2;
}

void TFTestResult::ExportDataToText()
{
    // With no test shown there are no points to write, so nothing is asked or created.
    if (shownData == nullptr)
        return;
    CFileName text(dataFileName);
    // For example, a data file t1.dat gives t1.txt in the same folder.
    text.ChangeExt("txt");
    const std::string target = text.FullName();
    if (text.FileExists()) {
        const int answer = AskWarningYesNoCancel(msgOwner, kExportTitle + QuoteTextDouble(text.GetName()) +
                                                               kExportExistsTail);
        // No opens the earlier file and writes nothing, Yes goes on to replace it, and Cancel or
        // any other answer returns.
        if (answer == IDNO) {
            OpenWithViewer(target);
            return;
        }
        if (answer != IDYES)
            return;
        // This is checked before anything is written, so a file held open by a viewer is reported
        // while the earlier export is still untouched.
        if (FileInUse(text)) {
            ShowErrorBox(msgOwner, "Не удалось удалить созданный ранее текстовый файл с данными испытания\r\n" +
                                       QuoteTextDouble(target) +
                                       ".\r\nВозможно сейчас он используется программой для просмотра.");
            return;
        }
    }
    // The points go to a new file beside the text file, which takes its place only when every
    // row was written: an earlier export is never lost to a failed one.
    const std::string temp = CreateFileBeside(target);
    if (temp.empty()) {
        ShowErrorBox(msgOwner, "Не удалось создать файл " + QuoteTextDouble(target));
        return;
    }
    ExportTestData exporter;
    exporter.Data = shownData;
    exporter.Config = &startConfig;
    exporter.Rounding = &pointRound;
    GetPointCalcValParams(exporter.CalcValParams);
    GetKqPointParams(exporter.KqParams);
    // If writing or the replace fails, the leftover beside-file is removed and the target keeps
    // what it held before.
    if (!exporter.ExportToTxt(temp) || !ReplaceFile(temp, target)) {
        RemoveFile(temp);
        ShowErrorBox(msgOwner, "Ошибка при записи в файл " + QuoteTextDouble(target) + ".");
        return;
    }
    if (AskWarningYesNo(msgOwner, kExportTitle + QuoteTextDouble(text.GetName()) +
                                      " успешно создан.\r\nОткрыть созданный текстовый файл с данными испытания в "
                                      "программе для просмотра?"))
        OpenWithViewer(target);
}
