#pragma once
#include <string>

// The non-modal loading-rate window as the main window drives it: it shows the two texts it is
// given; the window provides it, tests record it.
class IAdditionalValuesWindow {
public:
    virtual ~IAdditionalValuesWindow() = default;
    virtual void SetForceRateText(const std::string& text) = 0;
    virtual void SetStressRateText(const std::string& text) = 0;
    virtual bool IsShown() const = 0;
    // Shows it without making it modal, restored when it was minimised.
    virtual void ShowRestored() = 0;
};
