#pragma once
#include <QAbstractTableModel>

class TFTestChartPoints;

// The point list's grid: rows and cells asked of the form only for what the view shows. The form's
// two title rows are also the view's header, which stays in place while the points scroll.
class TestChartPointsModel : public QAbstractTableModel {
public:
    explicit TestChartPointsModel(const TFTestChartPoints& form) : form_(form) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // After the form's Refresh: the grid's size and texts anew.
    void Reset();

private:
    const TFTestChartPoints& form_;
};
