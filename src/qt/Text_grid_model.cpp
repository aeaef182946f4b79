/*
 * Presents a TextGrid, held by reference and never changed here, as a flat table model. The grid's
 * fixed rows are left out of the rows and supply the column titles unless a title source has been
 * set.
 */
#include "qt/Text_grid_model.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

#include "foundation/Text_grid.h"

int TextGridModel::rowCount(const QModelIndex& parent) const
{
    // max guards a grid with fewer rows than fixed rows: 1 row with FixedRows 2 gives 0, not -1.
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
    // Model row r reads grid row r + FixedRows; with one fixed row, row 0 shows grid row 1.
    return QString::fromStdString(grid_.Cell(index.column(), index.row() + grid_.FixedRows));
}

QVariant TextGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= grid_.ColCount())
        return QVariant();
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return QVariant();
    // A title keeps its lines on screen; read aloud it is one line, and a blank says nothing.
    QStringList lines = QString::fromStdString(ColumnTitle(section)).split(QRegularExpression("\r\n|\n|\r"));
    if (role == Qt::DisplayRole)
        return lines.join(QChar('\n'));
    // Example: the lines "Load, " and "  kN" are read as "Load, kN".
    for (QString& line : lines)
        line = line.simplified();
    lines.removeAll(QString());
    return lines.join(QChar(' '));
}

std::string TextGridModel::ColumnTitle(int section) const
{
    if (titles_)
        return titles_(section);
    return grid_.FixedRows > 0 ? grid_.Cell(section, 0) : std::string();
}

void TextGridModel::Reload()
{
    // An empty reset makes attached views ask for every count and cell again.
    beginResetModel();
    endResetModel();
}
