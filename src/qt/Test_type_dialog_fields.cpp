/*
 * Builds the fields that both user test-type dialogs share and returns them in one parentless
 * widget for the caller's layout to adopt. Every input is registered with the caller's binder
 * under the name the form knows it by. Each button or combo that needs the form's reaction is
 * wired to the matching callback in TestTypeFieldHandlers.
 */
#include "qt/Test_type_dialog_fields.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/Control_store_binder.h"
#include "ui/dialogs/Test_type_form_fields.h"

namespace {

// Puts a field and its button on one margin-free row; the field takes the spare width, and the
// button keeps its own.
QWidget* WithButton(QWidget* field, QPushButton* button)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(field, 1);
    layout->addWidget(button);
    return row;
}

QComboBox* Editable()
{
    auto* combo = new QComboBox;
    combo->setEditable(true);
    // Typed text stays in the edit line and is never added to the list as a new item.
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

}  // namespace

QWidget* BuildTestTypeFields(ControlStoreBinder& binder, const TestTypeFieldHandlers& handlers)
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* rows = new QFormLayout;
    auto* base = new QLineEdit;
    base->setReadOnly(true);
    // The read-only base type is painted in the button colour so that it does not look like an
    // input.
    QPalette face = base->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    base->setPalette(face);
    binder.Bind(base, "edBaseTestType");
    rows->addRow(QStringLiteral("Основа (станд. вид испытания):"), base);

    auto* templ = Editable();
    binder.Bind(templ, "cbTemplateFileName");
    auto* selectTemplate = new QPushButton(QStringLiteral("..."));
    selectTemplate->setObjectName("btSelectTemplateFileName");
    QObject::connect(selectTemplate, &QPushButton::clicked, handlers.SelectTemplate);
    rows->addRow(QStringLiteral("Шаблон протокола:"), WithButton(templ, selectTemplate));

    auto* series = Editable();
    binder.Bind(series, "cbSeriesTemplateFileName");
    auto* selectSeries = new QPushButton(QStringLiteral("..."));
    selectSeries->setObjectName("btSelectSeriesTemplateFileName");
    QObject::connect(selectSeries, &QPushButton::clicked, handlers.SelectSeriesTemplate);
    rows->addRow(QStringLiteral("Шаблон протокола серии:"), WithButton(series, selectSeries));

    auto* suffix = Editable();
    binder.Bind(suffix, "cbDatFileNameSuffix");
    rows->addRow(QStringLiteral("Окончание имени диаграммы:"), suffix);
    layout->addLayout(rows);

    auto* group = new QGroupBox(QStringLiteral("Действие с параметрами при выборе вида испытания"));
    group->setObjectName("gbParamsAction");
    auto* actions = new QFormLayout(group);
    const char* const captions[6] = {"Параметры испытания и предв. параметры", "Начальные размеры образца",
                                     "Описание образца и испытания",          "Параметры расчета",
                                     "Параметры возврата",                     "Условия завершения испытания"};
    // Caption i labels the combo bound to ParamsActionCombos[i], so the two orders must agree; all
    // six combos share the ActionChange callback.
    for (int i = 0; i < 6; ++i) {
        auto* combo = new QComboBox;
        binder.Bind(combo, ParamsActionCombos[i], handlers.ActionChange);
        actions->addRow(QString::fromUtf8(captions[i]) + ':', combo);
    }
    auto* all = new QComboBox;
    // The seventh combo, for all parameters at once, has a callback of its own.
    binder.Bind(all, "cbAllParamsAction", handlers.AllActionChange);
    actions->addRow(QStringLiteral("Все параметры:"), all);
    layout->addWidget(group);
    return box;
}
