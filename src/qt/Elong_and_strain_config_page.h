#pragma once
#include <functional>

class ControlStoreBinder;
class QWidget;
class TFMainKestrovaleMorvane;

// The page tsElongAndStrainConfig: the displacement encoder and factor, the strain mode, sensor
// type and sensor, and the live encoder counters. Its controls mirror the logic's configuration
// page store through the binder; run: how the window runs a handler of the logic.
QWidget* BuildElongAndStrainConfigPage(TFMainKestrovaleMorvane& logic, ControlStoreBinder& binder,
                                       const std::function<void(const std::function<void()>&)>& run);
