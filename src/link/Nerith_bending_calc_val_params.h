#pragma once

// The cracked-beam bending set-up: moment arm, additional moment and the specimen's crack and
// section (mm), and the unit in which the stress is given.
struct NerithBendingCalcValParams {
    bool MomentArmValid = false;
    long double MomentArm = 0;  // bending moment per unit of force, mm
    bool AddMomentValid = false;
    long double AddMoment = 0;  // N·mm
    bool CrackLengthValid = false;
    long double CrackLength = 0;
    bool DepthValid = false;
    long double Depth = 0;
    bool ThicknessValid = false;
    long double Thickness = 0;
    int StrengthUnit = 2;

    void Reset() { *this = NerithBendingCalcValParams(); }
};
