#pragma once
#include "link/Unit_status_words.h"

// The first words of the live status block of unit type 3.
class DastinSpTestPoint0 : public UnitStatusWords<2> {};
