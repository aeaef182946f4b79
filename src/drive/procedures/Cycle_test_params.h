/*
 * Plain record of the cyclic settings, filled by Assign; CycleTest::Start reads the limit values
 * but not their validity flags.
 */
#pragma once

class CycleTestStrParams;

// The parsed cyclic test settings that travel to the work thread.
struct CycleTestParams {
    bool fCycle = false;
    // -1 means no quantity is chosen, and CycleTest::Step then never acts.
    int CycleQuantity = -1;
    int NumCycles = 1;
    bool ForceMinValid = false;
    long double ForceMin = 0;
    bool ForceMaxValid = false;
    long double ForceMax = 0;
    bool ElongMinValid = false;
    long double ElongMin = 0;
    bool ElongMaxValid = false;
    long double ElongMax = 0;
    bool StrainMinValid = false;
    long double StrainMin = 0;
    bool StrainMaxValid = false;
    long double StrainMax = 0;

    void Assign(const CycleTestStrParams& source);
};
