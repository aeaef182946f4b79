#include "platform/Atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool WriteAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

void SyncFolder(const std::string& path)
{
    std::string folder = std::filesystem::path(path).parent_path().string();
    int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

// Keeps the old file's permissions; a new file gets the usual ones.
void TakePermissions(int fd, const std::string& path)
{
    struct stat old {};
    fchmod(fd, stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& bytes)
{
    const std::string temp = CreateFileBeside(path);
    if (temp.empty())
        return false;
    const int fd = open(temp.c_str(), O_WRONLY);
    bool ok = fd >= 0 && WriteAll(fd, bytes);
    if (fd >= 0)
        ok = (close(fd) == 0) && ok;
    if (!ok || !ReplaceFile(temp, path)) {
        unlink(temp.c_str());
        return false;
    }
    return true;
}

std::string CreateFileBeside(const std::string& path)
{
    std::string temp = path + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0)
        return std::string();
    close(fd);
    return temp;
}

bool ReplaceFile(const std::string& temp, const std::string& path)
{
    const int fd = open(temp.c_str(), O_RDWR);
    if (fd < 0)
        return false;
    TakePermissions(fd, path);
    const bool synced = fsync(fd) == 0;
    if (close(fd) != 0 || !synced || std::rename(temp.c_str(), path.c_str()) != 0)
        return false;
    SyncFolder(path);
    return true;
}

bool RemoveFile(const std::string& path)
{
    return unlink(path.c_str()) == 0;
}
