#pragma once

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
    // Prints the chart, or shows it in the print preview; false when that failed.
    virtual bool PrintChart(bool preview)
    {
        (void)preview;
        return true;
    }
};
