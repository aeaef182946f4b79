#pragma once
#include <string>

#include "link/Nerith_bending_calc_val_params.h"
#include "link/Test_point_calc_val_params.h"
#include "foundation/Msg_box.h"

class TestData;
class TestPointRound;
struct StartTestConfig;

// Writes the recorded points of a test as tab-separated Windows-1251 text: three title rows
// (names, symbols, units), then one row per point with time, force, displacement, deformation when
// it was measured, and the derived values (stress, relative deformation, elongation, relative
// elongation; stress and stress intensity for the cracked-beam bending test). The owner fills every
// member before the call; the pointers are not owned.
class ExportTestData {
public:
    // True when the file was created and every row reached it. Failures are shown when an owner is set.
    bool ExportToTxt(const std::string& fileName);

    const TestData* Data = nullptr;
    const StartTestConfig* Config = nullptr;
    const TestPointRound* Rounding = nullptr;
    TestPointCalcValParams CalcValParams;
    // The stress column of the cracked-beam set is always in МПа, whatever unit these name.
    NerithBendingCalcValParams KqParams;
    MsgBoxOwner Owner;
};
