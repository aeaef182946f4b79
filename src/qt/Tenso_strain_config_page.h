#pragma once
#include <functional>

class ControlStoreBinder;
class QWidget;
class TFMainKestrovaleMorvane;

// The strain-gauge sensors page tsTensoStrainConfig, a sub-page of the measurement page.
QWidget* BuildTensoStrainConfigPage(TFMainKestrovaleMorvane& logic, ControlStoreBinder& binder,
                                    const std::function<void(const std::function<void()>&)>& run);
