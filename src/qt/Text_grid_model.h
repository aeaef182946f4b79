#pragma once
#include <QAbstractTableModel>

class TextGrid;

// A text grid as a table view shows it: the fixed rows become the column titles.
class TextGridModel : public QAbstractTableModel {
public:
    explicit TextGridModel(const TextGrid& grid, QObject* parent = nullptr) : QAbstractTableModel(parent), grid_(grid) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The grid's texts changed.
    void Reload();

private:
    const TextGrid& grid_;
};
