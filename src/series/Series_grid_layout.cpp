/*
 * Collects the layout records of the three test type tables into one list, finds the record for a
 * test type, and expands a record into its full column list and its report slots.
 * FindSeriesGridLayout first maps a shared test type to the type that owns its layout, then scans
 * the list that AllSeriesGridLayouts builds once on first call.
 */
#include "series/Series_grid_layout.h"

#include <array>
#include <utility>

#include "series/Series_grid_layout_tables.h"

namespace {

// Test types that show another's columns under titles of their own (97 with a calc kind of its own
// whose set has the same slots).
constexpr std::array<std::pair<int, int>, 5> SharedGridLayouts = {{{15, 9}, {32, 25}, {90, 86}, {93, 85}, {97, 96}}};

// Maps a test type to the type whose record it uses, so 15 gives 9; a type not in the list is its
// own owner.
int GridLayoutOwner(int testTypeId)
{
    for (const auto& [id, owner] : SharedGridLayouts)
        if (id == testTypeId)
            return owner;
    return testTypeId;
}

}  // namespace

const std::vector<const SeriesGridLayout*>& AllSeriesGridLayouts()
{
    static const std::vector<const SeriesGridLayout*> all = [] {
        std::vector<const SeriesGridLayout*> records;
        for (const auto* table : {&SeriesGridLayoutsUpTo45(), &SeriesGridLayouts46To85(), &SeriesGridLayouts86To114()})
            for (const SeriesGridLayout& layout : *table)
                records.push_back(&layout);
        return records;
    }();
    return all;
}

const SeriesGridLayout* FindSeriesGridLayout(int testTypeId, bool separateSpDir)
{
    const int owner = GridLayoutOwner(testTypeId);
    // The first record in table order wins. SeparateSpDir -1 matches either setting, so 15 or 9
    // get the record of 9 whatever separateSpDir is.
    for (const SeriesGridLayout* layout : AllSeriesGridLayouts())
        if (layout->TestTypeId == owner && (layout->SeparateSpDir < 0 || (layout->SeparateSpDir == 1) == separateSpDir))
            return layout;
    return nullptr;
}

// Worked example: type 24 (Standard frame, Columns slot 3) gives common 2, common 3, common 5,
// slot 3, common 20, which is five columns, matching its ColumnCount.
std::vector<GridColumn> GridColumnsOf(const SeriesGridLayout& layout)
{
    using enum GridColumnSource;
    std::vector<GridColumn> columns;
    switch (layout.Frame) {
    case GridFrame::None:
        return layout.Columns;
    case GridFrame::Standard:
        columns = {{Common, 2}, {Common, 3}, {Common, 5}};
        break;
    case GridFrame::Direct:
        columns = {{Slot, 0}, {Slot, 1}};
        break;
    case GridFrame::Mixed:
        columns = {{Slot, 0}, {Slot, 1}, {Common, 5}};
        break;
    }
    columns.insert(columns.end(), layout.Columns.begin(), layout.Columns.end());
    columns.push_back(layout.Frame == GridFrame::Direct ? GridColumn{Slot, 2} : GridColumn{Common, 20});
    return columns;
}

const std::vector<int>& ReportSlotsOf(const SeriesGridLayout& layout)
{
    return layout.ReportSlots.empty() ? layout.PointedSlots : layout.ReportSlots;
}
