#pragma once
#include <string>

class AllSpecimenParams;
struct StartTestConfig;
class TestData;
class TestResult;

// A test's data file as its curve is drawn: the header's three records and the points up to the
// break point's tick. The file is opened for reading only, shared with other readers. False,
// without a message, when it cannot be opened or its header or points cannot be read.
bool LoadTestDataFile(const std::string& fileName, StartTestConfig& startConfig, AllSpecimenParams& specimen,
                      TestResult& result, TestData& data);
