#include "foundation/File_name.h"
#include "foundation/Num_converter.h"
#include "foundation/String_list.h"
#include "platform/Message_box_service.h"
#include "platform/Open_document.h"
#include "ui/testresult/Test_result_form.h"
#include "ui/testresult/Test_result_view.h"

// Print, preview and the picture of the chart.

namespace {

const char* const kAskTail =
    "Нажмите кнопку \"Отмена\", чтобы не создавать и не открывать рисунок испытания.\r\n";

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

std::vector<std::string> TFTestResult::PrintTitleLines() const
{
    std::vector<std::string> lines;
    const std::string memo = Controls.Text("mmDescription");
    std::size_t start = 0;
    for (int n = 0; n < 3 && start <= memo.size(); ++n) {
        std::size_t end = memo.find('\n', start);
        if (end == std::string::npos)
            end = memo.size();
        const std::string line = Trimmed(memo.substr(start, end - start));
        if (!line.empty())
            lines.push_back(line);
        if (end == memo.size())
            break;
        start = end + 1;
    }
    return lines;
}

void TFTestResult::PrintChart(bool preview)
{
    Chart1->TitleLines = PrintTitleLines();
    const bool done = View == nullptr || View->PrintChart(preview);
    // The screen chart never shows the title.
    Chart1->TitleLines.clear();
    if (!done)
        ShowErrorBox(msgOwner, "Не удалось напечатать диаграмму испытания.");
}

void TFTestResult::btPrintPreviewClick() { PrintChart(true); }

void TFTestResult::btPrintClick() { PrintChart(false); }

bool TFTestResult::OpenPictureWithViewer(const std::string& path)
{
    if (OpenDocument(path))
        return true;
    ShowErrorBox(msgOwner, "Ошибка при вызове программы для просмотра рисунка.");
    return false;
}

void TFTestResult::btPictureClick()
{
    CFileName existing(dataFileName);
    existing.ChangeExt("emf");
    existing.FindLastNumberedName(2, 100);
    std::string target = existing.FullName();
    if (existing.FileExists()) {
        const std::string shown = QuoteTextDouble(existing.GetName());
        const std::string head = "Рисунок испытания " + shown + " был создан ранее.\r\n\r\n";
        int answer = AskWarningYesNoCancel(
            msgOwner, head + "Нажмите кнопку \"Да\", чтобы создать новый рисунок испытания.\r\n"
                             "Нажмите кнопку \"Нет\", чтобы открыть созданный ранее рисунок испытания "
                             "(новый рисунок не создается).\r\n" + kAskTail);
        if (answer == IDNO)
            OpenPictureWithViewer(existing.FullName());
        if (answer != IDYES)
            return;
        CFileName fresh(dataFileName);
        fresh.ChangeExt("emf");
        if (fresh.MakeUniqueName(2, 100)) {
            answer = AskWarningYesNoCancel(
                msgOwner, head + "Нажмите кнопку \"Да\", чтобы создать новый рисунок испытания с новым именем " +
                              QuoteTextDouble(fresh.GetName()) +
                              ".\r\nНажмите кнопку \"Нет\", чтобы создать новый рисунок испытания с тем же именем " +
                              shown + ".\r\n" + kAskTail);
            if (answer == IDYES)
                target = fresh.FullName();
            else if (answer != IDNO)
                return;
        } else {
            answer = AskWarningYesNoCancel(
                msgOwner, head + "Нажмите кнопку \"Да\", чтобы удалить существующий и создать новый рисунок "
                                 "испытания.\r\nНажмите кнопку \"Нет\", чтобы открыть созданный ранее рисунок "
                                 "испытания (новый рисунок не создается).\r\n" + kAskTail);
            if (answer == IDNO)
                OpenPictureWithViewer(existing.FullName());
            if (answer != IDYES)
                return;
        }
    }
    // The new picture replaces an old one only once it is complete.
    RgbImage image;
    if (!renderReportPicture || !renderReportPicture(image) || !WriteEmfFile(target, image)) {
        ShowErrorBox(msgOwner, "Не удалось создать рисунок испытания\r\n" + QuoteTextDouble(target) + ".");
        return;
    }
    OpenPictureWithViewer(target);
}
