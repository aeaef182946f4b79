#pragma once
#include <QDialog>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "foundation/Control_state_store.h"
#include "qt/Control_page_builder.h"
#include "ui/testresult/Test_result_view.h"

class ChartPreviewDialog;
class ChartWidget;
class QAction;
class QPrinter;
class QLayout;
class QMenu;
class QMenuBar;
struct RgbImage;
class QTableView;
class TFTestResult;
class TestChartPointsWindow;
class TextGridModel;

// The window "Диаграмма испытания": its pages, the result table and the buttons, each control named
// as the logic (TFTestResult) names it and mirroring its entry of the logic's control-state store.
class TestResultDialog : public QDialog, public ITestResultView, public IControlStateListener {
public:
    TestResultDialog(TFTestResult& logic, QWidget* owner);
    ~TestResultDialog() override;

    // owner: the window it is shown over; it is not a child of it, so that the owner's controls
    // and the window's, which share names, are found apart.

    // ITestResultView.
    int ShowModal() override;
    void CloseModal(int modalResult) override;
    void RedrawChart() override;
    void RepaintChartNow() override;
    bool PrintChart(bool preview) override;
    TFTestChartPoints* PointList() override;
    bool IsPointListVisible() const override;
    void RaisePointList() override;
    void ShowPointList() override;
    void HidePointList() override;
    void RefreshPointList() override;
    void SelectPointListPoint(int index) override;
    bool ShowTangentParamsDialog(TDebugTangentParamsForm& form) override;
    bool ShowCorrectDatFileDialog(TDebugCorrectDatFileForm& form) override;
    bool SelectAnalyzer(TFSelectAnalyzer& form) override;

    void ControlChanged(const std::string& control) override;
    void ActivePageChanged(const std::string& pageControl) override;
    void FocusChanged(const std::string& control) override;

protected:
    void reject() override;
    void done(int result) override;

private:
    QWidget* BuildTestParamsPage();
    QWidget* BuildSpecimenPage();
    QWidget* BuildDimSheets();
    QWidget* BuildEndDimSheets();
    QWidget* BuildDescrPage();
    QWidget* BuildResultPage();
    QWidget* BuildChartPage();
    QWidget* BuildDescriptionPage();
    QWidget* BuildBottomPanel();
    void BuildMenu();
    void BuildReportMenuItems(QMenu* file);
    void BuildSettingsMenu(QMenu* settings);
    void BuildFileMenuItems(QMenu* file);
    void BuildReportViewItems(QMenu* view);
    void BuildMarkerViewItems(QMenu* view);
    // "Отладка": the service commands, hidden unless the logic shows the menu.
    void BuildDebugMenu(QMenuBar* bar);
    bool RenderReportPicture(RgbImage& image);
    QLayout* BuildChartControls();
    void BindChart();

    void ApplyToAction(const std::string& control);
    void ShowAll();
    // Runs a handler of the logic, reports what it throws and shows the table again.
    void Run(const std::function<void()>& handler);
    void ColumnWidthsToGrid();

    TFTestResult& logic_;
    QWidget* owner_;
    ControlStateStore& store_;
    ControlPageBuilder controls_;
    std::map<std::string, QAction*> actions_;
    TextGridModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    ChartWidget* chart_ = nullptr;
    // The point list beside the window, made when it is first opened.
    TestChartPointsWindow* points_ = nullptr;
    // Made on the first print or preview, kept with its settings.
    std::unique_ptr<QPrinter> printer_;
    // Made at the first preview and kept with its settings for the window's life.
    std::unique_ptr<ChartPreviewDialog> preview_;
};
