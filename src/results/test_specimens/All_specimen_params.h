#pragma once
#include <type_traits>

#include "results/test_specimens/Common_specimen_params.h"
#include "results/test_specimens/Adhesion_area_specimen_str_params.h"
#include "results/test_specimens/Adhesion_to_base_gost26589_specimen_str_params.h"
#include "results/test_specimens/Adhesive_shear_specimen_str_params.h"
#include "results/test_specimens/Adhesive_tension_specimen_str_params.h"
#include "results/test_specimens/Adhesives_shear_iso10123_specimen_str_params.h"
#include "results/test_specimens/Axial_shear_gost30732_specimen_str_params.h"
#include "results/test_specimens/Belt_tension10_gost20_85_specimen_str_params.h"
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
#include "results/test_specimens/Nerith_bending_specimen_str_params.h"
#include "results/test_specimens/Num_of_fibers_specimen_str_params.h"
#include "results/test_specimens/Plastic_bearing_specimen_str_params.h"
#include "results/test_specimens/Plastic_bending_specimen_str_params.h"
#include "results/test_specimens/Plastic_compression_specimen_str_params.h"
#include "results/test_specimens/Plastic_cut_specimen_str_params.h"
#include "results/test_specimens/Plastic_method24pr_specimen_str_params.h"
#include "results/test_specimens/Plastic_shear_specimen_str_params.h"
#include "results/test_specimens/Plastic_tension_specimen_str_params.h"
#include "results/test_specimens/Shear_resistance_gost32316_1_specimen_str_params.h"
#include "results/test_specimens/Sheet_specimen_str_params.h"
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
#include "results/test_specimens/Edited_specimen_params_kinds.h"

// The specimen description of one test, frozen when it starts: the common part and one block per
// specimen-parameter kind (none for kind 11). Only the block of the test's own kind carries data;
// every kind-dependent operation looks at that block alone. Copied as a plain value.
class AllSpecimenParams {
public:
    // The common part and every block reset.
    void Reset();
    // The common part and every block, all of them always; true only when all parsed.
    bool Parse();
    // Every text rewritten from its value (after a test data file was read).
    void Format();
    // 0, the common part's code 1..4, or the code of the test type's block in the common code
    // space (5..137); kind 11 and test types without a kind give 0 once the common part passes.
    int Validate(int testTypeId) const;
    // The block's scheme for kinds 2, 5, 7 and 19; -1 for every other kind.
    int GetTestScheme(int testTypeId) const;
    // The initial cross-section S0 the calculations use, from the test type's block; false with
    // the output untouched for kinds without one.
    bool GetArea(long double& area, int testTypeId) const;
    // The initial length L0 the calculations use; false with the output untouched for kinds without one.
    bool GetInitialLength(long double& length, int testTypeId) const;
    // Called when a test ends with AutoCalcEndSize set: the end sizes stay as entered.
    void CalcEndSizes(long double /*maxPosition*/, int /*testTypeId*/) {}

    // The block of kind K (not 11).
    template <int K>
    auto& Block()
    {
        if constexpr (K == 0)
            return (PlasticTensionParams);
        else if constexpr (K == 1)
            return (PlasticCompressionParams);
        else if constexpr (K == 2)
            return (PlasticBendingParams);
        else if constexpr (K == 3)
            return (AdhesiveShearParams);
        else if constexpr (K == 4)
            return (AdhesiveTensionParams);
        else if constexpr (K == 5)
            return (PlasticShearParams);
        else if constexpr (K == 6)
            return (PlasticCutParams);
        else if constexpr (K == 7)
            return (PlasticBearingParams);
        else if constexpr (K == 8)
            return (AxialShearGost30732Params);
        else if constexpr (K == 9)
            return (BendingParams);
        else if constexpr (K == 10)
            return (TensionGostR53226Params);
        else if constexpr (K == 12)
            return (WidthParams);
        else if constexpr (K == 13)
            return (NumOfFibersParams);
        else if constexpr (K == 14)
            return (WLenParams);
        else if constexpr (K == 15)
            return (SheetParams);
        else if constexpr (K == 16)
            return (BeltTension10Gost20_85Params);
        else if constexpr (K == 17)
            return (NerithBendingParams);
        else if constexpr (K == 18)
            return (Iso1924Params);
        else if constexpr (K == 19)
            return (MetalsCutOst1_90148Params);
        else if constexpr (K == 20)
            return (PlasticMethod24prParams);
        else if constexpr (K == 21)
            return (ThicknessParams);
        else if constexpr (K == 22)
            return (WoodShearParams);
        else if constexpr (K == 23)
            return (En205Params);
        else if constexpr (K == 24)
            return (FiberTensionParams);
        else if constexpr (K == 25)
            return (DiameterParams);
        else if constexpr (K == 26)
            return (WidthLengthParams);
        else if constexpr (K == 27)
            return (NailWithdrawalGost10637Params);
        else if constexpr (K == 28)
            return (LwhParams);
        else if constexpr (K == 29)
            return (LaminatedWoodBendingParams);
        else if constexpr (K == 30)
            return (LaminatedWoodShearParams);
        else if constexpr (K == 31)
            return (WtParams);
        else if constexpr (K == 32)
            return (SpringsGost16118Params);
        else if constexpr (K == 33)
            return (ShearResistanceGost32316_1Params);
        else if constexpr (K == 34)
            return (AdhesionToBaseGost26589Params);
        else if constexpr (K == 35)
            return (AdhesionAreaParams);
        else if constexpr (K == 36)
            return (WlParams);
        else if constexpr (K == 37)
            return (WtlParams);
        else if constexpr (K == 38)
            return (LenParams);
        else if constexpr (K == 39)
            return (AdhesivesShearIso10123Params);
    }
    template <int K>
    const auto& Block() const
    {
        return const_cast<AllSpecimenParams*>(this)->Block<K>();
    }

    CommonSpecimenParams Common;
    PlasticTensionSpecimenStrParams PlasticTensionParams;  // kind 0
    PlasticCompressionSpecimenStrParams PlasticCompressionParams;  // kind 1
    PlasticBendingSpecimenStrParams PlasticBendingParams;  // kind 2
    AdhesiveShearSpecimenStrParams AdhesiveShearParams;  // kind 3
    AdhesiveTensionSpecimenStrParams AdhesiveTensionParams;  // kind 4
    PlasticShearSpecimenStrParams PlasticShearParams;  // kind 5
    PlasticCutSpecimenStrParams PlasticCutParams;  // kind 6
    PlasticBearingSpecimenStrParams PlasticBearingParams;  // kind 7
    AxialShearGost30732SpecimenStrParams AxialShearGost30732Params;  // kind 8
    BendingSpecimenStrParams BendingParams;  // kind 9
    TensionGostR53226SpecimenStrParams TensionGostR53226Params;  // kind 10
    WidthSpecimenStrParams WidthParams;  // kind 12
    NumOfFibersSpecimenStrParams NumOfFibersParams;  // kind 13
    WLenSpecimenStrParams WLenParams;  // kind 14
    SheetSpecimenStrParams SheetParams;  // kind 15
    BeltTension10Gost20_85SpecimenStrParams BeltTension10Gost20_85Params;  // kind 16
    NerithBendingSpecimenStrParams NerithBendingParams;  // kind 17
    Iso1924SpecimenStrParams Iso1924Params;  // kind 18
    MetalsCutOst1_90148SpecimenStrParams MetalsCutOst1_90148Params;  // kind 19
    PlasticMethod24prSpecimenStrParams PlasticMethod24prParams;  // kind 20
    ThicknessSpecimenStrParams ThicknessParams;  // kind 21
    WoodShearSpecimenStrParams WoodShearParams;  // kind 22
    En205SpecimenStrParams En205Params;  // kind 23
    FiberTensionSpecimenStrParams FiberTensionParams;  // kind 24
    DiameterSpecimenStrParams DiameterParams;  // kind 25
    WidthLengthSpecimenStrParams WidthLengthParams;  // kind 26
    NailWithdrawalGost10637SpecimenStrParams NailWithdrawalGost10637Params;  // kind 27
    LwhSpecimenStrParams LwhParams;  // kind 28
    LaminatedWoodBendingSpecimenStrParams LaminatedWoodBendingParams;  // kind 29
    LaminatedWoodShearSpecimenStrParams LaminatedWoodShearParams;  // kind 30
    WtSpecimenStrParams WtParams;  // kind 31
    SpringsGost16118SpecimenStrParams SpringsGost16118Params;  // kind 32
    ShearResistanceGost32316_1SpecimenStrParams ShearResistanceGost32316_1Params;  // kind 33
    AdhesionToBaseGost26589SpecimenStrParams AdhesionToBaseGost26589Params;  // kind 34
    AdhesionAreaSpecimenStrParams AdhesionAreaParams;  // kind 35
    WlSpecimenStrParams WlParams;  // kind 36
    WtlSpecimenStrParams WtlParams;  // kind 37
    LenSpecimenStrParams LenParams;  // kind 38
    AdhesivesShearIso10123SpecimenStrParams AdhesivesShearIso10123Params;  // kind 39
};
