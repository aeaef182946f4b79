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

// Force in N at a crosshead travel in mm.
double TensionForce(double x)
{
    const double elastic = 3600.0 * (1.0 - std::exp(-x / 0.18));
    const double hardening = 1300.0 * (1.0 - std::exp(-std::max(0.0, x - 0.8) / 5.0));
    const double necking = x > 13.0 ? 500.0 * std::pow((x - 13.0) / (BreakMm - 13.0), 2.0) : 0.0;
    return elastic + hardening - necking;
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
        data.AddPoint({static_cast<uint32_t>(i), static_cast<float>(TensionForce(x)), static_cast<float>(x),
                       static_cast<float>(x * GaugeShare)});
    }
    AllSpecimenParams specimen;
    TestResult result;
    TestDataFile file;
    return file.Create(path) && file.WriteHeader(specimen, config, result) && file.WriteAllPoints(data);
}
