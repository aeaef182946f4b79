/*
 * Builds the summary chart settings dialog around a TSeriesResultChartConfigForm that it owns,
 * whose Controls store holds each control's state. The binder ties the colour list, the switches
 * and the position combo to that store by object name. Every button handler calls into the form
 * and then ShowControls, which pushes the store back to the widgets, paints a colour swatch per
 * list row and enables the colour buttons. The form picks colours through a callback that opens
 * QColorDialog. "Сохранить" calls btSaveClick and closes; "Отмена" only rejects.
 */
#include "qt/Series_result_chart_config_dialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// ShowControls looks these buttons up by object name, so each entry must match a name given to
// AddButton below.
const char* const kColorButtons[] = {"btAddColor", "btChangeColor", "btDelColor", "btUpColor", "btDownColor"};

// 0x00BBGGRR to a Qt colour and back.
QColor ToQColor(uint32_t color)
{
    // Red sits in the low byte: 0x00336699 gives red 0x99, green 0x66, blue 0x33; the top byte is
    // ignored.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

uint32_t FromQColor(const QColor& color)
{
    // The inverse of ToQColor; alpha is dropped, so QColor(0x99, 0x66, 0x33) gives 0x00336699.
    return static_cast<uint32_t>(color.red()) | (static_cast<uint32_t>(color.green()) << 8) |
           (static_cast<uint32_t>(color.blue()) << 16);
}

}  // namespace

SeriesResultChartConfigDialog::SeriesResultChartConfigDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("SeriesResultChartConfigForm");
    setWindowTitle(QStringLiteral("Настройка сводной диаграммы"));
    // The form passes the colour to start from; a cancelled picker returns an invalid colour, so
    // the form gets false and its colour stays as it was.
    form_.ColorDialog1 = [this](uint32_t& color) {
        const QColor chosen = QColorDialog::getColor(ToQColor(color), this);
        if (!chosen.isValid())
            return false;
        color = FromQColor(chosen);
        return true;
    };
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* colors = new QGroupBox(QStringLiteral("Цвета графиков"));
    colors->setObjectName("gbColors");
    auto* colorsLayout = new QHBoxLayout(colors);
    auto* list = new QListWidget;
    // A click lets the form react to the new row first, then the redraw brings the button states
    // in line with it.
    binder_.Bind(list, "lbColors", [this] {
        form_.lbColorsClick();
        ShowControls();
    });
    colorsLayout->addWidget(list, 1);
    auto* colorButtons = new QVBoxLayout;
    AddButton(colorButtons, "btAddColor", "Добавить...", &TSeriesResultChartConfigForm::btAddColorClick);
    AddButton(colorButtons, "btChangeColor", "Изменить...", &TSeriesResultChartConfigForm::btChangeColorClick);
    AddButton(colorButtons, "btDelColor", "Удалить", &TSeriesResultChartConfigForm::btDelColorClick);
    AddButton(colorButtons, "btUpColor", "Выше", &TSeriesResultChartConfigForm::btUpColorClick);
    AddButton(colorButtons, "btDownColor", "Ниже", &TSeriesResultChartConfigForm::btDownColorClick);
    auto* black = new QCheckBox(QStringLiteral("Все черные"));
    binder_.Bind(black, "cbAllColorsBlack");
    colorButtons->addWidget(black);
    colorButtons->addStretch(1);
    colorsLayout->addLayout(colorButtons);
    top->addWidget(colors, 1);

    auto* names = new QGroupBox(QStringLiteral("Название графика для печати"));
    names->setObjectName("gbChartName");
    auto* namesLayout = new QVBoxLayout(names);
    // The first of each pair is the object name the binder uses to find the switch's state in the
    // store; the caption is UTF-8 and converted with fromUtf8.
    const std::pair<const char*, const char*> boxes[] = {
        {"cbName", "Имя файла"},           {"cbSpecimenNum", "Номер образца"},
        {"cbSeriesNum", "Номер серии"},    {"cbSpecimenMark", "Маркировка образца"},
        {"cbMaterial", "Материал"},        {"cbMaterialMark", "Марка материала"},
        {"cbSpecimenTitle", "Наименование продукции"}, {"cbSpecimenDir", "Направление образца"},
        {"cbMachineNum", "Номер машины"},  {"cbWorkSpeed", "Рабочая скорость"},
        {"cbTemperature", "Температура"},  {"cbEnvironment", "Среда"},
        {"cbEnvDescr", "Описание среды"},  {"cbComment", "Примечание"}};
    for (const auto& [name, caption] : boxes) {
        auto* box = new QCheckBox(QString::fromUtf8(caption));
        binder_.Bind(box, name);
        namesLayout->addWidget(box);
    }
    auto* position = new QHBoxLayout;
    position->addWidget(new QLabel(QStringLiteral("Положение:")));
    auto* place = new QComboBox;
    binder_.Bind(place, "cbChartNamePosition");
    position->addWidget(place, 1);
    namesLayout->addLayout(position);
    top->addWidget(names);
    layout->addLayout(top);

    auto* buttons = new QHBoxLayout;
    auto* defaults = new QPushButton(QStringLiteral("По умолчанию"));
    defaults->setObjectName("btDefault");
    buttons->addWidget(defaults);
    buttons->addStretch(1);
    auto* save = new QPushButton(QStringLiteral("Сохранить"));
    save->setObjectName("btSave");
    auto* cancel = new QPushButton(QStringLiteral("Отмена"));
    cancel->setObjectName("btCancel");
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    QObject::connect(defaults, &QPushButton::clicked, this, [this] {
        form_.btDefaultClick();
        ShowControls();
    });
    QObject::connect(save, &QPushButton::clicked, this, [this] {
        // The dialog closes after btSaveClick in every case.
        form_.btSaveClick();
        accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(534, 478);
}

void SeriesResultChartConfigDialog::AddButton(QLayout* layout, const char* name, const char* caption,
                                              void (TSeriesResultChartConfigForm::*handler)())
{
    auto* button = new QPushButton(QString::fromUtf8(caption));
    button->setObjectName(name);
    // The pointer to member is captured by value and called on form_; ShowControls follows so list
    // rows and button states show what the handler changed.
    QObject::connect(button, &QPushButton::clicked, this, [this, handler] {
        (form_.*handler)();
        ShowControls();
    });
    layout->addWidget(button);
}

void SeriesResultChartConfigDialog::ShowControls()
{
    // ApplyAll runs first so the list holds its current rows before icons are set; row i takes
    // colour i, so rows and Config.Colors stay in the same order.
    binder_.ApplyAll();
    auto* list = findChild<QListWidget*>("lbColors");
    for (int i = 0; i < list->count(); ++i) {
        QPixmap swatch(48, 20);
        swatch.fill(ToQColor(form_.Config.Colors.Get(i)));
        list->item(i)->setIcon(QIcon(swatch));
    }
    // Only the buttons in kColorButtons take their enabled state from the form here; the binder
    // covers the other controls.
    for (const char* name : kColorButtons)
        findChild<QPushButton*>(name)->setEnabled(form_.Controls.Enabled(name));
}

void SeriesResultChartConfigDialog::showEvent(QShowEvent* event)
{
    // FormShow prepares the form for this opening before ShowControls copies it to the widgets.
    form_.FormShow();
    ShowControls();
    QDialog::showEvent(event);
}
