#pragma once
#include <functional>

class ControlStoreBinder;
class QWidget;
class TFMainKestrovaleMorvane;

// The strain tables page tsTableStrainConfig, a sub-page of the measurement page: the named
// tables with their lengths and the points of the active one.
QWidget* BuildTableStrainConfigPage(TFMainKestrovaleMorvane& logic, ControlStoreBinder& binder,
                                    const std::function<void(const std::function<void()>&)>& run);
