/*
 * Implements SpecimenParams by dispatching on the current test type's specimen kind. CurrentKind
 * turns the type list into a kind number. Validate and CopyTo reach that kind's block through
 * BlockOfKind at compile time, while GetArea switches over the kinds that have an area. Every
 * operation handles both the common part in Common and the blocks in container_. Loading runs in a
 * fixed order: the shared section, the type's description, then the blocks, with a single Parse
 * only at the end of a full Load.
 */
#include "results/test_specimens/Edited_specimen_params.h"

#include "foundation/Const.h"
#include "foundation/Ini_file.h"
#include "foundation/User_test_type_list.h"
#include "results/test_specimens/All_specimen_params.h"
#include "results/test_specimens/Edited_specimen_params_kinds.h"

namespace {

// Section of the common part shared by all types; a type's own description goes to the section
// DescrSectionName builds instead.
constexpr const char* kCommonSection = "DescrParams";

// The current type's block of kind K through the getters, or null.
template <int K>
auto* BlockOfKind(const SpecimenParams& p, const UserTestTypeList* list)
{
    // Called with a const SpecimenParams and a const list, so each branch picks the const getter
    // and hands back a read-only block. No branch exists for kind 11, the kind that has no block.
    if constexpr (K == 0)
        return p.GetPlasticTensionParams(list);
    else if constexpr (K == 1)
        return p.GetPlasticCompressionParams(list);
    else if constexpr (K == 2)
        return p.GetPlasticBendingParams(list);
    else if constexpr (K == 3)
        return p.GetAdhesiveShearParams(list);
    else if constexpr (K == 4)
        return p.GetAdhesiveTensionParams(list);
    else if constexpr (K == 5)
        return p.GetPlasticShearParams(list);
    else if constexpr (K == 6)
        return p.GetPlasticCutParams(list);
    else if constexpr (K == 7)
        return p.GetPlasticBearingParams(list);
    else if constexpr (K == 8)
        return p.GetAxialShearGost30732Params(list);
    else if constexpr (K == 9)
        return p.GetBendingParams(list);
    else if constexpr (K == 10)
        return p.GetTensionGostR53226Params(list);
    else if constexpr (K == 12)
        return p.GetWidthParams(list);
    else if constexpr (K == 13)
        return p.GetNumOfFibersParams(list);
    else if constexpr (K == 14)
        return p.GetWLenParams(list);
    else if constexpr (K == 15)
        return p.GetSheetParams(list);
    else if constexpr (K == 16)
        return p.GetBeltTension10Gost20_85Params(list);
    else if constexpr (K == 17)
        return p.GetNerithBendingParams(list);
    else if constexpr (K == 18)
        return p.GetIso1924Params(list);
    else if constexpr (K == 19)
        return p.GetMetalsCutOst1_90148Params(list);
    else if constexpr (K == 20)
        return p.GetPlasticMethod24prParams(list);
    else if constexpr (K == 21)
        return p.GetThicknessParams(list);
    else if constexpr (K == 22)
        return p.GetWoodShearParams(list);
    else if constexpr (K == 23)
        return p.GetEn205Params(list);
    else if constexpr (K == 24)
        return p.GetFiberTensionParams(list);
    else if constexpr (K == 25)
        return p.GetDiameterParams(list);
    else if constexpr (K == 26)
        return p.GetWidthLengthParams(list);
    else if constexpr (K == 27)
        return p.GetNailWithdrawalGost10637Params(list);
    else if constexpr (K == 28)
        return p.GetLwhParams(list);
    else if constexpr (K == 29)
        return p.GetLaminatedWoodBendingParams(list);
    else if constexpr (K == 30)
        return p.GetLaminatedWoodShearParams(list);
    else if constexpr (K == 31)
        return p.GetWtParams(list);
    else if constexpr (K == 32)
        return p.GetSpringsGost16118Params(list);
    else if constexpr (K == 33)
        return p.GetShearResistanceGost32316_1Params(list);
    else if constexpr (K == 34)
        return p.GetAdhesionToBaseGost26589Params(list);
    else if constexpr (K == 35)
        return p.GetAdhesionAreaParams(list);
    else if constexpr (K == 36)
        return p.GetWlParams(list);
    else if constexpr (K == 37)
        return p.GetWtlParams(list);
    else if constexpr (K == 38)
        return p.GetLenParams(list);
    else if constexpr (K == 39)
        return p.GetAdhesivesShearIso10123Params(list);
}

// The result is -1 when there is no list; GetArea's switch then takes its default and writes
// nothing.
int CurrentKind(const UserTestTypeList* list)
{
    return list ? TestTypeToSpecimenParamsKind(list->CurrentTestTypeId()) : -1;
}

}  // namespace

// Load calls this first, so a full load always starts from reset values.
void SpecimenParams::Reset()
{
    Common.Reset();
    container_.Reset();
}

bool SpecimenParams::Parse()
{
    // Common is parsed into a local first, so container_.Parse() still runs when the common part
    // fails. The result is true only when both parse.
    const bool common = Common.Parse();
    return container_.Parse() && common;
}

int SpecimenParams::Validate(const UserTestTypeList* list) const
{
    // A nonzero common code is returned as is, so a block is validated only once the common part
    // passes.
    if (const int code = Common.Validate())
        return code;
    int code = 0;
    // kind arrives as a compile-time value, which is what lets it serve as BlockOfKind's template
    // argument. With no block for the type, code stays 0.
    VisitSpecimenKind(CurrentKind(list), [&](auto kind) {
        if (const auto* block = BlockOfKind<kind>(*this, list))
            code = ToSpecimenCode(kind, block->Validate());
    });
    return code;
}

void SpecimenParams::CopyTo(AllSpecimenParams& snapshot, UserTestTypeList* list) const
{
    // The common part is copied whole, running numbers included.
    snapshot.Common = Common;
    VisitSpecimenKind(CurrentKind(list), [&](auto kind) {
        // Only the current kind's block is overwritten, by assignment between blocks of the same
        // type. A null block leaves the snapshot's block as it was.
        if (const auto* block = BlockOfKind<kind>(*this, list))
            snapshot.Block<kind>() = *block;
    });
}

void SpecimenParams::GetArea(long double& area, UserTestTypeList* list) const
{
    // The block's plain area; the kinds differ from those of the snapshot's S0.
    const auto write = [&area](const auto* block) {
        // A null block leaves area exactly as the caller set it.
        if (block)
            block->GetArea(area);
    };
    // Kinds not listed have no plain area here and fall through to default.
    switch (CurrentKind(list)) {
    case 0: write(GetPlasticTensionParams(list)); break;
    case 1: write(GetPlasticCompressionParams(list)); break;
    case 2: write(GetPlasticBendingParams(list)); break;
    case 9: write(GetBendingParams(list)); break;
    case 17: write(GetNerithBendingParams(list)); break;
    case 19: write(GetMetalsCutOst1_90148Params(list)); break;
    case 20: write(GetPlasticMethod24prParams(list)); break;
    case 22: write(GetWoodShearParams(list)); break;
    case 23: write(GetEn205Params(list)); break;
    case 25: write(GetDiameterParams(list)); break;
    case 26: write(GetWidthLengthParams(list)); break;
    case 27: write(GetNailWithdrawalGost10637Params(list)); break;
    case 28: write(GetLwhParams(list)); break;
    case 29: write(GetLaminatedWoodBendingParams(list)); break;
    case 30: write(GetLaminatedWoodShearParams(list)); break;
    case 31: write(GetWtParams(list)); break;
    case 34: write(GetAdhesionToBaseGost26589Params(list)); break;
    case 35: write(GetAdhesionAreaParams(list)); break;
    case 37: write(GetWtlParams(list)); break;
    case 38: write(GetLenParams(list)); break;
    case 39: write(GetAdhesivesShearIso10123Params(list)); break;
    default: break;
    }
}

void SpecimenParams::Load(const IniFile* ini, UserTestTypeList* list)
{
    // Every step below also runs with a null INI; only the shared common section is then skipped.
    Reset();
    if (ini)
        Common.Load(*ini, kCommonSection);
    // The type's description is read after the shared section, so it overrides it, except for the
    // fields LoadDescrForCurrentType keeps.
    LoadDescrForCurrentType(ini, list);
    container_.Load(ini, list);
    // A single Parse at the end turns all loaded texts into values; its result is not checked.
    Parse();
}

void SpecimenParams::SaveCommon(IniFile* ini) const
{
    if (ini)
        Common.Save(*ini, kCommonSection);
}

void SpecimenParams::LoadForCurrentType(const IniFile* ini, UserTestTypeList* list)
{
    // Unlike Load, nothing is reset first and the blocks are not parsed here; the description step
    // parses Common itself.
    LoadDescrForCurrentType(ini, list);
    container_.Load(ini, list);
}

void SpecimenParams::SaveForCurrentType(IniFile* ini, UserTestTypeList* list, bool saveConstant) const
{
    // The description goes first, then the block, with saveConstant passed to both.
    SaveDescrForCurrentType(ini, list, saveConstant);
    container_.Save(ini, list, saveConstant);
}

void SpecimenParams::LoadDescrForCurrentType(const IniFile* ini, UserTestTypeList* list)
{
    // With no type, or an action that does not use stored values, Common is left as it is.
    const UserTestType3* type = list ? list->Current() : nullptr;
    if (!type || !ParamsActionUsesStoredValues(type->DescrParamsAction))
        return;
    // A type's stored description never changes the running numbering, mark or operator.
    const std::string specimenNum = Common.SpecimenNum.Text;
    const std::string seriesNum = Common.SeriesNum.Text;
    const std::string specimenMark = Common.SpecimenMark;
    const std::string operatorName = Common.Operator;
    const bool specimenNumInc = Common.SpecimenNumInc;
    // Without an INI or a type name there is no section to read, so the description falls back to
    // reset values before the kept fields are restored.
    if (!ini || type->Name.empty())
        Common.Reset();
    else
        Common.Load(*ini, DescrSectionName(type->Name));
    Common.SpecimenNum.Text = specimenNum;
    Common.SeriesNum.Text = seriesNum;
    Common.SpecimenMark = specimenMark;
    Common.Operator = operatorName;
    Common.SpecimenNumInc = specimenNumInc;
    // Parses the restored numbers together with the freshly loaded or reset fields.
    Common.Parse();
}

void SpecimenParams::SaveDescrForCurrentType(IniFile* ini, UserTestTypeList* list, bool saveConstant) const
{
    const UserTestType3* type = list ? list->Current() : nullptr;
    // An empty name is skipped too, since DescrSectionName would then yield only the prefix and a
    // trailing space.
    if (!ini || !type || type->Name.empty() || !ParamsActionSavesValues(type->DescrParamsAction, saveConstant))
        return;
    Common.Save(*ini, DescrSectionName(type->Name));
}
