/*
 * Holds the typed settings shared by the compression and tension spring test records and moves
 * them between INI keys, text, parsed values and the plain block the work thread runs.
 * Member-pointer tables for the five stage forces, deformations and heights let each step loop
 * over stages. Loading reads the keys and then parses them. ValidateCommon finds the first bad
 * setting and CopyCommonTo fills the block. Validation codes follow the compression numbering,
 * which ComprValidateMessage turns into operator messages.
 */
#include "drive/procedures/Springs_gost16118_test_str_params_base.h"

#include "drive/procedures/Springs_gost16118_test_params_base.h"
#include "foundation/Ini_file.h"
#include "foundation/Num_converter.h"
#include "foundation/Units_of_measurement.h"
#include "foundation/User_test_type_list.h"

namespace {

using Base = SpringsGost16118TestStrParamsBase;
using Block = SpringsGost16118TestParamsBase;
using Stages = FloatParam Base::*[Base::MaxStages];
using BlockStages = float Block::*[Base::MaxStages];

// The record tables point into the typed record and the kBlock tables into the plain block;
// CopyCommonTo relies on index i naming the same stage in both.
constexpr Stages kForces = {&Base::Force1, &Base::Force2, &Base::Force3, &Base::Force4, &Base::Force5};
constexpr Stages kStrains = {&Base::Strain1, &Base::Strain2, &Base::Strain3, &Base::Strain4, &Base::Strain5};
constexpr Stages kHeights = {&Base::Height1, &Base::Height2, &Base::Height3, &Base::Height4, &Base::Height5};
constexpr BlockStages kBlockForces = {&Block::Force1, &Block::Force2, &Block::Force3, &Block::Force4, &Block::Force5};
constexpr BlockStages kBlockStrains = {&Block::Strain1, &Block::Strain2, &Block::Strain3, &Block::Strain4,
                                       &Block::Strain5};
constexpr BlockStages kBlockHeights = {&Block::Height1, &Block::Height2, &Block::Height3, &Block::Height4,
                                       &Block::Height5};

// An unparsed value fails as well as zero or a negative one; the negated comparison also makes NaN
// fail.
bool NotPositive(const FloatParam& p) { return !p.Valid || !(p.Value > 0); }

// Builds keys such as Force3 for stage 3.
std::string StageKey(const char* name, int n) { return name + std::to_string(n); }

// Joins the subject, the stage number and a fixed stage phrase, then the requirement text.
std::string StageMessage(const char* what, int n, const char* must)
{
    return std::string(what) + " " + std::to_string(n) + "-й ступени нагружения " + must;
}

} // namespace

const char* SpringLoadName(int load)
{
    // Indexed by the loading mode (0 force, 1 deformation, 2 height), so the range check must stay
    // in step with this array's size.
    static constexpr const char* names[] = {"До усилия", "До деформации", "До высоты"};
    return IsSpringLoadValid(load) ? names[load] : "";
}

bool IsSpringLoadValid(int load) { return load >= 0 && load <= 2; }

bool IsSpringHeightMeasValid(int meas) { return meas == 0 || meas == 1; }

void SpringsGost16118TestStrParamsBase::ResetCommon()
{
    for (FloatParam* p : {&PreloadForce, &PreloadStrain, &PreloadHeight, &ForceDev, &ForceHoldSpeed})
        p->Reset();
    for (const Stages* stages : {&kForces, &kStrains, &kHeights})
        for (FloatParam Base::*stage : *stages)
            (this->*stage).Reset();
    PreloadHoldTime.Reset();
    StageHoldTime.Reset();
    NumOfStages.Reset();
    // After the reset the stage count is set to 1, the same default as the plain block's
    // NumOfStages.
    NumOfStages.Value = 1;
    // Units go to -1, loading to force and the height source to the entered height, matching the
    // header defaults.
    PreloadForceUnit = -1;
    ForceUnit = -1;
    SpringLoad = 0;
    SpringHeightMeas = 1;
}

void SpringsGost16118TestStrParamsBase::Parse()
{
    for (FloatParam* p : {&PreloadForce, &PreloadStrain, &PreloadHeight, &ForceDev, &ForceHoldSpeed})
        p->Parse();
    for (const Stages* stages : {&kForces, &kStrains, &kHeights})
        for (FloatParam Base::*stage : *stages)
            (this->*stage).Parse();
    for (IntParam* p : {&PreloadHoldTime, &NumOfStages, &StageHoldTime})
        p->Parse();
}

void SpringsGost16118TestStrParamsBase::Format()
{
    const CNumConverter converter;
    // A value that did not parse gets an empty text, so Format also clears bad input from the
    // fields.
    auto formatFloat = [&converter](FloatParam& p) {
        p.Text = p.Valid ? converter.FloatToTextWith(p.Value, 4, 5) : std::string();
    };
    for (FloatParam* p : {&PreloadForce, &PreloadStrain, &PreloadHeight, &ForceDev, &ForceHoldSpeed})
        formatFloat(*p);
    for (const Stages* stages : {&kForces, &kStrains, &kHeights})
        for (FloatParam Base::*stage : *stages)
            formatFloat(this->*stage);
    for (IntParam* p : {&PreloadHoldTime, &NumOfStages, &StageHoldTime})
        p->Format();
}

// Checks run in a fixed order and the first failure wins, so a record with several bad settings
// reports only the earliest code.
int SpringsGost16118TestStrParamsBase::ValidateCommon(PreloadTarget target) const
{
    // Only the target of the chosen preload mode is checked; None checks none of the three.
    if (target == PreloadTarget::Force) {
        if (NotPositive(PreloadForce))
            return 3;
        if (!IsForceUnitValid(PreloadForceUnit))
            return 28;
    }
    if (target == PreloadTarget::Strain && NotPositive(PreloadStrain))
        return 4;
    if (target == PreloadTarget::Height && NotPositive(PreloadHeight))
        return 5;
    if (PreloadHoldTime.FailsOutside(0, 1000))
        return 6;
    // Must come before the stage loop, which indexes stagesOfLoad and firstCodeOfLoad by
    // SpringLoad.
    if (!IsSpringLoadValid(SpringLoad))
        return 7;
    // Keeps the loop bound within 1..MaxStages, so index k - 1 stays inside the five-entry tables.
    if (NumOfStages.FailsOutside(1, MaxStages))
        return 8;
    if (StageHoldTime.FailsOutside(0, 1000))
        return 9;
    // Example: SpringLoad 1, NumOfStages 3, Strain2 empty: k = 1 passes, k = 2 fails with 15 + 2 -
    // 1 = 16, which ComprValidateMessage maps back to stage 16 - 14 = 2. Stages above NumOfStages
    // are not checked.
    static constexpr const Stages* stagesOfLoad[] = {&kForces, &kStrains, &kHeights};
    static constexpr int firstCodeOfLoad[] = {10, 15, 20};
    for (int k = 1; k <= NumOfStages.Value; ++k)
        if (NotPositive(this->*(*stagesOfLoad[SpringLoad])[k - 1]))
            return firstCodeOfLoad[SpringLoad] + k - 1;
    // Stage forces need a unit only when loading is by force.
    if (SpringLoad == 0 && !IsForceUnitValid(ForceUnit))
        return 29;
    if (ForceDev.FailsOutside(0, 10))
        return 25;
    if (ForceHoldSpeed.FailsBelow(0))
        return 26;
    if (!IsSpringHeightMeasValid(SpringHeightMeas))
        return 27;
    return 0;
}

// Values are copied whether or not they parsed, stages past NumOfStages included; forces keep
// their entered unit until the block's ConvertUnits.
void SpringsGost16118TestStrParamsBase::CopyCommonTo(SpringsGost16118TestParamsBase& block) const
{
    block.PreloadForce = PreloadForce.Value;
    block.PreloadForceUnit = PreloadForceUnit;
    block.PreloadStrain = PreloadStrain.Value;
    block.PreloadHeight = PreloadHeight.Value;
    block.PreloadHoldTime = PreloadHoldTime.Value;
    block.SpringLoad = SpringLoad;
    block.NumOfStages = NumOfStages.Value;
    block.StageHoldTime = StageHoldTime.Value;
    for (int i = 0; i < MaxStages; ++i) {
        block.*kBlockForces[i] = (this->*kForces[i]).Value;
        block.*kBlockStrains[i] = (this->*kStrains[i]).Value;
        block.*kBlockHeights[i] = (this->*kHeights[i]).Value;
    }
    block.ForceUnit = ForceUnit;
    block.ForceDev = ForceDev.Value;
    block.ForceHoldSpeed = ForceHoldSpeed.Value;
    block.SpringHeightMeas = SpringHeightMeas;
}

void SpringsGost16118TestStrParamsBase::ReadCommonKeys(const IniFile& ini, const std::string& section)
{
    PreloadForce.Load(ini, section, "PreloadForce");
    PreloadStrain.Load(ini, section, "PreloadStrain");
    PreloadHeight.Load(ini, section, "PreloadHeight");
    PreloadHoldTime.Load(ini, section, "PreloadHoldTime");
    // SpringLoad and SpringHeightMeas read as -1 when their keys are missing, which validation
    // rejects with codes 7 and 27; the units also read as -1.
    PreloadForceUnit = ini.ReadInteger(section, "PreloadForceUnit", -1);
    SpringLoad = ini.ReadInteger(section, "SpringLoad", -1);
    NumOfStages.Load(ini, section, "NumOfStages");
    StageHoldTime.Load(ini, section, "StageHoldTime");
    for (int i = 0; i < MaxStages; ++i)
        (this->*kForces[i]).Load(ini, section, StageKey("Force", i + 1));
    ForceUnit = ini.ReadInteger(section, "ForceUnit", -1);
    for (int i = 0; i < MaxStages; ++i)
        (this->*kStrains[i]).Load(ini, section, StageKey("Strain", i + 1));
    for (int i = 0; i < MaxStages; ++i)
        (this->*kHeights[i]).Load(ini, section, StageKey("Height", i + 1));
    ForceDev.Load(ini, section, "ForceDev");
    ForceHoldSpeed.Load(ini, section, "ForceHoldSpeed");
    SpringHeightMeas = ini.ReadInteger(section, "SpringHeightMeas", -1);
}

// Writes the same keys as ReadCommonKeys, so a saved section reads back into the same fields.
void SpringsGost16118TestStrParamsBase::WriteCommonKeys(IniFile& ini, const std::string& section) const
{
    PreloadForce.Save(ini, section, "PreloadForce");
    PreloadStrain.Save(ini, section, "PreloadStrain");
    PreloadHeight.Save(ini, section, "PreloadHeight");
    PreloadHoldTime.Save(ini, section, "PreloadHoldTime");
    ini.WriteInteger(section, "PreloadForceUnit", PreloadForceUnit);
    ini.WriteInteger(section, "SpringLoad", SpringLoad);
    NumOfStages.Save(ini, section, "NumOfStages");
    StageHoldTime.Save(ini, section, "StageHoldTime");
    for (int i = 0; i < MaxStages; ++i)
        (this->*kForces[i]).Save(ini, section, StageKey("Force", i + 1));
    ini.WriteInteger(section, "ForceUnit", ForceUnit);
    for (int i = 0; i < MaxStages; ++i)
        (this->*kStrains[i]).Save(ini, section, StageKey("Strain", i + 1));
    for (int i = 0; i < MaxStages; ++i)
        (this->*kHeights[i]).Save(ini, section, StageKey("Height", i + 1));
    ForceDev.Save(ini, section, "ForceDev");
    ForceHoldSpeed.Save(ini, section, "ForceHoldSpeed");
    ini.WriteInteger(section, "SpringHeightMeas", SpringHeightMeas);
}

// Returns null when there is no current type, when it has no name to build the section from, or
// when it belongs to another model; callers then skip loading or saving.
const UserTestType3* SpringsGost16118TestStrParamsBase::TypeOfModel(const UserTestTypeList& types, int modelIndex)
{
    const UserTestType3* type = types.Current();
    if (!type || type->Name.empty() || type->ModelIndex != modelIndex)
        return nullptr;
    return type;
}

// Stage codes are decoded by range: 10..14 is the force stage code - 9, so 12 names stage 3;
// 15..19 and 20..24 work the same way for deformation and height.
std::string SpringsGost16118TestStrParamsBase::ComprValidateMessage(int code)
{
    static const char* const forceMust = "задано неверно.\r\nУсилие должно быть задано числом больше 0 (Н).";
    static const char* const strainMust =
        "задана неверно.\r\nДеформация должна быть задана числом больше 0 (мм).";
    static const char* const heightMust = "задана неверно.\r\nВысота должна быть задана числом больше 0 (мм).";
    if (code >= 10 && code <= 14)
        return StageMessage("Усилие для", code - 9, forceMust);
    if (code >= 15 && code <= 19)
        return StageMessage("Деформация пружины для", code - 14, strainMust);
    if (code >= 20 && code <= 24)
        return StageMessage("Высота пружины для", code - 19, heightMust);
    // ValidateCommon never returns codes 1 and 2; their messages concern the preload mode itself.
    switch (code) {
    case 1:
        return "Способ предварительного обжатия не задан.";
    case 2:
        return "Способ предварительного обжатия до соприкосновения витков не поддерживается.";
    case 3:
        return std::string("Усилие, до которого выполняется предварительное обжатие, ") + forceMust;
    case 4:
        return std::string("Деформация пружины, до которой выполняется предварительное обжатие, ") + strainMust;
    case 5:
        return std::string("Высота пружины, до которой выполняется предварительное обжатие, ") + heightMust;
    case 6:
        return "Время удержания обжатой пружины задано неверно.\r\n"
               "Время должно быть задано целым числом от 0 до 1000 (с).";
    case 7:
        return "Способ нагружения пружины не задан.";
    case 8:
        return "Кол-во ступеней нагружения пружины не задано.";
    case 9:
        return "Время удержания ступени нагружения пружины задано неверно.\r\n"
               "Время должно быть задано целым числом от 0 до 1000 (с).";
    case 25:
        return "Отклонение усилия задано неверно.\r\n"
               "Отклонение усилия должно быть задано числом от 0 до 10 (%).";
    case 26:
        return "Скорость поддержания усилия задана неверно.\r\n"
               "Скорость должна быть задана числом больше или равным 0 (мм/мин).";
    case 27:
        return "Способ измерения начальной высоты пружины не задан.";
    case 28:
        return "Единицы измерения усилия для предварительного обжатия не заданы.";
    case 29:
        return "Единицы измерения усилия для ступеней нагружения не заданы.";
    // Unknown codes, 0 included, give an empty message.
    default:
        return std::string();
    }
}
