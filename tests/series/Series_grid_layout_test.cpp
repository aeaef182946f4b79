/*
 * Checks the series grid layout records against a hand transcription of every layout, the unbound
 * ids and the records that are shared. The helpers in the anonymous namespace translate the
 * transcription's enums and subset choice into the record's types, so each field can be compared
 * directly. A record is looked up by test type and by whether directions are kept apart. The last
 * test checks that the slots a record names fit its lists.
 */
#include "series/Series_grid_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "foundation/Const.h"
#include "support/Grid_layout_transcription.h"

// The layout records against the hand transcription of every grid layout: per test type the
// source of each grid column, the pointed slots, the report pass and the extra steps.

namespace {

namespace gl = grid_layout;

// The trace name adds the direction variant only for the two variants; layouts without one show
// just the id.
std::string LayoutName(const gl::Layout& t)
{
    std::string name = "id " + std::to_string(t.testTypeId);
    if (t.variant == gl::DirectionVariant::Off)
        name += " (directions together)";
    if (t.variant == gl::DirectionVariant::On)
        name += " (directions apart)";
    return name;
}

// One case per enumerator; the fallback after the switch is reached only for a value outside them.
GridColumnSource SourceOf(gl::Source source)
{
    switch (source) {
    case gl::Source::Slot:
        return GridColumnSource::Slot;
    case gl::Source::Common:
        return GridColumnSource::Common;
    case gl::Source::Specimen:
        return GridColumnSource::Specimen;
    case gl::Source::TensionSpecimen:
        return GridColumnSource::TensionSpecimen;
    case gl::Source::CompressionSpecimen:
        return GridColumnSource::CompressionSpecimen;
    case gl::Source::BendingSpecimen:
        return GridColumnSource::BendingSpecimen;
    }
    return GridColumnSource::Slot;
}

GridFrame FrameOf(gl::Frame frame)
{
    switch (frame) {
    case gl::Frame::None:
        return GridFrame::None;
    case gl::Frame::Standard:
        return GridFrame::Standard;
    case gl::Frame::Direct:
        return GridFrame::Direct;
    case gl::Frame::Mixed:
        return GridFrame::Mixed;
    }
    return GridFrame::None;
}

GridPlasticsStep PlasticsOf(gl::PlasticsStep step)
{
    switch (step) {
    case gl::PlasticsStep::None:
        return GridPlasticsStep::None;
    case gl::PlasticsStep::Tension:
        return GridPlasticsStep::Tension;
    case gl::PlasticsStep::Compression:
        return GridPlasticsStep::Compression;
    case gl::PlasticsStep::Bending:
        return GridPlasticsStep::Bending;
    }
    return GridPlasticsStep::None;
}

// AllEight gives 8 subsets, FirstTwo gives 2, any other choice gives 0.
int SubsetCountOf(gl::Subsets subsets)
{
    return subsets == gl::Subsets::AllEight ? 8 : subsets == gl::Subsets::FirstTwo ? 2 : 0;
}

// Slot lists are compared after sorting, so order does not count but duplicates still do.
std::vector<int> Sorted(std::vector<int> slots)
{
    std::sort(slots.begin(), slots.end());
    return slots;
}

// True when any grid column reads the Common source; for direct filling this must match the
// transcription's common column step.
bool ShowsCommonColumns(const std::vector<GridColumn>& columns)
{
    return std::any_of(columns.begin(), columns.end(),
                       [](const GridColumn& c) { return c.Source == GridColumnSource::Common; });
}

}  // namespace

TEST(SeriesGridLayout, EveryRecordIsTheTranscribedLayout)
{
    for (const gl::Layout& t : gl::TranscribedLayouts()) {
        SCOPED_TRACE(LayoutName(t));
        const int id = t.testTypeId;
        // Only the On variant asks for the record with directions apart; Off and layouts without a
        // variant both look up with false.
        const bool separate = t.variant == gl::DirectionVariant::On;
        const SeriesGridLayout* r = FindSeriesGridLayout(id, separate);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->ColumnCount, t.columnCount);
        EXPECT_EQ(r->Frame, FrameOf(t.frame));
        const std::vector<GridColumn> columns = GridColumnsOf(*r);
        ASSERT_EQ(static_cast<int>(columns.size()), t.columnCount);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            EXPECT_EQ(columns[c].Source, SourceOf(t.columns[c].source)) << "column " << c;
            EXPECT_EQ(columns[c].Index, t.columns[c].index) << "column " << c;
            // The layout records have no element field, so every transcribed column must use
            // element 0.
            EXPECT_EQ(t.columns[c].element, 0) << "column " << c;
        }
        EXPECT_EQ(Sorted(r->PointedSlots), Sorted(t.pointedSlots));
        // The wire bundles flag overrides the transcribed filling; otherwise the filling is Direct
        // or Standard.
        const GridFilling filling = t.wireBundles ? GridFilling::WireBundles
                                    : t.filling == gl::Filling::Direct ? GridFilling::Direct
                                                                       : GridFilling::Standard;
        EXPECT_EQ(r->Filling, filling);
        // Direct filling has no report pass: no report slots, and ListCount is not compared.
        if (r->Filling == GridFilling::Direct) {
            EXPECT_TRUE(t.reportSlots.empty());
            EXPECT_EQ(ShowsCommonColumns(columns), t.commonColumnStep);
        } else {
            EXPECT_EQ(r->ListCount, t.listCount);
            EXPECT_EQ(Sorted(ReportSlotsOf(*r)), Sorted(t.reportSlots));
            EXPECT_FALSE(t.commonColumnStep);
        }
        EXPECT_EQ(r->Plastics, PlasticsOf(t.plastics));
        EXPECT_EQ(r->SubsetCount, SubsetCountOf(t.subsets));
        EXPECT_EQ(r->ReportSpecimenStatistics, t.reportSpecimenStatistics);
        // The test type's own calc and specimen kinds are the ones its layout was written for.
        EXPECT_EQ(TestTypeToCalcKind(id), t.calcKind);
        EXPECT_EQ(TestTypeToSpecimenParamsKind(id), t.specimenKind);
    }
}

TEST(SeriesGridLayout, TypesWithoutALayoutHaveNoRecord)
{
    for (int id : gl::IdsWithoutLayout())
        for (bool separate : {false, true})
            EXPECT_EQ(FindSeriesGridLayout(id, separate), nullptr) << id;
    // Ids below 0 or at 115 and above get no record.
    for (int id : {-1, 115, 1000})
        EXPECT_EQ(FindSeriesGridLayout(id, false), nullptr) << id;
}

TEST(SeriesGridLayout, SharedLayoutsAreOneRecord)
{
    // Each pair is (id, owner): the id must return the owner's very record, the same pointer,
    // under both direction settings.
    const std::pair<int, int> shared[] = {{15, 9}, {32, 25}, {90, 86}, {93, 85}, {97, 96}};
    for (const auto& [id, owner] : shared)
        for (bool separate : {false, true})
            EXPECT_EQ(FindSeriesGridLayout(id, separate), FindSeriesGridLayout(owner, separate)) << id;
    // Only 0 and 23 read the direction setting.
    std::set<int> twoVariants;
    // An id has two variants only when its two lookups return different records.
    for (int id = 0; id <= 114; ++id)
        if (FindSeriesGridLayout(id, false) != FindSeriesGridLayout(id, true))
            twoVariants.insert(id);
    EXPECT_EQ(twoVariants, (std::set<int>{0, 23}));
}

TEST(SeriesGridLayout, ShownSlotsArePointedAndEverySlotHasItsList)
{
    for (const SeriesGridLayout* r : AllSeriesGridLayouts()) {
        SCOPED_TRACE("id " + std::to_string(r->TestTypeId));
        const std::set<int> pointed(r->PointedSlots.begin(), r->PointedSlots.end());
        // A set no smaller than the vector means no slot is pointed twice.
        EXPECT_EQ(pointed.size(), r->PointedSlots.size());
        for (const GridColumn& c : GridColumnsOf(*r)) {
            // A grid column that reads a slot must read a pointed one.
            if (c.Source == GridColumnSource::Slot) {
                EXPECT_EQ(pointed.count(c.Index), 1u) << "slot " << c.Index;
            }
        }
        // Direct layouts are skipped from here on: they have no lists or report slots to check.
        if (r->Filling == GridFilling::Direct)
            continue;
        // The subsets point the layout's slots, the report pass its report slots: the two agree
        // for every layout with subsets.
        if (r->SubsetCount > 0) {
            EXPECT_TRUE(r->ReportSlots.empty());
        }
        // Slots 0..2 never point at a list; list i serves slot i + 3.
        for (const std::vector<int>* slots : {&r->PointedSlots, &ReportSlotsOf(*r)})
            for (int slot : *slots) {
                // The allowed range is 3 to ListCount + 2; with ListCount 5, slots 3 to 7 are
                // allowed.
                EXPECT_GE(slot, 3);
                EXPECT_LT(slot, r->ListCount + 3);
            }
    }
}
