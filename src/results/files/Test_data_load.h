#pragma once
#include <cstddef>
#include <functional>
#include <string>

class AllSpecimenParams;
struct StartTestConfig;
class TestData;
class TestResult;
struct TestPoint_2;

// A test's data file as its curve is drawn: the header's three records and the points up to the
// break point's tick. The file is opened for reading only, shared with other readers. False,
// without a message, when it cannot be opened or its header or points cannot be read.
bool LoadTestDataFile(const std::string& fileName, StartTestConfig& startConfig, AllSpecimenParams& specimen,
                      TestResult& result, TestData& data);
// The same file's points handed to take a block at a time, in order, and not kept: begin is told
// their number once the header's records are read, before the first block. kept receives how many
// of the first points the curve keeps (those up to the last not after the break point's tick).
bool LoadTestDataFileInBlocks(const std::string& fileName, StartTestConfig& startConfig,
                              AllSpecimenParams& specimen, TestResult& result,
                              const std::function<void(std::size_t count)>& begin,
                              const std::function<void(const TestPoint_2* points, std::size_t count)>& take,
                              std::size_t& kept);
