#pragma once
#include <functional>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "results/statistics/List_element_enum.h"
#include "results/records/Test_result_2.h"

class ITestResultFilter;

// The tests of one series in series order, each a copy owned by the list and identified by its
// data-file name (compared byte for byte: letter case and folder spelling count). The list's own
// operations never consult Filter; the statistics value sources do.
class TestResultList : public ListElementEnum<TestResult_2> {
public:
    TestResultList() = default;
    TestResultList(const TestResultList& other);
    TestResultList& operator=(const TestResultList& other);

    int GetCount() const { return static_cast<int>(items_.size()); }
    bool IsValidIndex(int i) const { return i >= 0 && i < GetCount(); }
    // A test with the same data-file name is in the list.
    bool Contains(const TestResult_2& test) const;
    // Every record whose data file is missing at its stored name but whose file name lies in the
    // folder is re-pointed there; a folder that does not exist changes nothing. A record is not
    // re-pointed to a name that another record has or already received (the series would lose one
    // of the two tests): such records keep their names, one returned diagnostic line each.
    std::vector<std::string> RelocateMissingFiles(const std::string& folder);
    // Appends a copy; its position, or -1 (nothing added) when the list contains the test.
    int Add(const TestResult_2& test);
    // A record read by read straight into a new place at the end, which goes again when read
    // fails or the list already holds its data-file name; false when read failed.
    bool AddRead(const std::function<bool(TestResult_2& test)>& read);
    // Insert a copy behind every record whose key is not greater (specimen number, invalid
    // counting as 0; start date-time); its position, or -1 when the list contains the test.
    int InsertBySpecimenNum(const TestResult_2& test);
    int InsertByStartTime(const TestResult_2& test);
    // Appends the record even when its data-file name is in the list already: a series file taken
    // as it is stored, to be written back whole.
    void AddAsStored(TestResult_2 test) { items_.push_back(std::move(test)); }
    // Replaces the test of the same data-file name, keeping its excluded flag and position;
    // false when there is none.
    bool Update(const TestResult_2& test);
    bool Delete(int i);
    bool SetExcluded(int i, bool excluded);
    void SetAllExcluded(bool excluded);
    void Clear();
    // Exchanges the records and filters of the two lists without copying; both walks restart.
    void Swap(TestResultList& other) noexcept;
    // Null when i is out of range.
    TestResult_2* Get(int i);
    const TestResult_2* Get(int i) const;
    int GetIncludedCount() const;
    int GetExcludedCount() const;
    // The smallest force-sensor nominal of the included tests; 0 when none is included.
    long double GetMinForceRange() const;
    // Some included test measured strain.
    bool HasStrainData() const;
    // Stable re-sorts; false, the list unchanged, when two records share a data-file name.
    bool SortBySpecimenNum();
    bool SortByStartTime();

    // Not owned; null: no filter.
    const ITestResultFilter* Filter = nullptr;

    std::list<TestResult_2>::const_iterator begin() const { return items_.begin(); }
    std::list<TestResult_2>::const_iterator end() const { return items_.end(); }

protected:
    std::list<TestResult_2>* GetList() override { return &items_; }

private:
    std::list<TestResult_2>::iterator Find(const std::string& fileName);
    template <class Key>
    int InsertSorted(const TestResult_2& test, Key key);
    template <class Key>
    bool SortBy(Key key);

    std::list<TestResult_2> items_;
};
