#pragma once
#include <QFontMetrics>
#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "foundation/Control_state_store.h"
#include "foundation/Text_measurer.h"
#include "qt/Control_page_builder.h"
#include "ui/seriesresult/Series_result_view.h"

class ChartPreviewDialog;
class ChartWidget;
class QAction;
class QComboBox;
class QListWidget;
class QPrinter;
class QMenu;
class QTabWidget;
class QToolBar;
class SeriesGridView;
class TSeriesResultForm;

// Texts measured in a widget's font.
class FontTextMeasurer final : public ITextMeasurer {
public:
    explicit FontTextMeasurer(const QFont& font) : metrics_(font) {}
    int TextWidth(const std::string& text) const override;
    int TextHeight(const std::string& text) const override;

private:
    QFontMetrics metrics_;
};

// The window "Серия испытаний": tool bar, menus, the results grid and the description tabs, each
// control named as the logic (TSeriesResultForm) names it and mirroring its entry of the logic's
// control-state store. It is a window of its own beside the result window, which it stays in front
// of and which does not block it while that runs modally.
class SeriesResultWindow : public QMainWindow, public ISeriesResultView, public IControlStateListener {
public:
    // owner: the result window; not a parent, so that the two windows' controls, which share
    // names, are found apart.
    SeriesResultWindow(TSeriesResultForm& logic, QWidget* owner);
    ~SeriesResultWindow() override;

    // ISeriesResultView.
    void ShowWindow() override;
    void HideWindow() override;
    bool IsWindowVisible() const override;
    bool IsWindowMinimized() const override;
    void RestoreWindow() override;
    void RepaintGrid() override;
    void RedrawChart() override;
    bool PrintChart(bool preview) override;
    bool RenderChartPicture(RgbImage& image, int width, int height) override;
    bool ShowChartConfig(TSeriesResultChartConfigForm& form) override;
    bool EditUnits(TestResultUnits& units) override;
    void ShowTestResultWindow() override;
    void RestoreTestResultWindow() override;

    void ControlChanged(const std::string& control) override;
    void ActivePageChanged(const std::string& pageControl) override;
    void FocusChanged(const std::string& control) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildMenus();
    void BuildToolBar();
    QWidget* BuildResultsPage();
    // "Сводная диаграмма": the view choice, the list of tests, "Настройка..." and the chart.
    QWidget* BuildChartPage();
    void ShowTestList();
    QWidget* BuildSeriesDescrPage();
    QWidget* BuildSpecimenDescrPage();
    QAction* AddItem(QMenu* menu, const char* name, const char* caption, void (TSeriesResultForm::*handler)() = nullptr,
                     bool checkable = false);
    // A description box takes no more characters than the series file keeps of it.
    void LimitLength(QComboBox* box, const char* name);
    void ApplyToAction(QAction* action, const std::string& control);
    void ShowAll();
    // Runs a handler of the logic and reports what it throws.
    void Run(const std::function<void()>& handler);

    TSeriesResultForm& logic_;
    QWidget* owner_;
    ControlStateStore& store_;
    ControlPageBuilder controls_;
    FontTextMeasurer measurer_;
    std::map<std::string, QAction*> actions_;
    std::map<QAction*, QAction*> separatorBefore_;
    QTabWidget* pages_ = nullptr;
    SeriesGridView* grid_ = nullptr;
    ChartWidget* chart_ = nullptr;
    QListWidget* testList_ = nullptr;
    QWidget* testPanel_ = nullptr;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<ChartPreviewDialog> preview_;
};
