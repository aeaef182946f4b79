#pragma once
#include <cstdint>
#include <string>

// The force ranges of the external analysis program for the export being written: one list for
// the whole program, refilled by every export (UI thread only).
class ExtAnalyzerForceSensors {
public:
    // Clears the list and reads the ";"-separated ranges; false when an entry is not a number.
    static bool Parse(const std::string& text);
    // Index of the range nearest to the force (the first of equally near ones); 255 for an empty
    // list. Only the first 255 ranges take part, so that 255 always means none.
    static uint8_t NearestIndex(long double force);
    // The range at the index; 1 outside the list.
    static long double RangeAt(int index);
};
