/*
 * Builds the crosshead position page as a tree of widgets and returns it with no parent, so the
 * caller must parent it to own it. The page has two group boxes of labelled edits with buttons,
 * then a close button at the bottom right. Each button has an object name and a tooltip, and calls
 * one handler of the logic through run, so every click passes through the window's way of running
 * handlers. Nothing here connects the edits; their object names are the only link to them.
 */
#include "qt/Position_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "main/Main_form.h"

namespace {

// A narrow edit that has only its object name. Its text is not read in this file.
QLineEdit* PositionEdit(const char* name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    // The 140 px cap keeps column 1 narrow. The stretch set on column 4 takes up the spare width
    // instead.
    edit->setMaximumWidth(140);
    return edit;
}

}

QWidget* BuildPositionPage(TFMainKestrovaleMorvane& logic, const std::function<void(const std::function<void()>&)>& run)
{
    // The helper lambda lives only until this function returns, but each connected slot lives as
    // long as its button. For that reason the slot copies run, which is only a const reference
    // parameter, and keeps logic by reference, so logic must outlive the page.
    const auto button = [&](const char* name, const QString& caption, const QString& hint,
                            void (TFMainKestrovaleMorvane::*handler)()) {
        auto* b = new QPushButton(caption);
        b->setObjectName(name);
        b->setToolTip(hint);
        // On a click, run receives a closure that calls the member handler on logic, so whatever
        // the handler throws reaches run.
        QObject::connect(b, &QPushButton::clicked, [&logic, run, handler] { run([&logic, handler] { (logic.*handler)(); }); });
        return b;
    };

    auto* page = new QWidget;
    page->setObjectName("tsPosition");
    auto* layout = new QVBoxLayout(page);

    auto* positioning = new QGroupBox(QStringLiteral("Позиционирование траверсы"));
    positioning->setObjectName("gbPositioning");
    auto* grid = new QGridLayout(positioning);
    grid->addWidget(new QLabel(QStringLiteral("Перейти к перемещению, мм:")), 0, 0);
    grid->addWidget(PositionEdit("edAbsPosition"), 0, 1);
    grid->addWidget(button("btAbsPos", QStringLiteral("Пуск"), QStringLiteral("Позиционирование до заданного перемещения"),
                           &TFMainKestrovaleMorvane::btAbsPosClick),
                    0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Перейти к зажимной длине, мм:")), 1, 0);
    grid->addWidget(PositionEdit("edGrDistPos"), 1, 1);
    grid->addWidget(button("btGrDistPos", QStringLiteral("Пуск"),
                           QStringLiteral("Позиционирование до заданной зажимной длины"),
                           &TFMainKestrovaleMorvane::btGrDistPosClick),
                    1, 2);
    // The increment row has two motion buttons: Вверх in column 2 and Вниз in column 3.
    grid->addWidget(new QLabel(QStringLiteral("Приращение перемещения, мм:")), 2, 0);
    grid->addWidget(PositionEdit("edRelPosition"), 2, 1);
    grid->addWidget(button("btPosUp", QStringLiteral("Вверх"), QStringLiteral("Движение вверх"),
                           &TFMainKestrovaleMorvane::btPosUpClick),
                    2, 2);
    grid->addWidget(button("btPosDown", QStringLiteral("Вниз"), QStringLiteral("Движение вниз"),
                           &TFMainKestrovaleMorvane::btPosDownClick),
                    2, 3);
    // Стоп sits alone in row 3, under Вверх, and calls sbStopClick.
    grid->addWidget(button("btPosStop", QStringLiteral("Стоп"), QStringLiteral("Стоп"), &TFMainKestrovaleMorvane::sbStopClick),
                    3, 2);
    // Column 4 is empty and takes all the stretch, which keeps columns 0 to 3 packed to the left.
    grid->setColumnStretch(4, 1);
    layout->addWidget(positioning);

    auto* setup = new QGroupBox(QStringLiteral("Установка значений без позиционирования"));
    setup->setObjectName("gbPositionSetup");
    auto* values = new QGridLayout(setup);
    values->addWidget(new QLabel(QStringLiteral("Перемещение, мм:")), 0, 0);
    values->addWidget(PositionEdit("edPositionSetup"), 0, 1);
    values->addWidget(button("btPositionSetup", QStringLiteral("Установить"),
                             QStringLiteral("Установить значение перемещения без позиционирования"),
                             &TFMainKestrovaleMorvane::btPositionSetupClick),
                      0, 2);
    // L=0 shares row 0 with Установить and calls bbZeroPositionClick.
    values->addWidget(button("bbZeroPosition2", QStringLiteral("L=0"), QStringLiteral("Нуль перемещения"),
                             &TFMainKestrovaleMorvane::bbZeroPositionClick),
                      0, 3);
    values->addWidget(new QLabel(QStringLiteral("Зажимная длина, мм:")), 1, 0);
    values->addWidget(PositionEdit("edGrDistVal"), 1, 1);
    values->addWidget(button("btGrDistVal", QStringLiteral("Установить"),
                             QStringLiteral("Установить значение зажимной длины без позиционирования"),
                             &TFMainKestrovaleMorvane::btGrDistValClick),
                      1, 2);
    values->setColumnStretch(4, 1);
    layout->addWidget(setup);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    // The close button has an empty tooltip.
    bottom->addWidget(button("btPositionClose", QStringLiteral("Закрыть"), QString(),
                             &TFMainKestrovaleMorvane::btPositionCloseClick));
    layout->addLayout(bottom);
    // The trailing stretch keeps both group boxes at the top when the page is taller than its
    // content.
    layout->addStretch(1);
    return page;
}
