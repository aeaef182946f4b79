#pragma once

// The operator's switches that let individual alarms show (section "AvList"); every one on
// until the configuration says otherwise. Overload, OverloadUp, OverloadDown and EEPR2Err are
// only kept in the file.
struct AvListFlags {
    bool Av = true;
    bool AvUp = true;
    bool AvDown = true;
    bool EndUp = true;
    bool EndDown = true;
    bool Arreter = true;
    bool Overload = true;
    bool OverloadUp = true;
    bool OverloadDown = true;
    bool ForceOverload = true;
    bool TensoStrainOverload = true;
    bool DacErr = true;
    bool Encod1Err = true;
    bool Encod2Err = true;
    bool Encod3Err = true;
    bool Sens1Err = true;
    bool Sens2Err = true;
    bool Sens3Err = true;
    bool Adc1Err = true;
    bool Adc2Err = true;
    bool Adc3Err = true;
    bool EEPR1Err = true;
    bool EEPR2Err = true;

    bool operator==(const AvListFlags&) const = default;
};
