#include <gtest/gtest.h>

#include <QComboBox>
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
    EXPECT_FALSE(dialog.findChild<QPushButton*>("btSave")->autoDefault());

    dialog.findChild<QPushButton*>("btTensionDefaultSettings")->click();
    auto* offset = dialog.findChild<QLineEdit*>("edTensionYieldPlasticOffset");
    EXPECT_EQ(offset->text(), "0,2");
    offset->setText("-1");
    emit offset->textEdited("-1");
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectTextContaining("Ошибка", "Допуск на величину пластической деформации задан неверно.");
        dialog.findChild<QPushButton*>("btSave")->click();
    }
    EXPECT_TRUE(dialog.isVisible());

    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &esc);
    EXPECT_TRUE(dialog.isVisible());

    offset->setText("0,2");
    emit offset->textEdited("0,2");
    dialog.findChild<QPushButton*>("btSave")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(ini.ReadString("CalcParamsCopy Сталь", "YieldPlasticOffset", ""), "0,2");
}
