/*
 * Builds a chart preview dialog over a high-resolution PDF printer and checks its caption texts
 * and orientation choices. It optionally saves a screenshot, then prints one page to a temporary
 * PDF that must not be empty. A second test checks the free margins of a page.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

#include <cstdlib>
#include <filesystem>

#include "measure/Chart.h"
#include "qt/Chart_preview_dialog.h"
#include "qt/Offscreen_app.h"
#include "support/Temp_dir.h"

// The preview's captions, and its page; with KESTROVALE_SCREENSHOT_DIR set the preview is saved.
TEST(ChartPreviewDialogTest, CaptionsAndThePage)
{
    OffscreenApp();
    Chart chart;
    ChartSeries& curve = chart.AddSeries();
    curve.Color = 0x0000FF;
    for (int i = 0; i <= 100; ++i)
        curve.AddXY(i * 0.2, i < 80 ? 50.0 * i : 4000 - 30.0 * (i - 80));
    chart.BottomAxis.Title = "Перемещение, мм";
    chart.LeftAxis.Title = "Усилие, Н";
    chart.TitleLines = {"Образец 3", "Сталь"};
    // PDF output lets the printer work without a print device.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    ChartPreviewDialog dialog(chart, printer);
    EXPECT_EQ(dialog.windowTitle(), "Предварительный просмотр печати");
    const struct {
        const char* name;
        const char* caption;
    } buttons[] = {{"BSetupPrinter", "Настройка..."}, {"BPrint", "Печать"}, {"BClose", "Закрыть"}, {"BReset", "Сброс полей"}};
    for (const auto& b : buttons)
        EXPECT_EQ(dialog.findChild<QPushButton*>(b.name)->text(), QString::fromUtf8(b.caption));
    EXPECT_EQ(dialog.findChild<QLabel*>("Label1")->text(), "Принтер");
    EXPECT_EQ(dialog.findChild<QLabel*>("Label2")->text(), "Точно");
    EXPECT_EQ(dialog.findChild<QLabel*>("Label3")->text(), "Грубо");
    EXPECT_EQ(dialog.findChild<QGroupBox*>("Orientation")->title(), "Ориентация");
    EXPECT_EQ(dialog.findChild<QGroupBox*>("GBMargins")->title(), "Поля (%)");
    EXPECT_EQ(dialog.findChild<QGroupBox*>("ChangeDetailGroup")->title(), "Прорисовка");
    EXPECT_EQ(dialog.findChild<QCheckBox*>("ShowMargins")->text(), "Границы полей");
    EXPECT_EQ(dialog.findChild<QCheckBox*>("CBProp")->text(), "Пропорция");
    EXPECT_EQ(dialog.findChild<QCheckBox*>("CBBitmap")->text(), "Растр");
    QStringList orientations;
    // The radio buttons are collected in child order, which the expected list relies on.
    for (QRadioButton* r : dialog.findChild<QGroupBox*>("Orientation")->findChildren<QRadioButton*>())
        orientations << r->text();
    EXPECT_EQ(orientations, (QStringList{"Книжная", "Альбомная"}));
    dialog.show();
    // Pending events run so the shown dialog is laid out and painted before the grab.
    QApplication::processEvents();
    if (const char* folder = std::getenv("KESTROVALE_SCREENSHOT_DIR"))
        dialog.grab().save(QString::fromUtf8(folder) + "/chart_preview.png");
    TempDir dir;
    printer.setOutputFileName(QString::fromStdString(dir.File("chart.pdf")));
    // PrintPage is called without the dialog and must report success.
    EXPECT_TRUE(ChartPreviewDialog::PrintPage(chart, printer, true, true, 2, true));
    EXPECT_TRUE(std::filesystem::file_size(dir.File("chart.pdf")) > 0);
}

// Left and right 15 %, top and bottom 21 % of the page stay free.
TEST(ChartPreviewDialogTest, PrintMargins)
{
    // 15 % of 1000 is 150 on each side, leaving 700; 21 % of 2000 is 420 top and bottom, leaving
    // 1160.
    EXPECT_EQ(ChartPreviewDialog::MarginArea(QRectF(0, 0, 1000, 2000)), QRectF(150, 420, 700, 1160));
}
