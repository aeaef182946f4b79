/*
 * Tests ControlPageBuilder, which creates Qt controls named after entries in a ControlStateStore
 * and keeps the two in step both ways. Operator actions (typing, choosing, ticking, switching
 * pages) write to the store, and Apply or ApplyAll copy the store's text, captions, enabled,
 * visible and checked state back onto the widgets. Each test builds controls into one form on an
 * offscreen page, changes one side, and checks the other. Handlers are passed through a runner,
 * which here records the store's cbKind text at the moment it runs.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTabWidget>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Offscreen_app.h"
#include "foundation/Control_state_store.h"
#include "qt/Control_page_builder.h"

namespace {

// A page built on a store; the runner notes what it ran and what the store held then.
class ControlPageBuilderTest : public ::testing::Test {
protected:
    // The runner logs store.Text("cbKind") before calling the handler, so `ran` shows what the
    // store already held when a handler fired. The 20 is the visible-item count the combo test
    // later reads back from maxVisibleItems.
    ControlPageBuilderTest()
        : controls(store,
                   [this](const std::function<void()>& handler) {
                       ran.push_back(store.Text("cbKind"));
                       handler();
                   },
                   20)
    {
        // The offscreen application has to exist before any QWidget is constructed.
        OffscreenApp();
        page = std::make_unique<QWidget>();
        // The layout is owned by the page, so destroying `page` also destroys the form and every
        // control added to it.
        form = new QFormLayout(page.get());
    }

    // Members are built in declaration order, so the store must be declared before `controls`,
    // which is constructed holding it.
    ControlStateStore store;
    std::vector<std::string> ran;
    ControlPageBuilder controls;
    std::unique_ptr<QWidget> page;
    QFormLayout* form = nullptr;
};

TEST_F(ControlPageBuilderTest, AnEditWritesWhatIsTypedAndShowsTheStore)
{
    QLineEdit* edit = controls.Edit("edLength", form, QStringLiteral("Длина:"), "lblLength", QStringLiteral("мм"),
                                    "lblLengthUnit");
    EXPECT_EQ(edit->objectName(), "edLength");
    edit->setText("12");
    // QLineEdit::setText does not emit textEdited, so the signal is raised by hand as a typed edit
    // would raise it.
    emit edit->textEdited("12");
    EXPECT_EQ(store.Text("edLength"), "12");

    store.SetText("edLength", "15");
    store.SetCaption("lblLength", "Ширина:");
    store.SetCaption("lblLengthUnit", "см");
    store.SetEnabled("edLength", false);
    // ApplyAll copies every named value in the store onto its widget: the edit's text and enabled
    // state, and both labels' captions.
    controls.ApplyAll();
    EXPECT_EQ(edit->text(), "15");
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_EQ(page->findChild<QLabel*>("lblLength")->text(), "Ширина:");
    EXPECT_EQ(page->findChild<QLabel*>("lblLengthUnit")->text(), "см");
}

TEST_F(ControlPageBuilderTest, AReadOnlyEditLooksItAndAnUnknownNameIsNotApplied)
{
    QLineEdit* edit = controls.ReadOnlyEdit("edZone", form, QStringLiteral("Рабочая зона:"));
    EXPECT_TRUE(edit->isReadOnly());
    // A read-only edit is given the Button background role, so it looks different from an editable
    // one.
    EXPECT_EQ(edit->backgroundRole(), QPalette::Button);
    // NewEdit makes a control without adding a form row, and a plain edit is not read-only.
    EXPECT_FALSE(controls.NewEdit("edFree")->isReadOnly());
    EXPECT_TRUE(controls.Apply("edZone"));
    // Apply reports false for a name that has no registered widget, and Find returns null for it.
    EXPECT_FALSE(controls.Apply("edNowhere"));
    EXPECT_EQ(controls.Find("edNowhere"), nullptr);
}

TEST_F(ControlPageBuilderTest, AComboFillsAnEmptyListKeepingTheTextAndRunsItsHandlerAfterTheChoice)
{
    // The store's text is set before the combo is built, so the test can check that filling the
    // list does not clear it.
    store.SetText("cbKind", "Сталь");
    bool handled = false;
    QComboBox* combo = controls.Combo("cbKind", form, QStringLiteral("Вид:"), false,
                                      {QStringLiteral("Сталь"), QStringLiteral("Медь")}, [&] { handled = true; });
    EXPECT_EQ(combo->maxVisibleItems(), 20);
    // The store had no items for cbKind, so the two given items are written into it.
    ASSERT_EQ(store.Get("cbKind").Items.Count(), 2);
    EXPECT_EQ(store.Text("cbKind"), "Сталь");
    // The items only reach the widget through ApplyAll; the combo's own count is checked after it.
    controls.ApplyAll();
    ASSERT_EQ(combo->count(), 2);
    combo->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt emits only for user choices, so the test
    // emits it.
    emit combo->activated(1);
    EXPECT_TRUE(handled);
    // The runner saw "Медь", so the chosen item is written to the store before the handler runs.
    EXPECT_EQ(ran, std::vector<std::string>{"Медь"});
    EXPECT_EQ(store.ItemIndex("cbKind"), 1);

    // A list the store has already is not replaced.
    ControlStateStore other;
    StringList items;
    items.Add("Один");
    other.SetItems("cbKind", items);
    // This builder is given no visible-item count, and its runner calls the handler without
    // recording anything.
    ControlPageBuilder otherControls(other, [](const std::function<void()>& handler) { handler(); });
    otherControls.NewCombo("cbKind", false, {QStringLiteral("Сталь")});
    EXPECT_EQ(other.Get("cbKind").Items.Count(), 1);
}

TEST_F(ControlPageBuilderTest, AnEditableComboTakesTypedTextAndShowsTheStoresText)
{
    QComboBox* combo = controls.Combo("cbMaterial", form, QStringLiteral("Материал:"), true);
    EXPECT_EQ(combo->insertPolicy(), QComboBox::NoInsert);
    // setEditText alone, with no signal emitted by hand, is enough to reach the store.
    combo->setEditText("Латунь");
    EXPECT_EQ(store.Text("cbMaterial"), "Латунь");
    // Typed text that matches no item leaves the item index at -1.
    EXPECT_EQ(store.ItemIndex("cbMaterial"), -1);
    store.SetText("cbMaterial", "Бронза");
    store.SetEnabled("cbMaterial", false);
    controls.Apply("cbMaterial");
    EXPECT_EQ(combo->currentText(), "Бронза");
    EXPECT_FALSE(combo->isEnabled());
    // Showing the store's text on the combo does not write a changed value back to the store, and
    // Applying is false again once Apply returns.
    EXPECT_EQ(store.Text("cbMaterial"), "Бронза");
    EXPECT_FALSE(controls.Applying());
}

TEST_F(ControlPageBuilderTest, ACheckBoxWritesItsStateAndABoxWithAFieldLabelsIt)
{
    bool handled = false;
    // Given a field, the check box becomes that row's label rather than taking a caption label of
    // its own.
    QCheckBox* box = controls.Check("cbCycle", form, QStringLiteral("По значению:"), [&] { handled = true; },
                                    controls.NewEdit("edCycle"));
    EXPECT_EQ(form->labelForField(page->findChild<QLineEdit*>("edCycle")), box);
    // click() toggles the box the way a mouse click does, so both the store and the handler are
    // reached.
    box->click();
    EXPECT_TRUE(store.Checked("cbCycle"));
    EXPECT_TRUE(handled);
    store.SetChecked("cbCycle", false);
    controls.Apply("cbCycle");
    EXPECT_FALSE(box->isChecked());
}

TEST_F(ControlPageBuilderTest, PagesFollowTheStoreAndTellItTheOperatorsPage)
{
    QTabWidget* pages = controls.Pages("pcSheets");
    for (const char* name : {"tsFirst", "tsSecond", "tsThird"}) {
        auto* sheet = new QWidget;
        sheet->setObjectName(name);
        pages->addTab(sheet, name);
        // Each sheet has to be registered so that Apply can later find it by name.
        controls.Register(sheet);
    }
    store.SetActivePage("pcSheets", "tsThird");
    controls.ShowActivePage("pcSheets");
    EXPECT_EQ(pages->currentWidget()->objectName(), "tsThird");
    // A page change made on the widget is written to the store as the sheet's object name.
    pages->setCurrentIndex(1);
    EXPECT_EQ(store.ActivePage("pcSheets"), "tsSecond");
    store.SetVisible("tsFirst", false);
    // Visibility of a registered sheet maps to its tab's visibility; the other tabs stay as they
    // were.
    controls.Apply("tsFirst");
    EXPECT_FALSE(pages->isTabVisible(0));
    EXPECT_TRUE(pages->isTabVisible(2));
}

TEST_F(ControlPageBuilderTest, DescriptionRowsComeInTheOrderNamedWithTheirCaptionsAndKinds)
{
    // Only names are passed; the captions and the control kinds (fixed combo, edit, editable
    // combo) are looked up by the builder.
    controls.DescriptionRows(form, {"cbSpecimenDir", "edProdDate", "cbMaterial"});
    ASSERT_EQ(form->rowCount(), 3);
    const auto caption = [this](int row) {
        return qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget())->text();
    };
    const auto field = [this](int row) { return form->itemAt(row, QFormLayout::FieldRole)->widget(); };
    EXPECT_EQ(caption(0), "Направление:");
    EXPECT_EQ(field(0)->objectName(), "cbSpecimenDir");
    EXPECT_FALSE(qobject_cast<QComboBox*>(field(0))->isEditable());
    EXPECT_EQ(caption(1), "Дата изготовления:");
    EXPECT_NE(qobject_cast<QLineEdit*>(field(1)), nullptr);
    EXPECT_EQ(caption(2), "Материал:");
    EXPECT_TRUE(qobject_cast<QComboBox*>(field(2))->isEditable());
    EXPECT_EQ(controls.Find("cbMaterial"), field(2));
}

TEST(PageCaptionTest, CarriageReturnsBreakTheLine)
{
    // Both "\r\n" and a lone "\r" become a single "\n".
    EXPECT_EQ(PageCaption("Длина\r\nшейки\rобразца"), QStringLiteral("Длина\nшейки\nобразца"));
}

}  // namespace
