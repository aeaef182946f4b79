/*
 * Checks the helpers that append one formatted line for a statistics block to a StringList column.
 * OneToSeven computes a block over the values 1 to 7, whose mean is 4. Each Add call appends
 * exactly one string, an invalid value appends an empty string, and a null column receives
 * nothing. Numbers are written with a comma as the decimal separator.
 */
#include "link/Statistics_to_str.h"

#include <gtest/gtest.h>

#include "foundation/Result_statistics_stb1195.h"
#include "link/Test_point_round.h"
#include "support/Vector_stat_data.h"

namespace {

ResultStatisticsStb1195 OneToSeven()
{
    VectorStatData source({1, 2, 3, 4, 5, 6, 7});
    ResultStatisticsStb1195 block;
    block.Calculate(source);
    return block;
}

}  // namespace

TEST(StatisticsToStr, EveryCallAppendsOneLine)
{
    const ResultStatisticsStb1195 block = OneToSeven();
    ResultStatistics zeroMean;
    VectorStatData source({-1, 1});
    zeroMean.Calculate(source);
    const CNumConverter converter;
    TestPointRound force;
    StringList column;
    // The trailing flag appends the unit text: "4,0000 Н" with it, a bare "7" without it. The
    // index argument selects the statistic, here 0 giving 4, 2 giving 7 and 1 giving 1.
    AddForceStatisticText(&column, block, 0, converter, force, true);
    AddStressMpaStatisticText(&column, block, 2, converter, false);
    AddPercentStatisticText(&column, zeroMean, 5, converter, true);  // not valid: an empty line
    AddNumberStatisticText(&column, block, 1, converter, MakeNumFormat(3, 4, 4), "мм/мин", true);
    AddStatisticRowText(&column, "Среднее значение");
    EXPECT_EQ(column, (StringList{"4,0000 Н", "7", "", "1 мм/мин", "Среднее значение"}));
}

TEST(StatisticsToStr, NullColumnGetsNothing)
{
    const ResultStatisticsStb1195 block = OneToSeven();
    // These calls have no assertions; they only have to return without touching a column.
    AddForceStatisticText(nullptr, block, 0, CNumConverter(), TestPointRound(), true);
    AddCvStatisticText(nullptr, block, CNumConverter(), true);
    AddStatisticRowText(nullptr, "x");
}

TEST(StatisticsToStr, StoredCoefficientsAreTheOrdinaryOnes)
{
    const ResultStatisticsStb1195 block = OneToSeven();
    const CNumConverter converter;
    StringList column;
    // Coefficients are shown as percentages of the mean: 2.16025 / 4 gives 54, and 0.816497 / 4
    // gives 20,4.
    AddCvStatisticText(&column, block, converter, false);        // sd 2.16025 / mean 4
    AddCvTypeStatisticText(&column, block, 9, converter, false);  // range method 24.6646
    AddCvTypeStatisticText(&column, block, 5, converter, true);
    AddRelStdErrStatisticText(&column, block, converter, false);  // 0.816497 / 4
    EXPECT_EQ(column, (StringList{"54", "24,7", "54 %", "20,4"}));
}
