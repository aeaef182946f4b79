#pragma once
#include <array>
#include <string>

#include "foundation/Result_column_set.h"

// The column sets of a series table, one per calculation kind with series results; the test type
// chooses the set that the writers fill. Owns no list: a binder builds it, binds the columns it
// shows, lets the row and statistics writers fill them, and drops it.
class TestResultStringsPtr {
public:
    TestResultStringsPtr();

    // The set of a calculation kind; null for a kind without series results (1, 2, 5, 7, 12,
    // 31..33) and for anything outside 0..40.
    ResultColumnSet* ForCalcKind(int calcKind);
    const ResultColumnSet* ForCalcKind(int calcKind) const;
    // The set of the calculation kind of TestTypeId, or null.
    ResultColumnSet* Current();
    const ResultColumnSet* Current() const;

    // Each forwards to the current set; without one the first three do nothing and
    // IsNoneBound answers true.
    void ClearLists();
    void AddText(const std::string& text);
    void AddEmptyRow() { AddText(std::string()); }
    bool IsNoneBound() const;

    int TestTypeId = -1;

private:
    static constexpr int KindCount = 41;
    std::array<ResultColumnSet, KindCount> sets_;
};
