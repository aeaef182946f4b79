#pragma once
#include <functional>
#include <memory>

class QAction;
class QMainWindow;
class QPushButton;
class SeriesResultWindow;
class TestResultDialog;
class TestResultWindowLink;
class TFMainKestrovaleMorvane;
class TFTestResult;

// The main window's way into the result window: the button bbTestResult ("Диаграмма…") with the
// "Файл" menu item miTestResult ("Диаграмма испытания...") that clicks it, and the window they
// open with its logic, linked to the main window's logic for the hand-over, and the series window
// that the result window opens.
class TestResultCommands {
public:
    // run: how the window runs a handler.
    TestResultCommands(QMainWindow& window, TFMainKestrovaleMorvane& logic,
                       std::function<void(const std::function<void()>&)> run);
    ~TestResultCommands();

    // The button, for the window to place.
    QPushButton* Button() const { return button_; }
    // The menu item "Диаграмма испытания...", which clicks the button.
    void BindMenuItem(QAction* item);

private:
    TFMainKestrovaleMorvane& logic_;
    std::unique_ptr<TFTestResult> form_;
    std::unique_ptr<TestResultDialog> dialog_;
    // The series window, made once with the result window and shown from its "Серия".
    std::unique_ptr<SeriesResultWindow> seriesWindow_;
    std::unique_ptr<TestResultWindowLink> link_;
    QPushButton* button_ = nullptr;
};
