#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "foundation/Optional_int.h"
#include "foundation/Optional_point.h"
#include "foundation/Optional_value.h"
#include "foundation/Str_param_slot.h"
#include "foundation/Tangent_line.h"
#include "measure/Data_file.h"
#include "measure/Test_data_point_iterator.h"
#include "results/records/Plastic_bending_result.h"

class AllSpecimenParams;
struct TensionResult;
class TensionCalcStrParams;
class PlasticTensionGost11262CalcStrParams;
class MetalsTensionGost11701CalcStrParams;
class PlasticComprCalcStrParams;
class PlasticBendingGost4648CalcStrParams;
class ElasticRegionCalcStrParams;
class LaminatedWoodBendingGost9625CalcStrParams;
class ParticleBoardsBendingGost10635CalcStrParams;
class PlasticCompressionSpecimenStrParams;
class MetalsTensionGost11701EndSpecimenStrParams;
class NerithBendingEndSpecimenStrParams;
class CommonSpecimenParams;
class PlasticTensionSpecimenStrParams;
class TestData;
class TestResult;
class ComprGost17053_1TestStrParams;
class CreepComprGost17053_1TestStrParams;
class CreepTestStrParams;
class PeelResistanceGost32315_1CalcStrParams;
class RubberSeparationGost6768CalcStrParams;
class SpringsComprGost16118TestStrParams;
class SpringsTensionGost16118TestStrParams;
class SpringsGost16118TestStrParamsBase;
struct StartTestConfig;
struct StartTestConfig_2;

// The test data file (.dat): a signature, a version byte, a header area of fixed sections (start
// configuration, specimen, results, texts) and then the recorded points, 16 bytes each. Versions
// 0..21 are read; 5 and 21 are written. Every operation answers false at the first failure and
// leaves its objects partly filled; reading trusts nothing of the file beyond the bytes there.
class TestDataFile : public DataFile {
public:
    static constexpr uint8_t kMaxVersion = 21;
    static constexpr int kPointRecordSize = 16;
    static constexpr int kPoint4RecordSize = 20;
    // Where the start configuration block begins, with the test type byte.
    static constexpr int64_t kStartConfigOffset = 20;

    // Set by the header transfer; the four lengths are the bytes of each section written or read.
    uint8_t Version = 0;
    int32_t StartConfigLength = 0;
    int32_t SpecimenLength = 0;
    int32_t TextsLength = 0;
    int32_t ResultsLength = 0;

    // The version a write request gives: up to 5 gives 5, 6..21 give 21; -1 above 21.
    static int WrittenVersion(int requested);
    // A stored period in ms; one that a damaged file gives as 0 or negative counts as the usual 100 ms.
    static int32_t UsablePeriod(uint32_t stored);

    // Header area. The write takes its version from StartTestConfig::Version, composes the whole area
    // in memory, puts it over the old one in a single write (the old bytes back when that write
    // fails) and has it reach the disk; the file position is left alone. The read refuses another
    // signature and versions above 21 and gives StartTestConfig::Version the file's version.
    bool WriteHeader(const AllSpecimenParams& specimen, const StartTestConfig& config, const TestResult& result);
    bool ReadHeader(AllSpecimenParams& specimen, StartTestConfig& config, TestResult& result);
    // The test type byte at the position (20 in a test data file).
    bool ReadTestTypeAt(int64_t position, StartTestConfig& config);

    // The start configuration block at offset 20.
    bool WriteStartConfig(const StartTestConfig& config);
    bool ReadStartConfig(StartTestConfig& config);
    // The reduced start configuration of a series entry at the current position, for series file
    // version seriesVersion; the data-file version is Version.
    bool WriteStartConfig2(const StartTestConfig_2& config, int seriesVersion);
    bool ReadStartConfig2(StartTestConfig_2& config, int seriesVersion);

    // Specimen section. With position (a test data file) the common fields and the kind's block
    // start at the specimen offset and the long texts at the text offset (from version 6), and
    // both lengths are kept; without it (a series entry) everything follows at the current
    // position. The test type chooses the block. Reading resets the specimen parameters first.
    bool WriteSpecimen(const AllSpecimenParams& specimen, int testType, bool position);
    bool ReadSpecimen(AllSpecimenParams& specimen, int testType, bool position);

    // Results section. With seek the section starts at the results offset of the version and its
    // length is kept (a test data file); without it, it follows at the current position (a series
    // entry). The test type chooses the block; nothing of it is stored in the section.
    bool WriteResults(const TestResult& result, int testType, bool seek);
    bool ReadResults(TestResult& result, int testType, bool seek);
    // The highest tick that the results section of the result names: its last point index and
    // every point it stores (an unset point counts as it is kept, zeroed), for the test type.
    static long double HighestResultTick(const TestResult& result, int testType);

    // Points.
    bool SeekToPoints();
    bool WritePoint(const TestPoint_2& point);
    // False at the end of the file.
    bool ReadPoint(TestPoint_2& point);
    // The points as consecutive records from the current position, a block of them per call.
    bool WritePoints(const TestPointList& points);
    bool WriteAllPoints(const TestData& data);
    // From the current position, one point per record period (the first point always).
    bool WritePointsDecimated(const TestData& data, const StartTestConfig& config);
    // Every whole record after the header; a record cut short at the end is dropped. False when the
    // point area cannot be reached or a record that is there cannot be read.
    bool ReadPoints(TestData& data);
    // Seeks to the points and gives the number of whole records there.
    bool SeekToPointRecords(int64_t& count);
    // Every whole stored record in order, read and handed on a block at a time (a call to the
    // system per block), until take answers false.
    bool ForEachStoredBlock(const std::function<bool(const TestPoint_2* points, std::size_t count)>& take);
    // A stored record equal to the point in tick and the three values.
    bool ContainsPoint(const TestPoint_2& point);
    bool WritePoint4(const TestPoint_4& point);
    bool ReadPoint4(TestPoint_4& point);

    // Offsets and sizes of the sections by version (the file's own version without an argument).
    static int64_t HeaderSize(int version);
    static int64_t SpecimenSectionOffset(int version);
    static int64_t ResultsSectionOffset(int version);
    static int64_t TextSectionOffset(int version);
    static int64_t StartConfigSectionSize(int version);
    static int64_t SpecimenSectionSize(int version);
    static int64_t ResultsSectionSize(int version);
    // 0 for a version without a text section.
    static int64_t TextSectionSize(int version);
    int64_t HeaderSize() const { return HeaderSize(Version); }
    int64_t SpecimenSectionOffset() const { return SpecimenSectionOffset(Version); }
    int64_t ResultsSectionOffset() const { return ResultsSectionOffset(Version); }
    int64_t TextSectionOffset() const { return TextSectionOffset(Version); }
    int64_t StartConfigSectionSize() const { return StartConfigSectionSize(Version); }
    int64_t SpecimenSectionSize() const { return SpecimenSectionSize(Version); }
    int64_t ResultsSectionSize() const { return ResultsSectionSize(Version); }
    int64_t TextSectionSize() const { return TextSectionSize(Version); }

    // Shared records inside the sections, at the current position, laid out for Version.
    // The shape code, L0, WLen and the chosen shape's values (record of the plastics tension specimen
    // and of the sizes measured after a tension test).
    bool WritePlasticTensionSpecimen(const PlasticTensionSpecimenStrParams& params);
    bool ReadPlasticTensionSpecimen(PlasticTensionSpecimenStrParams& params);
    bool WritePlasticCompressionSpecimen(const PlasticCompressionSpecimenStrParams& params);
    bool ReadPlasticCompressionSpecimen(PlasticCompressionSpecimenStrParams& params);
    bool WriteNerithBendingEndSpecimen(const NerithBendingEndSpecimenStrParams& params);
    bool ReadNerithBendingEndSpecimen(NerithBendingEndSpecimenStrParams& params);
    bool WriteMetalsTensionGost11701EndSpecimen(const MetalsTensionGost11701EndSpecimenStrParams& params);
    bool ReadMetalsTensionGost11701EndSpecimen(MetalsTensionGost11701EndSpecimenStrParams& params);
    // The tension settings; also the second set of the metals compression test types.
    bool WriteTensionCalcParams(const TensionCalcStrParams& params);
    bool ReadTensionCalcParams(TensionCalcStrParams& params);
    // From version 11; up to version 10 in the tension settings' layout (the break work method 0,
    // without the modulus chord).
    bool WritePlasticTensionGost11262CalcParams(const PlasticTensionGost11262CalcStrParams& params);
    bool ReadPlasticTensionGost11262CalcParams(PlasticTensionGost11262CalcStrParams& params);
    // From version 13; up to version 12 in the tension settings' layout, as the GOST 11262 record.
    bool WriteMetalsTensionGost11701CalcParams(const MetalsTensionGost11701CalcStrParams& params);
    bool ReadMetalsTensionGost11701CalcParams(MetalsTensionGost11701CalcStrParams& params);
    // The modulus chord (switch, e1, e2) from version 11.
    bool WritePlasticComprCalcParams(const PlasticComprCalcStrParams& params);
    bool ReadPlasticComprCalcParams(PlasticComprCalcStrParams& params);
    bool WritePlasticBendingGost4648CalcParams(const PlasticBendingGost4648CalcStrParams& params);
    bool ReadPlasticBendingGost4648CalcParams(PlasticBendingGost4648CalcStrParams& params);
    bool WriteElasticRegionCalcParams(const ElasticRegionCalcStrParams& params);
    bool ReadElasticRegionCalcParams(ElasticRegionCalcStrParams& params);
    bool WriteLaminatedWoodBendingGost9625CalcParams(const LaminatedWoodBendingGost9625CalcStrParams& params);
    bool ReadLaminatedWoodBendingGost9625CalcParams(LaminatedWoodBendingGost9625CalcStrParams& params);
    bool WriteParticleBoardsBendingGost10635CalcParams(const ParticleBoardsBendingGost10635CalcStrParams& params);
    bool ReadParticleBoardsBendingGost10635CalcParams(ParticleBoardsBendingGost10635CalcStrParams& params);
    // The second set of tension settings that the metals compression test types keep, in the same layout.
    bool WriteMetalsComprGost25_503CalcParams(const TensionCalcStrParams& params);
    bool ReadMetalsComprGost25_503CalcParams(TensionCalcStrParams& params);
    bool WriteComprGost17053_1TestParams(const ComprGost17053_1TestStrParams& params);
    bool ReadComprGost17053_1TestParams(ComprGost17053_1TestStrParams& params);
    bool WriteCreepComprGost17053_1TestParams(const CreepComprGost17053_1TestStrParams& params);
    bool ReadCreepComprGost17053_1TestParams(CreepComprGost17053_1TestStrParams& params);
    bool WriteCreepTestParams(const CreepTestStrParams& params);
    // A creep quantity outside 0..1 reads as -1.
    bool ReadCreepTestParams(CreepTestStrParams& params);
    bool WriteSpringsComprGost16118TestParams(const SpringsComprGost16118TestStrParams& params);
    // The units are stored from version 21 (0 below); codes outside their ranges read as -1.
    bool ReadSpringsComprGost16118TestParams(SpringsComprGost16118TestStrParams& params);
    bool WriteSpringsTensionGost16118TestParams(const SpringsTensionGost16118TestStrParams& params);
    bool ReadSpringsTensionGost16118TestParams(SpringsTensionGost16118TestStrParams& params);
    bool WriteRubberSeparationGost6768CalcParams(const RubberSeparationGost6768CalcStrParams& params);
    bool ReadRubberSeparationGost6768CalcParams(RubberSeparationGost6768CalcStrParams& params);
    bool WritePeelResistanceGost32315_1CalcParams(const PeelResistanceGost32315_1CalcStrParams& params);
    bool ReadPeelResistanceGost32315_1CalcParams(PeelResistanceGost32315_1CalcStrParams& params);
    // The trailing automatic flag from version 5.
    bool WriteTangentLine(const TangentLine& line);
    bool ReadTangentLine(TangentLine& line);

    // Field encodings shared by the sections: the low byte of a selector (read zero-extended, and
    // when none is -1, the byte 255 back as -1), optional values, points and lines.
    bool WriteCodeByte(int value);
    bool ReadCodeByte(int& value, bool noneIsMinusOne);
    bool WriteOptReal(const ExtendedParam& slot);
    bool ReadOptReal(ExtendedParam& slot);
    bool WriteOptReal(const FloatParam& slot);
    bool ReadOptReal(FloatParam& slot);
    bool WriteOptInt(const IntParam& slot);
    bool ReadOptInt(IntParam& slot);

    // The value fields of result records, by type (the result blocks' tables pass each field here).
    bool WriteField(const bool& value);
    bool ReadField(bool& value);
    bool WriteField(const uint8_t& value);
    bool ReadField(uint8_t& value);
    bool WriteField(const TestPoint_2& point) { return PutPoint(point); }
    bool ReadField(TestPoint_2& point) { return GetPoint(point); }
    bool WriteField(const TestPoint_4& point) { return PutPoint4(point); }
    bool ReadField(TestPoint_4& point) { return GetPoint4(point); }
    bool WriteField(const OptionalValue& value);
    bool ReadField(OptionalValue& value);
    bool WriteField(const OptionalInt& value);
    bool ReadField(OptionalInt& value);
    bool WriteField(const OptionalPoint& point);
    bool ReadField(OptionalPoint& point);
    bool WriteField(const OptionalPoint4& point);
    bool ReadField(OptionalPoint4& point);
    bool WriteField(const TangentLine& line) { return WriteTangentLine(line); }
    bool ReadField(TangentLine& line) { return ReadTangentLine(line); }
    bool WriteField(const ExtendedParam& slot) { return WriteOptReal(slot); }
    bool ReadField(ExtendedParam& slot) { return ReadOptReal(slot); }
    bool WriteField(const IntParam& slot) { return WriteOptInt(slot); }
    bool ReadField(IntParam& slot) { return ReadOptInt(slot); }
    bool WriteField(const FloatParam& slot) { return WriteOptReal(slot); }
    bool ReadField(FloatParam& slot) { return ReadOptReal(slot); }
    bool WriteField(const PlasticBendingResult::StressPair& pair);
    bool ReadField(PlasticBendingResult::StressPair& pair);
    bool WriteField(const PlasticTensionSpecimenStrParams& p) { return WritePlasticTensionSpecimen(p); }
    bool ReadField(PlasticTensionSpecimenStrParams& p) { return ReadPlasticTensionSpecimen(p); }
    bool WriteField(const TensionCalcStrParams& p) { return WriteTensionCalcParams(p); }
    bool ReadField(TensionCalcStrParams& p) { return ReadTensionCalcParams(p); }
    bool WriteField(const PlasticTensionGost11262CalcStrParams& p)
    {
        return WritePlasticTensionGost11262CalcParams(p);
    }
    bool ReadField(PlasticTensionGost11262CalcStrParams& p) { return ReadPlasticTensionGost11262CalcParams(p); }
    bool WriteField(const MetalsTensionGost11701CalcStrParams& p) { return WriteMetalsTensionGost11701CalcParams(p); }
    bool ReadField(MetalsTensionGost11701CalcStrParams& p) { return ReadMetalsTensionGost11701CalcParams(p); }
    bool WriteField(const PlasticComprCalcStrParams& p) { return WritePlasticComprCalcParams(p); }
    bool ReadField(PlasticComprCalcStrParams& p) { return ReadPlasticComprCalcParams(p); }
    bool WriteField(const PlasticBendingGost4648CalcStrParams& p) { return WritePlasticBendingGost4648CalcParams(p); }
    bool ReadField(PlasticBendingGost4648CalcStrParams& p) { return ReadPlasticBendingGost4648CalcParams(p); }
    bool WriteField(const ElasticRegionCalcStrParams& p) { return WriteElasticRegionCalcParams(p); }
    bool ReadField(ElasticRegionCalcStrParams& p) { return ReadElasticRegionCalcParams(p); }
    bool WriteField(const LaminatedWoodBendingGost9625CalcStrParams& p)
    {
        return WriteLaminatedWoodBendingGost9625CalcParams(p);
    }
    bool ReadField(LaminatedWoodBendingGost9625CalcStrParams& p)
    {
        return ReadLaminatedWoodBendingGost9625CalcParams(p);
    }
    bool WriteField(const ParticleBoardsBendingGost10635CalcStrParams& p)
    {
        return WriteParticleBoardsBendingGost10635CalcParams(p);
    }
    bool ReadField(ParticleBoardsBendingGost10635CalcStrParams& p)
    {
        return ReadParticleBoardsBendingGost10635CalcParams(p);
    }
    bool WriteField(const NerithBendingEndSpecimenStrParams& p) { return WriteNerithBendingEndSpecimen(p); }
    bool ReadField(NerithBendingEndSpecimenStrParams& p) { return ReadNerithBendingEndSpecimen(p); }
    bool WriteField(const MetalsTensionGost11701EndSpecimenStrParams& p)
    {
        return WriteMetalsTensionGost11701EndSpecimen(p);
    }
    bool ReadField(MetalsTensionGost11701EndSpecimenStrParams& p) { return ReadMetalsTensionGost11701EndSpecimen(p); }
    bool WriteField(const ComprGost17053_1TestStrParams& p) { return WriteComprGost17053_1TestParams(p); }
    bool ReadField(ComprGost17053_1TestStrParams& p) { return ReadComprGost17053_1TestParams(p); }
    bool WriteField(const CreepComprGost17053_1TestStrParams& p) { return WriteCreepComprGost17053_1TestParams(p); }
    bool ReadField(CreepComprGost17053_1TestStrParams& p) { return ReadCreepComprGost17053_1TestParams(p); }
    bool WriteField(const CreepTestStrParams& p) { return WriteCreepTestParams(p); }
    bool ReadField(CreepTestStrParams& p) { return ReadCreepTestParams(p); }
    bool WriteField(const SpringsComprGost16118TestStrParams& p) { return WriteSpringsComprGost16118TestParams(p); }
    bool ReadField(SpringsComprGost16118TestStrParams& p) { return ReadSpringsComprGost16118TestParams(p); }
    bool WriteField(const SpringsTensionGost16118TestStrParams& p)
    {
        return WriteSpringsTensionGost16118TestParams(p);
    }
    bool ReadField(SpringsTensionGost16118TestStrParams& p) { return ReadSpringsTensionGost16118TestParams(p); }
    bool WriteField(const RubberSeparationGost6768CalcStrParams& p)
    {
        return WriteRubberSeparationGost6768CalcParams(p);
    }
    bool ReadField(RubberSeparationGost6768CalcStrParams& p) { return ReadRubberSeparationGost6768CalcParams(p); }
    bool WriteField(const PeelResistanceGost32315_1CalcStrParams& p)
    {
        return WritePeelResistanceGost32315_1CalcParams(p);
    }
    bool ReadField(PeelResistanceGost32315_1CalcStrParams& p) { return ReadPeelResistanceGost32315_1CalcParams(p); }
    template <class T, std::size_t N>
    bool WriteField(const std::array<T, N>& values)
    {
        for (const T& value : values)
            if (!WriteField(value))
                return false;
        return true;
    }
    template <class T, std::size_t N>
    bool ReadField(std::array<T, N>& values)
    {
        for (T& value : values)
            if (!ReadField(value))
                return false;
        return true;
    }

private:
    // The header area of Version written from offset 0 into this (empty) file.
    bool ComposeHeader(const AllSpecimenParams& specimen, const StartTestConfig& config, const TestResult& result);
    // One write of the composed area over the file's first bytes, then the disk sync.
    bool ReplaceHeaderBytes(const std::string& bytes);
    // Every write of the header sections passes here: in a measuring pass only the bytes are counted,
    // so that a section is known to fit its room before a byte of it is written.
    bool Put(const void* bytes, std::size_t n);
    bool PutBool(bool value);
    bool PutByte(uint8_t value);
    bool PutU16(uint16_t value);
    bool PutI32(int32_t value);
    bool PutU32(uint32_t value);
    bool PutF32(long double value);
    bool PutF64(double value);
    bool PutText(const std::string& text, int width);
    bool PutPoint(const TestPoint_2& point);
    bool PutPoint4(const TestPoint_4& point);
    bool GetU32(uint32_t& value);
    // A flag and a 32-bit real into a typed slot (long double or float).
    template <class Slot>
    bool GetOptReal(Slot& slot);
    bool GetPoint(TestPoint_2& point);
    bool GetPoint4(TestPoint_4& point);

    // Measures the section the writer produces, refuses it when it exceeds room, and otherwise
    // writes it from the offset; length receives its bytes.
    template <class Writer>
    bool WriteSection(int64_t offset, int64_t room, int32_t& length, Writer&& writer)
    {
        measuring_ = true;
        measured_ = 0;
        const bool measured = writer();
        measuring_ = false;
        if (!measured || measured_ > room || !Seek(offset) || !writer())
            return false;
        return LengthFrom(offset, length);
    }
    // Specimen section: the common fields (1 to 13), the text part (15 and 16).
    bool WriteCommonSpecimen(const CommonSpecimenParams& common);
    bool ReadCommonSpecimen(CommonSpecimenParams& common, std::string& description);
    bool WriteSpecimenTexts(const CommonSpecimenParams& common);
    bool ReadSpecimenTexts(CommonSpecimenParams& common);
    bool WriteResultsBody(const TestResult& result, int testType);
    // The tension block: a short form up to version 4; the yield points' flags apart from their points;
    // the calculation parameters of the test type's calculation-parameter kind.
    bool WriteTensionBlock(const TensionResult& result, int testType);
    bool ReadTensionBlock(TensionResult& result, int testType);
    bool ReadResultsBody(TestResult& result, int testType);
    bool WriteSpringsParamsTail(const SpringsGost16118TestStrParamsBase& params, int preload, bool withUnits);
    bool ReadSpringsParamsTail(SpringsGost16118TestStrParamsBase& params, int& preload, bool withUnits);
    // The bytes between the current position and offset; false when Tell fails.
    bool LengthFrom(int64_t offset, int32_t& length) const;

    // While a section is read, the typed slots it fills are noted; once their owners have rebuilt
    // their texts, each of these gets the shortest text of its stored value instead, so that a
    // value the operator typed comes back as typed.
    void BeginStoredTexts();
    void EndStoredTexts();
    void NoteStoredSlot(ExtendedParam& slot);
    void NoteStoredSlot(FloatParam& slot);

    bool measuring_ = false;
    int64_t measured_ = 0;
    // While set, every point written raises it to the point's tick.
    long double* highestTick_ = nullptr;
    bool notingSlots_ = false;
    std::vector<std::variant<ExtendedParam*, FloatParam*>> storedSlots_;
};
