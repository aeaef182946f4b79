#pragma once
#include <vector>

#include "foundation/String_list.h"

// Column lists of a series table that the table owns (the specimen columns, the statistics rows
// of a report); column k serves slot k + 3 of a kind's column set.
class TestResultStrings {
public:
    explicit TestResultStrings(int columnCount = 0) : columns_(static_cast<std::size_t>(columnCount)) {}

    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    // Null when i is out of range.
    StringList* GetColumn(int i);

private:
    std::vector<StringList> columns_;
};
