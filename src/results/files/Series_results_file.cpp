/*
 * Reads and writes a series file: a signature, a version byte and a header body in a zero-filled
 * header area, then entries in sequence. Each entry holds a data version, a file name, an excluded
 * flag and then start config, specimen and result sections written through a TestDataFile attached
 * to this file. TransferBody describes the header body once, and BodyWriter or BodyReader runs it,
 * so both directions keep one version-gated field order. ReadHeader sets Version, which the
 * entries' start configs then depend on.
 */
#include "results/files/Series_results_file.h"

#include <cstring>

#include "foundation/Const.h"
#include "results/files/Series_results_file_header.h"
#include "results/files/Test_data_file.h"
#include "results/records/Test_result_2.h"
#include "results/statistics/Test_result_list.h"

namespace {

constexpr char kSignature[4] = {'s', 'e', 'r', ' '};
// A series is read in windows of this many bytes: its entries are hundreds of small fields each,
// and on a shared folder every call to the system is a round trip.
constexpr std::size_t kReadWindow = 128 * 1024;

// The transfers of the header body, one per field encoding; Writer and Reader run the one order.
class BodyWriter {
public:
    explicit BodyWriter(DataFile& file) : f_(file) {}
    bool I32(const int32_t& v) { return f_.WriteI32(v, true); }
    // Only the low byte is kept: -1 is stored as 0xFF and read back as -1, and a code of 255 also
    // reads back as -1.
    bool Code(const int32_t& v) { return f_.WriteU8(static_cast<uint8_t>(v & 0xFF)); }
    bool Text(const std::string& v, int width) { return f_.WriteShortString(v, width, 0); }
    bool F64(const double& v) { return f_.WriteF64(v); }
    bool Bool(const bool& v) { return f_.WriteBool(v); }
    bool OptF32(const ExtendedParam& v) { return f_.WriteBool(v.Valid) && f_.WriteF32(v.Value); }

private:
    DataFile& f_;
};

class BodyReader {
public:
    explicit BodyReader(DataFile& file) : f_(file) {}
    bool I32(int32_t& v) { return f_.ReadI32(v, true); }
    bool Code(int32_t& v)
    {
        uint8_t byte = 0;
        if (!f_.ReadU8(byte))
            return false;
        // A header written without a choice (a series saved before its first test) holds -1 cut
        // to one byte.
        v = byte == 0xFF ? -1 : byte;
        return true;
    }
    bool Text(std::string& v, int width) { return f_.ReadShortString(v, width); }
    bool F64(double& v) { return f_.ReadF64(v); }
    bool Bool(bool& v) { return f_.ReadBool(v); }
    bool OptF32(ExtendedParam& v) { return f_.ReadBool(v.Valid) && ReadF32AsExtended(f_, v.Value); }

private:
    DataFile& f_;
};

// The header body of version v in file order.
template <class Io, class Params>
bool TransferBody(Io& io, Params& p, int v)
{
    // S and L are the widths passed to the short-string calls for short and long texts.
    constexpr int S = 51;
    constexpr int L = 201;
    if (!(io.I32(p.SeriesNum) && io.Code(p.Configuration) && io.Code(p.TestTypeId) && io.Code(p.ModelIndex)
          && io.Text(p.Operator, S) && io.F64(p.Date)))
        return false;
    // Version 2 holds only the first six fields. Version 3 adds this block, with Comment at width
    // S until version 7 widens it to L. Version 4 adds Name, version 5 GrDist, and version 6 the
    // position and production date.
    if (v > 2
        && !(io.Text(p.ProductName, S) && io.Text(p.Material, S) && io.OptF32(p.Temperature)
             && io.OptF32(p.WorkSpeed) && io.Text(p.Comment, v > 6 ? L : S) && io.Code(p.Environment)
             && io.Text(p.MachineNum, S) && io.Text(p.SpecimenMark, S) && io.Text(p.MaterialMark, S)
             && io.Text(p.EnvDescr, L) && io.Text(p.Client, L) && io.Text(p.OrderNum, S)
             && io.Text(p.SpecimenTypeDescr, L) && io.Text(p.TestName, L) && io.Text(p.NormDoc, L)
             && io.Text(p.Conclusion, L) && io.Code(p.SpecimenDir)))
        return false;
    if (v > 3 && !io.Text(p.Name, L))
        return false;
    if (v > 4 && !io.OptF32(p.GrDist))
        return false;
    return v <= 5 || (io.Code(p.SpecimenPos) && io.Bool(p.ProdDate.Valid) && io.F64(p.ProdDate.Value));
}

}  // namespace

bool SeriesResultsFile::WriteHeader(const SeriesResultsFileHeader& header)
{
    if (!IsOpen() || header.Version > kMaxVersion)
        return false;
    Version = header.Version;
    BodyWriter writer(*this);
    // The whole header area is zero-filled first, and signature, version and body are then written
    // from offset 0, so header bytes past the body stay zero.
    return WriteFillAt(0, 0, HeaderSize()) && WriteAt(0, kSignature, sizeof kSignature) && WriteU8(Version)
           && TransferBody(writer, header.Params, Version);
}

bool SeriesResultsFile::ReadHeader(SeriesResultsFileHeader& header)
{
    if (!IsOpen())
        return false;
    Version = 0;
    header.Reset();
    char signature[sizeof kSignature] = {};
    uint8_t version = 0;
    // Reads ahead from offset 0 in windows of kReadWindow bytes before the many small header
    // reads.
    if (!ReadAheadInWindows(0, kReadWindow) || !ReadAt(0, signature, sizeof signature) || std::memcmp(signature, kSignature, sizeof kSignature) != 0
        || !ReadU8(version) || version > kMaxVersion)
        return false;
    header.Version = version;
    Version = version;
    BodyReader reader(*this);
    SeriesParameters& p = header.Params;
    if (!TransferBody(reader, p, version))
        return false;
    // Codes that are not valid choices become -1, none. Only files above version 2 hold these
    // fields.
    if (version > 2) {
        if (!IsEnvironmentValid(p.Environment))
            p.Environment = -1;
        if (!IsSpecimenDirectionValid(p.SpecimenDir))
            p.SpecimenDir = -1;
        if (!IsSpecimenPositionValid(p.SpecimenPos))
            p.SpecimenPos = -1;
        p.Format();
    }
    return true;
}

bool SeriesResultsFile::WriteEntry(const TestResult_2& entry, bool append)
{
    // With append set, the entry goes at the end of the file; otherwise it goes at the current
    // position, as WriteResultList relies on after its single seek.
    if (!IsOpen() || entry.Version > kMaxDataVersion || (append && !SeekEnd()))
        return false;
    if (!(WriteU8(entry.Version) && WriteString16(entry.FileName) && WriteBool(entry.Excluded)))
        return false;
    TestDataFile sections;
    // The sections go through this file's handle. The entry's own data version chooses their
    // layout, and the series Version is passed for the start config.
    sections.Attach(*this);
    sections.Version = entry.Version;
    const int testType = entry.GetTestType();
    return sections.WriteStartConfig2(entry.StartConfig, Version)
           && sections.WriteSpecimen(entry.SpecimenParams, testType, false)
           && sections.WriteResults(entry.Result, testType, false);
}

bool SeriesResultsFile::ReadEntry(TestResult_2& entry)
{
    int64_t position = 0;
    // Each entry reads ahead from its own position, so a long list is pulled in window by window.
    if (!IsOpen() || !Tell(position) || !ReadAheadInWindows(position, kReadWindow))
        return false;
    if (!(ReadU8(entry.Version) && entry.Version <= kMaxDataVersion && ReadString16(entry.FileName)
          && ReadBool(entry.Excluded)))
        return false;
    TestDataFile sections;
    sections.Attach(*this);
    sections.Version = entry.Version;
    if (!sections.ReadStartConfig2(entry.StartConfig, Version))
        return false;
    const int testType = entry.GetTestType();
    return sections.ReadSpecimen(entry.SpecimenParams, testType, false)
           && sections.ReadResults(entry.Result, testType, false);
}

bool SeriesResultsFile::WriteResultList(TestResultList& list, bool append)
{
    if (!IsOpen() || (append && !SeekEnd()))
        return false;
    for (const TestResult_2* entry = list.First(); entry != nullptr; entry = list.Next())
        if (!WriteEntry(*entry, false))
            return false;
    return true;
}

bool SeriesResultsFile::ReadResultList(TestResultList& list, bool clear, bool seek)
{
    damagedEntry_ = 0;
    if (clear)
        list.Clear();
    if (!IsOpen() || (seek && !SeekToEntries()))
        return false;
    for (int number = 1;; ++number) {
        int64_t left = 0;
        // The list ends as read only at exactly the end of the file. A failed size query fails the
        // read without marking a damaged entry.
        if (!Remaining(left))
            return false;
        if (left == 0)
            return true;
        if (!list.AddRead([this](TestResult_2& entry) { return ReadEntry(entry); })) {
            // Entries are numbered from 1, and the entries added before the failing one stay in
            // the list.
            damagedEntry_ = number;
            return false;
        }
    }
}
