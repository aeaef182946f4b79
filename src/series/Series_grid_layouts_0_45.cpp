/*
 * Holds the layout records of test types 0 to 45 in ascending test type order, in one vector built
 * on first call and returned by reference for AllSeriesGridLayouts to collect. Types 0 and 23 each
 * have two records, with SeparateSpDir 0 and 1, and FindSeriesGridLayout picks one by the setting.
 * Every other record leaves SeparateSpDir at -1 and serves both settings. Types 15 and 32 have no
 * record here and are looked up as 9 and 25. Each ColumnCount equals the size of GridColumnsOf for
 * its record: Columns as is for None, Columns plus 3 for Direct, and plus 4 for Standard and
 * Mixed.
 */
#include "series/Series_grid_layout_tables.h"

// The results grid layouts of the test types 0 to 45.

const std::vector<SeriesGridLayout>& SeriesGridLayoutsUpTo45()
{
    using enum GridColumnSource;
    // In each Standard-filling record every pointed slot stays below ListCount + 3, because list i
    // serves slot i + 3. For example, type 8 has 48 lists for slots 3 to 50, so its highest slot,
    // 50, goes through list 47, and type 0 has 28 lists, reaching slot 30 against its highest
    // slot, 29. Direct-frame records point at slots 0, 1 and 2, since that frame shows them at its
    // edges. Mixed-frame records point at 0 and 1 only, as their last column is common column 20.
    static const std::vector<SeriesGridLayout> layouts = {
        // 0, directions together: plastics tension
        {.TestTypeId = 0, .SeparateSpDir = 0, .ColumnCount = 11,
         .Frame = GridFrame::None, .Filling = GridFilling::Standard, .ListCount = 28,
         .Columns = {{Common, 2}, {Common, 3}, {Common, 27}, {Slot, 3}, {Slot, 4}, {Slot, 6}, {Slot, 7}, {Slot, 8},
                     {Slot, 10}, {Slot, 11}, {Common, 20}},
         .PointedSlots = {3, 4, 6, 7, 8, 10, 11, 12, 13, 15, 16, 17, 19, 20, 21, 22, 24, 25, 26, 28, 29},
         .Plastics = GridPlasticsStep::Tension},
        // 0, directions apart: plastics tension
        {.TestTypeId = 0, .SeparateSpDir = 1, .ColumnCount = 18,
         .Frame = GridFrame::None, .Filling = GridFilling::Standard, .ListCount = 28,
         .Columns = {{Common, 2}, {Common, 3}, {Common, 27}, {Slot, 12}, {Slot, 21}, {Slot, 13}, {Slot, 22},
                     {Slot, 15}, {Slot, 24}, {Slot, 16}, {Slot, 25}, {Slot, 17}, {Slot, 26}, {Slot, 19}, {Slot, 28},
                     {Slot, 20}, {Slot, 29}, {Common, 20}},
         .PointedSlots = {3, 4, 6, 7, 8, 10, 11, 12, 13, 15, 16, 17, 19, 20, 21, 22, 24, 25, 26, 28, 29},
         .Plastics = GridPlasticsStep::Tension},
        // 8: tension
        {.TestTypeId = 8, .ColumnCount = 27,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 48,
         .Columns = {{Slot, 3}, {Slot, 6}, {Slot, 25}, {Slot, 28}, {Slot, 26}, {Slot, 29}, {Slot, 31}, {Slot, 32},
                     {Slot, 7}, {Slot, 8}, {Slot, 21}, {Slot, 20}, {Slot, 40}, {Slot, 12}, {Slot, 15}, {Slot, 17},
                     {Slot, 18}, {Slot, 9}, {Slot, 19}, {Common, 15}, {Common, 27}, {Slot, 49}, {Slot, 50}},
         .PointedSlots = {3, 6, 7, 8, 9, 12, 15, 17, 18, 19, 20, 21, 25, 26, 28, 29, 31, 32, 40, 49, 50},
         .ReportSlots = {3, 6, 7, 8, 9, 12, 15, 17, 18, 19, 20, 21, 25, 26, 28, 29, 31, 32, 40},
         .Plastics = GridPlasticsStep::Tension},
        // 9: compression
        {.TestTypeId = 9, .ColumnCount = 9,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 4,
         .Columns = {{Slot, 3}, {Slot, 4}, {Slot, 5}, {Slot, 6}, {CompressionSpecimen, 1}},
         .PointedSlots = {3, 4, 5, 6},
         .Plastics = GridPlasticsStep::Compression},
        // 10: creep under tension
        {.TestTypeId = 10, .ColumnCount = 21,
         .Frame = GridFrame::Mixed, .Filling = GridFilling::Direct,
         .Columns = {{Slot, 3}, {Slot, 4}, {Slot, 5}, {Slot, 6}, {Slot, 7}, {Slot, 8}, {Slot, 9}, {Slot, 10},
                     {Slot, 11}, {Slot, 12}, {Common, 10}, {Common, 7}, {Common, 8}, {Common, 18}, {Common, 12},
                     {Common, 14}, {Slot, 18}},
         .PointedSlots = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 18}},
        // 12: compression to failure
        {.TestTypeId = 12, .ColumnCount = 10,
         .Frame = GridFrame::Direct, .Filling = GridFilling::Direct,
         .Columns = {{Slot, 3}, {Slot, 4}, {Slot, 5}, {Slot, 6}, {Slot, 7}, {Slot, 8}, {Slot, 9}},
         .PointedSlots = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        // 14: compression at 10 % strain
        {.TestTypeId = 14, .ColumnCount = 7,
         .Frame = GridFrame::Direct, .Filling = GridFilling::Direct,
         .Columns = {{Slot, 3}, {Slot, 4}, {Slot, 5}, {Slot, 6}},
         .PointedSlots = {0, 1, 2, 3, 4, 5, 6}},
        // 16: bending
        {.TestTypeId = 16, .ColumnCount = 5,
         .Frame = GridFrame::Direct, .Filling = GridFilling::Direct,
         .Columns = {{Slot, 3}, {Slot, 4}},
         .PointedSlots = {0, 1, 2, 3, 4}},
        // 17: tension
        {.TestTypeId = 17, .ColumnCount = 6,
         .Frame = GridFrame::Direct, .Filling = GridFilling::Direct,
         .Columns = {{Slot, 3}, {Slot, 6}, {Slot, 8}},
         .PointedSlots = {0, 1, 2, 3, 6, 8}},
        // 21: tension, yield and uniform elongation
        {.TestTypeId = 21, .ColumnCount = 7,
         .Frame = GridFrame::Direct, .Filling = GridFilling::Direct,
         .Columns = {{Slot, 3}, {Slot, 4}, {Slot, 6}, {Slot, 10}},
         .PointedSlots = {0, 1, 2, 3, 4, 6, 10}},
        // 22: breaking load
        {.TestTypeId = 22, .ColumnCount = 4,
         .Frame = GridFrame::Direct, .Filling = GridFilling::Direct,
         .Columns = {{Slot, 3}},
         .PointedSlots = {0, 1, 2, 3}},
        // 23, directions together: nonwovens, tension
        {.TestTypeId = 23, .SeparateSpDir = 0, .ColumnCount = 12,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 21,
         .Columns = {{Common, 27}, {Specimen, 4}, {Slot, 3}, {Slot, 4}, {Slot, 5}, {Slot, 6}, {Slot, 7}, {Slot, 8}},
         .PointedSlots = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        // 23, directions apart: nonwovens, tension
        {.TestTypeId = 23, .SeparateSpDir = 1, .ColumnCount = 18,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 21,
         .Columns = {{Common, 27}, {Specimen, 4}, {Slot, 9}, {Slot, 15}, {Slot, 10}, {Slot, 16}, {Slot, 11},
                     {Slot, 17}, {Slot, 12}, {Slot, 18}, {Slot, 13}, {Slot, 19}, {Slot, 14}, {Slot, 20}},
         .PointedSlots = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        // 24: nonwovens, ball burst
        {.TestTypeId = 24, .ColumnCount = 5,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 4,
         .Columns = {{Slot, 3}},
         .PointedSlots = {3}},
        // 25: nonwovens, delamination
        {.TestTypeId = 25, .ColumnCount = 6,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 2,
         .Columns = {{Slot, 3}, {Slot, 4}},
         .PointedSlots = {3, 4}},
        // 26: nonwovens, tearing
        {.TestTypeId = 26, .ColumnCount = 5,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 48,
         .Columns = {{Slot, 3}},
         .PointedSlots = {3}},
        // 27: nonwovens, fixing of fibres
        {.TestTypeId = 27, .ColumnCount = 7,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 3,
         .Columns = {{Slot, 3}, {Slot, 4}, {Slot, 5}},
         .PointedSlots = {3, 4, 5}},
        // 28: breaking load and elongation
        {.TestTypeId = 28, .ColumnCount = 6,
         .Frame = GridFrame::Direct, .Filling = GridFilling::Direct,
         .Columns = {{Slot, 3}, {Slot, 13}, {Slot, 18}},
         .PointedSlots = {0, 1, 2, 3, 13, 18}},
        // 29: rubber tension
        {.TestTypeId = 29, .ColumnCount = 11,
         .Frame = GridFrame::None, .Filling = GridFilling::Standard, .ListCount = 13,
         .Columns = {{Common, 2}, {Common, 3}, {Slot, 3}, {Slot, 4}, {Slot, 5}, {Slot, 6}, {Slot, 7}, {Slot, 13},
                     {Slot, 14}, {Slot, 15}, {Common, 20}},
         .PointedSlots = {3, 4, 5, 6, 7, 13, 14, 15},
         .ReportSlots = {3, 4, 5, 6, 7, 13},
         .Plastics = GridPlasticsStep::Tension},
        // 30: breaking strength of a specimen and of a gasket width
        {.TestTypeId = 30, .ColumnCount = 5,
         .Frame = GridFrame::Direct, .Filling = GridFilling::Direct,
         .Columns = {{Slot, 3}, {Slot, 9}},
         .PointedSlots = {0, 1, 2, 3, 9}},
        // 31: elongation under a given load
        {.TestTypeId = 31, .ColumnCount = 6,
         .Frame = GridFrame::Direct, .Filling = GridFilling::Direct,
         .Columns = {{Slot, 3}, {Slot, 5}, {Slot, 4}},
         .PointedSlots = {0, 1, 2, 3, 4, 5}},
        // 33: metals compression
        {.TestTypeId = 33, .ColumnCount = 6,
         .Frame = GridFrame::Direct, .Filling = GridFilling::Direct,
         .Columns = {{Slot, 3}, {Slot, 4}, {Slot, 6}},
         .PointedSlots = {0, 1, 2, 3, 4, 6}},
        // 34: peel by the FINAT 10 method
        {.TestTypeId = 34, .ColumnCount = 7,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 2,
         .Columns = {{Slot, 3}, {Slot, 4}, {Specimen, 0}},
         .PointedSlots = {3, 4}},
        // 35: paper and board tension, first variant
        {.TestTypeId = 35, .ColumnCount = 10,
         .Frame = GridFrame::Direct, .Filling = GridFilling::Direct,
         .Columns = {{Slot, 3}, {Slot, 4}, {Slot, 5}, {Slot, 6}, {Slot, 7}, {Slot, 8}, {Slot, 9}},
         .PointedSlots = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        // 36: paper and board tension, second variant
        {.TestTypeId = 36, .ColumnCount = 13,
         .Frame = GridFrame::Direct, .Filling = GridFilling::Direct,
         .Columns = {{Slot, 3}, {Slot, 4}, {Slot, 5}, {Slot, 6}, {Slot, 7}, {Slot, 8}, {Slot, 9}, {Slot, 10},
                     {Slot, 11}, {Slot, 12}},
         .PointedSlots = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        // 37: paper and board tension, third variant
        {.TestTypeId = 37, .ColumnCount = 15,
         .Frame = GridFrame::Direct, .Filling = GridFilling::Direct,
         .Columns = {{Slot, 3}, {Slot, 4}, {Slot, 5}, {Slot, 6}, {Slot, 7}, {Slot, 8}, {Slot, 9}, {Slot, 10},
                     {Slot, 11}, {Slot, 12}, {Slot, 13}, {Slot, 14}},
         .PointedSlots = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        // 38: bending of a cracked beam
        {.TestTypeId = 38, .ColumnCount = 21,
         .Frame = GridFrame::Mixed, .Filling = GridFilling::Direct,
         .Columns = {{Slot, 3}, {Slot, 4}, {Slot, 5}, {Slot, 6}, {Slot, 7}, {Slot, 8}, {Common, 10}, {Common, 7},
                     {Common, 8}, {Common, 18}, {Common, 15}, {Common, 12}, {Common, 14}, {Slot, 10}, {Slot, 11},
                     {Slot, 12}, {Slot, 13}},
         .PointedSlots = {0, 1, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13}},
        // 39: tension
        {.TestTypeId = 39, .ColumnCount = 15,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 48,
         .Columns = {{Slot, 3}, {Slot, 6}, {Slot, 7}, {Slot, 8}, {Slot, 12}, {Slot, 15}, {Slot, 17}, {Slot, 18},
                     {Common, 15}, {Slot, 49}, {Slot, 50}},
         .PointedSlots = {3, 6, 7, 8, 12, 15, 17, 18, 49, 50},
         .ReportSlots = {3, 6, 7, 8, 12, 15, 17, 18},
         .Plastics = GridPlasticsStep::Tension},
        // 40: metals tension
        {.TestTypeId = 40, .ColumnCount = 23,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 48,
         .Columns = {{Slot, 3}, {Slot, 6}, {Slot, 25}, {Slot, 28}, {Slot, 26}, {Slot, 29}, {Slot, 31}, {Slot, 32},
                     {Slot, 40}, {Slot, 8}, {Slot, 21}, {Slot, 20}, {Slot, 12}, {Slot, 15}, {Slot, 17}, {Slot, 18},
                     {Common, 15}, {Slot, 49}, {Slot, 50}},
         .PointedSlots = {3, 6, 8, 12, 15, 17, 18, 20, 21, 25, 26, 28, 29, 31, 32, 40, 49, 50},
         .ReportSlots = {3, 6, 8, 12, 15, 17, 18, 20, 21, 25, 26, 28, 29, 31, 32, 40},
         .Plastics = GridPlasticsStep::Tension},
        // 41: shear of a cylindrical specimen
        {.TestTypeId = 41, .ColumnCount = 9,
         .Frame = GridFrame::Mixed, .Filling = GridFilling::Direct,
         .Columns = {{Slot, 3}, {Slot, 4}, {Slot, 7}, {Slot, 8}, {Common, 15}},
         .PointedSlots = {0, 1, 3, 4, 7, 8}},
        // 42: wire tension
        {.TestTypeId = 42, .ColumnCount = 20,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 48,
         .Columns = {{Slot, 3}, {Slot, 6}, {Slot, 25}, {Slot, 28}, {Slot, 26}, {Slot, 29}, {Slot, 31}, {Slot, 32},
                     {Slot, 21}, {Slot, 20}, {Slot, 12}, {Slot, 15}, {Slot, 17}, {Slot, 18}, {Slot, 49}, {Slot, 50}},
         .PointedSlots = {3, 6, 12, 15, 17, 18, 20, 21, 25, 26, 28, 29, 31, 32, 49, 50},
         .ReportSlots = {3, 6, 12, 15, 17, 18, 20, 21, 25, 26, 28, 29, 31, 32},
         .Plastics = GridPlasticsStep::Tension},
        // 43: tension of thin sheets and strips
        {.TestTypeId = 43, .ColumnCount = 25,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 48,
         .Columns = {{Slot, 3}, {Slot, 6}, {Slot, 25}, {Slot, 28}, {Slot, 26}, {Slot, 29}, {Slot, 31}, {Slot, 32},
                     {Slot, 7}, {Slot, 8}, {Slot, 21}, {Slot, 40}, {Slot, 41}, {Slot, 42}, {Slot, 43}, {Slot, 12},
                     {Slot, 15}, {Slot, 17}, {Slot, 18}, {Slot, 49}, {Slot, 50}},
         .PointedSlots = {3, 6, 7, 8, 12, 15, 17, 18, 21, 25, 26, 28, 29, 31, 32, 40, 41, 42, 43, 49, 50},
         .ReportSlots = {3, 6, 7, 8, 12, 15, 17, 18, 21, 25, 26, 28, 29, 31, 32, 40, 41, 42, 43},
         .Plastics = GridPlasticsStep::Tension},
        // 44: tension of metal pipes
        {.TestTypeId = 44, .ColumnCount = 20,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 48,
         .Columns = {{Slot, 3}, {Slot, 6}, {Slot, 25}, {Slot, 28}, {Slot, 26}, {Slot, 29}, {Slot, 31}, {Slot, 32},
                     {Slot, 21}, {Slot, 20}, {Slot, 12}, {Slot, 15}, {Slot, 17}, {Slot, 18}, {Slot, 49}, {Slot, 50}},
         .PointedSlots = {3, 6, 12, 15, 17, 18, 20, 21, 25, 26, 28, 29, 31, 32, 49, 50},
         .ReportSlots = {3, 6, 12, 15, 17, 18, 20, 21, 25, 26, 28, 29, 31, 32},
         .Plastics = GridPlasticsStep::Tension},
        // 45: plastics tension
        {.TestTypeId = 45, .ColumnCount = 20,
         .Frame = GridFrame::Standard, .Filling = GridFilling::Standard, .ListCount = 48,
         .Columns = {{Slot, 3}, {Slot, 6}, {Slot, 7}, {Slot, 8}, {Slot, 25}, {Slot, 28}, {Slot, 35}, {Slot, 36},
                     {Slot, 31}, {Slot, 32}, {Slot, 12}, {Slot, 15}, {Slot, 17}, {Slot, 18}, {Slot, 40}, {Slot, 49}},
         .PointedSlots = {3, 6, 7, 8, 12, 15, 17, 18, 25, 28, 31, 32, 35, 36, 40, 49, 50},
         .ReportSlots = {3, 6, 7, 8, 12, 15, 17, 18, 25, 28, 31, 32, 35, 36, 40},
         .Plastics = GridPlasticsStep::Tension},
    };
    // Where ReportSlots is set, it is PointedSlots without the last two. For 8, 39, 40, 42, 43, 44
    // and 45 that drops 49 and 50, and for 29 it drops 14 and 15. For every other record,
    // ReportSlotsOf returns PointedSlots. A pointed slot need not have a column: 45 points at 50
    // without showing it, and the directions-together record of 0 points at slots 12 to 29 that
    // only its directions-apart variant shows.
    return layouts;
}
