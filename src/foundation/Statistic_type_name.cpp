/*
 * Maps a statistic type to its caption by indexing a ten-entry table. It also maps a table row to
 * a type: in the range-method build, rows 3 and 5 become types 8 and 9, and every other row passes
 * through as its own number.
 */
#include "foundation/Statistic_type_name.h"

#include <array>

#include "foundation/Const.h"

std::string StatisticTypeName(StatisticType type)
{
    static constexpr std::array<const char*, 10> kNames = {
        "Среднее значение", "Минимум", "Максимум", "СКО", "Станд. отклон.", "Коэф. вариации, %",
        "Станд. отклон. СЗ", "Коэф. вариации СЗ, %", "СКО", "Коэф. вариации, %",
    };
    if (type < 0 || type >= static_cast<StatisticType>(kNames.size()))
        return std::string();
    return kNames[static_cast<std::size_t>(type)];
}

StatisticType StatisticsRowType(int row)
{
    if (BuildUsesRangeMethodSko() && row == 3)
        return 8;
    if (BuildUsesRangeMethodSko() && row == 5)
        return 9;
    return row;
}
