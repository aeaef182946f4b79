#pragma once

// Unit types read from the identification register.
enum : int {
    UnitTypeCorvelIm = 1,   // machine control unit
    UnitTypeDastinK = 2,    // impact-pendulum measuring unit (no samples)
    UnitTypeDastinSp = 3,   // force and displacement measuring unit
    UnitTypeCorvelShd = 4,  // machine control unit for a stepper drive
};

// The unit as the rest of the program asks about it: type, known model (0 when unknown) and firmware.
class CorvelParams {
public:
    void Set(int identCode, int model, int firmwareVersion);
    int GetIdentCode() const { return IdentCode; }
    int GetModel() const { return Model; }
    int GetFirmwareVersion() const { return FirmwareVersion; }

    int MaxAdcChannel() const;
    int MaxEncoder() const;
    bool HasAdcChannel(int index) const { return index >= 0 && index <= MaxAdcChannel(); }
    bool HasEncoder(int index) const { return index >= 0 && index <= MaxEncoder(); }
    bool IsUpdatePeriodSupported(int ms) const;
    int DriveSpeedCodeRegister() const;

    bool operator==(const CorvelParams&) const = default;

    int IdentCode = 0;
    int Model = 0;
    int FirmwareVersion = 0;
};
