/*
 * Installs itself as the process's disk sync in the constructor and removes itself in the
 * destructor. Sync resolves each descriptor's path through /proc/self/fd and records it under the
 * mutex. It then chooses an injected error and calls OnSync outside the lock. Finally it either
 * returns that error or passes the sync on to the operating system.
 */
#include "support/Recording_disk_sync.h"

#include <filesystem>
#include <unistd.h>

RecordingDiskSync::RecordingDiskSync()
{
    SetDiskSync(this);
}

RecordingDiskSync::~RecordingDiskSync()
{
    SetDiskSync(nullptr);
}

int RecordingDiskSync::Sync(int fd, DiskSyncKind kind)
{
    char target[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    // readlink does not terminate the text, so its length n is used. A failed lookup records an
    // empty path.
    const ssize_t n = readlink(link.c_str(), target, sizeof target);
    const RecordingDiskSync::Synced sync{kind, n > 0 ? std::string(target, static_cast<std::size_t>(n)) : std::string()};
    int error = 0;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // The count is taken before the push, so FailAt(0) hits the first sync after Clear. A
        // numbered failure takes precedence over the folder error.
        if (static_cast<int>(syncs_.size()) == failAt_)
            error = failAtError_;
        else if (kind == DiskSyncKind::Folder)
            error = folderError_;
        syncs_.push_back(sync);
    }
    // Called after the lock is released, so the callback may call Syncs without deadlock.
    if (OnSync)
        OnSync(sync);
    if (error != 0)
        return error;
    // Reached only when no error was chosen.
    return OperatingSystemDiskSync().Sync(fd, kind);
}

std::vector<RecordingDiskSync::Synced> RecordingDiskSync::Syncs() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return syncs_;
}

void RecordingDiskSync::Clear()
{
    const std::lock_guard<std::mutex> lock(mutex_);
    syncs_.clear();
}

void RecordingDiskSync::FailAt(int number, int error)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    failAt_ = number;
    failAtError_ = error;
}

void RecordingDiskSync::FailFolderSyncs(int error)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    folderError_ = error;
}

std::string RecordingDiskSync::SystemPath(const std::string& path)
{
    std::error_code error;
    // If canonicalisation fails, the path is returned unchanged.
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    return error ? path : canonical.string();
}
