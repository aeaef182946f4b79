#include "qt/Test_chart_points_model.h"

#include "ui/testresult/Test_chart_points_form.h"

int TestChartPointsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : form_.RowCount();
}

int TestChartPointsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : form_.ColCount();
}

QVariant TestChartPointsModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return QString::fromStdString(form_.CellText(index.column(), index.row()));
}

void TestChartPointsModel::Reset()
{
    beginResetModel();
    endResetModel();
}
