#pragma once
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableWidget>
#include <QWidget>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

// The one application object of a test process, on Qt's offscreen platform unless the
// environment names another. It is never destroyed: at process exit Qt's own objects (the input
// devices a key event creates) are already gone and destroying it then crashes.
inline QApplication& OffscreenApp()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "test_qt";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Runs the event loop until the condition holds or the given seconds have passed.
inline bool ProcessEventsUntil(const std::function<bool()>& condition, int seconds = 20)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < limit) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// A key press sent straight to the widget, as a typed key reaches the focused control.
inline void PressKey(QWidget& widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
}

// A left click in the middle of the row's first cell, pressed and released on the grid's viewport.
inline void ClickCell(QTableWidget& grid, int row)
{
    const QPointF at = grid.visualItemRect(grid.item(row, 0)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &release);
}

// The rows of the grid's selection, in the order the selection holds them.
inline std::vector<int> SelectedRows(const QTableWidget& grid)
{
    std::vector<int> rows;
    for (const QModelIndex& index : grid.selectionModel()->selectedRows())
        rows.push_back(index.row());
    return rows;
}

// A mouse move with the buttons held, sent straight to the widget as a drag moves it.
inline void SendMouseMove(QWidget& widget, const QPoint& at, Qt::MouseButtons buttons)
{
    QMouseEvent move(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
}
