#pragma once
#include <cerrno>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Disk_sync.h"

// While alive, every sync of the process passes here: it is noted with the path of what was
// synced, a check may look at the files at that moment, and the syncs chosen fail with the error
// asked for (a failing disk answers EIO, a file system that cannot sync folders EINVAL); the others
// reach the operating system.
class RecordingDiskSync : public IDiskSync {
public:
    struct Synced {
        DiskSyncKind Kind;
        std::string Path;  // the file or folder, as the system names it

        bool operator==(const Synced&) const = default;
        friend void PrintTo(const Synced& synced, std::ostream* out)
        {
            *out << (synced.Kind == DiskSyncKind::File ? "file " : synced.Kind == DiskSyncKind::Data ? "data " : "folder ")
                 << synced.Path;
        }
    };

    RecordingDiskSync();
    ~RecordingDiskSync() override;
    RecordingDiskSync(const RecordingDiskSync&) = delete;
    RecordingDiskSync& operator=(const RecordingDiskSync&) = delete;

    int Sync(int fd, DiskSyncKind kind) override;

    // The syncs so far, in order.
    std::vector<Synced> Syncs() const;
    void Clear();
    // The sync of this number (0 the first after the last Clear) fails with error; -1: none.
    void FailAt(int number, int error = EIO);
    // Every folder sync from now on fails with error; 0: none.
    void FailFolderSyncs(int error);
    // Called at each sync before it is done.
    std::function<void(const Synced&)> OnSync;

    // The path the system gives a file or folder (the temporary folder may be a link).
    static std::string SystemPath(const std::string& path);

private:
    mutable std::mutex mutex_;
    std::vector<Synced> syncs_;
    int failAt_ = -1;
    int failAtError_ = 0;
    int folderError_ = 0;
};
