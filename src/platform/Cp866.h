#pragma once
#include <string>

// DOS (CP866) bytes to Windows-1251 bytes by a fixed table. Letters, "Ёё", "№", "°" and the
// no-break space keep their meaning; box-drawing and other signs without a 1251 form become '?'.
std::string Cp866ToCp1251(const std::string& cp866);
