#include "results/statistics/Test_result_list.h"

#include <gtest/gtest.h>

#include <fstream>

#include "results/statistics/Base_stat_data.h"
#include "results/statistics/Test_result_filter.h"
#include "support/Temp_dir.h"

namespace {

TestResult_2 Entry(const std::string& fileName, float value, long double nominal = 1000, bool excluded = false)
{
    TestResult_2 t;
    t.FileName = fileName;
    t.Excluded = excluded;
    t.StartConfig.ForceSensorNominal = nominal;
    t.Result.Compression.MaxPointValid = value >= 0;  // a negative value stands for "no value"
    t.Result.Compression.MaxPoint.Force = value;
    return t;
}

TestResultList ListOf(const std::vector<TestResult_2>& tests)
{
    TestResultList list;
    for (const TestResult_2& t : tests)
        list.Add(t);
    return list;
}

// The maximum force of a compression test, when it has one; remembers which tests it was asked about.
class ForceStatData final : public BaseStatData {
public:
    using BaseStatData::BaseStatData;
    bool GetValue(const TestResult_2& test, float& value, int) const override
    {
        asked.push_back(test.FileName);
        if (!test.Result.Compression.MaxPointValid)
            return false;
        value = test.Result.Compression.MaxPoint.Force;
        return true;
    }
    mutable std::vector<std::string> asked;
};

// Passes every test but the named one; remembers what it saw.
class AllBut final : public ITestResultFilter {
public:
    explicit AllBut(std::string name) : name_(std::move(name)) {}
    bool Accept(const TestResult_2* test) const override
    {
        seen.push_back(test->FileName);
        return test->FileName != name_;
    }
    mutable std::vector<std::string> seen;

private:
    std::string name_;
};

std::vector<float> Values(IStatisticalData& source)
{
    std::vector<float> values;
    float v = 0;
    for (bool more = source.GetFirst(v); more; more = source.GetNext(v))
        values.push_back(v);
    return values;
}

}  // namespace

TEST(TestResultList, NamesAreComparedAsStored)
{
    TestResultList list;
    EXPECT_EQ(list.Add(Entry("C:\\a.dat", 1)), 0);
    EXPECT_EQ(list.Add(Entry("C:\\a.dat", 2)), -1);
    EXPECT_EQ(list.Add(Entry("c:\\A.dat", 3)), 1);  // letter case counts
    EXPECT_EQ(list.Add(Entry("C:/a.dat", 4)), 2);   // so does the separator
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.Get(0)->Result.Compression.MaxPoint.Force, 1);
    EXPECT_TRUE(list.Contains(Entry("C:/a.dat", 0)));
    EXPECT_EQ(list.Get(3), nullptr);
    EXPECT_EQ(list.Get(-1), nullptr);
}

TEST(TestResultList, UpdateKeepsExclusionAndPosition)
{
    TestResultList list = ListOf({Entry("a", 1), Entry("b", 2, 1000, true)});
    EXPECT_TRUE(list.Update(Entry("b", 20)));
    EXPECT_TRUE(list.Get(1)->Excluded);
    EXPECT_EQ(list.Get(1)->Result.Compression.MaxPoint.Force, 20);
    EXPECT_FALSE(list.Update(Entry("c", 3)));
    EXPECT_FALSE(list.Delete(2));
    EXPECT_FALSE(list.SetExcluded(-1, true));
    EXPECT_TRUE(list.Delete(0));
    EXPECT_EQ(list.Get(0)->FileName, "b");
}

TEST(TestResultList, EnumerationYieldsEveryTestInOrder)
{
    TestResultList empty;
    EXPECT_EQ(empty.First(), nullptr);
    EXPECT_EQ(empty.Next(), nullptr);

    TestResultList one = ListOf({Entry("a", 1)});
    EXPECT_EQ(one.First()->FileName, "a");
    EXPECT_EQ(one.Next(), nullptr);
    EXPECT_EQ(one.Next(), nullptr);

    TestResultList three = ListOf({Entry("a", 1), Entry("b", 2, 1000, true), Entry("c", 3)});
    EXPECT_EQ(three.First()->FileName, "a");
    EXPECT_EQ(three.Next()->FileName, "b");  // excluded tests too
    EXPECT_EQ(three.Next()->FileName, "c");
    EXPECT_EQ(three.Next(), nullptr);
    EXPECT_EQ(three.First()->FileName, "a");  // a new walk after the end
}

TEST(TestResultList, SmallestForceRangeOfTheIncludedTests)
{
    EXPECT_EQ(TestResultList().GetMinForceRange(), 0);
    EXPECT_EQ(ListOf({Entry("a", 1, 500, true)}).GetMinForceRange(), 0);
    EXPECT_EQ(ListOf({Entry("a", 1, 5000), Entry("b", 1, 500, true), Entry("c", 1, 1000)}).GetMinForceRange(), 1000);
}

TEST(BaseStatData, FilterThenExclusionThenValue)
{
    TestResultList list = ListOf({Entry("filtered", 1), Entry("excluded", 2, 1000, true), Entry("no value", -1),
                                  Entry("first", 4), Entry("second", 5)});
    AllBut filter("filtered");
    list.Filter = &filter;
    ForceStatData source(&list, 0);
    EXPECT_EQ(Values(source), (std::vector<float>{4, 5}));
    // The filter sees every test, an excluded one too; the value is asked only of what passed both.
    EXPECT_EQ(filter.seen.size(), 5u);
    EXPECT_EQ(filter.seen[1], "excluded");
    EXPECT_EQ(source.asked, (std::vector<std::string>{"no value", "first", "second"}));

    list.Filter = nullptr;
    ForceStatData unfiltered(&list, 0);
    EXPECT_EQ(Values(unfiltered), (std::vector<float>{1, 4, 5}));
}

TEST(BaseStatData, NothingToWalk)
{
    TestResultList list = ListOf({Entry("a", 1, 1000, true)});
    ForceStatData excluded(&list, 0);
    EXPECT_TRUE(Values(excluded).empty());
    ForceStatData none(nullptr, 0);
    EXPECT_TRUE(Values(none).empty());
}

TEST(TestResultList, MissingDataFilesAreTakenFromTheFolder)
{
    TempDir dir;
    std::ofstream(dir.File("moved.dat")) << "x";
    std::ofstream(dir.File("here.dat")) << "x";
    TestResultList list;
    auto add = [&list](const std::string& name) {
        TestResult_2 t;
        t.FileName = name;
        list.AddAsStored(t);
    };
    add("D:\\Tests\\moved.dat");          // missing: found in the folder
    add("D:\\Tests\\lost.dat");           // missing in both places
    add(dir.File("here.dat"));            // present: never changed
    add("C:moved.dat");                   // a drive-relative name counts up to its colon
    list.RelocateMissingFiles("/no/such/folder");
    EXPECT_EQ(list.Get(0)->FileName, "D:\\Tests\\moved.dat");
    list.RelocateMissingFiles(" " + dir.Path().string() + " ");
    EXPECT_EQ(list.Get(0)->FileName, dir.File("moved.dat"));
    EXPECT_EQ(list.Get(1)->FileName, "D:\\Tests\\lost.dat");
    EXPECT_EQ(list.Get(2)->FileName, dir.File("here.dat"));
    EXPECT_EQ(list.Get(3)->FileName, dir.File("moved.dat"));
    EXPECT_EQ(list.GetCount(), 4);  // stored repeats stay
}
