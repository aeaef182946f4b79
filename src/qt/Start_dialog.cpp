/*
 * Builds a read-only confirmation window from StartConfirmationTexts. The table StartFields gives
 * each text's edit name, label and group index, and the text at the same position fills that edit.
 * The start button is the default and closes with accept; "Отмена" closes with reject. All labels
 * are made in a first pass to find the widest; a second pass gives every label that width and adds
 * the rows to the three group forms.
 */
#include "qt/Start_dialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <tuple>
#include <vector>

namespace {

// The edits in the order of the texts, each with its label and the group it stands in.
struct StartField {
    const char* Edit;
    const char* Label;
    int Group;
};
// Entry i shows texts[i], so the order must match the texts. Group indexes GroupCaptions: 0, 1 or
// 2.
const StartField StartFields[] = {
    {"edSpeedRange", "Диапазон скоростей:", 0},
    {"edForceSensor", "Датчик силы:", 0},
    {"edStrainMeasMode", "Измерение деформации:", 0},
    {"edStrainSensor", "Датчик  деформации:", 0},
    {"edZone", "Рабочая зона:", 0},
    {"edTest", "Вид испытания:", 1},
    {"edTestScheme", "Схема испытания:", 1},
    {"edWorkSpeed", "Рабочая скорость, мм/мин:", 1},
    {"edSavePeriod", "Период записи, мс:", 1},
    {"edSpecimenNum", "Номер образца:", 2},
    {"edSeriesNum", "Номер серии:", 2},
    {"edOperator", "Оператор:", 2},
    {"edTemperature", "Температура, °C:", 2},
};
// The build fails if the table and the texts differ in count, so every text has an edit and no
// edit reads past the texts.
static_assert(std::size(StartFields) == std::tuple_size_v<StartConfirmationTexts>);

const char* const GroupCaptions[] = {"Конфигурация машины", "Параметры испытания", "Образец"};

}  // namespace

StartDialog::StartDialog(QWidget* parent, const StartConfirmationTexts& texts) : QDialog(parent)
{
    setObjectName("FStart");
    setWindowTitle(QStringLiteral("Подтверждение начала испытания"));
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    auto* start = new QPushButton(QStringLiteral("П  У  С  К ,  F2"));
    start->setObjectName("btStart");
    // As the default button it is also pressed by Enter.
    start->setDefault(true);
    QFont large = start->font();
    large.setPointSizeF(large.pointSizeF() * 1.6);
    large.setBold(true);
    start->setFont(large);
    // Twice the line height of the enlarged font, e.g. a 16-pixel line gives a 32-pixel button;
    // Cancel copies this height so the two buttons match.
    start->setMinimumHeight(QFontMetrics(large).height() * 2);
    connect(start, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(start, 1);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"));
    cancel->setObjectName("btCancel");
    cancel->setAutoDefault(false);
    cancel->setMinimumHeight(start->minimumHeight());
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // One form layout per caption, indexed by StartField::Group.
    QFormLayout* forms[std::size(GroupCaptions)];
    for (std::size_t g = 0; g < std::size(GroupCaptions); ++g) {
        auto* group = new QGroupBox(QString::fromUtf8(GroupCaptions[g]));
        forms[g] = new QFormLayout(group);
        layout->addWidget(group);
    }
    // The labels of all three groups take the widest one's width, so that the edits line up.
    std::vector<QLabel*> labels;
    int labelWidth = 0;
    for (const StartField& field : StartFields) {
        labels.push_back(new QLabel(QString::fromUtf8(field.Label)));
        labelWidth = std::max(labelWidth, labels.back()->sizeHint().width());
    }
    for (std::size_t i = 0; i < std::size(StartFields); ++i) {
        labels[i]->setMinimumWidth(labelWidth);
        auto* edit = new QLineEdit(QString::fromStdString(texts[i]));
        edit->setObjectName(StartFields[i].Edit);
        edit->setReadOnly(true);
        edit->setMinimumWidth(260);
        QPalette face = edit->palette();
        // Base takes the Button colour, so these read-only fields look unlike editable ones.
        face.setColor(QPalette::Base, face.color(QPalette::Button));
        edit->setPalette(face);
        forms[StartFields[i].Group]->addRow(labels[i], edit);
    }
}
