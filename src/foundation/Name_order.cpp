/*
 * Orders names by their Windows-1251 bytes, with UTF-8 bytes breaking ties.
 */
#include "foundation/Name_order.h"

#include "platform/Cp1251.h"

bool NameLess(const std::string& a, const std::string& b)
{
    const int c = Utf8ToCp1251(a).compare(Utf8ToCp1251(b));
    return c != 0 ? c < 0 : a < b;
}
