/*
 * Supplies the tension calculation template with its bonded area from the specimen's adhesive
 * tension block.
 */
#include "kinds/materials/Adhesive_tension_calc.h"

#include "results/test_specimens/All_specimen_params.h"

bool AdhesiveTensionArea(const AllSpecimenParams& specimen, long double& area)
{
    return specimen.AdhesiveTensionParams.GetArea(area);
}
