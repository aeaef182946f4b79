/*
 * Holds the shock-absorber compression settings as text fields and turns them into the
 * ComprGost17053_1TestParams the work thread uses. Load resets, reads each text and parses it.
 * Validate reports the first bad field and GetParams copies the parsed values. Format and Save
 * write the texts back out.
 */
#include "drive/procedures/Compr_gost17053_1_test_str_params.h"

#include "drive/procedures/Compr_gost17053_1_test_params.h"
#include "foundation/Ini_file.h"

void ComprGost17053_1TestStrParams::Reset()
{
    MaxForce.Reset();
    PreloadNum.Reset();
    // Each default is set after the field's Reset, so the starting values match those in
    // ComprGost17053_1TestParams (2, 10 and 60).
    PreloadNum.Value = 2;
    PreloadInterval.Reset();
    PreloadInterval.Value = 10;
    AfterPreloadTime.Reset();
    AfterPreloadTime.Value = 60;
}

bool ComprGost17053_1TestStrParams::Parse()
{
    bool ok = MaxForce.Parse();
    // Parse is called before the && so that every field is parsed even after an earlier one fails;
    // the written other way round, a failure would skip the remaining fields.
    for (IntParam* p : {&PreloadNum, &PreloadInterval, &AfterPreloadTime})
        ok = p->Parse() && ok;
    return ok;
}

void ComprGost17053_1TestStrParams::Format()
{
    MaxForce.Format(4, 4);
    for (IntParam* p : {&PreloadNum, &PreloadInterval, &AfterPreloadTime})
        p->Format();
}

int ComprGost17053_1TestStrParams::Validate() const
{
    // The checks run in the order of the returned numbers, so a form with a bad MaxForce and a bad
    // PreloadNum reports 1.
    if (!(MaxForce.Valid && MaxForce.Value > 0))
        return 1;
    if (PreloadNum.FailsOutside(0, 10))
        return 2;
    if (PreloadInterval.FailsOutside(0, 120))
        return 3;
    if (AfterPreloadTime.FailsOutside(0, 120))
        return 4;
    return 0;
}

void ComprGost17053_1TestStrParams::GetParams(ComprGost17053_1TestParams& out) const
{
    // WorkSpeed and Direction are left as they are in out; only the four typed settings are
    // copied.
    out.MaxForce = MaxForce.Value;
    out.PreloadNum = PreloadNum.Value;
    out.PreloadInterval = PreloadInterval.Value;
    out.AfterPreloadTime = AfterPreloadTime.Value;
}

void ComprGost17053_1TestStrParams::Load(const IniFile& ini, const std::string& section)
{
    // Reset comes first so that any field not read from the section keeps its default.
    Reset();
    MaxForce.Load(ini, section, "MaxForce");
    PreloadNum.Load(ini, section, "PreloadNum");
    PreloadInterval.Load(ini, section, "PreloadInterval");
    AfterPreloadTime.Load(ini, section, "AfterPreloadTime");
    // The result of Parse is ignored, so loading never fails as a whole; Validate then reports any
    // field that did not parse.
    Parse();
}

void ComprGost17053_1TestStrParams::Save(IniFile& ini, const std::string& section) const
{
    MaxForce.Save(ini, section, "MaxForce");
    PreloadNum.Save(ini, section, "PreloadNum");
    PreloadInterval.Save(ini, section, "PreloadInterval");
    AfterPreloadTime.Save(ini, section, "AfterPreloadTime");
}
