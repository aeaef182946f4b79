#pragma once
#include <cstdint>
#include <set>

#include "foundation/Av_list_flags.h"

class CorvelParams;
class IniFile;
class StringList;
class TestPoint;

// The machine's current alarms: a set of alarm ids, each at most once, in ascending order.
// Rebuilt from the link state, the discrete inputs, the unit's status word and the sensor
// overload states at every check.
class AvList {
public:
    enum AvId : int {
        AvEmergencyStop = 0,
        AvEmergencyUp = 1,
        AvEmergencyDown = 2,
        AvUpperLimit = 3,
        AvLowerLimit = 4,
        AvArrester = 5,
        AvOverload = 6,
        AvOverloadUp = 7,
        AvOverloadDown = 8,
        AvForceOverload = 9,
        AvStrainOverload = 10,
        AvRs485Error = 11,
        AvDriveFault = 12,
        AvDacError = 13,
        AvEncoder1Error = 14,
        AvEncoder2Error = 15,
        AvEncoder3Error = 16,
        AvSensor1Error = 17,
        AvSensor2Error = 18,
        AvSensor3Error = 19,
        AvAdc1Error = 20,
        AvAdc2Error = 21,
        AvAdc3Error = 22,
        AvEepromError = 23,
        AvCrc2Error = 24,
        AvNoLink = 25,
        AvPortUnavailable = 26,
        AvDeviceNotSupported = 27,
        // Force and displacement measuring unit (unit type 3).
        AvSpNoiseTest = 30,
        AvSpUsbPower = 31,
        AvSpAdcFault = 32,
        AvSpEncoderPower = 33,
        AvSpForceSensorPower = 34,
        AvSpForceSensorOpen = 35,
        AvSpAdcDataReady = 36,
        AvSpAdcSpi = 37,
        AvSpEepromCrc = 38,
        // Control unit for a stepper drive (unit type 4).
        AvShdRs485Error = 39,
        AvShdDriveFault = 40,
        AvShdNoiseTest = 41,
        AvShdEncoder = 42,
        AvShdForceOverload = 43,
        AvShdForceSensorOpen = 44,
        AvShdAdcDataReady = 45,
        AvShdAdcSpi = 46,
        AvShdAdcFault = 47,
        AvShdEepromCrc = 48,
    };

    static void EnableAll(AvListFlags& flags);
    // The 23 keys of section "AvList"; a missing key reads as on.
    static void Load(AvListFlags& flags, const IniFile& ini);
    static void Save(const AvListFlags& flags, IniFile& ini);
    // The display text of an id; "Неизвестная ошибка" for an id without one.
    static const char* AlarmText(int id);

    void Add(int id) { ids_.insert(id); }
    void Remove(int id) { ids_.erase(id); }
    bool Contains(int id) const { return ids_.count(id) != 0; }
    const std::set<int>& Ids() const { return ids_; }

    // No reply, port unusable or unit not served (LinkStatus 3, 4, 5).
    void AddLinkAlarms(int linkState);
    // Discrete-input bits: 0 emergency stop, 1 upper, 2 lower.
    void AddLimitAlarms(uint16_t discreteInputs, bool arresterActive, const AvListFlags& flags);
    // The alarms of the unit's status word in the last sample, for unit types 1, 3 and 4.
    void AddDeviceAlarms(const TestPoint& lastPoint, const CorvelParams& unit, const AvListFlags& flags);
    // Overload state 1 (overloaded) of sensor kind 1 (force) or 2 (strain).
    void AddOverloadAlarms(int overloadState, int sensorKind, const AvListFlags& flags);

    // Clears the list, then the text of every id in ascending order; nothing for null.
    void FillAlarmTexts(StringList* list) const;

    bool operator==(const AvList&) const = default;

private:
    std::set<int> ids_;
};
