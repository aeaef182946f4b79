/*
 * Builds the text columns of a tension series table from a stored test: the environment's name,
 * the start and stop times, the duration and the specimen's sizes. Both size columns go through
 * SizesText, so sizes before and after the test are written in the same form. Times of zero or
 * below are treated as not set.
 */
#include "kinds/metals/Tension_texts.h"

#include "foundation/Const.h"
#include "foundation/Num_converter.h"
#include "kinds/Size_texts.h"
#include "results/records/Test_result_2.h"

namespace {

std::string SizesText(const PlasticTensionSpecimenStrParams& p)
{
    std::string out;
    AddShapeSizesText(out, p);
    AddSizeText(out, "Расч. длина = ", p.L0, " мм");
    if (p.HasWLen())
        AddSizeText(out, "Раб. длина = ", p.WLen, " мм");
    return out;
}

bool DateTimeText(double dateTime, std::string& out)
{
    // The negated comparison also rejects NaN along with zero and negative times.
    if (!(dateTime > 0))
        return false;
    out = DateToText(dateTime) + " " + TimeToText(dateTime);
    return true;
}

}  // namespace

bool FormatTensionInitialSizes(const TestResult_2& test, std::string& out)
{
    out = SizesText(test.SpecimenParams.PlasticTensionParams);
    // Always true, even when no size is valid and the text is empty.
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
        // Always given, with the duration taken from the last point index and the device's count
        // period.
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
