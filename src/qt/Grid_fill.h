#pragma once

class QTableWidget;
class TextGrid;

// Shows a text grid whose first row is its header: the header row greyed and not selectable,
// the selected row marked, every column as wide as its widest text plus 20 pixels.
void FillHeaderedGrid(QTableWidget& table, const TextGrid& grid, int selectedRow);

class QTableView;

// Columns as wide as their titles and values, the last one taking what room is left: a narrow
// table scrolls sideways instead of cutting its titles.
void FitColumnsToTitles(QTableView& table);
