/*
 * Checks the units dialog of the result window when TestResultWindowLink joins it to the main
 * window. Units chosen in the dialog reach the window, its result units, the main window and the
 * grid, while a cancelled or absent dialog changes nothing. The fixture builds a main window with
 * a five-point compression test, hands it over through the link, attaches a recording series
 * window and a scripted dialog, then calls RefreshAll. The scripted dialog records the units it is
 * offered and returns the fixture's chosen units and answer, so each test picks OK or cancel by
 * setting a field.
 */
#include <gtest/gtest.h>

#include <memory>

#include "main/Main_form.h"
#include "main/Recording_main_view.h"
#include "platform/Program_folder.h"
#include "results/files/Test_data_file.h"
#include "support/Recording_series_window.h"
#include "support/Scripted_param_page_dialogs.h"
#include "support/Scripted_message_boxes.h"
#include "support/Temp_dir.h"
#include "ui/testresult/Test_result_form.h"
#include "ui/testresult/Test_result_window_link.h"

namespace {

// The main window's just-finished compression test handed to the result window, with a series
// window beside it and the units dialog scripted.
class UnitsTest : public ::testing::Test {
protected:
    UnitsTest()
    {
        // The program folder points at the temporary directory before the main window is created.
        SetProgramFolder(dir.Path().string());
        main = std::make_unique<TFMainKestrovaleMorvane>(mainView);
        link = std::make_unique<TestResultWindowLink>(*main, window);
        // Five points with force 100 per step, from 100 at t=1 to 500 at t=5.
        for (uint32_t t = 1; t <= 5; ++t)
            main->TestData.AddPoint(TestPoint_2{t, 100.0f * t, 0.1f * t, 0.1f * t});
        main->StartTestConfig.TestTypeId = 9;
        main->StartTestConfig.ForceSensorNominal = 5000;
        main->AllSpecimenParams.Common.SpecimenNum.Text = "5";
        main->AllSpecimenParams.Common.SeriesNum.Text = "2";
        main->AllSpecimenParams.PlasticCompressionParams.SpecimenShape = 1;
        main->AllSpecimenParams.PlasticCompressionParams.H0.Text = "20";
        main->AllSpecimenParams.PlasticCompressionParams.RoundShape.Diameter.Text = "10";
        main->AllSpecimenParams.Parse();
        main->TestResult.Compression.MaxPointValid = true;
        main->TestResult.Compression.MaxPoint.Force = 500;
        main->TestFileName = dir.File("t.dat");
        // HandOver joins the result window to the main window (the first test checks mainForm);
        // the series window and dialogs are attached afterwards, and RefreshAll then fills the
        // grid.
        link->HandOver();
        window.seriesWindow = series;
        window.Dialogs = &dialogs;
        // Records the units offered, replaces them with chosen and returns answer.
        dialogs.editUnits = [this](UnitsConfig& units) {
            offered = units;
            units = chosen;
            return answer;
        };
        window.RefreshAll();
    }
    ~UnitsTest() override
    {
        // The link is destroyed before the main window it refers to, and the program folder set in
        // the constructor is reset.
        link.reset();
        main.reset();
        SetProgramFolder("");
    }
    bool GridShows(const std::string& unit) const
    {
        // True if the second column of any row contains the unit text, such as кгс after force
        // unit 1 is chosen.
        for (int row = 0; row < window.sgTestResult.RowCount(); ++row)
            if (window.sgTestResult.Cell(1, row).find(unit) != std::string::npos)
                return true;
        return false;
    }

    // Any message (a page the recalculation refuses) fails the test.
    ScriptedMessageBoxes noBoxes;
    ScriptedParamPageDialogs dialogs;
    TempDir dir;
    RecordingMainView mainView;
    std::unique_ptr<TFMainKestrovaleMorvane> main;
    TFTestResult window;
    std::unique_ptr<TestResultWindowLink> link;
    std::shared_ptr<RecordingSeriesWindow> series = std::make_shared<RecordingSeriesWindow>();
    // -1 in both fields shows that the dialog was never opened.
    UnitsConfig offered{-1, -1};
    UnitsConfig chosen{1, 4};
    bool answer = true;
};

}  // namespace

TEST_F(UnitsTest, OkGoesToTheWindowTheMainWindowAndTheGrid)
{
    ASSERT_EQ(window.mainForm, &main->ResultWindowAdapter);
    ASSERT_FALSE(GridShows("кгс"));
    window.miUnitsClick();
    // The dialog is offered the main window's units, force 0 and strength 2, and its choice of 1
    // and 4 reaches every holder.
    EXPECT_EQ(offered.ForceUnit, 0);
    EXPECT_EQ(offered.StrengthUnit, 2);
    EXPECT_EQ(window.units.ForceUnit, 1);
    EXPECT_EQ(window.units.StrengthUnit, 4);
    EXPECT_EQ(window.resultUnits.ForceUnit(), 1);
    EXPECT_EQ(window.resultUnits.StrengthUnit(), 4);
    EXPECT_EQ(main->Units.ForceUnit, 1);
    EXPECT_EQ(main->Units.StrengthUnit, 4);
    EXPECT_TRUE(GridShows("кгс"));
    // A hidden series window is left alone: the series button hands the units over later.
    EXPECT_TRUE(series->log.empty());
}

TEST_F(UnitsTest, CancelOrNoDialogChangesNothing)
{
    // Cancel makes the dialog return false, and a null Dialogs skips the dialog altogether;
    // neither changes the units, the grid or the series window.
    answer = false;
    window.miUnitsClick();
    window.Dialogs = nullptr;
    window.miUnitsClick();
    EXPECT_EQ(window.units.ForceUnit, 0);
    EXPECT_EQ(window.resultUnits.ForceUnit(), 0);
    EXPECT_EQ(main->Units.ForceUnit, 0);
    EXPECT_FALSE(GridShows("кгс"));
    EXPECT_TRUE(series->log.empty());
}

TEST_F(UnitsTest, WithoutTheMainWindowOnlyTheWindowChanges)
{
    // With no main form, only the window takes the units, and the main window keeps strength 2.
    window.mainForm = nullptr;
    window.miUnitsClick();
    EXPECT_EQ(window.units.StrengthUnit, 4);
    EXPECT_EQ(main->Units.StrengthUnit, 2);
}

TEST_F(UnitsTest, AVisibleSeriesWindowTakesTheUnitsAndReloadsTheTestsSeries)
{
    // A visible series window takes the units: if unmodified it reloads at once, and if modified
    // it is asked first and reloads only when it agrees.
    const struct {
        bool modified;
        bool agrees;
        std::vector<std::string> calls;
    } cases[] = {
        {false, true, {"reload"}},
        {true, true, {"question", "reload"}},
        {true, false, {"question"}},
    };
    for (const auto& c : cases) {
        series->log.clear();
        series->visible = true;
        series->modified = c.modified;
        series->agreeToClose = c.agrees;
        window.miUnitsClick();
        std::vector<std::string> calls;
        // Each log entry starts with the call name, and only that word is compared.
        for (const std::string& entry : series->log)
            calls.push_back(entry.substr(0, entry.find(' ')));
        EXPECT_EQ(calls, c.calls) << c.modified << c.agrees;
        // The window and the main window have the units whatever the series window answered.
        EXPECT_EQ(main->Units.ForceUnit, 1);
    }
    series->log.clear();
    series->modified = false;
    window.miUnitsClick();
    // The reload names the window's series file and the test file; the units, ini object and
    // folders the series window keeps come from the result window and the main window.
    ASSERT_EQ(series->log, (std::vector<std::string>{"reload " + window.GetSeriesFileName() + " | " + dir.File("t.dat")}));
    EXPECT_EQ(series->kept.WindowForceUnit, 1);
    EXPECT_EQ(series->kept.WindowStrengthUnit, 4);
    EXPECT_EQ(series->kept.UnitsChoice.StrengthUnit, 4);
    EXPECT_EQ(series->kept.IniFile, &main->Config);
    EXPECT_EQ(series->kept.DataFolder, main->TestConfig.RezSubDir);
    EXPECT_EQ(series->kept.TemplateFolder, main->TestConfig.TemplateSubDir);
}

TEST_F(UnitsTest, TheMainWindowStoresTheUnitsAndNothingElse)
{
    // SetUnitsOfMeasurement, called through the adapter, replaces only the main window's units;
    // the config's section list stays the same.
    const auto sections = main->Config.ReadSections();
    IMainForm& callBack = main->ResultWindowAdapter;
    const struct {
        int force;
        int strength;
    } cases[] = {{4, 6}, {0, 2}, {4, 4}};
    for (const auto& c : cases) {
        callBack.SetUnitsOfMeasurement(UnitsConfig{c.force, c.strength});
        EXPECT_EQ(main->Units.ForceUnit, c.force);
        EXPECT_EQ(main->Units.StrengthUnit, c.strength);
    }
    // Nothing is written: the units reach the configuration with its next save.
    EXPECT_EQ(main->Config.ReadSections(), sections);
}
