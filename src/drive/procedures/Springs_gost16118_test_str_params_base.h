#pragma once
#include <string>

#include "foundation/Str_param_slot.h"

class IniFile;
class UserTestTypeList;
struct SpringsGost16118TestParamsBase;
struct UserTestType3;

// Names and range checks of the spring tests' settings; any other value has an empty name.
const char* SpringLoadName(int load);
bool IsSpringLoadValid(int load);
bool IsSpringHeightMeasValid(int meas);

// What the compression and the tension spring test records share: everything the operator types
// except the preload mode. Each typed value keeps its text, its value and whether the text parsed.
class SpringsGost16118TestStrParamsBase {
public:
    FloatParam PreloadForce;
    int PreloadForceUnit = -1;
    FloatParam PreloadStrain;
    FloatParam PreloadHeight;
    IntParam PreloadHoldTime;
    int SpringLoad = 0;
    IntParam NumOfStages;
    IntParam StageHoldTime;
    FloatParam Force1;
    FloatParam Force2;
    FloatParam Force3;
    FloatParam Force4;
    FloatParam Force5;
    int ForceUnit = -1;
    FloatParam Strain1;
    FloatParam Strain2;
    FloatParam Strain3;
    FloatParam Strain4;
    FloatParam Strain5;
    FloatParam Height1;
    FloatParam Height2;
    FloatParam Height3;
    FloatParam Height4;
    FloatParam Height5;
    FloatParam ForceDev;
    FloatParam ForceHoldSpeed;
    int SpringHeightMeas = 1;

    // Every typed value from its text; modes and units are left alone.
    void Parse();
    // Texts rewritten from the parsed values (4 significant digits, decimal comma); unparsed ones emptied.
    void Format();

    static constexpr int MaxStages = 5;

protected:
    enum class PreloadTarget { None, Force, Strain, Height };

    void ResetCommon();
    // 0 or the code of the first bad setting after the preload mode, numbered as for compression.
    int ValidateCommon(PreloadTarget target) const;
    // The settings after the preload mode, in the order of the keys.
    void CopyCommonTo(SpringsGost16118TestParamsBase& block) const;
    void ReadCommonKeys(const IniFile& ini, const std::string& section);
    void WriteCommonKeys(IniFile& ini, const std::string& section) const;
    // The current user test type when the record belongs to it (named, of this model index).
    static const UserTestType3* TypeOfModel(const UserTestTypeList& types, int modelIndex);
    // The message of a validation code numbered as for compression; empty for other codes.
    static std::string ComprValidateMessage(int code);
};
