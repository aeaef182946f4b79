#include "qt/Test_config_presets_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "qt/Grid_fill.h"

namespace {

QPushButton* Button(const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// Columns as wide as their texts would run past the fixed window: they share its width in
// proportion instead, room kept for the vertical scroll bar.
void FitColumns(QTableWidget& table)
{
    const int room = table.width() - 2 * table.frameWidth() - table.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    int total = 0;
    for (int col = 0; col < table.columnCount(); ++col)
        total += table.columnWidth(col);
    if (total <= room || room <= 0)
        return;
    int left = room;
    for (int col = 0; col + 1 < table.columnCount(); ++col) {
        const int width = table.columnWidth(col) * room / total;
        table.setColumnWidth(col, width);
        left -= width;
    }
    table.setColumnWidth(table.columnCount() - 1, left);
}

void SetItems(QComboBox& combo, const StringList& items)
{
    combo.clear();
    for (const std::string& item : items)
        combo.addItem(QString::fromStdString(item));
}

}  // namespace

TestConfigPresetsDialog::TestConfigPresetsDialog(QWidget* parent, TFTestConfigPresets& form)
    : QDialog(parent), form_(form)
{
    setObjectName("FTestConfigPresets");
    setWindowTitle(QStringLiteral("Предустановки конфигурации испытания"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
    form_.BoxOwner = MsgBoxOwner(this);
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Предустановки конфигурации испытания"));
    group->setObjectName("gbPresets");
    auto* inner = new QVBoxLayout(group);
    inner->addWidget(new QLabel(QStringLiteral("Список предустановок:")));
    sgPresets_ = new QTableWidget(2, 4);
    sgPresets_->setObjectName("sgPresets");
    sgPresets_->horizontalHeader()->hide();
    sgPresets_->verticalHeader()->hide();
    sgPresets_->horizontalHeader()->setStretchLastSection(true);
    sgPresets_->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgPresets_->setSelectionMode(QAbstractItemView::SingleSelection);
    sgPresets_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    inner->addWidget(sgPresets_, 1);
    auto* fields = new QFormLayout;
    edName_ = new QLineEdit;
    edName_->setObjectName("edName");
    cmTest_ = new QComboBox;
    cmTest_->setObjectName("cmTest");
    SetItems(*cmTest_, form_.cmTest);
    cmPowerSensor_ = new QComboBox;
    cmPowerSensor_->setObjectName("cmPowerSensor");
    cmPowerSensor_->setEditable(true);
    cmZone_ = new QComboBox;
    cmZone_->setObjectName("cmZone");
    fields->addRow(QStringLiteral("Имя предустановок:"), edName_);
    fields->addRow(QStringLiteral("Вид испытания:"), cmTest_);
    fields->addRow(QStringLiteral("Датчик силы:"), cmPowerSensor_);
    fields->addRow(QStringLiteral("Рабочая зона:"), cmZone_);
    auto* rowButtons = new QVBoxLayout;
    const struct {
        const char* name;
        const char* caption;
        void (TFTestConfigPresets::*handler)();
    } buttons[] = {{"btAdd", "Добавить", &TFTestConfigPresets::btAddClick},
                   {"btChange", "Изменить", &TFTestConfigPresets::btChangeClick},
                   {"btDelete", "Удалить...", &TFTestConfigPresets::btDeleteClick}};
    for (const auto& b : buttons) {
        auto* button = Button(b.name, QString::fromUtf8(b.caption));
        rowButtons->addWidget(button);
        const auto handler = b.handler;
        QObject::connect(button, &QPushButton::clicked, this, [this, handler] {
            ReadFields();
            (form_.*handler)();
            Refresh();
        });
        if (handler == &TFTestConfigPresets::btChangeClick)
            btChange_ = button;
        if (handler == &TFTestConfigPresets::btDeleteClick)
            btDelete_ = button;
    }
    rowButtons->addStretch(1);
    auto* editRow = new QHBoxLayout;
    editRow->addLayout(fields, 1);
    editRow->addLayout(rowButtons);
    inner->addLayout(editRow);
    layout->addWidget(group, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    auto* save = Button("btSave", QStringLiteral("Сохранить"));
    auto* cancel = Button("btCancel", QStringLiteral("Отмена"));
    bottom->addWidget(save);
    bottom->addWidget(cancel);
    layout->addLayout(bottom);
    setFixedSize(466, 350);
    // A row reached by mouse or keys is the selected row; the grid's own refills are not.
    QObject::connect(sgPresets_, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        if (refreshing_)
            return;
        form_.sgPresetsSelectCell(row);
        Refresh();
    });
    QObject::connect(save, &QPushButton::clicked, this, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TestConfigPresetsDialog::showEvent(QShowEvent* event)
{
    form_.FormShow();
    SetItems(*cmPowerSensor_, form_.cmPowerSensor);
    SetItems(*cmZone_, form_.cmZone);
    Refresh();
    QDialog::showEvent(event);
}

void TestConfigPresetsDialog::ReadFields()
{
    form_.edName = edName_->text().toStdString();
    form_.cmTestIndex = cmTest_->currentIndex();
    form_.cmPowerSensorText = cmPowerSensor_->currentText().toStdString();
    form_.cmZoneIndex = cmZone_->currentIndex();
}

void TestConfigPresetsDialog::Refresh()
{
    refreshing_ = true;
    FillHeaderedGrid(*sgPresets_, form_.sgPresets, form_.Row);
    FitColumns(*sgPresets_);
    refreshing_ = false;
    edName_->setText(QString::fromStdString(form_.edName));
    cmTest_->setCurrentIndex(form_.cmTestIndex);
    cmPowerSensor_->setCurrentText(QString::fromStdString(form_.cmPowerSensorText));
    cmZone_->setCurrentIndex(form_.cmZoneIndex);
    btChange_->setEnabled(form_.btChangeEnabled);
    btDelete_->setEnabled(form_.btDeleteEnabled);
    const std::pair<const char*, QWidget*> focus[] = {
        {"edName", edName_}, {"cmTest", cmTest_}, {"cmPowerSensor", cmPowerSensor_}, {"cmZone", cmZone_}};
    for (const auto& [name, widget] : focus)
        if (form_.Focus == name)
            widget->setFocus();
}
