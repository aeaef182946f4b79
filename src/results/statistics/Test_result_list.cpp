/*
 * Holds the tests of a series as a std::list of owned copies, keyed by data-file name, and keeps
 * the name unique on every path except AddAsStored. Add, AddRead and the two Insert forms refuse a
 * name already present. SortBy refuses to reorder a list that holds a duplicate.
 * RelocateMissingFiles refuses to create one. Operations that remove or reorder nodes call
 * RestartEnum so that the base class's shared First/Next walk does not keep a position into a
 * changed list. Lookups by index walk the list from its start.
 */
#include "results/statistics/Test_result_list.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <string_view>
#include <unordered_set>

#include "foundation/Const.h"
#include "foundation/File_name.h"
#include "foundation/Trim_blanks.h"

// Filter is copied as a pointer, so both lists consult the same unowned filter.
TestResultList::TestResultList(const TestResultList& other)
    : ListElementEnum<TestResult_2>(other), Filter(other.Filter), items_(other.items_)
{
}

TestResultList& TestResultList::operator=(const TestResultList& other)
{
    if (this != &other) {
        ListElementEnum<TestResult_2>::operator=(other);
        items_ = other.items_;
        Filter = other.Filter;
    }
    return *this;
}

std::list<TestResult_2>::iterator TestResultList::Find(const std::string& fileName)
{
    return std::find_if(items_.begin(), items_.end(),
                        [&](const TestResult_2& item) { return item.FileName == fileName; });
}

std::vector<std::string> TestResultList::RelocateMissingFiles(const std::string& folder)
{
    std::vector<std::string> diagnostics;
    // A folder without a final separator gets a backslash before names are joined. For example,
    // "C:\data" becomes "C:\data\".
    std::string path = TrimBlanks(folder);
    if (!path.empty() && path.back() != '\\' && path.back() != '/')
        path += '\\';
    const CFileName inFolder(path, "");
    if (!inFolder.PathExists())
        return diagnostics;
    for (TestResult_2& item : items_) {
        if (CFileName(item.FileName).FileExists())
            continue;
        // The bare name is whatever follows the last backslash, slash or colon. For example,
        // "D:\old\t1.dat" gives "t1.dat".
        const std::size_t cut = item.FileName.find_last_of("\\/:");
        const std::string name = TrimBlanks(cut == std::string::npos ? item.FileName : item.FileName.substr(cut + 1));
        const CFileName candidate(path, name);
        if (name.empty() || !candidate.FileExists())
            continue;
        const std::string relocated = candidate.FullName();
        // Find searches every record, including those already re-pointed earlier in this loop, so
        // two missing records with the same bare name cannot both move to one file.
        if (Find(relocated) != items_.end()) {
            diagnostics.push_back("Файл испытания \"" + item.FileName + "\" не заменен на \"" + relocated +
                                  "\": это имя уже есть в серии");
            continue;
        }
        item.FileName = relocated;
    }
    return diagnostics;
}

bool TestResultList::Contains(const TestResult_2& test) const
{
    return std::any_of(items_.begin(), items_.end(),
                       [&](const TestResult_2& item) { return item.FileName == test.FileName; });
}

int TestResultList::Add(const TestResult_2& test)
{
    if (Contains(test))
        return -1;
    items_.push_back(test);
    // The copy went to the end, so its position is the last index.
    return GetCount() - 1;
}

bool TestResultList::AddRead(const std::function<bool(TestResult_2& test)>& read)
{
    // The record is built in place so that read fills the list's own copy. It is dropped again on
    // failure or duplicate.
    TestResult_2& test = items_.emplace_back();
    const bool ok = read(test);
    // Only the records before the new one are compared, so the new record never matches itself. A
    // duplicate is dropped, yet the answer is still true when read succeeded: true does not mean a
    // record was added.
    if (!ok || std::any_of(items_.begin(), std::prev(items_.end()),
                           [&](const TestResult_2& item) { return item.FileName == test.FileName; }))
        items_.pop_back();
    return ok;
}

template <class Key>
int TestResultList::InsertSorted(const TestResult_2& test, Key key)
{
    if (Contains(test))
        return -1;
    // The copy goes before the first strictly greater key, so it lands after any equal keys. For
    // example, inserting key 2 into keys 1, 2, 2, 3 gives position 3.
    const auto greater = std::find_if(items_.begin(), items_.end(),
                                      [&](const TestResult_2& item) { return key(item) > key(test); });
    const int position = static_cast<int>(std::distance(items_.begin(), greater));
    items_.insert(greater, test);
    RestartEnum();
    return position;
}

static int SpecimenNumKey(const TestResult_2& test)
{
    return test.GetSpecimenNum();
}

static double StartTimeKey(const TestResult_2& test)
{
    return test.StartConfig.StartTime;
}

int TestResultList::InsertBySpecimenNum(const TestResult_2& test)
{
    return InsertSorted(test, SpecimenNumKey);
}

int TestResultList::InsertByStartTime(const TestResult_2& test)
{
    return InsertSorted(test, StartTimeKey);
}

template <class Key>
bool TestResultList::SortBy(Key key)
{
    if (GetCount() < 2)
        return true;
    // The views point into the records' own strings, which stay in place while the set lives.
    // Running out of memory while checking also answers false with nothing moved.
    std::unordered_set<std::string_view> names;
    try {
        for (const TestResult_2& item : items_)
            if (!names.insert(item.FileName).second)
                return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    // Each record in turn goes behind every record already placed whose key is not greater, as
    // InsertSorted places it; the records are relinked, never copied.
    std::list<TestResult_2> sorted;
    while (!items_.empty()) {
        const auto itemKey = key(items_.front());
        const auto greater =
            std::find_if(sorted.begin(), sorted.end(), [&](const TestResult_2& placed) { return key(placed) > itemKey; });
        // splice moves the front node without copying. Each node lands before the first placed key
        // that is greater, so equal keys keep their order. For example, keys 3a, 1, 3b, 2 become
        // 1, 2, 3a, 3b.
        sorted.splice(greater, items_, items_.begin());
    }
    items_.swap(sorted);
    RestartEnum();
    return true;
}

bool TestResultList::SortBySpecimenNum()
{
    return SortBy(SpecimenNumKey);
}

bool TestResultList::SortByStartTime()
{
    return SortBy(StartTimeKey);
}

bool TestResultList::Update(const TestResult_2& test)
{
    const auto it = Find(test.FileName);
    if (it == items_.end())
        return false;
    // The new record overwrites the whole stored one, and the old excluded flag is then put back.
    const bool excluded = it->Excluded;
    *it = test;
    it->Excluded = excluded;
    return true;
}

bool TestResultList::Delete(int i)
{
    if (!IsValidIndex(i))
        return false;
    // Reaching index i walks the list, so the cost grows with i.
    items_.erase(std::next(items_.begin(), i));
    RestartEnum();
    return true;
}

bool TestResultList::SetExcluded(int i, bool excluded)
{
    TestResult_2* test = Get(i);
    if (test == nullptr)
        return false;
    test->Excluded = excluded;
    return true;
}

void TestResultList::SetAllExcluded(bool excluded)
{
    for (TestResult_2& item : items_)
        item.Excluded = excluded;
}

void TestResultList::Clear()
{
    items_.clear();
    RestartEnum();
}

void TestResultList::Swap(TestResultList& other) noexcept
{
    items_.swap(other.items_);
    // The filters travel with their records, so each list keeps the filter that belongs to its
    // tests.
    std::swap(Filter, other.Filter);
    RestartEnum();
    other.RestartEnum();
}

TestResult_2* TestResultList::Get(int i)
{
    return IsValidIndex(i) ? &*std::next(items_.begin(), i) : nullptr;
}

const TestResult_2* TestResultList::Get(int i) const
{
    return IsValidIndex(i) ? &*std::next(items_.begin(), i) : nullptr;
}

int TestResultList::GetIncludedCount() const
{
    return static_cast<int>(std::count_if(items_.begin(), items_.end(), [](const TestResult_2& t) { return !t.Excluded; }));
}

int TestResultList::GetExcludedCount() const
{
    return GetCount() - GetIncludedCount();
}

bool TestResultList::HasStrainData() const
{
    return std::any_of(items_.begin(), items_.end(), [](const TestResult_2& t) {
        return !t.Excluded && IsStrainMeasured(t.StartConfig.StrainMeasMode);
    });
}

long double TestResultList::GetMinForceRange() const
{
    // seen lets the first included test set the result even though result starts at 0. For
    // example, nominals 50 and 20 give 20. With no included test the answer stays 0.
    bool seen = false;
    long double result = 0;
    for (const TestResult_2& test : items_) {
        if (test.Excluded)
            continue;
        const long double nominal = test.GetForceSensorNominal();
        if (!seen || nominal < result)
            result = nominal;
        seen = true;
    }
    return result;
}
