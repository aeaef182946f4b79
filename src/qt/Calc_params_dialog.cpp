/*
 * Builds the calculation-parameters dialog from the page descriptions that CalcParamsPages
 * returns. Each page becomes a scrolling sheet inside a QTabWidget whose tab bar is hidden; the
 * binder switches pages through the control pcCalcParams. Every field is bound by its name to the
 * form's Controls. The form fills the values on each show and checks them when "Сохранить" is
 * pressed.
 */
#include "qt/Calc_params_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/dialogs/Calc_params_form.h"
#include "ui/dialogs/Calc_params_pages.h"
#include "qt/Dialog_controls.h"

namespace {

// No auto-default or default flag, so Enter presses none of these buttons.
QPushButton* Button(const QString& caption, const char* name, const QString& hint = QString())
{
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

}  // namespace

CalcParamsDialog::CalcParamsDialog(QWidget* parent, TCalcParamsForm& form)
    : QDialog(parent), form_(form), binder_(form.Controls)
{
    setObjectName("CalcParamsForm");
    setWindowTitle(QStringLiteral("Параметры расчета"));
    setMinimumSize(700, 400);
    resize(742, 646);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(16);
    setFont(font);
    form_.BoxOwner = MsgBoxOwner(this);
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Вид испытания:")));
    auto* types = new QComboBox;
    // Changing the test type lets the form reload the values for that type.
    binder_.Bind(types, "cbUserTestType", [this] { form_.cbUserTestTypeChange(); });
    top->addWidget(types, 1);
    layout->addLayout(top);

    auto* pages = new QTabWidget;
    binder_.BindPages(pages, "pcCalcParams");
    // Tabs stay hidden; the page is chosen only through the bound pcCalcParams value.
    pages->tabBar()->hide();
    for (const CalcParamsPage& page : CalcParamsPages()) {
        // A page taller than the window scrolls rather than squeezing its rows.
        auto* scroll = new QScrollArea;
        scroll->setObjectName(Q(page.Page));
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        auto* sheet = new QWidget;
        auto* sheetLayout = new QVBoxLayout(sheet);
        auto* fields = new QFormLayout;
        fields->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        sheetLayout->addLayout(fields);
        QFormLayout* groupLayout = nullptr;
        std::string groupName;
        for (const CalcParamsPageControl& c : page.Controls) {
            const QString caption = Q(CalcParamsCaption(page, c));
            QWidget* widget = nullptr;
            if (c.Kind == CalcParamsControlKind::Edit) {
                auto* edit = new QLineEdit;
                // Point-count fields accept at most two digits: "12" passes, "123" cannot be
                // typed.
                const bool count = c.Name.find("BrDiscPntsNum") != std::string::npos ||
                                   c.Name.find("ModulusCalcNumOfPoints") != std::string::npos;
                if (count)
                    edit->setValidator(new QRegularExpressionValidator(QRegularExpression("\\d{0,2}"), edit));
                // The 10-character limit applies on every page except kind 13.
                if (c.Name.find("YieldPlasticOffset") != std::string::npos && page.Kind != 13)
                    edit->setMaxLength(10);
                widget = edit;
            } else if (c.Kind == CalcParamsControlKind::Combo) {
                widget = new QComboBox;
            } else {
                widget = new QCheckBox(caption);
            }
            binder_.Bind(widget, c.Name);
            QFormLayout* target = fields;
            // Fields plain A, then group G with B and C, then plain D give: a form with A, a box G
            // holding B and C, and a new form holding D.
            if (const CalcParamsGroup* group = CalcParamsGroupOf(page, c)) {
                // The fields of one group follow each other in the page's field order.
                if (groupName != group->Name) {
                    auto* box = new QGroupBox(Q(group->Caption));
                    box->setObjectName(Q(group->Name));
                    groupLayout = new QFormLayout(box);
                    groupLayout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
                    sheetLayout->addWidget(box);
                    groupName = group->Name;
                }
                target = groupLayout;
            } else if (!groupName.empty()) {
                // A field after a group starts a new run of plain fields below it.
                fields = new QFormLayout;
                fields->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
                sheetLayout->addLayout(fields);
                target = fields;
                groupName.clear();
            }
            if (c.Kind == CalcParamsControlKind::Check) {
                target->addRow(widget);
            } else if (c.Kind == CalcParamsControlKind::Combo) {
                // The method names are long: the list takes the whole width below its caption.
                target->addRow(new QLabel(caption));
                target->addRow(widget);
            } else {
                target->addRow(caption, widget);
            }
        }
        // Only pages that name a defaults button get one; its name tells the form which page to
        // reset.
        if (!page.DefaultsButton.empty()) {
            auto* defaults = Button(QStringLiteral("Значения по умолчанию"), page.DefaultsButton.c_str());
            const std::string button = page.DefaultsButton;
            // The name is captured by value, so the lambda does not depend on the page list
            // outliving the dialog.
            connect(defaults, &QPushButton::clicked, this, [this, button] { form_.DefaultSettingsClick(button); });
            auto* row = new QHBoxLayout;
            row->addWidget(defaults);
            row->addStretch(1);
            sheetLayout->addLayout(row);
        }
        // The stretch keeps short pages at the top of the scroll area.
        sheetLayout->addStretch(1);
        scroll->setWidget(sheet);
        pages->addTab(scroll, Q(page.Page));
    }
    layout->addWidget(pages, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    auto* save = Button(QStringLiteral("Сохранить"), "btSave", QStringLiteral("Сохранить параметры и закрыть окно"));
    auto* cancel = Button(QStringLiteral("Отмена"), "btCancel", QStringLiteral("Закрыть окно без сохранения параметров"));
    bottom->addWidget(save);
    bottom->addWidget(cancel);
    layout->addLayout(bottom);
    connect(save, &QPushButton::clicked, this, [this] {
        if (form_.btSaveClick())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Pushes the store's current values into all bound widgets once they all exist.
    binder_.ApplyAll();
}

void CalcParamsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // FormShow runs on every show, after the base class, so values are reloaded each time the
    // dialog opens.
    form_.FormShow();
}

// Other keys go to QDialog as usual.
void CalcParamsDialog::keyPressEvent(QKeyEvent* event)
{
    // Neither Enter nor Esc closes this dialog.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
