/*
 * Holds one shift's name and its begin and end, both as typed text and as parsed times, checks it
 * and derives its length. Parse must run after the texts change, because Validate and DurationText
 * read only the valid flags it sets.
 */
#include "foundation/Shift.h"

#include "foundation/File_name.h"
#include "foundation/Num_converter.h"

namespace {

constexpr long long MsPerDay = 86400000;

}

long long TimeOfDayMs(TDateTime dateTime)
{
    const DateTimeParts p = DecodeDateTime(dateTime);
    return ((p.hour * 60LL + p.minute) * 60 + p.second) * 1000 + p.millisecond;
}

void Shift::Reset()
{
    *this = Shift();
}

void Shift::Parse()
{
    BeginValid = ParseHourMinute(BeginText, Begin);
    EndValid = ParseHourMinute(EndText, End);
}

int Shift::Validate() const
{
    if (Name.empty())
        return 1;
    if (!CFileName("", Name).IsNameValid())
        return 2;
    if (!BeginValid)
        return 3;
    if (!EndValid)
        return 4;
    return 0;
}

std::string Shift::DurationText() const
{
    if (!BeginValid || !EndValid)
        return "";
    long long ms = TimeOfDayMs(End) - TimeOfDayMs(Begin);
    // An end earlier than the begin crosses midnight: 22:00 to 06:00 gives -16 h, plus 24 h makes
    // 8 h, shown as "08:00".
    if (ms < 0)
        ms += MsPerDay;
    const long long minutes = ms / 60000;
    return IntToZeroPaddedText(static_cast<int>(minutes / 60), 2) + ":" +
           IntToZeroPaddedText(static_cast<int>(minutes % 60), 2);
}
