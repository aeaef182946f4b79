#pragma once
#include <list>

#include "results/records/Test_result_2.h"

class TestResultList;

// A walk over the tests of a series with a position of its own, so that any number of walks over
// one list run side by side without moving each other (the list's own First/Next keep one shared
// position). A walk ends, rather than reading a stale position, when the list's length changed
// since First.
class TestResultListCursor {
public:
    explicit TestResultListCursor(const TestResultList* list) : list_(list) {}

    // The first test, or null for an empty list or none.
    const TestResult_2* First();
    // The next test, or null at the end, before First, or after the list changed length.
    const TestResult_2* Next();
    // Position of the test last returned (0-based).
    int Index() const { return index_; }

private:
    const TestResultList* list_;
    std::list<TestResult_2>::const_iterator position_{};
    int index_ = -1;
    int count_ = 0;
};
