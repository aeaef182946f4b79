#pragma once

// What the compression and the tension spring tests share of their plain parameter block: the
// loading stages, the holds and the preload targets. Forces are in the unit of their unit member
// until ConvertUnits turns them into newtons; lengths in mm, times in whole seconds.
struct SpringsGost16118TestParamsBase {
    float PreloadForce = 0;
    int PreloadForceUnit = -1;
    float PreloadStrain = 0;
    float PreloadHeight = 0;
    int PreloadHoldTime = 0;
    int SpringLoad = 0;   // 0 force, 1 deformation, 2 height
    int NumOfStages = 1;
    int StageHoldTime = 0;
    float Force1 = 0;
    float Force2 = 0;
    float Force3 = 0;
    float Force4 = 0;
    float Force5 = 0;
    int ForceUnit = -1;
    float Strain1 = 0;
    float Strain2 = 0;
    float Strain3 = 0;
    float Strain4 = 0;
    float Strain5 = 0;
    float Height1 = 0;
    float Height2 = 0;
    float Height3 = 0;
    float Height4 = 0;
    float Height5 = 0;
    float ForceDev = 2;        // percent of a held force
    float ForceHoldSpeed = 0;  // mm/min
    int SpringHeightMeas = 1;  // 0 grip distance, 1 entered with the specimen
    // Filled by the work thread at the start command.
    long double WorkSpeed = 0;
    int Direction = 0;
    float StartForce = 0;
    // The height entered with the specimen, 0 when none.
    float SpringHeight = 0;

    // Both forces into newtons; a unit outside the list turns its forces into 0.
    void ConvertUnits();
    // Stage n = 1..5; 0 for any other n.
    float GetForce(int n) const;
    float GetStrain(int n) const;
    float GetHeight(int n) const;
    void SetSpringHeight(float height) { SpringHeight = height; }

    static constexpr int MaxStages = 5;
};
