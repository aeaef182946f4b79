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
    f[0] = &TFTestResult::FillResultRows0;
    f[1] = &TFTestResult::FillResultRows1;
    f[2] = &TFTestResult::FillResultRows2;
    f[3] = &TFTestResult::FillResultRows3;
    f[4] = &TFTestResult::FillResultRows4;
    f[5] = &TFTestResult::FillResultRows5;
    f[6] = &TFTestResult::FillResultRows6;
    f[7] = &TFTestResult::FillResultRows7;
    f[10] = &TFTestResult::FillResultRows10;
    f[11] = &TFTestResult::FillResultRows11;
    f[12] = &TFTestResult::FillResultRows12;
    f[13] = &TFTestResult::FillResultRows13;
    f[14] = &TFTestResult::FillResultRows14;
    f[15] = &TFTestResult::FillResultRows15;
    f[16] = &TFTestResult::FillResultRows16;
    f[17] = &TFTestResult::FillResultRows17;
    f[21] = &TFTestResult::FillResultRows21;
    f[22] = &TFTestResult::FillResultRows22;
    f[28] = &TFTestResult::FillResultRows28;
    f[33] = &TFTestResult::FillResultRows33;
    f[39] = &TFTestResult::FillResultRows39;
    f[40] = &TFTestResult::FillResultRows40;
    f[42] = &TFTestResult::FillResultRows42;
    f[43] = &TFTestResult::FillResultRows43;
    f[44] = &TFTestResult::FillResultRows44;
    f[45] = &TFTestResult::FillResultRows45;
    f[46] = &TFTestResult::FillResultRows46;
    f[47] = &TFTestResult::FillResultRows47;
    f[48] = &TFTestResult::FillResultRows48;
    f[49] = &TFTestResult::FillResultRows49;
    f[50] = &TFTestResult::FillResultRows50;
    f[51] = &TFTestResult::FillResultRows51;
    f[52] = &TFTestResult::FillResultRows52;
    f[53] = &TFTestResult::FillResultRows53;
    f[54] = &TFTestResult::FillResultRows54;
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

std::string TFTestResult::GridAreaUnit()
{
    return " мм²";
}
