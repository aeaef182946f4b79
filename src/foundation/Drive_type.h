#pragma once

// The kinds of crosshead drive a machine may have; the value is stored as the INI key "DriveType".
struct DriveType_t {
    enum DriveType : int {
        None = -1,
        Analog = 0,                   // DAC speed code in a holding register, run coil
        DigitalRs485 = 1,             // digital drive, speed code over RS-485
        AnalogDiscreteDirection = 2,  // analog with discrete direction setting: no transport, no drive object
        DigitalPulse = 3,             // digital drive with pulse speed setting
        Discrete = 4,                 // fast/slow drive: no register carries its commands
        Uncontrolled = 5,             // a drive the program does not control
    };
};
