#pragma once
#include "foundation/Polynom.h"

#include <initializer_list>

// A polynomial over the argument range [a, b] with these coefficients, c1 first.
inline CPolynom PolynomOf(long double a, long double b, std::initializer_list<long double> coefficients)
{
    CPolynom p;
    p.a = a;
    p.b = b;
    p.Coefficients.SetSize(static_cast<int>(coefficients.size()), 1);
    int row = 1;
    for (long double c : coefficients)
        p.Coefficients.Set(row++, 1, c);
    return p;
}
