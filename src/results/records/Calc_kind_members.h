/*
 * Maps a calculation kind number to the member of that kind in a holder and calls a function on
 * it, for one holder or for two holders side by side. Kind numbers run from 0 to 40 with 31 to 33
 * left out, so each switch holds 38 cases, the same count as kCalcKindMemberOrder. The array lists
 * the kinds in member order, while both switches list them in kind order. A caller that walks the
 * array and visits each kind therefore reaches the members in their declaration order. Adding a
 * kind needs a case in each switch and an entry in the array, with the array's size raised.
 */
#pragma once
#include <array>
#include <type_traits>

// The 38 calculation kinds that have a result record and a calculation, in the order in which
// TestResult and TestResultCalc declare their members (not the kind order). Kinds 31 to 33 have
// none: their test types are recorded without a calculation.
inline constexpr std::array<int, 38> kCalcKindMemberOrder = {0,  1,  2,  3,  4,  5,  6,  7,  10, 11, 12, 9,  8,
                                                              13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                                                              26, 27, 28, 29, 30, 34, 35, 36, 37, 38, 39, 40};

// Calls f(member, kind) with the member of the given calculation kind of a holder whose members are
// named after the kinds (TestResult holds the records, TestResultCalc the calculations); the kind
// comes as a std::integral_constant, so that f can choose by it at compile time. False, nothing
// called, for a kind without a member.
template <class Holder, class F>
bool VisitCalcKindMember(Holder& holder, int kind, F&& f)
{
    // The switch picks a branch at run time, but every branch is compiled for each instantiation.
    // So f must accept each of the 38 member types with its integral_constant; a generic lambda
    // that branches with if constexpr on the constant's value fits this. A member type that f
    // cannot take breaks the build, not the call.
    switch (kind) {
    case 0:
        // Kind 0, for example, calls f(holder.PlasticTension, std::integral_constant<int, 0>()),
        // and inside f the constant's value is 0 as a constant expression. The member is passed as
        // an lvalue, so an f taking it by reference works on the holder's own member, or only
        // reads it when Holder is const.
        f(holder.PlasticTension, std::integral_constant<int, 0>());
        return true;
    case 1:
        f(holder.PlasticCompression, std::integral_constant<int, 1>());
        return true;
    case 2:
        f(holder.PlasticBending, std::integral_constant<int, 2>());
        return true;
    case 3:
        f(holder.AdhesiveShear, std::integral_constant<int, 3>());
        return true;
    case 4:
        f(holder.AdhesiveTension, std::integral_constant<int, 4>());
        return true;
    case 5:
        f(holder.PlasticShear, std::integral_constant<int, 5>());
        return true;
    case 6:
        f(holder.PlasticCut, std::integral_constant<int, 6>());
        return true;
    case 7:
        f(holder.PlasticBearing, std::integral_constant<int, 7>());
        return true;
    // Kinds 8 and 9 sit here in kind order, although kCalcKindMemberOrder places them after 12 and
    // reversed; the switch does not depend on the members' declaration order.
    case 8:
        f(holder.Tension, std::integral_constant<int, 8>());
        return true;
    case 9:
        f(holder.Compression, std::integral_constant<int, 9>());
        return true;
    case 10:
        f(holder.CreepTension, std::integral_constant<int, 10>());
        return true;
    case 11:
        f(holder.PlasticComprGost23206, std::integral_constant<int, 11>());
        return true;
    case 12:
        f(holder.AxialShearGost30732, std::integral_constant<int, 12>());
        return true;
    case 13:
        f(holder.Bending, std::integral_constant<int, 13>());
        return true;
    case 14:
        f(holder.Compression10, std::integral_constant<int, 14>());
        return true;
    case 15:
        f(holder.TensionGostR53226, std::integral_constant<int, 15>());
        return true;
    case 16:
        f(holder.DelaminationGostR53226, std::integral_constant<int, 16>());
        return true;
    case 17:
        f(holder.FiberFixingGostR53226, std::integral_constant<int, 17>());
        return true;
    case 18:
        f(holder.RubberTensionGost270, std::integral_constant<int, 18>());
        return true;
    case 19:
        f(holder.Force10Pct, std::integral_constant<int, 19>());
        return true;
    case 20:
        f(holder.NerithBending, std::integral_constant<int, 20>());
        return true;
    case 21:
        f(holder.Finat10, std::integral_constant<int, 21>());
        return true;
    case 22:
        f(holder.Iso1924_1, std::integral_constant<int, 22>());
        return true;
    case 23:
        f(holder.Iso1924_2, std::integral_constant<int, 23>());
        return true;
    case 24:
        f(holder.Iso1924_3, std::integral_constant<int, 24>());
        return true;
    case 25:
        f(holder.PlasticComprGost4651, std::integral_constant<int, 25>());
        return true;
    case 26:
        f(holder.ComprGost17053_1, std::integral_constant<int, 26>());
        return true;
    case 27:
        f(holder.CreepComprGost17053_1, std::integral_constant<int, 27>());
        return true;
    case 28:
        f(holder.PlasticBendingGost4648, std::integral_constant<int, 28>());
        return true;
    case 29:
        f(holder.PlasticMethod24pr, std::integral_constant<int, 29>());
        return true;
    case 30:
        f(holder.RubberSeparationGost6768, std::integral_constant<int, 30>());
        return true;
    // There is no case for 31, 32 or 33. Those values drop to default and return false, as does
    // any kind below 0 or above 40.
    case 34:
        f(holder.FiberTension, std::integral_constant<int, 34>());
        return true;
    case 35:
        f(holder.NailWithdrawalGost10637, std::integral_constant<int, 35>());
        return true;
    case 36:
        f(holder.LaminatedWoodBendingGost9625, std::integral_constant<int, 36>());
        return true;
    case 37:
        f(holder.SpringsGost16118, std::integral_constant<int, 37>());
        return true;
    case 38:
        f(holder.PeelResistanceGost32315_1, std::integral_constant<int, 38>());
        return true;
    case 39:
        f(holder.ParticleBoardsBendingGost10635, std::integral_constant<int, 39>());
        return true;
    case 40:
        f(holder.SpringsTensionGost16118, std::integral_constant<int, 40>());
        return true;
    // Nothing is called here. Whatever f returns is discarded in every case, so true only says
    // that the kind has a member, not that f succeeded.
    default:
        return false;
    }
}

// The same with the members of one kind of two holders at once: f(member, otherMember, kind).
template <class Holder, class Other, class F>
bool VisitCalcKindMembers(Holder& holder, Other& other, int kind, F&& f)
{
    // Same 38 cases as VisitCalcKindMember and in the same order, so the two switches must change
    // together. Holder and Other may be distinct types, but each needs a member under every one of
    // the 38 names, and f must compile for every pair of their member types. Kind 3, for example,
    // calls f(holder.AdhesiveShear, other.AdhesiveShear, std::integral_constant<int, 3>()): the
    // two members of a kind arrive together, the holder's first.
    switch (kind) {
    case 0:
        f(holder.PlasticTension, other.PlasticTension, std::integral_constant<int, 0>());
        return true;
    case 1:
        f(holder.PlasticCompression, other.PlasticCompression, std::integral_constant<int, 1>());
        return true;
    case 2:
        f(holder.PlasticBending, other.PlasticBending, std::integral_constant<int, 2>());
        return true;
    case 3:
        f(holder.AdhesiveShear, other.AdhesiveShear, std::integral_constant<int, 3>());
        return true;
    case 4:
        f(holder.AdhesiveTension, other.AdhesiveTension, std::integral_constant<int, 4>());
        return true;
    case 5:
        f(holder.PlasticShear, other.PlasticShear, std::integral_constant<int, 5>());
        return true;
    case 6:
        f(holder.PlasticCut, other.PlasticCut, std::integral_constant<int, 6>());
        return true;
    case 7:
        f(holder.PlasticBearing, other.PlasticBearing, std::integral_constant<int, 7>());
        return true;
    // Again kinds 8 and 9 follow kind order, not the array's member order.
    case 8:
        f(holder.Tension, other.Tension, std::integral_constant<int, 8>());
        return true;
    case 9:
        f(holder.Compression, other.Compression, std::integral_constant<int, 9>());
        return true;
    case 10:
        f(holder.CreepTension, other.CreepTension, std::integral_constant<int, 10>());
        return true;
    case 11:
        f(holder.PlasticComprGost23206, other.PlasticComprGost23206, std::integral_constant<int, 11>());
        return true;
    case 12:
        f(holder.AxialShearGost30732, other.AxialShearGost30732, std::integral_constant<int, 12>());
        return true;
    case 13:
        f(holder.Bending, other.Bending, std::integral_constant<int, 13>());
        return true;
    case 14:
        f(holder.Compression10, other.Compression10, std::integral_constant<int, 14>());
        return true;
    case 15:
        f(holder.TensionGostR53226, other.TensionGostR53226, std::integral_constant<int, 15>());
        return true;
    case 16:
        f(holder.DelaminationGostR53226, other.DelaminationGostR53226, std::integral_constant<int, 16>());
        return true;
    case 17:
        f(holder.FiberFixingGostR53226, other.FiberFixingGostR53226, std::integral_constant<int, 17>());
        return true;
    case 18:
        f(holder.RubberTensionGost270, other.RubberTensionGost270, std::integral_constant<int, 18>());
        return true;
    case 19:
        f(holder.Force10Pct, other.Force10Pct, std::integral_constant<int, 19>());
        return true;
    case 20:
        f(holder.NerithBending, other.NerithBending, std::integral_constant<int, 20>());
        return true;
    case 21:
        f(holder.Finat10, other.Finat10, std::integral_constant<int, 21>());
        return true;
    case 22:
        f(holder.Iso1924_1, other.Iso1924_1, std::integral_constant<int, 22>());
        return true;
    case 23:
        f(holder.Iso1924_2, other.Iso1924_2, std::integral_constant<int, 23>());
        return true;
    case 24:
        f(holder.Iso1924_3, other.Iso1924_3, std::integral_constant<int, 24>());
        return true;
    case 25:
        f(holder.PlasticComprGost4651, other.PlasticComprGost4651, std::integral_constant<int, 25>());
        return true;
    case 26:
        f(holder.ComprGost17053_1, other.ComprGost17053_1, std::integral_constant<int, 26>());
        return true;
    case 27:
        f(holder.CreepComprGost17053_1, other.CreepComprGost17053_1, std::integral_constant<int, 27>());
        return true;
    case 28:
        f(holder.PlasticBendingGost4648, other.PlasticBendingGost4648, std::integral_constant<int, 28>());
        return true;
    case 29:
        f(holder.PlasticMethod24pr, other.PlasticMethod24pr, std::integral_constant<int, 29>());
        return true;
    case 30:
        f(holder.RubberSeparationGost6768, other.RubberSeparationGost6768, std::integral_constant<int, 30>());
        return true;
    // The numbering jumps from 30 to 34 here as well, so 31 to 33 reach default.
    case 34:
        f(holder.FiberTension, other.FiberTension, std::integral_constant<int, 34>());
        return true;
    case 35:
        f(holder.NailWithdrawalGost10637, other.NailWithdrawalGost10637, std::integral_constant<int, 35>());
        return true;
    case 36:
        f(holder.LaminatedWoodBendingGost9625, other.LaminatedWoodBendingGost9625, std::integral_constant<int, 36>());
        return true;
    case 37:
        f(holder.SpringsGost16118, other.SpringsGost16118, std::integral_constant<int, 37>());
        return true;
    case 38:
        f(holder.PeelResistanceGost32315_1, other.PeelResistanceGost32315_1, std::integral_constant<int, 38>());
        return true;
    case 39:
        f(holder.ParticleBoardsBendingGost10635, other.ParticleBoardsBendingGost10635, std::integral_constant<int, 39>());
        return true;
    case 40:
        f(holder.SpringsTensionGost16118, other.SpringsTensionGost16118, std::integral_constant<int, 40>());
        return true;
    // False for any kind without a member; f is not called, and neither holder is touched.
    default:
        return false;
    }
}
