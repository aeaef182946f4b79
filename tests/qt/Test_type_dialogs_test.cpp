/*
 * Drives the three test-type dialogs offscreen through their named child widgets and checks that
 * typing and clicking change the form's list only in the intended way. Each test builds a two-type
 * list with TwoTypes, hands it to a form object, wraps that form in a dialog, and shows the
 * dialog. It then types or clicks and reads back both the widgets and the form. TypeInto stands in
 * for the keyboard, and ScriptedMessageBoxes scopes list the message boxes a step is expected to
 * raise.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "Offscreen_app.h"
#include "qt/Add_new_test_type_dialog.h"
#include "qt/Test_type_config_dialog.h"
#include "qt/Test_type_list_dialog.h"
#include "support/Scripted_message_boxes.h"
#include "support/User_test_types.h"
#include "ui/dialogs/Add_new_test_type_form.h"
#include "ui/dialogs/Test_type_config_form.h"
#include "ui/dialogs/Test_type_list_form.h"

namespace {

// The built-in types are built first and two user types are appended after them, yet the list
// widget shows a count of 2 and At(0) is the first user type, so Count and At see only the added
// types. CurrIndex 0 selects the first of them, Сталь.
UserTestTypeList TwoTypes()
{
    UserTestTypeList list;
    list.BuildBuiltInTypes();
    list.Add(UserType("Сталь", 8, 0, 1, 1, 1));
    list.Add(UserType("Медь", 8, 0, 1, 1, 1));
    list.CurrIndex = 0;
    return list;
}

// setText alone does not emit textEdited, so the signal is emitted by hand to make the dialog's
// edit handlers run as if the user had typed. One of these handlers refreshes the template file
// combo.
void TypeInto(QDialog& dialog, const char* edit, const QString& text)
{
    auto* field = dialog.findChild<QLineEdit*>(edit);
    field->setText(text);
    emit field->textEdited(text);
}

}  // namespace

// btDown moves the selected type one row down and keeps it selected. After btSave accepts,
// form.List holds the new order, so Медь is at index 0.
TEST(TestTypeDialogs, TheListWindowMovesTheSelectedType)
{
    OffscreenApp();
    TTestTypeListForm form;
    form.List = TwoTypes();
    TestTypeListDialog dialog(nullptr, form);
    dialog.show();
    auto* list = dialog.findChild<QListWidget*>("lbTestTypeList");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentRow(), 0);
    dialog.findChild<QPushButton*>("btDown")->click();
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("Сталь"));
    EXPECT_EQ(list->currentRow(), 1);
    dialog.findChild<QPushButton*>("btSave")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(form.List.At(0)->Name, "Медь");
}

// The duplicate check ignores letter case: lowercase медь clashes with the existing Медь and
// raises the error box. Сталь 3 is accepted, shows in the type combo and, after saving, becomes
// the first type's name.
TEST(TestTypeDialogs, TheConfigurationWindowRenames)
{
    OffscreenApp();
    const UserTestTypeList initial = TwoTypes();
    TTestTypeConfigForm form;
    // Only the address of initial is stored, so it must outlive the dialog, while List receives
    // its own editable copy.
    form.InitialList = &initial;
    form.List = initial;
    TestTypeConfigDialog dialog(nullptr, form);
    dialog.show();
    EXPECT_EQ(dialog.findChild<QLineEdit*>("edNewName")->text(), QStringLiteral("Сталь"));
    // Item 1 of the template combo is the selected type's name followed by .rtf.
    EXPECT_EQ(dialog.findChild<QComboBox*>("cbTemplateFileName")->itemText(1), QStringLiteral("Сталь.rtf"));
    TypeInto(dialog, "edNewName", QStringLiteral("медь"));
    {
        // The braces limit this scope to the one click, so the expected box is settled before the
        // next typing starts.
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", "Заданное новое имя вида испытания уже есть в списке");
        dialog.findChild<QPushButton*>("btRename")->click();
    }
    TypeInto(dialog, "edNewName", QStringLiteral("Сталь 3"));
    dialog.findChild<QPushButton*>("btRename")->click();
    EXPECT_EQ(dialog.findChild<QComboBox*>("cbTestType")->currentText(), QStringLiteral("Сталь 3"));
    dialog.findChild<QPushButton*>("btSave")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(form.List.At(0)->Name, "Сталь 3");
}

// The new type is appended to the owner's list, which is reached through OwnerList. The form
// records the source combo's index (0, Сталь) and the new type's position, which is 2 after the
// two existing types.
TEST(TestTypeDialogs, TheAddWindowAppendsToTheOwnersList)
{
    OffscreenApp();
    UserTestTypeList owner = TwoTypes();
    TAddNewTestTypeForm form;
    form.OwnerList = &owner;
    AddNewTestTypeDialog dialog(nullptr, form);
    dialog.show();
    // The source combo starts on the list's current type.
    EXPECT_EQ(dialog.findChild<QComboBox*>("cbSrcTestType")->currentText(), QStringLiteral("Сталь"));
    TypeInto(dialog, "edNewTestType", QStringLiteral("Латунь"));
    EXPECT_EQ(dialog.findChild<QComboBox*>("cbTemplateFileName")->itemText(0), QStringLiteral("Латунь.rtf"));
    dialog.findChild<QPushButton*>("btAdd")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(owner.Count(), 3);
    EXPECT_EQ(owner.At(2)->Name, "Латунь");
    EXPECT_EQ(form.ParamsSourceIndex, 0);
    EXPECT_EQ(form.NewIndex, 2);
}

// Enter typed in a field presses no button of these windows: neither a typed name is overwritten
// by the source's nor a window closed before its button is pressed.
TEST(TestTypeDialogs, EnterInAFieldPressesNoButton)
{
    OffscreenApp();
    // In a QDialog, Enter normally triggers the default button, and this helper sends a bare
    // Return press to the focused field the way a user would.
    const auto enter = [](QWidget* field) {
        field->setFocus();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(field, &press);
    };
    {
        UserTestTypeList owner = TwoTypes();
        TAddNewTestTypeForm form;
        form.OwnerList = &owner;
        AddNewTestTypeDialog dialog(nullptr, form);
        dialog.show();
        TypeInto(dialog, "edNewTestType", QStringLiteral("Латунь"));
        // This scope is opened after the typing and holds no expectations, so any box raised by
        // Enter itself would be unexpected.
        ScriptedMessageBoxes none;
        enter(dialog.findChild<QLineEdit*>("edNewTestType"));
        EXPECT_EQ(dialog.findChild<QLineEdit*>("edNewTestType")->text(), QStringLiteral("Латунь"));
        EXPECT_TRUE(dialog.isVisible());
        // The count is still 2, which shows that the add step did not run.
        EXPECT_EQ(owner.Count(), 2);
    }
    {
        const UserTestTypeList initial = TwoTypes();
        TTestTypeConfigForm form;
        form.InitialList = &initial;
        form.List = initial;
        TestTypeConfigDialog dialog(nullptr, form);
        dialog.show();
        TypeInto(dialog, "edNewName", QStringLiteral("Сталь 3"));
        ScriptedMessageBoxes none;
        enter(dialog.findChild<QLineEdit*>("edNewName"));
        EXPECT_TRUE(dialog.isVisible());
        // The name is unchanged, so neither a rename nor a save took place.
        EXPECT_EQ(form.List.At(0)->Name, "Сталь");
    }
    {
        TTestTypeListForm form;
        form.List = TwoTypes();
        TestTypeListDialog dialog(nullptr, form);
        dialog.show();
        ScriptedMessageBoxes none;
        enter(dialog.findChild<QListWidget*>("lbTestTypeList"));
        EXPECT_TRUE(dialog.isVisible());
    }
}
