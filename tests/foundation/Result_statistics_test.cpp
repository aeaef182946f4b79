/*
 * Checks the statistics blocks that summarise a series read through a data source.
 * ResultStatistics::Calculate fills eight values, read back by type 0 to 7 with GetValue. GetValue
 * returns false and leaves its output untouched when a value could not be formed or the type lies
 * outside the block. ResultStatisticsStb1195 must give the same eight and adds types 8 and 9 from
 * groups of values, which Stb1195Statistics also computes from values added one by one. Each
 * Calculate replaces the previous series.
 */
#include "foundation/Result_statistics.h"
#include "foundation/Result_statistics_stb1195.h"
#include "foundation/Stb1195_statistics.h"
#include "support/Vector_stat_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr float kTolerance = 5e-6f;  // relative: the figures are given to six digits

// Wraps GetValue so a refused type reads as nullopt; the sentinel start value proves that a
// refusal writes nothing.
std::optional<float> Get(const ResultStatistics& block, StatisticType type)
{
    float value = -12345;
    if (!block.GetValue(value, type)) {
        EXPECT_EQ(value, -12345) << "an invalid statistic leaves out unchanged";
        return std::nullopt;
    }
    return value;
}

// expected holds one slot per type 0 to 7 in that order; nullopt means the block must refuse that
// type.
struct Figures {
    std::vector<float> values;
    // mean, min, max, SKO, standard deviation, CV %, standard deviation of the mean, its relative value %
    std::vector<std::optional<float>> expected;
};

// The test log names a case by its values.
void PrintTo(const Figures& f, std::ostream* os)
{
    *os << (f.values.empty() ? "no values" : "values");
    for (float v : f.values)
        *os << ' ' << v;
}

class ResultStatisticsFigures : public ::testing::TestWithParam<Figures> {};

}  // namespace

TEST_P(ResultStatisticsFigures, EightStatistics)
{
    const Figures& f = GetParam();
    VectorStatData source(f.values);
    ResultStatisticsStb1195 ranged;  // the range-method block gives the same eight
    ResultStatistics plain;
    plain.Calculate(source);
    ranged.Calculate(source);
    EXPECT_EQ(plain.Count(), f.values.size());
    for (const ResultStatistics* block : {static_cast<const ResultStatistics*>(&plain),
                                          static_cast<const ResultStatistics*>(&ranged)}) {
        for (StatisticType type = 0; type < 8; ++type) {
            const std::optional<float> got = Get(*block, type);
            const std::optional<float>& want = f.expected[static_cast<std::size_t>(type)];
            ASSERT_EQ(got.has_value(), want.has_value()) << "type " << type;
            if (want) {
                // The bound is relative to the expected value plus a small absolute part, so
                // expected zeros such as the SKO of {7} can still match.
                EXPECT_NEAR(*got, *want, std::fabs(*want) * kTolerance + 1e-7f) << "type " << type;
            }
        }
    }
}

// Worked case {1, 3}: mean 2, SKO sqrt((1 + 1) / 2) = 1, standard deviation sqrt((1 + 1) / 1) =
// 1.41421, CV 1.41421 / 2 * 100 = 70.7107, standard deviation of the mean 1.41421 / sqrt(2) = 1,
// and its relative value 1 / 2 * 100 = 50. With one value the n - 1 divisor is zero, so only mean,
// min, max and SKO exist.
INSTANTIATE_TEST_SUITE_P(
    Series, ResultStatisticsFigures,
    ::testing::Values(
        Figures{{}, {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                     std::nullopt, std::nullopt}},
        Figures{{7}, {7, 7, 7, 0, std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
        Figures{{1, 3}, {2, 1, 3, 1, 1.41421f, 70.7107f, 1, 50}},
        Figures{{10, 12, 11, 13}, {11.5f, 10, 13, 1.11803f, 1.29099f, 11.2260f, 0.645497f, 5.61302f}},
        // A mean of 0: the per-cent values cannot be formed and stay invalid.
        Figures{{-1, 1}, {0, -1, 1, 1, 1.41421f, std::nullopt, 1, std::nullopt}},
        Figures{{4, 4, 4}, {4, 4, 4, 0, 0, 0, 0, 0}}));

TEST(ResultStatistics, RunningSumsAreSinglePrecision)
{
    // 2^24 + 1 + 1: a single-precision sum loses both ones, a wider one keeps them.
    VectorStatData source({16777216.0f, 1.0f, 1.0f});
    ResultStatistics block;
    block.Calculate(source);
    // 2^24 + 1 is not a float, so each addition rounds back to 16777216 and the mean is 16777216 /
    // 3, not 16777218 / 3.
    EXPECT_EQ(Get(block, 0), static_cast<float>(16777216.0 / 3));
}

TEST(ResultStatistics, TypesOutsideTheBlockAreRefused)
{
    VectorStatData source({1, 2, 3, 4, 5, 6, 7});
    ResultStatistics plain;
    plain.Calculate(source);
    // The plain block stops at type 7; the range-method block also answers 8 and 9 but refuses 10
    // and negatives.
    for (StatisticType type : {8, 9, 10, -1})
        EXPECT_FALSE(Get(plain, type)) << type;
    ResultStatisticsStb1195 ranged;
    ranged.Calculate(source);
    EXPECT_FALSE(Get(ranged, 10));
    EXPECT_FALSE(Get(ranged, -1));
}

TEST(ResultStatistics, RecalculationForgetsTheLastSeries)
{
    VectorStatData series({1, 3});
    VectorStatData empty({});
    ResultStatisticsStb1195 block;
    block.Calculate(series);
    // An empty series must clear every type, including the range-method values left by the earlier
    // series.
    block.Calculate(empty);
    EXPECT_EQ(block.Count(), 0);
    for (StatisticType type = 0; type < 10; ++type)
        EXPECT_FALSE(Get(block, type)) << type;
    block.Calculate(series);
    // Reset alone must also drop the range-method values.
    block.Reset();
    EXPECT_FALSE(Get(block, 8));
}

TEST(ResultStatistics, RangeMethodOverOneToSeven)
{
    // One closed group (range 5) and an open group of one value (range 0).
    VectorStatData source({1, 2, 3, 4, 5, 6, 7});
    ResultStatisticsStb1195 block;
    block.Calculate(source);
    // The expected SKO is the mean group range (5 + 0) / 2 = 2.5 divided by the same factor, about
    // 2.534, that turns range 5 into 1.9731649 for {1, ..., 6}; type 9 is 0.986582 / 4 * 100 with
    // mean 4.
    EXPECT_NEAR(*Get(block, 8), 0.986582f, 1e-6f);
    EXPECT_NEAR(*Get(block, 9), 24.6646f, 1e-4f);
    EXPECT_FLOAT_EQ(*Get(block, 0), 4);
}

TEST(Stb1195Statistics, GroupsOfSix)
{
    struct Case {
        std::vector<float> values;
        std::optional<float> sko;
        std::optional<float> cv;
    };
    const Case cases[] = {
        {{}, std::nullopt, std::nullopt},
        {{1, 2, 3, 4, 5, 6}, 1.9731649f, 56.37614f},
        {{1, 2, 3, 4, 5, 6, 7, 8}, 1.1838989f, 26.30886f},
        {{5}, 0, 0},
        {{0, 0, 0}, 0, std::nullopt},  // a mean of 0 gives no coefficient
    };
    // {1, ..., 8} splits into {1, ..., 6} and {7, 8}, with mean range (5 + 1) / 2 = 3, giving
    // 1.1838989 and, with mean 4.5, a CV of 26.30886; a single value has range 0 and so SKO 0.
    for (const Case& c : cases) {
        Stb1195Statistics s;
        for (float v : c.values)
            s.Add(v);
        float sko = -1;
        float cv = -1;
        ASSERT_EQ(s.GetSko(sko), c.sko.has_value()) << c.values.size();
        if (c.sko) {
            EXPECT_NEAR(sko, *c.sko, 1e-6f);
        }
        ASSERT_EQ(s.GetCv(cv), c.cv.has_value()) << c.values.size();
        if (c.cv) {
            EXPECT_NEAR(cv, *c.cv, 1e-4f);
        }
    }
}
