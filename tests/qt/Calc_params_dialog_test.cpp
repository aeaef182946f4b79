/*
 * Tests the calculation-parameters dialog against its form. A bad value keeps the window open
 * through Save and Escape, and a good Save accepts it and writes the value to the ini file. Named
 * group boxes must hold their fields. The method combo boxes must be wide enough for their longest
 * item once shown. The first and third tests wire the form to a temporary ini file and a one-entry
 * test-type list before building the dialog.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "Offscreen_app.h"
#include "foundation/Ini_file.h"
#include "foundation/User_test_type_list.h"
#include "qt/Calc_params_dialog.h"
#include "support/Scripted_message_boxes.h"
#include "support/Temp_dir.h"
#include "support/User_test_types.h"
#include "ui/dialogs/Calc_params_form.h"

TEST(CalcParamsDialog, TheWindowMirrorsTheFormAndClosesOnlyOnAGoodSave)
{
    OffscreenApp();
    TempDir dir;
    IniFile ini(dir.File("config.ini"));
    UserTestTypeList list;
    list.Add(UserType("Сталь", 8, 0));
    // Selecting index 0 is what makes the combo box show "Сталь".
    list.CurrIndex = 0;
    TCalcParamsForm form;
    form.IniFile = &ini;
    form.UserTestTypes = &list;
    form.SetUserTestTypeItems({"Сталь"});
    CalcParamsDialog dialog(nullptr, form);
    dialog.show();

    auto* pages = dialog.findChild<QTabWidget*>("pcCalcParams");
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->currentWidget()->objectName(), "tsTension");
    EXPECT_EQ(dialog.findChild<QComboBox*>("cbUserTestType")->currentText(), QStringLiteral("Сталь"));
    // Save must not be an auto-default button, so a focused press of Enter does not trigger it.
    EXPECT_FALSE(dialog.findChild<QPushButton*>("btSave")->autoDefault());

    // The defaults button sets the plastic offset to "0,2", with a comma as the decimal sign.
    dialog.findChild<QPushButton*>("btTensionDefaultSettings")->click();
    auto* offset = dialog.findChild<QLineEdit*>("edTensionYieldPlasticOffset");
    EXPECT_EQ(offset->text(), "0,2");
    offset->setText("-1");
    // setText alone does not emit textEdited, so the signal is sent by hand, as typing would.
    emit offset->textEdited("-1");
    {
        // The error box the failed save raises is answered by the script within this scope.
        ScriptedMessageBoxes boxes;
        boxes.ExpectTextContaining("Ошибка", "Допуск на величину пластической деформации задан неверно.");
        dialog.findChild<QPushButton*>("btSave")->click();
    }
    // The rejected value keeps the dialog open.
    EXPECT_TRUE(dialog.isVisible());

    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Escape does not close the dialog either.
    QCoreApplication::sendEvent(&dialog, &esc);
    EXPECT_TRUE(dialog.isVisible());

    offset->setText("0,2");
    emit offset->textEdited("0,2");
    dialog.findChild<QPushButton*>("btSave")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // A good save writes the value into a section named after the current test type.
    EXPECT_EQ(ini.ReadString("CalcParamsCopy Сталь", "YieldPlasticOffset", ""), "0,2");
}

// Each page's fields stand in their named groups with the groups' captions.
TEST(CalcParamsDialog, FieldsStandInTheirGroups)
{
    OffscreenApp();
    TCalcParamsForm form;
    CalcParamsDialog dialog(nullptr, form);
    // Each case names a group box, its expected caption, and a control that must sit somewhere
    // inside it.
    struct Case {
        const char* group;
        const char* caption;
        const char* control;
    };
    const Case cases[] = {
        {"gbTensionElasticRegion", "Участок упругой деформации", "edTensionSkoToMax"},
        {"gbPlasticTensionGost11262ModuleGost9550", "Расчет модуля упругости при растяжении по ГОСТ 9550",
         "edPlasticTensionGost11262e1"},
        {"gbPlasticComprModuleGost9550", "Расчет модуля упругости при сжатии по ГОСТ 9550", "edPlasticCompre2"},
        {"gbPlasticBendingGost4648zd", "Определение напряжения при заданном прогибе",
         "cbPlasticBendingGost4648zdGost4648"},
        {"gbPlasticBendingGost4648zd", "Определение напряжения при заданном прогибе", "edPlasticBendingGost4648zd"},
        {"gbPlasticBendingGost4648ed", "Определение напряжения при заданной деформации",
         "edPlasticBendingGost4648ed"},
        {"gbPlasticBendingGost4648ModuleGost9550", "Расчет модуля упругости при изгибе по ГОСТ 9550",
         "edPlasticBendingGost4648e1"},
        {"gbMetalsTensionGost11701R", "Расчет коэф. пластич. анизотропии и показателя деформац. упрочнения",
         "edMetalsTensionGost11701e2"},
        {"gbRubberSeparationGost6768", "Поиск пиков при расслоении", "edRubberSeparationGost6768Fragment"},
        {"gbLaminatedWoodBendingGost9625Module", "Расчет модуля упругости при статическом изгибе",
         "edLaminatedWoodBendingGost9625k1"},
        {"gbPeelResistanceGost32315_1", "Расчёт среднего значения", "cbPeelResistanceGost32315_1AllPoints"},
        {"gbParticleBoardsBendingGost10635", "Расчет модуля упругости при изгибе",
         "edParticleBoardsBendingGost10635Points"},
    };
    for (const Case& c : cases) {
        // Any failure names the control being checked.
        SCOPED_TRACE(c.control);
        auto* group = dialog.findChild<QGroupBox*>(c.group);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->title(), QString::fromUtf8(c.caption));
        auto* control = dialog.findChild<QWidget*>(c.control);
        ASSERT_NE(control, nullptr);
        // isAncestorOf accepts the control at any depth under the group.
        EXPECT_TRUE(group->isAncestorOf(control));
    }
    // The first field and the GOST 9550 check box stand on the page itself.
    for (const char* control : {"edPlasticBendingGost4648BrDiscPntsNum", "cbPlasticBendingGost4648ModuleGost9550",
                                "edPeelResistanceGost32315_1BrDiscPntsNum"})
        EXPECT_EQ(qobject_cast<QGroupBox*>(dialog.findChild<QWidget*>(control)->parentWidget()), nullptr) << control;
}

// The method lists show their longest item whole at the window's first size.
TEST(CalcParamsDialog, MethodListsShowTheirItemsWhole)
{
    OffscreenApp();
    TempDir dir;
    IniFile ini(dir.File("config.ini"));
    UserTestTypeList list;
    list.Add(UserType("Сталь", 8, 0));
    list.CurrIndex = 0;
    TCalcParamsForm form;
    form.IniFile = &ini;
    form.UserTestTypes = &list;
    form.SetUserTestTypeItems({"Сталь"});
    CalcParamsDialog dialog(nullptr, form);
    dialog.show();
    // Pending layout events run first, so the combo boxes have their real widths.
    QCoreApplication::processEvents();
    for (const char* name : {"cbTensionElongDet", "cbTensionBreakWorkDet"}) {
        auto* combo = dialog.findChild<QComboBox*>(name);
        ASSERT_NE(combo, nullptr);
        int longest = 0;
        for (int i = 0; i < combo->count(); ++i)
            longest = std::max(longest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
        EXPECT_GT(combo->width(), longest) << name;
    }
}
