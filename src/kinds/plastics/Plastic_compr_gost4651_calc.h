#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Plastic_compr_gost4651_result.h"

struct TestPoint_4;

// Calculation of compression of plastics by GOST 4651: keeps the maximum force while a test runs
// and, at its end or on a recalculation, evaluates the recorded curve: the elastic line (searched
// or over the operator's window), Z, the deformations by the chosen method, the offset yield, the
// point at a set deformation and the modulus (the line's or the GOST 9550 chord's).
class PlasticComprGost4651Calc : public KindCalcStandIn<PlasticComprGost4651Result> {
public:
    // The settings of the test's snapshot into the record.
    void PrepareParams();
    void Calculate();
    // A recalculation: the maximum (searched again on an attached curve), the elastic window, the
    // operator's yield points and the settings from the stored record, then Calculate. Without a
    // curve the stored line, zero, yield and chord points are kept and the values rest on them.
    void LoadResult(const PlasticComprGost4651Result& stored);
    void RescanCurve();

    int GetSpecimenParamsKind() const;
    int GetCalcParamsKind() const;
    bool GetArea(long double& a0) const;
    bool GetInitialLength(long double& h0) const;
    bool GetWidth(long double& b) const;
    int GetElongDet() const;

private:
    struct Inputs;
    void FindCurveValues(const Inputs& in);
    // The deformation of a point by the method; false when it has none.
    bool Deformation(const Inputs& in, const TestPoint_2& p, float& out) const;
    void PointValues(const Inputs& in, const TestPoint_2& p, OptionalValue& deform, OptionalValue& relDeform) const;

    bool zeroKnown_ = false;
    float zero_ = 0;
};
