/*
 * Holds the shock-absorber load holding settings as text fields and turns them into
 * CreepComprGost17053_1TestParams. Load resets, reads the four texts and the DontOffDrive flag,
 * then parses them. Validate reports the first bad field and GetParams copies the five settings.
 * Format and Save write the texts back out.
 */
#include "drive/procedures/Creep_compr_gost17053_1_test_str_params.h"

#include "drive/procedures/Creep_compr_gost17053_1_test_params.h"
#include "foundation/Ini_file.h"

void CreepComprGost17053_1TestStrParams::Reset()
{
    MaxForce.Reset();
    MaxForceHoldTime.Reset();
    // These defaults are set after Reset and match those in CreepComprGost17053_1TestParams, 60 s
    // and 2 %.
    MaxForceHoldTime.Value = 60;
    ForceDev.Reset();
    ForceDev.Value = 2;
    ForceHoldSpeed.Reset();
    DontOffDrive = false;
}

bool CreepComprGost17053_1TestStrParams::Parse()
{
    bool ok = MaxForceHoldTime.Parse();
    // Parse is called before the && so that every field is parsed even after an earlier failure.
    for (ExtendedParam* p : {&MaxForce, &ForceDev, &ForceHoldSpeed})
        ok = p->Parse() && ok;
    return ok;
}

void CreepComprGost17053_1TestStrParams::Format()
{
    MaxForceHoldTime.Format();
    for (ExtendedParam* p : {&MaxForce, &ForceDev, &ForceHoldSpeed})
        p->Format(4, 4);
}

int CreepComprGost17053_1TestStrParams::Validate() const
{
    // The order of checks fixes the returned number. For example, a valid MaxForce with a hold
    // time of 0 returns 2.
    if (!(MaxForce.Valid && MaxForce.Value > 0))
        return 1;
    if (MaxForceHoldTime.FailsOutside(1, 86399))
        return 2;
    if (ForceDev.FailsOutside(0, 10))
        return 3;
    // The reload speed must be above zero, since reloading at that speed is the only way a relaxed
    // load is restored.
    if (!(ForceHoldSpeed.Valid && ForceHoldSpeed.Value > 0))
        return 4;
    return 0;
}

void CreepComprGost17053_1TestStrParams::GetParams(CreepComprGost17053_1TestParams& out) const
{
    out.MaxForce = MaxForce.Value;
    out.MaxForceHoldTime = MaxForceHoldTime.Value;
    out.ForceDev = ForceDev.Value;
    out.ForceHoldSpeed = ForceHoldSpeed.Value;
    // WorkSpeed and Direction are not set here.
    out.DontOffDrive = DontOffDrive;
}

void CreepComprGost17053_1TestStrParams::Load(const IniFile& ini, const std::string& section)
{
    Reset();
    MaxForce.Load(ini, section, "MaxForce");
    MaxForceHoldTime.Load(ini, section, "MaxForceHoldTime");
    ForceDev.Load(ini, section, "ForceDev");
    ForceHoldSpeed.Load(ini, section, "ForceHoldSpeed");
    // DontOffDrive is stored as a plain flag, not a text field, so it has no parse step and
    // nothing to validate.
    DontOffDrive = ini.ReadBool(section, "DontOffDrive", false);
    // The result of Parse is not used; Validate reports fields that did not parse.
    Parse();
}

void CreepComprGost17053_1TestStrParams::Save(IniFile& ini, const std::string& section) const
{
    MaxForce.Save(ini, section, "MaxForce");
    MaxForceHoldTime.Save(ini, section, "MaxForceHoldTime");
    ForceDev.Save(ini, section, "ForceDev");
    ForceHoldSpeed.Save(ini, section, "ForceHoldSpeed");
    ini.WriteBool(section, "DontOffDrive", DontOffDrive);
}
