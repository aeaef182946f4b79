#pragma once
#include <string>

#include "foundation/Num_converter.h"
#include "foundation/Str_param_slot.h"
#include "foundation/Test_result_strings.h"
#include "link/Value_texts.h"

// Text columns of specimen sizes, one row per test of a series, for the series table and the
// series report: the column store with the cell rules that every size column follows. Sizes show
// as typed, derived values in a format; a missing value is "-", never with a unit.
class SpecimenParamsStringsBase : public TestResultStrings {
public:
    // The typed text, followed by " мм" when asked; "-" when the value did not parse.
    template <class T>
    static std::string SizeText(const StrParamSlot<T>& size, bool withUnit)
    {
        return size.Valid ? AppendMmUnitW(size.Text, withUnit) : std::string("-");
    }
    // The typed text, followed by a blank and the unit when asked; "-" when the value did not parse.
    template <class T>
    static std::string UnitText(const StrParamSlot<T>& value, const char* unit, bool withUnit)
    {
        return value.Valid ? AppendUnitW(value.Text, unit, withUnit) : std::string("-");
    }
    // The typed text alone (counts and coefficients carry no unit); "-" when it did not parse.
    template <class T>
    static std::string CountText(const StrParamSlot<T>& count)
    {
        return count.Valid ? count.Text : std::string("-");
    }
    // An area in the format, with " мм²" when asked; "-" when there is none.
    static std::string AreaText(bool valid, long double area, const NumFormat& format, bool withUnit);

protected:
    // Both the columns and the grid bindings, columnCount of each.
    explicit SpecimenParamsStringsBase(int columnCount = 0);
    // Column c, which the derived class made.
    StringList& Column(int c) { return *GetColumn(c); }
    // The eight shape columns from first on: round diameter; rectangle thickness and width; pipe
    // outer diameter and wall; ring outer and inner diameter; the section's area. The other shapes'
    // columns hold "-".
    template <class Block>
    void AddShapeColumns(int first, const Block& b, const NumFormat& areaFormat, bool withUnit)
    {
        const int shape = b.SpecimenShape;
        const auto size = [&](int ofShape, const ExtendedParam& slot) {
            return shape == ofShape ? SizeText(slot, withUnit) : std::string("-");
        };
        Column(first).Add(size(1, b.RoundShape.Diameter));
        Column(first + 1).Add(size(0, b.RectShape.Thickness));
        Column(first + 2).Add(size(0, b.RectShape.Width));
        Column(first + 3).Add(size(2, b.PipeShape.Diameter));
        Column(first + 4).Add(size(2, b.PipeShape.Thickness));
        Column(first + 5).Add(size(3, b.RingShape.DiameterOut));
        Column(first + 6).Add(size(3, b.RingShape.DiameterIn));
        const ExtendedParam& area = b.SectionShape.Area;
        Column(first + 7).Add(AreaText(shape == 4 && area.Valid, area.Value, areaFormat, withUnit));
    }
};
