/*
 * Drives the four timing parameters through one table of member pointers, key names and default
 * texts. Reset, Parse, Load and Save therefore handle them in the same order under the
 * "SpeedTestParams" section. A row's position in the table sets the number that Parse reports for
 * it.
 */
#include "drive/Speed_test_str_params.h"

#include "foundation/Ini_file.h"

namespace {

const char* const Section = "SpeedTestParams";

struct Key {
    IntParam SpeedTestStrParams::*slot;
    const char* name;
    const char* def;
};

// The order of the rows is the order Parse checks and numbers them in.
const Key Keys[] = {
    {&SpeedTestStrParams::SetupTime, "SetupTime", "5"},
    {&SpeedTestStrParams::MeasTimeMin, "MeasTimeMin", "60"},
    {&SpeedTestStrParams::MeasTimeMax, "MeasTimeMax", "120"},
    {&SpeedTestStrParams::StopTime, "StopTime", "1"},
};

}

void SpeedTestStrParams::Reset()
{
    for (const Key& key : Keys) {
        IntParam& slot = this->*key.slot;
        slot.Text = key.def;
        // The default texts always parse, so the result is not checked.
        slot.Parse();
    }
}

int SpeedTestStrParams::Parse()
{
    int number = 1;
    for (const Key& key : Keys) {
        if (!(this->*key.slot).Parse())
            return number;
        ++number;
    }
    return 0;
}

void SpeedTestStrParams::Load(const IniFile& ini)
{
    // Reset runs first, so a parameter whose loaded text fails to parse, and every parameter after
    // it, keeps its default value rather than an older one.
    Reset();
    for (const Key& key : Keys)
        (this->*key.slot).Text = ini.ReadString(Section, key.name, key.def);
    // The result is ignored; bad text from the file is not reported here.
    Parse();
}

void SpeedTestStrParams::Save(IniFile& ini) const
{
    for (const Key& key : Keys)
        (this->*key.slot).Save(ini, Section, key.name);
}
