#pragma once
#include <vector>

// The series grid's column titles, written out by hand title by title, to check the title tables
// against. Titles are UTF-8 with "\r\n" line breaks and the unit names already joined.
struct ColumnTitleCase {
    int testTypeId;
    // 0: units as constructed, separate directions off;
    // 1: units as constructed, separate directions on (only ids 0 and 23, whose lists change);
    // 2: the operator's force "кгс" and stress "кгс/мм²" applied, separate directions off.
    int variant;
    int column;
    const char* title;
};

// Every column of every test type id that has a list of its own, for the variants above.
const std::vector<ColumnTitleCase>& TranscribedColumnTitles();

// The ids without a list of their own: they get "№ испытания" and "№\r\nобразца" only.
const std::vector<int>& DefaultTitleTestTypeIds();

// The common titles by index 0..28.
const std::vector<const char*>& TranscribedCommonTitles();
