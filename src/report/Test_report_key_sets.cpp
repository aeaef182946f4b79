#include <array>

#include "report/Test_report_data.h"

// The key set of every test-type id. Ids 18 to 20, 65 to 70 and those outside 0 to 114 have none.

namespace {

constexpr int kTestTypeCount = 115;

std::array<TestReportData::KeySet, kTestTypeCount> BuildKeySets()
{
    using T = TestReportData;
    std::array<TestReportData::KeySet, kTestTypeCount> k{};
    k.fill(&T::WriteReportCommonKeys);
    for (int id : {18, 19, 20, 65, 66, 67, 68, 69, 70})
        k[static_cast<std::size_t>(id)] = nullptr;
    return k;
}

}  // namespace

TestReportData::KeySet TestReportData::KeySetOf(int testTypeId)
{
    static const auto keySets = BuildKeySets();
    if (testTypeId < 0 || testTypeId >= kTestTypeCount)
        return nullptr;
    return keySets[static_cast<std::size_t>(testTypeId)];
}
