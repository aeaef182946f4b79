#pragma once

class TestResultStrings;
class TestResultStringsPtr;

// The steel-rope wire tables show two values of the plastics tension set: its maximum force
// (slot 3) goes to column 0 of the strings, its strength (slot 4) to column 1, nothing else.
// The strings must have both columns.
void BindMaxForceAndStrength(TestResultStringsPtr& columns, TestResultStrings& strings);
