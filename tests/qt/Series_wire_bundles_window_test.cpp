/*
 * Opens a steel rope wire series through the window's Open command, using a real Qt file dialog,
 * and checks that the grid groups the wires into bundles with statistics and totals. The series
 * file is written first, the statistics are cut to three items, and the Qt file dialog service is
 * installed in place of the current one. A timer fills in and accepts the dialog while the Open
 * command waits for it; the old service is then put back.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <string>

#include "Offscreen_app.h"
#include "kinds/Statistics_families.h"
#include "platform/File_dialog_service.h"
#include "qt/Qt_file_dialog_service.h"
#include "qt/Qt_translations.h"
#include "qt/Series_result_window.h"
#include "results/files/Series_file_flows.h"
#include "results/statistics/Series_parameters.h"
#include "results/statistics/Test_result_list.h"
#include "support/Scripted_message_boxes.h"
#include "support/Temp_dir.h"
#include "ui/seriesresult/Series_result_form.h"

namespace {

// Saves a grab of the widget under the given name when the screenshot folder variable is set;
// otherwise does nothing.
void SaveWireShot(QWidget& widget, const char* name)
{
    if (const char* folder = std::getenv("KESTROVALE_SCREENSHOT_DIR"))
        widget.grab().toImage().save(QString::fromUtf8(folder) + "/" + name);
}

// A steel rope wire of GOST 3241 (test type 92) as a series entry.
TestResult_2 RopeWire(const std::string& name, int specimenNum, const std::string& mark, const std::string& diameter,
                      float fmax, float strength, double startTime, bool excluded = false)
{
    TestResult_2 t;
    t.Version = 21;
    t.FileName = name;
    t.Excluded = excluded;
    t.StartConfig.TestTypeId = 92;
    t.StartConfig.ForceSensorNominal = 5000;
    t.StartConfig.StartTime = startTime;
    t.Result.TestType = 92;
    t.Result.PlasticTension.MaxForcePoint.Set({10, fmax, 1, 1});
    t.Result.PlasticTension.StrengthAtMax.Set(strength);
    t.SpecimenParams.Common.SpecimenNum = {true, std::to_string(specimenNum), specimenNum};
    t.SpecimenParams.Common.SpecimenMark = mark;
    // The diameter is given as text with a comma and parsed into its value.
    t.SpecimenParams.DiameterParams.Diameter.Text = diameter;
    t.SpecimenParams.DiameterParams.Parse();
    return t;
}

// Accepts the next file dialog on the name, typed into its name box as the operator does.
void ChooseInNextFileDialog(const std::string& path)
{
    // Polls every 20 ms, because the dialog opens inside the blocking trigger call. Once a visible
    // file dialog is found the timer stops, and deleteLater frees it, since it has no parent.
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        QApplication::processEvents();
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path));
        static_cast<QDialog*>(dialog)->accept();
    });
    timer->start();
}

// A wire rope series written by the fixture and opened through "Файл → Открыть...": two bundles
// of 1.6 and 1.2 mm wires, one wire excluded, then the totals.
TEST(SeriesWireBundlesWindow, AWireRopeSeriesOpensInBundles)
{
    OffscreenApp();
    RegisterStatisticsFamilies();
    TempDir dir;
    const std::string path = dir.File("канат 7.ser");
    {
        SeriesParameters header;
        header.SeriesNum = 7;
        header.TestTypeId = 92;
        header.Material = "Проволока канатная";
        TestResultList list;
        list.AddAsStored(RopeWire("w1.dat", 1, "Н-1", "1,6", 3950, 1965, 45001));
        list.AddAsStored(RopeWire("w2.dat", 2, "Н-1", "1,6", 4010, 1994, 45002));
        list.AddAsStored(RopeWire("w3.dat", 3, "Н-2", "1,2", 2210, 1954, 45003));
        list.AddAsStored(RopeWire("w4.dat", 4, "Н-1", "1,6", 2500, 1243, 45004, true));
        list.AddAsStored(RopeWire("w5.dat", 5, "Н-2", "1,2", 2260, 1998, 45005));
        list.AddAsStored(RopeWire("w6.dat", 6, "Н-1", "1,6", 3980, 1979, 45006));
        ASSERT_TRUE(CreateSeriesFile(path, header, list).Ok());
    }
    TSeriesResultForm logic;
    logic.ProgramFolder = dir.Path().string() + "/";
    // Only the first three statistics are shown, giving three statistics rows per bundle.
    logic.StatConfig.Show.fill(false);
    logic.StatConfig.Show[0] = logic.StatConfig.Show[1] = logic.StatConfig.Show[2] = true;
    SeriesResultWindow window(logic, nullptr);
    // Non-native dialogs make the dialog a QFileDialog widget whose name box can be found and
    // filled.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    InstallQtTranslations();
    QtFileDialogService dialogs(&window);
    IFileDialogService* previous = GetFileDialogService();
    // The window's Open command uses this service; the previous one is restored right after the
    // open.
    SetFileDialogService(&dialogs);
    ScriptedMessageBoxes boxes;
    window.resize(1100, 860);
    window.ShowWindow();

    ChooseInNextFileDialog(path);
    window.findChild<QAction*>("miOpen")->trigger();
    SetFileDialogService(previous);
    QApplication::processEvents();
    EXPECT_EQ(window.windowTitle(), "Серия испытаний - канат 7.ser");

    auto* grid = window.findChild<QTableView*>("sgResults");
    ASSERT_NE(grid, nullptr);
    // The view shows the grid's rows under its title row.
    const auto cell = [&](int row, int col) {
        return grid->model()->index(row - 1, col).data().toString().trimmed().toStdString();
    };
    // (3 + 2) rows a bundle, six wires, the title and the totals.
    ASSERT_EQ(logic.sgResults.RowCount(), (3 + 2) * 2 + 6 + 2);
    ASSERT_EQ(grid->model()->rowCount(), logic.sgResults.RowCount() - 1);
    EXPECT_EQ(grid->model()->columnCount(), 8);
    EXPECT_EQ(cell(1, 0), "Пучок 1 из 2");
    EXPECT_EQ(cell(5, 0), "4");
    EXPECT_EQ(cell(6, 0), "Среднее значение");
    EXPECT_EQ(cell(10, 0), "Пучок 2 из 2");
    EXPECT_EQ(cell(11, 0), "1");
    EXPECT_EQ(cell(17, 0), "Все проволоки");
    // 3950 + 4010 + 2210 + 2260 + 3980 N (above 6000 N: no decimals) over 3 · 2.0106 + 2 · 1.1310 mm².
    EXPECT_EQ(cell(17, 3), "16410");
    EXPECT_EQ(cell(17, 6), "8,2938");

    // The fifth wire stands second in the second bundle.
    logic.SelectRowOfRecord(4);
    QApplication::processEvents();
    EXPECT_EQ(logic.sgResultsSelection.Top, 12);
    // The view's model row is the logic's row minus the title row, so row 12 is model row 11.
    EXPECT_TRUE(grid->selectionModel()->isSelected(grid->model()->index(12 - 1, 1)));
    SaveWireShot(window, "series_wire_bundles.png");
    window.close();
}

}  // namespace
