#pragma once

class TDebugCorrectDatFileForm;
class TDebugTangentParamsForm;
class TFSelectAnalyzer;
class TFTestChartPoints;

// What the result window's logic needs of its window beyond the control states: the modal show
// and its end. The Qt form implements it; tests use a stand-in.
class ITestResultView {
public:
    virtual ~ITestResultView() = default;
    // Shows the window modally and returns its modal result once it has closed.
    virtual int ShowModal() = 0;
    // Ends the modal show with the result.
    virtual void CloseModal(int modalResult) = 0;
    // Paints the chart again from the chart model.
    virtual void RedrawChart() {}
    // Paints the chart at once, so that its automatic axes span the curves now shown.
    virtual void RepaintChartNow() { RedrawChart(); }
    // Prints the chart, or shows it in the print preview; false when that failed.
    virtual bool PrintChart(bool preview)
    {
        (void)preview;
        return true;
    }
    // The point-list window's form; null while the program has none.
    virtual TFTestChartPoints* PointList() { return nullptr; }
    virtual bool IsPointListVisible() const { return false; }
    // The visible list comes forward, restored, its grid focused.
    virtual void RaisePointList() {}
    // The filled list is shown (restored), refreshed and placed beside this window.
    virtual void ShowPointList() {}
    virtual void HidePointList() {}
    // The list's grid and labels again from its members.
    virtual void RefreshPointList() {}
    virtual void SelectPointListPoint(int index) { (void)index; }
    // The service dialogs of the debug menu, shown modally over the form; true for OK.
    virtual bool ShowTangentParamsDialog(TDebugTangentParamsForm& form)
    {
        (void)form;
        return false;
    }
    virtual bool ShowCorrectDatFileDialog(TDebugCorrectDatFileForm& form)
    {
        (void)form;
        return false;
    }
    // Shows the analysis-program choice modally over the form; true when it closed with OK.
    virtual bool SelectAnalyzer(TFSelectAnalyzer& form)
    {
        (void)form;
        return false;
    }
};
