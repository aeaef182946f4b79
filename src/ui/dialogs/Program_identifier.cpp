/*
 * Reads a file in 64 KiB chunks and folds each chunk into one running CRC-16, then formats the
 * result as four hex digits. The executable's value is worked out on the first call and kept for
 * the rest of the run.
 */
#include "ui/dialogs/Program_identifier.h"

#include <cstdio>
#include <vector>

#include "link/Modbus.h"
#include "platform/File_handle.h"
#include "platform/Program_folder.h"

std::string FileCrc16Text(const std::string& path)
{
    const FileHandle file = OpenFileHandle(path, true, false);
    if (file == kNoFileHandle)
        return std::string();
    std::vector<uint8_t> chunk(1 << 16);
    uint16_t crc = 0xFFFF;
    bool ok = true;
    for (;;) {
        std::size_t got = 0;
        ok = ReadFileHandle(file, chunk.data(), chunk.size(), got);
        // Each chunk's CRC continues from the previous value, so the result matches a single pass
        // over the whole file. A read shorter than the buffer marks the end of the file.
        crc = CModbus::Crc16(chunk.data(), got, crc);
        if (!ok || got < chunk.size())
            break;
    }
    CloseFileHandle(file);
    if (!ok)
        return std::string();
    char text[8];
    std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(crc));
    return text;
}

const std::string& ProgramDigitalIdentifier()
{
    // A static local is set once, so an unreadable executable keeps the empty text for the whole
    // run.
    static const std::string identifier = FileCrc16Text(ExecutableFilePath());
    return identifier;
}
