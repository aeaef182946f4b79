/*
 * Reads a creep-tension test's values for statistics and builds the text of its specimen sizes.
 * GetValue takes forces, deformations and positions from the record's maximum and break point, and
 * takes the derived stresses and hold values as stored. A deformation counts only when strain was
 * measured and its point lies before the strain stop. GetText writes the tension block's section
 * sizes by shape, then both lengths.
 */
#include "kinds/metals/Creep_tension_stat_data.h"

#include "foundation/Const.h"
#include "kinds/Size_texts.h"
#include "kinds/Stat_value.h"
#include "results/records/Test_result_2.h"

bool CreepTensionStatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const CreepTensionResult& r = test.Result.CreepTension;
    const TestResult& result = test.Result;
    const bool measured = IsStrainMeasured(test.StartConfig.StrainMeasMode);
    switch (valueIndex) {
    case 0:
        return TakeStatValue(r.MaxPointValid, r.MaxPoint.Force, value);
    case 1:
        return TakeStatValue(r.MaxPointValid && measured && result.IsBeforeStrainStop(r.MaxPoint), r.MaxPoint.Strain,
                             value);
    case 2:
        return TakeStatValue(r.MaxPointValid, r.MaxPoint.Position, value);
    case 3:
        return TakeStatValue(r.MaxStress, value);
    case 4:
        return TakeStatValue(r.MaxRelStrain, value);
    case 5:
        return TakeStatValue(result.BreakPointSet, result.BreakPoint.Force, value);
    case 6:
        return TakeStatValue(result.BreakPointSet && measured && result.IsBeforeStrainStop(result.BreakPoint),
                             result.BreakPoint.Strain, value);
    case 7:
        return TakeStatValue(result.BreakPointSet, result.BreakPoint.Position, value);
    case 8:
        return TakeStatValue(r.BreakStress, value);
    case 9:
        return TakeStatValue(r.BreakRelStrain, value);
    case 10:
        return TakeStatValue(r.HoldMeanForce, value);
    case 11:
        return TakeStatValue(r.HoldMeanStress, value);
    case 12:
        return TakeStatValue(r.HoldStrain, value);
    case 13:
        return TakeStatValue(r.HoldRelStrain, value);
    case 14:
        return TakeStatValue(r.HoldDuration, value);
    default:
        return false;
    }
}

bool CreepTensionStatData::GetText(const TestResult_2& test, std::string& out, int index) const
{
    // Cleared first so that a refusal leaves no earlier text behind.
    out.clear();
    // Only index 15 has a text, and a length-width-thickness specimen (kind 28) has no tension
    // block sizes to show.
    if (index != 15 || TestTypeToSpecimenParamsKind(test.GetTestType()) == 28)
        return false;
    const PlasticTensionSpecimenStrParams& p = test.SpecimenParams.PlasticTensionParams;
    // Shapes 0, 1 and 4 add their section sizes; any other shape gives only the two lengths.
    switch (p.SpecimenShape) {
    case 0:
        AddSizeText(out, "Толщина = ", p.RectShape.Thickness, " мм");
        AddSizeText(out, "Ширина = ", p.RectShape.Width, " мм");
        break;
    case 1:
        AddSizeText(out, "Диаметр = ", p.RoundShape.Diameter, " мм");
        break;
    case 4:
        AddSizeText(out, "Сечение = ", p.SectionShape.Area, " мм²");
        break;
    default:
        break;
    }
    AddSizeText(out, "Расч. длина = ", p.L0, " мм");
    AddSizeText(out, "Раб. длина = ", p.WLen, " мм");
    // Returns true even when no size was written.
    return true;
}
