/*
 * Reads and writes the point area of a test data file and the low-level encodings its header
 * sections use, with each section's offset and size chosen by version. Each Put* helper answers
 * through Put or counts its bytes there while measuring_ is set, so WriteSection can size a
 * section before writing it. Reads go straight to the DataFile readers. Points are 16-byte
 * little-endian records, written in blocks of 4096 by PointBlockWriter and read in blocks by
 * ForEachStoredBlock, on which ReadPoints and ContainsPoint build. Typed slots read between
 * BeginStoredTexts and EndStoredTexts are noted and get their stored text at the end.
 */
#include "results/files/Test_data_file.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <vector>

#include "measure/Start_test_config.h"
#include "measure/Start_test_config_2.h"
#include "measure/Test_data.h"

namespace {

// Fixed text widths for sensor names and the test name; a text always takes its whole width, so
// the field layout never depends on the text's length.
constexpr int kSensorNameWidth = 31;
constexpr int kTestNameWidth = 201;

// Point records go to and come from the file this many at a time: a call per block, not per field.
constexpr std::size_t kPointBlock = 4096;

// The byte order is fixed whatever the host's is: 0x01020304 is stored as 04 03 02 01.
void PutLe32(uint32_t value, uint8_t* out)
{
    out[0] = static_cast<uint8_t>(value);
    out[1] = static_cast<uint8_t>(value >> 8);
    out[2] = static_cast<uint8_t>(value >> 16);
    out[3] = static_cast<uint8_t>(value >> 24);
}

// The inverse of PutLe32; it reads exactly four bytes from in.
inline uint32_t GetLe32(const uint8_t* in)
{
    return static_cast<uint32_t>(in[0]) | static_cast<uint32_t>(in[1]) << 8 | static_cast<uint32_t>(in[2]) << 16 |
           static_cast<uint32_t>(in[3]) << 24;
}

// A point record: the tick, then force, position and strain as singles, all least significant byte first.
void EncodePoint(const TestPoint_2& point, uint8_t* out)
{
    PutLe32(point.Tick, out);
    // bit_cast keeps the float's exact bits, so DecodePoint gives back the same values that were
    // encoded.
    PutLe32(std::bit_cast<uint32_t>(point.Force), out + 4);
    PutLe32(std::bit_cast<uint32_t>(point.Position), out + 8);
    PutLe32(std::bit_cast<uint32_t>(point.Strain), out + 12);
}

// The field order must match EncodePoint: tick at 0, force at 4, position at 8, strain at 12.
inline TestPoint_2 DecodePoint(const uint8_t* in)
{
    return TestPoint_2{GetLe32(in), std::bit_cast<float>(GetLe32(in + 4)), std::bit_cast<float>(GetLe32(in + 8)),
                       std::bit_cast<float>(GetLe32(in + 12))};
}

// Point records gathered into blocks, each written in one call.
class PointBlockWriter {
public:
    // The caller must call Flush after the last Add, or the points of an unfinished block are
    // never written.
    explicit PointBlockWriter(DataFile& file) : file_(file) {}

    bool Add(const TestPoint_2& point)
    {
        // count_ is below kPointBlock here, because Add flushes as soon as it reaches it, so the
        // record always fits the buffer.
        EncodePoint(point, bytes_.data() + count_ * TestDataFile::kPointRecordSize);
        // With the 4096th point count_ reaches kPointBlock, the comparison fails and Flush writes
        // 65536 bytes in one call; a failed write makes Add answer false.
        return ++count_ < kPointBlock || Flush();
    }
    bool Flush()
    {
        const std::size_t n = count_ * TestDataFile::kPointRecordSize;
        // The count is cleared before the write, whatever its outcome, so a failed block is
        // dropped rather than kept for a later Flush.
        count_ = 0;
        // An empty block writes nothing and succeeds, so a final Flush after an exact multiple of
        // 4096 points costs nothing.
        return n == 0 || file_.Write(bytes_.data(), n);
    }

private:
    DataFile& file_;
    std::vector<uint8_t> bytes_ = std::vector<uint8_t>(kPointBlock * TestDataFile::kPointRecordSize);
    std::size_t count_ = 0;
};

}  // namespace

int32_t TestDataFile::UsablePeriod(uint32_t stored)
{
    // Read as signed, a stored value above INT32_MAX becomes negative and falls back too:
    // 0xFFFFFFFF gives -1 and so 100.
    const int32_t period = static_cast<int32_t>(stored);
    return period > 0 ? period : 100;
}

int TestDataFile::WrittenVersion(int requested)
{
    if (requested > kMaxVersion)
        return -1;
    // Requests collapse to the two written layouts: 3 gives 5, 10 gives 21.
    return requested <= 5 ? 5 : kMaxVersion;
}

// Section layout by version.

int64_t TestDataFile::HeaderSize(int version)
{
    // Version 4 gives 1024, 10 gives 3072, 19 gives 4096.
    if (version < 6)
        return 1024;
    return version <= 18 ? 3072 : 4096;
}

int64_t TestDataFile::SpecimenSectionOffset(int version)
{
    return version <= 13 ? 200 : 400;
}

int64_t TestDataFile::ResultsSectionOffset(int version)
{
    return version <= 13 ? 700 : 900;
}

int64_t TestDataFile::TextSectionOffset(int version)
{
    if (version < 13)
        return 1200;
    return version == 13 ? 1400 : 1600;
}

int64_t TestDataFile::StartConfigSectionSize(int version)
{
    // The start configuration runs from offset 20 to the specimen section: 180 bytes up to version
    // 13, 380 from 14.
    return SpecimenSectionOffset(version) - kStartConfigOffset;
}

int64_t TestDataFile::SpecimenSectionSize(int version)
{
    // Both layouts give 500 bytes: 700-200 and 900-400.
    return ResultsSectionOffset(version) - SpecimenSectionOffset(version);
}

// Below version 6 the points follow at 1024, before the text offset: the results end there.
int64_t TestDataFile::ResultsSectionSize(int version)
{
    // Version 4: min(1200, 1024) - 700 = 324; version 13: min(1400, 3072) - 700 = 700; version 14:
    // 1600 - 900 = 700.
    return std::min(TextSectionOffset(version), HeaderSize(version)) - ResultsSectionOffset(version);
}

int64_t TestDataFile::TextSectionSize(int version)
{
    // Version 4 gives 1024-1200, clamped to 0; version 18 gives 1472; version 19 gives 2496.
    return std::max<int64_t>(0, HeaderSize(version) - TextSectionOffset(version));
}

// Primitive transfers.

bool TestDataFile::Put(const void* bytes, std::size_t n)
{
    // In a measuring pass nothing reaches the file, so bytes may be null; only the count grows.
    if (measuring_) {
        measured_ += static_cast<int64_t>(n);
        return true;
    }
    return Write(bytes, n);
}

bool TestDataFile::PutBool(bool value)
{
    return PutByte(value ? 1 : 0);
}

bool TestDataFile::PutByte(uint8_t value)
{
    return Put(&value, 1);
}

bool TestDataFile::PutU16(uint16_t value)
{
    // Outside a measuring pass the typed helpers go to the DataFile writers directly; the widths
    // counted here must equal what those write, or the measured size no longer matches the
    // section.
    return measuring_ ? Put(nullptr, 2) : WriteU16(value, true);
}

bool TestDataFile::PutI32(int32_t value)
{
    return PutU32(static_cast<uint32_t>(value));
}

bool TestDataFile::PutU32(uint32_t value)
{
    return measuring_ ? Put(nullptr, 4) : WriteI32(static_cast<int32_t>(value), true);
}

// Counted as 4 bytes whatever the long double's width in memory.
bool TestDataFile::PutF32(long double value)
{
    return measuring_ ? Put(nullptr, 4) : WriteF32(value);
}

bool TestDataFile::PutF64(double value)
{
    return measuring_ ? Put(nullptr, 8) : WriteF64(value);
}

bool TestDataFile::PutText(const std::string& text, int width)
{
    // Counted as the full width, the same for any text.
    return measuring_ ? Put(nullptr, static_cast<std::size_t>(width)) : WriteShortString(text, width, 0);
}

bool TestDataFile::PutPoint(const TestPoint_2& point)
{
    // The highest tick is raised in the measuring pass as well, since this runs before Put.
    if (highestTick_ != nullptr)
        *highestTick_ = std::max<long double>(*highestTick_, point.Tick);
    uint8_t bytes[kPointRecordSize];
    EncodePoint(point, bytes);
    return Put(bytes, sizeof bytes);
}

bool TestDataFile::PutPoint4(const TestPoint_4& point)
{
    if (highestTick_ != nullptr)
        *highestTick_ = std::max<long double>(*highestTick_, point.Tick);
    // 8 + 4 + 4 + 4 bytes, the 20 of kPoint4RecordSize.
    return PutF64(point.Tick) && PutF32(point.Force) && PutF32(point.Position) && PutF32(point.Strain);
}

bool TestDataFile::GetPoint(TestPoint_2& point)
{
    uint8_t bytes[kPointRecordSize];
    // A short read fails and leaves point untouched.
    if (!Read(bytes, sizeof bytes))
        return false;
    point = DecodePoint(bytes);
    return true;
}

bool TestDataFile::GetU32(uint32_t& value)
{
    int32_t read = 0;
    if (!ReadI32(read, true))
        return false;
    // The bit pattern is kept: a stored -1 comes back as 0xFFFFFFFF.
    value = static_cast<uint32_t>(read);
    return true;
}

bool TestDataFile::GetPoint4(TestPoint_4& point)
{
    // Read into a temporary so that point changes only when all four fields were read.
    TestPoint_4 read;
    if (!ReadF64(read.Tick) || !ReadF32(read.Force) || !ReadF32(read.Position) || !ReadF32(read.Strain))
        return false;
    point = read;
    return true;
}

bool TestDataFile::LengthFrom(int64_t offset, int32_t& length) const
{
    int64_t position = 0;
    if (!Tell(position))
        return false;
    // Clamped so that a distance beyond 32 bits saturates instead of wrapping; it is negative when
    // the position lies before offset.
    length = static_cast<int32_t>(std::clamp<int64_t>(position - offset, INT32_MIN, INT32_MAX));
    return true;
}

// Shared encodings.

bool TestDataFile::WriteCodeByte(int value)
{
    // Only the low byte is stored: -1 is written as 0xFF, and 256 as 0.
    return PutByte(static_cast<uint8_t>(value & 0xFF));
}

bool TestDataFile::ReadCodeByte(int& value, bool noneIsMinusOne)
{
    uint8_t byte = 0;
    if (!ReadU8(byte))
        return false;
    // With noneIsMinusOne the byte 0xFF comes back as -1 and every other byte as 0..254; without
    // it 0xFF stays 255.
    value = noneIsMinusOne && byte == 0xFF ? -1 : byte;
    return true;
}

bool TestDataFile::WriteOptReal(const ExtendedParam& slot)
{
    return PutBool(slot.Valid) && PutF32(slot.Value);
}

template <class Slot>
bool TestDataFile::GetOptReal(Slot& slot)
{
    // The slot changes only after both fields were read.
    bool valid = false;
    float value = 0;
    if (!ReadBool(valid) || !ReadF32(value))
        return false;
    slot.Valid = valid;
    slot.Value = value;
    // Noted only between BeginStoredTexts and EndStoredTexts.
    NoteStoredSlot(slot);
    return true;
}

bool TestDataFile::ReadOptReal(ExtendedParam& slot)
{
    return GetOptReal(slot);
}

bool TestDataFile::WriteOptReal(const FloatParam& slot)
{
    return PutBool(slot.Valid) && PutF32(slot.Value);
}

bool TestDataFile::ReadOptReal(FloatParam& slot)
{
    return GetOptReal(slot);
}

void TestDataFile::BeginStoredTexts()
{
    // Slots left from an earlier read that never reached EndStoredTexts are dropped.
    storedSlots_.clear();
    notingSlots_ = true;
}

void TestDataFile::EndStoredTexts()
{
    // The noted pointers are used here, so every slot filled since BeginStoredTexts must still be
    // alive.
    for (auto& slot : storedSlots_)
        std::visit([](auto* typed) { typed->FormatStored(); }, slot);
    storedSlots_.clear();
    notingSlots_ = false;
}

void TestDataFile::NoteStoredSlot(ExtendedParam& slot)
{
    if (notingSlots_)
        storedSlots_.push_back(&slot);
}

void TestDataFile::NoteStoredSlot(FloatParam& slot)
{
    if (notingSlots_)
        storedSlots_.push_back(&slot);
}

bool TestDataFile::WriteOptInt(const IntParam& slot)
{
    return PutBool(slot.Valid) && PutI32(slot.Value);
}

// Like GetOptReal, but an integer slot is not noted for its stored text.
bool TestDataFile::ReadOptInt(IntParam& slot)
{
    bool valid = false;
    int32_t value = 0;
    if (!ReadBool(valid) || !ReadI32(value, true))
        return false;
    slot.Valid = valid;
    slot.Value = value;
    return true;
}

bool TestDataFile::WriteField(const bool& value)
{
    return PutBool(value);
}

bool TestDataFile::ReadField(bool& value)
{
    return ReadBool(value);
}

bool TestDataFile::WriteField(const uint8_t& value)
{
    return PutByte(value);
}

bool TestDataFile::ReadField(uint8_t& value)
{
    return ReadU8(value);
}

bool TestDataFile::WriteField(const OptionalValue& value)
{
    return PutBool(value.Valid) && PutF32(value.Value);
}

bool TestDataFile::ReadField(OptionalValue& value)
{
    // Read straight into value: a failure after the flag leaves Valid changed and Value as it was.
    return ReadBool(value.Valid) && ReadF32(value.Value);
}

bool TestDataFile::WriteField(const OptionalInt& value)
{
    return PutBool(value.Valid) && PutI32(value.Value);
}

bool TestDataFile::ReadField(OptionalInt& value)
{
    return ReadBool(value.Valid) && ReadI32(value.Value, true);
}

bool TestDataFile::WriteField(const OptionalPoint& point)
{
    return PutBool(point.Valid) && PutPoint(point.Point);
}

bool TestDataFile::ReadField(OptionalPoint& point)
{
    return ReadBool(point.Valid) && GetPoint(point.Point);
}

bool TestDataFile::WriteField(const OptionalPoint4& point)
{
    return PutBool(point.Valid) && PutPoint4(point.Point);
}

bool TestDataFile::ReadField(OptionalPoint4& point)
{
    return ReadBool(point.Valid) && GetPoint4(point.Point);
}

bool TestDataFile::WriteField(const PlasticBendingResult::StressPair& pair)
{
    return PutBool(pair.Valid) && PutF32(pair.Stress) && PutF32(pair.StressH);
}

bool TestDataFile::ReadField(PlasticBendingResult::StressPair& pair)
{
    return ReadBool(pair.Valid) && ReadF32(pair.Stress) && ReadF32(pair.StressH);
}

bool TestDataFile::WriteTangentLine(const TangentLine& line)
{
    // From version 5 the automatic flag adds a byte; ReadTangentLine must see the same Version to
    // stay in step.
    return PutBool(line.Valid) && PutF32(line.K) && PutF32(line.B) && PutI32(line.FirstIndex)
           && PutI32(line.LastIndex) && (Version < 5 || PutBool(line.Automatic));
}

bool TestDataFile::ReadTangentLine(TangentLine& line)
{
    return ReadBool(line.Valid) && ReadF32(line.K) && ReadF32(line.B) && ReadI32(line.FirstIndex, true)
           && ReadI32(line.LastIndex, true) && (Version < 5 || ReadBool(line.Automatic));
}

// Start configuration.

bool TestDataFile::WriteStartConfig(const StartTestConfig& c)
{
    const int v = Version;
    // Field order and version guards must match ReadStartConfig exactly; version 2, for example,
    // stores the model index but not the configuration.
    return WriteCodeByte(c.TestTypeId) && (v < 2 || WriteCodeByte(c.ModelIndex))
           && (v < 3 || WriteCodeByte(c.Configuration)) && PutF32(c.WorkSpeed)
           && PutI32(static_cast<int32_t>(c.SavePeriod)) && PutText(c.SpeedRangeName, kSensorNameWidth)
           && PutText(c.ForceSensorName, kSensorNameWidth) && PutF32(c.ForceSensorNominal)
           && WriteCodeByte(c.StrainMeasMode) && WriteCodeByte(c.StrainSensorType)
           && PutText(c.StrainSensorName, kSensorNameWidth) && PutF32(c.StrainSensorNominal)
           && WriteCodeByte(c.Zone) && PutF64(c.StartTime) && PutF64(c.EndTime) && WriteCodeByte(c.EndReason)
           && (v < 8 || PutI32(static_cast<int32_t>(c.DeviceCountPeriod)))
           && (v < 14 || PutText(c.Name, kTestNameWidth))
           && (v < 15 || (PutBool(c.GrDistValid) && PutF32(c.GrDist)));
}

bool TestDataFile::ReadStartConfig(StartTestConfig& c)
{
    const int v = Version;
    int32_t savePeriod = 0;
    // Starts at 100 so that files below version 8, which do not store it, give 100.
    int32_t deviceCountPeriod = 100;
    float real = 0;
    // The test type keeps 255 as 255; every other code maps 255 to -1.
    bool ok = ReadCodeByte(c.TestTypeId, false) && (v < 2 || ReadCodeByte(c.ModelIndex, true))
              && (v < 3 || ReadCodeByte(c.Configuration, true)) && ReadF32AsExtended(*this, c.WorkSpeed)
              && ReadI32(savePeriod, true) && ReadShortString(c.SpeedRangeName, kSensorNameWidth)
              && ReadShortString(c.ForceSensorName, kSensorNameWidth)
              && ReadF32AsExtended(*this, c.ForceSensorNominal) && ReadCodeByte(c.StrainMeasMode, true)
              && ReadCodeByte(c.StrainSensorType, true) && ReadShortString(c.StrainSensorName, kSensorNameWidth)
              && ReadF32AsExtended(*this, c.StrainSensorNominal) && ReadCodeByte(c.Zone, true)
              && ReadF64(c.StartTime) && ReadF64(c.EndTime) && ReadCodeByte(c.EndReason, true)
              && (v < 8 || ReadI32(deviceCountPeriod, true)) && (v < 14 || ReadShortString(c.Name, kTestNameWidth))
              && (v < 15 || (ReadBool(c.GrDistValid) && ReadF32(real)));
    // Assigned even after a failure, so the values read before it are kept; a save period never
    // reached stays 0.
    c.SavePeriod = static_cast<uint32_t>(savePeriod);
    c.DeviceCountPeriod = static_cast<uint32_t>(deviceCountPeriod);
    // GrDist is only replaced when the version stores it; GrDistValid is read straight into c.
    if (v >= 15)
        c.GrDist = real;
    return ok;
}

bool TestDataFile::WriteStartConfig2(const StartTestConfig_2& c, int seriesVersion)
{
    const int d = Version;
    // Series versions 0 and 1 store the short form: no work speed, times, device period, name or
    // gauge distance.
    if (seriesVersion <= 1)
        return WriteCodeByte(c.TestTypeId) && WriteCodeByte(c.ModelIndex) && WriteCodeByte(c.Configuration)
               && PutI32(static_cast<int32_t>(c.SavePeriod)) && PutF32(c.ForceSensorNominal)
               && WriteCodeByte(c.StrainMeasMode) && PutF32(c.StrainSensorNominal);
    return WriteCodeByte(c.TestTypeId) && WriteCodeByte(c.ModelIndex) && WriteCodeByte(c.Configuration)
           && PutF32(c.WorkSpeed) && PutI32(static_cast<int32_t>(c.SavePeriod)) && PutF32(c.ForceSensorNominal)
           && WriteCodeByte(c.StrainMeasMode) && PutF32(c.StrainSensorNominal) && PutF64(c.StartTime)
           && PutF64(c.EndTime) && (d < 8 || PutI32(static_cast<int32_t>(c.DeviceCountPeriod)))
           && (d < 14 || PutText(c.Name, kTestNameWidth)) && (d < 15 || (PutBool(c.GrDistValid) && PutF32(c.GrDist)));
}

bool TestDataFile::ReadStartConfig2(StartTestConfig_2& c, int seriesVersion)
{
    const int d = Version;
    // Reset first, so every field the layout does not store keeps its default, and the periods
    // start from those defaults.
    c.Reset();
    int32_t savePeriod = static_cast<int32_t>(c.SavePeriod);
    int32_t deviceCountPeriod = static_cast<int32_t>(c.DeviceCountPeriod);
    float gauge = 0;
    bool ok = ReadCodeByte(c.TestTypeId, false) && ReadCodeByte(c.ModelIndex, true)
              && ReadCodeByte(c.Configuration, true);
    if (seriesVersion <= 1) {
        ok = ok && ReadI32(savePeriod, true) && ReadF32AsExtended(*this, c.ForceSensorNominal)
             && ReadCodeByte(c.StrainMeasMode, true) && ReadF32AsExtended(*this, c.StrainSensorNominal);
    } else {
        ok = ok && ReadF32AsExtended(*this, c.WorkSpeed) && ReadI32(savePeriod, true)
             && ReadF32AsExtended(*this, c.ForceSensorNominal) && ReadCodeByte(c.StrainMeasMode, true)
             && ReadF32AsExtended(*this, c.StrainSensorNominal) && ReadF64(c.StartTime) && ReadF64(c.EndTime)
             && (d < 8 || ReadI32(deviceCountPeriod, true)) && (d < 14 || ReadShortString(c.Name, kTestNameWidth))
             && (d < 15 || (ReadBool(c.GrDistValid) && ReadF32(gauge)));
        // Below data version 8 the device period is 100, not the reset default.
        if (d < 8)
            deviceCountPeriod = 100;
        if (d >= 15)
            c.GrDist = gauge;
    }
    c.SavePeriod = static_cast<uint32_t>(savePeriod);
    c.DeviceCountPeriod = static_cast<uint32_t>(deviceCountPeriod);
    return ok;
}

bool TestDataFile::ReadTestTypeAt(int64_t position, StartTestConfig& config)
{
    return Seek(position) && ReadCodeByte(config.TestTypeId, false);
}

// Points.

bool TestDataFile::SeekToPoints()
{
    // The points begin right after the header area of the file's version.
    return Seek(HeaderSize());
}

bool TestDataFile::WritePoint(const TestPoint_2& point)
{
    return PutPoint(point);
}

bool TestDataFile::ReadPoint(TestPoint_2& point)
{
    return GetPoint(point);
}

bool TestDataFile::WritePoint4(const TestPoint_4& point)
{
    return PutPoint4(point);
}

bool TestDataFile::ReadPoint4(TestPoint_4& point)
{
    return GetPoint4(point);
}

bool TestDataFile::WritePoints(const TestPointList& points)
{
    PointBlockWriter writer(*this);
    for (const TestPoint_2& point : points)
        if (!writer.Add(point))
            return false;
    return writer.Flush();
}

bool TestDataFile::WriteAllPoints(const TestData& data)
{
    // The points are written from the header's end, over any points already there.
    return SeekToPoints() && WritePoints(data.GetPoints());
}

bool TestDataFile::WritePointsDecimated(const TestData& data, const StartTestConfig& config)
{
    // Example: save period 500, device period 100 gives a step of 5; 50 and 100 give 0, raised to
    // 1.
    const int32_t step = std::max(1, UsablePeriod(config.SavePeriod) / UsablePeriod(config.DeviceCountPeriod));
    uint32_t lastTick = 0;
    PointBlockWriter writer(*this);
    for (const TestPoint_2& point : data.GetPoints()) {
        // Tick 0 is always kept, and so is any point at least step ticks after the last kept one;
        // a tick below lastTick wraps to a large difference and is kept as well.
        if (point.Tick == 0 || point.Tick - lastTick >= static_cast<uint32_t>(step)) {
            if (!writer.Add(point))
                return false;
            // lastTick advances only with kept points.
            lastTick = point.Tick;
        }
    }
    return writer.Flush();
}

bool TestDataFile::SeekToPointRecords(int64_t& count)
{
    int64_t size = 0;
    if (!GetSize(size) || !SeekToPoints())
        return false;
    // Integer division drops a record cut short; a file shorter than the header gives 0. Example:
    // header 3072 and size 3112 give 2 records.
    count = std::max<int64_t>(0, size - HeaderSize()) / kPointRecordSize;
    return true;
}

bool TestDataFile::ForEachStoredBlock(const std::function<bool(const TestPoint_2* points, std::size_t count)>& take)
{
    int64_t count = 0;
    if (!SeekToPointRecords(count))
        return false;
    // The buffers are made once and reused for every block.
    std::vector<uint8_t> bytes(kPointBlock * kPointRecordSize);
    std::vector<TestPoint_2> points(kPointBlock);
    while (count > 0) {
        // Every block holds 4096 records except perhaps the last.
        const std::size_t n = static_cast<std::size_t>(std::min<int64_t>(count, kPointBlock));
        // A record counted from the size but not readable fails the whole scan.
        if (!Read(bytes.data(), n * kPointRecordSize))
            return false;
        for (std::size_t i = 0; i < n; ++i)
            points[i] = DecodePoint(bytes.data() + i * kPointRecordSize);
        // A false from take stops the scan early but still counts as success.
        if (!take(points.data(), n))
            return true;
        count -= static_cast<int64_t>(n);
    }
    return true;
}

bool TestDataFile::ReadPoints(TestData& data)
{
    // Cleared first, so a failed read leaves only the points of the blocks read before it.
    data.ClearPoints();
    return ForEachStoredBlock([&data](const TestPoint_2* points, std::size_t count) {
        data.AddPoints(points, count);
        return true;
    });
}

bool TestDataFile::ContainsPoint(const TestPoint_2& point)
{
    bool found = false;
    return ForEachStoredBlock([&](const TestPoint_2* points, std::size_t count) {
        // found is worked out again for each block, and the scan stops at the first block that
        // holds the point; the answer is true only when the scan succeeded and found is set.
        found = std::find(points, points + count, point) != points + count;
        return !found;
    }) && found;
}
