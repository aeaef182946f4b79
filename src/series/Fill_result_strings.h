#pragma once

class TestPointRound;
class TestResultList;
class TestResultStringsPtr;
class TestResultUnits;

// Appends one row per test of the list (excluded ones too, no filter) to every bound column of
// the set of the series' calc kind: running number from 1, specimen number, data-file name
// without folder, then each value as the kind's table formats it, or "-" (never with a unit)
// when the test has none. A kind without a set, or a set with nothing bound, is left untouched.
void FillResultStrings(TestResultList& list, TestResultStringsPtr& columns, bool clearFirst,
                       const TestPointRound& rounding, const TestResultUnits& units, bool withUnits);
