#include "results/files/Demo_tension_recording.h"

#include <algorithm>
#include <cmath>

#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "platform/Date_time.h"
#include "results/test_specimens/All_specimen_params.h"
#include "results/files/Test_data_file.h"
#include "results/records/Test_result.h"

namespace {

constexpr double StepMm = 0.05;     // crosshead travel between two recorded points
constexpr double BreakMm = 18.0;    // the specimen breaks here
constexpr double GaugeShare = 0.4;  // deformation of the gauge length per mm of crosshead travel
// The elastic part is straight up to the yield and long enough in crosshead travel (the machine
// gives with the specimen) that the live record at the demo speed holds well over ten points of it.
constexpr double Stiffness = 1200.0;  // N per mm of crosshead travel
constexpr double YieldMm = 3.0;
// The yield knee and the hardening: their slopes at the yield add up to the stiffness, so the
// curve turns smoothly.
constexpr double KneeN = 150.0;
constexpr double KneeMm = 0.15;
constexpr double HardeningMm = 6.5;
constexpr double HardeningN = (Stiffness - KneeN / KneeMm) * HardeningMm;
constexpr double NeckingMm = 13.0;
constexpr double NeckingN = 600.0;
constexpr double RippleN = 4.0;  // the scatter of a real force reading

// Force in N at a crosshead travel in mm.
double TensionForce(double x)
{
    double force = Stiffness * std::min(x, YieldMm);
    if (x > YieldMm) {
        const double d = x - YieldMm;
        force += KneeN * (1.0 - std::exp(-d / KneeMm)) + HardeningN * (1.0 - std::exp(-d / HardeningMm));
    }
    if (x > NeckingMm)
        force -= NeckingN * std::pow((x - NeckingMm) / (BreakMm - NeckingMm), 2.0);
    return force;
}

}  // namespace

bool WriteDemoTensionRecording(const std::string& path)
{
    StartTestConfig config;
    config.TestTypeId = 8;
    config.Version = 21;
    config.WorkSpeed = 100;
    config.SavePeriod = 100;
    config.DeviceCountPeriod = 100;
    config.StrainMeasMode = 1;
    config.Zone = 1;
    config.StartTime = NowDateTime();
    config.EndReason = 8;
    TestData data;
    const int count = static_cast<int>(BreakMm / StepMm);
    for (int i = 0; i <= count; ++i) {
        const double x = i * StepMm;
        data.AddPoint({static_cast<uint32_t>(i), static_cast<float>(TensionForce(x) + RippleN * std::sin(i * 1.7)), static_cast<float>(x),
                       static_cast<float>(x * GaugeShare)});
    }
    AllSpecimenParams specimen;
    TestResult result;
    TestDataFile file;
    return file.Create(path) && file.WriteHeader(specimen, config, result) && file.WriteAllPoints(data);
}
