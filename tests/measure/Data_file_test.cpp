/*
 * Checks DataFile, a binary file that works either on disk or in memory, against fixed bytes, byte
 * order and failure rules. Fixed little- and big-endian integers, IEEE reals, length-prefixed
 * Windows-1251 strings and fills are written and compared as hex. The same bytes are read back,
 * and damaged input must fail without touching its targets. Later tests read bytes ahead, whole or
 * in windows, then mix reads, seeks, writes and cuts, and expect the file and position to match
 * plain I/O. Attached files, opening, closing and the free widening readers end the file.
 */
#include "measure/Data_file.h"

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

#include "support/Failing_read_file.h"
#include "support/File_bytes.h"
#include "support/Temp_dir.h"

namespace {

// One row of the write table: name labels a failure, write makes the calls and returns whether all
// of them succeeded, and bytes is the exact file content expected afterwards.
struct GoldenCase {
    const char* name;
    std::function<bool(DataFile&)> write;
    std::string bytes;
};

// The fixture gives every test a fresh temporary directory and one data.bin path in it that the
// helpers and tests share.
class DataFileTest : public ::testing::Test {
protected:
    // Writes through a fresh file and returns what reached the disk.
    std::string Written(const std::function<bool(DataFile&)>& write)
    {
        // EXPECT rather than ASSERT, so a failing Create or write still closes the file and
        // returns whatever reached the disk for the hex comparison.
        DataFile file;
        EXPECT_TRUE(file.Create(path));
        EXPECT_TRUE(write(file));
        file.Close();
        return ReadFileBytes(path);
    }
    // A file holding exactly these bytes, opened for reading.
    void OpenWith(DataFile& file, const std::string& bytes)
    {
        WriteFileBytes(path, bytes);
        // The flags true, false give a file on which writes fail, as OpeningAndClosing shows, so
        // these reads cannot change the bytes.
        ASSERT_TRUE(file.Open(path, true, false));
    }

    TempDir dir;
    // Initialised from dir, so dir must stay declared above it; members are built in declaration
    // order.
    std::string path = dir.File("data.bin");
};

TEST_F(DataFileTest, FieldsReachTheFileInTheirByteLayout)
{
    const std::string forty(40, 'x');
    // For example, 0x01020304 little-endian lands as 04 03 02 01. A short string of width 31
    // holding "abc" is its length byte 3, the three bytes and 27 fill bytes, 31 in all.
    const GoldenCase cases[] = {
        {"i32 little-endian", [](DataFile& f) { return f.WriteI32(0x01020304, true); }, Bytes({4, 3, 2, 1})},
        {"i32 big-endian", [](DataFile& f) { return f.WriteI32(0x01020304, false); }, Bytes({1, 2, 3, 4})},
        {"negative i32", [](DataFile& f) { return f.WriteI32(-2, true); }, Bytes({0xFE, 0xFF, 0xFF, 0xFF})},
        {"u16 little-endian", [](DataFile& f) { return f.WriteU16(0xA1B2, true); }, Bytes({0xB2, 0xA1})},
        {"u16 big-endian", [](DataFile& f) { return f.WriteU16(0xA1B2, false); }, Bytes({0xA1, 0xB2})},
        {"u8 keeps the low bits", [](DataFile& f) { return f.WriteU8(static_cast<uint8_t>(-1)); }, Bytes({0xFF})},
        {"bools", [](DataFile& f) { return f.WriteBool(true) && f.WriteBool(false); }, Bytes({1, 0})},
        {"f32 one", [](DataFile& f) { return f.WriteF32(1.0L); }, Bytes({0, 0, 0x80, 0x3F})},
        {"f32 minus two and a half", [](DataFile& f) { return f.WriteF32(-2.5); }, Bytes({0, 0, 0x20, 0xC0})},
        {"f64 a half", [](DataFile& f) { return f.WriteF64(0.5); }, Bytes({0, 0, 0, 0, 0, 0, 0xE0, 0x3F})},
        {"f64 minus two", [](DataFile& f) { return f.WriteF64(-2.0); }, Bytes({0, 0, 0, 0, 0, 0, 0, 0xC0})},
        {"fill", [](DataFile& f) { return f.WriteFill(0xAA, 3); }, Bytes({0xAA, 0xAA, 0xAA})},
        {"fill of nothing", [](DataFile& f) { return f.WriteFill(0xAA, 0); }, ""},
        {"short string padded with zeros",
         [](DataFile& f) { return f.WriteShortString("abc", 31, 0); },
         Bytes({3, 'a', 'b', 'c'}) + std::string(27, '\0')},
        {"short string cut to the width",
         [&](DataFile& f) { return f.WriteShortString(forty, 31, 0); }, Bytes({30}) + std::string(30, 'x')},
        {"short string in Windows-1251",
         [](DataFile& f) { return f.WriteShortString("Тест", 8, 0); },
         Bytes({4, 0xD2, 0xE5, 0xF1, 0xF2, 0, 0, 0})},
        {"short string cut in 1251 bytes",
         [](DataFile& f) { return f.WriteShortString("Привет", 5, 0); }, Bytes({4, 0xCF, 0xF0, 0xE8, 0xE2})},
        {"character without a 1251 form", [](DataFile& f) { return f.WriteShortString("√2", 4, 0); },
         Bytes({2, '?', '2', 0})},
        {"short string with its own fill", [](DataFile& f) { return f.WriteShortString("a", 4, ' '); },
         Bytes({1, 'a', ' ', ' '})},
        {"width one holds the length byte only", [](DataFile& f) { return f.WriteShortString("abc", 1, 0); },
         Bytes({0})},
        {"width zero writes nothing", [](DataFile& f) { return f.WriteShortString("abc", 0, 0); }, ""},
        {"empty u16 string", [](DataFile& f) { return f.WriteString16(""); }, Bytes({0, 0})},
        {"u16 string", [](DataFile& f) { return f.WriteString16("Ок!"); }, Bytes({3, 0, 0xCE, 0xEA, '!'})},
    };
    // Each case runs through its own fresh file from Written, so the cases cannot see each other's
    // bytes.
    for (const GoldenCase& c : cases)
        EXPECT_EQ(HexBytes(Written(c.write)), HexBytes(c.bytes)) << c.name;
}

TEST_F(DataFileTest, LongU16StringIsCutAt65535Bytes)
{
    // 70000 bytes is more than a u16 length can count, so the string is cut to 65535 = 0xFFFF
    // bytes. The header is FF FF, followed by the first 'z' (0x7A), 65537 bytes in all.
    const std::string bytes = Written([](DataFile& f) { return f.WriteString16(std::string(70000, 'z')); });
    ASSERT_EQ(bytes.size(), 2u + 65535u);
    EXPECT_EQ(HexBytes(bytes.substr(0, 3)), "FF FF 7A");
}

TEST_F(DataFileTest, IntegersAndRealsReadBackFromTheirBytes)
{
    DataFile file;
    // The bytes follow the reads in order: 4+4 for the two i32s, 2+2 for the u16s, 4 for the f32,
    // 8 for the f64 and 1+1 for the bools, 26 in all, so each read starts exactly where the last
    // one ended.
    OpenWith(file, Bytes({4, 3, 2, 1, 1, 2, 3, 4, 0xB2, 0xA1, 0xA1, 0xB2, 0, 0, 0x20, 0xC0,
                          0, 0, 0, 0, 0, 0, 0xE0, 0x3F, 7, 0}));
    int32_t i = 0;
    ASSERT_TRUE(file.ReadI32(i, true));
    EXPECT_EQ(i, 0x01020304);
    ASSERT_TRUE(file.ReadI32(i, false));
    EXPECT_EQ(i, 0x01020304);
    uint16_t u = 0;
    ASSERT_TRUE(file.ReadU16(u, true));
    EXPECT_EQ(u, 0xA1B2);
    ASSERT_TRUE(file.ReadU16(u, false));
    EXPECT_EQ(u, 0xA1B2);
    float f = 0;
    ASSERT_TRUE(file.ReadF32(f));
    EXPECT_EQ(f, -2.5f);
    double d = 0;
    ASSERT_TRUE(file.ReadF64(d));
    EXPECT_EQ(d, 0.5);
    bool b = false;
    ASSERT_TRUE(file.ReadBool(b));
    EXPECT_TRUE(b);
    ASSERT_TRUE(file.ReadBool(b));
    EXPECT_FALSE(b);
}

TEST_F(DataFileTest, ShortStringsReadBack)
{
    struct Case {
        const char* name;
        std::string bytes;
        int width;
        std::string text;
    };
    // The length byte is trusted only up to width - 1 and up to the first zero byte. With width 51
    // and length 200 the text is the 50 bytes that fit, and with bytes 4, 'a', 0 it stops at "a".
    const Case cases[] = {
        {"plain", Bytes({3, 'a', 'b', 'c', 0}), 5, "abc"},
        {"Windows-1251", Bytes({4, 0xD2, 0xE5, 0xF1, 0xF2}), 5, "Тест"},
        {"length byte beyond the width", Bytes({200}) + std::string(50, 'q'), 51, std::string(50, 'q')},
        {"ends at a zero byte", Bytes({4, 'a', 0, 'b', 'c'}), 5, "a"},
        {"length zero", Bytes({0, 'a', 'b'}), 3, ""},
        {"width one", Bytes({5}), 1, ""},
    };
    for (const Case& c : cases) {
        DataFile file;
        OpenWith(file, c.bytes);
        std::string text = "old";
        EXPECT_TRUE(file.ReadShortString(text, c.width)) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
        int64_t position = -1;
        EXPECT_TRUE(file.Tell(position));
        // Whatever the length byte says, the whole field of width bytes is consumed, so the next
        // field starts at the right place.
        EXPECT_EQ(position, c.width) << c.name;
    }
}

TEST_F(DataFileTest, ShortStringWidthsOutsideTheFieldRange)
{
    DataFile file;
    OpenWith(file, std::string(300, 'a'));
    std::string text = "old";
    // Width 0 is an empty field: it succeeds, clears the text and leaves the position at 0.
    EXPECT_TRUE(file.ReadShortString(text, 0));
    EXPECT_EQ(text, "");
    int64_t position = -1;
    ASSERT_TRUE(file.Tell(position));
    EXPECT_EQ(position, 0);
    text = "old";
    // 257 is one more than a one-byte length plus 255 characters can fill, so it fails and leaves
    // the target as it was.
    EXPECT_FALSE(file.ReadShortString(text, 257));
    EXPECT_EQ(text, "old");

    DataFile out;
    ASSERT_TRUE(out.Create(dir.File("out.bin")));
    EXPECT_FALSE(out.WriteShortString("abc", 257, 0));
    // A negative width behaves like width 0: success and no bytes, which the size of 0 below
    // confirms.
    EXPECT_TRUE(out.WriteShortString("abc", -3, 0));
    ASSERT_TRUE(out.GetSize(position));
    EXPECT_EQ(position, 0);
}

TEST_F(DataFileTest, U16StringsReadBack)
{
    DataFile file;
    // Three strings back to back: length 0; length 3 with the Windows-1251 bytes; and length 3
    // with 'a', 0, 'b', where the text stops at the zero byte but all three bytes are still
    // consumed.
    OpenWith(file, Bytes({0, 0, 3, 0, 0xCE, 0xEA, '!', 3, 0, 'a', 0, 'b'}));
    std::string text = "old";
    ASSERT_TRUE(file.ReadString16(text));
    EXPECT_EQ(text, "");
    ASSERT_TRUE(file.ReadString16(text));
    EXPECT_EQ(text, "Ок!");
    ASSERT_TRUE(file.ReadString16(text));
    EXPECT_EQ(text, "a");

    // 40000 is above 32767, so this round trip only works if the length is read as unsigned.
    const std::string big(40000, 'w');
    // Create on a file that is already open replaces it with an empty file at path, ready for
    // writing and reading.
    ASSERT_TRUE(file.Create(path));
    ASSERT_TRUE(file.WriteString16(big));
    ASSERT_TRUE(file.Seek(0));
    ASSERT_TRUE(file.ReadString16(text));
    EXPECT_EQ(text, big);
}

TEST_F(DataFileTest, DamagedInputFailsAndLeavesTheTargetsUnchanged)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::function<bool(DataFile&)> read;
    };
    int32_t i = 7;
    uint16_t u = 7;
    float f = 7;
    double d = 7;
    uint8_t byte = 7;
    bool b = false;
    std::string text = "old";
    // Each case has too few bytes for its read. The u16 string cases claim 1000 and 65535 bytes
    // with at most three behind them, and the last cannot even complete its length.
    const Case cases[] = {
        {"i32 cut short", Bytes({1, 2}), [&](DataFile& file) { return file.ReadI32(i, true); }},
        {"u16 cut short", Bytes({1}), [&](DataFile& file) { return file.ReadU16(u, true); }},
        {"f32 cut short", Bytes({1, 2, 3}), [&](DataFile& file) { return file.ReadF32(f); }},
        {"f64 cut short", Bytes({1, 2, 3, 4, 5, 6, 7}), [&](DataFile& file) { return file.ReadF64(d); }},
        {"u8 at the end", "", [&](DataFile& file) { return file.ReadU8(byte); }},
        {"bool at the end", "", [&](DataFile& file) { return file.ReadBool(b); }},
        {"short string cut short", Bytes({3, 'a', 'b'}), [&](DataFile& file) { return file.ReadShortString(text, 31); }},
        {"u16 string longer than the file", Bytes({0xE8, 0x03, 'a', 'b', 'c'}),
         [&](DataFile& file) { return file.ReadString16(text); }},
        {"absurd u16 string length", Bytes({0xFF, 0xFF}), [&](DataFile& file) { return file.ReadString16(text); }},
        {"u16 string length cut short", Bytes({4}), [&](DataFile& file) { return file.ReadString16(text); }},
    };
    for (const Case& c : cases) {
        DataFile file;
        OpenWith(file, c.bytes);
        EXPECT_FALSE(c.read(file)) << c.name;
    }
    // The targets are shared across all cases and checked only after the loop, so any case that
    // wrote to a target before failing would show here.
    EXPECT_EQ(i, 7);
    EXPECT_EQ(u, 7);
    EXPECT_EQ(f, 7);
    EXPECT_EQ(d, 7);
    EXPECT_EQ(byte, 7);
    EXPECT_FALSE(b);
    EXPECT_EQ(text, "old");
}

TEST_F(DataFileTest, RawReadNeedsEveryByte)
{
    DataFile file;
    OpenWith(file, Bytes({1, 2, 3, 4, 5, 6}));
    char buffer[4] = {};
    // Only bytes 4 and 5 exist past offset 4, so a 4-byte read there fails: a short read counts as
    // failure, not as partial success.
    EXPECT_FALSE(file.ReadAt(4, buffer, 4));
    EXPECT_TRUE(file.ReadAt(2, buffer, 4));
    EXPECT_EQ(HexBytes(std::string(buffer, 4)), "03 04 05 06");
    // A zero-byte read succeeds, but a null buffer with a nonzero count is refused, for reads and
    // for writes.
    EXPECT_TRUE(file.Read(buffer, 0));
    EXPECT_FALSE(file.Read(nullptr, 1));
    EXPECT_FALSE(file.Write(nullptr, 1));
}

TEST_F(DataFileTest, PositioningAndTruncation)
{
    // The same on disk and in memory.
    for (const bool inMemory : {false, true}) {
        SCOPED_TRACE(inMemory);
        DataFile file;
        if (inMemory)
            file.CreateInMemory();
        else
            ASSERT_TRUE(file.Create(path));
        // Ten zero bytes first, then writes at chosen offsets. The i32 at 2 fills bytes 2..5 and
        // the f32 1.0 at 6 fills bytes 6..9 with 00 00 80 3F.
        ASSERT_TRUE(file.WriteFill(0, 10));
        ASSERT_TRUE(file.WriteI32At(2, 0x11223344, true));
        ASSERT_TRUE(file.WriteU8At(0, 0x7F));
        ASSERT_TRUE(file.WriteF32At(6, 1.0));
        // A write at 12 on a 10-byte file leaves bytes 10 and 11 as zeros and grows the file to 12
        // + 4 = 16.
        ASSERT_TRUE(file.WriteShortStringAt(12, "ab", 4, 0));
        int64_t size = 0;
        ASSERT_TRUE(file.GetSize(size));
        EXPECT_EQ(size, 16);
        int64_t left = 0;
        ASSERT_TRUE(file.Seek(12));
        ASSERT_TRUE(file.Remaining(left));
        EXPECT_EQ(left, 4);
        // SetEnd cuts the file at the current position, 12, dropping the short string just
        // written.
        ASSERT_TRUE(file.SetEnd());
        ASSERT_TRUE(file.GetSize(size));
        EXPECT_EQ(size, 12);
        // A negative position fails; the position stays at 12, as the SeekEnd and Tell below
        // agree.
        EXPECT_FALSE(file.Seek(-1));
        ASSERT_TRUE(file.SeekEnd());
        int64_t position = 0;
        ASSERT_TRUE(file.Tell(position));
        EXPECT_EQ(position, 12);
        // The f64 fills 12..19, the fill 20..21 and the raw write 22..23, so the file grows back
        // to 24 bytes.
        ASSERT_TRUE(file.WriteF64At(12, 0.5));
        ASSERT_TRUE(file.WriteFillAt(20, 0xEE, 2));
        ASSERT_TRUE(file.WriteAt(22, "\x01\x02", 2));
        uint16_t word = 0;
        ASSERT_TRUE(file.Seek(2));
        // Bytes 2 and 3 are 44 33, the low half of 0x11223344, read back as little-endian 0x3344.
        ASSERT_TRUE(file.ReadU16(word, true));
        EXPECT_EQ(word, 0x3344);
        ASSERT_TRUE(file.Seek(23));
        EXPECT_FALSE(file.ReadU16(word, true));  // one byte left
        // The memory image must be taken before Close; for the disk file the bytes are read from
        // path after it.
        const std::string bytes = inMemory ? file.MemoryBytes() : std::string();
        file.Close();
        EXPECT_EQ(HexBytes(inMemory ? bytes : ReadFileBytes(path)),
                  "7F 00 44 33 22 11 00 00 80 3F 00 00 00 00 00 00 00 00 E0 3F EE EE 01 02");
    }
}

// Bytes read ahead serve the reads and seeks inside them; whatever else follows finds the file at
// the position the reads had come to: a read past them, a seek outside them, a write, a cut.
TEST_F(DataFileTest, BytesReadAheadLeaveTheFileWhereTheReadsCame)
{
    const std::string ten = Bytes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    // ReadAhead(2, 4) takes bytes 2..5 and leaves the position at 2, which is why the first
    // one-byte read in each case gets 2.
    const auto readAhead = [&](DataFile& file, bool inMemory) {
        if (inMemory) {
            file.CreateInMemory();
            EXPECT_TRUE(file.Write(ten.data(), ten.size()));
        } else {
            WriteFileBytes(path, ten);
            EXPECT_TRUE(file.Open(path, true, true));
        }
        EXPECT_TRUE(file.ReadAhead(2, 4));  // bytes 2 .. 5
    };
    struct Case {
        const char* name;
        std::function<bool(DataFile&)> then;
        const char* bytes;  // the file afterwards
    };
    char got[6] = {};
    int64_t position = -1;
    const Case cases[] = {
        {"read inside, then past the end of them",
         [&](DataFile& f) {
             // The 4-byte read starts inside the bytes read ahead (3, 4, 5) and runs one past them
             // to 6, ending at position 7; the final one-byte read at position 10 fails.
             return f.Read(got, 1) && got[0] == 2 && f.Read(got, 4) && got[0] == 3 && got[3] == 6 && f.Tell(position) &&
                    position == 7 && f.Read(got, 3) && got[0] == 7 && got[2] == 9 && !f.Read(got, 1);
         },
         "00 01 02 03 04 05 06 07 08 09"},
        {"seek inside and back",
         [&](DataFile& f) {
             return f.Seek(5) && f.Read(got, 1) && got[0] == 5 && f.Seek(2) && f.Read(got, 2) && got[1] == 3 &&
                    f.Seek(6) && f.Tell(position) && position == 6 && f.Read(got, 1) && got[0] == 6;
         },
         "00 01 02 03 04 05 06 07 08 09"},
        {"seek outside", [&](DataFile& f) { return f.Seek(8) && f.Read(got, 2) && got[0] == 8 && f.Seek(0) && f.Read(got, 1) && got[0] == 0; },
         "00 01 02 03 04 05 06 07 08 09"},
        {"write after a read", [&](DataFile& f) { return f.Read(got, 2) && f.Write("\xAA", 1) && f.Read(got, 1) && got[0] == 5; },
         "00 01 02 03 AA 05 06 07 08 09"},
        {"cut after a read", [&](DataFile& f) { return f.Read(got, 3) && f.SetEnd(); }, "00 01 02 03 04"},
    };
    for (const bool inMemory : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (inMemory ? " in memory" : " on disk"));
            DataFile file;
            readAhead(file, inMemory);
            EXPECT_TRUE(c.then(file));
            const std::string bytes = inMemory ? file.MemoryBytes() : std::string();
            file.Close();
            EXPECT_EQ(HexBytes(inMemory ? bytes : ReadFileBytes(path)), c.bytes);
        }
    // Fewer bytes than asked at the end of the file; none at all past it.
    DataFile file;
    OpenWith(file, ten);
    // From 8 only bytes 8 and 9 exist, so asking for 100 still succeeds with two bytes, and the
    // third read fails.
    ASSERT_TRUE(file.ReadAhead(8, 100));
    EXPECT_TRUE(file.Read(got, 2));
    EXPECT_EQ(got[1], 9);
    EXPECT_FALSE(file.Read(got, 1));
    // A start past the end of the file succeeds but yields nothing to read; only a negative start
    // fails.
    ASSERT_TRUE(file.ReadAhead(20, 4));
    EXPECT_FALSE(file.Read(got, 1));
    EXPECT_FALSE(file.ReadAhead(-1, 4));
}

// The operations on a file on disk that the table above leaves out, each after two bytes read from
// bytes read ahead (so at position 4): a seek or a read ahead that fails leaves the position where
// it was, and every other finds the file, and shows its bytes, as if nothing had been read ahead.
TEST_F(DataFileTest, EveryOperationAfterBytesReadAheadFindsTheFileAtItsPosition)
{
    const std::string ten = Bytes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    char got[4] = {};
    int64_t position = -1, left = -1;
    struct Case {
        const char* name;
        std::function<bool(DataFile&)> then;
        const char* bytes;  // the file afterwards
    };
    const Case cases[] = {
        {"a seek before the start fails",
         [&](DataFile& f) { return !f.Seek(-1) && f.Tell(position) && position == 4 && f.Read(got, 1) && got[0] == 4; },
         "00 01 02 03 04 05 06 07 08 09"},
        {"a failed seek, then a read past the bytes read ahead",
         [&](DataFile& f) { return !f.Seek(-5) && f.Read(got, 4) && got[0] == 4 && got[3] == 7; },
         "00 01 02 03 04 05 06 07 08 09"},
        {"reading ahead from before the start fails",
         [&](DataFile& f) {
             return !f.ReadAhead(-1, 4) && f.Tell(position) && position == 4 && f.Read(got, 2) && got[0] == 4 && got[1] == 5;
         },
         "00 01 02 03 04 05 06 07 08 09"},
        {"the bytes left", [&](DataFile& f) { return f.Remaining(left) && left == 6; }, "00 01 02 03 04 05 06 07 08 09"},
        {"a whole write at a position inside them, then a seek back into them",
         [&](DataFile& f) {
             // The write at 3 covers bytes 3 and 4, both inside the bytes read ahead. Reading 0xBB
             // at position 4 and then AA BB after seeking to 3 shows those bytes were updated too,
             // not left stale.
             return f.WriteWholeAt(3, "\xAA\xBB", 2) && f.Tell(position) && position == 4 && f.Read(got, 1) &&
                    got[0] == '\xBB' && f.Seek(3) && f.Read(got, 2) && got[0] == '\xAA' && got[1] == '\xBB';
         },
         "00 01 02 AA BB 05 06 07 08 09"},
        {"a fill", [&](DataFile& f) { return f.WriteFill(0xEE, 3) && f.Tell(position) && position == 7; },
         "00 01 02 03 EE EE EE 07 08 09"},
        {"a seek to the end and a write there",
         [&](DataFile& f) { return f.SeekEnd() && f.Tell(position) && position == 10 && f.Write("\x0A", 1); },
         "00 01 02 03 04 05 06 07 08 09 0A"},
        {"a write, then a seek back into them",
         [&](DataFile& f) { return f.Write("\xCC", 1) && f.Seek(4) && f.Read(got, 1) && got[0] == '\xCC'; },
         "00 01 02 03 CC 05 06 07 08 09"},
        {"closed and opened again",
         [&](DataFile& f) {
             f.Close();
             // Reads fail between Close and Open, and the reopened file starts at 0 with nothing
             // read ahead.
             return !f.Read(got, 1) && f.Open(path, true, true) && f.Tell(position) && position == 0 &&
                    f.Read(got, 1) && got[0] == 0;
         },
         "00 01 02 03 04 05 06 07 08 09"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataFile file;
        WriteFileBytes(path, ten);
        ASSERT_TRUE(file.Open(path, true, true));
        ASSERT_TRUE(file.ReadAhead(2, 4));
        // Every case starts at position 4 after reading bytes 2 and 3 out of the bytes read ahead.
        ASSERT_TRUE(file.Read(got, 2));
        EXPECT_TRUE(c.then(file));
        file.Close();
        EXPECT_EQ(HexBytes(ReadFileBytes(path)), c.bytes);
    }
}

// Bytes read ahead in windows go on through the file: reads across a window's end, and longer than
// a window, get the bytes in order; a read past the end takes what is left and fails; a seek
// outside them, a write or a cut find the file at the position the reads came to.
TEST_F(DataFileTest, BytesReadAheadInWindowsGoOnThroughTheFile)
{
    const std::string ten = Bytes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    char got[8] = {};
    int64_t position = -1;
    struct Case {
        const char* name;
        std::function<bool(DataFile&)> then;
        const char* bytes;  // the file afterwards
    };
    const Case cases[] = {
        {"reads across the windows",
         [&](DataFile& f) {
             // The windows begin at 1 and are 4 bytes long: the first read gets 1..3, the second
             // crosses into the next window for 4..6, and position 7 follows.
             return f.Read(got, 3) && got[2] == 3 && f.Read(got, 3) && got[0] == 4 && got[2] == 6 && f.Tell(position) &&
                    position == 7 && f.Read(got, 3) && got[0] == 7 && got[2] == 9 && !f.Read(got, 1);
         },
         "00 01 02 03 04 05 06 07 08 09"},
        {"a read longer than a window", [&](DataFile& f) { return f.Read(got, 7) && got[0] == 1 && got[6] == 7; },
         "00 01 02 03 04 05 06 07 08 09"},
        {"a read past the end takes the rest",
         [&](DataFile& f) {
             // Reading 5 from 1 ends at 6. The next 5-byte read finds only 6..9, fails, yet moves
             // the position to 10, the end of the file.
             return f.Read(got, 5) && !f.Read(got, 5) && f.Tell(position) && position == 10 && f.Seek(8) &&
                    f.Read(got, 2) && got[0] == 8;
         },
         "00 01 02 03 04 05 06 07 08 09"},
        {"a seek back before them, then a read",
         [&](DataFile& f) { return f.Read(got, 5) && f.Seek(0) && f.Read(got, 2) && got[0] == 0 && got[1] == 1; },
         "00 01 02 03 04 05 06 07 08 09"},
        {"a write after reads in the second window",
         [&](DataFile& f) { return f.Read(got, 5) && f.Write("\xAA", 1) && f.Read(got, 1) && got[0] == 7; },
         "00 01 02 03 04 05 AA 07 08 09"},
        {"a cut after reads in the second window", [&](DataFile& f) { return f.Read(got, 6) && f.SetEnd(); },
         "00 01 02 03 04 05 06"},
        {"reading ahead again where they already are keeps them",
         [&](DataFile& f) {
             // After two bytes (1 and 2) the position is 3. Reading ahead again from 2 moves the
             // position back to 2, so the next four bytes are 2..5.
             return f.Read(got, 2) && f.ReadAheadInWindows(2, 4) && f.Read(got, 4) && got[0] == 2 && got[3] == 5;
         },
         "00 01 02 03 04 05 06 07 08 09"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataFile file;
        WriteFileBytes(path, ten);
        ASSERT_TRUE(file.Open(path, true, true));
        // Every case starts reading ahead in 4-byte windows from byte 1.
        ASSERT_TRUE(file.ReadAheadInWindows(1, 4));
        EXPECT_TRUE(c.then(file));
        file.Close();
        EXPECT_EQ(HexBytes(ReadFileBytes(path)), c.bytes);
    }
    DataFile file;
    OpenWith(file, ten);
    EXPECT_FALSE(file.ReadAheadInWindows(-1, 4));
    // As with ReadAhead, a start past the end succeeds and only the reads fail.
    ASSERT_TRUE(file.ReadAheadInWindows(20, 4));
    EXPECT_FALSE(file.Read(got, 1));
}

// A read that fails part-way into the next window keeps its place: the bytes it got stay read
// ahead, so that once the file reads again the reads go on from where they stood, in order.
TEST_F(DataFileTest, AWindowReadFailingPartWayKeepsItsPlace)
{
    const std::size_t page = FailingReadFile::PageSize();
    std::string bytes(2 * page, '\0');
    // Byte values follow their offset modulo 251, so bytes from a shifted place differ unless the
    // shift is a multiple of 251.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i % 251);
    // Only the first page is readable at first; the second becomes readable after Mend below.
    FailingReadFile bad(dir.File("sector.bin"), bytes.substr(0, page));
    DataFile file;
    if (!file.Open(FailingReadFile::Path(), true, false))
        GTEST_SKIP() << "this system does not let a process read its own memory as a file";
    // With a 4096-byte page the window is 3072. The first read fits in the first page, but the
    // second needs bytes 3072..6143 while only 3072..4095 can be read.
    const std::size_t window = page * 3 / 4;
    ASSERT_TRUE(file.ReadAheadInWindows(bad.Start(), window));
    std::string got(window, '\0');
    ASSERT_TRUE(file.Read(got.data(), window));
    EXPECT_TRUE(got == bytes.substr(0, window));

    // The failed read leaves the position where the first read ended, start + window, unlike a
    // read that fails at the end of the file.
    EXPECT_FALSE(file.Read(got.data(), window));
    int64_t position = -1;
    EXPECT_TRUE(file.Tell(position));
    EXPECT_EQ(position - bad.Start(), static_cast<int64_t>(window));

    bad.Mend(bytes.substr(page));
    // After Mend the same read succeeds and gets bytes window..2*window in order, so the part read
    // before the failure was kept and not read again or skipped.
    ASSERT_TRUE(file.Read(got.data(), window));
    EXPECT_TRUE(got == bytes.substr(window, window)) << "the bytes after the failed read come from elsewhere";
    EXPECT_TRUE(file.Tell(position));
    EXPECT_EQ(position - bad.Start(), static_cast<int64_t>(2 * window));
}

// A file attached to another reads and writes through the other's position and its bytes read
// ahead: a reader of one part of a file hands on to the next without losing its place.
TEST_F(DataFileTest, AnAttachedFileGoesOnWhereTheOtherStands)
{
    const std::string ten = Bytes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    for (const bool inMemory : {false, true}) {
        SCOPED_TRACE(inMemory ? "in memory" : "on disk");
        DataFile owner;
        if (inMemory) {
            owner.CreateInMemory();
            ASSERT_TRUE(owner.Write(ten.data(), ten.size()));
        } else {
            WriteFileBytes(path, ten);
            ASSERT_TRUE(owner.Open(path, true, true));
        }
        ASSERT_TRUE(owner.ReadAheadInWindows(0, 4));
        char got[4] = {};
        // The owner reads bytes 0 and 1 from its window, leaving position 2.
        ASSERT_TRUE(owner.Read(got, 2));
        int64_t position = -1;
        {
            DataFile attached;
            attached.Attach(owner);
            EXPECT_TRUE(attached.Tell(position));
            EXPECT_EQ(position, 2);
            // The attached file reads 2..4 from the owner's position and writes 0xAB at 5, which
            // moves the shared position to 6.
            EXPECT_TRUE(attached.Read(got, 3));
            EXPECT_EQ(got[0], 2);
            EXPECT_EQ(got[2], 4);
            EXPECT_TRUE(attached.WriteU8(0xAB));
        }
        // The attached file has been destroyed by now; the owner is still open and still at the
        // position the attached file reached.
        EXPECT_TRUE(owner.Tell(position));
        EXPECT_EQ(position, 6);
        EXPECT_TRUE(owner.Read(got, 1));
        EXPECT_EQ(got[0], 6);
        const std::string bytes = inMemory ? owner.MemoryBytes() : std::string();
        owner.Close();
        EXPECT_EQ(HexBytes(inMemory ? bytes : ReadFileBytes(path)), "00 01 02 03 04 AB 06 07 08 09");
    }
}

TEST_F(DataFileTest, WholeWriteAtAPositionKeepsTheFilePosition)
{
    DataFile file;
    ASSERT_TRUE(file.Create(path));
    ASSERT_TRUE(file.WriteFill(0, 6));
    ASSERT_TRUE(file.Seek(4));
    // The write covers bytes 1..3 while the position stays at 4, so sequential writes after it are
    // not disturbed.
    ASSERT_TRUE(file.WriteWholeAt(1, "abc", 3));
    int64_t position = 0;
    ASSERT_TRUE(file.Tell(position));
    EXPECT_EQ(position, 4);
    EXPECT_TRUE(file.SyncData());
    file.Close();
    EXPECT_EQ(HexBytes(ReadFileBytes(path)), "00 61 62 63 00 00");
    // After Close, both a positioned write and SyncData fail.
    EXPECT_FALSE(file.WriteWholeAt(0, "a", 1));
    EXPECT_FALSE(file.SyncData());
}

TEST_F(DataFileTest, OpeningAndClosing)
{
    DataFile file;
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.Open(dir.File("missing.bin"), true, true));
    // A directory is refused as a data file.
    EXPECT_FALSE(file.Open(dir.Path().string(), true, false));
    // A named pipe is refused at once, not waited on until a peer opens it.
    const std::string pipe = dir.File("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(file.Open(pipe, true, false));
    EXPECT_FALSE(file.Open(pipe, false, true));
    // Create cannot make missing folders, and none of the failed opens above leave the file open.
    EXPECT_FALSE(file.Create(dir.File("no/such/folder.bin")));
    EXPECT_FALSE(file.IsOpen());

    WriteFileBytes(path, "old contents");
    ASSERT_TRUE(file.Open(path, true, false));
    // The file was opened with flags true, false, so the write fails; the Create after it reopens
    // the same path truncated to size 0.
    EXPECT_FALSE(file.WriteU8(1));
    ASSERT_TRUE(file.Create(path));
    int64_t size = -1;
    ASSERT_TRUE(file.GetSize(size));
    EXPECT_EQ(size, 0);
    file.Close();
    EXPECT_FALSE(file.IsOpen());

    uint8_t byte = 0;
    int64_t position = 0;
    EXPECT_FALSE(file.WriteU8(1));
    EXPECT_FALSE(file.ReadU8(byte));
    EXPECT_FALSE(file.Seek(0));
    EXPECT_FALSE(file.Tell(position));
    EXPECT_FALSE(file.GetSize(size));
    EXPECT_FALSE(file.SetEnd());
    // Even zero-length writes fail on a closed file, so the closed check comes before any
    // empty-count shortcut.
    EXPECT_FALSE(file.WriteFill(0, 0));
    EXPECT_FALSE(file.WriteShortString("a", 0, 0));
}

TEST_F(DataFileTest, AttachedFileSharesTheHandleWithoutOwningIt)
{
    DataFile owner;
    ASSERT_TRUE(owner.Create(path));
    ASSERT_TRUE(owner.WriteU8(1));
    {
        DataFile attached;
        // Attach shares the owner's open file: the attached write lands after the owner's byte 1,
        // its Close only detaches, and a second Attach followed by destruction does not close the
        // owner either.
        attached.Attach(owner);
        ASSERT_TRUE(attached.IsOpen());
        ASSERT_TRUE(attached.WriteU8(2));
        attached.Close();
        EXPECT_FALSE(attached.IsOpen());
        attached.Attach(owner);
    }
    EXPECT_TRUE(owner.IsOpen());
    EXPECT_TRUE(owner.WriteU8(3));
    owner.Close();
    // The three bytes come from owner, attached file and owner, in the order of their writes on
    // one file.
    EXPECT_EQ(HexBytes(ReadFileBytes(path)), "01 02 03");
}

TEST_F(DataFileTest, FreeReadersWidenAndKeepTheTargetOnFailure)
{
    DataFile file;
    OpenWith(file, Bytes({0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0x20, 0xC0, 1}));
    int value = 5;
    // The four bytes FE FF FF FF are -2 as a little-endian i32, widened into an int; the next four
    // bytes are the f32 -2.5 widened to long double.
    ASSERT_TRUE(ReadI32Value(file, value, true));
    EXPECT_EQ(value, -2);
    long double extended = 5;
    ASSERT_TRUE(ReadF32AsExtended(file, extended));
    EXPECT_EQ(extended, -2.5L);
    // Only one byte is left after eight, so the i32 read fails and value keeps -2; the f32 read
    // from 8 fails the same way.
    EXPECT_FALSE(ReadI32Value(file, value, true));
    EXPECT_EQ(value, -2);
    ASSERT_TRUE(file.Seek(8));
    EXPECT_FALSE(ReadF32AsExtended(file, extended));
    EXPECT_EQ(extended, -2.5L);
}

}  // namespace
