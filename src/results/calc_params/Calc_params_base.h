/*
 * Declares the interface through which the calculation-parameter block of each kind 0..22 is
 * reached, without owning any block. Each kind has two virtual getters of one name. The changeable
 * one defaults to null. The const one by default casts const away and forwards to the changeable
 * one, so overriding the changeable getter answers both. A null result means no block of that kind
 * is held, and callers have to check for it. Several kinds share a block type, so the getter name,
 * not the returned type, tells which kind was asked for.
 */
#pragma once

// Forward declarations are enough because every getter only passes pointers to these types.
class ElasticRegionCalcStrParams;
class Iso1924CalcStrParams;
class LaminatedWoodBendingGost9625CalcStrParams;
class MetalsTensionGost11701CalcStrParams;
class ParticleBoardsBendingGost10635CalcStrParams;
class PeelResistanceGost32315_1CalcStrParams;
class PlasticBendingGost4648CalcStrParams;
class PlasticComprCalcStrParams;
class PlasticTensionCalcStrParams;
class PlasticTensionGost11262CalcStrParams;
class RubberSeparationGost6768CalcStrParams;
class SimpleCalcStrParams;
class TensionCalcStrParams;
// The list is only passed on to the implementer; the base getters never read it.
class UserTestTypeList;

// The calculation parameters of the current user test type, one getter pair per
// calculation-parameter kind 0..22, answered as for the specimen parameters: the block the
// implementer holds for the current model index, or null; the interface itself holds nothing.
// An implementer overrides the changeable getters of the kinds it holds and keeps the read-only
// ones visible with using-declarations of the same names.
class CalcParamsBase {
public:
    // Virtual, so that deleting an implementer through a CalcParamsBase pointer runs the
    // implementer's destructor.
    virtual ~CalcParamsBase() = default;

    // kind 0
    virtual const SimpleCalcStrParams* GetSimpleCalcParams(const UserTestTypeList* list) const
    {
        // Casting away const lets this const getter reach the changeable overload of the same
        // name. The result converts back to a pointer to const, so a caller holding a const object
        // still cannot change the block through it.
        return const_cast<CalcParamsBase*>(this)->GetSimpleCalcParams(const_cast<UserTestTypeList*>(list));
    }
    // The default answer is null for any list, null included, so a kind that an implementer does
    // not override reads as absent.
    virtual SimpleCalcStrParams* GetSimpleCalcParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 1
    virtual const PlasticTensionCalcStrParams* GetPlasticTensionCalcParams(const UserTestTypeList* list) const
    {
        return const_cast<CalcParamsBase*>(this)->GetPlasticTensionCalcParams(const_cast<UserTestTypeList*>(list));
    }
    // In C++, overriding only this changeable getter in a derived class hides the const overload
    // of the same name there. That is why the read-only name has to be brought back with a
    // using-declaration.
    virtual PlasticTensionCalcStrParams* GetPlasticTensionCalcParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 2
    virtual const SimpleCalcStrParams* GetPlasticCompressionCalcParams(const UserTestTypeList* list) const
    {
        // Kind 2 returns the same type as kind 0 but through its own virtual, so an implementer
        // can answer one and leave the other null.
        return const_cast<CalcParamsBase*>(this)->GetPlasticCompressionCalcParams(const_cast<UserTestTypeList*>(list));
    }
    virtual SimpleCalcStrParams* GetPlasticCompressionCalcParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 3
    virtual const SimpleCalcStrParams* GetPlasticBendingCalcParams(const UserTestTypeList* list) const
    {
        return const_cast<CalcParamsBase*>(this)->GetPlasticBendingCalcParams(const_cast<UserTestTypeList*>(list));
    }
    virtual SimpleCalcStrParams* GetPlasticBendingCalcParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 4
    virtual const SimpleCalcStrParams* GetAdhesiveShearCalcParams(const UserTestTypeList* list) const
    {
        return const_cast<CalcParamsBase*>(this)->GetAdhesiveShearCalcParams(const_cast<UserTestTypeList*>(list));
    }
    virtual SimpleCalcStrParams* GetAdhesiveShearCalcParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 5
    virtual const SimpleCalcStrParams* GetAdhesiveTensionCalcParams(const UserTestTypeList* list) const
    {
        // If an implementer overrides only the const overload, const calls never reach the
        // changeable default, so the two overloads can then answer differently.
        return const_cast<CalcParamsBase*>(this)->GetAdhesiveTensionCalcParams(const_cast<UserTestTypeList*>(list));
    }
    virtual SimpleCalcStrParams* GetAdhesiveTensionCalcParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 6
    virtual const SimpleCalcStrParams* GetPlasticShearCalcParams(const UserTestTypeList* list) const
    {
        return const_cast<CalcParamsBase*>(this)->GetPlasticShearCalcParams(const_cast<UserTestTypeList*>(list));
    }
    virtual SimpleCalcStrParams* GetPlasticShearCalcParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 7
    virtual const SimpleCalcStrParams* GetPlasticCutCalcParams(const UserTestTypeList* list) const
    {
        // As for every kind, the const default calls the changeable virtual, so it reaches the
        // implementer's override by dynamic dispatch even when called through the base.
        return const_cast<CalcParamsBase*>(this)->GetPlasticCutCalcParams(const_cast<UserTestTypeList*>(list));
    }
    virtual SimpleCalcStrParams* GetPlasticCutCalcParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 8
    virtual const SimpleCalcStrParams* GetPlasticBearingCalcParams(const UserTestTypeList* list) const
    {
        return const_cast<CalcParamsBase*>(this)->GetPlasticBearingCalcParams(const_cast<UserTestTypeList*>(list));
    }
    virtual SimpleCalcStrParams* GetPlasticBearingCalcParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 9
    virtual const SimpleCalcStrParams* GetPlasticComprGost23206CalcParams(const UserTestTypeList* list) const
    {
        return const_cast<CalcParamsBase*>(this)->GetPlasticComprGost23206CalcParams(const_cast<UserTestTypeList*>(list));
    }
    virtual SimpleCalcStrParams* GetPlasticComprGost23206CalcParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 10
    virtual const SimpleCalcStrParams* GetAxialShearGost30732CalcParams(const UserTestTypeList* list) const
    {
        return const_cast<CalcParamsBase*>(this)->GetAxialShearGost30732CalcParams(const_cast<UserTestTypeList*>(list));
    }
    virtual SimpleCalcStrParams* GetAxialShearGost30732CalcParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 11
    virtual const TensionCalcStrParams* GetTensionCalcParams(const UserTestTypeList* list) const
    {
        // Kind 11 answers with TensionCalcStrParams, the same block type as kind 20.
        return const_cast<CalcParamsBase*>(this)->GetTensionCalcParams(const_cast<UserTestTypeList*>(list));
    }
    virtual TensionCalcStrParams* GetTensionCalcParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 12
    virtual const Iso1924CalcStrParams* GetIso1924CalcParams(const UserTestTypeList* list) const
    {
        // Kind 1, kinds 12 through 19, and kinds 21 and 22 each return a type that no other getter
        // here uses.
        return const_cast<CalcParamsBase*>(this)->GetIso1924CalcParams(const_cast<UserTestTypeList*>(list));
    }
    virtual Iso1924CalcStrParams* GetIso1924CalcParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 13
    virtual const PlasticComprCalcStrParams* GetPlasticComprCalcParams(const UserTestTypeList* list) const
    {
        return const_cast<CalcParamsBase*>(this)->GetPlasticComprCalcParams(const_cast<UserTestTypeList*>(list));
    }
    virtual PlasticComprCalcStrParams* GetPlasticComprCalcParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 14
    virtual const PlasticBendingGost4648CalcStrParams* GetPlasticBendingGost4648CalcParams(const UserTestTypeList* list) const
    {
        return const_cast<CalcParamsBase*>(this)->GetPlasticBendingGost4648CalcParams(const_cast<UserTestTypeList*>(list));
    }
    virtual PlasticBendingGost4648CalcStrParams* GetPlasticBendingGost4648CalcParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 15
    virtual const ElasticRegionCalcStrParams* GetElasticRegionCalcParams(const UserTestTypeList* list) const
    {
        // A caller with a const list reaches the const getter. A non-const object called with a
        // non-const list reaches the changeable one, since the const list pointer cannot bind to
        // the changeable overload.
        return const_cast<CalcParamsBase*>(this)->GetElasticRegionCalcParams(const_cast<UserTestTypeList*>(list));
    }
    virtual ElasticRegionCalcStrParams* GetElasticRegionCalcParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 16
    virtual const RubberSeparationGost6768CalcStrParams* GetRubberSeparationGost6768CalcParams(const UserTestTypeList* list) const
    {
        return const_cast<CalcParamsBase*>(this)->GetRubberSeparationGost6768CalcParams(const_cast<UserTestTypeList*>(list));
    }
    virtual RubberSeparationGost6768CalcStrParams* GetRubberSeparationGost6768CalcParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 17
    virtual const PlasticTensionGost11262CalcStrParams* GetPlasticTensionGost11262CalcParams(const UserTestTypeList* list) const
    {
        return const_cast<CalcParamsBase*>(this)->GetPlasticTensionGost11262CalcParams(const_cast<UserTestTypeList*>(list));
    }
    virtual PlasticTensionGost11262CalcStrParams* GetPlasticTensionGost11262CalcParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 18
    virtual const MetalsTensionGost11701CalcStrParams* GetMetalsTensionGost11701CalcParams(const UserTestTypeList* list) const
    {
        return const_cast<CalcParamsBase*>(this)->GetMetalsTensionGost11701CalcParams(const_cast<UserTestTypeList*>(list));
    }
    virtual MetalsTensionGost11701CalcStrParams* GetMetalsTensionGost11701CalcParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 19
    virtual const LaminatedWoodBendingGost9625CalcStrParams* GetLaminatedWoodBendingGost9625CalcParams(const UserTestTypeList* list) const
    {
        return const_cast<CalcParamsBase*>(this)->GetLaminatedWoodBendingGost9625CalcParams(const_cast<UserTestTypeList*>(list));
    }
    virtual LaminatedWoodBendingGost9625CalcStrParams* GetLaminatedWoodBendingGost9625CalcParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 20
    virtual const TensionCalcStrParams* GetMetalsComprGost25_503CalcParams(const UserTestTypeList* list) const
    {
        // Kind 20 returns the same TensionCalcStrParams type as kind 11 through its own virtual,
        // so the two answers can be different blocks.
        return const_cast<CalcParamsBase*>(this)->GetMetalsComprGost25_503CalcParams(const_cast<UserTestTypeList*>(list));
    }
    virtual TensionCalcStrParams* GetMetalsComprGost25_503CalcParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 21
    virtual const PeelResistanceGost32315_1CalcStrParams* GetPeelResistanceGost32315_1CalcParams(const UserTestTypeList* list) const
    {
        return const_cast<CalcParamsBase*>(this)->GetPeelResistanceGost32315_1CalcParams(const_cast<UserTestTypeList*>(list));
    }
    virtual PeelResistanceGost32315_1CalcStrParams* GetPeelResistanceGost32315_1CalcParams(UserTestTypeList* /*list*/) { return nullptr; }

    // kind 22
    virtual const ParticleBoardsBendingGost10635CalcStrParams* GetParticleBoardsBendingGost10635CalcParams(const UserTestTypeList* list) const
    {
        // Kind 22 is the last; CalcParams has one member for each kind 0..22, in the same order as
        // these getter pairs.
        return const_cast<CalcParamsBase*>(this)->GetParticleBoardsBendingGost10635CalcParams(const_cast<UserTestTypeList*>(list));
    }
    virtual ParticleBoardsBendingGost10635CalcStrParams* GetParticleBoardsBendingGost10635CalcParams(UserTestTypeList* /*list*/) { return nullptr; }
};
