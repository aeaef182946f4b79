/*
 * Maps the model index of the current user test type to one specimen-parameter block through the
 * kModels table, and runs the VelmarSpecimenParams operations over those blocks. SlotOf turns a
 * model index into a position inside the per-kind array that Blocks<K> returns, following shares
 * for indexes that reuse another index's block. ForEachBlock walks every held kind for Reset and
 * Parse, WithModelBlock picks the one block for Load and Save, and each getter goes through Find.
 * The static_asserts tie the table to the array sizes the header declares, so changing one without
 * the other fails to compile.
 */
#include "results/test_specimens/Velmar_specimen_params.h"

#include <utility>

#include "foundation/Ini_file.h"
#include "foundation/User_test_type_list.h"
#include "results/test_specimens/Edited_specimen_params_kinds.h"

namespace {

// The block of each model index 0..103: its specimen-parameter kind (-1 none) and, for the later
// index of a pair that shares one block, the index whose block it uses.
struct ModelBlock {
    // Where shares is set, this must equal the kind of the index it names, because Find and
    // WithModelBlock use this kind to pick the array and then index it with the shared index's
    // slot.
    int kind;
    // A shared index is skipped when blocks are counted and numbered, so it adds no array element
    // and no slot of its own.
    int shares;
};

// Entry order matters: SlotOf numbers the blocks of a kind in the order their indexes appear here,
// so inserting an entry shifts the slots of every later index of the same kind.
constexpr ModelBlock kModels[] = {
    {0, -1},  // 0
    {1, -1},  // 1
    {1, -1},  // 2
    {1, -1},  // 3
    {9, -1},  // 4
    {0, -1},  // 5
    {0, -1},  // 6
    {1, -1},  // 7
    {9, -1},  // 8
    {0, -1},  // 9
    {-1, -1},  // 10
    {-1, -1},  // 11
    {-1, -1},  // 12
    {0, -1},  // 13
    {0, -1},  // 14
    {0, -1},  // 15
    {19, -1},  // 16
    {0, -1},  // 17
    {0, -1},  // 18
    {0, -1},  // 19
    {1, -1},  // 20
    {11, -1},  // 21
    {11, -1},  // 22
    {0, -1},  // 23
    {0, -1},  // 24
    {1, -1},  // 25
    {2, -1},  // 26
    {20, -1},  // 27
    {3, -1},  // 28
    {4, -1},  // 29
    {12, -1},  // 30
    {21, -1},  // 31
    {12, -1},  // 32
    {14, -1},  // 33
    {6, -1},  // 34
    {22, -1},  // 35
    {22, -1},  // 36
    {2, -1},  // 37
    {0, -1},  // 38
    {23, -1},  // 39
    {-1, -1},  // 40
    {-1, -1},  // 41
    {-1, -1},  // 42
    {-1, -1},  // 43
    {-1, -1},  // 44
    {-1, -1},  // 45
    {0, -1},  // 46
    {0, -1},  // 47
    {12, -1},  // 48
    {1, -1},  // 49
    {24, -1},  // 50
    {24, -1},  // 51
    {1, -1},  // 52
    {26, -1},  // 53
    {27, -1},  // 54
    {27, -1},  // 55
    {25, -1},  // 56
    {10, -1},  // 57
    {11, -1},  // 58
    {12, -1},  // 59
    {11, -1},  // 60
    {13, -1},  // 61
    {18, -1},  // 62
    {0, -1},  // 63
    {0, -1},  // 64
    {0, 14},  // 65
    {0, 19},  // 66
    {0, 46},  // 67
    {28, -1},  // 68
    {28, -1},  // 69
    {12, -1},  // 70
    {29, -1},  // 71
    {30, -1},  // 72
    {31, -1},  // 73
    {9, -1},  // 74
    {29, -1},  // 75
    {30, -1},  // 76
    {25, -1},  // 77
    {12, -1},  // 78
    {12, -1},  // 79
    {0, 15},  // 80
    {0, 17},  // 81
    {0, 18},  // 82
    {0, -1},  // 83
    {1, -1},  // 84
    {32, -1},  // 85
    {32, -1},  // 86
    {36, -1},  // 87
    {12, -1},  // 88
    {36, -1},  // 89
    {12, -1},  // 90
    {33, -1},  // 91
    {37, -1},  // 92
    {34, -1},  // 93
    {35, -1},  // 94
    {12, -1},  // 95
    {12, -1},  // 96
    {25, -1},  // 97
    {28, -1},  // 98
    {35, -1},  // 99
    {12, -1},  // 100
    {38, -1},  // 101
    {9, -1},  // 102
    {39, -1},  // 103
};
// Checked against the expected 104 below.
constexpr int kModelCount = static_cast<int>(std::size(kModels));

// The position of the model index's block among the blocks of its kind.
constexpr int SlotOf(int modelIndex)
{
    // Has no bounds test of its own; callers pass an index that ModelOf has already accepted, or a
    // constant loop bound.
    const ModelBlock& model = kModels[modelIndex];
    // A shared index takes the slot of the index it names. For example, 65 shares 14, so both get
    // slot 5: the count of the earlier own kind-0 entries 0, 5, 6, 9 and 13.
    if (model.shares >= 0)
        return SlotOf(model.shares);
    int slot = 0;
    // Counts the earlier indexes of the same kind that own a block. Model 78 (kind 12) follows 30,
    // 32, 48, 59 and 70, so its slot is 5.
    for (int m = 0; m < modelIndex; ++m)
        slot += kModels[m].kind == model.kind && kModels[m].shares < 0 ? 1 : 0;
    return slot;
}

// Counts the indexes of a kind that own a block, leaving out shared ones. Kind 0 has 24 entries,
// six of which share, giving 18.
constexpr int BlockCount(int kind)
{
    int n = 0;
    for (const ModelBlock& model : kModels)
        n += model.kind == kind && model.shares < 0 ? 1 : 0;
    return n;
}

// Adds BlockCount for every kind below kSpecimenParamsKindCount, so entries of kind -1 are never
// counted.
constexpr int TotalBlockCount()
{
    int n = 0;
    for (int kind = 0; kind < kSpecimenParamsKindCount; ++kind)
        n += BlockCount(kind);
    return n;
}

// Fails to compile if an entry is added or removed without this expected length being changed too.
static_assert(kModelCount == 104);
// The 104 entries, less nine of kind -1 and six shared ones, leave 89. The per-kind asserts in
// ForEachBlock check the same counts against the header's array sizes.
static_assert(TotalBlockCount() == 89);

// The kinds this build holds blocks of, in kind order.
constexpr int kHeldKinds[] = {0, 1, 2, 3, 4, 6, 9, 10, 11, 12, 13, 14, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39};

// Returns the table entry of a model index, or nullptr for an index outside 0..103 or for one of
// kind -1, such as 10 or 40.
const ModelBlock* ModelOf(int modelIndex)
{
    if (modelIndex < 0 || modelIndex >= kModelCount || kModels[modelIndex].kind < 0)
        return nullptr;
    return &kModels[modelIndex];
}

// The block of the current user test type's model index when it is of this kind.
template <class Block, std::size_t N>
Block* Find(std::array<Block, N>& blocks, int kind, const UserTestTypeList* list)
{
    // A null list gives -1, which ModelOf rejects, so the result is nullptr.
    const ModelBlock* model = ModelOf(list ? list->CurrentModelIndex() : -1);
    // An index of another kind yields nullptr, so each getter answers only for its own kind.
    if (!model || model->kind != kind)
        return nullptr;
    // The entry's offset in kModels is its model index, and SlotOf follows shares from there to
    // the array position.
    return &blocks[static_cast<std::size_t>(SlotOf(static_cast<int>(model - kModels)))];
}

}  // namespace

// Runs f on every block of every held kind, in kind order and then array order. A shared index's
// block is visited once, as the block of the index it names.
template <class F>
void VelmarSpecimenParams::ForEachBlock(F&& f)
{
    // Expands once per element of kHeldKinds, so each kind reaches Blocks<K> as a compile-time
    // constant.
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (..., [&] {
            auto& blocks = Blocks<kHeldKinds[I]>();
            // Fails to compile when a header array size differs from the number of own blocks the
            // table gives that kind.
            static_assert(std::tuple_size_v<std::remove_reference_t<decltype(blocks)>> == BlockCount(kHeldKinds[I]));
            for (auto& block : blocks)
                f(block);
        }());
    }(std::make_index_sequence<std::size(kHeldKinds)>{});
}

// Self is the object, const or not, so Load gets mutable blocks and Save gets const ones from the
// same code.
template <class Self, class F>
bool VelmarSpecimenParams::WithModelBlock(Self& self, int modelIndex, F&& f)
{
    const ModelBlock* model = ModelOf(modelIndex);
    if (!model)
        return false;
    // A shared index resolves to the slot of the index it names.
    const std::size_t slot = static_cast<std::size_t>(SlotOf(modelIndex));
    // The entry's kind is known only at run time, so every held kind is tried and f runs only for
    // the one that matches.
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (..., [&] {
            if (kHeldKinds[I] == model->kind)
                f(self.template Blocks<kHeldKinds[I]>()[slot]);
        }());
    }(std::make_index_sequence<std::size(kHeldKinds)>{});
    // Returns true for any index that ModelOf accepts.
    return true;
}

// Decided by model index rather than by the table: eight indexes below 50, plus all of 50..103.
bool VelmarSpecimenParams::IsStoredInIni(int modelIndex)
{
    switch (modelIndex) {
    // These hold blocks of kinds 0, 1, 11, 2, 3, 4, 0 and 23 in the order listed.
    case 0: case 1: case 22: case 26: case 28: case 29: case 38: case 39:
        return true;
    default:
        // Any other index, negative ones included, returns false.
        return modelIndex >= 50 && modelIndex <= 103;
    }
}

void VelmarSpecimenParams::Reset()
{
    ForEachBlock([](auto& block) { block.Reset(); });
}

bool VelmarSpecimenParams::Parse()
{
    bool all = true;
    // Parse is called before the && is evaluated, so a failing block does not stop later blocks
    // from being parsed.
    ForEachBlock([&all](auto& block) { all = block.Parse() && all; });
    return all;
}

void VelmarSpecimenParams::Load(const IniFile* ini, const UserTestTypeList* list)
{
    // Resets every block first, so values left from an earlier load, of any type, are cleared even
    // when no section is read.
    Reset();
    const UserTestType3* type = list ? list->Current() : nullptr;
    if (!ini || !type || type->Name.empty())
        return;
    const int modelIndex = list->CurrentModelIndex();
    // An index without INI storage keeps its reset values and is still parsed below.
    if (IsStoredInIni(modelIndex)) {
        // For a type named X, the section is "SpecimenParams X".
        const std::string section = SectionName(type->Name);
        // Every model index kept in the INI file has a block with keys; the others have no Load.
        WithModelBlock(*this, modelIndex, [&](auto& block) {
            // Checked at compile time because the lambda is instantiated for every held kind, and
            // block types without Load must still compile.
            if constexpr (requires { block.Load(*ini, section); })
                block.Load(*ini, section);
        });
    }
    // Runs after the read, so every block is parsed and not only the one that was loaded.
    Parse();
}

void VelmarSpecimenParams::Save(IniFile* ini, const UserTestTypeList* list, bool force) const
{
    const UserTestType3* type = list ? list->Current() : nullptr;
    if (!ini || !type || type->Name.empty())
        return;
    // Action 2 skips the write unless the caller forces it.
    if (!force && type->SpecimenParamsAction == 2)
        return;
    const int modelIndex = list->CurrentModelIndex();
    if (!IsStoredInIni(modelIndex))
        return;
    const std::string section = SectionName(type->Name);
    // Every model index kept in the INI file has a block with keys; the others have no Save.
    WithModelBlock(*this, modelIndex, [&](const auto& block) {
        // Checked at compile time for the same reason as in Load: the lambda is instantiated for
        // block types that have no Save.
        if constexpr (requires { block.Save(*ini, section); })
            block.Save(*ini, section);
    });
}

// Each getter returns the current type's block when its model index is of the getter's kind, and
// nullptr otherwise. The number passed to Find must equal the K of Blocks<K>.
PlasticTensionSpecimenStrParams* VelmarSpecimenParams::GetPlasticTensionParams(UserTestTypeList* list)
{
    return Find(Blocks<0>(), 0, list);
}

PlasticCompressionSpecimenStrParams* VelmarSpecimenParams::GetPlasticCompressionParams(UserTestTypeList* list)
{
    return Find(Blocks<1>(), 1, list);
}

PlasticBendingSpecimenStrParams* VelmarSpecimenParams::GetPlasticBendingParams(UserTestTypeList* list)
{
    return Find(Blocks<2>(), 2, list);
}

AdhesiveShearSpecimenStrParams* VelmarSpecimenParams::GetAdhesiveShearParams(UserTestTypeList* list)
{
    return Find(Blocks<3>(), 3, list);
}

AdhesiveTensionSpecimenStrParams* VelmarSpecimenParams::GetAdhesiveTensionParams(UserTestTypeList* list)
{
    return Find(Blocks<4>(), 4, list);
}

PlasticCutSpecimenStrParams* VelmarSpecimenParams::GetPlasticCutParams(UserTestTypeList* list)
{
    return Find(Blocks<6>(), 6, list);
}

BendingSpecimenStrParams* VelmarSpecimenParams::GetBendingParams(UserTestTypeList* list)
{
    // Model indexes 4, 8, 74 and 102 own the four kind-9 blocks, so the current index decides
    // which one is returned.
    return Find(Blocks<9>(), 9, list);
}

TensionGostR53226SpecimenStrParams* VelmarSpecimenParams::GetTensionGostR53226Params(UserTestTypeList* list)
{
    return Find(Blocks<10>(), 10, list);
}

// Of the four kind-11 indexes, only 22 keeps its block in the INI file.
NoSpecimenStrParams* VelmarSpecimenParams::GetNoSpecimenParams(UserTestTypeList* list)
{
    return Find(Blocks<11>(), 11, list);
}

WidthSpecimenStrParams* VelmarSpecimenParams::GetWidthParams(UserTestTypeList* list)
{
    // Twelve kind-12 indexes own a block each: 30 gets slot 0 and 100 gets slot 11.
    return Find(Blocks<12>(), 12, list);
}

NumOfFibersSpecimenStrParams* VelmarSpecimenParams::GetNumOfFibersParams(UserTestTypeList* list)
{
    return Find(Blocks<13>(), 13, list);
}

WLenSpecimenStrParams* VelmarSpecimenParams::GetWLenParams(UserTestTypeList* list)
{
    return Find(Blocks<14>(), 14, list);
}

Iso1924SpecimenStrParams* VelmarSpecimenParams::GetIso1924Params(UserTestTypeList* list)
{
    return Find(Blocks<18>(), 18, list);
}

MetalsCutOst1_90148SpecimenStrParams* VelmarSpecimenParams::GetMetalsCutOst1_90148Params(UserTestTypeList* list)
{
    return Find(Blocks<19>(), 19, list);
}

PlasticMethod24prSpecimenStrParams* VelmarSpecimenParams::GetPlasticMethod24prParams(UserTestTypeList* list)
{
    return Find(Blocks<20>(), 20, list);
}

// Kind 21 has one block, used only by model index 31.
ThicknessSpecimenStrParams* VelmarSpecimenParams::GetThicknessParams(UserTestTypeList* list)
{
    return Find(Blocks<21>(), 21, list);
}

WoodShearSpecimenStrParams* VelmarSpecimenParams::GetWoodShearParams(UserTestTypeList* list)
{
    return Find(Blocks<22>(), 22, list);
}

En205SpecimenStrParams* VelmarSpecimenParams::GetEn205Params(UserTestTypeList* list)
{
    return Find(Blocks<23>(), 23, list);
}

FiberTensionSpecimenStrParams* VelmarSpecimenParams::GetFiberTensionParams(UserTestTypeList* list)
{
    return Find(Blocks<24>(), 24, list);
}

DiameterSpecimenStrParams* VelmarSpecimenParams::GetDiameterParams(UserTestTypeList* list)
{
    return Find(Blocks<25>(), 25, list);
}

WidthLengthSpecimenStrParams* VelmarSpecimenParams::GetWidthLengthParams(UserTestTypeList* list)
{
    return Find(Blocks<26>(), 26, list);
}

NailWithdrawalGost10637SpecimenStrParams* VelmarSpecimenParams::GetNailWithdrawalGost10637Params(UserTestTypeList* list)
{
    return Find(Blocks<27>(), 27, list);
}

LwhSpecimenStrParams* VelmarSpecimenParams::GetLwhParams(UserTestTypeList* list)
{
    return Find(Blocks<28>(), 28, list);
}

LaminatedWoodBendingSpecimenStrParams* VelmarSpecimenParams::GetLaminatedWoodBendingParams(UserTestTypeList* list)
{
    return Find(Blocks<29>(), 29, list);
}

LaminatedWoodShearSpecimenStrParams* VelmarSpecimenParams::GetLaminatedWoodShearParams(UserTestTypeList* list)
{
    return Find(Blocks<30>(), 30, list);
}

WtSpecimenStrParams* VelmarSpecimenParams::GetWtParams(UserTestTypeList* list)
{
    return Find(Blocks<31>(), 31, list);
}

SpringsGost16118SpecimenStrParams* VelmarSpecimenParams::GetSpringsGost16118Params(UserTestTypeList* list)
{
    return Find(Blocks<32>(), 32, list);
}

ShearResistanceGost32316_1SpecimenStrParams* VelmarSpecimenParams::GetShearResistanceGost32316_1Params(UserTestTypeList* list)
{
    return Find(Blocks<33>(), 33, list);
}

AdhesionToBaseGost26589SpecimenStrParams* VelmarSpecimenParams::GetAdhesionToBaseGost26589Params(UserTestTypeList* list)
{
    return Find(Blocks<34>(), 34, list);
}

AdhesionAreaSpecimenStrParams* VelmarSpecimenParams::GetAdhesionAreaParams(UserTestTypeList* list)
{
    return Find(Blocks<35>(), 35, list);
}

WlSpecimenStrParams* VelmarSpecimenParams::GetWlParams(UserTestTypeList* list)
{
    return Find(Blocks<36>(), 36, list);
}

WtlSpecimenStrParams* VelmarSpecimenParams::GetWtlParams(UserTestTypeList* list)
{
    return Find(Blocks<37>(), 37, list);
}

LenSpecimenStrParams* VelmarSpecimenParams::GetLenParams(UserTestTypeList* list)
{
    return Find(Blocks<38>(), 38, list);
}

AdhesivesShearIso10123SpecimenStrParams* VelmarSpecimenParams::GetAdhesivesShearIso10123Params(UserTestTypeList* list)
{
    // Model index 103 is the only user of kind 39.
    return Find(Blocks<39>(), 39, list);
}
