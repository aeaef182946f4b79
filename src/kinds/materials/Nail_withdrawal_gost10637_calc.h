#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Nail_withdrawal_gost10637_result.h"

// Calculation of nail and screw withdrawal.
class NailWithdrawalGost10637Calc : public KindCalcStandIn<NailWithdrawalGost10637Result> {};
