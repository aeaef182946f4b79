/*
 * Checks that AppendTypeColumnTitles builds, for every test type id, exactly the titles held by a
 * separate transcription of each list. TranscribedLists groups the fixture's cases into title
 * lists keyed by (id, variant). Each variant is turned into a separateSpDir flag and a units
 * object, and ExpectTitles compares the built list with the expected one column by column, with
 * ShownTitle escaping line breaks in its messages. The remaining tests check how far the fixture
 * covers the ids, that separate directions matter only for ids 0 and 23, that unlisted ids get the
 * default titles, that titles are appended behind existing items, and how CommonColumnTitle
 * answers by index.
 */
#include "foundation/Series_column_titles.h"

#include "foundation/String_list.h"
#include "foundation/Test_result_units.h"
#include "foundation/Units_config.h"
#include "support/Column_title_transcription.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The title tables against a second, independent transcription of every list, title by title.

namespace {

// Highest id the fixture covers; the tests loop over 0 to 114 and also use 115 as an id outside
// the transcribed range.
constexpr int LastTranscribedTestTypeId = 114;
// Variant numbers as the fixture's cases carry them: 0 is built with default units and directions
// together, 1 with separateSpDir true, and 2 with the units UnitsOf applies.
constexpr int VariantConstructed = 0;
constexpr int VariantSeparateDirections = 1;
constexpr int VariantOperatorUnits = 2;

using TitleLists = std::map<std::pair<int, int>, std::vector<std::string>>;

// The fixture's titles per (id, variant), checked to run column 0, 1, 2 ... without a gap.
TitleLists TranscribedLists()
{
    TitleLists lists;
    for (const ColumnTitleCase& c : TranscribedColumnTitles()) {
        // operator[] creates an empty list the first time a key appears, so column 0 must be that
        // key's first case. A case with column 3 arriving while the list holds 2 titles fails here
        // but is still appended, which shifts every later comparison for that key.
        std::vector<std::string>& list = lists[{c.testTypeId, c.variant}];
        EXPECT_EQ(c.column, static_cast<int>(list.size()))
            << "fixture: id " << c.testTypeId << " variant " << c.variant << " is out of column order";
        list.emplace_back(c.title);
    }
    return lists;
}

// Only the operator-units variant changes the units; variants 0 and 1 both use a
// default-constructed TestResultUnits.
TestResultUnits UnitsOf(int variant)
{
    TestResultUnits units;
    if (variant == VariantOperatorUnits) {
        UnitsConfig c;
        c.ForceUnit = 4;    // кгс
        c.StrengthUnit = 4; // кгс/мм²
        units.ApplyUnits(c);
    }
    return units;
}

// Starts from an empty StringList, so the result holds only the titles this id appends.
std::vector<std::string> BuiltTitles(int testTypeId, bool separateSpDir, const TestResultUnits& units)
{
    StringList titles;
    AppendTypeColumnTitles(titles, testTypeId, separateSpDir, units);
    return titles.Items();
}

// Line breaks shown as \r\n, so that a failure shows the title on one line.
std::string ShownTitle(const std::string& title)
{
    std::string shown;
    for (char ch : title) {
        if (ch == '\r')
            shown += "\\r";
        else if (ch == '\n')
            shown += "\\n";
        else
            shown += ch;
    }
    return "\"" + shown + "\"";
}

// A count mismatch is reported once, then the shared prefix is compared title by title and the
// surplus on either side is listed. For example, 5 built against 3 expected compares columns 0 to
// 2 and reports 3 and 4 as extra.
void ExpectTitles(const std::vector<std::string>& expected, const std::vector<std::string>& actual, int testTypeId,
                  int variant)
{
    EXPECT_EQ(actual.size(), expected.size())
        << "id " << testTypeId << " variant " << variant << ": title count " << actual.size() << ", expected "
        << expected.size();
    const std::size_t common = std::min(actual.size(), expected.size());
    for (std::size_t column = 0; column < common; ++column) {
        if (actual[column] != expected[column])
            ADD_FAILURE() << "id " << testTypeId << " variant " << variant << " column " << column
                          << "\n  expected " << ShownTitle(expected[column]) << "\n  built    " << ShownTitle(actual[column]);
    }
    for (std::size_t column = common; column < actual.size(); ++column)
        ADD_FAILURE() << "id " << testTypeId << " variant " << variant << " extra column " << column << " "
                      << ShownTitle(actual[column]);
    for (std::size_t column = common; column < expected.size(); ++column)
        ADD_FAILURE() << "id " << testTypeId << " variant " << variant << " missing column " << column << " "
                      << ShownTitle(expected[column]);
}

// What every id without a list must build, in each of the three variants.
const std::vector<std::string> TranscribedDefaultTitles = {"№ испытания", "№\r\nобразца"};

} // namespace

TEST(SeriesColumnTitlesTranscription, FixtureCoversEveryIdOnceAndEachListInBothUnitVariants)
{
    const TitleLists lists = TranscribedLists();
    const std::set<int> defaults(DefaultTitleTestTypeIds().begin(), DefaultTitleTestTypeIds().end());
    // EXPECT_NE on two bools requires exactly one of the two: each id either has a constructed
    // list or sits in DefaultTitleTestTypeIds, never both and never neither.
    for (int id = 0; id <= LastTranscribedTestTypeId; ++id) {
        const bool listed = lists.count({id, VariantConstructed}) != 0;
        EXPECT_NE(listed, defaults.count(id) != 0) << "id " << id << " must have a list or the default titles";
        EXPECT_EQ(listed, lists.count({id, VariantOperatorUnits}) != 0) << "id " << id;
        EXPECT_EQ(lists.count({id, VariantSeparateDirections}) != 0, id == 0 || id == 23) << "id " << id;
    }
    // 97 ids with a list in variants 0 and 2, plus the separate-directions lists of ids 0 and 23,
    // gives 196 keys; the remaining 18 of the 115 ids use the defaults.
    EXPECT_EQ(lists.size(), 97u * 2 + 2);
}

TEST(SeriesColumnTitlesTranscription, EveryListMatchesTitleByTitle)
{
    for (const auto& [key, expected] : TranscribedLists()) {
        const auto [id, variant] = key;
        // The variant drives both the direction flag and the units, so variant 1 is built with
        // default units.
        ExpectTitles(expected, BuiltTitles(id, variant == VariantSeparateDirections, UnitsOf(variant)), id, variant);
    }
}

TEST(SeriesColumnTitlesTranscription, SeparateDirectionsChangeOnlyIds0And23)
{
    const TitleLists lists = TranscribedLists();
    for (const auto& [key, expected] : lists) {
        const auto [id, variant] = key;
        // Keeps only constructed lists of ids that have no separate-directions list, then rebuilds
        // each with separate directions on and expects the titles to stay the same. Failures are
        // reported under variant 1.
        if (variant != VariantConstructed || lists.count({id, VariantSeparateDirections}) != 0)
            continue;
        ExpectTitles(expected, BuiltTitles(id, true, UnitsOf(VariantConstructed)), id, VariantSeparateDirections);
    }
}

TEST(SeriesColumnTitlesTranscription, IdsWithoutAListGetTheTwoDefaultTitles)
{
    std::vector<int> ids = DefaultTitleTestTypeIds();
    // -1 and 115 lie outside the transcribed ids and must still get the two default titles.
    ids.push_back(-1);
    ids.push_back(LastTranscribedTestTypeId + 1);
    for (int id : ids) {
        for (int variant : {VariantConstructed, VariantSeparateDirections, VariantOperatorUnits})
            ExpectTitles(TranscribedDefaultTitles, BuiltTitles(id, variant == VariantSeparateDirections, UnitsOf(variant)), id, variant);
    }
}

TEST(SeriesColumnTitlesTranscription, ListsAreAppendedBehindWhatTheListHolds)
{
    // The list starts with one item; id 8's 27 titles go behind it instead of replacing it, so
    // index 1 holds id 8's first title.
    StringList titles{"kept"};
    AppendTypeColumnTitles(titles, 8, false, TestResultUnits());
    ASSERT_EQ(titles.Count(), 1 + 27);
    EXPECT_EQ(titles[0], "kept");
    EXPECT_EQ(titles[1], "№ испытания");
}

TEST(SeriesColumnTitlesTranscription, CommonTitlesByIndex)
{
    const std::vector<const char*>& titles = TranscribedCommonTitles();
    // Indices 0 to 28 must match the transcribed common titles; indices outside that range (-1,
    // 29, 100) must give an empty string.
    ASSERT_EQ(titles.size(), 29u);
    for (int index = 0; index < 29; ++index)
        EXPECT_EQ(CommonColumnTitle(index), titles[static_cast<std::size_t>(index)]) << "common title " << index;
    for (int index : {-1, 29, 100})
        EXPECT_EQ(CommonColumnTitle(index), "") << "common title " << index;
}
