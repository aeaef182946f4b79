#pragma once
#include "foundation/String_list.h"

// "Тесты": runs one of the two built-in self tests of the ADC code handling of a unit sample and
// keeps its report until the next run.
class TFTests {
public:
    TFTests();
    // Clears the report and runs the test chosen in cbTest (0 the read test, 1 the write test);
    // no choice runs nothing.
    void btExecuteTestClick();

    StringList cbTest;
    int cbTestIndex = -1;
    StringList mmResult;
};
