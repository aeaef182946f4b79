/*
 * Adds a range-method accumulator to the plain statistics. The accumulator is filled by its own
 * walk over the source and answers types 8 and 9.
 */
#include "foundation/Result_statistics_stb1195.h"

void ResultStatisticsStb1195::Reset()
{
    ResultStatistics::Reset();
    ranges_.Reset();
}

void ResultStatisticsStb1195::Calculate(IStatisticalData& source)
{
    ResultStatistics::Calculate(source);
    // The base Calculate resets only the base part, so without this line the values of repeated
    // runs would pile up in ranges_.
    ranges_.Reset();
    float v = 0;
    for (bool more = source.GetFirst(v); more; more = source.GetNext(v))
        ranges_.Add(v);
}

bool ResultStatisticsStb1195::GetValue(float& out, StatisticType type) const
{
    switch (type) {
    case 8: return ranges_.GetSko(out);
    case 9: return ranges_.GetCv(out);
    // Other types go to the base switch, so unknown types still return false.
    default: return ResultStatistics::GetValue(out, type);
    }
}
