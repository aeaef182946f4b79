/*
 * Lays out the diagram-scale window over a TFScale and routes its controls through a
 * ControlStoreBinder keyed on the form's control names. The constructor builds and binds the
 * controls. On each showing the form prepares its values and the binder then applies them. Save
 * closes the window only when the form accepts.
 */
#include "qt/Scale_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ScaleDialog::ScaleDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("FScale");
    setWindowTitle(QStringLiteral("Установка масштабов диаграммы"));
    form_.BoxOwner = MsgBoxOwner(this);
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Интервалы отображения по осям диаграммы"));
    auto* grid = new QGridLayout(group);
    // tight spacing: the five rows and the buttons fit the dialog's fixed size
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    grid->setContentsMargins(6, 2, 6, 2);
    grid->setVerticalSpacing(2);
    grid->addWidget(new QLabel(QStringLiteral("Минимум")), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Максимум")), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Авто")), 0, 3);
    // Each row binds three controls under derived names: for "Power" they are edPowerMin,
    // edPowerMax and cbPower, and ticking cbPower calls TFScale::cbPowerClick.
    struct Row {
        const char* label;
        const char* name;
        void (TFScale::*click)();
    };
    const Row rows[] = {{"Усилие, Н:", "Power", &TFScale::cbPowerClick},
                        {"Перемещение, мм:", "Elong", &TFScale::cbElongClick},
                        {"Деформация, мм:", "Strain", &TFScale::cbStrainClick},
                        {"Время, с:", "Time", &TFScale::cbTimeClick}};
    // Row 0 holds the column titles, so the four axes take grid rows 1 to 4.
    int line = 1;
    for (const Row& row : rows) {
        const std::string name = row.name;
        grid->addWidget(new QLabel(QString::fromUtf8(row.label)), line, 0);
        auto* min = new QLineEdit;
        auto* max = new QLineEdit;
        auto* box = new QCheckBox;
        binder_.Bind(min, "ed" + name + "Min");
        binder_.Bind(max, "ed" + name + "Max");
        binder_.Bind(box, "cb" + name, [this, click = row.click] { (form_.*click)(); });
        grid->addWidget(min, line, 1);
        grid->addWidget(max, line, 2);
        grid->addWidget(box, line, 3, Qt::AlignCenter);
        ++line;
    }
    layout->addWidget(group);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* save = new QPushButton(QStringLiteral("Сохранить"));
    save->setObjectName("btSave");
    auto* cancel = new QPushButton(QStringLiteral("Отмена"));
    cancel->setObjectName("btCancel");
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    QObject::connect(save, &QPushButton::clicked, this, [this] {
        // A refused save leaves the dialog open with the edits as they are.
        if (form_.btSaveClick())
            accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The fixed 322 by 184 size is why the margins and spacing above are kept small.
    setFixedSize(322, 184);
}

void ScaleDialog::showEvent(QShowEvent* event)
{
    form_.FormShow();
    binder_.ApplyAll();
    QDialog::showEvent(event);
}
