/*
 * Runs one table-driven check over nine metals test types. Each KindCase's lambda writes "value 0"
 * into that kind's own member of TestResult. For most kinds this is the force of the maximum
 * point; kind 14 uses the 10 % point and kinds 47 and 48 a typed test parameter. The block is then
 * found through TestTypeToCalcKind, so the test also shows that each type maps to a registered
 * family.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "foundation/Const.h"
#include "kinds/Statistics_families.h"
#include "results/statistics/Test_result_filter.h"
#include "results/statistics/Test_result_list.h"
#include "results/statistics/Test_result_statistics.h"

// Every metals kind's series: value 0 of the tests that the filter passes and that are not
// excluded, and of no other.
namespace {

class NotNamed : public ITestResultFilter {
public:
    bool Accept(const TestResult_2* test) const override { return test->FileName != "filtered.dat"; }
};

template <class R>
void SetMax(R& r, float force)
{
    r.MaxPointValid = true;
    r.MaxPoint = {10, force, 1, 0.5f};
}

struct KindCase {
    int testType;
    std::function<void(TestResult&, float)> setValue0;
};

TEST(MetalsSeries, ValueZeroCountsOnlyAcceptedTests)
{
    // Must run before Calculate, so that the blocks for each kind exist.
    RegisterStatisticsFamilies();
    const KindCase cases[] = {
        {9, [](TestResult& r, float v) { SetMax(r.Compression, v); }},
        {14,
         [](TestResult& r, float v) {
             r.Compression10.PointFound = true;
             r.Compression10.Point10.Force = v;
         }},
        {16, [](TestResult& r, float v) { SetMax(r.Bending, v); }},
        {84, [](TestResult& r, float v) { SetMax(r.CreepTension, v); }},
        {38, [](TestResult& r, float v) { SetMax(r.NerithBending, v); }},
        {47,
         [](TestResult& r, float v) {
             // For kinds 47 and 48 value 0 is the typed maximum force parameter, so it is set
             // directly as valid and is not parsed from text.
             r.ComprGost17053_1.TestParams.MaxForce.Valid = true;
             r.ComprGost17053_1.TestParams.MaxForce.Value = v;
         }},
        {48,
         [](TestResult& r, float v) {
             r.CreepComprGost17053_1.TestParams.MaxForce.Valid = true;
             r.CreepComprGost17053_1.TestParams.MaxForce.Value = v;
         }},
        {97, [](TestResult& r, float v) { SetMax(r.SpringsGost16118, v); }},
        {96, [](TestResult& r, float v) { SetMax(r.SpringsTensionGost16118, v); }},
    };
    const NotNamed filter;
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.testType);
        TestResultList list;
        // 100 and 300 count (mean 200); the excluded 5000 and the filtered 9000 do not.
        const struct {
            const char* name;
            float value;
            bool excluded;
        } tests[] = {{"a.dat", 100, false}, {"b.dat", 5000, true}, {"filtered.dat", 9000, false}, {"c.dat", 300, false}};
        for (const auto& t : tests) {
            TestResult_2 entry;
            entry.FileName = t.name;
            entry.Excluded = t.excluded;
            entry.StartConfig.TestTypeId = c.testType;
            c.setValue0(entry.Result, t.value);
            list.Add(entry);
        }
        list.Filter = &filter;
        TestResultStatistics statistics;
        statistics.Calculate(&list, c.testType);
        // The block key is the calc kind, not the test type. ASSERT_NE stops the case before the
        // null block would be used.
        const ResultStatistics* block = statistics.Block(TestTypeToCalcKind(c.testType), 0);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->Count(), 2);
        float mean = 0;
        ASSERT_TRUE(block->GetValue(mean, 0));
        EXPECT_FLOAT_EQ(mean, 200);
    }
}

}  // namespace
