#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Nail_withdrawal_gost10637_result.h"

class AllSpecimenParams;
class CalcParams;
class TestData;
struct StartTestConfig;

// Calculation of nail and screw withdrawal from particle boards (kind 35): the maximum while the
// test runs and the withdrawal resistance of the fastener in use, Fmax / (π d l) for a nail and
// Fmax / l for a screw. Everything given is borrowed.
class NailWithdrawalGost10637Calc : public KindCalcStandIn<NailWithdrawalGost10637Result> {
public:
    // Needs the maximum and finite sizes above 0 of the fastener in use.
    void Calculate();
    // The maximum searched again on an attached curve (up to the break point), else the stored
    // one; then Calculate.
    void LoadResult(const NailWithdrawalGost10637Result& stored);
};
