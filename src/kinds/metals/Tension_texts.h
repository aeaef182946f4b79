#pragma once
#include <string>

struct TestResult_2;

// Text columns of a tension series table: 41 the test environment, 43 and 44 the start and the
// stop of the test ("dd.mm.yyyy hh:nn:ss"), 45 its duration, 46 and 47 the specimen's sizes before
// and after the test. False (and an empty text) where the test has none and for any other index.
bool GetTensionText(const TestResult_2& test, std::string& out, int index);

// The sizes as typed, each valid one as "Name = text unit", joined by "; "; an empty text when
// none is valid. The initial sizes end with the gauge and the working length, the sizes after the
// test with the gauge length only.
bool FormatTensionInitialSizes(const TestResult_2& test, std::string& out);
bool FormatTensionEndSizes(const TestResult_2& test, std::string& out);
