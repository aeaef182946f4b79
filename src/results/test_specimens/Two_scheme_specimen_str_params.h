#pragma once
#include <cstdint>

#include "foundation/Const.h"

// A specimen tested by one of two loading schemes, each with a variant record of its own sizes:
// the scheme (-1 none) and both variants, of which the scheme chooses the one that is validated
// and used. Not remembered in the INI file.
template <class VariantA, class VariantB, int TestTypeId, int SchemeA, int SchemeB>
class TwoSchemeSpecimenStrParams {
public:
    // Scheme none, both variants reset.
    void Reset()
    {
        TestScheme = -1;
        A.Reset();
        B.Reset();
    }
    // Both variants (all of their slots); true only when all parsed.
    bool Parse()
    {
        const bool a = A.Parse();
        return B.Parse() && a;
    }
    void Format()
    {
        A.Format();
        B.Format();
    }
    // 0, 1 a scheme the test type does not know, 2..3 the first variant's codes 1..2, 4..5 the
    // second variant's codes 1..2.
    int Validate() const
    {
        if (!IsTestSchemeValid(TestTypeId, TestScheme))
            return 1;
        int code = 0;
        int offset = 0;
        if (TestScheme == SchemeA) {
            code = A.Validate();
            offset = 1;
        } else if (TestScheme == SchemeB) {
            code = B.Validate();
            offset = 3;
        }
        return code == 0 ? 0 : code + offset;
    }

    int32_t TestScheme = -1;
    VariantA A;
    VariantB B;
};
