/*
 * Builds the main window over an empty temporary program folder and switches test types through
 * Select, which sets TestType and reruns ParamsToControls so the parameter tabs and fields follow
 * the record. TabShown asks the pcParams tab widget whether the sheet's tab is visible, not
 * whether the sheet widget itself is. Tests either prefill record fields and read the widgets, or
 * edit widgets, emit the user's signals and read the records back.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <cstdlib>
#include <memory>

#include "Offscreen_app.h"
#include "main/Main_form.h"
#include "platform/Program_folder.h"
#include "qt/Main_window.h"
#include "support/Temp_dir.h"

// The shock-absorber and spring sheets in the window: each shows for its own type, and its
// choices run the logic's handlers. With KESTROVALE_SCREENSHOT naming a file, the spring sheet is
// saved there.
namespace {

class ProcedureSheetsWindowTest : public ::testing::Test {
protected:
    ProcedureSheetsWindowTest()
    {
        OffscreenApp();
        SetProgramFolder(dir.Path().string());
        window = std::make_unique<MainWindow>();
    }
    ~ProcedureSheetsWindowTest() override
    {
        window.reset();
        SetProgramFolder("");
    }

    void Select(int type)
    {
        TFMainKestrovaleMorvane& logic = window->Logic();
        logic.TestConfig.TestType = type;
        logic.ParamsToControls();
    }

    bool TabShown(const char* sheet)
    {
        auto* pages = window->findChild<QTabWidget*>("pcParams");
        return pages->isTabVisible(pages->indexOf(window->findChild<QWidget*>(sheet)));
    }

    TempDir dir;
    std::unique_ptr<MainWindow> window;
};

}

TEST_F(ProcedureSheetsWindowTest, EachSheetShowsForItsOwnType)
{
    const struct {
        int type;
        const char* sheet;
    } cases[] = {{84, "tsCreepParams"},
                 {47, "tsComprGost17053_1Params"},
                 {48, "tsCreepComprGost17053_1Params"},
                 {97, "tsSpringsComprGost16118Params"},
                 {96, "tsSpringsTensionGost16118Params"}};
    // For each type, exactly its own sheet among the five is shown and the other four are hidden.
    for (const auto& c : cases) {
        Select(c.type);
        for (const auto& other : cases)
            EXPECT_EQ(TabShown(other.sheet), other.type == c.type) << c.type << " " << other.sheet;
    }
    // A record value set before Select appears in its field after ParamsToControls.
    window->Logic().ComprGost17053_1Params.PreloadNum.Text = "3";
    Select(47);
    EXPECT_EQ(window->findChild<QLineEdit*>("edComprGost17053_1PreloadNum")->text(), "3");
}

TEST_F(ProcedureSheetsWindowTest, TheSpringChoicesRunTheirHandlers)
{
    TFMainKestrovaleMorvane& logic = window->Logic();
    logic.SpringsComprParams.SpringComprPreload = 2;
    logic.SpringsComprParams.PreloadForce.Text = "98";
    logic.SpringsComprParams.PreloadForceUnit = 0;
    logic.SpringsComprParams.NumOfStages.Text = "3";
    logic.SpringsComprParams.Force1.Text = "9,8";
    logic.SpringsComprParams.ForceUnit = 0;
    // Preload choice 2 shows "До усилия", and with 3 stages the fourth value field stays hidden.
    Select(97);
    auto* preload = window->findChild<QComboBox*>("cbSpringsComprGost16118SpringComprPreload");
    ASSERT_NE(preload, nullptr);
    EXPECT_EQ(preload->currentText(), "До усилия");
    EXPECT_TRUE(window->findChild<QLineEdit*>("edSpringsComprGost16118Val4")->isHidden());

    auto* unit = window->findChild<QComboBox*>("cbSpringsComprGost16118ValUnit");
    unit->setCurrentIndex(1);
    // A unit change converts the shown force: 9,8 becomes 1.
    emit unit->activated(1);
    EXPECT_EQ(window->findChild<QLineEdit*>("edSpringsComprGost16118Val1")->text(), "1");

    auto* stages = window->findChild<QComboBox*>("cbSpringsComprGost16118NumOfStages");
    stages->setCurrentIndex(4);
    // Index 4 brings up the fifth value field.
    emit stages->activated(4);
    EXPECT_FALSE(window->findChild<QLineEdit*>("edSpringsComprGost16118Val5")->isHidden());

    preload->setCurrentIndex(3);
    // Preload choice 3 puts a fixed "мм" label in place of the unit combo.
    emit preload->activated(3);
    EXPECT_EQ(window->findChild<QLabel*>("lblSpringsComprGost16118PreloadValUnit")->text(), "мм");
    EXPECT_TRUE(window->findChild<QComboBox*>("cbSpringsComprGost16118PreloadValUnit")->isHidden());

    if (const char* path = std::getenv("KESTROVALE_SCREENSHOT")) {
        window->resize(1000, 700);
        window->show();
        logic.ShowParamsPage("tsSpringsComprGost16118Params");
        // The always-false condition just runs the event loop for one second so the window paints
        // before the grab.
        ProcessEventsUntil([] { return false; }, 1);
        EXPECT_TRUE(window->grab().save(path));
    }
}

TEST_F(ProcedureSheetsWindowTest, ATypedHoldTimeReachesTheRecordAsSecondsAndAHalfTypedOneIsRefused)
{
    const struct {
        const char* typed;
        const char* seconds;
    } cases[] = {{"001500", "900"}, {"235959", "86399"}, {"0015", ""}, {"127500", ""}};
    for (const auto& c : cases) {
        // Selecting again on each pass refills the sheet, so every case starts from the record's
        // own value.
        Select(48);
        auto* edit = window->findChild<QLineEdit*>("dtCreepComprGost17053_1MaxForceHoldTime");
        // As typed: the edit's own editing, which the mask steers over the colons.
        edit->selectAll();
        edit->del();
        edit->home(false);
        edit->insert(QString::fromLatin1(c.typed));
        TFMainKestrovaleMorvane& logic = window->Logic();
        // The conversion runs only here, when the sheet's controls are read back into the record.
        logic.ControlsToCreepComprGost17053_1Params();
        EXPECT_EQ(logic.CreepComprGost17053_1Params.MaxForceHoldTime.Text, c.seconds) << c.typed;
    }
}
