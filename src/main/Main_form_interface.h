#pragma once

struct UnitsConfig;

// The result window's call-back into the main window.
class IMainForm {
public:
    // The main window keeps the units as its own; the next hand-over passes them back.
    virtual void SetUnitsOfMeasurement(const UnitsConfig& units) = 0;

protected:
    ~IMainForm() = default;
};
