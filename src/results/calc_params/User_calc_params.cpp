/*
 * Maps the current user test type to one of 23 calculation-parameter kinds and works on that
 * kind's block alone: validating it into one program-wide error code, copying it into a CalcParams
 * snapshot and reading its discard count. WithCurrentBlock is the single switch from kind to
 * getter and snapshot member; each operation is a generic lambda it calls, built once per record
 * type. The rest are paired accessors per block, the const ones reading through base() and the
 * non-const ones through params_.
 */
#include "results/calc_params/User_calc_params.h"

#include "foundation/Const.h"
#include "foundation/User_test_type_list.h"
#include "results/calc_params/Calc_params.h"

namespace {

// One kFirstCode entry per kind 0..22; CalcParamsFirstCode uses this count to guard the index.
constexpr int kKindCount = 23;
// First error code of each kind's range; a block code c becomes first + c - 1. Kinds 0..10 report
// only the discard count, so they take 1..11, one code each, and kind 11 (tension, eight fields)
// owns 12..19 before kind 12 starts at 20.
constexpr int kFirstCode[kKindCount] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 20, 22, 33, 42, 47, 52, 61, 70, 73, 81, 86};

// Calls f(kind, block, snapshot member) with the current user test type's block of its kind
// (null when the holder has none) and the member of the snapshot that keeps that kind; nothing
// when the type has no calculation-parameter kind.
template <class F>
void WithCurrentBlock(const CalcParamsBase& b, const UserTestTypeList* list, F&& f)
{
    // A null list is passed on as type id -1, like any other id; a result outside 0..22 falls to
    // default.
    const int kind = TestTypeToCalcParamsKind(list ? list->CurrentTestTypeId() : -1);
    // Kinds 0 and 2..10 all hold SimpleCalcStrParams and kinds 11 and 20 both hold
    // TensionCalcStrParams, yet each kind names its own getter and snapshot member.
    switch (kind) {
    case 0:
        f(kind, b.GetSimpleCalcParams(list), &CalcParams::SimpleCalcParams);
        break;
    case 1:
        f(kind, b.GetPlasticTensionCalcParams(list), &CalcParams::PlasticTensionCalcParams);
        break;
    case 2:
        f(kind, b.GetPlasticCompressionCalcParams(list), &CalcParams::PlasticCompressionCalcParams);
        break;
    case 3:
        f(kind, b.GetPlasticBendingCalcParams(list), &CalcParams::PlasticBendingCalcParams);
        break;
    case 4:
        f(kind, b.GetAdhesiveShearCalcParams(list), &CalcParams::AdhesiveShearCalcParams);
        break;
    case 5:
        f(kind, b.GetAdhesiveTensionCalcParams(list), &CalcParams::AdhesiveTensionCalcParams);
        break;
    case 6:
        f(kind, b.GetPlasticShearCalcParams(list), &CalcParams::PlasticShearCalcParams);
        break;
    case 7:
        f(kind, b.GetPlasticCutCalcParams(list), &CalcParams::PlasticCutCalcParams);
        break;
    case 8:
        f(kind, b.GetPlasticBearingCalcParams(list), &CalcParams::PlasticBearingCalcParams);
        break;
    case 9:
        f(kind, b.GetPlasticComprGost23206CalcParams(list), &CalcParams::PlasticComprGost23206CalcParams);
        break;
    case 10:
        f(kind, b.GetAxialShearGost30732CalcParams(list), &CalcParams::AxialShearGost30732CalcParams);
        break;
    case 11:
        f(kind, b.GetTensionCalcParams(list), &CalcParams::TensionCalcParams);
        break;
    case 12:
        f(kind, b.GetIso1924CalcParams(list), &CalcParams::Iso1924CalcParams);
        break;
    case 13:
        f(kind, b.GetPlasticComprCalcParams(list), &CalcParams::PlasticComprCalcParams);
        break;
    case 14:
        f(kind, b.GetPlasticBendingGost4648CalcParams(list), &CalcParams::PlasticBendingGost4648CalcParams);
        break;
    case 15:
        f(kind, b.GetElasticRegionCalcParams(list), &CalcParams::ElasticRegionCalcParams);
        break;
    case 16:
        f(kind, b.GetRubberSeparationGost6768CalcParams(list), &CalcParams::RubberSeparationGost6768CalcParams);
        break;
    case 17:
        f(kind, b.GetPlasticTensionGost11262CalcParams(list), &CalcParams::PlasticTensionGost11262CalcParams);
        break;
    case 18:
        f(kind, b.GetMetalsTensionGost11701CalcParams(list), &CalcParams::MetalsTensionGost11701CalcParams);
        break;
    case 19:
        f(kind, b.GetLaminatedWoodBendingGost9625CalcParams(list), &CalcParams::LaminatedWoodBendingGost9625CalcParams);
        break;
    case 20:
        // Metals compression uses the tension record type but its own block and its own snapshot
        // member.
        f(kind, b.GetMetalsComprGost25_503CalcParams(list), &CalcParams::MetalsComprGost25_503CalcParams);
        break;
    case 21:
        f(kind, b.GetPeelResistanceGost32315_1CalcParams(list), &CalcParams::PeelResistanceGost32315_1CalcParams);
        break;
    case 22:
        f(kind, b.GetParticleBoardsBendingGost10635CalcParams(list),
          &CalcParams::ParticleBoardsBendingGost10635CalcParams);
        break;
    // With no kind, f is never called, so each caller keeps its starting value.
    default:
        break;
    }
}

}  // namespace

// Kinds outside 0..22 give 0, which no range uses since the first one starts at 1.
int CalcParamsFirstCode(int kind) { return kind >= 0 && kind < kKindCount ? kFirstCode[kind] : 0; }

int ValidateCalcParams(const CalcParamsBase& blocks, const UserTestTypeList* list)
{
    // Stays 0 when the type has no kind, the block is missing or the block validates.
    int code = 0;
    WithCurrentBlock(blocks, list, [&code](int kind, const auto* block, auto) {
        // A missing block counts as valid. Example: kind 22, block code 4 (begin not below end)
        // gives 86 + 4 - 1 = 89.
        const int c = block ? block->Validate() : 0;
        if (c != 0)
            code = CalcParamsFirstCode(kind) + c - 1;
    });
    return code;
}

// Checks only the current type's block in params_.
int UserCalcParams::Validate(const UserTestTypeList* list) const { return ValidateCalcParams(params_, list); }

void UserCalcParams::CopyTo(CalcParams& snapshot, const UserTestTypeList* list) const
{
    // Copies the whole current block into its member; with no kind or a null block, the snapshot
    // is left as it was, and members of other kinds are never touched.
    WithCurrentBlock(params_, list, [&snapshot](int, const auto* block, auto member) {
        if (block)
            snapshot.*member = *block;
    });
}

int UserCalcParams::GetBrDiscPntsNum(const UserTestTypeList* list) const
{
    // 0 is returned when there is no kind, no block or no valid count. Every record type reached
    // here has BrDiscPntsNum, which the generic lambda needs to compile for all of them.
    int count = 0;
    WithCurrentBlock(params_, list, [&count](int, const auto* block, auto) {
        if (block && block->BrDiscPntsNum.Valid)
            count = block->BrDiscPntsNum.Value;
    });
    return count;
}

// Kind 0; the const accessor goes through base(), the non-const one through params_, each passing
// the list that picks the block.
const SimpleCalcStrParams* UserCalcParams::GetSimpleCalcParams(const UserTestTypeList* list) const
{
    return base().GetSimpleCalcParams(list);
}

SimpleCalcStrParams* UserCalcParams::GetSimpleCalcParams(UserTestTypeList* list)
{
    return params_.GetSimpleCalcParams(list);
}

// Kind 1 keeps its own record type, whose Validate gives only 0 or 1, so its range is the single
// code 2.
const PlasticTensionCalcStrParams* UserCalcParams::GetPlasticTensionCalcParams(const UserTestTypeList* list) const
{
    return base().GetPlasticTensionCalcParams(list);
}

PlasticTensionCalcStrParams* UserCalcParams::GetPlasticTensionCalcParams(UserTestTypeList* list)
{
    return params_.GetPlasticTensionCalcParams(list);
}

// Plastic compression, kind 2, holds the discard-count-only record, as do all accessors down to
// axial shear, kind 10.
const SimpleCalcStrParams* UserCalcParams::GetPlasticCompressionCalcParams(const UserTestTypeList* list) const
{
    return base().GetPlasticCompressionCalcParams(list);
}

SimpleCalcStrParams* UserCalcParams::GetPlasticCompressionCalcParams(UserTestTypeList* list)
{
    return params_.GetPlasticCompressionCalcParams(list);
}

const SimpleCalcStrParams* UserCalcParams::GetPlasticBendingCalcParams(const UserTestTypeList* list) const
{
    return base().GetPlasticBendingCalcParams(list);
}

SimpleCalcStrParams* UserCalcParams::GetPlasticBendingCalcParams(UserTestTypeList* list)
{
    return params_.GetPlasticBendingCalcParams(list);
}

const SimpleCalcStrParams* UserCalcParams::GetAdhesiveShearCalcParams(const UserTestTypeList* list) const
{
    return base().GetAdhesiveShearCalcParams(list);
}

SimpleCalcStrParams* UserCalcParams::GetAdhesiveShearCalcParams(UserTestTypeList* list)
{
    return params_.GetAdhesiveShearCalcParams(list);
}

const SimpleCalcStrParams* UserCalcParams::GetAdhesiveTensionCalcParams(const UserTestTypeList* list) const
{
    return base().GetAdhesiveTensionCalcParams(list);
}

SimpleCalcStrParams* UserCalcParams::GetAdhesiveTensionCalcParams(UserTestTypeList* list)
{
    return params_.GetAdhesiveTensionCalcParams(list);
}

const SimpleCalcStrParams* UserCalcParams::GetPlasticShearCalcParams(const UserTestTypeList* list) const
{
    return base().GetPlasticShearCalcParams(list);
}

SimpleCalcStrParams* UserCalcParams::GetPlasticShearCalcParams(UserTestTypeList* list)
{
    return params_.GetPlasticShearCalcParams(list);
}

const SimpleCalcStrParams* UserCalcParams::GetPlasticCutCalcParams(const UserTestTypeList* list) const
{
    return base().GetPlasticCutCalcParams(list);
}

SimpleCalcStrParams* UserCalcParams::GetPlasticCutCalcParams(UserTestTypeList* list)
{
    return params_.GetPlasticCutCalcParams(list);
}

const SimpleCalcStrParams* UserCalcParams::GetPlasticBearingCalcParams(const UserTestTypeList* list) const
{
    return base().GetPlasticBearingCalcParams(list);
}

SimpleCalcStrParams* UserCalcParams::GetPlasticBearingCalcParams(UserTestTypeList* list)
{
    return params_.GetPlasticBearingCalcParams(list);
}

const SimpleCalcStrParams* UserCalcParams::GetPlasticComprGost23206CalcParams(const UserTestTypeList* list) const
{
    return base().GetPlasticComprGost23206CalcParams(list);
}

SimpleCalcStrParams* UserCalcParams::GetPlasticComprGost23206CalcParams(UserTestTypeList* list)
{
    return params_.GetPlasticComprGost23206CalcParams(list);
}

const SimpleCalcStrParams* UserCalcParams::GetAxialShearGost30732CalcParams(const UserTestTypeList* list) const
{
    return base().GetAxialShearGost30732CalcParams(list);
}

SimpleCalcStrParams* UserCalcParams::GetAxialShearGost30732CalcParams(UserTestTypeList* list)
{
    return params_.GetAxialShearGost30732CalcParams(list);
}

// Tension is kind 11; its record type is shared with metals compression, kind 20, but the blocks
// differ.
const TensionCalcStrParams* UserCalcParams::GetTensionCalcParams(const UserTestTypeList* list) const
{
    return base().GetTensionCalcParams(list);
}

TensionCalcStrParams* UserCalcParams::GetTensionCalcParams(UserTestTypeList* list)
{
    return params_.GetTensionCalcParams(list);
}

// ISO 1924 is kind 12, whose two fields take codes 20 and 21.
const Iso1924CalcStrParams* UserCalcParams::GetIso1924CalcParams(const UserTestTypeList* list) const
{
    return base().GetIso1924CalcParams(list);
}

Iso1924CalcStrParams* UserCalcParams::GetIso1924CalcParams(UserTestTypeList* list)
{
    return params_.GetIso1924CalcParams(list);
}

// GOST 4651 compression is kind 13, from 22; its Validate never returns 3, so 22 + 3 - 1 = 24 is
// never produced.
const PlasticComprCalcStrParams* UserCalcParams::GetPlasticComprCalcParams(const UserTestTypeList* list) const
{
    return base().GetPlasticComprCalcParams(list);
}

PlasticComprCalcStrParams* UserCalcParams::GetPlasticComprCalcParams(UserTestTypeList* list)
{
    return params_.GetPlasticComprCalcParams(list);
}

// GOST 4648 bending is kind 14, with codes from 33.
const PlasticBendingGost4648CalcStrParams* UserCalcParams::GetPlasticBendingGost4648CalcParams(const UserTestTypeList* list) const
{
    return base().GetPlasticBendingGost4648CalcParams(list);
}

PlasticBendingGost4648CalcStrParams* UserCalcParams::GetPlasticBendingGost4648CalcParams(UserTestTypeList* list)
{
    return params_.GetPlasticBendingGost4648CalcParams(list);
}

// The elastic-region search is kind 15, with codes from 42.
const ElasticRegionCalcStrParams* UserCalcParams::GetElasticRegionCalcParams(const UserTestTypeList* list) const
{
    return base().GetElasticRegionCalcParams(list);
}

ElasticRegionCalcStrParams* UserCalcParams::GetElasticRegionCalcParams(UserTestTypeList* list)
{
    return params_.GetElasticRegionCalcParams(list);
}

const RubberSeparationGost6768CalcStrParams* UserCalcParams::GetRubberSeparationGost6768CalcParams(const UserTestTypeList* list) const
{
    return base().GetRubberSeparationGost6768CalcParams(list);
}

RubberSeparationGost6768CalcStrParams* UserCalcParams::GetRubberSeparationGost6768CalcParams(UserTestTypeList* list)
{
    return params_.GetRubberSeparationGost6768CalcParams(list);
}

const PlasticTensionGost11262CalcStrParams* UserCalcParams::GetPlasticTensionGost11262CalcParams(const UserTestTypeList* list) const
{
    return base().GetPlasticTensionGost11262CalcParams(list);
}

PlasticTensionGost11262CalcStrParams* UserCalcParams::GetPlasticTensionGost11262CalcParams(UserTestTypeList* list)
{
    return params_.GetPlasticTensionGost11262CalcParams(list);
}

const MetalsTensionGost11701CalcStrParams* UserCalcParams::GetMetalsTensionGost11701CalcParams(const UserTestTypeList* list) const
{
    return base().GetMetalsTensionGost11701CalcParams(list);
}

MetalsTensionGost11701CalcStrParams* UserCalcParams::GetMetalsTensionGost11701CalcParams(UserTestTypeList* list)
{
    return params_.GetMetalsTensionGost11701CalcParams(list);
}

const LaminatedWoodBendingGost9625CalcStrParams* UserCalcParams::GetLaminatedWoodBendingGost9625CalcParams(const UserTestTypeList* list) const
{
    return base().GetLaminatedWoodBendingGost9625CalcParams(list);
}

LaminatedWoodBendingGost9625CalcStrParams* UserCalcParams::GetLaminatedWoodBendingGost9625CalcParams(UserTestTypeList* list)
{
    return params_.GetLaminatedWoodBendingGost9625CalcParams(list);
}

// Metals compression by GOST 25.503 is kind 20, with codes from 73, and uses the tension record
// type.
const TensionCalcStrParams* UserCalcParams::GetMetalsComprGost25_503CalcParams(const UserTestTypeList* list) const
{
    return base().GetMetalsComprGost25_503CalcParams(list);
}

TensionCalcStrParams* UserCalcParams::GetMetalsComprGost25_503CalcParams(UserTestTypeList* list)
{
    return params_.GetMetalsComprGost25_503CalcParams(list);
}

const PeelResistanceGost32315_1CalcStrParams* UserCalcParams::GetPeelResistanceGost32315_1CalcParams(const UserTestTypeList* list) const
{
    return base().GetPeelResistanceGost32315_1CalcParams(list);
}

PeelResistanceGost32315_1CalcStrParams* UserCalcParams::GetPeelResistanceGost32315_1CalcParams(UserTestTypeList* list)
{
    return params_.GetPeelResistanceGost32315_1CalcParams(list);
}

const ParticleBoardsBendingGost10635CalcStrParams* UserCalcParams::GetParticleBoardsBendingGost10635CalcParams(const UserTestTypeList* list) const
{
    return base().GetParticleBoardsBendingGost10635CalcParams(list);
}

// Particle boards bending is the last kind, 22, with codes from 86.
ParticleBoardsBendingGost10635CalcStrParams* UserCalcParams::GetParticleBoardsBendingGost10635CalcParams(UserTestTypeList* list)
{
    return params_.GetParticleBoardsBendingGost10635CalcParams(list);
}
