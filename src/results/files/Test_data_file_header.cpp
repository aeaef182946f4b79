#include <algorithm>
#include <string>

#include "measure/Start_test_config.h"
#include "results/test_specimens/All_specimen_params.h"
#include "results/files/Test_data_file.h"
#include "results/records/Test_result.h"

// The header area of a test data file: the signature, the version byte, the start configuration
// block and the specimen, text and results sections at their offsets; zeros wherever no field is.

namespace {

constexpr char kSignature[16] = {'K', 'e', 's', 't', 'r', 'o', 'v', 'a', 'l', 'e', '-', 'K', 'B', ' ', ' ', ' '};
constexpr int64_t kVersionOffset = 16;

}  // namespace

bool TestDataFile::WriteHeader(const AllSpecimenParams& specimen, const StartTestConfig& config,
                               const TestResult& result)
{
    StartConfigLength = 0;
    SpecimenLength = 0;
    TextsLength = 0;
    ResultsLength = 0;
    const int version = WrittenVersion(config.Version);
    if (version < 0)
        return false;
    Version = static_cast<uint8_t>(version);
    // The whole area is composed in memory and goes over the old header in one write, so that a
    // crash or a failing disk never leaves half of one header and half of the other.
    TestDataFile image;
    image.CreateInMemory();
    image.Version = Version;
    if (!image.ComposeHeader(specimen, config, result))
        return false;
    StartConfigLength = image.StartConfigLength;
    SpecimenLength = image.SpecimenLength;
    TextsLength = image.TextsLength;
    ResultsLength = image.ResultsLength;
    return ReplaceHeaderBytes(image.MemoryBytes());
}

bool TestDataFile::ComposeHeader(const AllSpecimenParams& specimen, const StartTestConfig& config,
                                 const TestResult& result)
{
    return WriteFillAt(0, 0, HeaderSize()) && WriteAt(0, kSignature, sizeof kSignature)
           && WriteU8At(kVersionOffset, Version)
           && WriteSection(kStartConfigOffset, StartConfigSectionSize(), StartConfigLength,
                           [&] { return WriteStartConfig(config); })
           && WriteSpecimen(specimen, config.TestTypeId, true) && WriteResults(result, config.TestTypeId, true);
}

bool TestDataFile::ReplaceHeaderBytes(const std::string& bytes)
{
    int64_t position = 0;
    int64_t size = 0;
    if (!Tell(position) || !GetSize(size))
        return false;
    std::string old(static_cast<std::size_t>(std::min<int64_t>(size, static_cast<int64_t>(bytes.size()))), '\0');
    if (!ReadAt(0, old.data(), old.size()) || !Seek(position))
        return false;
    if (WriteWholeAt(0, bytes.data(), bytes.size()))
        return SyncData();
    // A write that stopped part way puts the old bytes back where it can.
    if (WriteWholeAt(0, old.data(), old.size()) && size < static_cast<int64_t>(bytes.size()) && Seek(size))
        SetEnd();
    Seek(position);
    return false;
}

bool TestDataFile::ReadHeader(AllSpecimenParams& specimen, StartTestConfig& config, TestResult& result)
{
    StartConfigLength = 0;
    SpecimenLength = 0;
    TextsLength = 0;
    ResultsLength = 0;
    // The header of every version at once, its fields then read from memory.
    char signature[sizeof kSignature] = {};
    if (!ReadAhead(0, static_cast<std::size_t>(HeaderSize(kMaxVersion))) || !ReadAt(0, signature, sizeof signature) ||
        !std::equal(signature, signature + sizeof signature, kSignature))
        return false;
    config.Reset();
    uint8_t version = 0;
    if (!ReadU8(version) || version > kMaxVersion)
        return false;
    Version = version;
    config.Version = version;
    if (!Seek(kStartConfigOffset) || !ReadStartConfig(config) || !LengthFrom(kStartConfigOffset, StartConfigLength)
        || StartConfigLength > StartConfigSectionSize())
        return false;
    return ReadSpecimen(specimen, config.TestTypeId, true) && ReadResults(result, config.TestTypeId, true);
}
