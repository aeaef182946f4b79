#pragma once
#include <string>

class TestResultList;
class TestResultUnits;

// The result of a series of steel-rope wires tested by GOST 3241 over all its wires together: the
// sum of the maximum forces, the sum of the wire cross-sections and the strength of the set, with
// their texts.
class WireTensionGost3241SeriesResult {
public:
    WireTensionGost3241SeriesResult() { Reset(); }

    void Reset();
    // Over the included tests of the list. The strength takes both of its sums over the same
    // wires, those with a maximum force and a valid diameter; the two totals shown beside it sum
    // every wire that has the value.
    void Calculate(TestResultList* list);
    // The texts of the valid values in the test type's units and formats; the force's decimals
    // follow the force range.
    void Format(int testTypeId, float forceRange, const TestResultUnits& units, bool withUnits);

    bool TotalForceValid = false;
    float TotalForce = 0;  // N
    std::string TotalForceText;
    bool TotalStrengthValid = false;
    float TotalStrength = 0;  // N/mm²
    std::string TotalStrengthText;
    bool TotalAreaValid = false;
    long double TotalArea = 0;  // mm²
    std::string TotalAreaText;
};
