/*
 * Writes the analysis program's point file: WriteHeader fills the header at fixed offsets,
 * SeekToPoints moves past it and WritePoints appends one 9-byte big-endian record per point.
 * Forces become 16-bit codes through a decade scale factor, and displacement and strain become
 * 3-byte step counts. Each writer returns false at the first failed write.
 */
#include "measure/Rez_file.h"

#include <utility>
#include <cmath>
#include <string>

#include "foundation/Const.h"
#include "foundation/Num_converter.h"
#include "foundation/Sample.h"
#include "foundation/Test_point_2.h"
#include "measure/Ext_analyzer_force_sensors.h"
#include "measure/Ext_analyzer_list.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"

namespace {

constexpr char kSignature[] = "Kestrovale  ";
constexpr uint32_t kMaxStepCode = 0xFFFFFF;

// Most significant byte first: 0x012345 with 3 bytes gives 01 23 45, and bits above the bytes
// asked for are dropped.
void PutBigEndian(std::string& out, uint32_t value, int bytes)
{
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

}  // namespace

// The comparisons are strict, so exactly 6000 still gets 10, and a reading of 1234.5 then becomes
// 12345.
long double RezFile::ForceScale(long double force)
{
    if (force > 60000)
        return 0.1L;
    if (force > 6000)
        return 1;
    if (force > 600)
        return 10;
    if (force > 60)
        return 100;
    return 1000;
}

uint16_t RezFile::ClampCode(long double scaled)
{
    // NaN and negative values fail both tests and give 0.
    if (scaled > 65534.5L)
        return 65535;
    if (scaled > 0)
        return static_cast<uint16_t>(RoundToInt(scaled));
    return 0;
}

uint16_t RezFile::ForceToCode(long double force, long double referenceForce)
{
    return ClampCode(force * ForceScale(referenceForce));
}

uint8_t RezFile::NearestForceRange(long double force)
{
    return ExtAnalyzerForceSensors::NearestIndex(force);
}

long double RezFile::ForceRangeByIndex(int index)
{
    return ExtAnalyzerForceSensors::RangeAt(index);
}

uint32_t RezFile::StepCode(long double value, long double step)
{
    const long double steps = value / step;
    // The negated test sends NaN, as from 0/0 with a zero step, to 0; for example, 2.5 at a step
    // of 0.01 is 250 steps.
    if (!(steps > 0))
        return 0;
    if (steps >= kMaxStepCode)
        return kMaxStepCode;
    return static_cast<uint32_t>(std::round(steps));
}

bool RezFile::WriteHeader(const Sample& sample, const TestData& /*data*/, const StartTestConfig& config,
                          const TestPoint_2& maxForcePoint)
{
    const uint8_t strainFlag = IsStrainMeasured(config.StrainMeasMode) ? 1 : 0;
    const uint16_t maxForceCode = ForceToCode(maxForcePoint.Force, config.ForceSensorNominal);
    const uint8_t rangeIndex = NearestForceRange(config.ForceSensorNominal);
    const std::pair<int, long double> sizes[] = {
        {165, sample.WorkSpeed},
        {169, sample.Temperature},
        {173, maxForcePoint.Position},
        {177, maxForcePoint.Strain},
        {181, sample.WorkLength.Value},
        {185, sample.Thickness.Value},
        {189, sample.Width.Value},
        {193, sample.Diameter.Value},
        {197, sample.EndWorkLength.Value},
        {201, sample.EndThickness.Value},
        {205, sample.EndWidth.Value},
        {209, sample.EndDiameter.Value},
        {213, sample.GaugeLength.Value},
        {217, sample.EndGaugeLength.Value},
        {221, sample.Reserve.Value},
    };

    // The whole header is zeroed first, so bytes no field covers, such as 136–139 and 160, stay
    // zero; each string's width matches the gap to the next offset (14 + 31 = 45).
    bool ok = WriteFillAt(0, 0, HeaderSize) && WriteAt(0, kSignature, 12) && WriteU8At(12, 35) && WriteU8At(13, 2)
              && WriteShortStringAt(14, sample.Title, 31, 0) && WriteShortStringAt(45, sample.Operator, 31, 0)
              && WriteShortStringAt(76, sample.Comment, 51, 0)
              && WriteU8At(127, static_cast<uint8_t>(sample.AnalyzerCode & 0xFF))
              && WriteU8At(129, static_cast<uint8_t>(sample.ShapeCode & 0xFF)) && WriteU8At(131, rangeIndex)
              && WriteU8At(133, PointSize) && WriteU8At(135, strainFlag)
              && WriteI32At(140, sample.SeriesNum, true) && WriteI32At(144, sample.SpecimenNum, true)
              && WriteI32At(148, maxForceCode, true) && WriteF64At(152, sample.TestDate)
              && WriteF32At(161, static_cast<long double>(config.SavePeriod) * 0.001L);
    // Fifteen floats, 4 bytes apart from 165 to 221; after a failure ok stays false and nothing
    // more is written.
    for (const auto& [offset, value] : sizes)
        ok = ok && WriteF32At(offset, value);
    // The last field ends at 291 + 256 = 547, exactly HeaderSize.
    return ok && WriteShortStringAt(227, sample.Material, 16, 0) && WriteShortStringAt(243, sample.Text1, 16, 0)
           && WriteShortStringAt(259, sample.Text2, 16, 0) && WriteShortStringAt(275, sample.Text3, 16, 0)
           && WriteShortStringAt(291, PercentDecode(sample.Description), 256, 0);
}

bool RezFile::WritePoints(const TestData& data, const StartTestConfig& config, const ExtAnalyzerList& settings)
{
    // Points are scaled by the factor of the range nearest the nominal force, while the header's
    // maximum force is scaled by the nominal itself.
    const long double range = ForceRangeByIndex(NearestForceRange(config.ForceSensorNominal));
    const long double forceScale = ForceScale(range);
    const TestPointList& points = data.GetPoints();
    std::string records;
    // Each record is 2 + 3 + 3 + 1 = 9 bytes, which is PointSize; all of them are built in memory
    // and written in one call.
    records.reserve(points.size() * PointSize);
    for (const TestPoint_2& point : points) {
        PutBigEndian(records, ClampCode(point.Force * forceScale), 2);
        PutBigEndian(records, StepCode(point.Position, settings.DisplacementStep.Value), 3);
        PutBigEndian(records, StepCode(point.Strain, settings.StrainStep.Value), 3);
        records += '\0';
    }
    // An empty test succeeds without writing anything.
    return records.empty() || Write(records.data(), records.size());
}
