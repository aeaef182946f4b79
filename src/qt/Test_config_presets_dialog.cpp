/*
 * Shows a TFTestConfigPresets form that its owner keeps, on top of a HeaderedListDialog that
 * provides the grid named sgPresets. Values are copied between form and widgets by hand. Refresh
 * writes the form's grid, fields and focus into the window, and ReadFields copies the widgets back
 * into the form. The test list is filled once, when the dialog is built. The force sensor and zone
 * lists are filled again at every showing, after FormShow. The window has a fixed size, so
 * FitColumns squeezes the grid's columns to fit it.
 */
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

#include "qt/Dialog_controls.h"

namespace {

// Columns as wide as their texts would run past the fixed window: they share its width in
// proportion instead, room kept for the vertical scroll bar.
void FitColumns(QTableWidget& table)
{
    // The width left for columns is the table width minus both frame edges and a vertical scroll
    // bar. For example, a table 400 wide with a frame of 1 and a scroll bar of 16 leaves 382.
    const int room = table.width() - 2 * table.frameWidth() - table.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    int total = 0;
    for (int col = 0; col < table.columnCount(); ++col)
        total += table.columnWidth(col);
    // Nothing changes when the columns already fit, or when the table has no usable width yet.
    // With no columns, the total is 0 and the function returns here too.
    if (total <= room || room <= 0)
        return;
    // Each column but the last gets its share of room, rounded down. For example, with room 382
    // and columns 200, 200 and 100 (total 500), the first two become 152 each.
    int left = room;
    for (int col = 0; col + 1 < table.columnCount(); ++col) {
        const int width = table.columnWidth(col) * room / total;
        table.setColumnWidth(col, width);
        left -= width;
    }
    // The last column takes whatever is left, which absorbs the rounding. In the example above it
    // gets 382 - 304 = 78, not 76.
    table.setColumnWidth(table.columnCount() - 1, left);
}

// Clears the combo first, so refilling it at each showing never duplicates items.
void SetItems(QComboBox& combo, const StringList& items)
{
    combo.clear();
    for (const std::string& item : items)
        combo.addItem(QString::fromStdString(item));
}

}  // namespace

TestConfigPresetsDialog::TestConfigPresetsDialog(QWidget* parent, TFTestConfigPresets& form)
    : HeaderedListDialog(parent, form, "sgPresets"), form_(form)
{
    setObjectName("FTestConfigPresets");
    setWindowTitle(QStringLiteral("Предустановки конфигурации испытания"));
    SetTahomaFont(*this, 11);
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Предустановки конфигурации испытания"));
    group->setObjectName("gbPresets");
    auto* inner = new QVBoxLayout(group);
    inner->addWidget(new QLabel(QStringLiteral("Список предустановок:")));
    // The last column stretches to fill the grid's width, so no empty strip is left on the right.
    Grid()->horizontalHeader()->setStretchLastSection(true);
    inner->addWidget(Grid(), 1);
    auto* fields = new QFormLayout;
    edName_ = new QLineEdit;
    edName_->setObjectName("edName");
    cmTest_ = new QComboBox;
    cmTest_->setObjectName("cmTest");
    // The test types are filled once, here. The force sensor and zone lists depend on FormShow and
    // are filled in showEvent.
    SetItems(*cmTest_, form_.cmTest);
    cmPowerSensor_ = new QComboBox;
    cmPowerSensor_->setObjectName("cmPowerSensor");
    // This combo is editable, so its value travels as text (currentText / setCurrentText), not as
    // an index like the other two.
    cmPowerSensor_->setEditable(true);
    cmZone_ = new QComboBox;
    cmZone_->setObjectName("cmZone");
    fields->addRow(QStringLiteral("Имя предустановок:"), edName_);
    fields->addRow(QStringLiteral("Вид испытания:"), cmTest_);
    fields->addRow(QStringLiteral("Датчик силы:"), cmPowerSensor_);
    fields->addRow(QStringLiteral("Рабочая зона:"), cmZone_);
    inner->addLayout(EditRow(fields));
    layout->addWidget(group, 1);
    auto* bottom = new QHBoxLayout;
    QPushButton* save = AddSaveCancel(*this, *bottom);
    layout->addLayout(bottom);
    // A fixed size is the reason FitColumns has to share out the grid's width.
    setFixedSize(466, 350);
    QObject::connect(save, &QPushButton::clicked, this, &QDialog::accept);
}

void TestConfigPresetsDialog::showEvent(QShowEvent* event)
{
    // FormShow runs first, so the sensor and zone lists are current before the combos copy them
    // and Refresh picks indexes in them.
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

void TestConfigPresetsDialog::GridRowSelected(int row) { form_.sgPresetsSelectCell(row); }

void TestConfigPresetsDialog::Refresh()
{
    ShowGrid(form_.sgPresets);
    FitColumns(*Grid());
    edName_->setText(QString::fromStdString(form_.edName));
    cmTest_->setCurrentIndex(form_.cmTestIndex);
    cmPowerSensor_->setCurrentText(QString::fromStdString(form_.cmPowerSensorText));
    cmZone_->setCurrentIndex(form_.cmZoneIndex);
    // Only the widget whose name equals the form's Focus gets the focus. When none matches, the
    // focus stays where it was.
    const std::pair<const char*, QWidget*> focus[] = {
        {"edName", edName_}, {"cmTest", cmTest_}, {"cmPowerSensor", cmPowerSensor_}, {"cmZone", cmZone_}};
    for (const auto& [name, widget] : focus)
        if (form_.Focus == name)
            widget->setFocus();
}
