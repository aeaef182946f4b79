#include <array>
#include <cmath>

#include "ui/testresult/Test_result_form.h"

namespace {

constexpr int kDataRows = 40;
constexpr int kTestTypeCount = 115;

// One entry per test type id; ids without a filler keep their 40 rows empty.
std::array<TFTestResult::ResultRowsFiller, kTestTypeCount> BuildFillers()
{
    std::array<TFTestResult::ResultRowsFiller, kTestTypeCount> f{};
    f[8] = &TFTestResult::FillResultRows8;
    f[9] = &TFTestResult::FillResultRows9;
    return f;
}

// Fixed notation that never turns to an exponent: every integer digit is kept.
std::string FixedWithAllDigits(long double value, int decimals, const CNumConverter& converter)
{
    int integerDigits = 1;
    for (long double m = std::fabs(value); m >= 10 && integerDigits < 40; m /= 10)
        ++integerDigits;
    return converter.FixedToTextWith(value, std::max(6, integerDigits + decimals), decimals);
}

}  // namespace

TFTestResult::ResultRowsFiller TFTestResult::ResultRowsFillerOf(int testTypeId)
{
    static const auto fillers = BuildFillers();
    if (testTypeId < 0 || testTypeId >= kTestTypeCount)
        return nullptr;
    return fillers[static_cast<std::size_t>(testTypeId)];
}

void TFTestResult::FillResultGrid()
{
    const int dataRows = HasData() ? kDataRows : 0;
    sgTestResult.SetRowCount(dataRows > 0 ? dataRows + 1 : 2);
    sgTestResult.FixedRows = 1;
    sgTestResult.ClearColumn(0);
    sgTestResult.Append(0, "Параметр");
    sgTestResult.ClearColumn(1);
    sgTestResult.Append(1, "Значение");
    if (dataRows == 0)
        return;
    const ResultRowsFiller filler = ResultRowsFillerOf(startConfig.TestTypeId);
    if (filler == nullptr)
        return;
    ResultColumn captions = sgTestResult.ColumnAt(0);
    ResultColumn values = sgTestResult.ColumnAt(1);
    (this->*filler)(captions, values);
}

std::string TFTestResult::ForceToText(long double value, const CNumConverter& converter) const
{
    return FixedWithAllDigits(value, pointRound.ForceDecimals(static_cast<double>(value)), converter) + " Н";
}

std::string TFTestResult::DisplacementToText(long double value, const CNumConverter& converter) const
{
    return FixedWithAllDigits(value, TestPointRound::DisplacementDecimals(), converter) + " мм";
}

std::string TFTestResult::StrainToText(long double value, const CNumConverter& converter) const
{
    return FixedWithAllDigits(value, TestPointRound::DeformationDecimals(), converter) + " мм";
}
