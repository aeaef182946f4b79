/*
 * Helpers for series-table tests: find a test type of a calc kind, build a list entry with a
 * specimen number, bind chosen columns of the current result column set to string lists of their
 * own and read them back, and make a rounding with a given force range.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "foundation/Const.h"
#include "foundation/Test_result_strings_ptr.h"
#include "link/Test_point_round.h"
#include "results/statistics/Test_result_list.h"

// The series tables of a test list, as their columns show them.
using Lines = std::vector<std::string>;

inline int FirstTestTypeOfKind(int calcKind)
{
    // Scans ids 0 to 114 in order and returns the first whose calc kind matches, or -1 when none
    // does.
    for (int id = 0; id < 115; ++id)
        if (TestTypeToCalcKind(id) == calcKind)
            return id;
    return -1;
}

inline TestResult_2 Entry(const std::string& name, int specimenNum, bool excluded)
{
    TestResult_2 t;
    t.FileName = name;
    t.Excluded = excluded;
    // A specimen number counts as valid only when it is positive, so 0 or a negative number gives
    // an entry without one.
    t.SpecimenParams.Common.SpecimenNum.Valid = specimenNum > 0;
    t.SpecimenParams.Common.SpecimenNum.Value = specimenNum;
    return t;
}

// Binds the given 1-based columns of the series' set to lists of their own.
class Table {
public:
    Table(int testTypeId, const std::vector<int>& columns)
    {
        ptr.TestTypeId = testTypeId;
        for (int c : columns)
            ptr.Current()->Bind(c - 1, &lists[c]);
    }
    Lines Column(int c) const
    {
        Lines lines;
        // at() throws for a column that was never bound.
        const StringList& list = lists.at(c);
        for (int i = 0; i < list.Count(); ++i)
            lines.push_back(list[i]);
        return lines;
    }

    TestResultStringsPtr ptr;
    std::map<int, StringList> lists;
};

inline TestPointRound Rounding(float forceRange)
{
    TestPointRound r;
    r.SetForceRange(forceRange);
    return r;
}
