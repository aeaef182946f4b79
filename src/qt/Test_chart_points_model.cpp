/*
 * Presents the form's text grid to a Qt view without copying it. Row and column counts and cell
 * texts are read from the form at every request, so the model holds no data. Because nothing is
 * cached, views keep showing stale sizes after the form changes until Reset is called.
 */
#include "qt/Test_chart_points_model.h"

#include "ui/testresult/Test_chart_points_form.h"

int TestChartPointsModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has rows, and child indexes report none.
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
    // CellText takes the column first and the row second, the reverse of QModelIndex's order.
    return QString::fromStdString(form_.CellText(index.column(), index.row()));
}

QVariant TestChartPointsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The header joins the form's first two rows. For example, column 2 shows CellText(2, 0), a
    // line break, then CellText(2, 1).
    return QString::fromStdString(form_.CellText(section, 0) + "\n" + form_.CellText(section, 1));
}

void TestChartPointsModel::Reset()
{
    beginResetModel();
    endResetModel();
}
