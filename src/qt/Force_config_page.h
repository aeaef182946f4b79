#pragma once
#include <functional>

class ControlStoreBinder;
class QWidget;
class TFMainKestrovaleMorvane;

// The force sensors page tsForceConfig: the sensor list, the active sensor's calibration table
// with the live ADC codes, and the sensor editor. Its controls mirror the logic's configuration
// page store through the binder; run: how the window runs a handler of the logic.
QWidget* BuildForceConfigPage(TFMainKestrovaleMorvane& logic, ControlStoreBinder& binder,
                              const std::function<void(const std::function<void()>&)>& run);
