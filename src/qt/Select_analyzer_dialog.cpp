/*
 * Offers one button per analyzer material, taken from TFSelectAnalyzer's button table. On each
 * showing the form decides which buttons are enabled, and on each click it decides whether the
 * dialog closes. Esc is swallowed, so only the close box cancels.
 */
#include "qt/Select_analyzer_dialog.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

SelectAnalyzerDialog::SelectAnalyzerDialog(QWidget* parent, TFSelectAnalyzer& form) : QDialog(parent), form_(form)
{
    setObjectName("FSelectAnalyzer");
    setWindowTitle(QStringLiteral("Выбор анализатора"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(16);
    setFont(font);
    form_.BoxOwner = MsgBoxOwner(this);
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < TFSelectAnalyzer::MaterialCount; ++i) {
        const auto material = static_cast<TFSelectAnalyzer::Material>(i);
        auto* button = new QPushButton(QString::fromUtf8(TFSelectAnalyzer::Buttons[material].Caption));
        button->setObjectName(TFSelectAnalyzer::Buttons[material].Name);
        button->setMinimumSize(260, 40);
        // Not auto-default, so Enter does not press whichever material button has the focus.
        button->setAutoDefault(false);
        layout->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, this, [this, material] {
            if (form_.MaterialClick(material))
                accept();
        });
        // Stored at the material's index so that showEvent can match the buttonEnabled entries one
        // for one.
        buttons_[material] = button;
    }
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void SelectAnalyzerDialog::showEvent(QShowEvent* event)
{
    form_.FormShow();
    for (int i = 0; i < TFSelectAnalyzer::MaterialCount; ++i)
        buttons_[i]->setEnabled(form_.buttonEnabled[i]);
    QDialog::showEvent(event);
}

void SelectAnalyzerDialog::keyPressEvent(QKeyEvent* event)
{
    // Accepting the event and returning keeps QDialog from treating Esc as reject.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
