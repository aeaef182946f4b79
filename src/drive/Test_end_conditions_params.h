#pragma once

class TestEndConditionsStrParams;

// The end conditions of a test as plain values: what travels to the work thread.
struct TestEndConditionsParams {
    bool fTestEndAtForce = false;
    long double TestEndForce = 0;      // N
    bool fTestEndAtElong = false;
    long double TestEndElong = 0;      // mm
    bool fTestEndAtStrain = false;
    long double TestEndStrain = 0;     // mm
    bool fTestEndAtTime = false;
    int TestEndTime = 0;               // s
    int DynRecessF = 101;              // %, above 100 off
    int DynRecessFTime = 100;          // ms
    int RecessFromMaxF = 101;          // %, above 100 off
    int RecessFromMaxFTime = 500;      // ms

    void Assign(const TestEndConditionsStrParams& source);
};
