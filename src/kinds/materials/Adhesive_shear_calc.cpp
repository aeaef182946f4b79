/*
 * Supplies the shear calculation template with its area from the specimen's adhesive shear block.
 */
#include "kinds/materials/Adhesive_shear_calc.h"

#include "results/test_specimens/All_specimen_params.h"

bool AdhesiveShearArea(const AllSpecimenParams& specimen, long double& area)
{
    return specimen.AdhesiveShearParams.GetArea(area);
}
