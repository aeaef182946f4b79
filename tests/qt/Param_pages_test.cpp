/*
 * Exercises the parameter pages of the main window over an empty temporary program folder. The
 * fixture registers two user test types, selects the first and pushes the stored parameters into
 * the widgets with ParamsToControls, so each test starts on the tension sheet. Tests go both ways:
 * they edit widgets and emit the signals a user's action emits, then read the store through
 * Controls.Text or the parameter records; or they change the logic and read the widgets. A modal
 * dialog blocks the call that opens it, so such tests queue a zero-delay QTimer callback that
 * inspects the dialog from inside its event loop and closes it with one of its buttons.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLayout>
#include <QDialog>
#include <QImage>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstdlib>
#include <memory>

#include "Offscreen_app.h"
#include "main/Main_form.h"
#include "platform/Program_folder.h"
#include "qt/Main_window.h"
#include "support/Temp_dir.h"
#include "support/User_test_types.h"

namespace {

class ParamPagesWindowTest : public ::testing::Test {
protected:
    ParamPagesWindowTest()
    {
        OffscreenApp();
        SetProgramFolder(dir.Path().string());
        window = std::make_unique<MainWindow>();
        TFMainKestrovaleMorvane& logic = window->Logic();
        // TestType 8 below matches the code given in the first registration, which is what selects
        // the tension sheet.
        logic.UserTestTypes.Add(UserType("Растяжение", 8, 0, 1, 1, 1));
        logic.UserTestTypes.Add(UserType("Изгиб", 51, 26, 1, 1, 1));
        logic.UserTestTypes.CurrIndex = 0;
        logic.TestConfig.TestType = 8;
        // The widgets are filled only here; changes made to the logic later need another
        // ParamsToControls call to show.
        logic.ParamsToControls();
    }
    ~ParamPagesWindowTest() override
    {
        window.reset();
        SetProgramFolder("");
    }

    template <class W>
    W* Find(const char* name)
    {
        return window->findChild<W*>(name);
    }

    TempDir dir;
    std::unique_ptr<MainWindow> window;
};

}

TEST_F(ParamPagesWindowTest, ThePagesShowTheStoreAndTheirControlsCarryTheLogicsNames)
{
    // The combo lists exactly the two registered types, on the current index 0.
    auto* types = Find<QComboBox>("cmTest");
    ASSERT_NE(types, nullptr);
    EXPECT_EQ(types->count(), 2);
    EXPECT_EQ(types->currentIndex(), 0);
    auto* sheets = Find<QTabWidget>("pcSpecimenDim");
    ASSERT_NE(sheets, nullptr);
    EXPECT_EQ(sheets->currentWidget()->objectName(), "tsSpDimPlasticTension");
    // These fields lie on different pages; findChild finds them whether or not their page is
    // shown.
    for (const char* name : {"edSpecimenNum", "edBendingWidth", "edAdhesivesShearIso10123Height", "edTestEndForce",
                             "edCycleMinValue", "edGrDist", "edSpeedRange"})
        EXPECT_NE(Find<QLineEdit>(name), nullptr) << name;
}

// Captions and units are separate labels: a caption the logic rewrites keeps its unit beside the field.
TEST_F(ParamPagesWindowTest, UnitsStandBesideTheirFieldsApartFromTheCaptions)
{
    for (const char* name : {"gbDynRecessF", "gbRecessFromMaxF", "gbRecessF", "gbEndAtGivenValue"})
        EXPECT_NE(Find<QGroupBox>(name), nullptr) << name;
    ASSERT_NE(Find<QLabel>("lblCreepMaxValueHoldUnit"), nullptr);
    // Collects every label in the field's parent; exactly one label, the unit, means the caption
    // lives elsewhere.
    auto unitsBeside = [this](const char* field) {
        QStringList units;
        for (const QLabel* label : Find<QWidget>(field)->parentWidget()->findChildren<QLabel*>())
            units << label->text();
        return units;
    };
    EXPECT_EQ(unitsBeside("edGrDist"), QStringList{"мм"});
    EXPECT_EQ(unitsBeside("cmWorkSpeed"), QStringList{"мм/мин"});
    EXPECT_EQ(unitsBeside("edCreepRiseDays"), QStringList{"д"});
    EXPECT_EQ(unitsBeside("edTestEndTime"), QStringList{"с"});

    TFMainKestrovaleMorvane& logic = window->Logic();
    // With CycleQuantity 0, ShowCycleParams gives the cycle unit labels as Н.
    logic.CycleTestParams.CycleQuantity = 0;
    logic.ShowCycleParams();
    EXPECT_EQ(Find<QLabel>("lblCycleMinValueUnit")->text(), "Н");
    EXPECT_EQ(unitsBeside("edCycleMaxValue"), QStringList{"Н"});
}

TEST_F(ParamPagesWindowTest, TypingReachesTheStoreAndAChoiceRunsItsHandler)
{
    auto* number = Find<QLineEdit>("edSpecimenNum");
    number->setText("15");
    // setText emits textChanged but not textEdited, so the test emits textEdited itself, as typing
    // would.
    emit number->textEdited("15");
    EXPECT_EQ(window->Logic().Controls.Text("edSpecimenNum"), "15");

    auto* shape = Find<QComboBox>("cbPlasticTensionShape");
    ASSERT_NE(shape, nullptr);
    shape->setCurrentIndex(1);
    // setCurrentIndex does not emit activated either, so the handler runs only on this emit; shape
    // 1 turns the first parameter into a diameter and hides the second field.
    emit shape->activated(1);
    TFMainKestrovaleMorvane& logic = window->Logic();
    EXPECT_EQ(logic.SpecimenParams.GetPlasticTensionParams(&logic.UserTestTypes)->SpecimenShape, 1);
    EXPECT_EQ(Find<QLabel>("lblPlasticTensionParam1")->text(), "Диаметр, мм:");
    EXPECT_TRUE(Find<QLineEdit>("edPlasticTensionParam2")->isHidden());

    // The logic moves the pages: a check brings its page to front.
    logic.ShowParamsPage("tsDescr");
    EXPECT_EQ(Find<QTabWidget>("pcParams")->currentWidget()->objectName(), "tsDescr");
    // The outer tabs follow as well, bringing the properties page to front.
    EXPECT_EQ(Find<QTabWidget>("pcMain")->currentWidget()->objectName(), "tsProp");
}

TEST_F(ParamPagesWindowTest, TheStartConfirmationShowsItsThirteenTextsAndStartsOnItsButton)
{
    TFMainKestrovaleMorvane& logic = window->Logic();
    logic.SpecimenParams.Common.SpecimenNum.Text = "5";
    logic.ParamsToControls();
    QStringList shown;
    QTimer::singleShot(0, [&shown] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() != "FStart" || !top->isVisible())
                continue;
            for (const char* name : {"edSpeedRange", "edForceSensor", "edStrainMeasMode", "edStrainSensor", "edZone",
                                     "edTest", "edTestScheme", "edWorkSpeed", "edSavePeriod", "edSpecimenNum",
                                     "edSeriesNum", "edOperator", "edTemperature"}) {
                auto* edit = top->findChild<QLineEdit*>(name);
                shown << (edit != nullptr ? edit->text() : QStringLiteral("<none>"));
            }
            // Pressing Start ends the dialog so that ShowStartConfirmation returns true.
            top->findChild<QPushButton*>("btStart")->click();
        }
    });
    EXPECT_TRUE(logic.ShowStartConfirmation(5));
    ASSERT_EQ(shown.size(), 13);
    // Index 5 is edTest, showing the selected type's name; index 9 is edSpecimenNum, the "5" set
    // in the record before ParamsToControls.
    EXPECT_EQ(shown[5], "Растяжение");
    EXPECT_EQ(shown[9], "5");
}

// The confirmation reads in three framed groups with the units in the labels; it fits over the
// main window at its least size with every label and text whole, and "Отмена" refuses the start.
TEST_F(ParamPagesWindowTest, TheStartConfirmationHasItsThreeGroupsAndCancels)
{
    TFMainKestrovaleMorvane& logic = window->Logic();
    logic.ParamsToControls();
    window->layout()->activate();
    // The window is shown at its least size so the dialog can be measured against it.
    window->resize(window->minimumSize());
    window->show();
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->objectName(), "FStart");
        QStringList groups;
        for (const QGroupBox* group : dialog->findChildren<QGroupBox*>())
            groups << group->title();
        EXPECT_EQ(groups, (QStringList{"Конфигурация машины", "Параметры испытания", "Образец"}));
        QStringList labels;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            labels << label->text();
        for (const char* text : {"Датчик  деформации:", "Рабочая скорость, мм/мин:", "Период записи, мс:",
                                 "Температура, °C:"})
            EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;
        auto* edit = dialog->findChild<QLineEdit*>("edWorkSpeed");
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->isReadOnly());
        auto* start = dialog->findChild<QPushButton*>("btStart");
        auto* cancel = dialog->findChild<QPushButton*>("btCancel");
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->text(), "Отмена");
        // The same top edge puts Start and Cancel in one row, with Start in the larger font.
        EXPECT_EQ(cancel->geometry().top(), start->geometry().top());
        EXPECT_GT(start->font().pointSizeF(), cancel->font().pointSizeF());
        // Nothing clipped: the dialog fits the main window's least size, each label and each edit
        // at least as wide as its text asks.
        EXPECT_LE(dialog->width(), window->minimumSize().width());
        EXPECT_LE(dialog->height(), window->minimumSize().height());
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        for (const QLineEdit* field : dialog->findChildren<QLineEdit*>())
            EXPECT_GE(field->width(), field->fontMetrics().horizontalAdvance(field->text()))
                << field->objectName().toStdString();
        // Screenshots are taken only when the environment variable names a folder.
        if (const char* folder = std::getenv("KESTROVALE_SCREENSHOT_DIR")) {
            QApplication::processEvents();
            dialog->grab().toImage().save(QString::fromUtf8(folder) + "/start_confirmation.png");
            if (QScreen* screen = window->screen())
                screen->grabWindow(0).save(QString::fromUtf8(folder) + "/start_confirmation_screen.png");
        }
        // seen is set before the click, so it proves the checks ran even though Cancel ends the
        // dialog and makes the call return false.
        seen = true;
        cancel->click();
    });
    EXPECT_FALSE(logic.ShowStartConfirmation(5));
    EXPECT_TRUE(seen);
}

// The number of cycles takes digits only and steps by one within 1..10000 with its up-down; each
// step reaches the logic as typed text does.
TEST_F(ParamPagesWindowTest, TheNumberOfCyclesIsAnUpDownOfDigits)
{
    TFMainKestrovaleMorvane& logic = window->Logic();
    auto* edit = Find<QLineEdit>("edNumCycles");
    auto* upDown = Find<QWidget>("udNumCycles");
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(upDown, nullptr);
    auto* up = upDown->findChild<QToolButton*>("up");
    auto* down = upDown->findChild<QToolButton*>("down");
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
    edit->clear();
    // keyClicks types each character in turn; the non-digits are dropped, leaving 12345.
    QTest::keyClicks(edit, "1a2-3,4 5");
    EXPECT_EQ(edit->text(), "12345");
    // A sixth digit is refused and the text stays 12345.
    QTest::keyClicks(edit, "6");
    EXPECT_EQ(edit->text(), "12345");
    edit->setText("9999");
    // Up adds one from 9999 to 10000 and writes it to the store; a second Up stays at 10000.
    up->click();
    EXPECT_EQ(edit->text(), "10000");
    EXPECT_EQ(logic.Controls.Text("edNumCycles"), "10000");
    up->click();
    EXPECT_EQ(edit->text(), "10000");
    edit->setText("2");
    // Down twice from 2 stops at 1, the least value.
    down->click();
    down->click();
    EXPECT_EQ(edit->text(), "1");
    EXPECT_EQ(logic.Controls.Text("edNumCycles"), "1");
    // An empty box starts at the least number.
    edit->clear();
    up->click();
    EXPECT_EQ(edit->text(), "1");
    // ReadCycleParams copies the stored text into the record, so NumCycles becomes 1.
    logic.ReadCycleParams();
    EXPECT_EQ(logic.CycleTestParams.NumCycles, 1);
}

TEST_F(ParamPagesWindowTest, MachineConfigurationOpensFromItsButtonAndTakesTheChoice)
{
    TFMainKestrovaleMorvane& logic = window->Logic();
    // Zones are reset and two sensors inserted, with the first active, before
    // ShowMachineConfigInfo fills the page.
    logic.Enabled.ZoneList.SetDefault();
    logic.TestConfig.Zone = 0;
    for (const char* name : {"10 кН", "50 кН"}) {
        ForceSensor sensor;
        sensor.Name = name;
        logic.ForceSensors.Insert(sensor);
    }
    logic.ForceSensors.SelectByName("10 кН");
    logic.ShowMachineConfigInfo();
    bool shown = false;
    // Queued before the click because the button opens the dialog modally and the click returns
    // only when it closes.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = true;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Конфигурация машины"));
        auto* force = dialog->findChild<QComboBox*>("cbForceSensor");
        EXPECT_EQ(force->currentText(), QStringLiteral("10 кН"));
        EXPECT_EQ(dialog->findChild<QComboBox*>("cbCountPeriod")->count(), 7);  // unit not identified
        force->setCurrentIndex(1);
        // The sensor choice is made as a user would, with activated emitted by hand, and applied
        // by Save.
        emit force->activated(1);
        if (const char* folder = std::getenv("KESTROVALE_SCREENSHOT_DIR"))
            dialog->grab().toImage().save(QString::fromUtf8(folder) + "/machine_config.png");
        dialog->findChild<QPushButton*>("btSave")->click();
    });
    Find<QPushButton>("btMachineConfigSetup")->click();
    EXPECT_TRUE(shown);
    // After Save the second sensor is active and the page's sensor field names it.
    EXPECT_EQ(logic.ForceSensors.GetActiveIndex(), 1);
    EXPECT_EQ(Find<QLineEdit>("edForceSensor")->text(), QStringLiteral("50 кН"));
}

TEST_F(ParamPagesWindowTest, TheCreepSheetCarriesItsDesignTextsAndTakesWholeDaysOnly)
{
    // The type here is tension, so no creep record has been shown yet.
    const struct {
        const char* control;
        const char* text;
    } cases[] = {{"edCreepRiseDays", "0"},         {"dtCreepRiseTime", "00:01:00"},
                 {"edCreepMaxValueHold", "1000"},  {"edCreepMaxValueHoldDays", "0"},
                 {"dtCreepMaxValueHoldTime", "00:10:00"}, {"edCreepValueDev", "1"}};
    // Each field must show the sheet's default text exactly.
    for (const auto& c : cases)
        EXPECT_EQ(Find<QLineEdit>(c.control)->text().toStdString(), c.text) << c.control;
    EXPECT_EQ(Find<QComboBox>("cbCreepMaxSpeed")->currentText(), "1");
    // Each days field is cleared and "12a34" inserted as one edit; the result must be "123".
    for (const char* days : {"edCreepRiseDays", "edCreepMaxValueHoldDays"}) {
        QLineEdit* edit = Find<QLineEdit>(days);
        edit->selectAll();
        edit->del();
        edit->home(false);
        edit->insert(QStringLiteral("12a34"));
        EXPECT_EQ(edit->text(), "123") << days;
    }
}
