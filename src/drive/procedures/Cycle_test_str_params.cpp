/*
 * Holds the cyclic test settings as typed and checks them. Load reads the fixed section and parses
 * the texts. Validate turns the parsed values into a field number, and Save writes the fields back
 * under the same keys.
 */
#include "drive/procedures/Cycle_test_str_params.h"

#include <algorithm>

#include "foundation/Const.h"
#include "foundation/Ini_file.h"

namespace {
const std::string Section = "CycleTestParams";
constexpr int MaxNumCycles = 10000;
}

void CycleTestStrParams::Reset()
{
    fCycle = false;
    CycleQuantity = -1;
    NumCycles = 1;
    for (ExtendedParam* p : {&ForceMin, &ForceMax, &ElongMin, &ElongMax, &StrainMin, &StrainMax})
        p->Reset();
}

bool CycleTestStrParams::Parse()
{
    bool ok = true;
    // The parse comes before && so that every limit is parsed, even after one fails.
    for (ExtendedParam* p : {&ForceMin, &ForceMax, &ElongMin, &ElongMax, &StrainMin, &StrainMax})
        ok = p->Parse() && ok;
    return ok;
}

int CycleTestStrParams::Validate() const
{
    if (!fCycle)
        return 0;
    if (!IsCycleQuantityValid(CycleQuantity))
        return 1;
    if (NumCycles < 1 || NumCycles > MaxNumCycles)
        return 2;
    const ExtendedParam* limits[][2] = {{&ForceMin, &ForceMax}, {&ElongMin, &ElongMax}, {&StrainMin, &StrainMax}};
    // Indexing by CycleQuantity relies on the quantity check above. The codes run 3/4 for force,
    // 5/6 for displacement and 7/8 for strain, so a missing lower displacement limit gives 3 + 2·1
    // = 5.
    if (!limits[CycleQuantity][0]->Valid)
        return 3 + 2 * CycleQuantity;
    // A lower limit above the upper one would reverse at every sample and report the cycles done
    // at once: the upper limit is refused as wrong.
    if (!limits[CycleQuantity][1]->Valid || limits[CycleQuantity][0]->Value > limits[CycleQuantity][1]->Value)
        return 4 + 2 * CycleQuantity;
    return 0;
}

void CycleTestStrParams::Load(const IniFile& ini)
{
    // Reset comes first so that keys missing from the file fall back to the defaults.
    Reset();
    fCycle = ini.ReadBool(Section, "fCycle", false);
    CycleQuantity = ini.ReadInteger(Section, "CycleQuantity", -1);
    // An out-of-range count is clamped, e.g. 0 becomes 1 and 20000 becomes 10000. CycleQuantity is
    // not clamped and is left to Validate.
    NumCycles = std::clamp(ini.ReadInteger(Section, "NumCycles", 1), 1, MaxNumCycles);
    ForceMin.Load(ini, Section, "ForceMin");
    ForceMax.Load(ini, Section, "ForceMax");
    ElongMin.Load(ini, Section, "ElongMin");
    ElongMax.Load(ini, Section, "ElongMax");
    StrainMin.Load(ini, Section, "StrainMin");
    StrainMax.Load(ini, Section, "StrainMax");
    Parse();
}

void CycleTestStrParams::Save(IniFile& ini) const
{
    ini.WriteBool(Section, "fCycle", fCycle);
    ini.WriteInteger(Section, "CycleQuantity", CycleQuantity);
    ini.WriteInteger(Section, "NumCycles", NumCycles);
    ForceMin.Save(ini, Section, "ForceMin");
    ForceMax.Save(ini, Section, "ForceMax");
    ElongMin.Save(ini, Section, "ElongMin");
    ElongMax.Save(ini, Section, "ElongMax");
    StrainMin.Save(ini, Section, "StrainMin");
    StrainMax.Save(ini, Section, "StrainMax");
}
