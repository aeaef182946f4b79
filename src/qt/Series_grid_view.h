#pragma once
#include <QTableView>

class TSeriesResultForm;
class TextGridModel;

// The series window's results grid (sgResults) over the logic's text grid: the header row drawn
// from the column titles, the cells in the logic's colours, one selection rectangle shared with the
// logic, the sizes of the logic's grid.
class SeriesGridView : public QTableView {
public:
    explicit SeriesGridView(TSeriesResultForm& logic, QWidget* parent = nullptr);

    // The grid's texts, sizes and the logic's selection shown again.
    void Refresh();
    // The first column as it stays in place while the grid scrolls sideways; hidden when the
    // grid has no fixed column.
    QTableView* FrozenColumn() const { return frozen_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildFrozenColumn();
    void UpdateFrozenColumn();
    void PlaceFrozenColumn();
    // The logic's selection; scroll brings its first cell into view.
    void ShowSelection(bool scroll);
    void TakeSelection();

    TSeriesResultForm& logic_;
    TextGridModel* model_;
    QTableView* frozen_ = nullptr;
    bool applying_ = false;
};
