/*
 * Builds Qt widgets for pages of controls whose state lives in a ControlStateStore, and keeps a
 * name-to-widget map so that stored state can be pushed back into them. Each widget made here is
 * named, registered and wired: the operator's edits go to the store through its ...FromView calls,
 * and check-box or list handlers run through the runner given at construction. Apply copies one
 * control's stored state into its widget, ApplyAll does so for every registered name the store
 * knows, and ShowActivePage selects the stored tab. All three raise applying_ so that the signals
 * their own changes fire are not written back. Row helpers add a caption, a field and an optional
 * unit to a form layout, and DescriptionRows and DimSheets build rows from fixed tables.
 */
#include "qt/Control_page_builder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <cstring>

#include "qt/Control_store_binder.h"
#include "results/test_specimens/Dim_sheet_table.h"
#include "qt/Dialog_controls.h"

namespace {

// The caption's label of a form row, named when the logic captions it.
QLabel* RowLabel(ControlPageBuilder& builder, const QString& caption, const char* label)
{
    auto* text = new QLabel(caption);
    // Only a named caption is registered, so only it can later be reached by Apply; an unnamed one
    // stays as built.
    if (label != nullptr) {
        text->setObjectName(label);
        builder.Register(text);
    }
    return text;
}

// The description fields: an edit, a list that takes typed text too, or a fixed list.
enum class FieldKind { Edit, TypedList, FixedList };

// Edit rows become line edits, TypedList rows editable combos and FixedList rows non-editable
// ones. Table order does not set row order; DescriptionRows follows the order of the names it is
// given.
const struct {
    const char* name;
    const char* caption;
    FieldKind kind;
} DescriptionFields[] = {
    {"edSpecimenNum", "Номер образца:", FieldKind::Edit},
    {"edSeriesNum", "Номер серии:", FieldKind::Edit},
    {"cbSpecimenTitle", "Наим. продукции:", FieldKind::TypedList},
    {"cbMaterial", "Материал:", FieldKind::TypedList},
    {"edSpecimenMark", "Маркировка:", FieldKind::Edit},
    {"cbMaterialMark", "Марка материала:", FieldKind::TypedList},
    {"cbSpecimenTypeDescr", "Тип образца:", FieldKind::TypedList},
    {"edProdDate", "Дата изготовления:", FieldKind::Edit},
    {"cbSpecimenDir", "Направление:", FieldKind::FixedList},
    {"cbSpecimenPos", "Положение:", FieldKind::FixedList},
    {"cbOperator", "Оператор:", FieldKind::TypedList},
    {"edTemperature", "Температура, °C:", FieldKind::Edit},
    {"cbComment", "Примечание:", FieldKind::TypedList},
    {"cbEnvironment", "Среда:", FieldKind::FixedList},
    {"edMachineNum", "Номер машины:", FieldKind::Edit},
    {"cbEnvDescr", "Описание среды:", FieldKind::TypedList},
    {"cbClient", "Заказчик:", FieldKind::TypedList},
    {"edOrderNum", "Номер заказа:", FieldKind::Edit},
    {"cbTestName", "Назв. испытания:", FieldKind::TypedList},
    {"cbNormDoc", "Норм. документ:", FieldKind::TypedList},
    {"cbConclusion", "Заключение:", FieldKind::TypedList},
};

}  // namespace

QString PageCaption(const char* text)
{
    QString caption = QString::fromUtf8(text);
    // CRLF is replaced before lone CR, so that "a\r\nb\rc" becomes "a\nb\nc" rather than having
    // two breaks where the CRLF was.
    caption.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    caption.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return caption;
}

QGroupBox* PageGroup(const char* name, const QString& caption, QLayout* layout)
{
    auto* group = new QGroupBox(caption);
    group->setObjectName(name);
    // The group box takes over the layout given to it.
    group->setLayout(layout);
    return group;
}

ControlPageBuilder::ControlPageBuilder(ControlStateStore& store, Runner run, int comboRows)
    : store_(store), run_(std::move(run)), comboRows_(comboRows)
{
}

QTabWidget* ControlPageBuilder::Pages(const char* name)
{
    auto* pages = new QTabWidget;
    pages->setObjectName(name);
    Register(pages);
    // A tab change reports the new page's object name to the store. Changes made while applying_
    // is set are ignored, and so is a tab widget with no current page. The name is copied into a
    // std::string because the lambda outlives the call.
    QObject::connect(pages, &QTabWidget::currentChanged, [this, pages, name = std::string(name)](int) {
        if (!applying_ && pages->currentWidget())
            store_.SetActivePageFromView(name, pages->currentWidget()->objectName().toStdString());
    });
    return pages;
}

// A second widget with the same name replaces the first in the map, so Find and Apply reach only
// the later one.
void ControlPageBuilder::Register(QWidget* widget) { widgets_[widget->objectName().toStdString()] = widget; }

QLineEdit* ControlPageBuilder::NewEdit(const char* name, bool readOnly)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setReadOnly(readOnly);
    if (readOnly)
        edit->setBackgroundRole(QPalette::Button);
    Register(edit);
    // textEdited fires only when the operator types, not on setText, so Apply's writes do not come
    // back to the store.
    QObject::connect(edit, &QLineEdit::textEdited, [this, name = std::string(name)](const QString& value) {
        store_.SetTextFromView(name, value.toStdString());
    });
    return edit;
}

QComboBox* ControlPageBuilder::NewCombo(const char* name, bool editable, const QStringList& items,
                                        std::function<void()> handler)
{
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    combo->setEditable(editable);
    if (editable)
        combo->setInsertPolicy(QComboBox::NoInsert);
    // A row count of zero or less keeps Qt's default number of visible items.
    if (comboRows_ > 0)
        combo->setMaxVisibleItems(comboRows_);
    // The given items fill the store only while it holds none for this name, so a list already in
    // the store wins. The stored text is read before SetItems and set again after it, so the text
    // survives the new list.
    if (!items.isEmpty() && store_.Get(name).Items.Count() == 0) {
        StringList list;
        for (const QString& item : items)
            list.Add(item.toStdString());
        const std::string text = store_.Text(name);
        store_.SetItems(name, list);
        store_.SetText(name, text);
    }
    Register(combo);
    // activated fires only on the operator's choice. The handler runs through run_ after the store
    // already has the new index and text.
    QObject::connect(combo, QOverload<int>::of(&QComboBox::activated),
                     [this, combo, name = std::string(name), handler](int index) {
                         store_.SetItemIndexFromView(name, index, combo->currentText().toStdString());
                         if (handler)
                             run_(handler);
                     });
    if (editable) {
        QObject::connect(combo, &QComboBox::editTextChanged,
                         [this, combo, name = std::string(name)](const QString& value) {
                             // Apply's setEditText also fires this signal; applying_ keeps that
                             // text from being written back.
                             if (applying_)
                                 return;
                             // Typed text counts as the current item only when findText finds it
                             // at the current index; otherwise -1 is stored with the text.
                             // Example: items {"A", "B"} with 0 current and "B" typed: findText
                             // gives 1, which is not 0, so -1 and "B" are stored.
                             const int index =
                                 combo->findText(value) == combo->currentIndex() ? combo->currentIndex() : -1;
                             store_.SetItemIndexFromView(name, index, value.toStdString());
                         });
    }
    return combo;
}

QCheckBox* ControlPageBuilder::NewCheck(const char* name, const QString& caption, std::function<void()> handler)
{
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    Register(box);
    // clicked fires only on the operator's click, not on setChecked, so Apply's changes stay out
    // of the store.
    QObject::connect(box, &QCheckBox::clicked, [this, name = std::string(name), handler](bool checked) {
        store_.SetCheckedFromView(name, checked);
        if (handler)
            run_(handler);
    });
    return box;
}

QWidget* ControlPageBuilder::WithUnit(QWidget* field, const QString& unit, const char* unitName)
{
    // With neither unit text nor unit name, the field itself is returned with no wrapping row. A
    // unit name with empty text still makes a label that Apply can fill later.
    if (unit.isEmpty() && unitName == nullptr)
        return field;
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(field, 1);
    auto* label = new QLabel(unit);
    if (unitName != nullptr) {
        label->setObjectName(unitName);
        Register(label);
    }
    layout->addWidget(label);
    return row;
}

QLineEdit* ControlPageBuilder::Edit(const char* name, QFormLayout* form, const QString& caption, const char* label,
                                    const QString& unit, const char* unitName)
{
    QLabel* text = RowLabel(*this, caption, label);
    QLineEdit* edit = NewEdit(name);
    form->addRow(text, WithUnit(edit, unit, unitName));
    return edit;
}

QLineEdit* ControlPageBuilder::ReadOnlyEdit(const char* name, QFormLayout* form, const QString& caption,
                                            const char* label)
{
    QLabel* text = RowLabel(*this, caption, label);
    QLineEdit* edit = NewEdit(name, true);
    form->addRow(text, edit);
    return edit;
}

QComboBox* ControlPageBuilder::Combo(const char* name, QFormLayout* form, const QString& caption, bool editable,
                                     const QStringList& items, std::function<void()> handler, const char* label,
                                     const QString& unit)
{
    QComboBox* combo = NewCombo(name, editable, items, std::move(handler));
    form->addRow(RowLabel(*this, caption, label), WithUnit(combo, unit));
    return combo;
}

QCheckBox* ControlPageBuilder::Check(const char* name, QFormLayout* form, const QString& caption,
                                     std::function<void()> handler, QWidget* field)
{
    QCheckBox* box = NewCheck(name, caption, std::move(handler));
    // With a field, the check box is the row's caption and the field is its value; without one,
    // the box spans the row.
    if (field != nullptr)
        form->addRow(box, field);
    else
        form->addRow(box);
    return box;
}

void ControlPageBuilder::DescriptionRows(QFormLayout* form, std::initializer_list<const char*> names)
{
    // Names are walked in the caller's order, so rows follow it. A name missing from the table
    // adds no row, and a repeated name adds its row again and re-registers the widget.
    for (const char* name : names) {
        for (const auto& field : DescriptionFields) {
            if (std::strcmp(field.name, name) != 0)
                continue;
            const QString caption = QString::fromUtf8(field.caption);
            if (field.kind == FieldKind::Edit)
                Edit(field.name, form, caption);
            else
                Combo(field.name, form, caption, field.kind == FieldKind::TypedList);
        }
    }
}

QTabWidget* ControlPageBuilder::DimSheets(const char* name, const ChoiceRow& choiceRow, bool notes)
{
    QTabWidget* sheets = Pages(name);
    // With the tab bar hidden the operator cannot pick a sheet; the current one is set from code,
    // as ShowActivePage does.
    sheets->tabBar()->hide();
    for (const SpecimenDimSheet& sheet : SpecimenDimSheets()) {
        auto* page = new QWidget;
        page->setObjectName(sheet.Sheet);
        auto* form = new QFormLayout(page);
        // The choice row comes before the dimension rows, and the choice's own edits and info
        // label come after them.
        if (sheet.Choice != nullptr)
            choiceRow(sheet, form);
        for (const SpecimenDimRow& row : sheet.Rows)
            Edit(row.Edit, form, PageCaption(row.Caption), row.Label);
        if (const SpecimenDimChoice* choice = sheet.Choice) {
            if (choice->Edit1)
                Edit(choice->Edit1, form, QString(), choice->Label1);
            if (choice->Edit2)
                Edit(choice->Edit2, form, QString(), choice->Label2);
            if (notes && choice->InfoLabel) {
                auto* info = new QLabel(PageCaption(choice->InfoCaption));
                info->setObjectName(choice->InfoLabel);
                form->addRow(info);
                Register(info);
            }
        }
        // The tab text and the page's object name are both the sheet's name, so the active page
        // the store keeps for these sheets is a sheet name.
        sheets->addTab(page, Q(sheet.Sheet));
        Register(page);
    }
    return sheets;
}

QWidget* ControlPageBuilder::Find(const std::string& name) const
{
    const auto it = widgets_.find(name);
    return it == widgets_.end() ? nullptr : it->second;
}

bool ControlPageBuilder::Apply(const std::string& control)
{
    QWidget* widget = Find(control);
    if (widget == nullptr)
        return false;
    const ControlState& state = store_.Get(control);
    // applying_ covers every write below, so the signals fired by setText, setEditText and tab or
    // selection changes are not reported back to the store.
    applying_ = true;
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        if (edit->text() != Q(state.Text))
            edit->setText(Q(state.Text));
        // A stored ReadOnly only ever makes an edit read-only; false leaves the edit as it is.
        if (state.ReadOnly)
            edit->setReadOnly(true);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        QStringList items;
        for (const std::string& item : state.Items)
            items << Q(item);
        ShowComboItems(*combo, items, state.ItemIndex);
        if (combo->isEditable())
            combo->setEditText(Q(state.Text));
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
        QString text = Q(state.Text);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (memo->toPlainText() != text)
            memo->setPlainText(text);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(Q(state.Caption));
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        // A button whose stored caption is empty keeps the text it has.
        if (!state.Caption.empty())
            button->setText(Q(state.Caption));
    } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        box->setChecked(state.Checked);
    }
    widget->setEnabled(state.Enabled);
    // A page of a page control shows or hides its tab.
    auto* tabs = widget->parentWidget() ? qobject_cast<QTabWidget*>(widget->parentWidget()->parentWidget()) : nullptr;
    if (tabs && tabs->indexOf(widget) >= 0)
        tabs->setTabVisible(tabs->indexOf(widget), state.Visible);
    else if (widget->isHidden() == state.Visible)
        widget->setVisible(state.Visible);
    applying_ = false;
    return true;
}

void ControlPageBuilder::ApplyAll()
{
    // Names the store does not have are skipped, so their widgets keep what they were built with.
    for (const auto& [name, widget] : widgets_)
        if (store_.Has(name))
            Apply(name);
}

void ControlPageBuilder::ShowActivePage(const std::string& pageControl)
{
    auto* pages = qobject_cast<QTabWidget*>(Find(pageControl));
    if (pages == nullptr)
        return;
    // The stored page must be registered and belong to this tab widget; otherwise the selection is
    // left as it is. applying_ keeps currentChanged from reporting the switch back to the store.
    QWidget* page = Find(store_.ActivePage(pageControl));
    if (page != nullptr && pages->indexOf(page) >= 0) {
        applying_ = true;
        pages->setCurrentWidget(page);
        applying_ = false;
    }
}

void ControlPageBuilder::Focus(const std::string& control)
{
    // A name with no registered widget is ignored.
    if (QWidget* widget = Find(control))
        widget->setFocus();
}
