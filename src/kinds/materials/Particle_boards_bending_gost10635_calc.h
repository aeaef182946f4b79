#pragma once
#include "kinds/Kind_calc_stand_in.h"
#include "results/records/Particle_boards_bending_gost10635_result.h"

// Calculation of bending of particle boards.
class ParticleBoardsBendingGost10635Calc : public KindCalcStandIn<ParticleBoardsBendingGost10635Result> {};
