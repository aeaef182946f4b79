#pragma once
#include <vector>

// The results grid of a series, one record per test type: which grid column shows what, which
// slots of the calc kind's column set are filled, and which extra steps the refill runs. One
// engine of the series window reads these records; a test type without a record gets the
// window's default layout.

// Where a grid column takes its texts from.
enum class GridColumnSource : unsigned char {
    Slot,                // slot Index of the calc kind's column set
    Common,              // common column Index (CommonTestResultStrings)
    Specimen,            // column Index of the grid's specimen strings, of the test type's specimen kind
    TensionSpecimen,     // column Index of the plastics tension sizes before the test
    CompressionSpecimen, // column Index of the plastics compression sizes
    BendingSpecimen,     // column Index of the plastics bending sizes
};

struct GridColumn {
    GridColumnSource Source = GridColumnSource::Slot;
    int Index = 0;
    bool operator==(const GridColumn&) const = default;
};

// The columns a layout keeps at its edges besides its own:
// Standard: 0 common column 2 (running number), 1 common column 3 (specimen number), 2 common
// column 5 (specimen mark), last common column 20 (data file name);
// Direct: 0 slot 0, 1 slot 1, last slot 2 (running number, specimen number, data file name);
// Mixed: 0 slot 0, 1 slot 1, 2 common column 5, last common column 20;
// None: the layout names every column itself.
enum class GridFrame : unsigned char { None, Standard, Direct, Mixed };

// Standard: the values through the grid strings (ListCount lists, list i serving slot i + 3), then
// all eight statistics rows into the report strings. Direct: the slots straight into the grid
// columns, nothing for the report. WireBundles: the tests grouped by wire bundle, a procedure of
// its own.
enum class GridFilling : unsigned char { Standard, Direct, WireBundles };

// The plastics size strings that the refill fills (element 0 of the tension sizes is the one shown).
enum class GridPlasticsStep : unsigned char { None, Tension, Compression, Bending };

struct SeriesGridLayout {
    int TestTypeId = 0;
    // -1: the layout ignores "Разделить результаты по направлению образца"; 0 or 1: the variant
    // for that setting.
    int SeparateSpDir = -1;
    int ColumnCount = 0;
    GridFrame Frame = GridFrame::Standard;
    GridFilling Filling = GridFilling::Standard;
    int ListCount = 0;
    // The columns between the frame's, in grid order (every column for GridFrame::None).
    std::vector<GridColumn> Columns;
    // Slots filled for the grid, shown or not (a shown slot is always pointed).
    std::vector<int> PointedSlots;
    // Slots of the report pass when they differ from PointedSlots; empty when they are the same.
    std::vector<int> ReportSlots{};
    GridPlasticsStep Plastics = GridPlasticsStep::None;
    // Specimen subsets whose statistics go to the report: 0, 2 (the two directions) or 8.
    int SubsetCount = 0;
    // The report specimen strings get the test type's specimen kind and all eight rows.
    bool ReportSpecimenStatistics = false;
};

// The layout of the test type for that setting of SeparateSpDir; null for a test type without one.
// Test types that repeat another's layout (under titles of their own) get that record.
const SeriesGridLayout* FindSeriesGridLayout(int testTypeId, bool separateSpDir);

// Every grid column of the layout, the frame's included, in grid order.
std::vector<GridColumn> GridColumnsOf(const SeriesGridLayout& layout);

// The slots of the report pass.
const std::vector<int>& ReportSlotsOf(const SeriesGridLayout& layout);

// Every record, in the order of their test types (a repeated layout appears once).
const std::vector<const SeriesGridLayout*>& AllSeriesGridLayouts();
