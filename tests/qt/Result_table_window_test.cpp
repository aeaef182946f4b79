/*
 * Stores four kinds of tests (types 2, 40, 97 and 104) as short data files. Each file holds typed
 * specimen sizes and chosen results. The test opens each one in the test result window and checks
 * the captions and formatted values on its "Результаты" page. StoreTest writes the header and a
 * 100-point curve through TestDataFile. OnResultPage loads the file into TFTestResult, calls
 * FormShow and then runs ShowModal. A zero timer inside the modal loop selects the page, widens
 * the columns, runs the check, saves an optional screenshot and closes with mrCancel. Column reads
 * the display texts of one column.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Offscreen_app.h"
#include "qt/Test_result_dialog.h"
#include "results/files/Test_data_file.h"
#include "support/Temp_dir.h"
#include "ui/testresult/Test_result_form.h"

namespace {

// Saves what the window shows when KESTROVALE_SCREENSHOT_DIR names a folder; the window stays up
// a moment longer there, so that a picture of the whole screen can be taken as well.
void SaveResultTableShot(QWidget& widget, const char* name)
{
    // The predicate is never true, so ProcessEventsUntil simply keeps the window up for its limit
    // of 2 before the grab.
    if (const char* folder = std::getenv("KESTROVALE_SCREENSHOT_DIR")) {
        ProcessEventsUntil([] { return false; }, 2);
        widget.grab().toImage().save(QString::fromUtf8(folder) + "/" + name);
    }
}

// Sets the text as a user would type it, decimal comma included (for example "2,5"), and parses it
// into the value.
void Type(ExtendedParam& slot, const char* text)
{
    slot.Text = text;
    slot.Parse();
}

// A test of the type with a short curve stored in a data file of its own.
std::string StoreTest(const TempDir& dir, int testType, const AllSpecimenParams& specimen, TestResult result)
{
    StartTestConfig config;
    // The type id goes into both the configuration and the result, so the header agrees on the
    // kind of test.
    config.TestTypeId = testType;
    config.Version = 21;
    config.ForceSensorNominal = 10000;
    config.StrainMeasMode = 2;
    result.TestType = testType;
    TestData data;
    // A straight curve: at t = 50 the point holds 150, 2.5 and 2.0.
    for (uint32_t t = 1; t <= 100; ++t)
        data.AddPoint(TestPoint_2{t, 3.0f * t, 0.05f * t, 0.04f * t});
    // The name carries the type, so type 40 is stored as test40.dat in the temporary folder.
    const std::string path = dir.File("test" + std::to_string(testType) + ".dat");
    TestDataFile file;
    EXPECT_TRUE(file.Create(path));
    EXPECT_TRUE(file.WriteHeader(specimen, config, result));
    EXPECT_TRUE(file.WriteAllPoints(data));
    return path;
}

// Opens the stored test in the window "Диаграмма испытания" on its page "Результаты" and hands
// its table to check; the caption column widened as a user would to read the long captions.
void OnResultPage(const std::string& path, const char* shot, const std::function<void(QTableView&)>& check)
{
    OffscreenApp();
    TFTestResult form;
    TestResultDialog dialog(form, nullptr);
    // In a void function ASSERT_TRUE returns at once, so a file that fails to load never reaches
    // ShowModal.
    ASSERT_TRUE(form.LoadDataFile(path, false));
    form.FormShow();
    // Proves that the timer body ran; ShowModal would otherwise return without any check having
    // been made.
    bool ran = false;
    // Fires once ShowModal's loop is running; CloseModal(mrCancel) at its end is what lets
    // ShowModal return.
    QTimer::singleShot(0, [&] {
        ran = true;
        dialog.resize(1240, 1000);
        dialog.move(10, 10);
        auto* pages = dialog.findChild<QTabWidget*>("pcParams");
        pages->setCurrentWidget(dialog.findChild<QWidget*>("tsTestResult"));
        auto* table = dialog.findChild<QTableView*>("sgTestResult");
        // Column 0 holds the captions and column 1 the values.
        table->setColumnWidth(0, 820);
        table->setColumnWidth(1, 240);
        // Lets the tab switch and the new widths take effect before the cells are read and the
        // window is grabbed.
        QApplication::processEvents();
        check(*table);
        SaveResultTableShot(dialog, shot);
        dialog.CloseModal(mrCancel);
    });
    dialog.ShowModal();
    EXPECT_TRUE(ran);
}

// Reads rows 0 to rows − 1; each test asks for one row past the last filled one and expects it to
// be empty.
std::vector<std::string> Column(QTableView& table, int col, int rows)
{
    std::vector<std::string> texts;
    for (int row = 0; row < rows; ++row)
        texts.push_back(table.model()->index(row, col).data().toString().toStdString());
    return texts;
}

}  // namespace

// Width 15 and thickness 4 give the area 15 × 4 = 60 mm² of row 1; the set deflection 6 is 1.5 ×
// 4, as row 0's caption says.
TEST(ResultTableWindow, StoredPlasticsBendingTestShowsItsRows)
{
    TempDir dir;
    AllSpecimenParams specimen;
    specimen.PlasticBendingParams.TestScheme = 0;
    Type(specimen.PlasticBendingParams.Width, "15");
    Type(specimen.PlasticBendingParams.Thickness, "4");
    Type(specimen.PlasticBendingParams.Distance, "64");
    TestResult result;
    PlasticBendingResult& r = result.PlasticBending;
    r.SetDeflection.Set(6);
    r.SetDeflectionStress = {true, 85.3f, 84.1f};
    r.MaxStressBeforeSet = {true, 92.6f, 91.2f};
    r.MaxBeforeSetPoint.Set(TestPoint_2{80, 296.3f, 4, 4.12f});
    r.SetDeflectionPoint.Set(TestPoint_2{95, 273, 4.75f, 6});
    r.Modulus3Point.Set(2450);
    r.ModulusPoint1.Set(TestPoint_2{8, 25.1f, 0.4f, 0.12f});
    r.ModulusPoint2.Set(TestPoint_2{16, 50.3f, 0.8f, 0.25f});
    OnResultPage(StoreTest(dir, 2, specimen, result), "result_table_id2.png", [](QTableView& table) {
        // 40 rows in all, while only rows 0 to 32 are read; row 32 is expected to be empty.
        EXPECT_EQ(table.model()->rowCount(), 40);
        const std::vector<std::string> captions = Column(table, 0, 33);
        const std::vector<std::string> values = Column(table, 1, 33);
        EXPECT_EQ(captions[0], "Заданная величина прогиба = 1,5 толщины образца");
        EXPECT_EQ(values[0], "6,000 мм");
        EXPECT_EQ(values[1], "60 мм²");
        EXPECT_EQ(values[7], "85,3 МПа");
        EXPECT_EQ(captions[11], "    заданной величины прогиба нагрузка проходит через максимум");
        EXPECT_EQ(values[11], "92,6 МПа");
        EXPECT_EQ(values[25], "3-точечная");
        EXPECT_EQ(values[26], "2450 МПа");
        EXPECT_EQ(captions[31], "Прогиб образца во 2-й точке для расчета модуля упругости");
        // The fourth field of ModulusPoint2, 0.25, shown with three decimals.
        EXPECT_EQ(values[31], "0,250 мм");
        EXPECT_EQ(captions[32], "");
    });
}

// Diameter 10 gives π · 10² / 4 = 78.54 mm² in row 0, and the final diameter 6 gives 28.27 mm² in
// row 1; 1 − 28.27 / 78.54 ≈ 0.64 matches the 64 % set for area reduction.
TEST(ResultTableWindow, StoredMetalsTensionTestShowsItsRows)
{
    TempDir dir;
    AllSpecimenParams specimen;
    specimen.PlasticTensionParams.SpecimenShape = 1;
    Type(specimen.PlasticTensionParams.RoundShape.Diameter, "10");
    Type(specimen.PlasticTensionParams.L0, "50");
    TestResult result;
    TensionResult& r = result.Tension;
    r.EndSpecimenParams.SpecimenShape = 1;
    Type(r.EndSpecimenParams.RoundShape.Diameter, "6");
    r.MaxPointValid = true;
    r.MaxPoint = TestPoint_2{70, 42350, 3.5f, 2.8f};
    r.StressAtMax.Set(539.2f);
    r.UpperYieldPoint.Valid = true;
    r.UpperYieldPoint.Point = TestPoint_2{30, 31120, 1.5f, 1.2f};
    r.UpperYieldStress.Set(396.2f);
    r.LowerYieldPoint.Valid = true;
    r.LowerYieldPoint.Point = TestPoint_2{32, 30500, 1.6f, 1.28f};
    r.LowerYieldStress.Set(388.3f);
    r.ProofPoint.Set(TestPoint_4{31.5, 30800, 1.55f, 1.26f});
    r.ProofStress.Set(392.2f);
    // The typed offset "0,2" turns up in row 12's caption as "P0,2".
    r.TensionParams.YieldPlasticOffset.Text = "0,2";
    r.TensionParams.YieldPlasticOffset.Parse();
    r.ElongAtMax.Set(12.5f);
    r.RelElongAtMax.Set(25);
    r.ElongAfterFracture.Set(31.2f);
    r.AreaReduction.Set(64);
    r.Modulus.Set(205000);
    r.StressAtBreak.Set(421.4f);
    r.ElongAtBreak.Set(15.6f);
    r.RelElongAtBreak.Set(31.2f);
    // The force is set after SetBreakPoint, and row 22 expects 33100 rather than MaxPoint's 42350.
    result.SetBreakPoint(&r.MaxPoint);
    result.BreakPoint.Force = 33100;
    OnResultPage(StoreTest(dir, 40, specimen, result), "result_table_id40.png", [](QTableView& table) {
        const std::vector<std::string> captions = Column(table, 0, 27);
        const std::vector<std::string> values = Column(table, 1, 27);
        EXPECT_EQ(values[0], "78,54 мм²");
        EXPECT_EQ(values[1], "28,27 мм²");
        EXPECT_EQ(values[3], "42350 Н");
        EXPECT_EQ(captions[12], "Усилие при условном пределе текучести P0,2");
        EXPECT_EQ(values[12], "30800 Н");
        EXPECT_EQ(values[19], "64 %");
        EXPECT_EQ(values[20], "205000 МПа");
        EXPECT_EQ(values[22], "33100 Н");
        EXPECT_EQ(captions[25], "Относительное удлинение в точке разрыва δразр (определяется по диаграмме)");
        EXPECT_EQ(values[25], "31,2 %");
        EXPECT_EQ(captions[26], "");
    });
}

// Stage k has the force 90.25 · (k + 1) and the height 49.8 − 1.5 · (k + 1). For the third stage
// this gives 270.75, shown rounded as "271 Н", and 45.3, shown as "45,300 мм".
TEST(ResultTableWindow, StoredSpringCompressionTestShowsItsStages)
{
    TempDir dir;
    AllSpecimenParams specimen;
    Type(specimen.SpringsGost16118Params.Height, "50");
    Type(specimen.SpringsGost16118Params.WireDiameter, "2,5");
    TestResult result;
    SpringsGost16118Result& r = result.SpringsGost16118;
    r.MaxPointValid = true;
    r.MaxPoint = TestPoint_2{90, 270, 4.5f, 4.5f};
    r.MeasuredHeight.Set(49.8f);
    r.TestParams.SpringHeightMeas = 0;
    r.TestParams.SpringComprPreload = 1;
    r.TestParams.SpringLoad = 1;
    r.TestParams.NumOfStages.Text = "3";
    r.TestParams.NumOfStages.Parse();
    for (int k = 0; k < 3; ++k) {
        r.StageForces[k].Set(90.25f * (k + 1));
        r.StageDeflections[k].Set(1.5f * (k + 1));
        r.StageHeights[k].Set(49.8f - 1.5f * (k + 1));
    }
    OnResultPage(StoreTest(dir, 97, specimen, result), "result_table_id97.png", [](QTableView& table) {
        const std::vector<std::string> captions = Column(table, 0, 18);
        const std::vector<std::string> values = Column(table, 1, 18);
        EXPECT_EQ(captions[0], "Высота пружины в свободном состоянии H0 (измерена по расстоянию между зажимами)");
        // Row 0 shows the measured 49.8, not the typed height 50.
        EXPECT_EQ(values[0], "49,800 мм");
        EXPECT_EQ(values[1], "2,5 мм");
        EXPECT_EQ(captions[3], "Предварительное обжатие до соприкосновения витков");
        EXPECT_EQ(values[4], "До деформации");
        EXPECT_EQ(captions[14], "Усилие на 3-й ступени нагружения P3");
        EXPECT_EQ(values[14], "271 Н");
        EXPECT_EQ(values[16], "45,300 мм");
        EXPECT_EQ(captions[17], "");
    });
}

// With method 1 the 50 × 40 bond gives the 2000 mm² of row 2; the strength 0.625 is shown with two
// decimals as "0,63".
TEST(ResultTableWindow, StoredAdhesionToBaseTestShowsTheSizesOfItsMethod)
{
    TempDir dir;
    AllSpecimenParams specimen;
    specimen.AdhesionToBaseGost26589Params.Method = 1;
    Type(specimen.AdhesionToBaseGost26589Params.Width, "50");
    Type(specimen.AdhesionToBaseGost26589Params.Length, "40");
    TestResult result;
    result.PlasticTension.MaxForcePoint.Set(TestPoint_2{60, 1250, 3, 2.4f});
    result.PlasticTension.StrengthAtMax.Set(0.625f);
    OnResultPage(StoreTest(dir, 104, specimen, result), "result_table_id104.png", [](QTableView& table) {
        const std::vector<std::string> captions = Column(table, 0, 7);
        const std::vector<std::string> values = Column(table, 1, 7);
        EXPECT_EQ(captions[0], "Ширина площади склеивания");
        EXPECT_EQ(values[0], "50 мм");
        EXPECT_EQ(values[1], "40 мм");
        EXPECT_EQ(captions[2], "Площадь склеивания S");
        EXPECT_EQ(values[2], "2000 мм²");
        EXPECT_EQ(values[4], "1250 Н");
        EXPECT_EQ(captions[5], "Прочность сцепления с основанием Rсц");
        EXPECT_EQ(values[5], "0,63 МПа");
        EXPECT_EQ(captions[6], "");
    });
}
