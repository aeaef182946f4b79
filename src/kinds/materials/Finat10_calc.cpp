/*
 * Finds the FINAT 10 release force per width by dividing the force at the result's maximum force
 * point by the strip width. The width is read only when the test type maps to calculation kind 21
 * and specimen kind 12. LoadResult restores the maximum point before calling Calculate, so
 * specimenParams and startConfig must already be set.
 */
#include "kinds/materials/Finat10_calc.h"

#include "foundation/Const.h"
#include "kinds/Calc_values.h"
#include "kinds/Max_point_rescan.h"
#include "kinds/Size_values.h"
#include "measure/Start_test_config.h"
#include "results/test_specimens/All_specimen_params.h"

int Finat10Calc::GetSpecimenParamsKind() const
{
    if (startConfig == nullptr)
        return -1;
    const int type = startConfig->TestTypeId;
    // Both lookups use the same test type id, and the specimen kind is used only when the type
    // belongs to this calculation kind.
    return TestTypeToCalcKind(type) == 21 ? TestTypeToSpecimenParamsKind(type) : -1;
}

bool Finat10Calc::GetWidth(long double& b) const
{
    return specimenParams != nullptr && GetSpecimenParamsKind() == 12 && TakeSize(specimenParams->WidthParams.Width, b);
}

void Finat10Calc::Calculate()
{
    if (specimenParams == nullptr || startConfig == nullptr)
        return;
    long double b = 0;
    if (result.MaxForcePoint.Valid && GetWidth(b))
        SetQuotient(result.ReleaseForcePerWidth, result.MaxForcePoint.Point.Force, b);
}

void Finat10Calc::LoadResult(const Finat10Result& stored)
{
    RestoreMaxForcePoint(result, stored, curve, *this);
    Calculate();
}
