/*
 * Builds the read-only table of results-grid layouts for test types 46 through 85 once and hands
 * callers a reference to it. Each SeriesGridLayout entry pairs a TestTypeId with a column total,
 * frame and filling styles, and a ListCount. It also holds the ordered Columns, each a
 * GridColumnSource plus a number, and the slot numbers in PointedSlots. Some plastics tests add
 * ReportSlots and a GridPlasticsStep. Nothing is computed at run time, so changing a test type's
 * layout here means editing its literal entry.
 */
#include "series/Series_grid_layout_tables.h"

// The results grid layouts of the test types 46 to 85.

const std::vector<SeriesGridLayout>& SeriesGridLayouts46To85()
{
    using enum GridColumnSource;
    // The function-local static is built on the first call, and C++11 and later make that
    // initialisation thread-safe. Every later call returns the same vector, which stays valid
    // until static destruction. Designated initialisers must follow the member declaration order
    // of SeriesGridLayout, so ReportSlots comes before Plastics as in entry 46. Members an entry
    // leaves out, such as ReportSlots and Plastics in entry 47, take whatever default
    // SeriesGridLayout gives them. In every entry ColumnCount is four more than the number of
    // Columns items: entry 47 lists 2 columns and sets 6, and entry 50 lists 14 and sets 18.
    static const std::vector<SeriesGridLayout> layouts = {
        // 46: plastics compression
        {.TestTypeId = 46, .ColumnCount = 23,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 35,
         .Columns = {{Slot, 3}, {Slot, 6}, {Slot, 7}, {Slot, 8}, {Slot, 10}, {Slot, 13}, {Slot, 14}, {Slot, 15},
                     {Slot, 17}, {Slot, 20}, {Slot, 26}, {Slot, 27}, {Slot, 24}, {Slot, 25}, {Slot, 32}, {Slot, 33},
                     {Slot, 34}, {Slot, 36}, {Slot, 37}},
         .PointedSlots = {3, 6, 7, 8, 10, 13, 14, 15, 17, 20, 24, 25, 26, 27, 32, 33, 34, 36, 37},
         .ReportSlots = {3, 6, 7, 8, 10, 13, 14, 15, 17, 20, 24, 25, 26, 27, 32, 33, 34, 36},
         .Plastics = GridPlasticsStep::Compression},
        // 47: compression of shock absorbers
        {.TestTypeId = 47, .ColumnCount = 6,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 2,
         .Columns = {{Slot, 3}, {Slot, 4}},
         .PointedSlots = {3, 4}},
        // 48: shock absorbers, holding of the limit load
        {.TestTypeId = 48, .ColumnCount = 5,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 1,
         .Columns = {{Slot, 3}},
         .PointedSlots = {3}},
        // 49: tension
        {.TestTypeId = 49, .ColumnCount = 15,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 48,
         .Columns = {{Slot, 3}, {Slot, 6}, {Slot, 7}, {Slot, 8}, {Slot, 12}, {Slot, 15}, {Slot, 17}, {Slot, 18},
                     {Slot, 40}, {Slot, 49}, {TensionSpecimen, 2}},
         .PointedSlots = {3, 6, 7, 8, 12, 15, 17, 18, 40, 49},
         .ReportSlots = {3, 6, 7, 8, 12, 15, 17, 18, 40},
         .Plastics = GridPlasticsStep::Tension},
        // 50: plastics compression, short form
        {.TestTypeId = 50, .ColumnCount = 18,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 35,
         .Columns = {{Slot, 3}, {Slot, 6}, {Slot, 7}, {Slot, 8}, {Slot, 10}, {Slot, 13}, {Slot, 14}, {Slot, 15},
                     {Slot, 32}, {Slot, 33}, {Slot, 34}, {Slot, 36}, {Slot, 37}, {CompressionSpecimen, 1}},
         .PointedSlots = {3, 6, 7, 8, 10, 13, 14, 15, 32, 33, 34, 36, 37},
         .ReportSlots = {3, 6, 7, 8, 10, 13, 14, 15, 17, 20, 24, 25, 26, 27, 32, 33, 34, 36},
         .Plastics = GridPlasticsStep::Compression},
        // 51: plastics bending
        {.TestTypeId = 51, .ColumnCount = 29,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 23,
         .Columns = {{Slot, 3}, {Slot, 6}, {Slot, 7}, {Slot, 4}, {Slot, 8}, {Slot, 9}, {Slot, 12}, {Slot, 13},
                     {Slot, 10}, {Slot, 14}, {Slot, 16}, {Slot, 17}, {Slot, 15}, {Slot, 18}, {Slot, 19}, {Slot, 21},
                     {Slot, 22}, {Slot, 20}, {Slot, 23}, {Slot, 24}, {Slot, 25}, {Common, 1}, {BendingSpecimen, 0},
                     {BendingSpecimen, 1}, {BendingSpecimen, 2}},
         .PointedSlots = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25},
         .Plastics = GridPlasticsStep::Bending},
        // 52: plastics, test method 24pr
        {.TestTypeId = 52, .ColumnCount = 15,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 9,
         .Columns = {{Slot, 3}, {Slot, 6}, {Slot, 4}, {Slot, 7}, {Slot, 10}, {Slot, 8}, {Slot, 11}, {Specimen, 0},
                     {Specimen, 1}, {Specimen, 2}, {Specimen, 3}},
         .PointedSlots = {3, 4, 5, 6, 7, 8, 9, 10, 11}},
        // 53: adhesives, shear
        {.TestTypeId = 53, .ColumnCount = 10,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 2,
         .Columns = {{Slot, 3}, {Slot, 4}, {Specimen, 0}, {Specimen, 1}, {Specimen, 2}, {Specimen, 3}},
         .PointedSlots = {3, 4}},
        // 54: adhesives, pull-off
        {.TestTypeId = 54, .ColumnCount = 9,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 2,
         .Columns = {{Slot, 3}, {Slot, 4}, {Specimen, 0}, {Specimen, 1}, {Specimen, 2}},
         .PointedSlots = {3, 4}},
        // 55: rubber and rubberised fabric, separation
        {.TestTypeId = 55, .ColumnCount = 21,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 16,
         .Columns = {{Slot, 5}, {Slot, 6}, {Slot, 7}, {Slot, 8}, {Slot, 11}, {Slot, 12}, {Slot, 15}, {Slot, 16},
                     {Slot, 13}, {Slot, 14}, {Slot, 17}, {Slot, 18}, {Slot, 3}, {Slot, 4}, {Slot, 9}, {Slot, 10},
                     {Specimen, 0}},
         .PointedSlots = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
        // 56: tearing, median of peaks
        {.TestTypeId = 56, .ColumnCount = 21,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 16,
         .Columns = {{Slot, 5}, {Slot, 6}, {Slot, 7}, {Slot, 8}, {Slot, 11}, {Slot, 12}, {Slot, 15}, {Slot, 16},
                     {Slot, 13}, {Slot, 14}, {Slot, 17}, {Slot, 18}, {Slot, 3}, {Slot, 4}, {Slot, 9}, {Slot, 10},
                     {Specimen, 0}},
         .PointedSlots = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
        // 57: rubber peel
        {.TestTypeId = 57, .ColumnCount = 15,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 16,
         .Columns = {{Slot, 15}, {Slot, 16}, {Slot, 13}, {Slot, 17}, {Slot, 3}, {Slot, 4}, {Specimen, 0}, {Slot, 5},
                     {Slot, 6}, {Slot, 7}, {Slot, 8}},
         .PointedSlots = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
        // 58: flax fibre, breaking load
        {.TestTypeId = 58, .ColumnCount = 6,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 28,
         .Columns = {{Slot, 3}, {Specimen, 0}},
         .PointedSlots = {3}},
        // 59: sawn timber, longitudinal tension
        {.TestTypeId = 59, .ColumnCount = 9,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 28,
         .Columns = {{Slot, 3}, {Slot, 4}, {Specimen, 0}, {Specimen, 1}, {Specimen, 2}},
         .PointedSlots = {3, 4}},
        // 60: glued joints, shear between layers
        {.TestTypeId = 60, .ColumnCount = 9,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 28,
         .Columns = {{Slot, 3}, {Slot, 4}, {Specimen, 0}, {Specimen, 1}, {Specimen, 2}},
         .PointedSlots = {3, 4}},
        // 61: shear along the grain
        {.TestTypeId = 61, .ColumnCount = 9,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 28,
         .Columns = {{Slot, 3}, {Slot, 4}, {Specimen, 0}, {Specimen, 1}, {Specimen, 2}},
         .PointedSlots = {3, 4}},
        // 62: bending
        {.TestTypeId = 62, .ColumnCount = 9,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 28,
         .Columns = {{Slot, 3}, {Slot, 4}, {Specimen, 0}, {Specimen, 1}, {Specimen, 2}},
         .PointedSlots = {3, 4}},
        // 63: tension
        {.TestTypeId = 63, .ColumnCount = 12,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 28,
         .Columns = {{Slot, 3}, {Slot, 4}, {Slot, 6}, {Slot, 7}, {Slot, 8}, {Slot, 10}, {Slot, 30},
                     {TensionSpecimen, 2}},
         .PointedSlots = {3, 4, 6, 7, 8, 10, 30},
         .ReportSlots = {3, 4, 6, 7, 8, 10},
         .Plastics = GridPlasticsStep::Tension},
        // 64: adhesive bond rupture by EN 205
        {.TestTypeId = 64, .ColumnCount = 10,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 28,
         .Columns = {{Slot, 3}, {Slot, 4}, {Specimen, 0}, {Specimen, 1}, {Specimen, 2}, {Specimen, 3}},
         .PointedSlots = {3, 4}},
        // 71: sealant tension
        {.TestTypeId = 71, .ColumnCount = 12,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 48,
         .Columns = {{Slot, 3}, {Slot, 6}, {Slot, 18}, {Slot, 21}, {TensionSpecimen, 4}, {TensionSpecimen, 5},
                     {TensionSpecimen, 0}, {TensionSpecimen, 2}},
         .PointedSlots = {3, 6, 18, 21},
         .Plastics = GridPlasticsStep::Tension},
        // 72: sealant peel
        {.TestTypeId = 72, .ColumnCount = 13,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 16,
         .Columns = {{Slot, 15}, {Slot, 16}, {Slot, 13}, {Slot, 17}, {Specimen, 0}, {Slot, 5}, {Slot, 6}, {Slot, 7},
                     {Slot, 8}},
         .PointedSlots = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
        // 73: granule compression
        {.TestTypeId = 73, .ColumnCount = 7,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 4,
         .Columns = {{Slot, 3}, {Slot, 4}, {CompressionSpecimen, 1}},
         .PointedSlots = {3, 4},
         .Plastics = GridPlasticsStep::Compression},
        // 74: fibre tension by GOST 10213.2-2002
        {.TestTypeId = 74, .ColumnCount = 10,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 8,
         .Columns = {{Slot, 3}, {Slot, 4}, {Slot, 5}, {Slot, 6}, {Specimen, 0}, {Specimen, 1}},
         .PointedSlots = {3, 4, 5, 6}},
        // 75: fibre tension by ISO 5079-95
        {.TestTypeId = 75, .ColumnCount = 14,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 8,
         .Columns = {{Slot, 3}, {Slot, 4}, {Slot, 5}, {Slot, 6}, {Slot, 7}, {Slot, 8}, {Slot, 9}, {Slot, 10},
                     {Specimen, 0}, {Specimen, 1}},
         .PointedSlots = {3, 4, 5, 6, 7, 8, 9, 10}},
        // 76: particle board, tension perpendicular to the face
        {.TestTypeId = 76, .ColumnCount = 9,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 28,
         .Columns = {{Slot, 3}, {Slot, 4}, {Specimen, 0}, {Specimen, 1}, {Specimen, 2}},
         .PointedSlots = {3, 4}},
        // 77: particle board, nail withdrawal
        {.TestTypeId = 77, .ColumnCount = 8,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 3,
         .Columns = {{Slot, 3}, {Slot, 4}, {Specimen, 1}, {Specimen, 2}},
         .PointedSlots = {3, 4}},
        // 78: particle board, screw withdrawal
        {.TestTypeId = 78, .ColumnCount = 7,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 3,
         .Columns = {{Slot, 3}, {Slot, 5}, {Specimen, 3}},
         .PointedSlots = {3, 5}},
        // 79: particle board, pull-off of the surface layer
        {.TestTypeId = 79, .ColumnCount = 8,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 28,
         .Columns = {{Slot, 3}, {Slot, 4}, {Specimen, 0}, {Specimen, 1}},
         .PointedSlots = {3, 4}},
        // 80: pulp, paper and board tension
        {.TestTypeId = 80, .ColumnCount = 15,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 7,
         .Columns = {{Slot, 3}, {Slot, 6}, {Slot, 9}, {Slot, 7}, {Slot, 8}, {Slot, 4}, {Slot, 5}, {Specimen, 0},
                     {Specimen, 1}, {Specimen, 2}, {Specimen, 4}},
         .PointedSlots = {3, 4, 5, 6, 7, 8, 9}},
        // 81: polyethylene film tension
        {.TestTypeId = 81, .ColumnCount = 13,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 48,
         .Columns = {{Slot, 3}, {Slot, 6}, {Slot, 17}, {Slot, 18}, {Common, 27}, {TensionSpecimen, 4},
                     {TensionSpecimen, 5}, {TensionSpecimen, 0}, {TensionSpecimen, 2}},
         .PointedSlots = {3, 6, 17, 18},
         .Plastics = GridPlasticsStep::Tension},
        // 82: polymer film tension
        {.TestTypeId = 82, .ColumnCount = 23,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 48,
         .Columns = {{Slot, 3}, {Slot, 6}, {Slot, 7}, {Slot, 8}, {Slot, 25}, {Slot, 28}, {Slot, 35}, {Slot, 36},
                     {Slot, 31}, {Slot, 32}, {Slot, 12}, {Slot, 15}, {Slot, 17}, {Slot, 18}, {Common, 27},
                     {TensionSpecimen, 4}, {TensionSpecimen, 5}, {TensionSpecimen, 0}, {TensionSpecimen, 2}},
         .PointedSlots = {3, 6, 7, 8, 12, 15, 17, 18, 25, 28, 31, 32, 35, 36},
         .Plastics = GridPlasticsStep::Tension},
        // 83: sealant tension
        {.TestTypeId = 83, .ColumnCount = 10,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 48,
         .Columns = {{Slot, 3}, {Slot, 6}, {Slot, 8}, {Specimen, 0}, {Specimen, 1}, {Specimen, 2}},
         .PointedSlots = {3, 6, 7, 8, 12, 15, 17, 18}},
        // 84: sealant, load holding
        {.TestTypeId = 84, .ColumnCount = 13,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 16,
         .Columns = {{Slot, 12}, {Slot, 16}, {Slot, 17}, {Slot, 13}, {Slot, 14}, {Specimen, 0}, {Specimen, 1},
                     {Specimen, 2}, {Specimen, 4}},
         .PointedSlots = {3, 6, 12, 13, 14, 15, 16, 17}},
        // 85: peel of a tape from a sealant
        {.TestTypeId = 85, .ColumnCount = 11,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 16,
         .Columns = {{Slot, 15}, {Slot, 13}, {Slot, 17}, {Slot, 16}, {Slot, 14}, {Slot, 18}, {Specimen, 0}},
         .PointedSlots = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
    };
    // Returning by const reference gives callers read-only access to the static vector itself,
    // with no copy made here. Across the entries above, ids ascend and step from 64 straight to
    // 71. Each Slot number in Columns also appears in that entry's PointedSlots, which is sorted
    // while Columns is not; entry 51 puts slot 4 after 7. Each entry with a TensionSpecimen,
    // CompressionSpecimen or BendingSpecimen column sets the matching Plastics step, for example
    // 73 with CompressionSpecimen 1 and Compression. ReportSlots appears only on entries that also
    // set Plastics.
    return layouts;
}
