#pragma once
#include <string>
#include <type_traits>

#include "foundation/Const.h"
#include "foundation/Num_converter.h"
#include "foundation/Test_type_units.h"
#include "results/records/Test_result_2.h"
#include "results/statistics/Size_columns_base.h"

// One specimen-size column of the series table as a cell function of the kind's block, built from
// the cell rules below by naming the block's field (a path of members for a field inside a shape
// block), its rule and, where a selector decides, the selector's value. A kind's columns are a
// table of such functions that one engine runs for every record.

// What a cell may need besides the block: the display descriptor of the record's own test type.
struct SpecimenCellContext {
    const TestTypeUnits& Units;
    int TestTypeId;
    bool WithUnits;
    const CNumConverter& Converter;
};

template <class Block>
using SpecimenCell = std::string (*)(const Block&, const SpecimenCellContext&);

// The block of kind K of the record, or null when the record's test type has another kind.
template <int K>
const auto* SpecimenParamsOfKind(const TestResult_2& record)
{
    using Block = std::remove_cvref_t<decltype(record.SpecimenParams.Block<K>())>;
    return TestTypeToSpecimenParamsKind(record.GetTestType()) == K ? &record.SpecimenParams.Block<K>()
                                                                   : static_cast<const Block*>(nullptr);
}

namespace specimen_cells {

template <class P>
struct MemberOf;
template <class T, class C>
struct MemberOf<T C::*> {
    using Class = C;
};
// The block that a path of members starts from.
template <auto First, auto... Rest>
struct PathStart {
    using Block = typename MemberOf<decltype(First)>::Class;
};
// The field at the end of the path.
template <auto First, auto... Rest, class O>
const auto& Reach(const O& o)
{
    if constexpr (sizeof...(Rest) == 0)
        return o.*First;
    else
        return Reach<Rest...>(o.*First);
}

// Typed length: the text as typed, " мм" with units; "-" when not valid.
template <auto... Path>
std::string Length(const typename PathStart<Path...>::Block& b, const SpecimenCellContext& c)
{
    return SpecimenParamsStringsBase::SizeText(Reach<Path...>(b), c.WithUnits);
}

// Typed value with another unit.
template <const char* Unit, auto... Path>
std::string WithUnit(const typename PathStart<Path...>::Block& b, const SpecimenCellContext& c)
{
    return SpecimenParamsStringsBase::UnitText(Reach<Path...>(b), Unit, c.WithUnits);
}

// Typed count: as typed, never with a unit.
template <auto... Path>
std::string Count(const typename PathStart<Path...>::Block& b, const SpecimenCellContext& /*c*/)
{
    return SpecimenParamsStringsBase::CountText(Reach<Path...>(b));
}

// Formatted dimension: the parsed value in the descriptor's second length format.
template <auto... Path>
std::string FormattedLength(const typename PathStart<Path...>::Block& b, const SpecimenCellContext& c)
{
    const auto& value = Reach<Path...>(b);
    return value.Valid ? AppendMmUnitW(c.Converter.FormatValue(value.Value, c.Units.Length2.Format), c.WithUnits)
                       : std::string("-");
}

// Formatted area value: the parsed value in the descriptor's area format.
template <auto... Path>
std::string FormattedArea(const typename PathStart<Path...>::Block& b, const SpecimenCellContext& c)
{
    const auto& value = Reach<Path...>(b);
    return value.Valid ? AreaToText(value.Value, c.Converter, c.Units.Area, c.WithUnits) : std::string("-");
}

// Derived area: the block's area function, in the descriptor's area format; "-" when it fails.
template <auto GetArea>
std::string Area(const typename PathStart<GetArea>::Block& b, const SpecimenCellContext& c)
{
    long double area = 0;
    return (b.*GetArea)(area) ? AreaToText(area, c.Converter, c.Units.Area, c.WithUnits) : std::string("-");
}

// Derived area of a function that depends on the record's own test type.
template <auto GetArea>
std::string AreaOfTestType(const typename PathStart<GetArea>::Block& b, const SpecimenCellContext& c)
{
    long double area = 0;
    return (b.*GetArea)(area, c.TestTypeId) ? AreaToText(area, c.Converter, c.Units.Area, c.WithUnits)
                                             : std::string("-");
}

// Enumerated choice: the name of a known choice; "-" for any other.
template <auto Selector, auto IsKnown, auto Name>
std::string Choice(const typename PathStart<Selector>::Block& b, const SpecimenCellContext& /*c*/)
{
    const int choice = b.*Selector;
    return IsKnown(choice) ? std::string(Name(choice)) : std::string("-");
}

// The cell only while the selector has the value; "-" whatever the value holds otherwise.
template <auto Selector, int Value, auto Cell>
std::string OnlyWhen(const typename PathStart<Selector>::Block& b, const SpecimenCellContext& c)
{
    return b.*Selector == Value ? Cell(b, c) : std::string("-");
}

}  // namespace specimen_cells
