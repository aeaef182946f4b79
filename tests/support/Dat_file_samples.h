#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Test_point_2.h"
#include "support/Le_bytes.h"

struct StartTestConfig;

// The start configuration block of a test data file of the version, field by field as the format
// table lists them (a field that the version lacks is left out).
LeBytes StartBlockBytes(int version, const StartTestConfig& config);
// A test type of the calculation kind; -1 when the registry has none.
int TestTypeOfKind(int kind);
// A recorded compression test of version 21 with these points, written through the test data file.
void WriteRecordedTest(const std::string& path, const std::vector<TestPoint_2>& points, uint32_t savePeriod = 100);
