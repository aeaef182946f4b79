#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/File_handle.h"

// The binary file under every file format of the program: positioning and field-by-field reads
// and writes with an explicit byte order. Every operation answers false on failure and throws
// nothing; a read that fails leaves its out value unchanged. Texts are UTF-8 in memory and
// Windows-1251 in the file (a character without a 1251 form is stored as "?").
class DataFile {
public:
    DataFile() = default;
    virtual ~DataFile();
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    // Every open operation closes what was open first.
    // Creates or empties the file for reading and writing.
    bool Create(const std::string& fileName);
    // Creates a file that does not exist yet; false when one of that name exists.
    bool CreateNew(const std::string& fileName);
    // Opens an existing file with read and/or write access.
    bool Open(const std::string& fileName, bool read, bool write);
    bool OpenReadWrite(const std::string& fileName) { return Open(fileName, true, true); }
    // A file held in memory, read and written like any other and gone when closed: a writer
    // composes its bytes there before they go to disk at once (MemoryBytes).
    void CreateInMemory();
    const std::string& MemoryBytes() const { return memory_; }
    // Works through the other file, which must stay open meanwhile: its position and the bytes it
    // read ahead serve this one too, so a reader of one part of a file can hand on to another.
    void Attach(DataFile& other);
    // Closes an owned handle; an attached file is only forgotten.
    void Close();
    bool IsOpen() const { return attached_ != nullptr ? attached_->IsOpen() : handle_ != kNoFileHandle || inMemory_; }

    bool Seek(int64_t position);
    bool SeekEnd();
    bool Tell(int64_t& position) const;
    bool GetSize(int64_t& size) const;
    // Cuts or extends the file to end at the current position.
    bool SetEnd();
    // Bytes between the current position and the end: the bound for lengths and counts read from the file.
    bool Remaining(int64_t& bytes) const;

    bool Write(const void* buffer, std::size_t n);
    bool WriteAt(int64_t position, const void* buffer, std::size_t n);
    // All n bytes in one positioned write; the current position stays where it was.
    bool WriteWholeAt(int64_t position, const void* buffer, std::size_t n);
    // What was written reaches the disk.
    bool SyncData();
    // True only when exactly n bytes were read.
    bool Read(void* buffer, std::size_t n);
    // Reads the bytes from position on, up to n (fewer at the end of the file), at once: the reads
    // and seeks that follow inside them are served from memory, until a read or seek beyond them, a
    // write or a cut. For a header of many small fields, which would otherwise cost a call to the
    // system each. Bytes changed meanwhile through another handle are not seen. False when the
    // position is refused (the file stays where it was) or the bytes cannot be read (it is then at
    // position).
    bool ReadAhead(int64_t position, std::size_t n);
    // ReadAhead that goes on through the file: a read past the bytes read ahead takes the next
    // window of bytes (more when the read asks for more) in one call, so that a file of many small
    // fields costs a call per window. Bytes already read ahead that hold the position are kept.
    // Meanwhile the file's size is the one it had at the last window.
    bool ReadAheadInWindows(int64_t position, std::size_t window);
    bool ReadAt(int64_t position, void* buffer, std::size_t n);
    // n copies of the byte; a negative n fails.
    bool WriteFill(uint8_t value, int64_t n);
    bool WriteFillAt(int64_t position, uint8_t value, int64_t n);

    bool WriteBool(bool value);
    // Any nonzero byte is true.
    bool ReadBool(bool& value);
    bool WriteU8(uint8_t value);
    bool WriteU8At(int64_t position, uint8_t value);
    bool ReadU8(uint8_t& value);
    // littleEndian false: the most significant byte first.
    bool WriteU16(uint16_t value, bool littleEndian);
    bool ReadU16(uint16_t& value, bool littleEndian);
    bool WriteI32(int32_t value, bool littleEndian);
    bool WriteI32At(int64_t position, int32_t value, bool littleEndian);
    bool ReadI32(int32_t& value, bool littleEndian);
    // Reals are IEEE 754, least significant byte first.
    bool WriteF32(long double value);
    bool WriteF32At(int64_t position, long double value);
    bool ReadF32(float& value);
    bool WriteF64(double value);
    bool WriteF64At(int64_t position, double value);
    bool ReadF64(double& value);

    // Fixed-width field of width bytes (1..256): a length byte n, n characters, fill bytes up to the width;
    // n is the Windows-1251 length cut to width - 1. A width of 0 or less transfers nothing and succeeds.
    bool WriteShortString(const std::string& text, int width, uint8_t fill);
    bool WriteShortStringAt(int64_t position, const std::string& text, int width, uint8_t fill);
    // The text ends at the length byte's count (at most width - 1) or at an earlier zero byte.
    bool ReadShortString(std::string& text, int width);
    // A little-endian u16 length (capped at 65535), then the characters.
    bool WriteString16(const std::string& text);
    // Fails when the length exceeds the bytes left in the file.
    bool ReadString16(std::string& text);

private:
    // The memory file grown (with zero bytes) or cut to size; false when memory fails.
    bool MemoryResize(int64_t size);
    // A buffer of at least size bytes, grown by doubling from 258; null above 65537 or when memory fails.
    char* ReserveScratch(std::size_t size);
    // Ends the bytes read ahead, the file's position set to where the reads in them had come.
    bool EndReadAhead();
    // The bytes not yet read and the next window after them, at least n in all when the file has
    // them; false when the file cannot be read.
    bool ReadNextWindow(std::size_t n);

    FileHandle handle_ = kNoFileHandle;
    DataFile* attached_ = nullptr;
    std::vector<char> scratch_;
    bool ownsHandle_ = false;
    bool inMemory_ = false;
    std::string memory_;
    int64_t memoryPosition_ = 0;
    std::vector<char> ahead_;  // the bytes read ahead, from aheadStart_ on
    int64_t aheadStart_ = 0;
    std::size_t aheadAt_ = 0;  // the position in them
    bool readingAhead_ = false;
    std::size_t aheadWindow_ = 0;  // 0: the bytes read ahead end with a read past them
    int64_t aheadFileSize_ = -1;   // the size at the last window; -1 when not known
};

// Reads a 32-bit integer into an int; false on a short read, the int unchanged.
bool ReadI32Value(DataFile& file, int& value, bool littleEndian);
// Reads a 32-bit float widened into a long double; false on a short read, the target unchanged.
bool ReadF32AsExtended(DataFile& file, long double& value);
