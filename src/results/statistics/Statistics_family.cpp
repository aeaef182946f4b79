/*
 * Keeps one family pointer per calculation kind 0..40 in a function-local static table that starts
 * all null. Get and Set both treat a kind outside that range as having no family.
 */
#include "results/statistics/Statistics_family.h"

#include <array>

namespace {

constexpr int kKindCount = 41;

std::array<const StatisticsFamily*, kKindCount>& Families()
{
    static std::array<const StatisticsFamily*, kKindCount> families{};
    return families;
}

}  // namespace

const StatisticsFamily* GetStatisticsFamily(int calcKind)
{
    return calcKind >= 0 && calcKind < kKindCount ? Families()[static_cast<std::size_t>(calcKind)] : nullptr;
}

const StatisticsFamily* SetStatisticsFamily(int calcKind, const StatisticsFamily* family)
{
    // An out-of-range kind stores nothing and answers null, the same answer as replacing an empty
    // slot, so the return value cannot tell the two apart.
    if (calcKind < 0 || calcKind >= kKindCount)
        return nullptr;
    const StatisticsFamily* previous = Families()[static_cast<std::size_t>(calcKind)];
    Families()[static_cast<std::size_t>(calcKind)] = family;
    return previous;
}
