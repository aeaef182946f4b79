/*
 * Tests four pieces of the user test-type UI. The config form edits a copy of a type list and
 * checks renames against the list as it was opened. The list form reorders and deletes types. The
 * add form creates a type from the owner's list or from the standard list. The template helpers
 * choose a report template and open the template folder. Forms are driven through their control
 * store: a value is set the way a view would set it, then the change or click handler is called.
 * Message boxes, file dialogs and document opening are scripted or recorded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/Const.h"
#include "support/Recording_document_opener.h"
#include "support/Scripted_file_dialogs.h"
#include "support/Scripted_message_boxes.h"
#include "support/Temp_dir.h"
#include "support/User_test_types.h"
#include "ui/dialogs/Add_new_test_type_form.h"
#include "ui/dialogs/Test_type_config_form.h"
#include "ui/dialogs/Test_type_form_fields.h"
#include "ui/dialogs/Test_type_list_form.h"

namespace {

// Every user type is built on base 8, 0 and gets action 1 for its test, return and end-condition
// parameters. A copied type can therefore be recognised by TestParamsAction.
UserTestTypeList TypeListOf(std::initializer_list<const char*> names, int current = 0)
{
    UserTestTypeList list;
    list.BuildBuiltInTypes();
    for (const char* name : names) {
        UserTestType3 type = UserType(name, 8, 0, 1, 1, 1);
        type.TestParamsAction = type.ReturnParamsAction = type.TestEndConditionsParamsAction = 1;
        list.Add(type);
    }
    list.CurrIndex = current;
    return list;
}

std::vector<std::string> ControlItems(const ControlStateStore& controls, const std::string& control)
{
    return controls.Get(control).Items.Items();
}

std::vector<std::string> TypeNames(const UserTestTypeList& list)
{
    std::vector<std::string> names;
    for (int i = 0; i < list.Count(); ++i)
        names.push_back(list.At(i)->Name);
    return names;
}

class TestTypeConfigFormTest : public ::testing::Test {
protected:
    // Open points InitialList at initial and copies initial into form.List. Renames are checked
    // against that untouched original.
    TestTypeConfigFormTest() : initial(TypeListOf({"А", "Б", "В"})) { Open(); }
    void Open()
    {
        form.InitialList = &initial;
        form.List = initial;
        form.FormShow();
    }
    void Choose(int index)
    {
        // Sets the combo as a view change, then runs the handler. The handler stores the edits of
        // the type shown before showing the chosen one.
        form.Controls.SetItemIndexFromView("cbTestType", index, "");
        form.cbTestTypeChange();
    }
    // Renames the shown type; the box it shows (none: "").
    void Rename(const std::string& name, const std::string& box = "")
    {
        ScriptedMessageBoxes boxes;
        if (!box.empty())
            boxes.ExpectText("Ошибка", box);
        form.Controls.SetTextFromView("edNewName", name);
        form.btRenameClick();
    }

    UserTestTypeList initial;
    TTestTypeConfigForm form;
};

}  // namespace

TEST_F(TestTypeConfigFormTest, RenameChecksInOrder)
{
    const char* const listed = "Заданное новое имя вида испытания уже есть в списке";
    const char* const former = "Заданное новое имя уже есть в исходном списке у другого вида испытания";
    // Input is trimmed, so " А " is the type's own name and nothing changes.
    Rename(" А ");  // the own name: nothing
    EXPECT_EQ(TypeNames(form.List), (std::vector<std::string>{"А", "Б", "В"}));
    Rename("  ", "Новое имя вида испытания не задано");
    EXPECT_EQ(form.Controls.Focused(), "edNewName");
    Rename("Б", listed);
    Rename("б", listed);  // the sections would be shared
    Rename("Г");
    EXPECT_EQ(TypeNames(form.List), (std::vector<std::string>{"Г", "Б", "В"}));
    EXPECT_EQ(ControlItems(form.Controls, "cbTestType")[0], "Г");
    // Б may not take А's former name, even though А is now Г.
    Choose(1);
    Rename("А", former);
    Rename("а", former);
    EXPECT_EQ(form.List.At(1)->Name, "Б");
    // Giving А its name back, in another letter case too, is allowed.
    Choose(0);
    // Giving a type back its own former name is allowed in either letter case.
    Rename("а");
    Rename("А");
    EXPECT_EQ(TypeNames(form.List), (std::vector<std::string>{"А", "Б", "В"}));

    // Without InitialList the former-name check cannot run, so every rename is refused. A combo
    // index of -1, or a CurrIndex of 7 past a three-type list, gives the other two refusals.
    form.InitialList = nullptr;
    Rename("Д", "Проверить допустимость положения нового имени в списке невозможно.\r\n"
                "Не инициализированы необходимые данные.");
    form.Controls.SetItemIndex("cbTestType", -1);
    Rename("Д", "Вид испытания не выбран");
    form.Controls.SetItemIndex("cbTestType", 0);
    form.List.CurrIndex = 7;
    Rename("Д", "Переименовать вид испытания невозможно.\r\nВид испытания не определен.");
}

TEST_F(TestTypeConfigFormTest, EditsFollowTheShownTypeAndFileCombosOfferStoredThenDefault)
{
    EXPECT_EQ(form.Controls.Text("edBaseTestType"), StandardTestTypeName(8, 0));
    // Each file combo lists the stored name first (empty here), then the default built from the
    // type's name.
    EXPECT_EQ(ControlItems(form.Controls, "cbTemplateFileName"), (std::vector<std::string>{"", "А.rtf"}));
    EXPECT_EQ(ControlItems(form.Controls, "cbSeriesTemplateFileName"), (std::vector<std::string>{"", "Серия. А.rtf"}));
    form.Controls.SetTextFromView("cbTemplateFileName", " отчёт.rtf ");
    form.Controls.SetItemIndexFromView("cbCalcParamsAction", 2, "");
    // Only the calc action differs from the others now, so the all-actions combo shows -1. It
    // shows the common value only when every action agrees.
    form.ActionComboChange();
    EXPECT_EQ(form.Controls.ItemIndex("cbAllParamsAction"), -1);
    Choose(1);
    // Choosing another type stored А's edits, with the file name trimmed.
    EXPECT_EQ(form.List.At(0)->TemplateFileName, "отчёт.rtf");
    EXPECT_EQ(form.List.At(0)->CalcParamsAction, 2);
    EXPECT_EQ(form.Controls.ItemIndex("cbAllParamsAction"), 1);
    form.Controls.SetItemIndexFromView("cbAllParamsAction", 0, "");
    // Picking a value in the all-actions combo sets every action combo to it.
    form.cbAllParamsActionChange();
    for (const char* combo : ParamsActionCombos)
        EXPECT_EQ(form.Controls.ItemIndex(combo), 0) << combo;
    form.btSaveClick();
    // btSaveClick stores the shown combos into type Б, the type shown at that point.
    EXPECT_EQ(form.List.At(1)->TestEndConditionsParamsAction, 0);
    // A rename offers the new name's defaults and keeps the typed texts.
    Choose(0);
    EXPECT_EQ(ControlItems(form.Controls, "cbTemplateFileName"), (std::vector<std::string>{"отчёт.rtf", "А.rtf"}));
    Rename("Сталь: 1");
    // The default follows the new name, with ":" turned into "_": "Сталь: 1" gives "Сталь_ 1.rtf".
    // The typed text is kept.
    EXPECT_EQ(ControlItems(form.Controls, "cbTemplateFileName")[1], "Сталь_ 1.rtf");
    EXPECT_EQ(form.Controls.Text("cbTemplateFileName"), "отчёт.rtf");
}

TEST(TestTypeListForm, MovesAndDeletesKeepASensibleSelection)
{
    TTestTypeListForm form;
    form.List = TypeListOf({"А", "Б", "В"}, 1);
    form.FormShow();
    EXPECT_EQ(form.Controls.ItemIndex("lbTestTypeList"), 1);
    // Up and Down move the selected type and CurrIndex together. Up at the first row and Down at
    // the last do nothing, so Б, А, В becomes А, Б, В and then А, В, Б.
    form.btUpClick();
    EXPECT_EQ(TypeNames(form.List), (std::vector<std::string>{"Б", "А", "В"}));
    EXPECT_EQ(form.List.CurrIndex, 0);
    form.btUpClick();  // already first
    form.btDownClick();
    form.btDownClick();
    EXPECT_EQ(TypeNames(form.List), (std::vector<std::string>{"А", "В", "Б"}));
    EXPECT_EQ(form.Controls.ItemIndex("lbTestTypeList"), 2);
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание", "Вы действительно хотите удалить выбранный вида испытания?", IDNO)
            .Expect("Внимание", IDYES);
        // IDNO keeps all three types. IDYES deletes the last row, and the selection moves to the
        // new last row, index 1.
        form.btDeleteClick();
        EXPECT_EQ(form.List.Count(), 3);
        form.btDeleteClick();
    }
    EXPECT_EQ(TypeNames(form.List), (std::vector<std::string>{"А", "В"}));
    EXPECT_EQ(form.Controls.ItemIndex("lbTestTypeList"), 1);
    EXPECT_TRUE(form.Controls.Enabled("btUp"));
    {
        ScriptedMessageBoxes boxes;
        boxes.Expect("Внимание", IDYES);
        // With one type left, Up is disabled. Delete stays enabled until the list is empty and
        // nothing is selected.
        form.btDeleteClick();
    }
    EXPECT_FALSE(form.Controls.Enabled("btUp"));
    EXPECT_TRUE(form.Controls.Enabled("btDelete"));
    {
        ScriptedMessageBoxes boxes;
        boxes.Expect("Внимание", IDYES);
        form.btDeleteClick();
    }
    EXPECT_EQ(form.List.Count(), 0);
    EXPECT_EQ(form.Controls.ItemIndex("lbTestTypeList"), -1);
    EXPECT_FALSE(form.Controls.Enabled("btDelete"));
}

TEST(AddNewTestTypeForm, ChecksAndTheSourceOfTheParameters)
{
    UserTestTypeList owner = TypeListOf({"Растяжение", "Сталь"}, 1);
    TAddNewTestTypeForm form;
    form.OwnerList = &owner;
    form.FormShow();
    // The source combo starts at the owner's current type, index 1.
    EXPECT_EQ(form.Controls.Text("cbSrcTestType"), "Сталь");
    struct Case {
        const char* name;
        const char* box;
    };
    // A blank name, and a name that differs from an existing one only in letter case, are both
    // refused. Focus returns to the name edit.
    for (const Case& c : {Case{" ", "Имя нового вида испытания не задано"},
                          Case{"сталь", "Заданное имя нового вида испытания уже есть в списке"}}) {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", c.box);
        form.Controls.SetTextFromView("edNewTestType", c.name);
        EXPECT_FALSE(form.btAddClick());
        EXPECT_EQ(form.Controls.Focused(), "edNewTestType");
    }
    form.Controls.SetTextFromView("edNewTestType", "Сталь 2");
    form.FillFileCombos();
    // The new name's default comes first, then the source type's file.
    EXPECT_EQ(ControlItems(form.Controls, "cbTemplateFileName"), (std::vector<std::string>{"Сталь 2.rtf", "Сталь.rtf"}));
    ASSERT_TRUE(form.btAddClick());
    // The parameters come from owner index 1. The new type is appended at index 2 and carries the
    // source's action 1.
    EXPECT_EQ(form.ParamsSourceIndex, 1);
    EXPECT_EQ(form.NewIndex, 2);
    EXPECT_EQ(owner.At(2)->TestParamsAction, 1);

    // From the standard list: a standard type still in the owner's list is the source of the
    // parameters; one that is not gives none.
    form.Controls.SetChecked("cbStdTestTypeList", true);
    form.FormShow();
    form.Controls.SetItemIndexFromView("cbSrcTestType", 0, "");
    form.cbSrcTestTypeChange();
    const std::string standard = form.StdList.At(0)->Name;
    // Renaming the owner's first type to the standard name puts that standard type into the
    // owner's list.
    owner.At(0)->Name = standard;
    form.Controls.SetTextFromView("edNewTestType", "Новый");
    ASSERT_TRUE(form.btAddClick());
    EXPECT_EQ(form.ParamsSourceIndex, 0);
    form.FormShow();
    form.Controls.SetItemIndexFromView("cbSrcTestType", 1, "");
    form.Controls.SetTextFromView("edNewTestType", "Новый 2");
    ASSERT_TRUE(form.btAddClick());
    // Standard item 1 matches no type in the owner's list, so ParamsSourceIndex is -1.
    EXPECT_EQ(form.ParamsSourceIndex, -1);
}

TEST(TemplateChoice, AFileFromAnotherFolderIsCopiedOnlyWithConsent)
{
    TempDir dir;
    // The program path ends with a slash, and the folder name is joined under it.
    const std::string program = dir.Path().string() + "/";
    std::filesystem::create_directories(dir.File("Template"));
    std::filesystem::create_directories(dir.File("elsewhere"));
    std::ofstream(dir.File("Template/inside.rtf")) << "in";
    std::ofstream(dir.File("elsewhere/outside.rtf")) << "out";
    std::ofstream(dir.File("elsewhere/inside.rtf")) << "other";
    MsgBoxOwner owner;
    ScriptedFileDialogs files;
    {
        files.Answer(dir.File("Template/inside.rtf"));
        // A file already in the template folder returns just its name, with no question asked.
        EXPECT_EQ(ChooseTemplate(owner, program, "Template", "old.rtf", false), "inside.rtf");
        EXPECT_EQ(files.shown.back().Request.Folder, dir.File("Template"));
        EXPECT_EQ(files.shown.back().Request.Title, "Выбрать шаблон для протокола испытания");
        EXPECT_EQ(files.shown.back().Request.DefaultExt, "rtf");
    }
    const std::string question =
        "Шаблон \"outside.rtf\" находится вне папки шаблонов.\r\nСкопировать его в папку шаблонов?";
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание", question, IDNO);
        files.Answer(dir.File("elsewhere/outside.rtf"));
        // Declining the copy keeps the old choice and copies nothing.
        EXPECT_EQ(ChooseTemplate(owner, program, "Template", "old.rtf", false), "old.rtf");
        EXPECT_FALSE(std::filesystem::exists(dir.File("Template/outside.rtf")));
    }
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание", question, IDYES);
        files.Answer(dir.File("elsewhere/outside.rtf"));
        EXPECT_EQ(ChooseTemplate(owner, program, "Template", "inside.rtf", true), "outside.rtf");
        EXPECT_EQ(files.shown.back().Request.Title, "Выбрать шаблон для протокола серии испытаний");
        EXPECT_TRUE(std::filesystem::exists(dir.File("Template/outside.rtf")));
        // The dialog opens on the current template name, and the series flag switches the title.
        EXPECT_EQ(files.shown.back().Request.FileName, "inside.rtf");
    }
    {
        ScriptedMessageBoxes boxes;
        boxes.Expect("Внимание", IDYES).ExpectText("Ошибка", "В папке шаблонов уже есть файл \"inside.rtf\".");
        files.Answer(dir.File("elsewhere/inside.rtf"));
        // After consent, a copy that would replace a same-named file in the template folder is
        // refused. The old choice and the existing file's content are kept.
        EXPECT_EQ(ChooseTemplate(owner, program, "Template", "old.rtf", false), "old.rtf");
        std::ifstream kept(dir.File("Template/inside.rtf"));
        std::string text;
        kept >> text;
        EXPECT_EQ(text, "in");
    }
    RecordingDocumentOpener opener;
    OpenTemplateFolder(owner, program, "Template");
    // The folder is opened by a path ending in a slash. A missing folder instead shows an error
    // with that full path.
    EXPECT_EQ(opener.opened, std::vector<std::string>{dir.File("Template/")});
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "Папка не найдена: \"" + program + "Нет/\".");
    OpenTemplateFolder(owner, program, "Нет");
}
