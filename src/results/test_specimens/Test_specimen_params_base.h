/*
 * Lets code reach a user test type's specimen block by kind number, through a read-only and a
 * changeable getter per kind. Each read-only getter casts away const on both the object and the
 * list and calls the changeable getter of the same name, so one override per kind serves both.
 * Every default answers null, so callers must handle null for any kind the implementer does not
 * hold.
 */
#pragma once

// Only pointers to these classes appear below, so forward declarations are enough; code that reads
// a block's fields includes that block's header, as the scheme combo source does for kinds 2 and
// 19.
class AdhesionAreaSpecimenStrParams;
class AdhesionToBaseGost26589SpecimenStrParams;
class AdhesiveShearSpecimenStrParams;
class AdhesiveTensionSpecimenStrParams;
class AdhesivesShearIso10123SpecimenStrParams;
class AxialShearGost30732SpecimenStrParams;
class BeltTension10Gost20_85SpecimenStrParams;
class BendingSpecimenStrParams;
class DiameterSpecimenStrParams;
class En205SpecimenStrParams;
class FiberTensionSpecimenStrParams;
class Iso1924SpecimenStrParams;
class LaminatedWoodBendingSpecimenStrParams;
class LaminatedWoodShearSpecimenStrParams;
class LenSpecimenStrParams;
class LwhSpecimenStrParams;
class MetalsCutOst1_90148SpecimenStrParams;
class NailWithdrawalGost10637SpecimenStrParams;
class NerithBendingSpecimenStrParams;
class NoSpecimenStrParams;
class NumOfFibersSpecimenStrParams;
class PlasticBearingSpecimenStrParams;
class PlasticBendingSpecimenStrParams;
class PlasticCompressionSpecimenStrParams;
class PlasticCutSpecimenStrParams;
class PlasticMethod24prSpecimenStrParams;
class PlasticShearSpecimenStrParams;
class PlasticTensionSpecimenStrParams;
class ShearResistanceGost32316_1SpecimenStrParams;
class SheetSpecimenStrParams;
class SpringsGost16118SpecimenStrParams;
class TensionGostR53226SpecimenStrParams;
class ThicknessSpecimenStrParams;
class WLenSpecimenStrParams;
class WidthLengthSpecimenStrParams;
class WidthSpecimenStrParams;
class WlSpecimenStrParams;
class WoodShearSpecimenStrParams;
class WtSpecimenStrParams;
class WtlSpecimenStrParams;
// The list is only passed through to the implementer; every default here ignores it.
class UserTestTypeList;

// The specimen parameters of the current user test type, one getter pair per specimen-parameter
// kind 0..39. The changeable getter answers the block that the implementer holds for the model
// index of the list's current user test type, or null when there is none of that kind; the
// interface itself holds nothing and answers null. The read-only getter reaches the same block
// through the changeable one. The implementer owns the blocks; the caller never frees them.
// An implementer overrides the changeable getters of the kinds it holds and keeps the read-only
// ones visible with using-declarations of the same names.
class SpecimenParamsBase {
public:
    // Virtual, so deleting an implementer through this base also runs the implementer's
    // destructor.
    virtual ~SpecimenParamsBase() = default;

    // kind 0
    virtual const PlasticTensionSpecimenStrParams* GetPlasticTensionParams(const UserTestTypeList* list) const
    {
        // Both casts are needed for the call to reach the changeable overload: with a const
        // object, or with a const list pointer, overload resolution picks this read-only getter
        // again and the call never ends.
        return const_cast<SpecimenParamsBase*>(this)->GetPlasticTensionParams(const_cast<UserTestTypeList*>(list));
    }
    // The list parameter is unnamed because the default never reads it; an implementer returning
    // its own block here also changes what the read-only getter above returns.
    virtual PlasticTensionSpecimenStrParams* GetPlasticTensionParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 1
    virtual const PlasticCompressionSpecimenStrParams* GetPlasticCompressionParams(const UserTestTypeList* list) const
    {
        // Being virtual, a read-only getter such as this one can also be overridden on its own,
        // and then it need not agree with the changeable getter of its kind.
        return const_cast<SpecimenParamsBase*>(this)->GetPlasticCompressionParams(const_cast<UserTestTypeList*>(list));
    }
    // Same forwarding pattern as kind 0; each pair below repeats it, so only what differs by kind
    // is noted further down.
    virtual PlasticCompressionSpecimenStrParams* GetPlasticCompressionParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 2
    virtual const PlasticBendingSpecimenStrParams* GetPlasticBendingParams(const UserTestTypeList* list) const
    {
        // The scheme combo casts kind 2's block to this class to read and write TestScheme, with
        // items 0 and 1 standing for schemes 0 and 1.
        return const_cast<SpecimenParamsBase*>(this)->GetPlasticBendingParams(const_cast<UserTestTypeList*>(list));
    }
    virtual PlasticBendingSpecimenStrParams* GetPlasticBendingParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 3
    virtual const AdhesiveShearSpecimenStrParams* GetAdhesiveShearParams(const UserTestTypeList* list) const
    {
        return const_cast<SpecimenParamsBase*>(this)->GetAdhesiveShearParams(const_cast<UserTestTypeList*>(list));
    }
    virtual AdhesiveShearSpecimenStrParams* GetAdhesiveShearParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 4
    virtual const AdhesiveTensionSpecimenStrParams* GetAdhesiveTensionParams(const UserTestTypeList* list) const
    {
        return const_cast<SpecimenParamsBase*>(this)->GetAdhesiveTensionParams(const_cast<UserTestTypeList*>(list));
    }
    virtual AdhesiveTensionSpecimenStrParams* GetAdhesiveTensionParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 5
    virtual const PlasticShearSpecimenStrParams* GetPlasticShearParams(const UserTestTypeList* list) const
    {
        // Kind 5 keeps its scheme in the field SpecimenDimSchemeField gives; its combo items stand
        // for schemes 2 and 3.
        return const_cast<SpecimenParamsBase*>(this)->GetPlasticShearParams(const_cast<UserTestTypeList*>(list));
    }
    virtual PlasticShearSpecimenStrParams* GetPlasticShearParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 6
    virtual const PlasticCutSpecimenStrParams* GetPlasticCutParams(const UserTestTypeList* list) const
    {
        return const_cast<SpecimenParamsBase*>(this)->GetPlasticCutParams(const_cast<UserTestTypeList*>(list));
    }
    virtual PlasticCutSpecimenStrParams* GetPlasticCutParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 7
    virtual const PlasticBearingSpecimenStrParams* GetPlasticBearingParams(const UserTestTypeList* list) const
    {
        // Kind 7 also keeps its scheme in the field SpecimenDimSchemeField gives; its combo items
        // stand for schemes 4 and 5.
        return const_cast<SpecimenParamsBase*>(this)->GetPlasticBearingParams(const_cast<UserTestTypeList*>(list));
    }
    virtual PlasticBearingSpecimenStrParams* GetPlasticBearingParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 8
    virtual const AxialShearGost30732SpecimenStrParams* GetAxialShearGost30732Params(const UserTestTypeList* list) const
    {
        return const_cast<SpecimenParamsBase*>(this)->GetAxialShearGost30732Params(const_cast<UserTestTypeList*>(list));
    }
    virtual AxialShearGost30732SpecimenStrParams* GetAxialShearGost30732Params(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 9
    virtual const BendingSpecimenStrParams* GetBendingParams(const UserTestTypeList* list) const
    {
        return const_cast<SpecimenParamsBase*>(this)->GetBendingParams(const_cast<UserTestTypeList*>(list));
    }
    virtual BendingSpecimenStrParams* GetBendingParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 10
    virtual const TensionGostR53226SpecimenStrParams* GetTensionGostR53226Params(const UserTestTypeList* list) const
    {
        // A non-null kind 10 block still has to pass its own Validate; with DensityType -1 from a
        // missing key it answers 4 once WLen, Width and K pass.
        return const_cast<SpecimenParamsBase*>(this)->GetTensionGostR53226Params(const_cast<UserTestTypeList*>(list));
    }
    virtual TensionGostR53226SpecimenStrParams* GetTensionGostR53226Params(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 11
    virtual const NoSpecimenStrParams* GetNoSpecimenParams(const UserTestTypeList* list) const
    {
        return const_cast<SpecimenParamsBase*>(this)->GetNoSpecimenParams(const_cast<UserTestTypeList*>(list));
    }
    virtual NoSpecimenStrParams* GetNoSpecimenParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 12
    virtual const WidthSpecimenStrParams* GetWidthParams(const UserTestTypeList* list) const
    {
        return const_cast<SpecimenParamsBase*>(this)->GetWidthParams(const_cast<UserTestTypeList*>(list));
    }
    virtual WidthSpecimenStrParams* GetWidthParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 13
    virtual const NumOfFibersSpecimenStrParams* GetNumOfFibersParams(const UserTestTypeList* list) const
    {
        return const_cast<SpecimenParamsBase*>(this)->GetNumOfFibersParams(const_cast<UserTestTypeList*>(list));
    }
    virtual NumOfFibersSpecimenStrParams* GetNumOfFibersParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 14
    virtual const WLenSpecimenStrParams* GetWLenParams(const UserTestTypeList* list) const
    {
        return const_cast<SpecimenParamsBase*>(this)->GetWLenParams(const_cast<UserTestTypeList*>(list));
    }
    virtual WLenSpecimenStrParams* GetWLenParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 15
    virtual const SheetSpecimenStrParams* GetSheetParams(const UserTestTypeList* list) const
    {
        // Kind 15's block derives from StrParamRecord rather than the stored record base, and its
        // GetInitialLength reads WLen only.
        return const_cast<SpecimenParamsBase*>(this)->GetSheetParams(const_cast<UserTestTypeList*>(list));
    }
    virtual SheetSpecimenStrParams* GetSheetParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 16
    virtual const BeltTension10Gost20_85SpecimenStrParams* GetBeltTension10Gost20_85Params(const UserTestTypeList* list) const
    {
        return const_cast<SpecimenParamsBase*>(this)->GetBeltTension10Gost20_85Params(const_cast<UserTestTypeList*>(list));
    }
    virtual BeltTension10Gost20_85SpecimenStrParams* GetBeltTension10Gost20_85Params(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 17
    virtual const NerithBendingSpecimenStrParams* GetNerithBendingParams(const UserTestTypeList* list) const
    {
        return const_cast<SpecimenParamsBase*>(this)->GetNerithBendingParams(const_cast<UserTestTypeList*>(list));
    }
    virtual NerithBendingSpecimenStrParams* GetNerithBendingParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 18
    virtual const Iso1924SpecimenStrParams* GetIso1924Params(const UserTestTypeList* list) const
    {
        return const_cast<SpecimenParamsBase*>(this)->GetIso1924Params(const_cast<UserTestTypeList*>(list));
    }
    virtual Iso1924SpecimenStrParams* GetIso1924Params(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 19
    virtual const MetalsCutOst1_90148SpecimenStrParams* GetMetalsCutOst1_90148Params(const UserTestTypeList* list) const
    {
        // The scheme combo casts kind 19's block to this class for TestScheme, with items 0 and 1
        // standing for schemes 6 and 7.
        return const_cast<SpecimenParamsBase*>(this)->GetMetalsCutOst1_90148Params(const_cast<UserTestTypeList*>(list));
    }
    virtual MetalsCutOst1_90148SpecimenStrParams* GetMetalsCutOst1_90148Params(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 20
    virtual const PlasticMethod24prSpecimenStrParams* GetPlasticMethod24prParams(const UserTestTypeList* list) const
    {
        return const_cast<SpecimenParamsBase*>(this)->GetPlasticMethod24prParams(const_cast<UserTestTypeList*>(list));
    }
    virtual PlasticMethod24prSpecimenStrParams* GetPlasticMethod24prParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 21
    virtual const ThicknessSpecimenStrParams* GetThicknessParams(const UserTestTypeList* list) const
    {
        return const_cast<SpecimenParamsBase*>(this)->GetThicknessParams(const_cast<UserTestTypeList*>(list));
    }
    virtual ThicknessSpecimenStrParams* GetThicknessParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 22
    virtual const WoodShearSpecimenStrParams* GetWoodShearParams(const UserTestTypeList* list) const
    {
        return const_cast<SpecimenParamsBase*>(this)->GetWoodShearParams(const_cast<UserTestTypeList*>(list));
    }
    virtual WoodShearSpecimenStrParams* GetWoodShearParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 23
    virtual const En205SpecimenStrParams* GetEn205Params(const UserTestTypeList* list) const
    {
        return const_cast<SpecimenParamsBase*>(this)->GetEn205Params(const_cast<UserTestTypeList*>(list));
    }
    virtual En205SpecimenStrParams* GetEn205Params(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 24
    virtual const FiberTensionSpecimenStrParams* GetFiberTensionParams(const UserTestTypeList* list) const
    {
        return const_cast<SpecimenParamsBase*>(this)->GetFiberTensionParams(const_cast<UserTestTypeList*>(list));
    }
    virtual FiberTensionSpecimenStrParams* GetFiberTensionParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 25
    virtual const DiameterSpecimenStrParams* GetDiameterParams(const UserTestTypeList* list) const
    {
        return const_cast<SpecimenParamsBase*>(this)->GetDiameterParams(const_cast<UserTestTypeList*>(list));
    }
    virtual DiameterSpecimenStrParams* GetDiameterParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 26
    virtual const WidthLengthSpecimenStrParams* GetWidthLengthParams(const UserTestTypeList* list) const
    {
        return const_cast<SpecimenParamsBase*>(this)->GetWidthLengthParams(const_cast<UserTestTypeList*>(list));
    }
    virtual WidthLengthSpecimenStrParams* GetWidthLengthParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 27
    virtual const NailWithdrawalGost10637SpecimenStrParams* GetNailWithdrawalGost10637Params(const UserTestTypeList* list) const
    {
        return const_cast<SpecimenParamsBase*>(this)->GetNailWithdrawalGost10637Params(const_cast<UserTestTypeList*>(list));
    }
    virtual NailWithdrawalGost10637SpecimenStrParams* GetNailWithdrawalGost10637Params(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 28
    virtual const LwhSpecimenStrParams* GetLwhParams(const UserTestTypeList* list) const
    {
        return const_cast<SpecimenParamsBase*>(this)->GetLwhParams(const_cast<UserTestTypeList*>(list));
    }
    virtual LwhSpecimenStrParams* GetLwhParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 29
    virtual const LaminatedWoodBendingSpecimenStrParams* GetLaminatedWoodBendingParams(const UserTestTypeList* list) const
    {
        return const_cast<SpecimenParamsBase*>(this)->GetLaminatedWoodBendingParams(const_cast<UserTestTypeList*>(list));
    }
    virtual LaminatedWoodBendingSpecimenStrParams* GetLaminatedWoodBendingParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 30
    virtual const LaminatedWoodShearSpecimenStrParams* GetLaminatedWoodShearParams(const UserTestTypeList* list) const
    {
        return const_cast<SpecimenParamsBase*>(this)->GetLaminatedWoodShearParams(const_cast<UserTestTypeList*>(list));
    }
    virtual LaminatedWoodShearSpecimenStrParams* GetLaminatedWoodShearParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 31
    virtual const WtSpecimenStrParams* GetWtParams(const UserTestTypeList* list) const
    {
        return const_cast<SpecimenParamsBase*>(this)->GetWtParams(const_cast<UserTestTypeList*>(list));
    }
    virtual WtSpecimenStrParams* GetWtParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 32
    virtual const SpringsGost16118SpecimenStrParams* GetSpringsGost16118Params(const UserTestTypeList* list) const
    {
        // Kind 32 answers its free height as the initial length; the wire diameter is not used for
        // it.
        return const_cast<SpecimenParamsBase*>(this)->GetSpringsGost16118Params(const_cast<UserTestTypeList*>(list));
    }
    virtual SpringsGost16118SpecimenStrParams* GetSpringsGost16118Params(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 33
    virtual const ShearResistanceGost32316_1SpecimenStrParams* GetShearResistanceGost32316_1Params(const UserTestTypeList* list) const
    {
        // Kind 33's block holds only its table and the two widths, with no area or length getter.
        return const_cast<SpecimenParamsBase*>(this)->GetShearResistanceGost32316_1Params(const_cast<UserTestTypeList*>(list));
    }
    virtual ShearResistanceGost32316_1SpecimenStrParams* GetShearResistanceGost32316_1Params(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 34
    virtual const AdhesionToBaseGost26589SpecimenStrParams* GetAdhesionToBaseGost26589Params(const UserTestTypeList* list) const
    {
        return const_cast<SpecimenParamsBase*>(this)->GetAdhesionToBaseGost26589Params(const_cast<UserTestTypeList*>(list));
    }
    virtual AdhesionToBaseGost26589SpecimenStrParams* GetAdhesionToBaseGost26589Params(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 35
    virtual const AdhesionAreaSpecimenStrParams* GetAdhesionAreaParams(const UserTestTypeList* list) const
    {
        return const_cast<SpecimenParamsBase*>(this)->GetAdhesionAreaParams(const_cast<UserTestTypeList*>(list));
    }
    virtual AdhesionAreaSpecimenStrParams* GetAdhesionAreaParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 36
    virtual const WlSpecimenStrParams* GetWlParams(const UserTestTypeList* list) const
    {
        return const_cast<SpecimenParamsBase*>(this)->GetWlParams(const_cast<UserTestTypeList*>(list));
    }
    virtual WlSpecimenStrParams* GetWlParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 37
    virtual const WtlSpecimenStrParams* GetWtlParams(const UserTestTypeList* list) const
    {
        return const_cast<SpecimenParamsBase*>(this)->GetWtlParams(const_cast<UserTestTypeList*>(list));
    }
    virtual WtlSpecimenStrParams* GetWtlParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 38
    virtual const LenSpecimenStrParams* GetLenParams(const UserTestTypeList* list) const
    {
        return const_cast<SpecimenParamsBase*>(this)->GetLenParams(const_cast<UserTestTypeList*>(list));
    }
    virtual LenSpecimenStrParams* GetLenParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 39
    virtual const AdhesivesShearIso10123SpecimenStrParams* GetAdhesivesShearIso10123Params(const UserTestTypeList* list) const
    {
        return const_cast<SpecimenParamsBase*>(this)->GetAdhesivesShearIso10123Params(const_cast<UserTestTypeList*>(list));
    }
    virtual AdhesivesShearIso10123SpecimenStrParams* GetAdhesivesShearIso10123Params(UserTestTypeList* /*list*/) { return nullptr; }
};
