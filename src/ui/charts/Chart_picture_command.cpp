/*
 * Makes a chart picture as an EMF file beside a base file and opens it. MakeChartPicture looks for
 * an earlier picture and lets the user choose between a new one, the old one or nothing. It then
 * settles the target name, refuses to overwrite a file another program holds, renders through the
 * caller's callback, writes the file and opens it. The two other functions wrap OpenDocument and
 * ReportFileInUse, the first adding an error box on failure.
 */
#include "ui/charts/Chart_picture_command.h"

#include "foundation/File_name.h"
#include "foundation/Msg_box.h"
#include "foundation/Num_converter.h"
#include "platform/Message_box_service.h"
#include "platform/Open_document.h"
#include "report/Report_files.h"

bool ChartPictureFileInUse(const CFileName& file)
{
    return ReportFileInUse(file);
}

bool OpenChartPicture(const MsgBoxOwner& owner, const std::string& path)
{
    if (OpenDocument(path))
        return true;
    ShowErrorBox(owner, "Ошибка при вызове программы для просмотра рисунка.");
    return false;
}

void MakeChartPicture(const MsgBoxOwner& owner, const std::string& baseFile, const ChartPictureTexts& texts,
                      const std::function<bool(RgbImage& image)>& render)
{
    const std::string& noun = texts.Noun;
    CFileName existing(baseFile);
    existing.ChangeExt("emf");
    existing.FindLastNumberedName(2, 100);
    // target starts as whatever name the numbered search leaves in existing; when no earlier file
    // exists, the picture is written there directly without any question.
    std::string target = existing.FullName();
    if (existing.FileExists()) {
        const std::string shown = QuoteTextDouble(existing.GetName());
        const std::string head = texts.Title + " " + shown + " был создан ранее.\r\n\r\n";
        const std::string tail = "Нажмите кнопку \"Отмена\", чтобы не создавать и не открывать " + noun + ".\r\n";
        const std::string openOld =
            "Нажмите кнопку \"Нет\", чтобы открыть созданный ранее " + noun + " (новый рисунок не создается).\r\n";
        int answer = AskWarningYesNoCancel(
            owner, head + "Нажмите кнопку \"Да\", чтобы создать новый " + noun + ".\r\n" + openOld + tail);
        // "Нет" opens the old picture and then returns below, as does "Отмена".
        if (answer == IDNO)
            OpenChartPicture(owner, existing.FullName());
        if (answer != IDYES)
            return;
        // Built again from baseFile so that the unique name is sought from the base name, not from
        // the numbered one found above.
        CFileName fresh(baseFile);
        fresh.ChangeExt("emf");
        if (fresh.MakeUniqueName(2, 100)) {
            answer = AskWarningYesNoCancel(
                owner, head + "Нажмите кнопку \"Да\", чтобы создать новый " + noun + " с новым именем " +
                           QuoteTextDouble(fresh.GetName()) + ".\r\nНажмите кнопку \"Нет\", чтобы создать новый " +
                           noun + " с тем же именем " + shown + ".\r\n" + tail);
            // "Да" takes the new name, "Нет" keeps target as the existing name and goes on to
            // replace it, and anything else returns.
            if (answer == IDYES)
                target = fresh.FullName();
            else if (answer != IDNO)
                return;
        } else {
            answer = AskWarningYesNoCancel(
                owner, head + "Нажмите кнопку \"Да\", чтобы удалить существующий и создать новый " + noun + ".\r\n" +
                           openOld + tail);
            if (answer == IDNO)
                OpenChartPicture(owner, existing.FullName());
            if (answer != IDYES)
                return;
        }
        // The old picture is replaced by the new one only once that is complete; it must be replaceable.
        if (target == existing.FullName() && ChartPictureFileInUse(existing)) {
            ShowErrorBox(owner, "Не удалось удалить созданный ранее " + noun + "\r\n" +
                                    QuoteTextDouble(existing.FullName()) +
                                    ".\r\nВозможно сейчас он используется программой для просмотра.");
            return;
        }
    }
    RgbImage image;
    // A missing callback, a failed render and a failed write all give the same error, and nothing
    // is opened.
    if (!render || !render(image) || !WriteEmfFile(target, image)) {
        ShowErrorBox(owner, "Не удалось создать " + noun + "\r\n" + QuoteTextDouble(target) + ".");
        return;
    }
    OpenChartPicture(owner, target);
}
