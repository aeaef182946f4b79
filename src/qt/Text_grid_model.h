#pragma once
#include <QAbstractTableModel>

#include <functional>
#include <string>
#include <utility>

class TextGrid;

// A text grid as a table view shows it: the fixed rows become the column titles.
class TextGridModel : public QAbstractTableModel {
public:
    // The title of a column for a grid that keeps its titles apart from its cells and paints them.
    using ColumnTitleSource = std::function<std::string(int column)>;

    explicit TextGridModel(const TextGrid& grid, QObject* parent = nullptr) : QAbstractTableModel(parent), grid_(grid) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // The column titles, as shown and as one line for a screen reader.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Titles taken from the source instead of the grid's title row.
    void SetColumnTitles(ColumnTitleSource titles) { titles_ = std::move(titles); }
    // The grid's texts changed.
    void Reload();

private:
    std::string ColumnTitle(int section) const;

    const TextGrid& grid_;
    ColumnTitleSource titles_;
};
