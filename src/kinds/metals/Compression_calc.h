#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Compression_result.h"

// Calculation of compression.
class CompressionCalc : public KindCalcStandIn<CompressionResult> {};
