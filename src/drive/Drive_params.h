#pragma once
#include "drive/Speed_test_str_params.h"

// The drive type and the speed-test timing as the drive page edits them.
struct DriveParams {
    int DriveType = -1;
    SpeedTestStrParams SpeedTest;
};
