/*
 * Checks the hand-made grid layout transcription for consistency, then checks the titles
 * AppendTypeColumnTitles builds against it. The GridLayoutTranscription tests require that each id
 * 0 to 114 has no layout, one layout, or (for ids 0 and 23) one layout per direction setting. They
 * also check that every column list fits its frame and slot bookkeeping, that report slots differ
 * only where listed, and that repeated layouts match the layouts they copy. The SeriesLayoutTitles
 * tests then require one built title per grid column, each equal to the layout's head, its unit's
 * name and its tail. The unit letter is resolved through the test type's descriptor under both
 * default and operator units. For ids with their own unit block, and for the joined texts of ids
 * 35 to 37, only the head and tail around the unit are compared.
 */
#include "foundation/Series_column_titles.h"

#include "foundation/String_list.h"
#include "foundation/Test_result_units.h"
#include "foundation/Units_config.h"
#include "foundation/Units_of_measurement.h"
#include "support/Grid_layout_transcription.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The column titles against the hand transcription of the grid layouts: one title per grid
// column of every layout, each the text the layout names for its column.

using namespace grid_layout;

namespace {

// Loops run from 0 to this id; -1 and 115 are also probed as ids without any layout.
constexpr int LastTestTypeId = 114;

// Ids whose titles take their units from a unit block of their own (delamination, nonwovens,
// fibre fixing and tension, rubber, belt elongation, paper tension, cracked beam), not from the
// test type's descriptor: only the text around the unit is compared for them.
const std::set<int> OwnUnitBlockIds = {23, 25, 27, 29, 31, 32, 35, 36, 37, 38, 74, 75, 80};

// Built into an empty StringList, so index i of the result lines up with column i of the layout.
std::vector<std::string> Built(int testTypeId, bool separateSpDir, const TestResultUnits& units)
{
    StringList titles;
    AppendTypeColumnTitles(titles, testTypeId, separateSpDir, units);
    return titles.Items();
}

// The name of the descriptor's unit a letter stands for; none for the letters the descriptor
// holds no entry for.
std::optional<std::string> DescriptorUnitName(const std::string& letter, const TestTypeUnits& units)
{
    // F, S, E, L and Q read the descriptor's force, strength, second strength, length and linear
    // force units. D, W, M and I, which columns may also carry, fall through to nullopt, and their
    // titles are then only checked around the unit.
    if (letter == "F")
        return ForceUnitName(units.Force.Unit);
    if (letter == "S")
        return StrengthUnitName(units.Strength.Unit);
    if (letter == "E")
        return StrengthUnitName(units.Strength2.Unit);
    if (letter == "L")
        return LengthUnitName(units.Length.Unit);
    if (letter == "Q")
        return LinearForceUnitName(units.LinearForce.Unit);
    return std::nullopt;
}

// Line breaks shown as \r\n, so that a failure shows the title on one line.
std::string Shown(const std::string& title)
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

// A Both layout gets no suffix, because it serves both direction settings.
std::string Name(const Layout& layout)
{
    std::string name = "id " + std::to_string(layout.testTypeId);
    if (layout.variant == DirectionVariant::Off)
        name += " (directions together)";
    if (layout.variant == DirectionVariant::On)
        name += " (directions apart)";
    return name;
}

// A Both layout is built and checked under both flags; an On or Off layout only under its own
// flag.
std::vector<bool> Variants(const Layout& layout)
{
    if (layout.variant == DirectionVariant::Both)
        return {false, true};
    return {layout.variant == DirectionVariant::On};
}

bool IsSlot(const Column& column, int slot) { return column.source == Source::Slot && column.index == slot; }
bool IsCommon(const Column& column, int index) { return column.source == Source::Common && column.index == index; }

// Compares where a column's value comes from, not its title or unit, so a repeated layout may
// still change its texts.
bool SameSources(const Column& a, const Column& b)
{
    return a.source == b.source && a.index == b.index && a.element == b.element;
}

} // namespace

TEST(GridLayoutTranscription, EveryIdHasALayoutOrTheDefaultOne)
{
    const std::set<int> defaults(IdsWithoutLayout().begin(), IdsWithoutLayout().end());
    for (int id = 0; id <= LastTestTypeId; ++id) {
        int records = 0;
        for (const Layout& layout : TranscribedLayouts()) {
            if (layout.testTypeId != id)
                continue;
            ++records;
            // Only ids 0 and 23 have direction-specific records; every other id's single layout
            // must be Both.
            EXPECT_EQ(layout.variant == DirectionVariant::Both, id != 0 && id != 23) << Name(layout);
        }
        // Expected record count: 0 for ids in IdsWithoutLayout, 2 for ids 0 and 23, and 1 for
        // every other id.
        EXPECT_EQ(records, defaults.count(id) != 0 ? 0 : (id == 0 || id == 23 ? 2 : 1)) << "id " << id;
        for (bool separate : {false, true}) {
            // The lookup must return null exactly for ids without a layout; for ids 0 and 23 it
            // must return the record whose On/Off setting matches the flag asked for.
            const Layout* layout = FindTranscribedLayout(id, separate);
            EXPECT_EQ(layout == nullptr, defaults.count(id) != 0) << "id " << id;
            if (layout != nullptr && layout->variant != DirectionVariant::Both) {
                EXPECT_EQ(layout->variant == DirectionVariant::On, separate) << "id " << id;
            }
        }
    }
    // 97 ids with a layout, plus a second record each for ids 0 and 23, gives 99 records.
    EXPECT_EQ(TranscribedLayouts().size(), 99u);
}

TEST(GridLayoutTranscription, ColumnsAreCompleteAndFitTheFrame)
{
    for (const Layout& layout : TranscribedLayouts()) {
        SCOPED_TRACE(Name(layout));
        const std::vector<Column>& c = layout.columns;
        // At least four columns, so that c[0], c[1], c[2] and the last column checked below are
        // four different columns.
        ASSERT_EQ(static_cast<int>(c.size()), layout.columnCount);
        ASSERT_GE(c.size(), 4u);
        const Column& last = c.back();
        // The frame fixes the outer columns. Standard uses common titles 2, 3 and 5 first and
        // common 20 last. Direct uses slots 0 and 1 first and slot 2 last. Mixed uses slots 0 and
        // 1, then common 5, with common 20 last. None uses common 2 and 3 first and common 20
        // last.
        switch (layout.frame) {
        case Frame::Standard:
            EXPECT_TRUE(IsCommon(c[0], 2) && IsCommon(c[1], 3) && IsCommon(c[2], 5) && IsCommon(last, 20));
            break;
        case Frame::Direct:
            EXPECT_TRUE(IsSlot(c[0], 0) && IsSlot(c[1], 1) && IsSlot(last, 2));
            break;
        case Frame::Mixed:
            EXPECT_TRUE(IsSlot(c[0], 0) && IsSlot(c[1], 1) && IsCommon(c[2], 5) && IsCommon(last, 20));
            break;
        case Frame::None:
            EXPECT_TRUE(IsCommon(c[0], 2) && IsCommon(c[1], 3) && IsCommon(last, 20));
            break;
        }
        // The frame's titles (id 15 leaves its mark column untitled).
        if (layout.frame != Frame::None) {
            EXPECT_STREQ(c[0].title, "№ испытания");
            EXPECT_STREQ(c[1].title, "№\r\nобразца");
            EXPECT_STREQ(last.title, "Имя файла\r\nдиаграммы\r\nиспытания");
        }
        if (layout.frame == Frame::Standard || layout.frame == Frame::Mixed) {
            EXPECT_STREQ(c[2].title, layout.testTypeId == 15 ? "" : "Марки-\r\nровка\r\nобразца");
        }

        // Slots 0 to 2 are the direct layouts' running number, specimen number and file name.
        const bool direct = layout.filling == Filling::Direct;
        // Direct filling must go with a Direct or Mixed frame, no lists and no report slots;
        // commonColumnStep must be set exactly for Mixed frames.
        EXPECT_EQ(direct, layout.frame == Frame::Direct || layout.frame == Frame::Mixed);
        EXPECT_EQ(direct, layout.listCount == 0);
        EXPECT_EQ(direct, layout.reportSlots.empty());
        EXPECT_EQ(layout.commonColumnStep, layout.frame == Frame::Mixed);

        // Each slot may be shown once. In list-filled layouts slots 0 to 2 are not used, and shown
        // slots must lie in 3 to listCount+2; for example, listCount 4 allows slots 3 to 6.
        std::set<int> shown;
        std::set<Source> sources;
        for (const Column& column : c) {
            sources.insert(column.source);
            if (column.source == Source::Slot) {
                EXPECT_TRUE(shown.insert(column.index).second) << "slot " << column.index << " shown twice";
                EXPECT_TRUE(direct || column.index >= 3) << "slot " << column.index;
                EXPECT_TRUE(direct || column.index < layout.listCount + 3) << "slot " << column.index;
            }
            // Every column's element must be 0, and its unit letter must be empty or found in the
            // accepted letter string.
            EXPECT_EQ(column.element, 0);
            const std::string letter = column.unitLetter;
            EXPECT_TRUE(letter.empty() || std::string("FSELQDWMI").find(letter) != std::string::npos) << letter;
        }
        if (direct) {
            // A direct layout may show common columns only when it has the common-column step.
            EXPECT_TRUE(sources.count(Source::Common) == 0 || layout.commonColumnStep);
        }

        // pointedSlots must be sorted and name each shown slot exactly once. The slots pointed but
        // not shown must equal slotsWithoutColumn in order; for example, pointed {3, 4, 5} with
        // {3, 5} shown gives {4}.
        const std::vector<int>& pointed = layout.pointedSlots;
        EXPECT_TRUE(std::is_sorted(pointed.begin(), pointed.end()));
        for (int slot : shown)
            EXPECT_TRUE(std::count(pointed.begin(), pointed.end(), slot) == 1) << "slot " << slot << " not pointed";
        std::vector<int> withoutColumn;
        for (int slot : pointed) {
            if (shown.count(slot) == 0)
                withoutColumn.push_back(slot);
        }
        EXPECT_EQ(layout.slotsWithoutColumn, withoutColumn);

        // A plastics step replaces the specimen columns and serves the plastics columns shown.
        EXPECT_TRUE(sources.count(Source::TensionSpecimen) == 0 || layout.plastics == PlasticsStep::Tension);
        EXPECT_TRUE(sources.count(Source::CompressionSpecimen) == 0 ||
                    layout.plastics == PlasticsStep::Compression);
        EXPECT_TRUE(sources.count(Source::BendingSpecimen) == 0 || layout.plastics == PlasticsStep::Bending);
        EXPECT_TRUE(layout.plastics == PlasticsStep::None || sources.count(Source::Specimen) == 0);
    }
}

TEST(GridLayoutTranscription, ReportPassDiffersWhereTheLayoutSaysSo)
{
    // The list-filled layouts whose report slots differ from their grid slots; every other
    // list-filled layout must use the same slots for both.
    const std::set<int> differing = {8, 29, 39, 40, 42, 43, 44, 45, 46, 49, 50, 63};
    for (const Layout& layout : TranscribedLayouts()) {
        // Direct layouts are skipped, since their report slots are required to be empty.
        if (layout.filling == Filling::Direct)
            continue;
        EXPECT_EQ(layout.reportSlots != layout.pointedSlots, differing.count(layout.testTypeId) != 0)
            << Name(layout);
    }
    // Id 50 gives the report more slots than its grid and leaves out the dimensions text.
    const Layout* id50 = FindTranscribedLayout(50, false);
    ASSERT_NE(id50, nullptr);
    // Id 50's report uses the same slots as id 46's.
    EXPECT_EQ(id50->reportSlots, FindTranscribedLayout(46, false)->reportSlots);
}

TEST(GridLayoutTranscription, RepeatedLayoutsShowTheSameColumns)
{
    // A layout that repeats another's columns. sameTitles says whether the texts must match too; a
    // false value requires at least one title to differ.
    struct Repeat {
        int id;
        int original;
        bool sameTitles;
    };
    const std::vector<Repeat> repeats = {
        {15, 9, false}, {32, 25, false}, {90, 86, true}, {93, 85, true}, {97, 96, true}};
    for (const Repeat& r : repeats) {
        const Layout* own = FindTranscribedLayout(r.id, false);
        const Layout* original = FindTranscribedLayout(r.original, false);
        ASSERT_TRUE(own != nullptr && original != nullptr);
        ASSERT_EQ(own->columns.size(), original->columns.size()) << "id " << r.id;
        bool titlesEqual = true;
        for (std::size_t i = 0; i < own->columns.size(); ++i) {
            EXPECT_TRUE(SameSources(own->columns[i], original->columns[i])) << "id " << r.id << " column " << i;
            titlesEqual = titlesEqual && std::string(own->columns[i].title) == original->columns[i].title;
        }
        EXPECT_EQ(titlesEqual, r.sameTitles) << "id " << r.id;
        EXPECT_EQ(own->pointedSlots, original->pointedSlots);
        EXPECT_EQ(own->reportSlots, original->reportSlots);
        EXPECT_EQ(own->listCount, original->listCount);
        // The calculation kind must match the original for every repeat except id 97, which must
        // differ.
        EXPECT_EQ(own->calcKind == original->calcKind, r.id != 97);
        EXPECT_EQ(own->specimenKind, original->specimenKind);
        EXPECT_EQ(own->subsets, original->subsets);
    }
    std::vector<int> bundled;
    for (const Layout& layout : TranscribedLayouts()) {
        const auto repeat = std::find_if(repeats.begin(), repeats.end(),
                                         [&](const Repeat& r) { return r.id == layout.testTypeId; });
        // repeatsLayoutOf must name the original for exactly the ids listed above and be -1 for
        // every other layout.
        EXPECT_EQ(layout.repeatsLayoutOf, repeat != repeats.end() ? repeat->original : -1) << Name(layout);
        if (layout.wireBundles)
            bundled.push_back(layout.testTypeId);
    }
    // Id 92 must be the only layout with wire bundles.
    EXPECT_EQ(bundled, std::vector<int>{92});
}

TEST(SeriesLayoutTitles, OneTitlePerGridColumn)
{
    const TestResultUnits units;
    for (int id = -1; id <= LastTestTypeId + 1; ++id) {
        for (bool separate : {false, true}) {
            const Layout* layout = FindTranscribedLayout(id, separate);
            // An id without a layout must build the two default titles.
            const std::size_t columns = layout != nullptr ? static_cast<std::size_t>(layout->columnCount) : 2;
            EXPECT_EQ(Built(id, separate, units).size(), columns) << "id " << id << " separate " << separate;
        }
    }
}

// Ids 35 to 37 join unit texts of their paper-tension blocks (tensile index, energy absorption and
// its index, stiffness index) that their layouts quote without naming: the quoted text ends in ", "
// and the title goes on with the unit text.
TEST(SeriesLayoutTitles, EachTitleIsTheLayoutsTitleWithItsUnitNamed)
{
    // Each layout is checked once with default units and once with the operator's force and
    // strength units.
    for (bool operatorUnits : {false, true}) {
        TestResultUnits units;
        if (operatorUnits) {
            UnitsConfig chosen;
            chosen.ForceUnit = 4;    // кгс
            chosen.StrengthUnit = 4; // кгс/мм²
            units.ApplyUnits(chosen);
        }
        for (const Layout& layout : TranscribedLayouts()) {
            // The descriptor for this id under the current units supplies the unit names for the
            // letters.
            const TestTypeUnits& descriptor = units.ForTestType(layout.testTypeId);
            for (bool separate : Variants(layout)) {
                const std::vector<std::string> titles = Built(layout.testTypeId, separate, units);
                // Only the common prefix is compared, so a count mismatch (already caught by
                // OneTitlePerGridColumn) cannot index past either list.
                const std::size_t count = std::min(titles.size(), layout.columns.size());
                for (std::size_t i = 0; i < count; ++i) {
                    const Column& column = layout.columns[i];
                    const std::string head = column.title;
                    const std::string tail = column.tail;
                    const std::string& built = titles[i];
                    const std::string where = Name(layout) + (separate ? ", separate on" : ", separate off") +
                                              (operatorUnits ? ", operator's units" : "") + ", column " +
                                              std::to_string(i);
                    // An empty unit means a column without a letter must equal head plus tail
                    // exactly. A letter resolves to the descriptor's unit name. A letter the
                    // descriptor lacks, an id with its own unit block, or a quoted text ending in
                    // ", " leaves nullopt, and then only the text around the unit is checked.
                    std::optional<std::string> unit = std::string();
                    if (*column.unitLetter != '\0') {
                        unit = DescriptorUnitName(column.unitLetter, descriptor);
                        if (OwnUnitBlockIds.count(layout.testTypeId) != 0)
                            unit.reset();
                    } else if (tail.empty() && head.ends_with(", ")) {
                        // A head ending in ", " with no letter and no tail is allowed only for ids
                        // 35 to 37, as the comment above the test describes.
                        EXPECT_TRUE(layout.testTypeId >= 35 && layout.testTypeId <= 37) << where;
                        unit.reset();
                    }
                    if (unit.has_value()) {
                        EXPECT_TRUE(built == head + *unit + tail)
                            << where << "\n  layout " << Shown(head + *unit + tail) << "\n  title  " << Shown(built);
                    } else {
                        // The built title must be longer than head plus tail, so some unit text
                        // sits between them. With head "A, " and tail ")", the title "A, X)"
                        // passes but "A, )" fails.
                        const bool around = built.size() > head.size() + tail.size() && built.starts_with(head) &&
                                            built.ends_with(tail);
                        EXPECT_TRUE(around) << where << "\n  layout " << Shown(head) << " unit "
                                            << column.unitLetter << " " << Shown(tail) << "\n  title  "
                                            << Shown(built);
                    }
                }
            }
        }
    }
}
