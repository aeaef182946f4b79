/*
 * Keeps a form's control-state store and its Qt widgets in step in both directions. Bind names a
 * widget, records it and connects its operator signals, so that typing, choosing, clicking and
 * moving a selection write into the store and then run the control's handler. The binder is the
 * store's listener from construction to destruction, so the store's notices arrive through
 * ControlChanged, ActivePageChanged and FocusChanged and are shown at once. While ControlChanged
 * writes a widget, applying_ is set, so the signals that this writing raises are not sent back
 * into the store.
 */
#include "qt/Control_store_binder.h"
#include "qt/Dialog_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>

// Items are compared by text first, because clear() and addItems would rebuild the list and drop
// its selection each time the store repeats the same items; the index is set in either case.
void ShowComboItems(QComboBox& combo, const QStringList& items, int index)
{
    QStringList current;
    for (int i = 0; i < combo.count(); ++i)
        current << combo.itemText(i);
    if (items != current) {
        combo.clear();
        combo.addItems(items);
    }
    combo.setCurrentIndex(index);
}

// The store reports to this binder for as long as it lives, and the destructor takes the binder
// out again so that the store never calls a destroyed listener.
ControlStoreBinder::ControlStoreBinder(ControlStateStore& store) : store_(store) { store_.SetListener(this); }

ControlStoreBinder::~ControlStoreBinder() { store_.SetListener(nullptr); }

void ControlStoreBinder::Bind(QWidget* widget, const std::string& name, std::function<void()> changed)
{
    // The widget's object name becomes its store name, so it can be found by that name.
    widget->setObjectName(Q(name));
    widgets_[name] = widget;
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // textEdited fires only for the operator's typing, not for setText, so this edit needs no
        // applying_ guard.
        QObject::connect(edit, &QLineEdit::textEdited, [this, name](const QString& text) {
            store_.SetTextFromView(name, text.toStdString());
        });
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // editTextChanged also fires when ControlChanged refills the items or calls setEditText,
        // hence the applying_ check.
        if (combo->isEditable())
            QObject::connect(combo, &QComboBox::editTextChanged, [this, name](const QString& text) {
                if (!applying_)
                    store_.SetTextFromView(name, text.toStdString());
            });
        QObject::connect(combo, &QComboBox::activated, [this, name, combo, changed](int index) {
            // activated fires only on the operator's choice; index and text reach the store before
            // the handler runs, so the handler reads the new choice.
            store_.SetItemIndexFromView(name, index, combo->currentText().toStdString());
            if (changed)
                changed();
        });
    } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        QObject::connect(box, &QCheckBox::clicked, [this, name, changed](bool on) {
            store_.SetCheckedFromView(name, on);
            if (changed)
                changed();
        });
    } else if (auto* grid = qobject_cast<QTableWidget*>(widget)) {
        // currentCellChanged also fires while ControlChanged rebuilds the grid or calls
        // setCurrentCell, which applying_ filters out.
        QObject::connect(grid, &QTableWidget::currentCellChanged, [this, name, grid, changed](int row, int, int, int) {
            if (applying_)
                return;
            // Row -1 (no current cell), or a row with no item in column 0, is stored with empty
            // text.
            QTableWidgetItem* item = row >= 0 ? grid->item(row, 0) : nullptr;
            store_.SetItemIndexFromView(name, row, item ? item->text().toStdString() : "");
            if (changed)
                changed();
        });
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        QObject::connect(list, &QListWidget::currentRowChanged, [this, name, list, changed](int row) {
            if (applying_)
                return;
            // Row -1 means no selection and is stored with empty text.
            store_.SetItemIndexFromView(name, row, row >= 0 ? list->item(row)->text().toStdString() : "");
            if (changed)
                changed();
        });
    }
}

void ControlStoreBinder::BindPages(QTabWidget* pages, const std::string& name)
{
    pages->setObjectName(Q(name));
    pages_[name] = pages;
}

void ControlStoreBinder::ApplyAll()
{
    for (const auto& [name, widget] : widgets_)
        ControlChanged(name);
    // A page control is shown in two steps: its visibility first, then its active page.
    for (const auto& [name, pages] : pages_) {
        ControlChanged(name);
        ActivePageChanged(name);
    }
}

void ControlStoreBinder::ControlChanged(const std::string& control)
{
    const ControlState& state = store_.Get(control);
    // A page control takes only Visible from its entry; its text, items and Enabled are not
    // applied.
    if (const auto p = pages_.find(control); p != pages_.end()) {
        p->second->setVisible(state.Visible);
        return;
    }
    const auto it = widgets_.find(control);
    if (it == widgets_.end())
        return;
    QWidget* widget = it->second;
    applying_ = true;
    QStringList items;
    for (const std::string& item : state.Items)
        items << Q(item);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        if (edit->text() != Q(state.Text))
            edit->setText(Q(state.Text));
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        ShowComboItems(*combo, items, state.ItemIndex);
        // An editable combo shows the store's Text over the selected item's text: items
        // {"10","20"}, index 0 and Text "15" show "15".
        if (combo->isEditable() && combo->currentText() != Q(state.Text))
            combo->setEditText(Q(state.Text));
    } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        box->setChecked(state.Checked);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(Q(state.Caption));
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(Q(state.Caption));
    } else if (auto* grid = qobject_cast<QTableWidget*>(widget)) {
        // The caption heads the grid, the items are its rows; tabs part the columns.
        const QStringList titles = Q(state.Caption).split(QLatin1Char('\t'));
        // Caption "Name\tValue" gives two columns; an item "a\tb\tc" then fills only the first two
        // cells of its row.
        grid->setColumnCount(static_cast<int>(titles.size()));
        grid->setHorizontalHeaderLabels(titles);
        grid->setRowCount(static_cast<int>(items.size()));
        for (int row = 0; row < items.size(); ++row) {
            const QStringList cells = items[row].split(QLatin1Char('\t'));
            for (int col = 0; col < cells.size() && col < titles.size(); ++col)
                grid->setItem(row, col, new QTableWidgetItem(cells[col]));
        }
        grid->setCurrentCell(state.ItemIndex, 0);
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        QStringList current;
        for (int i = 0; i < list->count(); ++i)
            current << list->item(i)->text();
        // As with a combo box, the list is refilled only when its texts differ from the store's
        // items.
        if (items != current) {
            list->clear();
            list->addItems(items);
        }
        list->setCurrentRow(state.ItemIndex);
    }
    // Enabled is applied to every bound widget kind, labels and group boxes included.
    widget->setEnabled(state.Enabled);
    applying_ = false;
}

void ControlStoreBinder::ActivePageChanged(const std::string& pageControl)
{
    const auto it = pages_.find(pageControl);
    if (it == pages_.end())
        return;
    // The store holds the page widget's object name, looked up among the control's descendants; an
    // unknown name leaves the current page in front.
    if (QWidget* page = it->second->findChild<QWidget*>(Q(store_.ActivePage(pageControl))))
        it->second->setCurrentWidget(page);
}

void ControlStoreBinder::FocusChanged(const std::string& control)
{
    // Only widgets bound through Bind take focus; page controls and unknown names are ignored.
    if (const auto it = widgets_.find(control); it != widgets_.end())
        it->second->setFocus();
}
