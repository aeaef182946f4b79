#pragma once
#include <vector>

// The series results grid of every test type, written out by hand column by column as plain data,
// to check the grid's layout records and the column titles against. Titles are UTF-8 with "\r\n"
// line breaks, held as written: the text before the unit, the unit letter and the text after it.
namespace grid_layout {

// Which columns a layout fixes besides its own:
// Standard: 0 common column 2, 1 common column 3, 2 common column 5, last common column 20;
// Direct: 0 slot 0, 1 slot 1, last slot 2;
// Mixed: 0 slot 0, 1 slot 1, 2 common column 5, last common column 20;
// None: the layout names every column itself.
enum class Frame { None, Standard, Direct, Mixed };

// Standard: values through the grid strings (listCount lists, list i serving slot i + 3), then the
// report pass. Direct: slots bound straight to grid columns, no report pass.
enum class Filling { Standard, Direct };

// Where a grid column's cells come from; index is the slot s, the common column k, the specimen
// column i of SpecimenStrings[0], or the column of the plastics specimen strings.
enum class Source {
    Slot,
    Common,
    Specimen,
    TensionSpecimen,     // PlasticTensionStrings[element], column index (0 gauge length .. 10 area given)
    CompressionSpecimen, // PlasticCompressionStrings, column 1 the cross-section area
    BendingSpecimen,     // PlasticBendingStrings: 0 width, 1 thickness, 2 span
};

enum class PlasticsStep { None, Tension, Compression, Bending };

// Statistics of specimen subsets for the report: none, direction 1 and 2, or all eight
// (direction 1, 2, position 1, 2, then the four direction/position pairs).
enum class Subsets { None, FirstTwo, AllEight };

// Both: the layout ignores SeparateSpDir; Off / On: the variant for that setting (ids 0 and 23).
enum class DirectionVariant { Both, Off, On };

struct Column {
    Source source = Source::Slot;
    int index = 0;
    int element = 0; // PlasticTensionStrings element, TensionSpecimen only; the grid shows element 0
    const char* title = "";      // the quoted text, "" for an empty title
    const char* unitLetter = ""; // "F" force, "S" stress, "E" modulus stress, "L" length,
                                 // "Q" force per length, "D" linear density, "W" energy, "M" moment
                                 // of the test type's units; "I" the tensile-index unit text of
                                 // the test type's descriptor; "" none
    const char* tail = "";       // quoted text after the unit ("\r\nВдоль"), or joined on ("г/м²")
};

struct Layout {
    int testTypeId = 0;
    DirectionVariant variant = DirectionVariant::Both;
    int columnCount = 0;
    Frame frame = Frame::Standard;
    Filling filling = Filling::Standard;
    int listCount = 0; // standard filling only
    int calcKind = 0;
    int specimenKind = -1;
    std::vector<Column> columns; // every grid column, frame included, in grid order
    std::vector<int> pointedSlots;
    std::vector<int> reportSlots;        // the report pass; empty for the direct filling
    std::vector<int> slotsWithoutColumn; // pointed slots that no grid column shows
    PlasticsStep plastics = PlasticsStep::None;
    Subsets subsets = Subsets::None;
    bool reportSpecimenStatistics = false; // the report specimen strings get all eight rows
    bool commonColumnStep = false;         // a direct layout that fills common columns
    bool wireBundles = false;              // rows grouped in wire bundles, a procedure of its own
    // The id whose layout this one repeats column for column, -1 for none: 15 and 32 use the filler
    // of 9 and 25 under titles of their own, 93 that of 85; 90 repeats 86, and 97 repeats 96 with a
    // calc kind of its own.
    int repeatsLayoutOf = -1;
};

// One record per id with a layout, two for ids 0 and 23 (SeparateSpDir off and on).
const std::vector<Layout>& TranscribedLayouts();

// The record for the id and SeparateSpDir setting, or nullptr for an id without a layout.
const Layout* FindTranscribedLayout(int testTypeId, bool separateSpDir);

// The ids 0..114 that get the default layout of two columns.
const std::vector<int>& IdsWithoutLayout();

} // namespace grid_layout
