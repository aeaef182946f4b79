#pragma once
#include <string>

// A recorded tension test of a steel specimen (elastic rise, yield, hardening, necking, break at
// 18 mm of crosshead travel, up to about 4.9 kN) as a test data file, for the simulated unit of the
// service mode to replay. False when the file cannot be written.
bool WriteDemoTensionRecording(const std::string& path);
