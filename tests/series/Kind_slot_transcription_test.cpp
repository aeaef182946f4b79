#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/Const.h"
#include "foundation/Test_result_strings_ptr.h"
#include "foundation/Test_result_units.h"
#include "kinds/Statistics_families.h"
#include "link/Test_point_round.h"
#include "results/statistics/Test_result_list.h"
#include "results/statistics/Test_result_statistics.h"
#include "series/Result_fill_context.h"
#include "series/Result_kind_filler.h"
#include "support/Kind_slot_transcription.h"

// The filler tables against the column sets written out by hand: every kind's slots, the values
// they carry and their text forms, the kinds without a set, and the statistics rows' reach.
namespace {

using W = ResultCellWord;

// The word the filler must use for a transcribed form. A with-unit length is the length writer,
// whose unit follows the caller's flag like every other; a count or a duration that the kind's
// value source already writes as text (the nonwovens' whole number, the tension test's duration)
// is a text slot of the filler.
bool SlotWordFits(SlotTextForm form, W word, bool kindHasTexts)
{
    switch (form) {
    case SlotTextForm::Force: return word == W::Force;
    case SlotTextForm::ForceN: return word == W::ForceN;
    case SlotTextForm::Stress: return word == W::Stress;
    case SlotTextForm::StressMpa: return word == W::StressMpa;
    case SlotTextForm::Length:
    case SlotTextForm::LengthWithUnit: return word == W::Length;
    case SlotTextForm::Deformation: return word == W::Deformation;
    case SlotTextForm::Percent: return word == W::Percent;
    case SlotTextForm::Percent3: return word == W::PercentPlain;
    case SlotTextForm::Area: return word == W::Area;
    case SlotTextForm::Mm: return word == W::LengthMm;
    case SlotTextForm::PerWidth: return word == W::LinearForce;
    case SlotTextForm::Work: return word == W::Energy;
    case SlotTextForm::SpecificWork: return word == W::SpecificWork;
    case SlotTextForm::Moment: return word == W::Moment;
    case SlotTextForm::LinearDensity: return word == W::LinearDensity;
    case SlotTextForm::Seconds: return word == W::Seconds;
    case SlotTextForm::Number: return word == W::Plain;
    case SlotTextForm::NumberWithUnit: return word == W::UnitText;
    case SlotTextForm::Count: return word == W::Count || (kindHasTexts && word == W::Text);
    case SlotTextForm::Duration: return word == W::Duration || (kindHasTexts && word == W::Text);
    case SlotTextForm::Text: return word == W::Text;
    case SlotTextForm::BreakingLength: return word == W::BreakingLength;
    }
    return false;
}

}  // namespace

TEST(KindSlotTranscription, EveryKindsSlotsAsWrittenOut)
{
    const TestPointRound rounding;
    const TestResultUnits units;
    const TestResultStringsPtr sets;
    for (const TranscribedKind& kind : TranscribedKindSlots()) {
        SCOPED_TRACE(testing::Message() << "calc kind " << kind.CalcKind);
        for (int id : kind.TestTypeIds)
            EXPECT_EQ(TestTypeToCalcKind(id), kind.CalcKind) << "test type " << id;
        const ResultColumnSet* set = sets.ForCalcKind(kind.CalcKind);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->SlotCount(), kind.SlotCount);
        const ResultKindFiller* filler = ResultKindFillerOf(kind.CalcKind);
        ASSERT_NE(filler, nullptr);
        // The value slots run without a gap from 3 to the last slot of the set.
        ASSERT_EQ(kind.Slots.size(), static_cast<std::size_t>(kind.SlotCount - 3));
        ASSERT_EQ(filler->Slots.size(), kind.Slots.size());
        const ResultFillContext context(rounding, units, kind.TestTypeIds.front(), true);
        const bool hasTexts = filler->GetText != nullptr;
        for (std::size_t i = 0; i < kind.Slots.size(); ++i) {
            const TranscribedSlot& expected = kind.Slots[i];
            const ResultColumnSlot& actual = filler->Slots[i];
            SCOPED_TRACE(testing::Message() << "slot " << expected.Slot);
            EXPECT_EQ(expected.Slot, static_cast<int>(i) + 3);
            // The filler counts its columns from 1.
            EXPECT_EQ(actual.Column - 1, expected.Slot);
            EXPECT_EQ(actual.Index, expected.Value);
            EXPECT_TRUE(SlotWordFits(expected.Form, actual.Word, hasTexts)) << static_cast<int>(actual.Word);
            const ResultCellDescriptor descriptor = actual.Descriptor(context);
            if (expected.Form == SlotTextForm::Number) {
                EXPECT_EQ(descriptor.Format, MakeNumFormat(3, 4, 4));
            }
            if (expected.FixedUnit != nullptr) {
                EXPECT_EQ(descriptor.Format, MakeNumFormat(3, expected.FixedPrecision, expected.FixedDigits));
                EXPECT_EQ(std::string(descriptor.UnitText), expected.FixedUnit);
            }
        }
    }
}

TEST(KindSlotTranscription, KindsWithoutAColumnSetTakeNothing)
{
    for (int kind : KindsWithoutColumnSet()) {
        EXPECT_EQ(ResultKindFillerOf(kind), nullptr) << kind;
        EXPECT_EQ(TestResultStringsPtr().ForCalcKind(kind), nullptr) << kind;
    }
    // Every kind with a set is written out once; the two springs kinds have a set each.
    std::vector<int> seen;
    for (const TranscribedKind& kind : TranscribedKindSlots())
        seen.push_back(kind.CalcKind);
    for (int kind = 0; kind <= 40; ++kind) {
        const bool without = std::find(KindsWithoutColumnSet().begin(), KindsWithoutColumnSet().end(), kind)
                             != KindsWithoutColumnSet().end();
        EXPECT_EQ(std::count(seen.begin(), seen.end(), kind), without ? 0 : 1) << kind;
    }
    TestResultStringsPtr columns;
    StringList springs;
    columns.ForCalcKind(40)->Bind(3, &springs);
    columns.TestTypeId = 97;  // kind 37: its own set, still unbound
    EXPECT_TRUE(columns.IsNoneBound());
    columns.TestTypeId = 96;
    EXPECT_FALSE(columns.IsNoneBound());
}

// How far a statistics row reaches: the plastics tension set leaves its dimensions text out; the
// tension set writes its values, an empty text into the five slots after them and nothing into
// the two dimension texts.
TEST(KindSlotTranscription, StatisticsRowsReachTheSlotsTheSetsName)
{
    RegisterStatisticsFamilies();
    const struct {
        int testTypeId;
        int slotCount;
        int lastValueSlot;
        int lastEmptySlot;
    } cases[] = {{0, 31, 29, 29}, {8, 51, 43, 48}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "test type " << c.testTypeId);
        TestResultList list;
        TestResultStatistics statistics;
        statistics.Calculate(&list, c.testTypeId);
        std::vector<StringList> lists(static_cast<std::size_t>(c.slotCount));
        TestResultStringsPtr columns;
        columns.TestTypeId = c.testTypeId;
        for (int slot = 0; slot < c.slotCount; ++slot)
            columns.Current()->Bind(slot, &lists[static_cast<std::size_t>(slot)]);
        const TestResultUnits units;
        const TestPointRound force;
        statistics.WriteStatisticRow(&columns, c.testTypeId, 0, &units, &force, false);
        statistics.WriteCvRow(&columns, c.testTypeId, 5, false);
        statistics.WriteCvSzRow(&columns, c.testTypeId, 7, false);
        for (int slot = 0; slot < c.slotCount; ++slot) {
            const StringList& column = lists[static_cast<std::size_t>(slot)];
            EXPECT_EQ(column.Count(), slot <= c.lastEmptySlot ? 3 : 0) << "slot " << slot;
            if (slot > c.lastValueSlot && slot <= c.lastEmptySlot) {
                EXPECT_EQ(column, (StringList{"", "", ""})) << "slot " << slot;
            }
        }
        EXPECT_EQ(lists[0], (StringList{"Среднее значение", "Коэф. вариации, %", "Коэф. вариации СЗ, %"}));
    }
}

// A kind without a coefficient-of-variation row of its own (plastics cut) still gets the row, empty
// in every bound slot, its caption too, so that the rows below stay aligned.
TEST(KindSlotTranscription, AKindWithoutItsOwnCvRowGetsAnEmptyOne)
{
    RegisterStatisticsFamilies();
    TestResultList list;
    TestResultStatistics statistics;
    statistics.Calculate(&list, 6);
    std::vector<StringList> lists(9);
    TestResultStringsPtr columns;
    columns.TestTypeId = 6;
    for (int slot = 0; slot < 9; ++slot)
        columns.Current()->Bind(slot, &lists[static_cast<std::size_t>(slot)]);
    statistics.WriteCvRow(&columns, 6, 5, true);
    for (const StringList& column : lists)
        EXPECT_EQ(column, StringList{""});
}
