/*
 * Maps each model index 0..103 to a block of calculation parameters at compile time, then serves
 * that block to getters, to passes over all blocks and to the INI file. kKinds gives each model
 * index its kind, and kShared folds pairs of model indexes onto one block. MakeBlockTable turns
 * both into one slot per model index inside the array of the kind's class, and static_asserts
 * check the resulting counts against the member arrays. Getters go through Pick, which needs the
 * current type's kind to match exactly. INI access goes through VisitStoredBlock, gated by
 * IsIniModelIndex, while Reset and Parse walk every stored block once through ForEachBlock.
 */
#include "results/calc_params/Velmar_calc_params.h"

#include <cstdint>
#include <tuple>

#include "foundation/Ini_file.h"
#include "foundation/User_test_type_list.h"

namespace {

constexpr int kModelCount = VelmarCalcParams::ModelCount;

// The calculation-parameter kind whose getter answers each model index's block; -1 no block.
constexpr int8_t kKinds[kModelCount] = {
    11, 0,  0,  0,  0,  0,  0,  0,  0,  0,   // 0..9
    -1, -1, -1, 11, 11, 11, 0,  11, 18, 17,  // 10..19
    13, 0,  0,  11, 17, 13, 14, 15, 4,  5,   // 20..29
    16, 16, 16, 0,  0,  0,  0,  0,  0,  0,   // 30..39
    -1, -1, -1, -1, -1, -1, 0,  11, 16, 0,   // 40..49
    0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   // 50..59
    0,  0,  0,  0,  17, 11, 17, 0,  0,  0,   // 60..69
    16, 19, 0,  0,  0,  19, 0,  0,  0,  16,  // 70..79
    11, 11, 18, 11, 20, 0,  0,  0,  0,  0,   // 80..89
    21, 0,  0,  0,  0,  0,  21, 0,  0,  0,   // 90..99
    21, 0,  22, 0,                           // 100..103
};

// Pairs of model indexes that name one test and share its block: {later, earlier}.
constexpr int kShared[][2] = {{65, 14}, {80, 15}, {81, 17}, {82, 18}, {66, 19}, {67, 46}};

// Kinds whose blocks are of one class share one array: kinds 4 and 5 are simple blocks, kind 20
// a tension block.
constexpr int BlockClass(int kind) { return kind == 4 || kind == 5 ? 0 : kind == 20 ? 11 : kind; }

struct BlockTable {
    int8_t Index[kModelCount];  // position of the model index's block in its class's array
    int Count[23];              // blocks per class
};

// Walks model indexes in ascending order and gives each one either the next free slot of its class
// or, when kShared names a partner, the partner's slot. Every partner in kShared is smaller than
// its later index, so its slot is already set. For the tension class, 0 gets slot 0, 13 gets 1 and
// 14 gets 2, and 65 later reuses 14's slot 2. Model index 84, of kind 20, folds into the same
// class and takes slot 8, the ninth tension block.
constexpr BlockTable MakeBlockTable()
{
    BlockTable t{};
    for (int mi = 0; mi < kModelCount; ++mi) {
        t.Index[mi] = -1;
        if (kKinds[mi] < 0)
            continue;
        int earlier = -1;
        for (const auto& pair : kShared)
            if (pair[0] == mi)
                earlier = pair[1];
        t.Index[mi] = earlier >= 0 ? t.Index[earlier] : static_cast<int8_t>(t.Count[BlockClass(kKinds[mi])]++);
    }
    return t;
}

// Because this is constexpr, the static_asserts in ForEachBlock can compare its counts with the
// array sizes during the build.
constexpr BlockTable kBlocks = MakeBlockTable();

// Returns -1 without a list, which HasBlockOfKind then rejects as out of range.
int CurrentModelIndex(const UserTestTypeList* list) { return list ? list->CurrentModelIndex() : -1; }

// The match is exact. Kind 11 does not answer the kind-20 model index even though both live in
// tension_, and kind 0 does not answer kinds 4 or 5, so each getter sees only its own model
// indexes.
bool HasBlockOfKind(int modelIndex, int kind)
{
    return modelIndex >= 0 && modelIndex < kModelCount && kKinds[modelIndex] == kind;
}

// Returns null when the list is missing, the model index is out of range or the index has another
// kind. Otherwise it returns the kBlocks slot, which is shared with the partner index when kShared
// pairs them. The pointer refers into a member array, so it stays usable for as long as this
// object lives.
template <class Block, std::size_t N>
Block* Pick(std::array<Block, N>& blocks, const UserTestTypeList* list, int kind)
{
    const int mi = CurrentModelIndex(list);
    return HasBlockOfKind(mi, kind) ? &blocks[static_cast<std::size_t>(kBlocks.Index[mi])] : nullptr;
}

}  // namespace

// Every index accepted here has a kind of 0 or more, so VisitStoredBlock always reads a real slot
// from kBlocks for it.
bool VelmarCalcParams::IsIniModelIndex(int modelIndex)
{
    return modelIndex == 0 || modelIndex == 1 || modelIndex == 20 || modelIndex == 22 || modelIndex == 25
        || modelIndex == 26 || modelIndex == 28
        || modelIndex == 29 || modelIndex == 38 || modelIndex == 39 || (modelIndex >= 50 && modelIndex <= 103);
}

SimpleCalcStrParams* VelmarCalcParams::GetSimpleCalcParams(UserTestTypeList* list) { return Pick(simple_, list, 0); }

// Kinds 4 and 5 share simple_ with kind 0; only the kind check in Pick keeps this getter to its
// own model indexes.
SimpleCalcStrParams* VelmarCalcParams::GetAdhesiveShearCalcParams(UserTestTypeList* list)
{
    return Pick(simple_, list, 4);
}

SimpleCalcStrParams* VelmarCalcParams::GetAdhesiveTensionCalcParams(UserTestTypeList* list)
{
    return Pick(simple_, list, 5);
}

TensionCalcStrParams* VelmarCalcParams::GetTensionCalcParams(UserTestTypeList* list) { return Pick(tension_, list, 11); }

PlasticComprCalcStrParams* VelmarCalcParams::GetPlasticComprCalcParams(UserTestTypeList* list)
{
    return Pick(plasticCompr_, list, 13);
}

PlasticBendingGost4648CalcStrParams* VelmarCalcParams::GetPlasticBendingGost4648CalcParams(UserTestTypeList* list)
{
    return Pick(plasticBendingGost4648_, list, 14);
}

ElasticRegionCalcStrParams* VelmarCalcParams::GetElasticRegionCalcParams(UserTestTypeList* list)
{
    return Pick(elasticRegion_, list, 15);
}

RubberSeparationGost6768CalcStrParams* VelmarCalcParams::GetRubberSeparationGost6768CalcParams(UserTestTypeList* list)
{
    return Pick(rubberSeparation_, list, 16);
}

PlasticTensionGost11262CalcStrParams* VelmarCalcParams::GetPlasticTensionGost11262CalcParams(UserTestTypeList* list)
{
    return Pick(plasticTensionGost11262_, list, 17);
}

MetalsTensionGost11701CalcStrParams* VelmarCalcParams::GetMetalsTensionGost11701CalcParams(UserTestTypeList* list)
{
    return Pick(metalsTensionGost11701_, list, 18);
}

LaminatedWoodBendingGost9625CalcStrParams*
VelmarCalcParams::GetLaminatedWoodBendingGost9625CalcParams(UserTestTypeList* list)
{
    return Pick(laminatedWoodBending_, list, 19);
}

// Uses the same array as GetTensionCalcParams, but only model index 84 has kind 20, so the two
// getters never answer the same slot.
TensionCalcStrParams* VelmarCalcParams::GetMetalsComprGost25_503CalcParams(UserTestTypeList* list)
{
    return Pick(tension_, list, 20);
}

PeelResistanceGost32315_1CalcStrParams* VelmarCalcParams::GetPeelResistanceGost32315_1CalcParams(UserTestTypeList* list)
{
    return Pick(peelResistance_, list, 21);
}

ParticleBoardsBendingGost10635CalcStrParams*
VelmarCalcParams::GetParticleBoardsBendingGost10635CalcParams(UserTestTypeList* list)
{
    return Pick(particleBoardsBending_, list, 22);
}

// Each element of every array is visited once, tension first. Paired model indexes hold a single
// slot, so their block is visited once. Count[4], Count[5] and Count[20] stay 0 because their
// blocks are counted under classes 0 and 11.
template <class F>
void VelmarCalcParams::ForEachBlock(F&& f)
{
    // These assertions stop the build if an edit to kKinds or kShared changes a class's block
    // count without the matching array size.
    static_assert(kBlocks.Count[0] == std::tuple_size_v<decltype(simple_)>);
    static_assert(kBlocks.Count[11] == std::tuple_size_v<decltype(tension_)>);
    static_assert(kBlocks.Count[13] == std::tuple_size_v<decltype(plasticCompr_)>);
    static_assert(kBlocks.Count[14] == std::tuple_size_v<decltype(plasticBendingGost4648_)>);
    static_assert(kBlocks.Count[15] == std::tuple_size_v<decltype(elasticRegion_)>);
    static_assert(kBlocks.Count[16] == std::tuple_size_v<decltype(rubberSeparation_)>);
    static_assert(kBlocks.Count[17] == std::tuple_size_v<decltype(plasticTensionGost11262_)>);
    static_assert(kBlocks.Count[18] == std::tuple_size_v<decltype(metalsTensionGost11701_)>);
    static_assert(kBlocks.Count[19] == std::tuple_size_v<decltype(laminatedWoodBending_)>);
    static_assert(kBlocks.Count[21] == std::tuple_size_v<decltype(peelResistance_)>);
    static_assert(kBlocks.Count[22] == std::tuple_size_v<decltype(particleBoardsBending_)>);

    for (auto& b : tension_)
        f(b);
    for (auto& b : simple_)
        f(b);
    for (auto& b : plasticCompr_)
        f(b);
    for (auto& b : plasticBendingGost4648_)
        f(b);
    for (auto& b : elasticRegion_)
        f(b);
    for (auto& b : rubberSeparation_)
        f(b);
    for (auto& b : plasticTensionGost11262_)
        f(b);
    for (auto& b : metalsTensionGost11701_)
        f(b);
    for (auto& b : laminatedWoodBending_)
        f(b);
    for (auto& b : peelResistance_)
        f(b);
    for (auto& b : particleBoardsBending_)
        f(b);
}

template <class F>
void VelmarCalcParams::VisitStoredBlock(int modelIndex, F&& f)
{
    if (!IsIniModelIndex(modelIndex))
        return;
    const auto i = static_cast<std::size_t>(kBlocks.Index[modelIndex]);
    // Kind 15 has no INI keys, and no model index the INI file serves has it.
    switch (kKinds[modelIndex]) {
    case 0:
    case 4:
    case 5:
        f(simple_[i]);
        break;
    case 11:
    case 20:
        f(tension_[i]);
        break;
    case 13:
        f(plasticCompr_[i]);
        break;
    case 14:
        f(plasticBendingGost4648_[i]);
        break;
    case 16:
        f(rubberSeparation_[i]);
        break;
    case 17:
        f(plasticTensionGost11262_[i]);
        break;
    case 18:
        f(metalsTensionGost11701_[i]);
        break;
    case 19:
        f(laminatedWoodBending_[i]);
        break;
    case 21:
        f(peelResistance_[i]);
        break;
    case 22:
        f(particleBoardsBending_[i]);
        break;
    default:
        break;
    }
}

void VelmarCalcParams::Reset()
{
    ForEachBlock([](auto& b) { b.Reset(); });
}

bool VelmarCalcParams::Parse()
{
    bool all = true;
    // b.Parse() is evaluated before && all so that a failed block does not stop the remaining
    // blocks from being parsed. Swapping the operands would short-circuit after the first failure.
    ForEachBlock([&all](auto& b) { all = b.Parse() && all; });
    return all;
}

void VelmarCalcParams::LoadSection(const IniFile* ini, const std::string& section, int modelIndex)
{
    if (ini)
        VisitStoredBlock(modelIndex, [&](auto& b) { b.Load(*ini, section); });
}

void VelmarCalcParams::SaveSection(IniFile* ini, const std::string& section, int modelIndex)
{
    if (ini)
        VisitStoredBlock(modelIndex, [&](const auto& b) { b.Save(*ini, section); });
}

void VelmarCalcParams::Load(const IniFile* ini, const UserTestTypeList* list)
{
    // The reset comes first so that every block other than the current type's returns to its
    // defaults instead of keeping values from an earlier load.
    Reset();
    const UserTestType3* type = list ? list->Current() : nullptr;
    if (ini && type && !type->Name.empty())
        LoadSection(ini, SectionPrefix + type->Name, type->ModelIndex);
}

void VelmarCalcParams::Save(IniFile* ini, const UserTestTypeList* list, bool force)
{
    const UserTestType3* type = list ? list->Current() : nullptr;
    if (ini && type && !type->Name.empty() && (force || type->CalcParamsAction != 2))
        SaveSection(ini, SectionPrefix + type->Name, type->ModelIndex);
}

void VelmarCalcParams::CopySections(IniFile* ini, const UserTestTypeList* list, bool force,
                                    const std::string& fromPrefix, const std::string& toPrefix)
{
    if (!ini || !list)
        return;
    for (int i = 0; i < list->Count(); ++i) {
        const UserTestType3* type = list->At(i);
        if (!type || type->Name.empty() || (!force && type->CalcParamsAction == 2))
            continue;
        // The load and the save happen in the same iteration because types with the same or paired
        // model indexes use one block. The next such type overwrites that block before its own
        // save.
        LoadSection(ini, fromPrefix + type->Name, type->ModelIndex);
        SaveSection(ini, toPrefix + type->Name, type->ModelIndex);
    }
}
