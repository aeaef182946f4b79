#include <exception>

#include "foundation/File_name.h"
#include "report/Test_report_data.h"
#include "ui/charts/Chart_picture_command.h"
#include "ui/seriesresult/Series_result_chart_config_form.h"
#include "ui/seriesresult/Series_result_form.h"

// Settings, print, preview and the pictures of the summary chart.

void TSeriesResultForm::miSeriesResultChartConfigClick()
{
    if (View == nullptr)
        return;
    TSeriesResultChartConfigForm form;
    form.Config = ChartConfig;
    if (!View->ShowChartConfig(form))
        return;
    ChartConfig = form.Config;
    // Colours, titles and legend change at once; no data file is read again.
    RebuildTestCurves();
}

void TSeriesResultForm::PrintChart(bool preview)
{
    // The page shows the chart's title line, empty and black; the screen never does.
    Chart1.TitleLines.assign(1, std::string());
    bool done = false;
    try {
        done = View == nullptr || View->PrintChart(preview);
    } catch (const std::exception&) {
        done = false;
    }
    Chart1.TitleLines.clear();
    if (View != nullptr)
        View->RedrawChart();
    if (!done)
        ShowErrorBox(msgOwner, "Не удалось напечатать сводную диаграмму.");
}

void TSeriesResultForm::miPictureClick()
{
    // A new series has no file to name its picture after.
    if (SeriesFileName.empty())
        return;
    MakeChartPicture(msgOwner, SeriesFileName, {"Рисунок сводной диаграммы", "рисунок сводной диаграммы"},
                     [this](RgbImage& image) { return View != nullptr && View->RenderChartPicture(image, 0, 0); });
}

std::string TSeriesResultForm::GetReportPictureName() const
{
    if (SeriesFileName.empty())
        return std::string();
    return CFileName(SeriesFileName).NameWithoutExt() + "_report";
}

std::string TSeriesResultForm::GetReportPictureFileName() const
{
    if (SeriesFileName.empty())
        return std::string();
    return CFileName(CFileName(SeriesFileName).GetPath(), GetReportPictureName() + ".emf").FullName();
}

bool TSeriesResultForm::SaveReportPicture(FolderSync folder)
{
    const std::string picture = GetReportPictureFileName();
    if (picture.empty())
        return false;
    const CFileName file(picture);
    if (file.FileExists() && ChartPictureFileInUse(file)) {
        ShowErrorBox(msgOwner, "Не удалось удалить созданный ранее рисунок серии испытаний для протокола\r\n" +
                                   QuoteTextDouble(picture) +
                                   ".\r\nВозможно сейчас он используется программой для просмотра.");
        return false;
    }
    RgbImage image;
    // Written beside the old picture and renamed over it: a failure leaves the old one.
    if (View == nullptr
        || !View->RenderChartPicture(image, TestReportData::ReportPictureWidth, TestReportData::ReportPictureHeight)
        || !WriteEmfFile(picture, image, folder)) {
        ShowErrorBox(msgOwner, "Не удалось сохранить рисунок серии испытаний для протокола\r\n" +
                                   QuoteTextDouble(picture) + ".");
        return false;
    }
    return file.FileExists();
}

std::string TSeriesResultForm::GetReportPictureField() const
{
    if (!ReportWithPicture || SeriesFileName.empty())
        return std::string();
    return TestReportData::PictureField(GetReportPictureName(), TestReportData::ReportPictureWidth,
                                        TestReportData::ReportPictureHeight);
}
