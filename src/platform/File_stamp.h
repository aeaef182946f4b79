#pragma once
#include <cstdint>
#include <string>

// What tells one state of a file from another without reading it: the file it is (device and
// inode), its size and the time of its last change. A file replaced by a rename is another file.
struct FileStamp {
    bool Exists = false;
    uint64_t Device = 0;
    uint64_t Inode = 0;
    int64_t Size = 0;
    int64_t ModifiedNs = 0;

    bool operator==(const FileStamp& other) const = default;
};

// The stamp of the file at path; Exists false when there is none.
FileStamp ReadFileStamp(const std::string& path);
// Both stamps are of one existing file, whatever the names it was reached by.
bool IsSameFile(const FileStamp& a, const FileStamp& b);
