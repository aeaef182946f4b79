/*
 * Maps each test-type id to the TestReportData member function that writes its report keys.
 * BuildKeySets fills a fixed array of member pointers. KeySetOf builds that array on its first
 * call and looks ids up in it, returning null for ids with no key set.
 */
#include <array>

#include "report/Test_report_data.h"

// The key set of every test-type id. Ids 18 to 20, 65 to 70 and those outside 0 to 114 have none.

namespace {

// Ids run from 0 to this value minus one. Every id passed to set below must stay under it, because
// set does no range check.
constexpr int kTestTypeCount = 115;

std::array<TestReportData::KeySet, kTestTypeCount> BuildKeySets()
{
    using T = TestReportData;
    // `{}` value-initializes every entry to nullptr, so ids that set never names keep no key set.
    std::array<TestReportData::KeySet, kTestTypeCount> k{};
    // A later call for an id overwrites an earlier one, so each id should appear in one list only.
    const auto set = [&k](std::initializer_list<int> ids, TestReportData::KeySet keySet) {
        for (int id : ids)
            k[static_cast<std::size_t>(id)] = keySet;
    };
    set({8, 39, 40, 42, 43, 44, 45, 49, 71, 81, 82, 94}, &T::WriteReportTensionKeys);
    set({95}, &T::WriteReportMetalsComprGost25_503Keys);
    set({83}, &T::WriteReportSealantTensionKeys);
    set({106}, &T::WriteReportMasticShearGost26589Keys);
    set({26}, &T::WriteReportNonwovenTearKeys);
    set({30}, &T::WriteReportGasketStripKeys);
    set({28}, &T::WriteReportBreakingElongationKeys);
    set({17}, &T::WriteReportTensileStrengthKeys);
    set({22}, &T::WriteReportBreakingLoadKeys);
    set({0, 33, 58, 59, 60, 61, 62, 63, 64, 76, 79, 87, 88, 91, 92, 98, 99, 100, 102, 103, 104, 105, 108, 109, 110,
         112, 114},
        &T::WriteReportPlasticTensionKeys);
    set({21}, &T::WriteReportPlasticTensionElongationKeys);
    set({41}, &T::WriteReportMetalsCutOst1_90148Keys);
    set({46, 50}, &T::WriteReportPlasticComprGost4651Keys);
    set({51}, &T::WriteReportPlasticBendingGost4648Keys);
    set({52}, &T::WriteReportPlasticMethod24prKeys);
    set({9, 73}, &T::WriteReportCompressionKeys);
    set({15}, &T::WriteReportCompressionStrengthKeys);
    set({11}, &T::WriteReportCompressionConstantLoadKeys);
    set({24}, &T::WriteReportCompressionGostR53226Keys);
    set({14}, &T::WriteReportCompression10Keys);
    set({10, 84}, &T::WriteReportCreepTensionKeys);
    set({16}, &T::WriteReportBendingKeys);
    set({89}, &T::WriteReportBendingGost19592Keys);
    set({38}, &T::WriteReportNerithBendingKeys);
    set({47}, &T::WriteReportComprGost17053_1Keys);
    set({48}, &T::WriteReportCreepComprGost17053_1Keys);
    set({97}, &T::WriteReportSpringsGost16118Keys);
    set({96}, &T::WriteReportSpringsTensionGost16118Keys);
    set({1}, &T::WriteReportPlasticCompressionKeys);
    set({2}, &T::WriteReportPlasticBendingKeys);
    set({5}, &T::WriteReportPlasticShearKeys);
    set({6}, &T::WriteReportPlasticCutKeys);
    set({7}, &T::WriteReportPlasticBearingKeys);
    set({12}, &T::WriteReportPlasticComprGost23206Keys);
    set({3}, &T::WriteReportAdhesiveShearKeys);
    set({4}, &T::WriteReportAdhesiveTensionKeys);
    set({13}, &T::WriteReportAxialShearGost30732Keys);
    set({23}, &T::WriteReportTensionGostR53226Keys);
    set({25, 32}, &T::WriteReportDelaminationGostR53226Keys);
    set({27}, &T::WriteReportFiberFixingGostR53226Keys);
    set({29}, &T::WriteReportRubberTensionGost270Keys);
    set({31}, &T::WriteReportForce10PctKeys);
    set({53}, &T::WriteReportAdhesiveShearGost14759Keys);
    set({54}, &T::WriteReportAdhesiveTensionGost14760Keys);
    set({55, 56, 57, 72, 85, 93}, &T::WriteReportRubberSeparationGost6768Keys);
    set({74, 75}, &T::WriteReportFiberTensionKeys);
    set({77, 78}, &T::WriteReportNailWithdrawalGost10637Keys);
    set({34}, &T::WriteReportFinat10Keys);
    set({35}, &T::WriteReportIso1924_1Keys);
    set({80}, &T::WriteReportIso1924_1Gost13525Keys);
    set({36}, &T::WriteReportIso1924_2Keys);
    set({37}, &T::WriteReportIso1924_3Keys);
    set({86, 90}, &T::WriteReportLaminatedWoodBendingGost9625Keys);
    set({113}, &T::WriteReportParticleBoardsBendingGost10635Keys);
    set({101, 107, 111}, &T::WriteReportPeelResistanceGost32315_1Keys);
    return k;
}

}  // namespace

TestReportData::KeySet TestReportData::KeySetOf(int testTypeId)
{
    // The table is built once, on the first call; a function-local static is initialized once even
    // with concurrent callers.
    static const auto keySets = BuildKeySets();
    // The range is checked before indexing, since a negative id cast to size_t would index far
    // past the array.
    if (testTypeId < 0 || testTypeId >= kTestTypeCount)
        return nullptr;
    return keySets[static_cast<std::size_t>(testTypeId)];
}
