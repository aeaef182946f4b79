/*
 * Builds the read-only table of results-grid layouts for test types 86 through 114 once and
 * returns a reference to it, in the same SeriesGridLayout form as the 46 to 85 table. Besides the
 * TestTypeId, column total, frame, filling, ListCount, ordered Columns and PointedSlots, entries
 * here also use SubsetCount and ReportSpecimenStatistics. In this table entry 92 alone selects
 * GridFilling::WireBundles instead of the standard filling. The function holds no logic beyond
 * returning the static vector.
 */
#include "series/Series_grid_layout_tables.h"

// The results grid layouts of the test types 86 to 114.

const std::vector<SeriesGridLayout>& SeriesGridLayouts86To114()
{
    using enum GridColumnSource;
    // As in the 46 to 85 table, the vector is built on the first call only, and ColumnCount is
    // four above the Columns length in every entry; for example, 86 lists 16 columns and sets 20.
    // Designators must keep SeriesGridLayout's declaration order, so SubsetCount precedes
    // ReportSpecimenStatistics as in entry 87. Every entry here with SubsetCount starts with a
    // Common 27 column, and the two with SubsetCount 8, 86 and 89, add Common 28 as well. Entry
    // 113 carries Common 27 and 28 without any SubsetCount.
    static const std::vector<SeriesGridLayout> layouts = {
        // 86: laminated glued wood, bending by GOST 9625
        {.TestTypeId = 86, .ColumnCount = 20,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 10,
         .Columns = {{Common, 27}, {Common, 28}, {Slot, 3}, {Slot, 4}, {Slot, 5}, {Slot, 12}, {Slot, 6}, {Slot, 7},
                     {Slot, 8}, {Slot, 9}, {Specimen, 0}, {Specimen, 1}, {Specimen, 2}, {Specimen, 3},
                     {Specimen, 4}, {Specimen, 5}},
         .PointedSlots = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         .SubsetCount = 8},
        // 87: laminated glued wood, shear by GOST 9624
        {.TestTypeId = 87, .ColumnCount = 10,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 28,
         .Columns = {{Common, 27}, {Slot, 3}, {Slot, 4}, {Specimen, 0}, {Specimen, 1}, {Specimen, 2}},
         .PointedSlots = {3, 4},
         .SubsetCount = 2, .ReportSpecimenStatistics = true},
        // 88: rotary-cut veneer tension by GOST 20800
        {.TestTypeId = 88, .ColumnCount = 9,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 28,
         .Columns = {{Common, 27}, {Slot, 3}, {Slot, 4}, {Specimen, 0}, {Specimen, 1}},
         .PointedSlots = {3, 4},
         .SubsetCount = 2, .ReportSpecimenStatistics = true},
        // 89: wood-fibre board bending
        {.TestTypeId = 89, .ColumnCount = 12,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 4,
         .Columns = {{Common, 27}, {Common, 28}, {Slot, 3}, {Slot, 4}, {Slot, 5}, {Specimen, 0}, {Specimen, 1},
                     {Specimen, 2}},
         .PointedSlots = {3, 4, 5, 6},
         .SubsetCount = 8},
        // 91: glued plywood, shear by EN 314-1
        {.TestTypeId = 91, .ColumnCount = 10,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 28,
         .Columns = {{Common, 27}, {Slot, 3}, {Slot, 4}, {Specimen, 0}, {Specimen, 1}, {Specimen, 2}},
         .PointedSlots = {3, 4},
         .SubsetCount = 2, .ReportSpecimenStatistics = true},
        // 92: steel rope wire, tension by GOST 3241
        {.TestTypeId = 92, .ColumnCount = 8,
         .Frame = GridFrame::Standard, .Filling = GridFilling::WireBundles, .ListCount = 28,
         .Columns = {{Slot, 3}, {Slot, 4}, {Specimen, 0}, {Specimen, 1}},
         .PointedSlots = {3, 4}},
        // 94: weld metal tension by GOST R ISO 5178
        {.TestTypeId = 94, .ColumnCount = 13,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 48,
         .Columns = {{Slot, 3}, {Slot, 6}, {Slot, 31}, {Slot, 32}, {Slot, 21}, {Slot, 20}, {TensionSpecimen, 3},
                     {TensionSpecimen, 0}, {TensionSpecimen, 2}},
         .PointedSlots = {3, 6, 20, 21, 31, 32},
         .Plastics = GridPlasticsStep::Tension},
        // 95: metals compression by GOST 25.503
        {.TestTypeId = 95, .ColumnCount = 14,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 48,
         .Columns = {{Slot, 3}, {Slot, 6}, {Slot, 26}, {Slot, 29}, {Slot, 31}, {Slot, 32}, {Slot, 40},
                     {Specimen, 0}, {Specimen, 1}, {Specimen, 2}},
         .PointedSlots = {3, 6, 26, 29, 31, 32, 40}},
        // 96: springs, tension by GOST 16118
        {.TestTypeId = 96, .ColumnCount = 21,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 17,
         .Columns = {{Slot, 4}, {Specimen, 1}, {Slot, 5}, {Slot, 10}, {Slot, 15}, {Slot, 6}, {Slot, 11}, {Slot, 16},
                     {Slot, 7}, {Slot, 12}, {Slot, 17}, {Slot, 8}, {Slot, 13}, {Slot, 18}, {Slot, 9}, {Slot, 14},
                     {Slot, 19}},
         .PointedSlots = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
        // 98: bitumen-polymer roll materials, tension by GOST R 55408
        {.TestTypeId = 98, .ColumnCount = 9,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 28,
         .Columns = {{Common, 27}, {Slot, 3}, {Slot, 6}, {Specimen, 0}, {Specimen, 1}},
         .PointedSlots = {3, 4, 5, 6, 7, 8, 9, 10},
         .SubsetCount = 2, .ReportSpecimenStatistics = true},
        // 99: roofing materials, tear by a nail shank by GOST 31898-1
        {.TestTypeId = 99, .ColumnCount = 7,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 28,
         .Columns = {{Common, 27}, {Slot, 3}, {Specimen, 0}},
         .PointedSlots = {3, 4, 5, 6, 7, 8, 9, 10},
         .SubsetCount = 2, .ReportSpecimenStatistics = true},
        // 100: roofing materials, tension by GOST 31899-1
        {.TestTypeId = 100, .ColumnCount = 9,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 28,
         .Columns = {{Common, 27}, {Slot, 3}, {Slot, 6}, {Specimen, 0}, {Specimen, 1}},
         .PointedSlots = {3, 4, 5, 6, 7, 8, 9, 10},
         .SubsetCount = 2, .ReportSpecimenStatistics = true},
        // 101: roofing materials, tear of the adhesive joint by GOST 32315.1
        {.TestTypeId = 101, .ColumnCount = 7,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 11,
         .Columns = {{Slot, 3}, {Slot, 10}, {Specimen, 0}},
         .PointedSlots = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
         .ReportSpecimenStatistics = true},
        // 102: roofing materials, shear of the adhesive joint by GOST 32316.1
        {.TestTypeId = 102, .ColumnCount = 7,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 28,
         .Columns = {{Slot, 3}, {Specimen, 0}, {Specimen, 1}},
         .PointedSlots = {3, 4, 5, 6, 7, 8, 9, 10},
         .ReportSpecimenStatistics = true},
        // 103: roofing mastics, tension by GOST 26589
        {.TestTypeId = 103, .ColumnCount = 14,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 28,
         .Columns = {{Slot, 7}, {Slot, 8}, {Slot, 3}, {Slot, 4}, {Slot, 10}, {Slot, 6}, {Specimen, 0},
                     {Specimen, 1}, {Specimen, 2}, {Specimen, 3}},
         .PointedSlots = {3, 4, 5, 6, 7, 8, 9, 10},
         .ReportSpecimenStatistics = true},
        // 104: roofing mastics, adhesion to the base by GOST 26589
        {.TestTypeId = 104, .ColumnCount = 10,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 28,
         .Columns = {{Slot, 3}, {Slot, 4}, {Specimen, 1}, {Specimen, 2}, {Specimen, 3}, {Specimen, 4}},
         .PointedSlots = {3, 4, 5, 6, 7, 8, 9, 10},
         .ReportSpecimenStatistics = true},
        // 105: roofing mastics, adhesion between layers by GOST 26589
        {.TestTypeId = 105, .ColumnCount = 9,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 28,
         .Columns = {{Slot, 3}, {Slot, 4}, {Specimen, 0}, {Specimen, 1}, {Specimen, 2}},
         .PointedSlots = {3, 4, 5, 6, 7, 8, 9, 10},
         .ReportSpecimenStatistics = true},
        // 106: roofing mastics, shear of the adhesive joint by GOST 26589
        {.TestTypeId = 106, .ColumnCount = 7,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 48,
         .Columns = {{Slot, 3}, {Slot, 9}, {Specimen, 0}},
         .PointedSlots = {3, 9},
         .ReportSpecimenStatistics = true},
        // 107: sealants, peel by GOST 21981
        {.TestTypeId = 107, .ColumnCount = 9,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 11,
         .Columns = {{Slot, 10}, {Slot, 11}, {Slot, 8}, {Slot, 12}, {Specimen, 0}},
         .PointedSlots = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
         .ReportSpecimenStatistics = true},
        // 108: non-drying mastic, bond strength to metal by GOST 24025
        {.TestTypeId = 108, .ColumnCount = 8,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 28,
         .Columns = {{Slot, 3}, {Slot, 4}, {Specimen, 0}, {Specimen, 1}},
         .PointedSlots = {3, 4, 5, 6, 7, 8, 9, 10},
         .ReportSpecimenStatistics = true},
        // 109: polymer materials and products, tension by GOST 25945
        {.TestTypeId = 109, .ColumnCount = 12,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 28,
         .Columns = {{Slot, 3}, {Slot, 4}, {Slot, 5}, {Slot, 6}, {Specimen, 0}, {Specimen, 1}, {Specimen, 2},
                     {Specimen, 4}},
         .PointedSlots = {3, 4, 5, 6, 7, 8, 9, 10},
         .ReportSpecimenStatistics = true},
        // 110: rubber adhesive mastics, bond strength to concrete by GOST 24064
        {.TestTypeId = 110, .ColumnCount = 9,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 28,
         .Columns = {{Slot, 3}, {Slot, 4}, {Specimen, 0}, {Specimen, 1}, {Specimen, 2}},
         .PointedSlots = {3, 4, 5, 6, 7, 8, 9, 10},
         .ReportSpecimenStatistics = true},
        // 111: siliconised paper, peel of an adhesive tape by FINAT 10
        {.TestTypeId = 111, .ColumnCount = 9,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 11,
         .Columns = {{Slot, 10}, {Slot, 11}, {Slot, 8}, {Slot, 12}, {Specimen, 0}},
         .PointedSlots = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
         .ReportSpecimenStatistics = true},
        // 112: joint sealing materials, tension by GOST 30740
        {.TestTypeId = 112, .ColumnCount = 7,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 28,
         .Columns = {{Slot, 5}, {Slot, 6}, {Specimen, 0}},
         .PointedSlots = {3, 4, 5, 6, 7, 8, 9, 10},
         .ReportSpecimenStatistics = true},
        // 113: particle board bending
        {.TestTypeId = 113, .ColumnCount = 14,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 9,
         .Columns = {{Common, 27}, {Common, 28}, {Slot, 3}, {Slot, 4}, {Slot, 5}, {Slot, 10}, {Slot, 11},
                     {Specimen, 0}, {Specimen, 1}, {Specimen, 2}},
         .PointedSlots = {3, 4, 5, 6, 7, 8, 9, 10, 11},
         .ReportSpecimenStatistics = true},
        // 114: adhesives, shear by ISO 10123
        {.TestTypeId = 114, .ColumnCount = 9,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 28,
         .Columns = {{Slot, 3}, {Slot, 4}, {Specimen, 0}, {Specimen, 1}, {Specimen, 2}},
         .PointedSlots = {3, 4, 5, 6, 7, 8, 9, 10},
         .ReportSpecimenStatistics = true},
    };
    // The returned reference points at the static vector, so it remains usable after the call and
    // is shared by all callers. From 98 to 114 every entry sets ReportSpecimenStatistics, as do
    // 87, 88 and 91, while 86, 89, 92, 94, 95 and 96 leave it at the struct's default. Only 94
    // sets a Plastics step here, Tension, and it is also the only entry with TensionSpecimen
    // columns. Ids ascend and skip 90, 93 and 97. PointedSlots often covers more slots than
    // Columns shows: entry 101 uses slots 3 and 10 while its PointedSlots runs from 3 to 13.
    return layouts;
}
