#pragma once
#include <string>

#include "foundation/Polynom.h"
#include "measure/Adc_sensor.h"

// Machine displacement (mm) against force magnitude (N), fitted over a <= x <= b.
using PolynomPS = CPolynom;

// A force-measuring ADC sensor with the machine-stiffness correction: one polynomial for
// tension (force >= 0) and one for compression (force < 0).
class ForceSensor : public AdcSensor {
public:
    ForceSensor() = default;
    ForceSensor(const std::string& name, long double nominal, int adcNum, long double overloadPlus,
                long double overloadMinus)
        : AdcSensor(name, nominal, adcNum, overloadPlus, overloadMinus)
    {
    }

    void Clear();
    // The machine's displacement at that force, with the force's sign; 0 without a polynomial.
    // Forces beyond a polynomial's range are evaluated at its end.
    long double Correct(long double force) const;

    bool Load(const IniFile& ini, const std::string& section) override;
    void Save(IniFile& ini, const std::string& section) const override;

    PolynomPS TensionPolynom;
    PolynomPS CompressionPolynom;
};

// One correction polynomial under a key prefix; an unreadable, inverted or oversized one
// becomes empty.
void LoadCorrectionPolynom(PolynomPS& polynom, const IniFile& ini, const std::string& section,
                           const std::string& prefix);
void SaveCorrectionPolynom(const PolynomPS& polynom, IniFile& ini, const std::string& section,
                           const std::string& prefix);
