/*
 * Builds an enhanced metafile in memory from an RgbImage. It writes, in order, a header, one
 * stretched-bitmap record with its bitmap header and pixel rows, and an end record. WriteEmfFile
 * then hands these bytes to WriteFileAtomically. Every number is stored little-endian by Put32 and
 * Put16. The sizes are worked out first, so that the header can state the total before any byte is
 * written.
 */
#include "platform/Emf_file.h"

#include "platform/Atomic_file.h"

namespace {

const uint32_t kHeaderSize = 108;
const uint32_t kBitmapRecordSize = 80;
const uint32_t kBitmapInfoSize = 40;
const uint32_t kEofSize = 20;
// A reference device of 1024 x 768 pixels on 271 x 203 mm: 96 dots per inch.
const int32_t kDeviceWidth = 1024, kDeviceHeight = 768, kDeviceMmX = 271, kDeviceMmY = 203;

// Least significant byte first; for example, 0x00000051 becomes the bytes 51 00 00 00.
void Put32(std::string& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

void Put16(std::string& out, uint16_t v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

void PutRect(std::string& out, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    for (int32_t v : {left, top, right, bottom})
        Put32(out, static_cast<uint32_t>(v));
}

}  // namespace

std::string EmfBytes(const RgbImage& image)
{
    const int32_t w = image.Width, h = image.Height;
    // The 30000 limit keeps every derived size within 32 bits. For example, 30000 × 3 × 30000 =
    // 2.7e9 bytes of rows, which is below 2^32. A pixel count that differs from w × h gives an
    // empty result, and WriteEmfFile treats that as failure.
    if (w <= 0 || h <= 0 || w > 30000 || h > 30000 ||
        image.Pixels.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h))
        return std::string();
    // Each 24-bit row is padded to a multiple of 4 bytes. For example, w = 5 gives 15 bytes, and
    // (15 + 3) & ~3 = 16, so there is one byte of padding.
    const uint32_t rowSize = (static_cast<uint32_t>(w) * 3 + 3) & ~3u;
    const uint32_t bitsSize = rowSize * static_cast<uint32_t>(h);
    // The bitmap record holds its fixed part, the 40-byte bitmap header and the rows, so the
    // bitmap header starts at offset 80 and the rows at 120, which are the offsets written below.
    const uint32_t bitmapRecord = kBitmapRecordSize + kBitmapInfoSize + bitsSize;
    const uint32_t total = kHeaderSize + bitmapRecord + kEofSize;

    std::string out;
    out.reserve(total);
    // EMR_HEADER
    Put32(out, 1);
    Put32(out, kHeaderSize);
    PutRect(out, 0, 0, w - 1, h - 1);                                // bounds, pixels
    // This converts pixels at 96 per inch to hundredths of a millimetre. For example, w = 96 gives
    // 96 × 2540 / 96 − 1 = 2539, which is one inch wide.
    PutRect(out, 0, 0, w * 2540 / 96 - 1, h * 2540 / 96 - 1);        // frame, 0.01 mm
    Put32(out, 0x464D4520);                                          // " EMF"
    Put32(out, 0x00010000);
    Put32(out, total);
    // The three records are the header, the bitmap and the end record; a change in the record list
    // must change this count and total.
    Put32(out, 3);                                                   // records
    Put16(out, 1);                                                   // handles
    Put16(out, 0);
    Put32(out, 0);                                                   // description
    Put32(out, 0);
    Put32(out, 0);                                                   // palette entries
    Put32(out, kDeviceWidth);
    Put32(out, kDeviceHeight);
    Put32(out, kDeviceMmX);
    Put32(out, kDeviceMmY);
    Put32(out, 0);                                                   // pixel format
    Put32(out, 0);
    Put32(out, 0);                                                   // OpenGL
    Put32(out, kDeviceMmX * 1000);                                   // micrometres
    Put32(out, kDeviceMmY * 1000);
    // EMR_STRETCHDIBITS
    Put32(out, 81);
    Put32(out, bitmapRecord);
    PutRect(out, 0, 0, w - 1, h - 1);
    for (int32_t v : {0, 0, 0, 0, w, h})                             // destination, source
        Put32(out, static_cast<uint32_t>(v));
    Put32(out, kBitmapRecordSize);
    Put32(out, kBitmapInfoSize);
    Put32(out, kBitmapRecordSize + kBitmapInfoSize);
    Put32(out, bitsSize);
    Put32(out, 0);                                                   // DIB_RGB_COLORS
    Put32(out, 0x00CC0020);                                          // SRCCOPY
    Put32(out, static_cast<uint32_t>(w));
    Put32(out, static_cast<uint32_t>(h));
    // BITMAPINFOHEADER
    Put32(out, kBitmapInfoSize);
    Put32(out, static_cast<uint32_t>(w));
    Put32(out, static_cast<uint32_t>(h));                           // bottom-up
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0);                                                   // BI_RGB
    Put32(out, bitsSize);
    Put32(out, 3780);                                                // 96 dpi
    Put32(out, 3780);
    Put32(out, 0);
    Put32(out, 0);
    // The rows in place, their padding left zero.
    const std::size_t bits = out.size();
    out.resize(bits + bitsSize);
    // The metafile stores rows bottom-up, so image row h − 1 goes first. For example, with h = 3,
    // row 2 lands at offset 0, row 1 at offset rowSize and row 0 at offset 2 × rowSize.
    for (int32_t y = h - 1; y >= 0; --y) {
        const uint32_t* from = image.Pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        char* to = out.data() + bits + static_cast<std::size_t>(h - 1 - y) * rowSize;
        for (int32_t x = 0; x < w; ++x, to += 3) {
            const uint32_t p = from[x];
            // The pixel 0x00RRGGBB is written as blue, green, red, the byte order of a 24-bit
            // bitmap.
            to[0] = static_cast<char>(p & 0xFF);
            to[1] = static_cast<char>((p >> 8) & 0xFF);
            to[2] = static_cast<char>((p >> 16) & 0xFF);
        }
    }
    // EMR_EOF
    Put32(out, 14);
    Put32(out, kEofSize);
    Put32(out, 0);
    Put32(out, 16);
    Put32(out, kEofSize);
    return out;
}

bool WriteEmfFile(const std::string& path, const RgbImage& image, FolderSync folder)
{
    const std::string bytes = EmfBytes(image);
    // An image that EmfBytes refuses never reaches the disk, so any earlier file at the path is
    // left as it was.
    return !bytes.empty() && WriteFileAtomically(path, bytes, folder);
}
