#pragma once
#include <string>

// The shortest text (decimal comma) that reads back as the same 32-bit float: a value stored in a
// file as f32 comes back as the text the operator typed (12,3456 stays 12,3456), not rounded to a
// display precision. Infinities and NaN give the converter's texts for them.
std::string ShortestFloat32Text(long double value);
