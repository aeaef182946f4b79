#pragma once
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <chrono>
#include <functional>
#include <thread>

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
