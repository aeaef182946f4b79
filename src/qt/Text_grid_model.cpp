#include "qt/Text_grid_model.h"

#include <algorithm>

#include "foundation/Text_grid.h"

int TextGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : std::max(0, grid_.RowCount() - grid_.FixedRows);
}

int TextGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : grid_.ColCount();
}

QVariant TextGridModel::data(const QModelIndex& index, int role) const
{
    // A text wider than its column shows whole as the tip.
    if ((role != Qt::DisplayRole && role != Qt::ToolTipRole) || !index.isValid())
        return QVariant();
    return QString::fromStdString(grid_.Cell(index.column(), index.row() + grid_.FixedRows));
}

QVariant TextGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return grid_.FixedRows > 0 ? QString::fromStdString(grid_.Cell(section, 0)) : QString();
    return QVariant();
}

void TextGridModel::Reload()
{
    beginResetModel();
    endResetModel();
}
