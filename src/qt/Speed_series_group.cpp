/*
 * A group box that edits one SpeedList through a SpeedSeriesEditor. Each button copies the edit
 * text and the selected row into the editor (TakeEdit), calls the editor's handler with the list,
 * and then AfterEdit shows the editor's lines again. Clicking a line lets the editor choose the
 * text for edSpeed.
 */
#include "qt/Speed_series_group.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialogs/Speed_series_editor.h"

SpeedSeriesGroup::SpeedSeriesGroup(const QString& title, SpeedSeriesEditor& editor, SpeedList& list)
    : QGroupBox(title), editor_(editor), list_(list)
{
    setObjectName("gbSpeedList");
    editor_.BoxOwner = MsgBoxOwner(this);
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("мм/мин:")), 0, 0);
    lbSpeed_ = new QListWidget;
    lbSpeed_->setObjectName("lbSpeed");
    lbSpeed_->setMinimumHeight(160);
    layout->addWidget(lbSpeed_, 1, 0, 6, 1);
    layout->addWidget(new QLabel(QStringLiteral("Скорость, мм/мин:")), 1, 1);
    edSpeed_ = new QLineEdit;
    edSpeed_->setObjectName("edSpeed");
    // Typed input is cut off at 10 characters.
    edSpeed_->setMaxLength(10);
    layout->addWidget(edSpeed_, 2, 1);
    const struct {
        const char* name;
        const char* caption;
        void (SpeedSeriesEditor::*handler)(SpeedList&);
    } buttons[] = {{"btAdd", "Добавить", &SpeedSeriesEditor::btAddClick},
                   {"btChange", "Изменить", &SpeedSeriesEditor::btChangeClick},
                   {"btDelete", "Удалить", &SpeedSeriesEditor::btDeleteClick}};
    int row = 3;
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(b.caption));
        button->setObjectName(b.name);
        button->setAutoDefault(false);
        layout->addWidget(button, row++, 1);
        // Copied by value, because b refers to a local array that is gone when the button is
        // clicked.
        const auto handler = b.handler;
        QObject::connect(button, &QPushButton::clicked, this, [this, handler] {
            TakeEdit();
            (editor_.*handler)(list_);
            AfterEdit();
        });
    }
    layout->setRowStretch(6, 1);
    QObject::connect(lbSpeed_, &QListWidget::itemClicked, this, [this] {
        editor_.lbSpeedClick(lbSpeed_->currentRow());
        edSpeed_->setText(QString::fromStdString(editor_.edSpeed));
    });
}

void SpeedSeriesGroup::Refresh()
{
    lbSpeed_->clear();
    for (const std::string& text : editor_.lbSpeed)
        lbSpeed_->addItem(QString::fromStdString(text));
    // An editor selection of -1 leaves nothing selected.
    lbSpeed_->setCurrentRow(editor_.Selected);
    edSpeed_->setText(QString::fromStdString(editor_.edSpeed));
}

void SpeedSeriesGroup::TakeEdit()
{
    editor_.edSpeed = edSpeed_->text().toStdString();
    // currentRow is -1 when nothing is selected; that is below count, so it is kept. Any row not
    // below count also becomes -1. Example: an empty list has count 0 and currentRow -1, so
    // Selected is -1.
    editor_.Selected = lbSpeed_->currentRow() < lbSpeed_->count() ? lbSpeed_->currentRow() : -1;
}

void SpeedSeriesGroup::AfterEdit()
{
    Refresh();
    // When the editor sets a non-empty Focus, the focus goes back to edSpeed.
    if (!editor_.Focus.empty())
        edSpeed_->setFocus();
}
