#pragma once
#include <string>

// Order of the names in the program's named lists (sensors, tables, bindings, speed ranges, presets):
// byte-wise over their Windows-1251 form, as the lists were always ordered, so stored active indexes
// keep selecting the same entries.
// Names whose 1251 forms coincide (characters without a 1251 form) fall back to UTF-8 order.
bool NameLess(const std::string& a, const std::string& b);
