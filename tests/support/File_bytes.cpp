/*
 * Reads and writes whole files in binary mode and turns bytes to and from readable forms for
 * golden-byte tests.
 */
#include "support/File_bytes.h"

#include <fstream>
#include <iterator>

std::string ReadFileBytes(const std::string& path)
{
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Bytes(std::initializer_list<int> values)
{
    std::string out;
    // Only the low byte of each value is kept, so -1 and 255 both give 0xFF.
    for (int v : values)
        out.push_back(static_cast<char>(static_cast<uint8_t>(v)));
    return out;
}

std::string HexBytes(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        if (!out.empty())
            out += ' ';
        // The high digit comes first: byte 0x3A gives "3A".
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}
