/*
 * Computes delamination results from the points of a test. Each point updates the maximum force
 * and a running float sum of the forces. Calculate turns these into the mean and per-width values,
 * and LoadResult rebuilds them from an attached curve or from the stored record. Init and
 * LoadResult both empty the accumulator, so a test's mean counts only its own points.
 */
#include "kinds/materials/Delamination_gost_r53226_calc.h"

#include <cmath>

#include "kinds/Calc_values.h"
#include "kinds/Size_values.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/records/Max_force_point.h"
#include "results/test_specimens/All_specimen_params.h"

void DelaminationGostR53226Calc::Init(const AllSpecimenParams* specimen, const StartTestConfig* config)
{
    result.Reset();
    specimenParams = specimen;
    startConfig = config;
    forces = ValueAccumulator();
}

void DelaminationGostR53226Calc::AddPoint(const TestPoint_2& point)
{
    TrackMaxForcePoint(result, point);
    forces.Add(point.Force);
}

void DelaminationGostR53226Calc::Calculate()
{
    if (specimenParams == nullptr || startConfig == nullptr)
        return;
    long double w = 0;
    const bool width = TakeSize(specimenParams->WidthParams.Width, w);
    // Kept for the file's layout; never shown, so its flag stays off.
    if (result.MaxForcePoint.Valid && width) {
        const float perWidth = static_cast<float>(result.MaxForcePoint.Point.Force / w);
        if (std::isfinite(perWidth))
            result.MaxForcePerWidth.Value = perWidth;
    }
    // When no points were fed, as after LoadResult without a curve, the stored means stay as they
    // were and are not recalculated with the current width.
    if (forces.IsEmpty())
        return;
    // Example: forces of 10, 20 and 30 give a mean of 20, and a width of 5 then gives a mean per
    // width of 4.
    result.MeanForce.SetIfFinite(forces.Mean());
    if (result.MeanForce.Valid && width)
        SetQuotient(result.MeanForcePerWidth, result.MeanForce.Value, w);
}

void DelaminationGostR53226Calc::LoadResult(const DelaminationGostR53226Result& stored)
{
    result.Reset();
    forces = ValueAccumulator();
    if (curve != nullptr) {
        for (const TestPoint_2& p : curve->GetPoints()) {
            // A point on the break tick still counts; only later points are dropped.
            if (BreakPointSet && p.Tick > BreakPoint.Tick)
                break;
            AddPoint(p);
        }
    } else {
        result.MaxForcePoint = stored.MaxForcePoint;
        result.MeanForce = stored.MeanForce;
        result.MeanForcePerWidth = stored.MeanForcePerWidth;
    }
    Calculate();
}
