/*
 * Checks TestResultList, the ordered store of test records keyed by their stored file name, and
 * the BaseStatData walk that reads statistic values from it. Entry and Numbered build records
 * holding only the fields a check reads, and ListOf fills a list through Add. ForceStatData and
 * AllBut log every record they are asked about, so the tests can show that the walk consults the
 * list's Filter first, then the Excluded flag, and only then GetValue. Values drains any
 * IStatisticalData with one GetFirst followed by GetNext calls.
 */
#include "results/statistics/Test_result_list.h"

#include <gtest/gtest.h>

#include <fstream>
#include <utility>
#include <vector>

#include "results/statistics/Base_stat_data.h"
#include "results/statistics/Test_result_filter.h"
#include "support/Temp_dir.h"

namespace {

// Besides name and exclusion, sets the force-sensor nominal that GetMinForceRange compares (1000
// unless given) and the compression maximum force that ForceStatData reads.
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

// Adds through Add in input order, so a repeated name in the input would be refused and the list
// would come out shorter than the input.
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
    // Logs the name before the validity check, so a record refused for lacking a value still
    // appears in asked; the value index argument is ignored.
    bool GetValue(const TestResult_2& test, float& value, int) const override
    {
        asked.push_back(test.FileName);
        if (!test.Result.Compression.MaxPointValid)
            return false;
        value = test.Result.Compression.MaxPoint.Force;
        return true;
    }
    // Mutable because GetValue is const.
    mutable std::vector<std::string> asked;
};

// Passes every test but the named one; remembers what it saw.
class AllBut final : public ITestResultFilter {
public:
    explicit AllBut(std::string name) : name_(std::move(name)) {}
    // Logs every record before deciding, so seen counts every call, rejected records included.
    bool Accept(const TestResult_2* test) const override
    {
        seen.push_back(test->FileName);
        return test->FileName != name_;
    }
    mutable std::vector<std::string> seen;

private:
    std::string name_;
};

// GetFirst starts the walk and GetNext continues it until it returns false; when GetFirst already
// returns false the result is empty.
std::vector<float> Values(IStatisticalData& source)
{
    std::vector<float> values;
    float v = 0;
    for (bool more = source.GetFirst(v); more; more = source.GetNext(v))
        values.push_back(v);
    return values;
}

}  // namespace

// Add compares names as raw strings: the second C:\a.dat returns -1, while the variants that
// differ only in letter case or separator get indices 1 and 2.
TEST(TestResultList, NamesAreComparedAsStored)
{
    TestResultList list;
    EXPECT_EQ(list.Add(Entry("C:\\a.dat", 1)), 0);
    EXPECT_EQ(list.Add(Entry("C:\\a.dat", 2)), -1);
    EXPECT_EQ(list.Add(Entry("c:\\A.dat", 3)), 1);  // letter case counts
    EXPECT_EQ(list.Add(Entry("C:/a.dat", 4)), 2);   // so does the separator
    EXPECT_EQ(list.GetCount(), 3);
    // The refused duplicate did not overwrite anything: the first record still holds force 1.
    EXPECT_EQ(list.Get(0)->Result.Compression.MaxPoint.Force, 1);
    // Contains matches on the name alone, although every other field of the probe differs.
    EXPECT_TRUE(list.Contains(Entry("C:/a.dat", 0)));
    // Get returns nullptr past either end instead of a record.
    EXPECT_EQ(list.Get(3), nullptr);
    EXPECT_EQ(list.Get(-1), nullptr);
}

// Update replaces the record with the same name in place: b keeps index 1 and its Excluded flag,
// although the new record is not excluded.
TEST(TestResultList, UpdateKeepsExclusionAndPosition)
{
    TestResultList list = ListOf({Entry("a", 1), Entry("b", 2, 1000, true)});
    EXPECT_TRUE(list.Update(Entry("b", 20)));
    EXPECT_TRUE(list.Get(1)->Excluded);
    EXPECT_EQ(list.Get(1)->Result.Compression.MaxPoint.Force, 20);
    // An unknown name is not added; with the count still 2, index 2 is out of range for Delete and
    // -1 for SetExcluded, and both refuse with false.
    EXPECT_FALSE(list.Update(Entry("c", 3)));
    EXPECT_FALSE(list.Delete(2));
    EXPECT_FALSE(list.SetExcluded(-1, true));
    // Deleting index 0 moves b down to index 0.
    EXPECT_TRUE(list.Delete(0));
    EXPECT_EQ(list.Get(0)->FileName, "b");
}

// Swap exchanges the records and the Filter pointers; one had a walk standing on a, and after the
// swap two must start with First before Next yields anything.
TEST(TestResultList, SwapExchangesRecordsAndFiltersAndRestartsTheWalks)
{
    // The lists keep only the address of the filter, which is what the checks below compare.
    const AllBut filter("x");
    TestResultList one = ListOf({Entry("a", 1)});
    TestResultList two = ListOf({Entry("b", 2), Entry("c", 3)});
    two.Filter = &filter;
    ASSERT_NE(one.First(), nullptr);
    one.Swap(two);
    EXPECT_EQ(one.GetCount(), 2);
    EXPECT_EQ(one.Filter, &filter);
    EXPECT_EQ(two.Filter, nullptr);
    EXPECT_EQ(two.Next(), nullptr);  // the old walk is gone
    EXPECT_EQ(two.First()->FileName, "a");
    EXPECT_EQ(one.First()->FileName, "b");
}

// The walk covers every record in insertion order, excluded ones too.
TEST(TestResultList, EnumerationYieldsEveryTestInOrder)
{
    TestResultList empty;
    EXPECT_EQ(empty.First(), nullptr);
    EXPECT_EQ(empty.Next(), nullptr);

    TestResultList one = ListOf({Entry("a", 1)});
    EXPECT_EQ(one.First()->FileName, "a");
    // Past the end, Next keeps returning nullptr.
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
    // With no included record the range is 0; among 5000, an excluded 500 and 1000, the smallest
    // included nominal is 1000.
    EXPECT_EQ(TestResultList().GetMinForceRange(), 0);
    EXPECT_EQ(ListOf({Entry("a", 1, 500, true)}).GetMinForceRange(), 0);
    EXPECT_EQ(ListOf({Entry("a", 1, 5000), Entry("b", 1, 500, true), Entry("c", 1, 1000)}).GetMinForceRange(), 1000);
}

// Of five records, the filter drops filtered, the Excluded flag drops excluded and GetValue
// refuses no value, which leaves 4 and 5.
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
    // GetValue never saw the filtered record or the excluded one.
    EXPECT_EQ(source.asked, (std::vector<std::string>{"no value", "first", "second"}));

    // With the filter cleared, filtered passes and its value 1 comes first.
    list.Filter = nullptr;
    ForceStatData unfiltered(&list, 0);
    EXPECT_EQ(Values(unfiltered), (std::vector<float>{1, 4, 5}));
}

TEST(BaseStatData, NothingToWalk)
{
    TestResultList list = ListOf({Entry("a", 1, 1000, true)});
    // A list with only excluded records and a null list both give an empty walk.
    ForceStatData excluded(&list, 0);
    EXPECT_TRUE(Values(excluded).empty());
    ForceStatData none(nullptr, 0);
    EXPECT_TRUE(Values(none).empty());
}

// For each record whose file does not exist, RelocateMissingFiles looks for a file with the same
// base name in the given folder and takes it, unless another record already holds that name; each
// refusal comes back as a text.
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
    add("C:here.dat");                    // a drive-relative name counts up to its colon
    add("C:moved.dat");                   // would take the name the first record received
    add("E:/old/" "here.dat");            // would take the name of a present record
    // A folder that does not exist changes nothing and refuses nothing.
    EXPECT_TRUE(list.RelocateMissingFiles("/no/such/folder").empty());
    EXPECT_EQ(list.Get(0)->FileName, "D:\\Tests\\moved.dat");
    // Spaces around the folder path are ignored.
    const std::vector<std::string> refused = list.RelocateMissingFiles(" " + dir.Path().string() + " ");
    EXPECT_EQ(list.Get(0)->FileName, dir.File("moved.dat"));
    // lost.dat exists nowhere, so its name stays and it is not among the refused.
    EXPECT_EQ(list.Get(1)->FileName, "D:\\Tests\\lost.dat");
    EXPECT_EQ(list.Get(2)->FileName, dir.File("here.dat"));
    // Records 3 to 5 would each land on a name that is already held: dir/here.dat by record 2, or
    // dir/moved.dat by record 0 since its move. They are the three refusals, in list order.
    EXPECT_EQ(list.Get(3)->FileName, "C:here.dat");
    EXPECT_EQ(list.Get(4)->FileName, "C:moved.dat");
    EXPECT_EQ(list.Get(5)->FileName, "E:/old/here.dat");
    ASSERT_EQ(refused.size(), 3u);
    EXPECT_NE(refused[1].find("C:moved.dat"), std::string::npos);
    EXPECT_TRUE(list.SortByStartTime());  // every name still unique
}

// A trailing separator on the folder is not doubled, and the backslash name yields the base name
// a.dat.
TEST(TestResultList, RelocationUnderAFolderWithASeparator)
{
    TempDir dir;
    std::ofstream(dir.File("a.dat")) << "x";
    TestResultList list;
    list.Add(Entry("X:\\s\\a.dat", 1));
    EXPECT_TRUE(list.RelocateMissingFiles(dir.Path().string() + "/").empty());
    EXPECT_EQ(list.Get(0)->FileName, dir.File("a.dat"));
}

namespace {

// Adds a specimen number, its Valid flag and a start time on top of an Entry with force 1.
TestResult_2 Numbered(const std::string& name, int num, bool valid = true, double start = 0)
{
    TestResult_2 t = Entry(name, 1);
    t.SpecimenParams.Common.SpecimenNum.Valid = valid;
    t.SpecimenParams.Common.SpecimenNum.Value = num;
    t.StartConfig.StartTime = start;
    return t;
}

// Uses the list's range-for support, which yields the records in stored order.
std::vector<std::string> Names(const TestResultList& list)
{
    std::vector<std::string> names;
    for (const TestResult_2& t : list)
        names.push_back(t.FileName);
    return names;
}

}  // namespace

// InsertBySpecimenNum puts a record after every record with an equal key and returns its index, or
// -1 for a repeated name. Traced on 3, 5, 5, 7: e with 5 goes after both 5s at index 3; f counts
// as 0 and g with -2 sorts before it, both at 0; h with 8 lands last at 7.
TEST(TestResultList, SortedInsertionGoesBehindEqualKeys)
{
    TestResultList list;
    for (auto [name, num] : std::vector<std::pair<std::string, int>>{{"a", 3}, {"b", 5}, {"c", 5}, {"d", 7}})
        list.Add(Numbered(name, num));
    EXPECT_EQ(list.InsertBySpecimenNum(Numbered("e", 5)), 3);
    EXPECT_EQ(list.InsertBySpecimenNum(Numbered("f", 9, false)), 0);  // invalid counts as 0
    EXPECT_EQ(list.InsertBySpecimenNum(Numbered("g", -2)), 0);
    EXPECT_EQ(list.InsertBySpecimenNum(Numbered("h", 8)), 7);
    EXPECT_EQ(list.InsertBySpecimenNum(Numbered("e", 1)), -1);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"g", "f", "a", "b", "c", "e", "d", "h"}));

    TestResultList byTime;
    // The same rule holds by start time: z with 2.5 goes after x with 2.5.
    EXPECT_EQ(byTime.InsertByStartTime(Numbered("x", 0, true, 2.5)), 0);
    EXPECT_EQ(byTime.InsertByStartTime(Numbered("y", 0, true, 1.5)), 0);
    EXPECT_EQ(byTime.InsertByStartTime(Numbered("z", 0, true, 2.5)), 2);
    EXPECT_EQ(byTime.InsertByStartTime(Numbered("x", 0, true, 0)), -1);
    EXPECT_EQ(Names(byTime), (std::vector<std::string>{"y", "x", "z"}));
}

// Both sorts are stable. By number, a2, b1, c2 becomes b, a, c. By time, the tie of a and b at 3
// keeps that new order, giving c, b, a. The Excluded flag travels with its record.
TEST(TestResultList, SortsAreStableAndRefuseRepeatedNames)
{
    TestResultList list;
    list.Add(Numbered("a", 2, true, 3));
    list.Add(Numbered("b", 1, true, 3));
    list.Add(Numbered("c", 2, true, 1));
    list.SetExcluded(1, true);
    EXPECT_TRUE(list.SortBySpecimenNum());
    EXPECT_EQ(Names(list), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_TRUE(list.Get(0)->Excluded);
    EXPECT_TRUE(list.SortByStartTime());
    EXPECT_EQ(Names(list), (std::vector<std::string>{"c", "b", "a"}));
    // After a sort, First starts at the new first record.
    EXPECT_EQ(list.First()->FileName, "c");

    // AddAsStored takes a repeated name that Add would refuse; both sorts then return false and
    // leave the order as it was.
    TestResultList repeated;
    repeated.AddAsStored(Numbered("r", 2));
    repeated.AddAsStored(Numbered("r", 1));
    EXPECT_FALSE(repeated.SortBySpecimenNum());
    EXPECT_FALSE(repeated.SortByStartTime());
    EXPECT_EQ(repeated.Get(0)->GetSpecimenNum(), 2);

    TestResultList empty;
    // Lists of zero or one record sort successfully.
    EXPECT_TRUE(empty.SortBySpecimenNum());
    TestResultList one;
    one.AddAsStored(Numbered("r", 2));
    EXPECT_TRUE(one.SortByStartTime());
}

TEST(TestResultList, ExclusionCountsAndStrainData)
{
    // SetAllExcluded changes only the flags; the records keep their order.
    TestResultList list = ListOf({Entry("a", 1), Entry("b", 2, 1000, true), Entry("c", 3)});
    EXPECT_EQ(list.GetIncludedCount(), 2);
    EXPECT_EQ(list.GetExcludedCount(), 1);
    list.SetAllExcluded(true);
    EXPECT_EQ(list.GetExcludedCount(), 3);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"a", "b", "c"}));
    list.SetAllExcluded(false);
    EXPECT_EQ(list.GetIncludedCount(), 3);

    EXPECT_FALSE(TestResultList().HasStrainData());
    // (mode, excluded) -> strain data; the unset mode -1 is no strain
    const struct {
        int mode;
        bool excluded;
        bool strain;
    } cases[] = {{-1, false, false}, {0, false, false}, {1, false, true}, {3, false, true}, {4, false, false},
                 {2, true, false}};
    // Only modes 1 and 3 make HasStrainData true; -1, 0 and 4 do not, and mode 2 on an excluded
    // record is ignored.
    for (const auto& c : cases) {
        TestResult_2 t = Entry("s", 1, 1000, c.excluded);
        t.StartConfig.StrainMeasMode = c.mode;
        TestResultList one = ListOf({Entry("plain", 1), t});
        // Get returns a writable pointer; setting the plain record's mode to 0 leaves the case
        // record alone to decide.
        one.Get(0)->StartConfig.StrainMeasMode = 0;
        EXPECT_EQ(one.HasStrainData(), c.strain) << c.mode;
    }
}
