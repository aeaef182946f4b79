/*
 * Checks that AllSpecimenParams::Validate, given a test type, returns 0 or a code from one
 * numbering shared by all specimen-parameter kinds: codes 1 to 4 belong to the common part, then
 * each kind's own codes follow in the order of the Kinds table. For each kind the table gives an
 * edit that fills its block validly and one edit per own code that breaks it. CodeAfter applies
 * them to a fresh snapshot, runs Parse and validates against the kind's first test type. Further
 * tests check that only the requested type's block is examined, and cover area and initial length,
 * test schemes, and Format rebuilding texts from parsed values.
 */
#include "results/test_specimens/All_specimen_params.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "foundation/Const.h"

namespace {

using Edit = std::function<void(AllSpecimenParams&)>;

// One kind's block: how to make it valid, and for its own code c (1-based) the change from that
// valid state that makes the block fail with c. A null change marks a code the block never gives.
struct KindCodes {
    // The kind number as TestTypeToSpecimenParamsKind returns it; SpecimenTestTypeOfKind turns it
    // back into a test type for Validate.
    int kind;
    // Fills the block's texts and choice fields so that, after Parse, Validate for the kind's test
    // type returns 0.
    Edit valid;
    // Entry c holds the edit for own code c + 1, applied on top of valid. Every entry, a null one
    // too, takes one number in the shared space, so the size of the vector is the block's count of
    // codes.
    std::vector<Edit> failures;
};

template <class Slot>
void TypeAllSlot(Slot& slot, const char* text)
{
    // Sets only the Text of a slot, so each edit has to go through Parse before Validate, GetArea
    // or Format sees a value; texts use a decimal comma, as in 12,5.
    slot.Text = text;
}

// A first test type of each specimen-parameter kind.
int SpecimenTestTypeOfKind(int kind)
{
    // Returns the lowest test type id in 0..114 that maps to the kind, or -1 when none does, which
    // the first test's ASSERT_GE turns into a failure for that kind.
    for (int id = 0; id <= 114; ++id)
        if (TestTypeToSpecimenParamsKind(id) == kind)
            return id;
    return -1;
}

const std::vector<KindCodes>& Kinds()
{
    // Built once and shared by every test. The order of entries fixes the code numbering, since
    // each kind's codes follow those of the kind before it; kind 11 has no entry and takes no
    // codes. Counting edits: kind 0 has 13 and takes codes 5 to 17, so kind 1 starts at 18.
    static const std::vector<KindCodes> kinds = {
        {0,
         [](AllSpecimenParams& p) {
             // With shape 0 the valid state passes with the round, pipe, ring and section fields
             // untyped; they only matter once a failure switches the shape.
             auto& b = p.PlasticTensionParams;
             b.SpecimenShape = 0;
             TypeAllSlot(b.L0, "50");
             TypeAllSlot(b.WLen, "100");
             TypeAllSlot(b.RectShape.Thickness, "4");
             TypeAllSlot(b.RectShape.Width, "10");
         },
         {
             [](AllSpecimenParams& p) { p.PlasticTensionParams.SpecimenShape = -1; },
             [](AllSpecimenParams& p) { TypeAllSlot(p.PlasticTensionParams.L0, "0,99"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.PlasticTensionParams.WLen, ""); },
             [](AllSpecimenParams& p) {
                 // Own code 4: shape 1 switches to RoundShape, and a diameter of 0,009 is refused.
                 p.PlasticTensionParams.SpecimenShape = 1;
                 TypeAllSlot(p.PlasticTensionParams.RoundShape.Diameter, "0,009");
             },
             [](AllSpecimenParams& p) { TypeAllSlot(p.PlasticTensionParams.RectShape.Thickness, "x"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.PlasticTensionParams.RectShape.Width, "0"); },
             [](AllSpecimenParams& p) { p.PlasticTensionParams.SpecimenShape = 2; },
             [](AllSpecimenParams& p) {
                 // Own code 8: with shape 2, a diameter of 10 passes, so the wall of 0,001 is what
                 // fails.
                 p.PlasticTensionParams.SpecimenShape = 2;
                 TypeAllSlot(p.PlasticTensionParams.PipeShape.Diameter, "10");
                 TypeAllSlot(p.PlasticTensionParams.PipeShape.Thickness, "0,001");
             },
             [](AllSpecimenParams& p) {
                 // Own code 9: a wall of 5 passes code 8's check but still fails with a diameter
                 // of 10.
                 p.PlasticTensionParams.SpecimenShape = 2;
                 TypeAllSlot(p.PlasticTensionParams.PipeShape.Diameter, "10");
                 TypeAllSlot(p.PlasticTensionParams.PipeShape.Thickness, "5");
             },
             [](AllSpecimenParams& p) {
                 // Own code 10: an outer ring diameter of 0.
                 p.PlasticTensionParams.SpecimenShape = 3;
                 TypeAllSlot(p.PlasticTensionParams.RingShape.DiameterOut, "0");
             },
             [](AllSpecimenParams& p) {
                 // Own code 11: an outer diameter of 20 passes, so the untyped inner diameter
                 // fails next.
                 p.PlasticTensionParams.SpecimenShape = 3;
                 TypeAllSlot(p.PlasticTensionParams.RingShape.DiameterOut, "20");
             },
             [](AllSpecimenParams& p) {
                 // Own code 12: an inner diameter equal to the outer, 20 and 20, is refused.
                 p.PlasticTensionParams.SpecimenShape = 3;
                 TypeAllSlot(p.PlasticTensionParams.RingShape.DiameterOut, "20");
                 TypeAllSlot(p.PlasticTensionParams.RingShape.DiameterIn, "20");
             },
             [](AllSpecimenParams& p) {
                 // Own code 13, the last of kind 0 and shared code 17: shape 4 with an area of
                 // 0,001.
                 p.PlasticTensionParams.SpecimenShape = 4;
                 TypeAllSlot(p.PlasticTensionParams.SectionShape.Area, "0,001");
             },
         }},
        {1,
         [](AllSpecimenParams& p) {
             // Several of kind 1's failures only switch the shape and leave the new shape's fields
             // untyped: shape 1 gives own code 3, shape 2 gives 6, shape 3 gives 9 and shape 4
             // gives 12, each the first check of that shape.
             auto& b = p.PlasticCompressionParams;
             b.SpecimenShape = 0;
             TypeAllSlot(b.H0, "20");
             TypeAllSlot(b.RectShape.Thickness, "10");
             TypeAllSlot(b.RectShape.Width, "10");
         },
         {
             [](AllSpecimenParams& p) { p.PlasticCompressionParams.SpecimenShape = 5; },
             [](AllSpecimenParams& p) { TypeAllSlot(p.PlasticCompressionParams.H0, "0,99"); },
             [](AllSpecimenParams& p) { p.PlasticCompressionParams.SpecimenShape = 1; },
             [](AllSpecimenParams& p) { TypeAllSlot(p.PlasticCompressionParams.RectShape.Thickness, ""); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.PlasticCompressionParams.RectShape.Width, "0,0099"); },
             [](AllSpecimenParams& p) { p.PlasticCompressionParams.SpecimenShape = 2; },
             [](AllSpecimenParams& p) {
                 // Own code 7: a diameter of 10 passes, so the untyped wall fails next.
                 p.PlasticCompressionParams.SpecimenShape = 2;
                 TypeAllSlot(p.PlasticCompressionParams.PipeShape.Diameter, "10");
             },
             [](AllSpecimenParams& p) {
                 // Own code 8: a wall of 7 in a diameter of 10 is refused.
                 p.PlasticCompressionParams.SpecimenShape = 2;
                 TypeAllSlot(p.PlasticCompressionParams.PipeShape.Diameter, "10");
                 TypeAllSlot(p.PlasticCompressionParams.PipeShape.Thickness, "7");
             },
             [](AllSpecimenParams& p) { p.PlasticCompressionParams.SpecimenShape = 3; },
             [](AllSpecimenParams& p) {
                 // Own code 10: an outer diameter of 20 passes, and the untyped inner diameter
                 // fails.
                 p.PlasticCompressionParams.SpecimenShape = 3;
                 TypeAllSlot(p.PlasticCompressionParams.RingShape.DiameterOut, "20");
             },
             [](AllSpecimenParams& p) {
                 // Own code 11: an inner diameter of 25, larger than the outer 20.
                 p.PlasticCompressionParams.SpecimenShape = 3;
                 TypeAllSlot(p.PlasticCompressionParams.RingShape.DiameterOut, "20");
                 TypeAllSlot(p.PlasticCompressionParams.RingShape.DiameterIn, "25");
             },
             [](AllSpecimenParams& p) { p.PlasticCompressionParams.SpecimenShape = 4; },
         }},
        {2,
         [](AllSpecimenParams& p) {
             // Scheme 0 passes for this block, while scheme 2 gives own code 1, which is shared
             // code 30.
             p.PlasticBendingParams.TestScheme = 0;
             TypeAllSlot(p.PlasticBendingParams.Width, "10");
             TypeAllSlot(p.PlasticBendingParams.Thickness, "4");
             TypeAllSlot(p.PlasticBendingParams.Distance, "80");
         },
         {
             [](AllSpecimenParams& p) { p.PlasticBendingParams.TestScheme = 2; },
             [](AllSpecimenParams& p) { TypeAllSlot(p.PlasticBendingParams.Width, "0,0099"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.PlasticBendingParams.Thickness, ""); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.PlasticBendingParams.Distance, "0,999"); },
         }},
        {3,
         [](AllSpecimenParams& p) {
             // Kind 3 takes codes 34 to 36; an overlap length of 12,5 passes where 0,09 fails, and
             // a thickness typed as a lone minus sign gives 36.
             TypeAllSlot(p.AdhesiveShearParams.OverlapWidth, "25");
             TypeAllSlot(p.AdhesiveShearParams.OverlapLen, "12,5");
             TypeAllSlot(p.AdhesiveShearParams.Thickness, "2");
         },
         {
             [](AllSpecimenParams& p) { TypeAllSlot(p.AdhesiveShearParams.OverlapWidth, "0"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.AdhesiveShearParams.OverlapLen, "0,09"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.AdhesiveShearParams.Thickness, "-"); },
         }},
        {4, [](AllSpecimenParams& p) { TypeAllSlot(p.AdhesiveTensionParams.Diameter, "10"); },
         {[](AllSpecimenParams& p) { TypeAllSlot(p.AdhesiveTensionParams.Diameter, "0,05"); }}},
        {5,
         [](AllSpecimenParams& p) {
             // Scheme 2 is checked against the A fields, whose breakage gives shared codes 39 and
             // 40. The B fields are typed as well, and own codes 4 and 5 reach them only after
             // switching to scheme 3.
             p.PlasticShearParams.TestScheme = 2;
             TypeAllSlot(p.PlasticShearParams.A.Width, "10");
             TypeAllSlot(p.PlasticShearParams.A.Thickness, "4");
             TypeAllSlot(p.PlasticShearParams.B.Width, "10");
             TypeAllSlot(p.PlasticShearParams.B.WidthBetweenNotches, "4");
         },
         {
             [](AllSpecimenParams& p) { p.PlasticShearParams.TestScheme = -1; },
             [](AllSpecimenParams& p) { TypeAllSlot(p.PlasticShearParams.A.Width, "0,09"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.PlasticShearParams.A.Thickness, ""); },
             [](AllSpecimenParams& p) {
                 // Own code 4: under scheme 3, a B width of 0,09.
                 p.PlasticShearParams.TestScheme = 3;
                 TypeAllSlot(p.PlasticShearParams.B.Width, "0,09");
             },
             [](AllSpecimenParams& p) {
                 // Own code 5: under scheme 3, a non-numeric width between the notches.
                 p.PlasticShearParams.TestScheme = 3;
                 TypeAllSlot(p.PlasticShearParams.B.WidthBetweenNotches, "x");
             },
         }},
        {6,
         [](AllSpecimenParams& p) {
             // Kind 6 takes codes 43 and 44; a width of 0,0999 already fails while 10 passes.
             TypeAllSlot(p.PlasticCutParams.Width, "10");
             TypeAllSlot(p.PlasticCutParams.Thickness, "2");
         },
         {
             [](AllSpecimenParams& p) { TypeAllSlot(p.PlasticCutParams.Width, "0,0999"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.PlasticCutParams.Thickness, ""); },
         }},
        {7,
         [](AllSpecimenParams& p) {
             // Scheme 4 is checked against the A fields (own codes 2 and 3) and scheme 5 against
             // the B fields (own codes 4 and 5); 255 is refused as own code 1, shared 45.
             p.PlasticBearingParams.TestScheme = 4;
             TypeAllSlot(p.PlasticBearingParams.A.Thickness, "4");
             TypeAllSlot(p.PlasticBearingParams.A.RollerDiameter, "6");
             TypeAllSlot(p.PlasticBearingParams.B.Width, "10");
             TypeAllSlot(p.PlasticBearingParams.B.KnifeWidth, "2,5");
         },
         {
             [](AllSpecimenParams& p) { p.PlasticBearingParams.TestScheme = 255; },
             [](AllSpecimenParams& p) { TypeAllSlot(p.PlasticBearingParams.A.Thickness, "0,09"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.PlasticBearingParams.A.RollerDiameter, "0,05"); },
             [](AllSpecimenParams& p) {
                 // Own code 4: scheme 5 with an empty B width.
                 p.PlasticBearingParams.TestScheme = 5;
                 TypeAllSlot(p.PlasticBearingParams.B.Width, "");
             },
             [](AllSpecimenParams& p) {
                 // Own code 5: scheme 5 with a knife width of 0.
                 p.PlasticBearingParams.TestScheme = 5;
                 TypeAllSlot(p.PlasticBearingParams.B.KnifeWidth, "0");
             },
         }},
        {8,
         [](AllSpecimenParams& p) {
             // Kind 8: a diameter of 10 and a length of 20 pass, while 0,09 and 0,99 fail as
             // shared codes 50 and 51.
             TypeAllSlot(p.AxialShearGost30732Params.Diameter, "10");
             TypeAllSlot(p.AxialShearGost30732Params.Len, "20");
         },
         {
             [](AllSpecimenParams& p) { TypeAllSlot(p.AxialShearGost30732Params.Diameter, "0,09"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.AxialShearGost30732Params.Len, "0,99"); },
         }},
        {9,
         [](AllSpecimenParams& p) {
             // Kind 9 takes codes 52 to 54; a thickness of 0 fails just as a too-small value does.
             TypeAllSlot(p.BendingParams.Width, "10");
             TypeAllSlot(p.BendingParams.Thickness, "5");
             TypeAllSlot(p.BendingParams.Distance, "100");
         },
         {
             [](AllSpecimenParams& p) { TypeAllSlot(p.BendingParams.Width, "0,099"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.BendingParams.Thickness, "0"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.BendingParams.Distance, ""); },
         }},
        {10,
         [](AllSpecimenParams& p) {
             // DensityType 0 passes with SurfDensity and NumOfFibers untyped. Types 1 and 2 each
             // bring one of them into the check, and type 3 is refused as own code 4, shared 58.
             auto& b = p.TensionGostR53226Params;
             TypeAllSlot(b.WLen, "100");
             TypeAllSlot(b.Width, "50");
             TypeAllSlot(b.K, "1");
             b.DensityType = 0;
         },
         {
             [](AllSpecimenParams& p) { TypeAllSlot(p.TensionGostR53226Params.WLen, "0,5"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.TensionGostR53226Params.Width, "0,05"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.TensionGostR53226Params.K, "0"); },
             [](AllSpecimenParams& p) { p.TensionGostR53226Params.DensityType = 3; },
             [](AllSpecimenParams& p) {
                 // Own code 5: type 1 with a surface density of 0,0999.
                 p.TensionGostR53226Params.DensityType = 1;
                 TypeAllSlot(p.TensionGostR53226Params.SurfDensity, "0,0999");
             },
             [](AllSpecimenParams& p) {
                 // Own code 6: type 2 with a fiber count of 0.
                 p.TensionGostR53226Params.DensityType = 2;
                 TypeAllSlot(p.TensionGostR53226Params.NumOfFibers, "0");
             },
             [](AllSpecimenParams& p) {
                 // Own code 7: ten fibers pass the check of own code 6, so the block stops one
                 // check later, at shared code 61.
                 p.TensionGostR53226Params.DensityType = 2;
                 TypeAllSlot(p.TensionGostR53226Params.NumOfFibers, "10");
             },
         }},
        {12, [](AllSpecimenParams& p) { TypeAllSlot(p.WidthParams.Width, "10"); },
         {[](AllSpecimenParams& p) { TypeAllSlot(p.WidthParams.Width, "0,009"); }}},
        {13, [](AllSpecimenParams& p) { TypeAllSlot(p.NumOfFibersParams.NumOfFibers, "5"); },
         {[](AllSpecimenParams& p) { TypeAllSlot(p.NumOfFibersParams.NumOfFibers, "0"); }}},
        {14, [](AllSpecimenParams& p) { TypeAllSlot(p.WLenParams.WLen, "1"); },
         {[](AllSpecimenParams& p) { TypeAllSlot(p.WLenParams.WLen, "0,99"); }}},
        {15,
         [](AllSpecimenParams& p) {
             // Kind 15: a width of 0,2 passes and 0,09 fails, and a WLen of 1 passes where 0,5
             // fails.
             TypeAllSlot(p.SheetParams.Width, "0,2");
             TypeAllSlot(p.SheetParams.WLen, "1");
         },
         {
             [](AllSpecimenParams& p) { TypeAllSlot(p.SheetParams.Width, "0,09"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.SheetParams.WLen, "0,5"); },
         }},
        {16,
         [](AllSpecimenParams& p) {
             // StrengthType 0 needs only the fields typed here; types 1 and 2 bring in the belt or
             // carcass fields, and type 5 is refused as own code 4, shared 70. The null second
             // edit still takes code 68.
             auto& b = p.BeltTension10Gost20_85Params;
             TypeAllSlot(b.Width, "50");
             TypeAllSlot(b.WLen, "100");
             b.StrengthType = 0;
             TypeAllSlot(b.Force, "10");
         },
         {
             [](AllSpecimenParams& p) { TypeAllSlot(p.BeltTension10Gost20_85Params.Width, "0,05"); },
             nullptr,
             [](AllSpecimenParams& p) { TypeAllSlot(p.BeltTension10Gost20_85Params.WLen, "0,5"); },
             [](AllSpecimenParams& p) { p.BeltTension10Gost20_85Params.StrengthType = 5; },
             [](AllSpecimenParams& p) {
                 // Own code 5: type 1 with a belt strength of 0.
                 p.BeltTension10Gost20_85Params.StrengthType = 1;
                 TypeAllSlot(p.BeltTension10Gost20_85Params.BeltStrength, "0");
             },
             [](AllSpecimenParams& p) {
                 // Own code 6: type 2 with a carcass strength of -1.
                 p.BeltTension10Gost20_85Params.StrengthType = 2;
                 TypeAllSlot(p.BeltTension10Gost20_85Params.CarcassStrength, "-1");
             },
             [](AllSpecimenParams& p) {
                 // Own code 7: a carcass strength of 1 passes, so the carcass count of 0 fails.
                 p.BeltTension10Gost20_85Params.StrengthType = 2;
                 TypeAllSlot(p.BeltTension10Gost20_85Params.CarcassStrength, "1");
                 TypeAllSlot(p.BeltTension10Gost20_85Params.NumOfCarcasses, "0");
             },
             [](AllSpecimenParams& p) { TypeAllSlot(p.BeltTension10Gost20_85Params.Force, ""); },
         }},
        {17,
         [](AllSpecimenParams& p) {
             // Lever, LeverMoment and CrackLen stay untyped and the block is still valid, so an
             // empty value passes; typed as 0,5, -1 and -0,1 they give own codes 3 to 5, shared 77
             // to 79.
             TypeAllSlot(p.NerithBendingParams.Height, "10");
             TypeAllSlot(p.NerithBendingParams.Width, "5");
         },
         {
             [](AllSpecimenParams& p) { TypeAllSlot(p.NerithBendingParams.Height, "0,09"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.NerithBendingParams.Width, "x"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.NerithBendingParams.Lever, "0,5"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.NerithBendingParams.LeverMoment, "-1"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.NerithBendingParams.CrackLen, "-0,1"); },
         }},
        {18,
         [](AllSpecimenParams& p) {
             // MassPerArea stays empty in the valid state, and typed as 0,9 it fails as own code
             // 4, shared 83. A thickness of 0,1 passes where 0,0005 fails.
             TypeAllSlot(p.Iso1924Params.Width, "15");
             TypeAllSlot(p.Iso1924Params.Thickness, "0,1");
             TypeAllSlot(p.Iso1924Params.WLen, "100");
         },
         {
             [](AllSpecimenParams& p) { TypeAllSlot(p.Iso1924Params.Width, "0,099"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.Iso1924Params.Thickness, "0,0005"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.Iso1924Params.WLen, "0,5"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.Iso1924Params.MassPerArea, "0,9"); },
         }},
        {19,
         [](AllSpecimenParams& p) {
             // Scheme 6 passes and -1 is refused as shared code 84; GetTestScheme later reads this
             // 6 back.
             p.MetalsCutOst1_90148Params.TestScheme = 6;
             TypeAllSlot(p.MetalsCutOst1_90148Params.Diameter, "10");
         },
         {
             [](AllSpecimenParams& p) { p.MetalsCutOst1_90148Params.TestScheme = -1; },
             [](AllSpecimenParams& p) { TypeAllSlot(p.MetalsCutOst1_90148Params.Diameter, "0,05"); },
         }},
        {20,
         [](AllSpecimenParams& p) {
             // ForceDist belongs to the valid state here, and a value of 0 gives own code 4,
             // shared 89.
             TypeAllSlot(p.PlasticMethod24prParams.Width, "10");
             TypeAllSlot(p.PlasticMethod24prParams.Thickness, "4");
             TypeAllSlot(p.PlasticMethod24prParams.Distance, "100");
             TypeAllSlot(p.PlasticMethod24prParams.ForceDist, "30");
         },
         {
             [](AllSpecimenParams& p) { TypeAllSlot(p.PlasticMethod24prParams.Width, ""); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.PlasticMethod24prParams.Thickness, "0,009"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.PlasticMethod24prParams.Distance, "0,9"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.PlasticMethod24prParams.ForceDist, "0"); },
         }},
        {21, [](AllSpecimenParams& p) { TypeAllSlot(p.ThicknessParams.Thickness, "2"); },
         {[](AllSpecimenParams& p) { TypeAllSlot(p.ThicknessParams.Thickness, "0,009"); }}},
        {22,
         [](AllSpecimenParams& p) {
             // Kind 22 takes codes 91 and 92.
             TypeAllSlot(p.WoodShearParams.Width, "20");
             TypeAllSlot(p.WoodShearParams.Len, "25");
         },
         {
             [](AllSpecimenParams& p) { TypeAllSlot(p.WoodShearParams.Width, "0,009"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.WoodShearParams.Len, ""); },
         }},
        {23,
         [](AllSpecimenParams& p) {
             // Thickness stays empty in the valid state, and typed as -0,01 it gives own code 3,
             // shared 95. A negative length of -10 gives own code 2.
             TypeAllSlot(p.En205Params.Width, "20");
             TypeAllSlot(p.En205Params.Len, "10");
         },
         {
             [](AllSpecimenParams& p) { TypeAllSlot(p.En205Params.Width, "0,009"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.En205Params.Len, "-10"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.En205Params.Thickness, "-0,01"); },
         }},
        {24,
         [](AllSpecimenParams& p) {
             // Kind 24: a linear density of 0,5 passes and 0,0009 fails, as shared code 96.
             TypeAllSlot(p.FiberTensionParams.LinDensity, "0,5");
             TypeAllSlot(p.FiberTensionParams.L0, "10");
         },
         {
             [](AllSpecimenParams& p) { TypeAllSlot(p.FiberTensionParams.LinDensity, "0,0009"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.FiberTensionParams.L0, "0,09"); },
         }},
        {25, [](AllSpecimenParams& p) { TypeAllSlot(p.DiameterParams.Diameter, "10"); },
         {[](AllSpecimenParams& p) { TypeAllSlot(p.DiameterParams.Diameter, "0,0009"); }}},
        {26,
         [](AllSpecimenParams& p) {
             // Kind 26 takes codes 99 and 100, for an empty width and a length of 0,0009.
             TypeAllSlot(p.WidthLengthParams.Width, "10");
             TypeAllSlot(p.WidthLengthParams.Length, "20");
         },
         {
             [](AllSpecimenParams& p) { TypeAllSlot(p.WidthLengthParams.Width, ""); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.WidthLengthParams.Length, "0,0009"); },
         }},
        {27,
         [](AllSpecimenParams& p) {
             // Fastener 0 passes with a nail diameter and length. Fastener 1 on its own, with no
             // other field changed, gives own code 4, shared 104.
             p.NailWithdrawalGost10637Params.Fastener = 0;
             TypeAllSlot(p.NailWithdrawalGost10637Params.NailDiameter, "2,5");
             TypeAllSlot(p.NailWithdrawalGost10637Params.NailLength, "40");
         },
         {
             [](AllSpecimenParams& p) { p.NailWithdrawalGost10637Params.Fastener = -1; },
             [](AllSpecimenParams& p) { TypeAllSlot(p.NailWithdrawalGost10637Params.NailDiameter, "0,0009"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.NailWithdrawalGost10637Params.NailLength, ""); },
             [](AllSpecimenParams& p) { p.NailWithdrawalGost10637Params.Fastener = 1; },
         }},
        {28,
         [](AllSpecimenParams& p) {
             // Kind 28 takes codes 105 to 107; a width of 0 is refused like an empty one.
             TypeAllSlot(p.LwhParams.Length, "100");
             TypeAllSlot(p.LwhParams.Width, "10");
             TypeAllSlot(p.LwhParams.Thickness, "4");
         },
         {
             [](AllSpecimenParams& p) { TypeAllSlot(p.LwhParams.Length, "0,0005"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.LwhParams.Width, ""); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.LwhParams.Thickness, "0"); },
         }},
        {29,
         [](AllSpecimenParams& p) {
             // NumOfLayers, NomThickness and K are untyped and the block still passes. Typed as
             // 3,5 layers, a nominal thickness of 0,0005 and a K of 1,01, they give own codes 4 to
             // 6, shared 111 to 113.
             TypeAllSlot(p.LaminatedWoodBendingParams.Width, "15");
             TypeAllSlot(p.LaminatedWoodBendingParams.Thickness, "10");
             TypeAllSlot(p.LaminatedWoodBendingParams.Distance, "240");
         },
         {
             [](AllSpecimenParams& p) { TypeAllSlot(p.LaminatedWoodBendingParams.Width, "0,0009"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.LaminatedWoodBendingParams.Thickness, ""); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.LaminatedWoodBendingParams.Distance, "0,99"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.LaminatedWoodBendingParams.NumOfLayers, "3,5"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.LaminatedWoodBendingParams.NomThickness, "0,0005"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.LaminatedWoodBendingParams.K, "1,01"); },
         }},
        {30,
         [](AllSpecimenParams& p) {
             // A layer count of -3, untyped in the valid state, gives own code 3, shared 116; a
             // width of 0 and a length of x give 114 and 115.
             TypeAllSlot(p.LaminatedWoodShearParams.Width, "20");
             TypeAllSlot(p.LaminatedWoodShearParams.Length, "25");
         },
         {
             [](AllSpecimenParams& p) { TypeAllSlot(p.LaminatedWoodShearParams.Width, "0"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.LaminatedWoodShearParams.Length, "x"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.LaminatedWoodShearParams.NumOfLayers, "-3"); },
         }},
        {31,
         [](AllSpecimenParams& p) {
             // Kind 31: a non-numeric width gives shared code 117 and an empty thickness gives
             // 118.
             TypeAllSlot(p.WtParams.Width, "10");
             TypeAllSlot(p.WtParams.Thickness, "2");
         },
         {
             [](AllSpecimenParams& p) { TypeAllSlot(p.WtParams.Width, "abc"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.WtParams.Thickness, ""); },
         }},
        {32,
         [](AllSpecimenParams& p) {
             // Kind 32 takes codes 119 and 120.
             TypeAllSlot(p.SpringsGost16118Params.Height, "50");
             TypeAllSlot(p.SpringsGost16118Params.WireDiameter, "2");
         },
         {
             [](AllSpecimenParams& p) { TypeAllSlot(p.SpringsGost16118Params.Height, "0,0009"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.SpringsGost16118Params.WireDiameter, ""); },
         }},
        {33,
         [](AllSpecimenParams& p) {
             // Kind 33 takes codes 121 and 122.
             TypeAllSlot(p.ShearResistanceGost32316_1Params.Width, "50");
             TypeAllSlot(p.ShearResistanceGost32316_1Params.GlueWidth, "10");
         },
         {
             [](AllSpecimenParams& p) { TypeAllSlot(p.ShearResistanceGost32316_1Params.Width, ""); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.ShearResistanceGost32316_1Params.GlueWidth, "0,0009"); },
         }},
        {34,
         [](AllSpecimenParams& p) {
             // Method 0 passes with only a diameter. Method 1 brings in Width, and leaving it
             // empty gives own code 3, shared 125.
             p.AdhesionToBaseGost26589Params.Method = 0;
             TypeAllSlot(p.AdhesionToBaseGost26589Params.Diameter, "50");
         },
         {
             [](AllSpecimenParams& p) { p.AdhesionToBaseGost26589Params.Method = -1; },
             [](AllSpecimenParams& p) { TypeAllSlot(p.AdhesionToBaseGost26589Params.Diameter, ""); },
             [](AllSpecimenParams& p) { p.AdhesionToBaseGost26589Params.Method = 1; },
             [](AllSpecimenParams& p) {
                 // Own code 4, shared 126: method 1 with a width of 50 next to the diameter of 50
                 // still fails.
                 p.AdhesionToBaseGost26589Params.Method = 1;
                 TypeAllSlot(p.AdhesionToBaseGost26589Params.Width, "50");
             },
         }},
        {35,
         [](AllSpecimenParams& p) {
             // Kind 35: a width of 0,001 passes and 0,0009 fails.
             TypeAllSlot(p.AdhesionAreaParams.Width, "0,001");
             TypeAllSlot(p.AdhesionAreaParams.Length, "50");
         },
         {
             [](AllSpecimenParams& p) { TypeAllSlot(p.AdhesionAreaParams.Width, "0,0009"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.AdhesionAreaParams.Length, ""); },
         }},
        {36,
         [](AllSpecimenParams& p) {
             // Kind 36 takes codes 129 and 130.
             TypeAllSlot(p.WlParams.Width, "10");
             TypeAllSlot(p.WlParams.Length, "50");
         },
         {
             [](AllSpecimenParams& p) { TypeAllSlot(p.WlParams.Width, ""); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.WlParams.Length, "0,0001"); },
         }},
        {37,
         [](AllSpecimenParams& p) {
             // Kind 37: a zero width, a zero thickness and a negative length each fail, as codes
             // 131 to 133.
             TypeAllSlot(p.WtlParams.Width, "10");
             TypeAllSlot(p.WtlParams.Thickness, "2");
             TypeAllSlot(p.WtlParams.Length, "50");
         },
         {
             [](AllSpecimenParams& p) { TypeAllSlot(p.WtlParams.Width, "0"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.WtlParams.Thickness, "0"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.WtlParams.Length, "-1"); },
         }},
        {38, [](AllSpecimenParams& p) { TypeAllSlot(p.LenParams.Length, "0,002"); },
         {[](AllSpecimenParams& p) { TypeAllSlot(p.LenParams.Length, "0,0009"); }}},
        {39,
         [](AllSpecimenParams& p) {
             // Dim 0 passes with these sizes. Dim 3 is refused as own code 1, shared 135, and an
             // empty height is own code 3, shared 137, the last code of the space.
             p.AdhesivesShearIso10123Params.Dim = 0;
             TypeAllSlot(p.AdhesivesShearIso10123Params.Diameter, "12,7");
             TypeAllSlot(p.AdhesivesShearIso10123Params.Height, "11,05");
         },
         {
             [](AllSpecimenParams& p) { p.AdhesivesShearIso10123Params.Dim = 3; },
             [](AllSpecimenParams& p) { TypeAllSlot(p.AdhesivesShearIso10123Params.Diameter, "0,0009"); },
             [](AllSpecimenParams& p) { TypeAllSlot(p.AdhesivesShearIso10123Params.Height, ""); },
         }},
    };
    return kinds;
}

// A snapshot with a valid common part and, for the test type of the kind, the given edits.
int CodeAfter(int kind, const Edit& valid, const Edit& change)
{
    // Typing 1 as the specimen and series number clears common codes 1 and 2, so any nonzero
    // result comes from the block; the temperature and production date stay empty, and the common
    // part accepts that.
    AllSpecimenParams p;
    p.Common.SpecimenNum.Text = "1";
    p.Common.SeriesNum.Text = "1";
    valid(p);
    // A null change leaves the valid state, which the first test expects to give 0.
    if (change)
        change(p);
    // Parse runs after all edits, so Validate sees the edited texts as values.
    p.Parse();
    return p.Validate(SpecimenTestTypeOfKind(kind));
}

}  // namespace

// expected runs through the shared space. The four common codes come first, so the first block
// code is 5, and every failure entry moves it on by one, a null one too. That gives 5 to 17 for
// kind 0 and 18 to 29 for kind 1.
TEST(SpecimenCodeSpace, EveryBlockCodeLandsOnItsPlaceInTheCommonSpace)
{
    std::set<int> seen;
    int expected = 5;
    for (const KindCodes& k : Kinds()) {
        // A kind without any test type would leave Validate with no block to check, so the test
        // stops here.
        ASSERT_GE(SpecimenTestTypeOfKind(k.kind), 0) << k.kind;
        EXPECT_EQ(CodeAfter(k.kind, k.valid, nullptr), 0) << "kind " << k.kind;
        for (std::size_t c = 0; c < k.failures.size(); ++c, ++expected) {
            // A null entry is skipped only after the loop header's ++expected has reserved its
            // number.
            if (!k.failures[c])
                continue;
            const int code = CodeAfter(k.kind, k.valid, k.failures[c]);
            EXPECT_EQ(code, expected) << "kind " << k.kind << " own code " << c + 1;
            // seen collects only the codes actually returned, so the check at the end finds any
            // code that no edit reaches.
            seen.insert(code);
        }
    }
    // The last block code is 137, so the counter ends one past it.
    EXPECT_EQ(expected, 138);

    // The common part's codes come first and stand before any block's.
    AllSpecimenParams p;
    const int tension = SpecimenTestTypeOfKind(0);
    // A fresh snapshot has an empty specimen number, so code 1 comes before anything else.
    EXPECT_EQ(p.Validate(tension), 1);
    seen.insert(1);
    p.Common.SpecimenNum.Text = "1";
    p.Parse();
    // With the specimen number set, the empty series number comes next, as code 2.
    EXPECT_EQ(p.Validate(tension), 2);
    seen.insert(2);
    p.Common.SeriesNum.Text = "1";
    p.Common.Temperature.Text = "abc";
    p.Parse();
    // With the series set, a non-numeric temperature gives code 3.
    EXPECT_EQ(p.Validate(tension), 3);
    seen.insert(3);
    p.Common.Temperature.Text = "23,5";
    // A temperature of 23,5 passes; 31 April is no date, so the production date gives code 4.
    p.Common.ProdDate.Text = "31.04.2018";
    p.Parse();
    EXPECT_EQ(p.Validate(tension), 4);
    seen.insert(4);

    // Every code 1..137 is reached but 68: the belt record never gives its code 2.
    for (int code = 1; code <= 137; ++code)
        EXPECT_EQ(seen.count(code), code == 68 ? 0u : 1u) << code;
}

TEST(SpecimenCodeSpace, OnlyTheTestTypesOwnBlockIsLookedAt)
{
    AllSpecimenParams p;
    p.Common.SpecimenNum.Text = "1";
    p.Common.SeriesNum.Text = "1";
    // Each valid edit writes only its own block, so all kinds can be valid in one snapshot without
    // undoing each other.
    for (const KindCodes& k : Kinds())
        k.valid(p);
    TypeAllSlot(p.PlasticTensionParams.L0, "0,5");  // kind 0 fails with its code 2 ...
    TypeAllSlot(p.LenParams.Length, "");            // ... and kind 38 with its code 1
    // Parse reports false for this snapshot, yet Validate still answers per test type below.
    EXPECT_FALSE(p.Parse());

    // Kind 0's own code 2 is shared code 5 + 1 = 6, and kind 38's own code 1 is 134.
    EXPECT_EQ(p.Validate(SpecimenTestTypeOfKind(0)), 6);
    EXPECT_EQ(p.Validate(SpecimenTestTypeOfKind(38)), 134);
    // Kind 1's block is untouched and gives 0, although two other blocks are broken.
    EXPECT_EQ(p.Validate(SpecimenTestTypeOfKind(1)), 0);
    // None of these ids leads to a block that fails, so the valid common part gives 0 for each.
    for (int id : {SpecimenTestTypeOfKind(11), -1, 115, 18})  // no specimen sizes, no test type, no kind
        EXPECT_EQ(p.Validate(id), 0) << id;

    TypeAllSlot(p.AdhesivesShearIso10123Params.Height, "0");
    p.Parse();
    // A height of 0 breaks kind 39's own code 3, the last number of the space, 137.
    EXPECT_EQ(p.Validate(SpecimenTestTypeOfKind(39)), 137);

    // An invalid specimen number outranks every block.
    p.Common.SpecimenNum.Text = "0";
    p.Parse();
    // A specimen number of 0 is refused like an empty one, ahead of the block's code 6.
    EXPECT_EQ(p.Validate(SpecimenTestTypeOfKind(0)), 1);
}

TEST(SpecimenCodeSpace, AResetSnapshotFailsOnTheSpecimenNumberForEveryTestType)
{
    AllSpecimenParams p;
    // After Reset the specimen number fails, and the common check runs for every id with or
    // without a kind, so each id from -1 to 115 returns 1.
    p.Reset();
    for (int id = -1; id <= 115; ++id)
        EXPECT_EQ(p.Validate(id), 1) << id;
}

TEST(AllSpecimenParams, AreaAndLengthComeFromTheKindsThatHaveThem)
{
    // Kinds whose block yields an area; for every other kind, -1 included, GetArea must return
    // false.
    const std::set<int> withArea = {0, 1, 2, 3, 4, 6, 9, 17, 18, 19, 20, 22, 23, 25, 26, 28, 29, 30, 31, 34, 35, 37, 39};
    // Kinds whose block yields an initial length, under the same rule for GetInitialLength.
    const std::set<int> withLength = {0, 1, 2, 10, 14, 15, 16, 18, 24, 28, 32, 36, 37, 38};
    AllSpecimenParams p;
    for (const KindCodes& k : Kinds())
        k.valid(p);
    p.Parse();
    for (int kind = -1; kind < 40; ++kind) {
        // Kind -1 is tested through id -1, which maps to no kind.
        const int id = kind < 0 ? -1 : SpecimenTestTypeOfKind(kind);
        long double area = -7, length = -7;
        EXPECT_EQ(p.GetArea(area, id), withArea.count(kind) == 1) << "kind " << kind;
        // A false return must leave the output untouched, which the -7 sentinel shows.
        EXPECT_EQ(area == -7, withArea.count(kind) == 0) << "kind " << kind;
        EXPECT_EQ(p.GetInitialLength(length, id), withLength.count(kind) == 1) << "kind " << kind;
        EXPECT_EQ(length == -7, withLength.count(kind) == 0) << "kind " << kind;
    }

    long double area = 0;
    ASSERT_TRUE(p.GetArea(area, SpecimenTestTypeOfKind(2)));  // the equivalent area, not b × h
    // From kind 2's valid edit, with width 10, thickness 4 and distance 80: 2 · 10 · 4² / (3 · 80)
    // ≈ 1,333 rather than 10 · 4 = 40.
    EXPECT_EQ(area, 10 * 2 * 4 * 4 * (1.0L / 3) / 80);
    ASSERT_TRUE(p.GetArea(area, 6));
    EXPECT_EQ(area, 40.0L);
    ASSERT_TRUE(p.GetArea(area, 59));  // the cut block of the sawn-timber tension: one plane
    // PlasticCutParams holds width 10 and thickness 2 from its valid edit, and 10 × 2 = 20.
    EXPECT_EQ(area, 20.0L);
}

TEST(AllSpecimenParams, OnlyBendingShearBearingAndMetalCutHaveATestScheme)
{
    AllSpecimenParams p;
    // No Parse is needed here: the schemes are plain integers set by the valid edits, not texts.
    for (const KindCodes& k : Kinds())
        k.valid(p);
    for (int kind = -1; kind < 40; ++kind) {
        const int id = kind < 0 ? -1 : SpecimenTestTypeOfKind(kind);
        int expected = -1;
        // The expected schemes are the ones the valid edits set, 0, 2, 4 and 6; every other kind,
        // and id -1, reports -1.
        switch (kind) {
        case 2: expected = 0; break;
        case 5: expected = 2; break;
        case 7: expected = 4; break;
        case 19: expected = 6; break;
        default: break;
        }
        EXPECT_EQ(p.GetTestScheme(id), expected) << "kind " << kind;
    }
    EXPECT_EQ(p.PlasticTensionParams.SpecimenShape, 0);  // a shape is no scheme
}

TEST(AllSpecimenParams, FormatRebuildsTheTextsOfEveryBlockFromTheirValues)
{
    AllSpecimenParams p;
    for (const KindCodes& k : Kinds())
        k.valid(p);
    p.Common.SpecimenNum.Text = "007";
    // Parse turns 007 into the number 7 and fixes the values that Format writes back.
    p.Parse();
    // Format does not read texts changed after Parse, so anything comes back as the parsed 10.
    TypeAllSlot(p.WidthParams.Width, "anything");
    TypeAllSlot(p.LenParams.Length, "0.0020");
    p.Format();
    EXPECT_EQ(p.Common.SpecimenNum.Text, "7");
    EXPECT_EQ(p.WidthParams.Width.Text, "10");
    // The parsed 0,002 is written with a decimal comma and no trailing zeros, whatever the text
    // said.
    EXPECT_EQ(p.LenParams.Length.Text, "0,002");
    // A block that no requested test type points to is rebuilt too.
    EXPECT_EQ(p.PlasticShearParams.A.Width.Text, "10");
    // A field that was never typed keeps an empty text.
    EXPECT_EQ(p.AdhesionToBaseGost26589Params.Width.Text, "");
}
