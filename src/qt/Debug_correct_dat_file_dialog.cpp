/*
 * Builds the "Исправление dat-файла" dialog over a form its caller keeps. Each line edit writes
 * its text back into its string member of the form on every change, so the form always holds what
 * the edits show. "Исправить dat-файл" asks the form's btCorrectClick and closes with Accept only
 * when that returns true. "Отмена" rejects. On each showing the window is centred on its screen.
 */
#include "qt/Debug_correct_dat_file_dialog.h"

#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

DebugCorrectDatFileDialog::DebugCorrectDatFileDialog(QWidget* parent, TDebugCorrectDatFileForm& form)
    : QDialog(parent), form_(form)
{
    setObjectName("DebugCorrectDatFileForm");
    setWindowTitle(QStringLiteral("Исправление dat-файла"));
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    // Each row pairs an object name and caption with a pointer to one of the form's string
    // members, so one loop builds, fills and wires all four edits.
    const struct {
        const char* name;
        const char* caption;
        std::string TDebugCorrectDatFileForm::*text;
    } rows[] = {{"edForceK", "Коэф. силы:", &TDebugCorrectDatFileForm::edForceK},
                {"edForceAdd", "Сила +", &TDebugCorrectDatFileForm::edForceAdd},
                {"edElongK", "Коэф. перемещения:", &TDebugCorrectDatFileForm::edElongK},
                {"edStrainK", "Коэф. деформации:", &TDebugCorrectDatFileForm::edStrainK}};
    for (const auto& row : rows) {
        auto* edit = new QLineEdit(QString::fromStdString(form_.*row.text));
        edit->setObjectName(row.name);
        fields->addRow(QString::fromUtf8(row.caption), edit);
        // The member pointer is copied into the lambda by value because row refers into a local
        // array that is gone once the constructor returns.
        const auto text = row.text;
        QObject::connect(edit, &QLineEdit::textChanged, this,
                         [this, text](const QString& value) { form_.*text = value.toStdString(); });
    }
    layout->addLayout(fields);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* correct = new QPushButton(QStringLiteral("Исправить dat-файл"));
    correct->setObjectName("btCorrect");
    // With auto-default off on both buttons, neither becomes the default, so Enter in an edit
    // presses nothing.
    correct->setAutoDefault(false);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"));
    cancel->setObjectName("btCancel");
    cancel->setAutoDefault(false);
    buttons->addWidget(correct);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // The dialog takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // When btCorrectClick returns false the dialog stays open with the typed texts kept.
    QObject::connect(correct, &QPushButton::clicked, this, [this] {
        if (form_.btCorrectClick())
            accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void DebugCorrectDatFileDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // screen() can be null before the window is placed, so the primary screen stands in; with
    // neither, the window system's position is left as it is.
    QScreen* shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (shown == nullptr)
        return;
    QRect frame = frameGeometry();
    // The frame rectangle, title bar included, is centred on the screen's available area.
    frame.moveCenter(shown->availableGeometry().center());
    move(frame.topLeft());
}
