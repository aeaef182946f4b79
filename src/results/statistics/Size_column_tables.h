#pragma once
#include <string>
#include <vector>

class CNumConverter;
class TestResultUnits;
struct TestResult_2;

// The specimen-size columns of one specimen-parameter kind in the series table.
struct SpecimenKindColumns {
    int Count = 0;
    // Appends the cells of a record of the kind, one per column in column order; false, with
    // nothing appended, for a record whose test type has another kind. Null for a kind without columns.
    bool (*Cells)(const TestResult_2& record, const TestResultUnits& units, const CNumConverter& converter,
                  bool withUnits, std::vector<std::string>& cells) = nullptr;
};

// Kinds without size columns (0, 5, 7, 8, 11, 15, 16, 17, 19, any value outside 0..39) have none.
SpecimenKindColumns SpecimenColumnsOfKind(int kind);
