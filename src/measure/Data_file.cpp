/*
 * Implements DataFile over one of three backings: an owned system file handle, a string held in
 * memory, or another DataFile that every call is forwarded to. While reading ahead, Seek, Tell and
 * Read are served from the buffer ahead_, and the system handle stays at the end of the buffered
 * bytes. Any write, cut or seek that the buffer cannot serve first moves the handle back to the
 * position the reads had reached. Typed fields are built on Read and Write with an explicit byte
 * order, and texts change between UTF-8 and Windows-1251 only at the file boundary. Every open
 * operation calls Close first, so no state carries over from an earlier file.
 */
#include "measure/Data_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <exception>
#include <new>

#include "platform/Cp1251.h"

namespace {

// The length byte holds at most 255, so a field is that byte plus up to 255 characters.
constexpr int kMaxShortStringWidth = 256;
// ReadString16 asks for at most 65535 + 1 bytes, which stays under this cap.
constexpr std::size_t kMaxScratch = 65537;
constexpr std::size_t kMinScratch = 258;

// Text bytes up to n, ending early at a zero byte, back to UTF-8.
std::string TextFromBytes(const char* bytes, std::size_t n)
{
    // A field padded with zero bytes yields only its text; with no zero byte, all n bytes are
    // kept.
    const char* end = std::find(bytes, bytes + n, '\0');
    return Cp1251ToUtf8(std::string(bytes, end));
}

}  // namespace

DataFile::~DataFile()
{
    // An owned handle is released here; an attached file is left open for its own owner.
    Close();
}

bool DataFile::Create(const std::string& fileName)
{
    Close();
    handle_ = CreateFileHandle(fileName);
    // Ownership is recorded only when the handle opened, so Close never passes kNoFileHandle to
    // CloseFileHandle.
    ownsHandle_ = IsOpen();
    return IsOpen();
}

bool DataFile::CreateNew(const std::string& fileName)
{
    Close();
    handle_ = CreateNewFileHandle(fileName);
    ownsHandle_ = IsOpen();
    return IsOpen();
}

bool DataFile::Open(const std::string& fileName, bool read, bool write)
{
    Close();
    handle_ = OpenFileHandle(fileName, read, write);
    ownsHandle_ = IsOpen();
    return IsOpen();
}

void DataFile::CreateInMemory()
{
    Close();
    inMemory_ = true;
}

void DataFile::Attach(DataFile& other)
{
    Close();
    // Close has already reset handle_ and inMemory_, so from now on every operation takes the
    // forwarding branch; other is not owned.
    attached_ = &other;
}

void DataFile::Close()
{
    // readingAhead_ is cleared without seeking, because the handle is about to go anyway.
    attached_ = nullptr;
    readingAhead_ = false;
    if (ownsHandle_)
        CloseFileHandle(handle_);
    handle_ = kNoFileHandle;
    ownsHandle_ = false;
    inMemory_ = false;
    memory_.clear();
    memoryPosition_ = 0;
}

bool DataFile::Seek(int64_t position)
{
    // Forwarding comes first in every operation, because an attached object's own fields are the
    // ones Close reset.
    if (attached_ != nullptr)
        return attached_->Seek(position);
    if (inMemory_) {
        // Any non-negative position is accepted, even past the end: a later Write fills the gap
        // with zeros, and a Read there fails.
        if (position < 0)
            return false;
        memoryPosition_ = position;
        return true;
    }
    // The end of the held bytes is included. With aheadStart_ 100 and 50 bytes held, a seek to 150
    // sets aheadAt_ to 50, while 151 goes to the file.
    if (readingAhead_ && position >= aheadStart_ && position - aheadStart_ <= static_cast<int64_t>(ahead_.size())) {
        aheadAt_ = static_cast<std::size_t>(position - aheadStart_);
        return true;
    }
    // A seek that fails leaves the position where it was, inside the bytes read ahead or not.
    if (!IsOpen() || !SeekFileHandle(handle_, position))
        return false;
    // The handle has moved, so the held bytes no longer match its position and are dropped.
    readingAhead_ = false;
    return true;
}

bool DataFile::SeekEnd()
{
    if (attached_ != nullptr)
        return attached_->SeekEnd();
    if (inMemory_) {
        memoryPosition_ = static_cast<int64_t>(memory_.size());
        return true;
    }
    // No EndReadAhead is needed, since the seek moves the handle regardless of where the reads had
    // reached.
    readingAhead_ = false;
    return IsOpen() && SeekFileHandleEnd(handle_);
}

bool DataFile::Tell(int64_t& position) const
{
    if (attached_ != nullptr)
        return attached_->Tell(position);
    if (inMemory_) {
        position = memoryPosition_;
        return true;
    }
    // The handle stands after the held bytes, so the position is computed from them rather than
    // asked of the handle.
    if (readingAhead_) {
        position = aheadStart_ + static_cast<int64_t>(aheadAt_);
        return true;
    }
    return IsOpen() && TellFileHandle(handle_, position);
}

bool DataFile::GetSize(int64_t& size) const
{
    if (attached_ != nullptr)
        return attached_->GetSize(size);
    // A size of -1 means FileHandleSize failed at the last window, so the file is asked again.
    if (readingAhead_ && aheadWindow_ > 0 && aheadFileSize_ >= 0) {
        size = aheadFileSize_;
        return true;
    }
    if (inMemory_) {
        size = static_cast<int64_t>(memory_.size());
        return true;
    }
    return IsOpen() && FileHandleSize(handle_, size);
}

bool DataFile::SetEnd()
{
    if (attached_ != nullptr)
        return attached_->SetEnd();
    if (inMemory_)
        return MemoryResize(memoryPosition_);
    // The read-ahead ends first so that the cut lands at the position the reads had reached, not
    // at the end of the held bytes.
    return IsOpen() && EndReadAhead() && TruncateFileHandle(handle_);
}

bool DataFile::Remaining(int64_t& bytes) const
{
    int64_t position = 0;
    int64_t size = 0;
    if (!Tell(position) || !GetSize(size))
        return false;
    // A position past the end, which Seek allows, gives 0 rather than a negative count.
    bytes = std::max<int64_t>(0, size - position);
    return true;
}

bool DataFile::Write(const void* buffer, std::size_t n)
{
    if (attached_ != nullptr)
        return attached_->Write(buffer, n);
    if (!IsOpen() || buffer == nullptr)
        return false;
    if (n == 0)
        return true;
    // The handle is put back to the position the reads had reached, so the bytes land where Tell
    // says.
    if (!inMemory_)
        return EndReadAhead() && WriteFileHandle(handle_, buffer, n);
    // Writing past the end grows the memory with zero bytes. For example, with size 10, position
    // 20 and a 4-byte write, the size becomes 24 and bytes 10 to 19 are zero.
    const int64_t end = memoryPosition_ + static_cast<int64_t>(n);
    if (end > static_cast<int64_t>(memory_.size()) && !MemoryResize(end))
        return false;
    std::copy_n(static_cast<const char*>(buffer), n, memory_.begin() + memoryPosition_);
    memoryPosition_ = end;
    return true;
}

bool DataFile::WriteAt(int64_t position, const void* buffer, std::size_t n)
{
    return Seek(position) && Write(buffer, n);
}

bool DataFile::WriteWholeAt(int64_t position, const void* buffer, std::size_t n)
{
    if (attached_ != nullptr)
        return attached_->WriteWholeAt(position, buffer, n);
    // A memory file has no positioned write and fails here.
    if (!IsOpen() || buffer == nullptr || inMemory_ || !EndReadAhead())
        return false;
    return n == 0 || WriteFileHandleAt(handle_, position, buffer, n);
}

bool DataFile::SyncData()
{
    if (attached_ != nullptr)
        return attached_->SyncData();
    // A memory file needs no flush and counts as synced.
    return inMemory_ || (IsOpen() && SyncFileHandleData(handle_));
}

bool DataFile::Read(void* buffer, std::size_t n)
{
    if (attached_ != nullptr)
        return attached_->Read(buffer, n);
    if (!IsOpen() || buffer == nullptr)
        return false;
    if (n == 0)
        return true;
    if (inMemory_) {
        // Nothing is copied and the position stays put when the read would cross the end.
        if (memoryPosition_ + static_cast<int64_t>(n) > static_cast<int64_t>(memory_.size()))
            return false;
        std::copy_n(memory_.begin() + memoryPosition_, n, static_cast<char*>(buffer));
        memoryPosition_ += static_cast<int64_t>(n);
        return true;
    }
    if (readingAhead_) {
        // Only windowed mode refills. Fixed read-ahead (window 0) drops to EndReadAhead below and
        // reads from the file directly.
        if (n > ahead_.size() - aheadAt_ && aheadWindow_ > 0) {
            if (!ReadNextWindow(n))
                return false;
            // Fewer bytes than asked are left in the file: the read takes them and fails, as a
            // read from the file itself would.
            if (n > ahead_.size()) {
                aheadAt_ = ahead_.size();
                return false;
            }
        }
        if (n <= ahead_.size() - aheadAt_) {
            std::copy_n(ahead_.begin() + static_cast<std::ptrdiff_t>(aheadAt_), n, static_cast<char*>(buffer));
            aheadAt_ += n;
            return true;
        }
        // The whole read then goes to the file from the position the reads had reached, including
        // bytes that were held.
        if (!EndReadAhead())
            return false;
    }
    std::size_t got = 0;
    // A short read fails. Typed readers read into locals, so their out values change only on
    // success.
    return ReadFileHandle(handle_, buffer, n, got) && got == n;
}

bool DataFile::ReadAhead(int64_t position, std::size_t n)
{
    if (attached_ != nullptr)
        return attached_->ReadAhead(position, n);
    // A memory file has nothing to read ahead; only the position moves.
    if (inMemory_)
        return Seek(position);
    if (!IsOpen() || !SeekFileHandle(handle_, position))
        return false;
    readingAhead_ = false;
    // A window of 0 marks fixed read-ahead, and a size of -1 makes GetSize ask the file.
    aheadWindow_ = 0;
    aheadFileSize_ = -1;
    try {
        ahead_.resize(n);
    } catch (const std::bad_alloc&) {
        return false;
    }
    std::size_t got = 0;
    if (!ReadFileHandle(handle_, ahead_.data(), n, got)) {
        // The failed read may have moved the handle, so it is put back at position.
        SeekFileHandle(handle_, position);
        return false;
    }
    // Near the end of the file fewer bytes are held, and the handle stands at position + got, the
    // end of the held bytes.
    ahead_.resize(got);
    aheadStart_ = position;
    aheadAt_ = 0;
    readingAhead_ = true;
    return true;
}

bool DataFile::ReadAheadInWindows(int64_t position, std::size_t window)
{
    if (attached_ != nullptr)
        return attached_->ReadAheadInWindows(position, window);
    if (inMemory_)
        return Seek(position);
    // Held bytes that cover the position are kept and only the window changes, so switching from
    // ReadAhead costs no read.
    if (readingAhead_ && position >= aheadStart_ && position - aheadStart_ <= static_cast<int64_t>(ahead_.size())) {
        aheadAt_ = static_cast<std::size_t>(position - aheadStart_);
        aheadWindow_ = window;
        return true;
    }
    if (!IsOpen() || !SeekFileHandle(handle_, position))
        return false;
    ahead_.clear();
    aheadStart_ = position;
    aheadAt_ = 0;
    aheadWindow_ = window;
    readingAhead_ = true;
    // An n of 0 asks for just one window.
    if (ReadNextWindow(0))
        return true;
    readingAhead_ = false;
    SeekFileHandle(handle_, position);
    return false;
}

bool DataFile::ReadNextWindow(std::size_t n)
{
    // The bytes not read yet move to the front; the file's handle stands at their end.
    const std::size_t left = ahead_.size() - aheadAt_;
    if (aheadAt_ > 0)
        std::copy(ahead_.begin() + static_cast<std::ptrdiff_t>(aheadAt_), ahead_.end(), ahead_.begin());
    aheadStart_ += static_cast<int64_t>(aheadAt_);
    aheadAt_ = 0;
    // For example, with left 10 and window 4096: n = 20 gives max(20, 4106) - 10 = 4096, and n =
    // 5000 gives 4990, so the held bytes reach n.
    std::size_t ask = std::max(n, left + aheadWindow_) - left;
    // Asked for no more than the file holds, the last bytes come without a second call to find its end.
    int64_t size = 0;
    const int64_t end = aheadStart_ + static_cast<int64_t>(left);
    aheadFileSize_ = FileHandleSize(handle_, size) ? size : -1;
    if (size > end)
        ask = std::min(ask, std::max(static_cast<std::size_t>(size - end), n > left ? n - left : 0));
    try {
        ahead_.resize(left + ask);
    } catch (const std::bad_alloc&) {
        // The held bytes stay as they were, so they still end where the handle stands.
        ahead_.resize(left);
        return false;
    }
    // A read that fails part-way has still moved the handle past the bytes it got: they are kept,
    // so that the bytes held and the handle's position still agree.
    std::size_t got = 0;
    const bool read = ReadFileHandle(handle_, ahead_.data() + left, ask, got);
    ahead_.resize(left + got);
    return read;
}

bool DataFile::EndReadAhead()
{
    if (!readingAhead_)
        return true;
    // The flag is cleared before the seek, so a failed seek still ends the read-ahead.
    readingAhead_ = false;
    return SeekFileHandle(handle_, aheadStart_ + static_cast<int64_t>(aheadAt_));
}

bool DataFile::ReadAt(int64_t position, void* buffer, std::size_t n)
{
    return Seek(position) && Read(buffer, n);
}

bool DataFile::WriteFill(uint8_t value, int64_t n)
{
    if (!IsOpen() || n < 0)
        return false;
    // The byte is written in 4096-byte chunks; an n of 0 writes nothing and succeeds.
    std::array<uint8_t, 4096> chunk;
    chunk.fill(value);
    while (n > 0) {
        const std::size_t part = static_cast<std::size_t>(std::min<int64_t>(n, chunk.size()));
        if (!Write(chunk.data(), part))
            return false;
        n -= static_cast<int64_t>(part);
    }
    return true;
}

bool DataFile::WriteFillAt(int64_t position, uint8_t value, int64_t n)
{
    return Seek(position) && WriteFill(value, n);
}

bool DataFile::WriteBool(bool value)
{
    return WriteU8(value ? 1 : 0);
}

bool DataFile::ReadBool(bool& value)
{
    uint8_t byte = 0;
    if (!ReadU8(byte))
        return false;
    value = byte != 0;
    return true;
}

bool DataFile::WriteU8(uint8_t value)
{
    return Write(&value, 1);
}

bool DataFile::WriteU8At(int64_t position, uint8_t value)
{
    return Seek(position) && WriteU8(value);
}

bool DataFile::ReadU8(uint8_t& value)
{
    uint8_t byte = 0;
    if (!Read(&byte, 1))
        return false;
    value = byte;
    return true;
}

bool DataFile::WriteU16(uint16_t value, bool littleEndian)
{
    const uint8_t lo = static_cast<uint8_t>(value);
    const uint8_t hi = static_cast<uint8_t>(value >> 8);
    // With littleEndian false, the high byte comes first.
    const uint8_t bytes[2] = {littleEndian ? lo : hi, littleEndian ? hi : lo};
    return Write(bytes, 2);
}

bool DataFile::ReadU16(uint16_t& value, bool littleEndian)
{
    uint8_t b[2] = {};
    if (!Read(b, 2))
        return false;
    value = littleEndian ? static_cast<uint16_t>(b[0] | b[1] << 8) : static_cast<uint16_t>(b[0] << 8 | b[1]);
    return true;
}

bool DataFile::WriteI32(int32_t value, bool littleEndian)
{
    const uint32_t u = static_cast<uint32_t>(value);
    uint8_t bytes[4];
    // Byte i holds bits 8i to 8i+7. For 0x01020304 big-endian, the bytes are 01 02 03 04.
    for (int i = 0; i < 4; ++i) {
        const uint8_t byte = static_cast<uint8_t>(u >> (8 * i));
        bytes[littleEndian ? i : 3 - i] = byte;
    }
    return Write(bytes, 4);
}

bool DataFile::WriteI32At(int64_t position, int32_t value, bool littleEndian)
{
    return Seek(position) && WriteI32(value, littleEndian);
}

bool DataFile::ReadI32(int32_t& value, bool littleEndian)
{
    uint8_t b[4] = {};
    if (!Read(b, 4))
        return false;
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<uint32_t>(b[littleEndian ? i : 3 - i]) << (8 * i);
    value = static_cast<int32_t>(u);
    return true;
}

bool DataFile::WriteF32(long double value)
{
    // The value is narrowed to float first, so any precision beyond float is lost; the bits go out
    // little-endian through WriteI32.
    const uint32_t u = std::bit_cast<uint32_t>(static_cast<float>(value));
    return WriteI32(static_cast<int32_t>(u), true);
}

bool DataFile::WriteF32At(int64_t position, long double value)
{
    return Seek(position) && WriteF32(value);
}

bool DataFile::ReadF32(float& value)
{
    int32_t bits = 0;
    if (!ReadI32(bits, true))
        return false;
    value = std::bit_cast<float>(bits);
    return true;
}

bool DataFile::WriteF64(double value)
{
    const uint64_t u = std::bit_cast<uint64_t>(value);
    uint8_t bytes[8];
    // F64 is always least significant byte first; there is no byte-order argument.
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<uint8_t>(u >> (8 * i));
    return Write(bytes, 8);
}

bool DataFile::WriteF64At(int64_t position, double value)
{
    return Seek(position) && WriteF64(value);
}

bool DataFile::ReadF64(double& value)
{
    uint8_t b[8] = {};
    if (!Read(b, 8))
        return false;
    uint64_t u = 0;
    for (int i = 0; i < 8; ++i)
        u |= static_cast<uint64_t>(b[i]) << (8 * i);
    value = std::bit_cast<double>(u);
    return true;
}

bool DataFile::WriteShortString(const std::string& text, int width, uint8_t fill)
{
    // A width above 256 fails before anything is written.
    if (!IsOpen() || width > kMaxShortStringWidth)
        return false;
    if (width <= 0)
        return true;
    const std::string bytes = Utf8ToCp1251(text);
    // The cut counts Windows-1251 bytes after conversion. With width 10, a 15-byte text gives
    // length 9 and no fill, while a 4-byte text gives length 4 and 5 fill bytes.
    const std::size_t n = std::min(bytes.size(), static_cast<std::size_t>(width - 1));
    return WriteU8(static_cast<uint8_t>(n)) && Write(bytes.data(), n)
           && WriteFill(fill, static_cast<int64_t>(width) - 1 - static_cast<int64_t>(n));
}

bool DataFile::WriteShortStringAt(int64_t position, const std::string& text, int width, uint8_t fill)
{
    return Seek(position) && WriteShortString(text, width, fill);
}

bool DataFile::ReadShortString(std::string& text, int width)
{
    if (!IsOpen() || width > kMaxShortStringWidth)
        return false;
    if (width <= 0) {
        text.clear();
        return true;
    }
    uint8_t n = 0;
    if (!ReadU8(n))
        return false;
    // A stored length above width - 1 is clamped, so a bad length byte never reaches past the
    // field.
    n = static_cast<uint8_t>(std::min<int>(n, width - 1));
    std::array<char, kMaxShortStringWidth> bytes{};
    // The whole rest of the field is read, whatever the length, so the position ends at the
    // field's end.
    if (width > 1 && !Read(bytes.data(), static_cast<std::size_t>(width - 1)))
        return false;
    text = TextFromBytes(bytes.data(), n);
    return true;
}

bool DataFile::WriteString16(const std::string& text)
{
    const std::string bytes = Utf8ToCp1251(text);
    // A longer text is cut, so the length written always matches the bytes that follow.
    const std::size_t n = std::min<std::size_t>(bytes.size(), 65535);
    return WriteU16(static_cast<uint16_t>(n), true) && Write(bytes.data(), n);
}

bool DataFile::ReadString16(std::string& text)
{
    uint16_t n = 0;
    if (!ReadU16(n, true))
        return false;
    if (n == 0) {
        text.clear();
        return true;
    }
    int64_t left = 0;
    // A length larger than what the file holds fails before any buffer is reserved.
    if (!Remaining(left) || left < n)
        return false;
    // n + 1 is at most 65536, inside kMaxScratch.
    char* buffer = ReserveScratch(static_cast<std::size_t>(n) + 1);
    if (buffer == nullptr || !Read(buffer, n))
        return false;
    text = TextFromBytes(buffer, n);
    return true;
}

bool DataFile::MemoryResize(int64_t size)
{
    try {
        memory_.resize(static_cast<std::size_t>(size), '\0');
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

char* DataFile::ReserveScratch(std::size_t size)
{
    if (size > kMaxScratch)
        return nullptr;
    // A buffer that is already large enough is reused unchanged.
    if (scratch_.size() >= size)
        return scratch_.data();
    const std::size_t wanted = std::max(size, kMinScratch);
    std::size_t capacity = std::max(scratch_.size(), kMinScratch);
    // For example, a request for 300 bytes on an empty buffer starts at 258 and doubles to 516.
    while (capacity < wanted)
        capacity *= 2;
    // Past kMaxScratch - kMinScratch the capacity snaps to kMaxScratch. A request for 40000 bytes
    // doubles from 258 up to 66048, which is then set to 65537.
    if (capacity > kMaxScratch - kMinScratch)
        capacity = kMaxScratch;
    // The old buffer is freed before the new allocation; if that allocation fails, scratch_ is
    // left empty.
    std::vector<char>().swap(scratch_);
    try {
        scratch_.resize(capacity);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return scratch_.data();
}

bool ReadI32Value(DataFile& file, int& value, bool littleEndian)
{
    int32_t v = 0;
    if (!file.ReadI32(v, littleEndian))
        return false;
    // The int is assigned only after a full 4-byte read.
    value = v;
    return true;
}

bool ReadF32AsExtended(DataFile& file, long double& value)
{
    float v = 0;
    if (!file.ReadF32(v))
        return false;
    // The long double is assigned only after a full 4-byte read.
    value = v;
    return true;
}
