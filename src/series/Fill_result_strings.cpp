/*
 * Fills the per-kind result table of a series. For each test it appends the running number,
 * specimen number and file name to set slots 0 to 2, then one text per value slot of the kind's
 * filler. A ResultFillContext built once carries the converter, the rounding and the unit records,
 * and the filler builds one value source from the list. Text and count slots call the filler's
 * functions; other slots read a float from the source and format it by the slot's word and
 * descriptor. Any failure gives the no-value text.
 */
#include "series/Fill_result_strings.h"

#include <cmath>
#include <cstdint>

#include "foundation/Const.h"
#include "foundation/File_name.h"
#include "foundation/Test_result_strings_ptr.h"
#include "foundation/Units_of_measurement.h"
#include "link/Value_texts.h"
#include "results/statistics/Test_result_list.h"
#include "series/Result_fill_context.h"
#include "series/Result_kind_filler.h"

namespace {


// Whole seconds, clamped to what a tick count holds.
uint32_t WholeSeconds(float seconds)
{
    // The negated test sends 0, negative values and NaN to 0.
    if (!(seconds > 0))
        return 0;
    // As a float, 4294967295.0f rounds to 2^32, so anything below it fits a uint32_t after
    // truncation; for example, 59.9 gives 59.
    return seconds >= 4294967295.0f ? UINT32_MAX : static_cast<uint32_t>(std::trunc(seconds));
}

// Resolves the slot's descriptor on every call, then picks the formatter by the slot's word.
// CellText never routes Text or Count here; like any unlisted word, they end at the no-value text.
std::string ValueText(float v, const ResultColumnSlot& slot, const ResultFillContext& c)
{
    const ResultCellDescriptor d = slot.Descriptor(c);
    const CNumConverter& n = c.Converter;
    const bool u = c.WithUnits;
    switch (slot.Word) {
    case ResultCellWord::Force:
        // Force and ForceN are the only words whose formatters also take the series' force
        // rounding.
        return ForceToText(v, n, c.Rounding, d.Format, d.Unit, u);
    case ResultCellWord::Stress:
        return StrengthToText(v, n, d.Format, d.Unit, u);
    case ResultCellWord::Length:
        return LengthToText(v, n, d.Format, d.Unit, u, true);
    case ResultCellWord::Percent:
        return PercentToText(v, n, d.Format, u);
    case ResultCellWord::LinearForce:
        return LinearForceToText(v, n, d.Format, d.Unit, u);
    case ResultCellWord::Energy:
        return EnergyToText(v, n, d.Format, d.Unit, u);
    case ResultCellWord::Moment:
        return MomentToText(v, n, d.Format, d.Unit, u);
    case ResultCellWord::LinearDensity:
        return LinearDensityToText(v, n, d.Format, d.Unit, u);
    case ResultCellWord::UnitText:
        return n.FormatValueWithUnit(v, d.Format, d.UnitText, u);
    case ResultCellWord::Plain:
        return n.FormatValue(v, d.Format);
    case ResultCellWord::ForceN:
        return ForceNToText(v, n, c.Rounding, u);
    case ResultCellWord::StressMpa:
        return MPaToText(static_cast<long double>(v), n, u);
    case ResultCellWord::PercentPlain:
        return PercentToText(static_cast<long double>(v), n, u);
    case ResultCellWord::Area:
        return AreaToText(v, n, u);
    case ResultCellWord::LengthMm:
        return MmToText(v, n, u);
    case ResultCellWord::Deformation:
        return DeformationToText(v, n, d.Unit, u);
    case ResultCellWord::SpecificWork:
        return SpecificWorkToText(v, n, d.Format, u);
    case ResultCellWord::Seconds:
        return SecondsToText(v, n, d.Format, u);
    case ResultCellWord::Duration:
        // Duration slots carry a descriptor with nothing in it, so only the value is used, cut to
        // whole seconds first; 125.7 becomes 125.
        return TicksToDurationText(WholeSeconds(v), 1000, 0);
    case ResultCellWord::BreakingLength: {
        // The value is stored in UnitFrom and shown in Unit, so it is converted before formatting.
        // This LengthToText call passes false where the Length word passes true.
        const float shown = static_cast<float>(ConvertLength(v, d.UnitFrom, d.Unit));
        return LengthToText(shown, n, d.Format, d.Unit, u, false);
    }
    case ResultCellWord::Text:
    case ResultCellWord::Count:
        break;
    }
    return kNoValueText;
}

// Chooses the value path by the slot's word. Text and Count go to the filler's own functions with
// the slot index, and everything else goes to the shared value source.
std::string CellText(const TestResult_2& test, const ResultColumnSlot& slot, const ResultKindFiller& filler,
                     const BaseStatData& source, const ResultFillContext& c)
{
    if (slot.Word == ResultCellWord::Text) {
        std::string text;
        // A kind without a GetText function, or a call that returns false, shows the no-value
        // text.
        return filler.GetText != nullptr && filler.GetText(test, text, slot.Index) ? text : kNoValueText;
    }
    if (slot.Word == ResultCellWord::Count) {
        int count = 0;
        // The whole number is printed plainly, never with a unit or a format.
        return filler.GetCount != nullptr && filler.GetCount(test, count, slot.Index) ? std::to_string(count) : kNoValueText;
    }
    float value = 0;
    // The slot's Index picks which value of the source is read for this test.
    return source.GetValue(test, value, slot.Index) ? ValueText(value, slot, c) : kNoValueText;
}

}  // namespace

void FillResultStrings(TestResultList& list, TestResultStringsPtr& columns, bool clearFirst,
                       const TestPointRound& rounding, const TestResultUnits& units, bool withUnits)
{
    // With no column bound there is nothing to fill, and the lists are not cleared either.
    if (columns.IsNoneBound())
        return;
    if (clearFirst)
        columns.ClearLists();
    // The calc kind comes from the columns' test type, and the context below uses the same
    // TestTypeId, so the slots and the unit records agree.
    const ResultKindFiller* filler = ResultKindFillerOf(TestTypeToCalcKind(columns.TestTypeId));
    const ResultColumnSet* set = columns.Current();
    if (filler == nullptr || set == nullptr)
        return;
    // Built once per fill, so every cell shares one converter and one lookup of the test type's
    // unit record.
    const ResultFillContext context(rounding, units, columns.TestTypeId, withUnits);
    // One value source serves the whole list; it is owned here and freed when the function
    // returns.
    const std::unique_ptr<BaseStatData> source = filler->MakeSource(&list);
    int number = 1;
    for (const TestResult_2& test : list) {
        // Set slots 0 to 2 hold the fixed columns; a null slot is unbound and gets nothing.
        if (StringList* column = set->Slot(0))
            column->Add(std::to_string(number));
        if (StringList* column = set->Slot(1))
            column->Add(std::to_string(test.GetSpecimenNum()));
        if (StringList* column = set->Slot(2))
            column->Add(CFileName(test.FileName).GetName());
        // Filler columns are 1-based, so column 4 lands in set slot 3, right after the three fixed
        // ones.
        for (const ResultColumnSlot& slot : filler->Slots)
            if (StringList* column = set->Slot(slot.Column - 1))
                column->Add(CellText(test, slot, *filler, *source, context));
        // The running number counts every test of the list in order, starting at 1.
        ++number;
    }
}
