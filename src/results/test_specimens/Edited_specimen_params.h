/*
 * Declares SpecimenParams, which pairs the public common part with a private container of per-kind
 * blocks. Every block getter forwards to the container along with the type list, so the block a
 * call sees depends on the list's current type. Each getter has a const twin for const callers.
 * Load, the per-type load and save, and the section-name helper handle the INI side. Validate,
 * CopyTo and GetArea work on whichever block is current.
 */
#pragma once
#include <string>

#include "results/test_specimens/Common_specimen_params.h"
#include "results/test_specimens/Velmar_specimen_params.h"

// Forward declarations are enough because the class names these types only through pointers and
// references.
class AllSpecimenParams;
class IniFile;
class UserTestTypeList;

// The editable specimen description of the next test: the common part and the build's blocks,
// of which the current user test type's block counts. Validated into the one specimen code
// space, frozen into the test's snapshot at its start, loaded and saved in the main INI file
// ("DescrParams", "DescrParams " + type name, "SpecimenParams " + type name).
class SpecimenParams {
public:
    // The common part and every block reset.
    void Reset();
    // The common part and every block; true when all parsed.
    bool Parse();
    // 0, the common part's code 1..4, or the current type's block code in the common code space;
    // 0 for a type without a block (kind 11, none, or a kind this build keeps no block of).
    int Validate(const UserTestTypeList* list) const;
    // The common part, and the current type's block into the snapshot's block of the same kind;
    // the snapshot's other blocks keep what they hold.
    void CopyTo(AllSpecimenParams& snapshot, UserTestTypeList* list) const;
    // The current type's block's own cross-section, for the kinds that have one; nothing is
    // written otherwise (callers set the output first).
    void GetArea(long double& area, UserTestTypeList* list) const;

    // Start-up: Reset, the common part from "DescrParams", the current type's description and
    // block, then Parse.
    void Load(const IniFile* ini, UserTestTypeList* list);
    // The common part to "DescrParams".
    void SaveCommon(IniFile* ini) const;
    // A test type chosen: its description (as its action says) and its block.
    void LoadForCurrentType(const IniFile* ini, UserTestTypeList* list);
    // Counterpart of LoadForCurrentType. It saves the type's description, as its DescrParamsAction
    // and saveConstant allow, then the type's block, passing saveConstant to both.
    void SaveForCurrentType(IniFile* ini, UserTestTypeList* list, bool saveConstant) const;
    // With DescrParamsAction 1 or 2, the common part from "DescrParams " + the type's name (reset
    // without an INI or a name), keeping the running specimen and series numbers, the specimen
    // mark, the operator and the number increment.
    void LoadDescrForCurrentType(const IniFile* ini, UserTestTypeList* list);
    // The common part to "DescrParams " + the type's name, as the type's DescrParamsAction allows
    // (1 always, 2 only with saveConstant, 0 never).
    void SaveDescrForCurrentType(IniFile* ini, UserTestTypeList* list, bool saveConstant) const;

    // For a type named "Tension" the section is "DescrParams Tension". Both callers skip an empty
    // name, which would leave only the prefix and a trailing space.
    static std::string DescrSectionName(const std::string& userTestTypeName) { return "DescrParams " + userTestTypeName; }

    // The current type's block of each kind, or null.
    PlasticTensionSpecimenStrParams* GetPlasticTensionParams(UserTestTypeList* list) { return container_.GetPlasticTensionParams(list); }
    // Kind 0, one of the kinds GetArea reads. The const twins are the ones that Validate, CopyTo
    // and GetArea reach, since they call through a const this.
    const PlasticTensionSpecimenStrParams* GetPlasticTensionParams(const UserTestTypeList* list) const { return container_.GetPlasticTensionParams(list); }
    // Kind 1, read by GetArea.
    PlasticCompressionSpecimenStrParams* GetPlasticCompressionParams(UserTestTypeList* list) { return container_.GetPlasticCompressionParams(list); }
    const PlasticCompressionSpecimenStrParams* GetPlasticCompressionParams(const UserTestTypeList* list) const { return container_.GetPlasticCompressionParams(list); }
    // Kind 2, read by GetArea.
    PlasticBendingSpecimenStrParams* GetPlasticBendingParams(UserTestTypeList* list) { return container_.GetPlasticBendingParams(list); }
    const PlasticBendingSpecimenStrParams* GetPlasticBendingParams(const UserTestTypeList* list) const { return container_.GetPlasticBendingParams(list); }
    // Kind 3, which GetArea does not read.
    AdhesiveShearSpecimenStrParams* GetAdhesiveShearParams(UserTestTypeList* list) { return container_.GetAdhesiveShearParams(list); }
    const AdhesiveShearSpecimenStrParams* GetAdhesiveShearParams(const UserTestTypeList* list) const { return container_.GetAdhesiveShearParams(list); }
    // Kind 4, which GetArea does not read.
    AdhesiveTensionSpecimenStrParams* GetAdhesiveTensionParams(UserTestTypeList* list) { return container_.GetAdhesiveTensionParams(list); }
    const AdhesiveTensionSpecimenStrParams* GetAdhesiveTensionParams(const UserTestTypeList* list) const { return container_.GetAdhesiveTensionParams(list); }
    // Kind 5, one of the two kinds whose dimension sheet is chosen by a scheme field; GetArea does
    // not read it.
    PlasticShearSpecimenStrParams* GetPlasticShearParams(UserTestTypeList* list) { return container_.GetPlasticShearParams(list); }
    const PlasticShearSpecimenStrParams* GetPlasticShearParams(const UserTestTypeList* list) const { return container_.GetPlasticShearParams(list); }
    // Kind 6, which GetArea does not read.
    PlasticCutSpecimenStrParams* GetPlasticCutParams(UserTestTypeList* list) { return container_.GetPlasticCutParams(list); }
    const PlasticCutSpecimenStrParams* GetPlasticCutParams(const UserTestTypeList* list) const { return container_.GetPlasticCutParams(list); }
    // Kind 7, the other kind whose dimension sheet is chosen by a scheme field; GetArea does not
    // read it.
    PlasticBearingSpecimenStrParams* GetPlasticBearingParams(UserTestTypeList* list) { return container_.GetPlasticBearingParams(list); }
    const PlasticBearingSpecimenStrParams* GetPlasticBearingParams(const UserTestTypeList* list) const { return container_.GetPlasticBearingParams(list); }
    // Kind 8, which GetArea does not read.
    AxialShearGost30732SpecimenStrParams* GetAxialShearGost30732Params(UserTestTypeList* list) { return container_.GetAxialShearGost30732Params(list); }
    const AxialShearGost30732SpecimenStrParams* GetAxialShearGost30732Params(const UserTestTypeList* list) const { return container_.GetAxialShearGost30732Params(list); }
    // Kind 9, read by GetArea.
    BendingSpecimenStrParams* GetBendingParams(UserTestTypeList* list) { return container_.GetBendingParams(list); }
    const BendingSpecimenStrParams* GetBendingParams(const UserTestTypeList* list) const { return container_.GetBendingParams(list); }
    // Kind 10, which GetArea does not read.
    TensionGostR53226SpecimenStrParams* GetTensionGostR53226Params(UserTestTypeList* list) { return container_.GetTensionGostR53226Params(list); }
    const TensionGostR53226SpecimenStrParams* GetTensionGostR53226Params(const UserTestTypeList* list) const { return container_.GetTensionGostR53226Params(list); }
    // Kind 12. No getter exists for kind 11, which has no block.
    WidthSpecimenStrParams* GetWidthParams(UserTestTypeList* list) { return container_.GetWidthParams(list); }
    const WidthSpecimenStrParams* GetWidthParams(const UserTestTypeList* list) const { return container_.GetWidthParams(list); }
    // Kind 13, which GetArea does not read.
    NumOfFibersSpecimenStrParams* GetNumOfFibersParams(UserTestTypeList* list) { return container_.GetNumOfFibersParams(list); }
    const NumOfFibersSpecimenStrParams* GetNumOfFibersParams(const UserTestTypeList* list) const { return container_.GetNumOfFibersParams(list); }
    // Kind 14, which GetArea does not read.
    WLenSpecimenStrParams* GetWLenParams(UserTestTypeList* list) { return container_.GetWLenParams(list); }
    const WLenSpecimenStrParams* GetWLenParams(const UserTestTypeList* list) const { return container_.GetWLenParams(list); }
    // Kind 15, which GetArea does not read.
    SheetSpecimenStrParams* GetSheetParams(UserTestTypeList* list) { return container_.GetSheetParams(list); }
    const SheetSpecimenStrParams* GetSheetParams(const UserTestTypeList* list) const { return container_.GetSheetParams(list); }
    // Kind 16, which GetArea does not read.
    BeltTension10Gost20_85SpecimenStrParams* GetBeltTension10Gost20_85Params(UserTestTypeList* list) { return container_.GetBeltTension10Gost20_85Params(list); }
    const BeltTension10Gost20_85SpecimenStrParams* GetBeltTension10Gost20_85Params(const UserTestTypeList* list) const { return container_.GetBeltTension10Gost20_85Params(list); }
    // Kind 17, read by GetArea.
    NerithBendingSpecimenStrParams* GetNerithBendingParams(UserTestTypeList* list) { return container_.GetNerithBendingParams(list); }
    const NerithBendingSpecimenStrParams* GetNerithBendingParams(const UserTestTypeList* list) const { return container_.GetNerithBendingParams(list); }
    // Kind 18, which GetArea does not read.
    Iso1924SpecimenStrParams* GetIso1924Params(UserTestTypeList* list) { return container_.GetIso1924Params(list); }
    const Iso1924SpecimenStrParams* GetIso1924Params(const UserTestTypeList* list) const { return container_.GetIso1924Params(list); }
    // Kind 19, read by GetArea.
    MetalsCutOst1_90148SpecimenStrParams* GetMetalsCutOst1_90148Params(UserTestTypeList* list) { return container_.GetMetalsCutOst1_90148Params(list); }
    const MetalsCutOst1_90148SpecimenStrParams* GetMetalsCutOst1_90148Params(const UserTestTypeList* list) const { return container_.GetMetalsCutOst1_90148Params(list); }
    // Kind 20, read by GetArea.
    PlasticMethod24prSpecimenStrParams* GetPlasticMethod24prParams(UserTestTypeList* list) { return container_.GetPlasticMethod24prParams(list); }
    const PlasticMethod24prSpecimenStrParams* GetPlasticMethod24prParams(const UserTestTypeList* list) const { return container_.GetPlasticMethod24prParams(list); }
    // Kind 21, which GetArea does not read.
    ThicknessSpecimenStrParams* GetThicknessParams(UserTestTypeList* list) { return container_.GetThicknessParams(list); }
    const ThicknessSpecimenStrParams* GetThicknessParams(const UserTestTypeList* list) const { return container_.GetThicknessParams(list); }
    // Kind 22, read by GetArea.
    WoodShearSpecimenStrParams* GetWoodShearParams(UserTestTypeList* list) { return container_.GetWoodShearParams(list); }
    const WoodShearSpecimenStrParams* GetWoodShearParams(const UserTestTypeList* list) const { return container_.GetWoodShearParams(list); }
    // Kind 23, read by GetArea.
    En205SpecimenStrParams* GetEn205Params(UserTestTypeList* list) { return container_.GetEn205Params(list); }
    const En205SpecimenStrParams* GetEn205Params(const UserTestTypeList* list) const { return container_.GetEn205Params(list); }
    // Kind 24, which GetArea does not read.
    FiberTensionSpecimenStrParams* GetFiberTensionParams(UserTestTypeList* list) { return container_.GetFiberTensionParams(list); }
    const FiberTensionSpecimenStrParams* GetFiberTensionParams(const UserTestTypeList* list) const { return container_.GetFiberTensionParams(list); }
    // Kind 25, read by GetArea.
    DiameterSpecimenStrParams* GetDiameterParams(UserTestTypeList* list) { return container_.GetDiameterParams(list); }
    const DiameterSpecimenStrParams* GetDiameterParams(const UserTestTypeList* list) const { return container_.GetDiameterParams(list); }
    // Kind 26, read by GetArea.
    WidthLengthSpecimenStrParams* GetWidthLengthParams(UserTestTypeList* list) { return container_.GetWidthLengthParams(list); }
    const WidthLengthSpecimenStrParams* GetWidthLengthParams(const UserTestTypeList* list) const { return container_.GetWidthLengthParams(list); }
    // Kind 27, read by GetArea.
    NailWithdrawalGost10637SpecimenStrParams* GetNailWithdrawalGost10637Params(UserTestTypeList* list) { return container_.GetNailWithdrawalGost10637Params(list); }
    const NailWithdrawalGost10637SpecimenStrParams* GetNailWithdrawalGost10637Params(const UserTestTypeList* list) const { return container_.GetNailWithdrawalGost10637Params(list); }
    // Kind 28, read by GetArea.
    LwhSpecimenStrParams* GetLwhParams(UserTestTypeList* list) { return container_.GetLwhParams(list); }
    const LwhSpecimenStrParams* GetLwhParams(const UserTestTypeList* list) const { return container_.GetLwhParams(list); }
    // Kind 29, read by GetArea.
    LaminatedWoodBendingSpecimenStrParams* GetLaminatedWoodBendingParams(UserTestTypeList* list) { return container_.GetLaminatedWoodBendingParams(list); }
    const LaminatedWoodBendingSpecimenStrParams* GetLaminatedWoodBendingParams(const UserTestTypeList* list) const { return container_.GetLaminatedWoodBendingParams(list); }
    // Kind 30, read by GetArea.
    LaminatedWoodShearSpecimenStrParams* GetLaminatedWoodShearParams(UserTestTypeList* list) { return container_.GetLaminatedWoodShearParams(list); }
    const LaminatedWoodShearSpecimenStrParams* GetLaminatedWoodShearParams(const UserTestTypeList* list) const { return container_.GetLaminatedWoodShearParams(list); }
    // Kind 31, read by GetArea.
    WtSpecimenStrParams* GetWtParams(UserTestTypeList* list) { return container_.GetWtParams(list); }
    const WtSpecimenStrParams* GetWtParams(const UserTestTypeList* list) const { return container_.GetWtParams(list); }
    // Kind 32, which GetArea does not read.
    SpringsGost16118SpecimenStrParams* GetSpringsGost16118Params(UserTestTypeList* list) { return container_.GetSpringsGost16118Params(list); }
    const SpringsGost16118SpecimenStrParams* GetSpringsGost16118Params(const UserTestTypeList* list) const { return container_.GetSpringsGost16118Params(list); }
    // Kind 33, which GetArea does not read.
    ShearResistanceGost32316_1SpecimenStrParams* GetShearResistanceGost32316_1Params(UserTestTypeList* list) { return container_.GetShearResistanceGost32316_1Params(list); }
    const ShearResistanceGost32316_1SpecimenStrParams* GetShearResistanceGost32316_1Params(const UserTestTypeList* list) const { return container_.GetShearResistanceGost32316_1Params(list); }
    // Kind 34, read by GetArea.
    AdhesionToBaseGost26589SpecimenStrParams* GetAdhesionToBaseGost26589Params(UserTestTypeList* list) { return container_.GetAdhesionToBaseGost26589Params(list); }
    const AdhesionToBaseGost26589SpecimenStrParams* GetAdhesionToBaseGost26589Params(const UserTestTypeList* list) const { return container_.GetAdhesionToBaseGost26589Params(list); }
    // Kind 35, read by GetArea.
    AdhesionAreaSpecimenStrParams* GetAdhesionAreaParams(UserTestTypeList* list) { return container_.GetAdhesionAreaParams(list); }
    const AdhesionAreaSpecimenStrParams* GetAdhesionAreaParams(const UserTestTypeList* list) const { return container_.GetAdhesionAreaParams(list); }
    // Kind 36, which GetArea does not read.
    WlSpecimenStrParams* GetWlParams(UserTestTypeList* list) { return container_.GetWlParams(list); }
    const WlSpecimenStrParams* GetWlParams(const UserTestTypeList* list) const { return container_.GetWlParams(list); }
    // Kind 37, read by GetArea.
    WtlSpecimenStrParams* GetWtlParams(UserTestTypeList* list) { return container_.GetWtlParams(list); }
    const WtlSpecimenStrParams* GetWtlParams(const UserTestTypeList* list) const { return container_.GetWtlParams(list); }
    // Kind 38, read by GetArea.
    LenSpecimenStrParams* GetLenParams(UserTestTypeList* list) { return container_.GetLenParams(list); }
    const LenSpecimenStrParams* GetLenParams(const UserTestTypeList* list) const { return container_.GetLenParams(list); }
    // Kind 39, the highest kind BlockOfKind handles, read by GetArea. A new kind needs a getter
    // pair here, a branch in BlockOfKind and, if it has an area, a case in GetArea.
    AdhesivesShearIso10123SpecimenStrParams* GetAdhesivesShearIso10123Params(UserTestTypeList* list) { return container_.GetAdhesivesShearIso10123Params(list); }
    const AdhesivesShearIso10123SpecimenStrParams* GetAdhesivesShearIso10123Params(const UserTestTypeList* list) const { return container_.GetAdhesivesShearIso10123Params(list); }

    // Public and edited directly. CopyTo copies it whole, Validate checks it before any block, and
    // LoadDescrForCurrentType replaces it per type while keeping the running numbers, mark,
    // operator and increment.
    CommonSpecimenParams Common;

private:
    // Owns every block. Each getter above forwards to it with the list, and Reset, Parse, Load and
    // the per-type load and save reach it alongside Common.
    VelmarSpecimenParams container_;
};
