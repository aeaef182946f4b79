/*
 * Builds the column store with columns and grid bindings sized together, and formats an area or
 * "-" using a freshly built default converter.
 */
#include "results/statistics/Size_columns_base.h"

SpecimenParamsStringsBase::SpecimenParamsStringsBase(int columnCount)
{
    SetColumnCount(columnCount);
    ResetGridBindings(columnCount);
}

std::string SpecimenParamsStringsBase::AreaText(bool valid, long double area, const NumFormat& format, bool withUnit)
{
    return valid ? AreaToText(area, CNumConverter(), format, withUnit) : std::string("-");
}
