/*
 * Loads a test data file, keeps the points of its walk at the record period, and answers force and
 * deformation at a displacement. It finds the point by position and interpolates linearly toward
 * the neighbour whose position brackets the displacement, then signs the result. Load must run
 * before the lookups, and each Load clears the points of the previous file.
 */
#include "results/files/Debug_sample.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "results/files/Test_data_file.h"

namespace {

// Neighbouring points closer than this in position are not interpolated between.
constexpr long double kMinPositionStep = 0.0001L;

bool Between(long double b, float a, float c)
{
    return (a <= b && b <= c) || (c <= b && b <= a);
}

// A damaged recording may hold values that are no numbers: they replay as 0.
long double FiniteOrZero(long double value)
{
    return std::isfinite(value) ? value : 0;
}

}  // namespace

bool DebugSample::Load(const std::string& fileName)
{
    Data.ClearPoints();
    // Cleared before the file is read, so a failed load leaves nothing of the previous file to
    // replay.
    walked_.clear();
    TestDataFile file;
    if (!file.Open(fileName, true, false) || !file.ReadHeader(SpecimenParams, Config, Result)
        || !file.ReadPoints(Data))
        return false;
    Data.RecordPeriod = static_cast<uint32_t>(TestDataFile::UsablePeriod(Config.SavePeriod));
    Data.MeasurePeriod = TestDataFile::UsablePeriod(Config.DeviceCountPeriod);
    TestDataPointIterator walk(Data.GetPoints(), Data.RecordPeriod, Data.RecordPeriod, Data.MeasurePeriod);
    for (const TestPoint_2* p = walk.First(); p != nullptr; p = walk.Next())
        walked_.push_back(*p);
    return true;
}

long double DebugSample::ValueAt(long double displacement, float TestPoint_2::*value) const
{
    if (!std::isfinite(displacement))
        return 0;
    const long double b = std::fabs(displacement);
    // The magnitude is capped at the largest float, so the cast stays defined for huge
    // displacements.
    const float position = static_cast<float>(std::min<long double>(b, std::numeric_limits<float>::max()));
    const int i = Data.IndexByPosition(position, Data.RecordPeriod);
    // An index outside the walked points answers 0, as where the test never came.
    if (i < 0 || i >= static_cast<int>(walked_.size()))
        return 0;
    const int n = static_cast<int>(walked_.size());
    const TestPoint_2& p = walked_[static_cast<std::size_t>(i)];
    // Along the line from p to q, when b lies in reach and the two are apart.
    auto along = [&](const TestPoint_2& q) {
        const long double d = static_cast<long double>(q.Position) - p.Position;
        // Points no further apart than kMinPositionStep would divide by a near-zero step, so p's
        // own value is used.
        if (std::fabs(d) <= kMinPositionStep)
            return static_cast<long double>(p.*value);
        // For example, p at 1.0 mm with 10 N and q at 1.2 mm with 14 N give, at b = 1.1, 10 + 0.1
        // / 0.2 · 4 = 12 N.
        return p.*value + (b - p.Position) / d * (static_cast<long double>(q.*value) - p.*value);
    };
    if (n <= 1)
        return p.*value;
    if (i == 0)
        return along(walked_[1]);
    const TestPoint_2& previous = walked_[static_cast<std::size_t>(i - 1)];
    if (i == n - 1)
        return Between(b, previous.Position, p.Position) ? along(previous) : p.*value;
    const TestPoint_2& next = walked_[static_cast<std::size_t>(i + 1)];
    // The previous neighbour is tried first, so a b that lies in both segments is interpolated
    // toward the previous point.
    if (Between(b, previous.Position, p.Position))
        return along(previous);
    if (Between(b, next.Position, p.Position))
        return along(next);
    return p.*value;
}

long double DebugSample::ForceAt(long double displacement, int zone) const
{
    const long double force = FiniteOrZero(ValueAt(displacement, &TestPoint_2::Force));
    if (zone == 1)
        return displacement >= 0 ? force : -force;
    if (zone == 0)
        return displacement >= 0 ? -force : force;
    // Any zone other than 0 or 1 gives no force.
    return 0;
}

long double DebugSample::StrainAt(long double displacement) const
{
    const long double strain = FiniteOrZero(ValueAt(displacement, &TestPoint_2::Strain));
    return displacement >= 0 ? strain : -strain;
}
