#pragma once
#include <string>
#include <vector>

#include "foundation/Num_converter.h"
#include "foundation/Str_param_slot.h"
#include "foundation/String_list.h"

// Text columns of specimen sizes, one row per test of a series, for the series table and the
// series report: owned column lists, and beside each a grid column (a list someone else owns, null
// when unbound) that CopyToGrid fills from it. The derived classes fill the rows of their kind.
class SpecimenParamsStringsBase {
public:
    virtual ~SpecimenParamsStringsBase() = default;

    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    // Binds (null: unbinds) the grid column of a column; a column out of range is ignored.
    void BindGridColumn(int column, StringList* gridColumn);
    void UnbindGridColumns();
    // Empties the owned columns.
    void ClearColumns();
    // Empties the bound grid columns.
    void ClearGridColumns();
    // The text as a new row of every owned column and/or every bound grid column.
    void AddRow(const std::string& text, bool toColumns, bool toGrid);
    void AddEmptyRow(bool toColumns, bool toGrid) { AddRow(std::string(), toColumns, toGrid); }
    // Appends every owned column to its bound grid column (emptied first when asked).
    void CopyToGrid(bool clearFirst);
    // The text of that row of that column; empty for a column or row out of range.
    std::string GetText(int column, int row) const;

protected:
    explicit SpecimenParamsStringsBase(int columnCount)
        : columns_(static_cast<std::size_t>(columnCount)), grid_(static_cast<std::size_t>(columnCount), nullptr)
    {
    }
    StringList& Column(int column) { return columns_[static_cast<std::size_t>(column)]; }
    // The text as typed with " мм" when asked, or "-" when the size is missing.
    static std::string SizeText(const ExtendedParam& size, bool withUnit);
    // An area in the format with " мм²" when asked, or "-" when there is none.
    static std::string AreaText(bool valid, long double area, const NumFormat& format, bool withUnit);
    // The eight shape columns from first on: round diameter; rectangle thickness and width; pipe
    // outer diameter and wall; ring outer and inner diameter; the section's area. The other shapes'
    // columns hold "-".
    template <class Block>
    void AddShapeColumns(int first, const Block& b, const NumFormat& areaFormat, bool withUnit)
    {
        const int shape = b.SpecimenShape;
        const auto size = [&](int ofShape, const ExtendedParam& slot) {
            return shape == ofShape ? SizeText(slot, withUnit) : std::string("-");
        };
        Column(first).Add(size(1, b.RoundShape.Diameter));
        Column(first + 1).Add(size(0, b.RectShape.Thickness));
        Column(first + 2).Add(size(0, b.RectShape.Width));
        Column(first + 3).Add(size(2, b.PipeShape.Diameter));
        Column(first + 4).Add(size(2, b.PipeShape.Thickness));
        Column(first + 5).Add(size(3, b.RingShape.DiameterOut));
        Column(first + 6).Add(size(3, b.RingShape.DiameterIn));
        const ExtendedParam& area = b.SectionShape.Area;
        Column(first + 7).Add(AreaText(shape == 4 && area.Valid, area.Value, areaFormat, withUnit));
    }

private:
    std::vector<StringList> columns_;
    std::vector<StringList*> grid_;
};
