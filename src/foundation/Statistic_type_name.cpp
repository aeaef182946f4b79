#include "foundation/Statistic_type_name.h"

#include <array>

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
