/*
 * Declares the class that holds this build's specimen-parameter blocks as one fixed-size array per
 * held kind, each sized to the number of own blocks the model table gives that kind. Blocks<K>
 * maps a kind number to its array at compile time, and the private ForEachBlock and WithModelBlock
 * iterate over or pick blocks through it. The public Reset, Parse, Load and Save work on those
 * arrays, while the get overrides of SpecimenParamsBase give callers the current type's block of
 * one kind, or nullptr. The arrays are held by value, so copying the object duplicates every
 * block.
 */
#pragma once
#include <array>
#include <string>

#include "results/test_specimens/Test_specimen_params_base.h"
#include "results/test_specimens/Adhesion_area_specimen_str_params.h"
#include "results/test_specimens/Adhesion_to_base_gost26589_specimen_str_params.h"
#include "results/test_specimens/Adhesive_shear_specimen_str_params.h"
#include "results/test_specimens/Adhesive_tension_specimen_str_params.h"
#include "results/test_specimens/Adhesives_shear_iso10123_specimen_str_params.h"
#include "results/test_specimens/Bending_specimen_str_params.h"
#include "results/test_specimens/Diameter_specimen_str_params.h"
#include "results/test_specimens/En205_specimen_str_params.h"
#include "results/test_specimens/Fiber_tension_specimen_str_params.h"
#include "results/test_specimens/Iso1924_specimen_str_params.h"
#include "results/test_specimens/Laminated_wood_bending_specimen_str_params.h"
#include "results/test_specimens/Laminated_wood_shear_specimen_str_params.h"
#include "results/test_specimens/Len_specimen_str_params.h"
#include "results/test_specimens/Lwh_specimen_str_params.h"
#include "results/test_specimens/Metals_cut_ost1_90148_specimen_str_params.h"
#include "results/test_specimens/Nail_withdrawal_gost10637_specimen_str_params.h"
#include "results/test_specimens/No_specimen_str_params.h"
#include "results/test_specimens/Num_of_fibers_specimen_str_params.h"
#include "results/test_specimens/Plastic_bending_specimen_str_params.h"
#include "results/test_specimens/Plastic_compression_specimen_str_params.h"
#include "results/test_specimens/Plastic_cut_specimen_str_params.h"
#include "results/test_specimens/Plastic_method24pr_specimen_str_params.h"
#include "results/test_specimens/Plastic_tension_specimen_str_params.h"
#include "results/test_specimens/Shear_resistance_gost32316_1_specimen_str_params.h"
#include "results/test_specimens/Springs_gost16118_specimen_str_params.h"
#include "results/test_specimens/Tension_gost_r53226_specimen_str_params.h"
#include "results/test_specimens/Thickness_specimen_str_params.h"
#include "results/test_specimens/Width_length_specimen_str_params.h"
#include "results/test_specimens/Width_specimen_str_params.h"
#include "results/test_specimens/Wl_specimen_str_params.h"
#include "results/test_specimens/Wlen_specimen_str_params.h"
#include "results/test_specimens/Wood_shear_specimen_str_params.h"
#include "results/test_specimens/Wt_specimen_str_params.h"
#include "results/test_specimens/Wtl_specimen_str_params.h"

// Used only through pointers here, so a forward declaration is enough.
class IniFile;

// This build's specimen-parameter blocks: one per standard test type of the build's list, found
// by the model index of the current user test type (a few standard types share one block, a few
// have none). Loads and saves the current type's block in the section "SpecimenParams " + the
// user test type's name, for the model indexes that keep theirs in the INI file.
class VelmarSpecimenParams : public SpecimenParamsBase {
public:
    // Defaulted, so each array element is default-constructed; Load resets and parses them
    // afterwards.
    VelmarSpecimenParams() = default;
    // Copies every array member by member, so the copy owns separate blocks and no pointer
    // returned by the source's getters points into it.
    VelmarSpecimenParams(const VelmarSpecimenParams&) = default;
    // Assigns every array member by member; pointers taken from either object keep pointing into
    // that object.
    VelmarSpecimenParams& operator=(const VelmarSpecimenParams&) = default;

    // Every block reset.
    void Reset();
    // Every block parsed (all of them always); true only when all parsed.
    bool Parse();
    // Every block reset; then, for a current user test type with a name, its section read into the
    // block of its model index (when that index keeps its block in the INI file); then every block
    // parsed. A null INI, no current type or an empty name leave the blocks reset and unparsed.
    void Load(const IniFile* ini, const UserTestTypeList* list);
    // The current type's block written to its section, unless there is no INI, no current type,
    // an empty name, a model index without INI storage, or the type's SpecimenParamsAction is 2
    // (constant values) and force is off.
    void Save(IniFile* ini, const UserTestTypeList* list, bool force) const;

    // Whether the model index keeps its block in the INI file.
    static bool IsStoredInIni(int modelIndex);
    // The section of a user test type's block.
    static std::string SectionName(const std::string& userTestTypeName) { return "SpecimenParams " + userTestTypeName; }

    using SpecimenParamsBase::GetPlasticTensionParams;
    using SpecimenParamsBase::GetPlasticCompressionParams;
    using SpecimenParamsBase::GetPlasticBendingParams;
    using SpecimenParamsBase::GetAdhesiveShearParams;
    using SpecimenParamsBase::GetAdhesiveTensionParams;
    using SpecimenParamsBase::GetPlasticCutParams;
    using SpecimenParamsBase::GetBendingParams;
    using SpecimenParamsBase::GetTensionGostR53226Params;
    using SpecimenParamsBase::GetNoSpecimenParams;
    using SpecimenParamsBase::GetWidthParams;
    using SpecimenParamsBase::GetNumOfFibersParams;
    using SpecimenParamsBase::GetWLenParams;
    using SpecimenParamsBase::GetIso1924Params;
    using SpecimenParamsBase::GetMetalsCutOst1_90148Params;
    using SpecimenParamsBase::GetPlasticMethod24prParams;
    using SpecimenParamsBase::GetThicknessParams;
    using SpecimenParamsBase::GetWoodShearParams;
    using SpecimenParamsBase::GetEn205Params;
    using SpecimenParamsBase::GetFiberTensionParams;
    using SpecimenParamsBase::GetDiameterParams;
    using SpecimenParamsBase::GetWidthLengthParams;
    using SpecimenParamsBase::GetNailWithdrawalGost10637Params;
    using SpecimenParamsBase::GetLwhParams;
    using SpecimenParamsBase::GetLaminatedWoodBendingParams;
    using SpecimenParamsBase::GetLaminatedWoodShearParams;
    using SpecimenParamsBase::GetWtParams;
    using SpecimenParamsBase::GetSpringsGost16118Params;
    using SpecimenParamsBase::GetShearResistanceGost32316_1Params;
    using SpecimenParamsBase::GetAdhesionToBaseGost26589Params;
    using SpecimenParamsBase::GetAdhesionAreaParams;
    using SpecimenParamsBase::GetWlParams;
    using SpecimenParamsBase::GetWtlParams;
    using SpecimenParamsBase::GetLenParams;
    using SpecimenParamsBase::GetAdhesivesShearIso10123Params;

    // Each override returns the current user test type's block when its model index is of this
    // kind. It returns nullptr for a null list, an index without a block, or another kind. The
    // pointer refers into this object's arrays.
    PlasticTensionSpecimenStrParams* GetPlasticTensionParams(UserTestTypeList* list) override;
    // Kind 1: model indexes 1, 2, 3, 7, 20, 25, 49, 52 and 84, each with its own block.
    PlasticCompressionSpecimenStrParams* GetPlasticCompressionParams(UserTestTypeList* list) override;
    PlasticBendingSpecimenStrParams* GetPlasticBendingParams(UserTestTypeList* list) override;
    AdhesiveShearSpecimenStrParams* GetAdhesiveShearParams(UserTestTypeList* list) override;
    AdhesiveTensionSpecimenStrParams* GetAdhesiveTensionParams(UserTestTypeList* list) override;
    PlasticCutSpecimenStrParams* GetPlasticCutParams(UserTestTypeList* list) override;
    BendingSpecimenStrParams* GetBendingParams(UserTestTypeList* list) override;
    // Kind 10: model index 57 only.
    TensionGostR53226SpecimenStrParams* GetTensionGostR53226Params(UserTestTypeList* list) override;
    NoSpecimenStrParams* GetNoSpecimenParams(UserTestTypeList* list) override;
    WidthSpecimenStrParams* GetWidthParams(UserTestTypeList* list) override;
    NumOfFibersSpecimenStrParams* GetNumOfFibersParams(UserTestTypeList* list) override;
    WLenSpecimenStrParams* GetWLenParams(UserTestTypeList* list) override;
    Iso1924SpecimenStrParams* GetIso1924Params(UserTestTypeList* list) override;
    MetalsCutOst1_90148SpecimenStrParams* GetMetalsCutOst1_90148Params(UserTestTypeList* list) override;
    PlasticMethod24prSpecimenStrParams* GetPlasticMethod24prParams(UserTestTypeList* list) override;
    // Kind 21: model index 31 only.
    ThicknessSpecimenStrParams* GetThicknessParams(UserTestTypeList* list) override;
    WoodShearSpecimenStrParams* GetWoodShearParams(UserTestTypeList* list) override;
    En205SpecimenStrParams* GetEn205Params(UserTestTypeList* list) override;
    FiberTensionSpecimenStrParams* GetFiberTensionParams(UserTestTypeList* list) override;
    DiameterSpecimenStrParams* GetDiameterParams(UserTestTypeList* list) override;
    WidthLengthSpecimenStrParams* GetWidthLengthParams(UserTestTypeList* list) override;
    NailWithdrawalGost10637SpecimenStrParams* GetNailWithdrawalGost10637Params(UserTestTypeList* list) override;
    LwhSpecimenStrParams* GetLwhParams(UserTestTypeList* list) override;
    LaminatedWoodBendingSpecimenStrParams* GetLaminatedWoodBendingParams(UserTestTypeList* list) override;
    LaminatedWoodShearSpecimenStrParams* GetLaminatedWoodShearParams(UserTestTypeList* list) override;
    WtSpecimenStrParams* GetWtParams(UserTestTypeList* list) override;
    SpringsGost16118SpecimenStrParams* GetSpringsGost16118Params(UserTestTypeList* list) override;
    ShearResistanceGost32316_1SpecimenStrParams* GetShearResistanceGost32316_1Params(UserTestTypeList* list) override;
    AdhesionToBaseGost26589SpecimenStrParams* GetAdhesionToBaseGost26589Params(UserTestTypeList* list) override;
    AdhesionAreaSpecimenStrParams* GetAdhesionAreaParams(UserTestTypeList* list) override;
    WlSpecimenStrParams* GetWlParams(UserTestTypeList* list) override;
    WtlSpecimenStrParams* GetWtlParams(UserTestTypeList* list) override;
    LenSpecimenStrParams* GetLenParams(UserTestTypeList* list) override;
    // The kind number each definition passes to Find must equal the K it uses with Blocks<K>,
    // because Find checks the entry's kind against the first and indexes the second.
    AdhesivesShearIso10123SpecimenStrParams* GetAdhesivesShearIso10123Params(UserTestTypeList* list) override;

private:
    // The blocks of kind K (one this build holds).
    template <int K>
    auto& Blocks()
    {
        // One branch per held kind. A K outside kHeldKinds leaves the function with no return
        // statement, so its return type cannot be deduced and the call does not compile.
        if constexpr (K == 0)
            return (plasticTension_);
        else if constexpr (K == 1)
            return (plasticCompression_);
        else if constexpr (K == 2)
            return (plasticBending_);
        else if constexpr (K == 3)
            return (adhesiveShear_);
        else if constexpr (K == 4)
            return (adhesiveTension_);
        else if constexpr (K == 6)
            return (plasticCut_);
        else if constexpr (K == 9)
            return (bending_);
        else if constexpr (K == 10)
            return (tensionGostR53226_);
        else if constexpr (K == 11)
            return (noSpecimen_);
        else if constexpr (K == 12)
            return (width_);
        else if constexpr (K == 13)
            return (numOfFibers_);
        else if constexpr (K == 14)
            return (wLen_);
        else if constexpr (K == 18)
            return (iso1924_);
        else if constexpr (K == 19)
            return (metalsCutOst1_90148_);
        else if constexpr (K == 20)
            return (plasticMethod24pr_);
        else if constexpr (K == 21)
            return (thickness_);
        else if constexpr (K == 22)
            return (woodShear_);
        else if constexpr (K == 23)
            return (en205_);
        else if constexpr (K == 24)
            return (fiberTension_);
        else if constexpr (K == 25)
            return (diameter_);
        else if constexpr (K == 26)
            return (widthLength_);
        else if constexpr (K == 27)
            return (nailWithdrawalGost10637_);
        else if constexpr (K == 28)
            return (lwh_);
        else if constexpr (K == 29)
            return (laminatedWoodBending_);
        else if constexpr (K == 30)
            return (laminatedWoodShear_);
        else if constexpr (K == 31)
            return (wt_);
        else if constexpr (K == 32)
            return (springsGost16118_);
        else if constexpr (K == 33)
            return (shearResistanceGost32316_1_);
        else if constexpr (K == 34)
            return (adhesionToBaseGost26589_);
        else if constexpr (K == 35)
            return (adhesionArea_);
        else if constexpr (K == 36)
            return (wl_);
        else if constexpr (K == 37)
            return (wtl_);
        else if constexpr (K == 38)
            return (len_);
        else if constexpr (K == 39)
            return (adhesivesShearIso10123_);
    }
    // Lets const members such as Save read blocks through the same kind-to-array mapping.
    template <int K>
    const auto& Blocks() const
    {
        // Casts away const only to reuse the non-const mapping. The result is bound to a const
        // reference, so no block can be changed through it.
        return const_cast<VelmarSpecimenParams*>(this)->Blocks<K>();
    }
    // Used by Reset and Parse. It is defined in the source file, together with the checks that tie
    // each array size to the model table.
    template <class F>
    void ForEachBlock(F&& f);
    // Calls f on the block of the model index; false when it has none.
    template <class Self, class F>
    static bool WithModelBlock(Self& self, int modelIndex, F&& f);

    // One block per own kind-0 model index, in table order. Indexes 65, 66, 67, 80, 81 and 82
    // reuse the blocks of 14, 19, 46, 15, 17 and 18. Every size below must equal its kind's
    // BlockCount.
    std::array<PlasticTensionSpecimenStrParams, 18> plasticTension_;
    // Kind 1: slots 0 to 8 belong to model indexes 1, 2, 3, 7, 20, 25, 49, 52 and 84, in that
    // order.
    std::array<PlasticCompressionSpecimenStrParams, 9> plasticCompression_;
    // Kind 2: slot 0 is model index 26, which keeps its values in the INI file; slot 1 is 37.
    std::array<PlasticBendingSpecimenStrParams, 2> plasticBending_;
    std::array<AdhesiveShearSpecimenStrParams, 1> adhesiveShear_;
    std::array<AdhesiveTensionSpecimenStrParams, 1> adhesiveTension_;
    std::array<PlasticCutSpecimenStrParams, 1> plasticCut_;
    // Kind 9: model indexes 4, 8, 74 and 102.
    std::array<BendingSpecimenStrParams, 4> bending_;
    std::array<TensionGostR53226SpecimenStrParams, 1> tensionGostR53226_;
    // Kind 11: indexes 21, 22, 58 and 60. Slot 1 (index 22) is the only one loaded from and saved
    // to the INI file.
    std::array<NoSpecimenStrParams, 4> noSpecimen_;
    // Kind 12: twelve model indexes from 30 to 100, in table order.
    std::array<WidthSpecimenStrParams, 12> width_;
    std::array<NumOfFibersSpecimenStrParams, 1> numOfFibers_;
    std::array<WLenSpecimenStrParams, 1> wLen_;
    std::array<Iso1924SpecimenStrParams, 1> iso1924_;
    std::array<MetalsCutOst1_90148SpecimenStrParams, 1> metalsCutOst1_90148_;
    std::array<PlasticMethod24prSpecimenStrParams, 1> plasticMethod24pr_;
    std::array<ThicknessSpecimenStrParams, 1> thickness_;
    // Kind 22: indexes 35 and 36, in that order.
    std::array<WoodShearSpecimenStrParams, 2> woodShear_;
    std::array<En205SpecimenStrParams, 1> en205_;
    std::array<FiberTensionSpecimenStrParams, 2> fiberTension_;
    // Kind 25: indexes 56, 77 and 97.
    std::array<DiameterSpecimenStrParams, 3> diameter_;
    std::array<WidthLengthSpecimenStrParams, 1> widthLength_;
    std::array<NailWithdrawalGost10637SpecimenStrParams, 2> nailWithdrawalGost10637_;
    // Kind 28: indexes 68, 69 and 98, all kept in the INI file.
    std::array<LwhSpecimenStrParams, 3> lwh_;
    // Kind 29: indexes 71 and 75.
    std::array<LaminatedWoodBendingSpecimenStrParams, 2> laminatedWoodBending_;
    // Kind 30: indexes 72 and 76.
    std::array<LaminatedWoodShearSpecimenStrParams, 2> laminatedWoodShear_;
    std::array<WtSpecimenStrParams, 1> wt_;
    // Kind 32: indexes 85 and 86.
    std::array<SpringsGost16118SpecimenStrParams, 2> springsGost16118_;
    std::array<ShearResistanceGost32316_1SpecimenStrParams, 1> shearResistanceGost32316_1_;
    std::array<AdhesionToBaseGost26589SpecimenStrParams, 1> adhesionToBaseGost26589_;
    // Kind 35: indexes 94 and 99.
    std::array<AdhesionAreaSpecimenStrParams, 2> adhesionArea_;
    // Kind 36: indexes 87 and 89.
    std::array<WlSpecimenStrParams, 2> wl_;
    std::array<WtlSpecimenStrParams, 1> wtl_;
    std::array<LenSpecimenStrParams, 1> len_;
    // Kind 39: model index 103 only. Changing this size without a matching table change fails the
    // size check in ForEachBlock.
    std::array<AdhesivesShearIso10123SpecimenStrParams, 1> adhesivesShearIso10123_;
};
