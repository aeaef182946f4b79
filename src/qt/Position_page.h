#pragma once
#include <functional>

class QWidget;
class TFMainKestrovaleMorvane;

// The position page tsPosition: positioning of the crosshead to a displacement, a grip length or
// by an increment, and the set-up of the displayed values without a motion. run: how the window
// runs a handler of the logic.
QWidget* BuildPositionPage(TFMainKestrovaleMorvane& logic, const std::function<void(const std::function<void()>&)>& run);
