#include "results/statistics/Test_result_list.h"

#include <algorithm>
#include <iterator>

#include "foundation/File_name.h"
#include "foundation/Trim_blanks.h"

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

void TestResultList::RelocateMissingFiles(const std::string& folder)
{
    std::string path = TrimBlanks(folder);
    if (!path.empty() && path.back() != '\\' && path.back() != '/')
        path += '\\';
    const CFileName inFolder(path, "");
    if (!inFolder.PathExists())
        return;
    for (TestResult_2& item : items_) {
        if (CFileName(item.FileName).FileExists())
            continue;
        const std::size_t cut = item.FileName.find_last_of("\\/:");
        const std::string name = TrimBlanks(cut == std::string::npos ? item.FileName : item.FileName.substr(cut + 1));
        const CFileName candidate(path, name);
        if (!name.empty() && candidate.FileExists())
            item.FileName = candidate.FullName();
    }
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
    return GetCount() - 1;
}

bool TestResultList::Update(const TestResult_2& test)
{
    const auto it = Find(test.FileName);
    if (it == items_.end())
        return false;
    const bool excluded = it->Excluded;
    *it = test;
    it->Excluded = excluded;
    return true;
}

bool TestResultList::Delete(int i)
{
    if (!IsValidIndex(i))
        return false;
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

void TestResultList::Clear()
{
    items_.clear();
    RestartEnum();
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

long double TestResultList::GetMinForceRange() const
{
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
