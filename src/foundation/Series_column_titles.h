#pragma once
#include "foundation/String_list.h"
#include "foundation/Test_result_units.h"

#include <string>

// The column titles of the series results grid: one fixed list per test type, in grid column
// order, with the names of the display units joined on when the list is built. A title may
// span several lines, separated by "\r\n".

// The title of common column index (0..28), "" for any other index.
std::string CommonColumnTitle(int index);

// The units the titles of one test type read, taken from the window's record once per build.
struct ColumnTitleUnits {
    ColumnTitleUnits(const TestResultUnits& units, int testTypeId);

    TestTypeUnits Type; // the test type's own descriptor, or the common one
    DelaminationTestUnits Delamination;
    FiberTensionTestUnits FiberTension;
    Iso1924_1TestUnits Iso1924_1;
    Iso1924_2TestUnits Iso1924_2;
    Iso1924_3TestUnits Iso1924_3;
    CrackedBeamTestUnits CrackedBeam;
    RubberTensionTestUnits RubberTension;
    BeltElongationTestUnits BeltElongation;
    UnitFormat BreakLoadPerWidth;
    UnitFormat WorkOfRupture;
    const char* SurfaceDensity;
    UnitFormat BundleFixingForce;
    UnitFormat FiberFixingForce;
};

// Appends the titles of the test type's grid columns; a test type without a list of its own
// gets "№ испытания" and "№\r\nобразца". With separateSpDir the test types whose grid splits
// the results by specimen direction get each result column twice, along and across.
void AppendTypeColumnTitles(StringList& titles, int testTypeId, bool separateSpDir, const TestResultUnits& units);
void AppendTypeColumnTitles(StringList& titles, int testTypeId, bool separateSpDir, const ColumnTitleUnits& units);
