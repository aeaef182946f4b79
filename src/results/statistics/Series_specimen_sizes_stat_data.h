#pragma once
#include <array>

#include "foundation/Str_param_slot.h"
#include "results/statistics/Base_stat_data.h"

class AllSpecimenParams;

// Two measured sizes of the specimens of one specimen-parameter kind as values 0 and 1 of a
// series: a test of another kind, or whose size is not valid, has no value.
class SpecimenSizesStatData : public BaseStatData {
public:
    using Sizes = std::array<const ExtendedParam*, 2> (*)(const AllSpecimenParams& specimen);

    SpecimenSizesStatData(TestResultList* list, int valueIndex, int specimenKind, Sizes sizes)
        : BaseStatData(list, valueIndex), specimenKind_(specimenKind), sizes_(sizes)
    {
    }
    bool GetValue(const TestResult_2& test, float& value, int valueIndex) const override;

private:
    int specimenKind_;
    Sizes sizes_;
};

// Width (0) and thickness (1) of specimens described by width and thickness (kind 31).
class WtSpecimenParamsStatData : public SpecimenSizesStatData {
public:
    WtSpecimenParamsStatData(TestResultList* list, int valueIndex);
};

// Width (0) and length (1) of laminated-wood shear specimens (kind 30).
class LaminatedWoodShearSpecimenParamsStatData : public SpecimenSizesStatData {
public:
    LaminatedWoodShearSpecimenParamsStatData(TestResultList* list, int valueIndex);
};
