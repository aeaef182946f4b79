#pragma once

// The parsed shock-absorber compression settings that travel to the work thread; the work thread
// adds the working speed and the loading direction when recording begins.
struct ComprGost17053_1TestParams {
    long double MaxForce = 0;  // N
    int PreloadNum = 2;
    int PreloadInterval = 10;   // s
    int AfterPreloadTime = 60;  // s
    long double WorkSpeed = 0;  // mm/min
    int Direction = 0;          // 1 up, 2 down
};
