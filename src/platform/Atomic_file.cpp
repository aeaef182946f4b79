#include "platform/Atomic_file.h"

#include "platform/Disk_sync.h"

#include <algorithm>
#include <cctype>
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

// Keeps the old file's permissions; a new file gets the usual ones.
void TakePermissions(int fd, const std::string& path)
{
    struct stat old {};
    fchmod(fd, stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
}

// The mark between a file's name and the six letters or digits mkstemp adds for a file being
// saved beside it: distinct enough that no file of the user's (a ".backup" copy, say) is taken
// for a leftover.
const char* const kBesideMark = ".~tmp";
constexpr std::size_t kBesideMarkSize = 5;
constexpr std::size_t kUniqueSize = 6;

bool IsNameBeside(const std::string& name, const std::string& base)
{
    const std::size_t unique = base.size() + kBesideMarkSize;
    if (name.size() != unique + kUniqueSize || name.compare(0, base.size(), base) != 0
        || name.compare(base.size(), kBesideMarkSize, kBesideMark) != 0)
        return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(unique), name.end(),
                       [](unsigned char ch) { return std::isalnum(ch) != 0; });
}

// Removes what an earlier save of path left beside it when it was killed before its rename.
void RemoveLeftovers(const std::string& path)
{
    const std::filesystem::path target(path);
    const std::string base = target.filename().string();
    std::error_code error;
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (IsNameBeside(it->path().filename().string(), base) && it->is_regular_file(error))
            unlink(it->path().c_str());
}

// The answers of a file system that does not sync folders at all (some network and shared
// folders): the entry is as safe as that file system makes it.
bool CannotSyncFolder(int error)
{
    return error == EINVAL || error == ENOTSUP || error == EOPNOTSUPP || error == EROFS;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& bytes, FolderSync folder)
{
    const std::string temp = CreateFileBeside(path);
    if (temp.empty())
        return false;
    const int fd = open(temp.c_str(), O_WRONLY);
    bool ok = fd >= 0 && WriteAll(fd, bytes);
    if (fd >= 0)
        ok = (close(fd) == 0) && ok;
    if (!ok || !ReplaceFile(temp, path, folder)) {
        unlink(temp.c_str());
        return false;
    }
    return true;
}

std::string CreateFileBeside(const std::string& path)
{
    RemoveLeftovers(path);
    std::string temp = path + kBesideMark + "XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0)
        return std::string();
    close(fd);
    return temp;
}

bool ReplaceFile(const std::string& temp, const std::string& path, FolderSync folder, FolderSyncFault* folderFault)
{
    const int fd = open(temp.c_str(), O_RDWR);
    if (fd < 0)
        return false;
    TakePermissions(fd, path);
    const bool synced = SyncToDisk(fd, DiskSyncKind::File) == 0;
    if (close(fd) != 0 || !synced || std::rename(temp.c_str(), path.c_str()) != 0)
        return false;
    // The new file is in place; its folder's entry reaching the disk makes it survive a power cut,
    // but the file is written whether or not that sync succeeds.
    if (folder == FolderSync::Later)
        return true;
    const std::vector<FolderSyncFault> faults = SyncFolders(path, 1);
    if (folderFault != nullptr)
        *folderFault = faults.empty() ? FolderSyncFault() : faults.front();
    return true;
}

std::vector<FolderSyncFault> SyncFolders(const std::string& path, int levels)
{
    std::vector<FolderSyncFault> faults;
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    for (int level = 0; level < levels; ++level) {
        const std::string name = folder.empty() ? std::string(".") : folder.string();
        const int fd = open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const int error = fd < 0 ? errno : SyncToDisk(fd, DiskSyncKind::Folder);
        if (error != 0 && !CannotSyncFolder(error))
            faults.push_back({name, error});
        if (fd >= 0)
            close(fd);
        if (folder.empty() || folder == folder.root_path())
            break;
        folder = folder.parent_path();
    }
    return faults;
}

bool RemoveFile(const std::string& path)
{
    return unlink(path.c_str()) == 0;
}
