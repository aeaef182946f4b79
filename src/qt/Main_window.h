#pragma once
#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "main/Main_view.h"

class AdditionalValuesWindow;
class ModalWindowRegistrar;
class QtParamPageDialogs;
class TestResultCommands;
class TFMainKestrovaleMorvane;
class QAbstractButton;
class QComboBox;
class ControlStoreBinder;
class CorvelSimulateDialog;

// The main window: the live value groups, the main page control with the chart, the crosshead
// group and the diagnostics list, each control named as the logic names it. It forwards its
// events to the logic (TFMainKestrovaleMorvane), shows what the logic sets, and runs the logic's
// 200 ms timer.
class MainWindow : public QMainWindow, public IMainView {
public:
    MainWindow();
    ~MainWindow() override;

    // Runs the logic's create handler (configuration, work thread) and starts the timer.
    void Start();
    TFMainKestrovaleMorvane& Logic() { return *logic_; }
    QTimer& Timer() { return timer_; }

    // IMainView.
    void SetText(const std::string& control, const std::string& text) override;
    std::string GetText(const std::string& control) const override;
    void SetEnabled(const std::string& control, bool enabled) override;
    void SetChecked(const std::string& control, bool checked) override;
    void SetVisible(const std::string& control, bool visible) override;
    void SetItems(const std::string& control, const StringList& items) override;
    void SetFocus(const std::string& control) override;
    std::string GetActivePage(const std::string& pageControl) const override;
    void SetActivePage(const std::string& pageControl, const std::string& page) override;
    void AddDiagLine(const std::string& text) override;
    bool IsActive() const override;
    void RedrawChart() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    QWidget* BuildLiveValues();
    QWidget* BuildCrosshead();
    // The tool buttons beside the live values: the zeros and the position page.
    QWidget* BuildTools();
    QAbstractButton* SpeedButton(const char* name, const QString& caption, const QString& hint, int icon,
                                 std::function<void()> handler);
    QWidget* Control(const std::string& name) const;
    // Runs a handler of the logic; an exception that leaves it is shown as the error it is.
    void Guarded(const std::function<void()>& handler);

    std::unique_ptr<TFMainKestrovaleMorvane> logic_;
    // Every modal window in the logic's list of open windows; gone before the logic.
    std::unique_ptr<ModalWindowRegistrar> modalWindows_;
    std::unique_ptr<QtParamPageDialogs> dialogs_;
    std::unique_ptr<TestResultCommands> testResult_;
    // The non-modal loading-rate window, created with the window and fed while shown.
    AdditionalValuesWindow* additionalValues_ = nullptr;
    std::unique_ptr<CorvelSimulateDialog> simulatorPanel_;
    QTimer timer_;
    QComboBox* speedBox_ = nullptr;
    // The configuration pages' controls mirrored from the logic's store.
    std::unique_ptr<ControlStoreBinder> configBinder_;
    // The pressed state the logic last set, for buttons a click would otherwise toggle.
    std::map<QAbstractButton*, bool> pressed_;
};
