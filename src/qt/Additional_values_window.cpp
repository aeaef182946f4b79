/*
 * Shows the loading rates in a small non-modal window. Text from the program goes through the
 * window's setters into TAdditionalValuesForm, and Refresh copies the form's two label strings
 * into the labels. The window is centred on its screen the first time it is shown; later showings
 * leave it where it is, un-minimise it and raise it.
 */
#include "qt/Additional_values_window.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// 27-pixel right-aligned type so the rate reads from a distance.
QLabel* RateLabel(const char* name)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(27);
    label->setFont(font);
    return label;
}

// Fixed width, so a changing value does not resize the box.
QGroupBox* RateGroup(const char* name, QLabel* label, int width)
{
    auto* group = new QGroupBox(QStringLiteral("Скорость нагружения"));
    group->setObjectName(name);
    group->setFixedWidth(width);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(6, 0, 6, 2);
    layout->addWidget(label);
    return group;
}

}  // namespace

// No maximise button: the flags list only title, system menu, minimise and close.
AdditionalValuesWindow::AdditionalValuesWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName("AdditionalValuesForm");
    setWindowTitle(QStringLiteral("Дополнительные величины"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(16);
    setFont(font);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 4);
    lblForceRate_ = RateLabel("lblForceRate");
    lblStressRate_ = RateLabel("lblStressRate");
    layout->addWidget(RateGroup("gbForceRate", lblForceRate_, 200));
    layout->addWidget(RateGroup("gbStressRate", lblStressRate_, 240));
    // Fixed size fits both groups (200 + 240 plus margins).
    setFixedSize(460, 70);
    Refresh();
}

// Each setter updates the form, then copies both labels, so the display always matches the form.
void AdditionalValuesWindow::SetForceRateText(const std::string& text)
{
    form_.SetForceRateText(text);
    Refresh();
}

void AdditionalValuesWindow::SetStressRateText(const std::string& text)
{
    form_.SetStressRateText(text);
    Refresh();
}

void AdditionalValuesWindow::ShowRestored()
{
    // screen() can be null before the widget has a screen; placing is then retried on the next
    // call.
    if (!placed_ && screen()) {
        // Centred on the screen when first shown; afterwards where the operator left it.
        const QRect area = screen()->availableGeometry();
        // Aligns the window's centre with the area's. With area centre (960,540) and size 460x70,
        // the rect centre is (229,34), so the top-left goes to (731,506).
        move(area.center() - rect().center());
        placed_ = true;
    }
    // Clears only the minimised bit and keeps any other state, then shows and raises the window.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
}

void AdditionalValuesWindow::Refresh()
{
    lblForceRate_->setText(QString::fromStdString(form_.lblForceRate));
    lblStressRate_->setText(QString::fromStdString(form_.lblStressRate));
}
