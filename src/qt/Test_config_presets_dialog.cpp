#include "qt/Test_config_presets_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
    QObject::connect(sgPresets_, &QTableWidget::cellClicked, this, [this](int row, int) {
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
    FillHeaderedGrid(*sgPresets_, form_.sgPresets, form_.Row);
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
