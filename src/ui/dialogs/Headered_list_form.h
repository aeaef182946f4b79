#pragma once
#include <array>
#include <string>

#include "foundation/Msg_box.h"
#include "foundation/Text_grid.h"

// A list editor over a grid whose first row is its header and whose other rows are the items in
// list order: "Добавить", "Изменить" and "Удалить..." act on the selected row.
class HeaderedListForm {
public:
    virtual void btAddClick() = 0;
    virtual void btChangeClick() = 0;
    virtual void btDeleteClick() = 0;

    // The selected grid row, 1 the first item.
    int Row = 1;
    bool btChangeEnabled = false;
    bool btDeleteEnabled = false;
    std::string Focus;
    MsgBoxOwner BoxOwner;

protected:
    ~HeaderedListForm() = default;

    // Sizes grid to the header and `count` item rows (one empty row for none) with only the
    // titles in it, keeps Row on a row below the header and enables the row buttons for items.
    void StartGrid(TextGrid& grid, int count, const std::array<const char*, 4>& titles);
    // Row is one of `count` items.
    bool RowIsItem(int count) const { return count > 0 && Row >= 1 && Row <= count; }
    // Refills the grid and shows the given row (clamped into the grid).
    void ShowItemRow(int row);

private:
    virtual void FillGrid() = 0;
    virtual void ShowRow() = 0;
};
