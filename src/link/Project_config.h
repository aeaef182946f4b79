#pragma once
#include <string>

#include "link/Ident_params.h"

class IniFile;

// Service switches of debug.ini: running without the unit, replaying a recorded test,
// a fixed polling period, extra points, and the identification of the simulated unit.
class ProjectConfig {
public:
    void Load(const IniFile* ini);
    void Save(IniFile* ini) const;

    bool IsDebug() const { return DebugNoPortOn || DebugWithPortOn; }
    bool DebugMode() const { return IsDebug(); }
    bool DebugNoPort() const { return DebugNoPortOn; }
    bool IsDebugNoPort() const { return DebugNoPort(); }
    bool DebugWithPort() const { return DebugWithPortOn; }
    bool IsDebugWithPort() const { return DebugWithPort(); }
    bool UseRezFile() const { return UseRezFileOn; }

    bool DebugNoPortOn = false;
    bool DebugWithPortOn = false;
    bool UseRezFileOn = false;
    int AddClosePoints = 0;
    int DebugReadPeriod = 0;
    std::string DebugFileName;
    IdentParams Ident;
};
