/*
 * Checks the getters of the specimen and calculation parameter bases. With no override, each
 * listed getter of either base must return null. A subclass that overrides one getter must be
 * reachable through both its const and non-const forms. AllSpecimenBlocks collects both forms of
 * every specimen getter into one pointer vector, so a test can count how many return a block. The
 * second test sets CurrIndex on a list of built-in and default types before each call, because the
 * override decides by the list's current model index.
 */
#include "results/Calc_params_base.h"
#include "results/Test_specimen_params_base.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/User_test_type_list.h"
#include "results/Width_specimen_str_params.h"
#include "support/All_calc_blocks.h"

namespace {

// Every getter of both forms, in kind order.
std::vector<const void*> AllSpecimenBlocks(SpecimenParamsBase& p, UserTestTypeList* list)
{
    // Calling through a const reference selects the const overloads, so each kind adds two entries
    // to the vector: the const form first, then the non-const form. The second test therefore
    // expects exactly two non-null entries on a row where the one override answers.
    const SpecimenParamsBase& c = p;
    return {
        c.GetPlasticTensionParams(list), p.GetPlasticTensionParams(list),
        c.GetPlasticCompressionParams(list), p.GetPlasticCompressionParams(list),
        c.GetPlasticBendingParams(list), p.GetPlasticBendingParams(list),
        c.GetAdhesiveShearParams(list), p.GetAdhesiveShearParams(list),
        c.GetAdhesiveTensionParams(list), p.GetAdhesiveTensionParams(list),
        c.GetPlasticShearParams(list), p.GetPlasticShearParams(list),
        c.GetPlasticCutParams(list), p.GetPlasticCutParams(list),
        c.GetPlasticBearingParams(list), p.GetPlasticBearingParams(list),
        c.GetAxialShearGost30732Params(list), p.GetAxialShearGost30732Params(list),
        c.GetBendingParams(list), p.GetBendingParams(list),
        c.GetTensionGostR53226Params(list), p.GetTensionGostR53226Params(list),
        c.GetNoSpecimenParams(list), p.GetNoSpecimenParams(list),
        c.GetWidthParams(list), p.GetWidthParams(list),
        c.GetNumOfFibersParams(list), p.GetNumOfFibersParams(list),
        c.GetWLenParams(list), p.GetWLenParams(list),
        c.GetSheetParams(list), p.GetSheetParams(list),
        c.GetBeltTension10Gost20_85Params(list), p.GetBeltTension10Gost20_85Params(list),
        c.GetNerithBendingParams(list), p.GetNerithBendingParams(list),
        c.GetIso1924Params(list), p.GetIso1924Params(list),
        c.GetMetalsCutOst1_90148Params(list), p.GetMetalsCutOst1_90148Params(list),
        c.GetPlasticMethod24prParams(list), p.GetPlasticMethod24prParams(list),
        c.GetThicknessParams(list), p.GetThicknessParams(list),
        c.GetWoodShearParams(list), p.GetWoodShearParams(list),
        c.GetEn205Params(list), p.GetEn205Params(list),
        c.GetFiberTensionParams(list), p.GetFiberTensionParams(list),
        c.GetDiameterParams(list), p.GetDiameterParams(list),
        c.GetWidthLengthParams(list), p.GetWidthLengthParams(list),
        c.GetNailWithdrawalGost10637Params(list), p.GetNailWithdrawalGost10637Params(list),
        c.GetLwhParams(list), p.GetLwhParams(list),
        c.GetLaminatedWoodBendingParams(list), p.GetLaminatedWoodBendingParams(list),
        c.GetLaminatedWoodShearParams(list), p.GetLaminatedWoodShearParams(list),
        c.GetWtParams(list), p.GetWtParams(list),
        c.GetSpringsGost16118Params(list), p.GetSpringsGost16118Params(list),
        c.GetShearResistanceGost32316_1Params(list), p.GetShearResistanceGost32316_1Params(list),
        c.GetAdhesionToBaseGost26589Params(list), p.GetAdhesionToBaseGost26589Params(list),
        c.GetAdhesionAreaParams(list), p.GetAdhesionAreaParams(list),
        c.GetWlParams(list), p.GetWlParams(list),
        c.GetWtlParams(list), p.GetWtlParams(list),
        c.GetLenParams(list), p.GetLenParams(list),
        c.GetAdhesivesShearIso10123Params(list), p.GetAdhesivesShearIso10123Params(list),
    };
}

}  // namespace
// Only the built-in types are built here: a base with no override must return null whatever the
// list holds.
TEST(ParamsBase, TheBareInterfacesHoldNothing)
{
    UserTestTypeList list;
    list.BuildBuiltInTypes();
    SpecimenParamsBase specimen;
    for (const void* block : AllSpecimenBlocks(specimen, &list))
        EXPECT_EQ(block, nullptr);
    // AllCalcBlocks plays the same role for the calculation base as AllSpecimenBlocks does for the
    // specimen base.
    CalcParamsBase calc;
    for (const void* block : AllCalcBlocks(calc, &list))
        EXPECT_EQ(block, nullptr);
}

namespace {

// Holds a width block for one model index and tells when it is destroyed.
class WidthOnly : public SpecimenParamsBase {
public:
    // Keeps a reference to the caller's flag, so that flag must outlive the object. The destructor
    // sets it, which lets the test see that deleting through the base pointer runs this override.
    explicit WidthOnly(bool& destroyed) : destroyed_(destroyed) {}
    ~WidthOnly() override { destroyed_ = true; }

    using SpecimenParamsBase::GetWidthParams;
    WidthSpecimenStrParams* GetWidthParams(UserTestTypeList* list) override
    {
        // Returns the object's own block only while the list's current row maps to model index 26.
        // A null list or any other index yields null, matching the bare base.
        return list && list->CurrentModelIndex() == 26 ? &width_ : nullptr;
    }

private:
    bool& destroyed_;
    // A member of the object, so every call on a holding row returns the same address for as long
    // as the object lives.
    WidthSpecimenStrParams width_;
};

}  // namespace

TEST(ParamsBase, TheReadOnlyGetterReachesTheImplementersBlock)
{
    UserTestTypeList list;
    list.BuildBuiltInTypes();
    // Default types are added so the loop also covers them. The assert stops the test before an
    // empty list could let the loop pass without checking anything.
    list.AddDefaultTypes();
    ASSERT_GT(list.Count(), 0);

    bool destroyed = false;
    {
        // Owned through the base pointer, so leaving the inner scope destroys it through the
        // virtual destructor, which the final check observes.
        std::unique_ptr<SpecimenParamsBase> params = std::make_unique<WidthOnly>(destroyed);
        const SpecimenParamsBase& readOnly = *params;

        // Index -1 selects no row, so both getter forms must return null.
        list.CurrIndex = -1;
        EXPECT_EQ(readOnly.GetWidthParams(&list), nullptr);
        EXPECT_EQ(params->GetWidthParams(&list), nullptr);

        bool sawHolder = false;
        for (int i = 0; i < list.Count(); ++i) {
            list.CurrIndex = i;
            // Recomputes the override's condition so each row has its own expectation. sawHolder
            // later proves that at least one row reached index 26; without it, the loop could
            // exercise only the null path.
            const bool holds = list.CurrentModelIndex() == 26;
            sawHolder = sawHolder || holds;
            WidthSpecimenStrParams* block = params->GetWidthParams(&list);
            EXPECT_EQ(block != nullptr, holds) << i;
            // The const form must return the same address, not a separate block. Writing through
            // block and reading back through the const form confirms this.
            EXPECT_EQ(readOnly.GetWidthParams(&list), block) << i;
            if (block) {
                block->Width.Text = "12";
                EXPECT_EQ(readOnly.GetWidthParams(&list)->Width.Text, "12");
            }
            int answering = 0;
            for (const void* b : AllSpecimenBlocks(*params, &list))
                answering += b != nullptr;
            // On a holding row only the two width forms may answer; on any other row none may. A
            // second getter answering breaks the count.
            EXPECT_EQ(answering, holds ? 2 : 0) << i;
        }
        EXPECT_TRUE(sawHolder);
        EXPECT_FALSE(destroyed);
    }
    // The unique_ptr destroyed the object when the scope closed, so the flag has now turned true.
    EXPECT_TRUE(destroyed);
}
