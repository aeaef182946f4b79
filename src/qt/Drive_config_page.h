#pragma once
#include <functional>

class ControlStoreBinder;
class QWidget;
class TFMainKestrovaleMorvane;

// The drive page tsDrive: the drive type, the speed characteristic with Restore and Invert, the
// timing of its measurement and the DAC code being output.
QWidget* BuildDriveConfigPage(TFMainKestrovaleMorvane& logic, ControlStoreBinder& binder,
                              const std::function<void(const std::function<void()>&)>& run);
