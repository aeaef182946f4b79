#pragma once

#include "foundation/Str_param_field.h"

// Fields that several calculation-parameter records share, with their keys and limits in one
// place; a record without INI keys takes them unstored.

// The discard count that opens every record: points dropped at the end of a test that ended on
// a force drop, 0..20; a missing key loads as a valid 0.
template <class P>
constexpr StrParamField<P> DiscardCountField(bool stored = true)
{
    return StrParamField<P>(&P::BrDiscPntsNum, stored ? "BrDiscPntsNum" : nullptr, Within(0, 20)).WithDefaultText("0");
}

// The four settings of the automatic elastic-region search.
template <class P>
constexpr StrParamField<P> SkoToMaxField(bool stored = true)
{
    return {&P::SkoToMax, stored ? "SkoToMax" : nullptr, Within(0, 10)};
}
template <class P>
constexpr StrParamField<P> TangentDecField(bool stored = true)
{
    return {&P::TangentDec, stored ? "TangentDec" : nullptr, Within(0, 100)};
}
template <class P>
constexpr StrParamField<P> IntervalWidthField(bool stored = true)
{
    return {&P::IntervalWidth, stored ? "IntervalWidth" : nullptr, Within(0, 100)};
}
template <class P>
constexpr StrParamField<P> IntervalNumField(bool stored = true)
{
    return {&P::IntervalNum, stored ? "IntervalNum" : nullptr, Within(10, 1000)};
}
