#pragma once
#include <string>

class ControlStateStore;

// The test-scheme combo of the specimen kinds that have two schemes (2, 5, 7, 19), shared by the
// windows that show a test's specimen. record is the block of the test type's specimen kind, or
// nullptr when there is none.

// Items, selection and enabled state for the test type; no selection and disabled for the others
// (and for test type 62, whose scheme is fixed).
void FillTestSchemeCombo(int testTypeId, ControlStateStore& controls, const std::string& combo, void* record);
// Stores the chosen scheme into the block (test type 62 always scheme 1); other kinds unchanged.
void ReadTestSchemeCombo(int testTypeId, const ControlStateStore& controls, const std::string& combo, void* record);
