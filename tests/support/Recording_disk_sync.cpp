#include "support/Recording_disk_sync.h"

#include <cerrno>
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

bool RecordingDiskSync::Sync(int fd, DiskSyncKind kind)
{
    char target[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = readlink(link.c_str(), target, sizeof target);
    const RecordingDiskSync::Synced sync{kind, n > 0 ? std::string(target, static_cast<std::size_t>(n)) : std::string()};
    bool fail = false;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        fail = static_cast<int>(syncs_.size()) == failAt_;
        syncs_.push_back(sync);
    }
    if (OnSync)
        OnSync(sync);
    if (fail) {
        errno = EIO;
        return false;
    }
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

void RecordingDiskSync::FailAt(int number)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    failAt_ = number;
}

std::string RecordingDiskSync::SystemPath(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    return error ? path : canonical.string();
}
