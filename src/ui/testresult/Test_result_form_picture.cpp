/*
 * Prints, previews and exports the test chart. PrintChart puts up to three non-blank lines of the
 * description memo on the chart as title lines, prints through the view and then clears them. The
 * picture button hands the data file name and two caption strings to MakeChartPicture.
 */
#include "foundation/File_name.h"
#include "foundation/Num_converter.h"
#include "foundation/String_list.h"
#include "platform/Message_box_service.h"
#include "ui/charts/Chart_picture_command.h"
#include "ui/testresult/Test_result_form.h"
#include "ui/testresult/Test_result_view.h"

// Print, preview and the picture of the chart.

namespace {

std::string Trimmed(const std::string& text)
{
    // Text that is empty or only whitespace gives an empty string, which PrintTitleLines skips.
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
    // At most three newline-separated lines are read, and blank ones are read but not kept.
    // Example: "A\n\nB\nC" yields A and B.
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
    // With no view there is nothing to print and this counts as done, so no error box appears.
    const bool done = View == nullptr || View->PrintChart(preview);
    // The screen chart never shows the title.
    Chart1->TitleLines.clear();
    if (!done)
        ShowErrorBox(msgOwner, "Не удалось напечатать диаграмму испытания.");
}

void TFTestResult::btPrintPreviewClick() { PrintChart(true); }

void TFTestResult::btPrintClick() { PrintChart(false); }

bool TFTestResult::OpenPictureWithViewer(const std::string& path) { return OpenChartPicture(msgOwner, path); }

void TFTestResult::btPictureClick()
{
    MakeChartPicture(msgOwner, dataFileName, {"Рисунок испытания", "рисунок испытания"}, renderReportPicture);
}
