#include "qt/Param_pages_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "main/Main_form.h"
#include "results/test_specimens/Dim_sheet_table.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Captions keep their line breaks; "\r" alone breaks a label's line too.
QString Caption(const char* text)
{
    QString caption = QString::fromUtf8(text);
    caption.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    caption.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return caption;
}

QGroupBox* Group(const char* name, const QString& caption, QLayout* layout)
{
    auto* group = new QGroupBox(caption);
    group->setObjectName(name);
    group->setLayout(layout);
    return group;
}

const QStringList DropTimes = {"100", "200", "500", "1000", "2000", "5000"};

}

ParamPagesWidget::ParamPagesWidget(TFMainKestrovaleMorvane& logic, std::function<void(const std::function<void()>&)> run)
    : logic_(logic), store_(logic.Controls), run_(std::move(run))
{
    setObjectName("tsProp");
    auto* layout = new QVBoxLayout(this);
    auto* pages = Pages("pcParams");
    layout->addWidget(pages);
    pages->addTab(BuildTestPage(), QStringLiteral("Параметры испытания"));
    struct Procedure {
        const char* name;
        const char* caption;
    };
    const Procedure procedures[] = {
        {"tsCreepParams", "Параметры поддержания усилия"},
        {"tsComprGost17053_1Params", "Параметры проведения испытания"},
        {"tsCreepComprGost17053_1Params", "Параметры проведения испытания"},
        {"tsSpringsComprGost16118Params", "Параметры проведения испытания"},
        {"tsSpringsTensionGost16118Params", "Параметры проведения испытания"},
    };
    for (const Procedure& procedure : procedures) {
        auto* sheet = new QWidget;
        sheet->setObjectName(procedure.name);
        if (procedure.name == std::string("tsCreepParams")) {
            auto* form = new QFormLayout;
            Combo("cbCreepQuantity", form, QStringLiteral("Поддерживать:"), false,
                  {QStringLiteral("Усилие"), QStringLiteral("Напряжение")}, [this] { logic_.cbCreepQuantityChange(); });
            Edit("edCreepRiseDays", form, QStringLiteral("Длит. возрастания усилия:"), "lblCreepRiseTime",
                 QStringLiteral("д"));
            Edit("dtCreepRiseTime", form, QString(), nullptr, QStringLiteral("ч:мин:сек"));
            Edit("edCreepMaxValueHold", form, QStringLiteral("Максимальное усилие:"), "lblCreepMaxValueHold",
                 QStringLiteral("Н"), "lblCreepMaxValueHoldUnit");
            Edit("edCreepMaxValueHoldDays", form, QStringLiteral("Удержание макс. усилия:"), "lblCreepMaxValueHoldTime",
                 QStringLiteral("д"));
            Edit("dtCreepMaxValueHoldTime", form, QString(), nullptr, QStringLiteral("ч:мин:сек"));
            Edit("edCreepValueDev", form, QStringLiteral("Отклонение усилия:"), "lblCreepValueDev", QStringLiteral("%"));
            Combo("cbCreepMaxSpeed", form, QStringLiteral("Максимальная скорость:"), true, {}, nullptr, nullptr,
                  QStringLiteral("мм/мин"));
            Check("cbCreepHoldAlways", form, QStringLiteral("Поддерживать постоянно"));
            store_.SetVisible("cbCreepHoldAlways", false);
            for (const char* time : {"dtCreepRiseTime", "dtCreepMaxValueHoldTime"})
                static_cast<QLineEdit*>(widgets_[time])->setInputMask(QStringLiteral("99:99:99"));
            // Whole days, at most 999 of them.
            for (const char* days : {"edCreepRiseDays", "edCreepMaxValueHoldDays"})
                static_cast<QLineEdit*>(widgets_[days])->setInputMask(QStringLiteral("999"));
            // What the sheet holds until a creep record is first shown.
            const struct {
                const char* control;
                const char* text;
            } creepDefaults[] = {{"edCreepRiseDays", "0"},         {"dtCreepRiseTime", "00:01:00"},
                                 {"edCreepMaxValueHold", "1000"},  {"edCreepMaxValueHoldDays", "0"},
                                 {"dtCreepMaxValueHoldTime", "00:10:00"}, {"edCreepValueDev", "1"},
                                 {"cbCreepMaxSpeed", "1"}};
            for (const auto& row : creepDefaults)
                if (!store_.Has(row.control))
                    store_.SetText(row.control, row.text);
            sheet->setLayout(new QVBoxLayout);
            sheet->layout()->addWidget(Group("gbCreepParams", QStringLiteral("Параметры поддержания усилия"), form));
        } else {
            BuildProcedureSheet(sheet);
        }
        pages->addTab(sheet, QString::fromUtf8(procedure.caption));
        Register(sheet);
    }
    pages->addTab(BuildSpecimenPage(), QStringLiteral("Параметры образца"));
    pages->addTab(BuildDescrPage(), QStringLiteral("Описание"));
    pages->addTab(BuildEndConditionsPage(), QStringLiteral("Условия завершения испытания"));
    for (int i = 0; i < pages->count(); ++i)
        Register(pages->widget(i));
    store_.SetListener(this);
    ShowAll();
}

QTabWidget* ParamPagesWidget::Pages(const char* name)
{
    auto* pages = new QTabWidget;
    pages->setObjectName(name);
    Register(pages);
    QObject::connect(pages, &QTabWidget::currentChanged, [this, pages, name](int) {
        if (!applying_ && pages->currentWidget())
            store_.SetActivePageFromView(name, pages->currentWidget()->objectName().toStdString());
    });
    return pages;
}

void ParamPagesWidget::Register(QWidget* widget) { widgets_[widget->objectName().toStdString()] = widget; }

QLineEdit* ParamPagesWidget::NewEdit(const char* name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    Register(edit);
    QObject::connect(edit, &QLineEdit::textEdited,
                     [this, name = std::string(name)](const QString& value) { store_.SetTextFromView(name, value.toStdString()); });
    return edit;
}

QWidget* ParamPagesWidget::WithUnit(QWidget* field, const QString& unit, const char* unitName)
{
    if (unit.isEmpty() && !unitName)
        return field;
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(field, 1);
    auto* label = new QLabel(unit);
    if (unitName) {
        label->setObjectName(unitName);
        Register(label);
    }
    layout->addWidget(label);
    return row;
}

QWidget* ParamPagesWidget::Edit(const char* name, QFormLayout* form, const QString& caption, const char* label,
                                const QString& unit, const char* unitName)
{
    auto* text = new QLabel(caption);
    if (label) {
        text->setObjectName(label);
        Register(text);
    }
    QLineEdit* edit = NewEdit(name);
    form->addRow(text, WithUnit(edit, unit, unitName));
    return edit;
}

QComboBox* ParamPagesWidget::NewCombo(const char* name, bool editable, const QStringList& items,
                                      std::function<void()> handler)
{
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    combo->setEditable(editable);
    if (editable)
        combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(20);
    if (!items.isEmpty() && store_.Get(name).Items.Count() == 0) {
        StringList list;
        for (const QString& item : items)
            list.Add(item.toStdString());
        const std::string text = store_.Text(name);
        store_.SetItems(name, list);
        store_.SetText(name, text);
    }
    Register(combo);
    QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), [this, combo, name = std::string(name), handler](int index) {
        store_.SetItemIndexFromView(name, index, combo->currentText().toStdString());
        if (handler)
            run_(handler);
    });
    if (editable) {
        QObject::connect(combo, &QComboBox::editTextChanged, [this, combo, name = std::string(name)](const QString& value) {
            if (applying_)
                return;
            const int index = combo->findText(value) == combo->currentIndex() ? combo->currentIndex() : -1;
            store_.SetItemIndexFromView(name, index, value.toStdString());
        });
    }
    return combo;
}

QWidget* ParamPagesWidget::Combo(const char* name, QFormLayout* form, const QString& caption, bool editable,
                           const QStringList& items, std::function<void()> handler, const char* label,
                           const QString& unit)
{
    QComboBox* combo = NewCombo(name, editable, items, std::move(handler));
    auto* text = new QLabel(caption);
    if (label) {
        text->setObjectName(label);
        Register(text);
    }
    form->addRow(text, WithUnit(combo, unit));
    return combo;
}

QWidget* ParamPagesWidget::Check(const char* name, QFormLayout* form, const QString& caption, std::function<void()> handler,
                           QWidget* field)
{
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    if (field)
        form->addRow(box, field);
    else
        form->addRow(box);
    Register(box);
    QObject::connect(box, &QCheckBox::clicked, [this, name, handler](bool checked) {
        store_.SetCheckedFromView(name, checked);
        if (handler)
            run_(handler);
    });
    return box;
}

QWidget* ParamPagesWidget::BuildTestPage()
{
    auto* page = new QWidget;
    page->setObjectName("tsTestParams");
    auto* layout = new QVBoxLayout(page);
    auto* top = new QFormLayout;
    Combo("cmTest", top, QStringLiteral("Вид испытания:"), false, {}, [this] { logic_.cmTestChange(); });
    layout->addLayout(top);

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* prelim = new QFormLayout;
    Edit("edBeforePower", prelim, QStringLiteral("Усилие:"), nullptr, QStringLiteral("Н"));
    Combo("cmBeforeSpeed", prelim, QStringLiteral("Начальная скорость:"), true, {}, nullptr, nullptr,
          QStringLiteral("мм/мин"));
    Check("chBeforeStop", prelim, QStringLiteral("Останов"), [this] { logic_.chBeforeStopClick(); });
    left->addWidget(Group("gbPrelimParams", QStringLiteral("Предварительные параметры"), prelim));
    auto* back = new QFormLayout;
    Combo("cmBackPowerSpeed", back, QStringLiteral("Скорость разгружения:"), true, {}, nullptr, nullptr,
          QStringLiteral("мм/мин"));
    Edit("edBackPowerLim", back, QStringLiteral("Предел разгружения:"), nullptr, QStringLiteral("%"));
    Check("chAutoBack", back, QStringLiteral("Автоматический возврат"));
    left->addWidget(Group("gbReturnParams", QStringLiteral("Параметры возврата"), back));
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    auto* machine = new QFormLayout;
    Edit("edSpeedRange", machine, QStringLiteral("Диапазон скоростей:"));
    Edit("edForceSensor", machine, QStringLiteral("Датчик силы:"));
    Edit("edStrainMeasMode", machine, QStringLiteral("Измерение деформации:"));
    Edit("edStrainSensor", machine, QStringLiteral("Датчик  деформации:"), "lblStrainSensor");
    Edit("edZone", machine, QStringLiteral("Рабочая зона:"));
    for (const char* name : {"edSpeedRange", "edForceSensor", "edStrainMeasMode", "edStrainSensor", "edZone"}) {
        auto* edit = static_cast<QLineEdit*>(widgets_[name]);
        edit->setReadOnly(true);
        edit->setBackgroundRole(QPalette::Button);
    }
    auto* machineSetup = new QPushButton(QStringLiteral("Конфигурация машины…"));
    machineSetup->setObjectName("btMachineConfigSetup");
    QObject::connect(machineSetup, &QPushButton::clicked, [this] { run_([this] { logic_.btMachineConfigSetupClick(); }); });
    machine->addRow(machineSetup);
    right->addWidget(Group("gbMachineConfigInfo", QStringLiteral("Конфигурация машины"), machine));
    auto* main = new QFormLayout;
    Combo("cbSavePeriod", main, QStringLiteral("Период записи:"), true, {"100", "200", "500", "1000"}, nullptr, nullptr,
          QStringLiteral("мс"));
    Combo("cbTestScheme", main, QStringLiteral("Схема испытания:"), false, {}, [this] { logic_.cbTestSchemeChange(); });
    Combo("cmWorkSpeed", main, QStringLiteral("Рабочая скорость:"), true, {}, nullptr, nullptr,
          QStringLiteral("мм/мин"));
    Check("cbReversor", main, QStringLiteral("Реверсор"));
    QWidget* grDist = Edit("edGrDist", main, QStringLiteral("Зажимная длина:"), nullptr, QStringLiteral("мм"));
    // Positioning to the grip length typed here.
    auto* grDistPos = new QPushButton(QStringLiteral("Пуск"));
    grDistPos->setObjectName("btGrDistPos2");
    grDistPos->setToolTip(QStringLiteral("Позиционирование до заданной зажимной длины"));
    QObject::connect(grDistPos, &QPushButton::clicked, [this] { run_([this] { logic_.btGrDistPos2Click(); }); });
    grDist->parentWidget()->layout()->addWidget(grDistPos);
    right->addWidget(Group("gbMainTestParams", QStringLiteral("Параметры испытания"), main));
    right->addStretch(1);
    columns->addLayout(left);
    columns->addLayout(right);
    layout->addLayout(columns);
    return page;
}

QWidget* ParamPagesWidget::BuildSpecimenPage()
{
    auto* page = new QWidget;
    page->setObjectName("tsSpecimenParams");
    auto* layout = new QHBoxLayout(page);
    auto* descr = new QFormLayout;
    Edit("edSpecimenNum", descr, QStringLiteral("Номер образца:"));
    Edit("edSeriesNum", descr, QStringLiteral("Номер серии:"));
    Combo("cbSpecimenTitle", descr, QStringLiteral("Наим. продукции:"), true, {});
    Combo("cbMaterial", descr, QStringLiteral("Материал:"), true, {});
    Edit("edSpecimenMark", descr, QStringLiteral("Маркировка:"));
    Combo("cbMaterialMark", descr, QStringLiteral("Марка материала:"), true, {});
    Combo("cbSpecimenTypeDescr", descr, QStringLiteral("Тип образца:"), true, {});
    Edit("edProdDate", descr, QStringLiteral("Дата изготовления:"));
    Combo("cbSpecimenDir", descr, QStringLiteral("Направление:"), false, {});
    Combo("cbSpecimenPos", descr, QStringLiteral("Положение:"), false, {});
    Check("cbSpecimenNumInc", descr, QStringLiteral("Инкрементировать номер образца"));
    layout->addWidget(Group("gbSpecimenDescr", QStringLiteral("Описание образца"), descr));
    auto* dim = new QVBoxLayout;
    dim->addWidget(BuildDimSheets());
    dim->addStretch(1);
    layout->addWidget(Group("gbSpecimenDim", QStringLiteral("Начальные размеры образца"), dim), 1);
    return page;
}

QWidget* ParamPagesWidget::BuildDimSheets()
{
    QTabWidget* sheets = Pages("pcSpecimenDim");
    sheets->tabBar()->hide();
    for (const SpecimenDimSheet& sheet : SpecimenDimSheets()) {
        auto* page = new QWidget;
        page->setObjectName(sheet.Sheet);
        auto* form = new QFormLayout(page);
        if (const SpecimenDimChoice* choice = sheet.Choice) {
            QStringList items;
            for (const std::string& item : choice->Items)
                items << Q(item);
            const std::string combo = choice->Combo;
            Combo(choice->Combo, form, Caption(choice->ComboLabelCaption), false, items,
                  [this, combo] { logic_.SpecimenChoiceChange(combo); });
        }
        for (const SpecimenDimRow& row : sheet.Rows)
            Edit(row.Edit, form, Caption(row.Caption), row.Label);
        if (const SpecimenDimChoice* choice = sheet.Choice) {
            if (choice->Edit1)
                Edit(choice->Edit1, form, QString(), choice->Label1);
            if (choice->Edit2)
                Edit(choice->Edit2, form, QString(), choice->Label2);
            if (choice->InfoLabel) {
                auto* info = new QLabel(Caption(choice->InfoCaption));
                info->setObjectName(choice->InfoLabel);
                form->addRow(info);
                Register(info);
            }
        }
        sheets->addTab(page, Q(sheet.Sheet));
        Register(page);
    }
    return sheets;
}

QWidget* ParamPagesWidget::BuildDescrPage()
{
    auto* page = new QWidget;
    page->setObjectName("tsDescr");
    auto* form = new QFormLayout;
    Combo("cbOperator", form, QStringLiteral("Оператор:"), true, {});
    Edit("edTemperature", form, QStringLiteral("Температура, °C:"));
    Combo("cbComment", form, QStringLiteral("Примечание:"), true, {});
    Combo("cbEnvironment", form, QStringLiteral("Среда:"), false, {});
    Edit("edMachineNum", form, QStringLiteral("Номер машины:"));
    Combo("cbEnvDescr", form, QStringLiteral("Описание среды:"), true, {});
    Combo("cbClient", form, QStringLiteral("Заказчик:"), true, {});
    Edit("edOrderNum", form, QStringLiteral("Номер заказа:"));
    Combo("cbTestName", form, QStringLiteral("Назв. испытания:"), true, {});
    Combo("cbNormDoc", form, QStringLiteral("Норм. документ:"), true, {});
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Group("gbTestDescr", QStringLiteral("Описание испытания"), form));
    layout->addStretch(1);
    return page;
}

QWidget* ParamPagesWidget::BuildEndConditionsPage()
{
    auto* page = new QWidget;
    page->setObjectName("tsTestEndConditions");
    auto* layout = new QHBoxLayout(page);
    auto* given = new QFormLayout;
    struct Limit {
        const char* box;
        const char* edit;
        const char* caption;
        const char* unit;
    };
    const Limit limits[] = {
        {"cbTestEndAtForce", "edTestEndForce", "Усилие:", "Н"},
        {"cbTestEndAtElong", "edTestEndElong", "Перемещение:", "мм"},
        {"cbTestEndAtStrain", "edTestEndStrain", "Деформация:", "мм"},
        {"cbTestEndAtTime", "edTestEndTime", "Время:", "с"},
    };
    for (const Limit& limit : limits)
        Check(limit.box, given, QString::fromUtf8(limit.caption), nullptr,
              WithUnit(NewEdit(limit.edit), QString::fromUtf8(limit.unit)));
    auto* left = new QVBoxLayout;
    left->addWidget(Group("gbEndAtGivenValue", QStringLiteral("При заданном значении"), given));
    auto* dyn = new QFormLayout;
    Combo("cbDynRecessF", dyn, QStringLiteral("Значение:"), true, {"10", "25", "50", "75", "101"}, nullptr, nullptr,
          QStringLiteral("% "));
    Combo("cbDynRecessFTime", dyn, QStringLiteral("Интервал:"), true, DropTimes, nullptr, nullptr,
          QStringLiteral("мс"));
    auto* fromMax = new QFormLayout;
    Combo("cbRecessFromMaxF", fromMax, QStringLiteral("Значение:"), true, {"10", "25", "50", "75", "95", "101"}, nullptr,
          nullptr, QStringLiteral("% "));
    Combo("cbRecessFromMaxFTime", fromMax, QStringLiteral("Выдержка:"), true, DropTimes, nullptr, nullptr,
          QStringLiteral("мс"));
    auto* recess = new QHBoxLayout;
    recess->addWidget(Group("gbDynRecessF", QStringLiteral("Динамический спад"), dyn));
    recess->addWidget(Group("gbRecessFromMaxF", QStringLiteral("Спад от максимума"), fromMax));
    left->addWidget(Group("gbRecessF", QStringLiteral("Спад усилия"), recess));
    left->addStretch(1);
    auto* cycle = new QFormLayout;
    Check("cbCycle", cycle, QStringLiteral("По значению:"));
    Combo("cbCycleQuantity", cycle, QString(), false,
          {QStringLiteral("Усилие"), QStringLiteral("Перемещение"), QStringLiteral("Деформация")},
          [this] { logic_.cbCycleQuantityChange(); });
    Edit("edNumCycles", cycle, QStringLiteral("Количество циклов:"));
    Edit("edCycleMinValue", cycle, QStringLiteral("Нижняя граница:"), nullptr, QString(), "lblCycleMinValueUnit");
    Edit("edCycleMaxValue", cycle, QStringLiteral("Верхняя граница:"), nullptr, QString(), "lblCycleMaxValueUnit");
    auto* right = new QVBoxLayout;
    right->addWidget(Group("gbCycle", QStringLiteral("Циклирование"), cycle));
    right->addStretch(1);
    layout->addLayout(left);
    layout->addLayout(right);
    return page;
}

void ParamPagesWidget::ShowAll()
{
    for (const auto& [name, widget] : widgets_)
        if (store_.Has(name))
            Apply(name);
    for (const char* pages : {"pcParams", "pcSpecimenDim"})
        ActivePageChanged(pages);
}

void ParamPagesWidget::ControlChanged(const std::string& control)
{
    if (control == "FMainKestrovaleMorvane") {
        if (QWidget* top = window())
            top->setWindowTitle(Q(store_.Get(control).Caption));
        return;
    }
    Apply(control);
}

void ParamPagesWidget::Apply(const std::string& control)
{
    const auto it = widgets_.find(control);
    if (it == widgets_.end())
        return;
    QWidget* widget = it->second;
    const ControlState& state = store_.Get(control);
    applying_ = true;
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        if (edit->text() != Q(state.Text))
            edit->setText(Q(state.Text));
        if (state.ReadOnly)
            edit->setReadOnly(true);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        QStringList items;
        for (const std::string& item : state.Items)
            items << Q(item);
        QStringList current;
        for (int i = 0; i < combo->count(); ++i)
            current << combo->itemText(i);
        if (items != current) {
            combo->clear();
            combo->addItems(items);
        }
        combo->setCurrentIndex(state.ItemIndex);
        if (combo->isEditable())
            combo->setEditText(Q(state.Text));
    } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        box->setChecked(state.Checked);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(Q(state.Caption));
    }
    widget->setEnabled(state.Enabled);
    auto* tabs = widget->parentWidget() ? qobject_cast<QTabWidget*>(widget->parentWidget()->parentWidget()) : nullptr;
    if (tabs && tabs->indexOf(widget) >= 0)
        tabs->setTabVisible(tabs->indexOf(widget), state.Visible);
    else if (widget->isHidden() == state.Visible)
        widget->setVisible(state.Visible);
    applying_ = false;
}

void ParamPagesWidget::ActivePageChanged(const std::string& pageControl)
{
    const auto it = widgets_.find(pageControl);
    auto* pages = it == widgets_.end() ? nullptr : qobject_cast<QTabWidget*>(it->second);
    if (!pages)
        return;
    const auto page = widgets_.find(store_.ActivePage(pageControl));
    if (page != widgets_.end() && pages->indexOf(page->second) >= 0) {
        applying_ = true;
        pages->setCurrentWidget(page->second);
        applying_ = false;
    }
}

void ParamPagesWidget::FocusChanged(const std::string& control)
{
    const auto it = widgets_.find(control);
    if (it != widgets_.end())
        it->second->setFocus();
}
