/*
 * Fills the two-column result grid of the shown test with parameter captions and values. Each test
 * type id maps to a member function that writes that type's rows, through a table built once on
 * first use. FillResultGrid resets the grid and writes the headers. When there is data, it calls
 * the filler for startConfig.TestTypeId. The text helpers format forces with the form's point
 * rounding and hand displacement and strain to their free functions.
 */
#include <array>

#include "link/Value_texts.h"
#include "ui/testresult/Test_result_form.h"

namespace {

// Data rows given to the grid below the header whenever the test has data.
constexpr int kDataRows = 40;
// Size of the filler table, so valid ids run from 0 to 114.
constexpr int kTestTypeCount = 115;

// One entry per test type id; ids without a filler keep their 40 rows empty.
std::array<TFTestResult::ResultRowsFiller, kTestTypeCount> BuildFillers()
{
    // The table is value-initialised, so ids not assigned below (18 to 20 and 65 to 70) hold null.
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
    using T = TFTestResult;
    f[23] = &T::FillResultRows23;
    f[24] = &T::FillResultRows24;
    f[25] = &T::FillResultRows25;
    f[26] = &T::FillResultRows26;
    f[27] = &T::FillResultRows27;
    f[29] = &T::FillResultRows29;
    f[30] = &T::FillResultRows30;
    f[31] = &T::FillResultRows31;
    f[32] = &T::FillResultRows32;
    f[34] = &T::FillResultRows34;
    f[35] = &T::FillResultRows35;
    f[36] = &T::FillResultRows36;
    f[37] = &T::FillResultRows37;
    f[38] = &T::FillResultRows38;
    f[41] = &T::FillResultRows41;
    f[55] = &T::FillResultRows55;
    f[56] = &T::FillResultRows56;
    f[57] = &T::FillResultRows57;
    f[58] = &T::FillResultRows58;
    f[59] = &T::FillResultRows59;
    f[60] = &T::FillResultRows60;
    f[61] = &T::FillResultRows61;
    f[62] = &T::FillResultRows62;
    f[63] = &T::FillResultRows63;
    f[64] = &T::FillResultRows64;
    f[71] = &T::FillResultRows71;
    f[72] = &T::FillResultRows72;
    f[73] = &T::FillResultRows73;
    f[74] = &T::FillResultRows74;
    f[75] = &T::FillResultRows75;
    f[76] = &T::FillResultRows76;
    f[77] = &T::FillResultRows77;
    f[78] = &T::FillResultRows78;
    f[79] = &T::FillResultRows79;
    f[80] = &T::FillResultRows80;
    f[81] = &T::FillResultRows81;
    f[82] = &T::FillResultRows82;
    f[83] = &T::FillResultRows83;
    f[84] = &T::FillResultRows84;
    f[85] = &T::FillResultRows85;
    f[86] = &T::FillResultRows86;
    f[87] = &T::FillResultRowsLaminatedWoodShearGost9624;
    f[88] = &T::FillResultRowsVeneerTensionGost20800;
    f[89] = &T::FillResultRowsFibreboardBending;
    f[90] = &T::FillResultRowsWoodPanelsBendingEn310;
    f[91] = &T::FillResultRowsPlywoodShearEn314_1;
    f[92] = &T::FillResultRowsWireTensionGost3241;
    // Type 93 uses the same filler as type 85.
    f[93] = &T::FillResultRows85;
    f[94] = &T::FillResultRowsWeldMetalTensionIso5178;
    f[95] = &T::FillResultRowsMetalsComprGost25_503;
    f[96] = &T::FillResultRowsSpringsTensionGost16118;
    f[97] = &T::FillResultRowsSpringsComprGost16118;
    f[98] = &T::FillResultRowsRollMaterialsTensionGost55408;
    f[99] = &T::FillResultRowsNailShankTearGost31898_1;
    f[100] = &T::FillResultRowsRoofingTensionGost31899_1;
    f[101] = &T::FillResultRowsPeelResistanceGost32315_1;
    f[102] = &T::FillResultRowsShearResistanceGost32316_1;
    f[103] = &T::FillResultRowsMasticTensionGost26589;
    f[104] = &T::FillResultRowsAdhesionToBaseGost26589;
    f[105] = &T::FillResultRowsLayerAdhesionGost26589;
    f[106] = &T::FillResultRowsMasticShearGost26589;
    f[107] = &T::FillResultRowsSealantPeelGost21981;
    f[108] = &T::FillResultRowsMetalBondGost24025;
    f[109] = &T::FillResultRowsPolymerTensionGost25945;
    f[110] = &T::FillResultRowsConcreteBondGost24064;
    f[111] = &T::FillResultRowsReleaseForceFinat10;
    f[112] = &T::FillResultRowsSealantTensionGost30740;
    f[113] = &T::FillResultRowsParticleBoardsBendingGost10635;
    f[114] = &T::FillResultRowsAdhesivesShearIso10123;
    return f;
}

}  // namespace

TFTestResult::ResultRowsFiller TFTestResult::ResultRowsFillerOf(int testTypeId)
{
    // A function-local static: the table is built on the first call only and reused after that.
    static const auto fillers = BuildFillers();
    // Ids out of range, negative ones included, give null just as unassigned ids do.
    if (testTypeId < 0 || testTypeId >= kTestTypeCount)
        return nullptr;
    return fillers[static_cast<std::size_t>(testTypeId)];
}

void TFTestResult::FillResultGrid()
{
    // For example, with data the grid gets 41 rows (header plus 40); without data it gets 2 rows,
    // the header and one blank row.
    const int dataRows = HasData() ? kDataRows : 0;
    sgTestResult.SetRowCount(dataRows > 0 ? dataRows + 1 : 2);
    sgTestResult.FixedRows = 1;
    sgTestResult.ClearColumn(0);
    sgTestResult.Append(0, "Параметр");
    sgTestResult.ClearColumn(1);
    sgTestResult.Append(1, "Значение");
    // Without data only the headers are written.
    if (dataRows == 0)
        return;
    const ResultRowsFiller filler = ResultRowsFillerOf(startConfig.TestTypeId);
    // A type with no filler leaves its 40 data rows blank.
    if (filler == nullptr)
        return;
    // Column 0 receives the captions and column 1 the values.
    ResultColumn captions = sgTestResult.ColumnAt(0);
    ResultColumn values = sgTestResult.ColumnAt(1);
    (this->*filler)(captions, values);
}

std::string TFTestResult::ForceToText(long double value, const CNumConverter& converter) const
{
    // The :: prefix calls the free function rather than this member. Only force text uses
    // pointRound.
    return ::ForceToText(value, converter, pointRound);
}

std::string TFTestResult::DisplacementToText(long double value, const CNumConverter& converter) const
{
    return ::DisplacementToText(value, converter);
}

std::string TFTestResult::StrainToText(long double value, const CNumConverter& converter) const
{
    return ::StrainToText(value, converter);
}

std::string TFTestResult::GridAreaUnit()
{
    return " мм²";
}
