#pragma once
#include "link/Unit_status_words.h"

// The first words of the live status block of unit type 4.
class CorvelShdTestPoint0 : public UnitStatusWords<3> {};
