/*
 * Checks the getters of the specimen and calculation parameter bases, taking AllSpecimenBlocks and
 * AllCalcBlocks from support headers. A bare base must return null from every getter. A subclass
 * overriding only the width getter must be reached through both getter forms, and only on rows
 * whose model index is 26.
 */
#include "results/calc_params/Calc_params_base.h"
#include "results/test_specimens/Test_specimen_params_base.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/User_test_type_list.h"
#include "results/test_specimens/Width_specimen_str_params.h"
#include "support/Calc_getters.h"
#include "support/Kind_getters_of_specimen.h"

TEST(ParamsBase, TheBareInterfacesHoldNothing)
{
    UserTestTypeList list;
    list.BuildBuiltInTypes();
    SpecimenParamsBase specimen;
    for (const void* block : AllSpecimenBlocks(specimen, &list))
        EXPECT_EQ(block, nullptr);
    CalcParamsBase calc;
    for (const void* block : AllCalcBlocks(calc, &list))
        EXPECT_EQ(block, nullptr);
}

namespace {

// Holds a width block for one model index and tells when it is destroyed.
class WidthOnly : public SpecimenParamsBase {
public:
    explicit WidthOnly(bool& destroyed) : destroyed_(destroyed) {}
    ~WidthOnly() override { destroyed_ = true; }

    using SpecimenParamsBase::GetWidthParams;
    WidthSpecimenStrParams* GetWidthParams(UserTestTypeList* list) override
    {
        return list && list->CurrentModelIndex() == 26 ? &width_ : nullptr;
    }

private:
    bool& destroyed_;
    WidthSpecimenStrParams width_;
};

}  // namespace

TEST(ParamsBase, TheReadOnlyGetterReachesTheImplementersBlock)
{
    UserTestTypeList list;
    list.BuildBuiltInTypes();
    list.AddDefaultTypes();
    ASSERT_GT(list.Count(), 0);

    bool destroyed = false;
    {
        // Deleted through the base pointer when the scope closes, which sets the flag checked
        // last.
        std::unique_ptr<SpecimenParamsBase> params = std::make_unique<WidthOnly>(destroyed);
        const SpecimenParamsBase& readOnly = *params;

        list.CurrIndex = -1;
        EXPECT_EQ(readOnly.GetWidthParams(&list), nullptr);
        EXPECT_EQ(params->GetWidthParams(&list), nullptr);

        bool sawHolder = false;
        for (int i = 0; i < list.Count(); ++i) {
            list.CurrIndex = i;
            const bool holds = list.CurrentModelIndex() == 26;
            sawHolder = sawHolder || holds;
            WidthSpecimenStrParams* block = params->GetWidthParams(&list);
            EXPECT_EQ(block != nullptr, holds) << i;
            EXPECT_EQ(readOnly.GetWidthParams(&list), block) << i;
            if (block) {
                block->Width.Text = "12";
                EXPECT_EQ(readOnly.GetWidthParams(&list)->Width.Text, "12");
            }
            int answering = 0;
            for (const void* b : AllSpecimenBlocks(*params, &list))
                answering += b != nullptr;
            // On a holding row, exactly the const and non-const width getters answer.
            EXPECT_EQ(answering, holds ? 2 : 0) << i;
        }
        EXPECT_TRUE(sawHolder);
        EXPECT_FALSE(destroyed);
    }
    EXPECT_TRUE(destroyed);
}
