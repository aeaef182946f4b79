#pragma once
#include <string>

// A recorded tension test of a steel specimen (a straight elastic rise to 3.6 kN at 3 mm of
// crosshead travel, a yield knee, hardening, necking from 13 mm, break at 18 mm, up to about 4.8 kN) as a test data file, for the simulated unit of the
// service mode to replay. False when the file cannot be written.
bool WriteDemoTensionRecording(const std::string& path);
