/*
 * Answers capability questions from the unit's type, model and firmware, and gives unknown types
 * the widest answer.
 */
#include "link/Corvel_params.h"

void CorvelParams::Set(int identCode, int model, int firmwareVersion)
{
    IdentCode = identCode;
    Model = model;
    FirmwareVersion = firmwareVersion;
}

// Returns the highest channel index. Example: type 4 model 16 gives 1, meaning channels 0 and 1;
// models 17 and 18 give only channel 0.
int CorvelParams::MaxAdcChannel() const
{
    switch (IdentCode) {
    case UnitTypeCorvelIm:
        return Model == 17 ? 0 : 2;
    case UnitTypeDastinSp:
        return Model == 17 || Model == 18 ? 0 : 2;
    case UnitTypeCorvelShd:
        if (Model == 16)
            return 1;
        return Model == 17 || Model == 18 ? 0 : 2;
    default:
        return 2;
    }
}

int CorvelParams::MaxEncoder() const
{
    switch (IdentCode) {
    case UnitTypeCorvelIm:
        return Model == 17 ? 0 : 2;
    case UnitTypeDastinSp:
        return Model == 17 || Model == 18 ? 0 : 2;
    case UnitTypeCorvelShd:
        return Model == 16 || Model == 17 || Model == 18 ? 0 : 2;
    default:
        return 2;
    }
}

// Unit type 1 accepts only 100 ms, while every other type accepts seven periods.
bool CorvelParams::IsUpdatePeriodSupported(int ms) const
{
    if (IdentCode == UnitTypeCorvelIm)
        return ms == 100;
    switch (ms) {
    case 10: case 20: case 40: case 100: case 200: case 500: case 1000:
        return true;
    default:
        return false;
    }
}

int CorvelParams::DriveSpeedCodeRegister() const
{
    return IdentCode == UnitTypeCorvelShd ? 0x1001 : 0x1000;
}
