/*
 * Reads a file's identity, size and change time with stat, so callers can tell whether a file
 * changed or was replaced without reading it.
 */
#include "platform/File_stamp.h"

#include <sys/stat.h>

FileStamp ReadFileStamp(const std::string& path)
{
    FileStamp stamp;
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return stamp;
    stamp.Exists = true;
    stamp.Device = static_cast<uint64_t>(info.st_dev);
    stamp.Inode = static_cast<uint64_t>(info.st_ino);
    stamp.Size = static_cast<int64_t>(info.st_size);
    // Seconds and nanoseconds are joined into one count. For example, 5 s and 250 ns give
    // 5000000250.
    stamp.ModifiedNs = static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return stamp;
}

bool IsSameFile(const FileStamp& a, const FileStamp& b)
{
    return a.Exists && b.Exists && a.Device == b.Device && a.Inode == b.Inode;
}
