#pragma once
#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "main/Simulator_panel.h"
#include "ui/dialogs/Corvel_simulate_form.h"

class ControlStoreBinder;
class QComboBox;
class QPushButton;
class QScrollBar;
class QTabWidget;
class QVBoxLayout;
class QWidget;

// "Корвел" (FCorvelSimulate): the simulated unit's front panel beside the main window, not
// modal. Closing it only hides it.
class CorvelSimulateDialog : public QDialog, public ISimulatorPanel {
public:
    CorvelSimulateDialog(QWidget* parent, TFMainKestrovaleMorvane& mainForm);
    ~CorvelSimulateDialog() override;

    // ISimulatorPanel.
    void Open(CorvelDebug& sim, TestConfig& config, const CorvelParams& unit) override;
    bool IsShown() const override { return isVisible(); }
    void Refresh() override;
    void RefreshPeriodic() override;

    TFCorvelSimulate& Form() { return form_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildAdcDacEncodersPage();
    QWidget* BuildStatusPage(int page);
    QWidget* BuildDiscreteInOutPage();
    QWidget* BuildTraversePage();
    QWidget* CodePanel(int k, bool encoder);
    QPushButton* Toggle(const std::string& name, const QString& caption, const std::function<void()>& click);
    // Runs a handler of the form, then shows what it changed beyond the bound controls.
    void Act(const std::function<void()>& handler);
    // Scroll bars, toggles and the status pages from the form.
    void Sync();

    TFCorvelSimulate form_;
    std::unique_ptr<ControlStoreBinder> binder_;
    QTabWidget* pages_ = nullptr;
    QComboBox* speed_ = nullptr;
    std::array<QWidget*, TFCorvelSimulate::StatusPageCount> statusPages_{};
    std::array<QScrollBar*, TFCorvelSimulate::ChannelCount> adcBars_{};
    std::array<QScrollBar*, TFCorvelSimulate::ChannelCount> encoderBars_{};
    // The push buttons that stay down, shown from the form's checked states and captions.
    std::vector<std::pair<std::string, QPushButton*>> toggles_;
    // Sync is moving the scroll bars: their change signals are the form's own positions.
    bool syncing_ = false;
};
