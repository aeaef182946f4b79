#include "kinds/metals/Tension_texts.h"

#include "foundation/Const.h"
#include "foundation/Num_converter.h"
#include "results/records/Test_result_2.h"

namespace {

void AddItem(std::string& out, const char* name, const ExtendedParam& value, const char* unit)
{
    if (!value.Valid)
        return;
    if (!out.empty())
        out += "; ";
    out += name;
    out += value.Text;
    out += unit;
}

std::string SizesText(const PlasticTensionSpecimenStrParams& p)
{
    std::string out;
    switch (p.SpecimenShape) {
    case 0:
        AddItem(out, "Толщина = ", p.RectShape.Thickness, " мм");
        AddItem(out, "Ширина = ", p.RectShape.Width, " мм");
        break;
    case 1:
        AddItem(out, "Диаметр = ", p.RoundShape.Diameter, " мм");
        break;
    case 2:
        AddItem(out, "Внешний диаметр = ", p.PipeShape.Diameter, " мм");
        AddItem(out, "Толщина стенки = ", p.PipeShape.Thickness, " мм");
        break;
    case 3:
        AddItem(out, "Внешний диаметр = ", p.RingShape.DiameterOut, " мм");
        AddItem(out, "Внутренний диаметр = ", p.RingShape.DiameterIn, " мм");
        break;
    case 4:
        AddItem(out, "Сечение = ", p.SectionShape.Area, " мм²");
        break;
    default:
        break;
    }
    AddItem(out, "Расч. длина = ", p.L0, " мм");
    if (p.HasWLen())
        AddItem(out, "Раб. длина = ", p.WLen, " мм");
    return out;
}

bool DateTimeText(double dateTime, std::string& out)
{
    if (!(dateTime > 0))
        return false;
    out = DateToText(dateTime) + " " + TimeToText(dateTime);
    return true;
}

}  // namespace

bool FormatTensionInitialSizes(const TestResult_2& test, std::string& out)
{
    out = SizesText(test.SpecimenParams.PlasticTensionParams);
    return true;
}

bool FormatTensionEndSizes(const TestResult_2& test, std::string& out)
{
    out = SizesText(test.Result.Tension.EndSpecimenParams);
    return true;
}

bool GetTensionText(const TestResult_2& test, std::string& out, int index)
{
    out.clear();
    switch (index) {
    case 41: {
        const int environment = test.SpecimenParams.Common.Environment;
        if (!IsEnvironmentValid(environment))
            return false;
        out = EnvironmentName(environment);
        return true;
    }
    case 43:
        return DateTimeText(test.StartConfig.StartTime, out);
    case 44:
        return DateTimeText(test.StartConfig.EndTime, out);
    case 45:
        out = TicksToDurationText(test.Result.LastPointIndex, test.StartConfig.DeviceCountPeriod, 0);
        return true;
    case 46:
        return FormatTensionInitialSizes(test, out);
    case 47:
        return FormatTensionEndSizes(test, out);
    default:
        return false;
    }
}
