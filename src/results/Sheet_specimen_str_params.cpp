/*
 * Parses, formats and checks a sheet specimen's width and working length. Only the working length
 * becomes the initial length.
 */
#include "results/Sheet_specimen_str_params.h"

#include "results/Dimension_checks.h"

void SheetSpecimenStrParams::Reset()
{
    Width.Reset();
    WLen.Reset();
}

bool SheetSpecimenStrParams::Parse()
{
    const bool width = Width.Parse();
    const bool wlen = WLen.Parse();
    return width && wlen;
}

void SheetSpecimenStrParams::Format()
{
    Width.Format(6, 4);
    WLen.Format(6, 4);
}

int SheetSpecimenStrParams::Validate() const
{
    if (Width.FailsBelow(kLimit01))
        return 1;
    if (WLen.FailsBelow(kLimit1))
        return 2;
    return 0;
}

bool SheetSpecimenStrParams::GetInitialLength(long double& length) const
{
    // Needs only a parsed WLen. Validate is not consulted, so its lower limit is not enforced
    // here.
    return WLen.Valid && StorePositive(WLen.Value, length);
}
