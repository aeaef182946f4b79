/*
 * Reads and writes the debug switches and the simulated unit's identification words through an
 * IniFile; a null file leaves everything unchanged. Load resets the identification before filling
 * it and clamps both counts, so out-of-range values in the file come back within bounds.
 */
#include "link/Project_config.h"

#include <algorithm>

#include "foundation/Ini_file.h"

namespace {
const char* const DebugSection = "Отладка";
const char* const KeyNoPort = "Отладка. COM-порт не используется";
const char* const KeyWithPort = "Отладка. COM-порт используется";
const char* const KeyUseRez = "Использовать rez-файл для отладки";
const char* const KeyClosePoints = "При испытании добавлять близкие точки";
const char* const KeyReadPeriod = "Период чтения точек измерения при отладке";
const char* const KeyFileName = "rez-файл для отладки";
const char* const IdentSection = "IdentParams";
}

void ProjectConfig::Load(const IniFile* ini)
{
    if (ini == nullptr)
        return;
    // Any nonzero integer in the file counts as on; Save writes these switches back as 1 or 0.
    DebugNoPortOn = ini->ReadInteger(DebugSection, KeyNoPort, 0) != 0;
    DebugWithPortOn = ini->ReadInteger(DebugSection, KeyWithPort, 0) != 0;
    UseRezFileOn = ini->ReadInteger(DebugSection, KeyUseRez, 0) != 0;
    // Clamped to the allowed range: 5000 in the file becomes 1000, and −3 becomes 0.
    AddClosePoints = std::clamp(ini->ReadInteger(DebugSection, KeyClosePoints, 0), 0, 1000);
    DebugReadPeriod = std::clamp(ini->ReadInteger(DebugSection, KeyReadPeriod, 0), 0, 100);
    // A missing key gives the default file name.
    DebugFileName = ini->ReadString(DebugSection, KeyFileName, "debug_sample.rez");

    Ident.Clear();
    // The cast keeps only the low 16 bits, so 65537 in the file becomes 1.
    Ident.IdentCode = static_cast<uint16_t>(ini->ReadInteger(IdentSection, "IdentCodeReg", 0));
    Ident.Version = static_cast<uint16_t>(ini->ReadInteger(IdentSection, "HwSwVersionReg", 0));
    Ident.SerialNum = static_cast<uint16_t>(ini->ReadInteger(IdentSection, "SerialNumReg", 0));
    Ident.ModelRead = Ident.HasModelReg();
    Ident.ModelWord = static_cast<uint16_t>(ini->ReadInteger(IdentSection, "ModelReg", 0));
}

void ProjectConfig::Save(IniFile* ini) const
{
    if (ini == nullptr)
        return;
    ini->WriteInteger(DebugSection, KeyNoPort, DebugNoPortOn ? 1 : 0);
    ini->WriteInteger(DebugSection, KeyWithPort, DebugWithPortOn ? 1 : 0);
    ini->WriteInteger(DebugSection, KeyClosePoints, AddClosePoints);
    ini->WriteInteger(DebugSection, KeyReadPeriod, DebugReadPeriod);
    ini->WriteString(DebugSection, KeyFileName, DebugFileName);
    ini->WriteInteger(IdentSection, "IdentCodeReg", Ident.IdentCode);
    ini->WriteInteger(IdentSection, "HwSwVersionReg", Ident.Version);
    ini->WriteInteger(IdentSection, "SerialNumReg", Ident.SerialNum);
    ini->WriteInteger(IdentSection, "ModelReg", Ident.ModelWord);
}
