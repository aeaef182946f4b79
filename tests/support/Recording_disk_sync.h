#pragma once
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Disk_sync.h"

// While alive, every sync of the process passes here: it is noted with the path of what was
// synced, a check may look at the files at that moment, and the sync chosen fails as on a failing
// disk; the others reach the operating system.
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

    bool Sync(int fd, DiskSyncKind kind) override;

    // The syncs so far, in order.
    std::vector<Synced> Syncs() const;
    void Clear();
    // The sync of this number (0 the first after the last Clear) fails; -1: none.
    void FailAt(int number);
    // Called at each sync before it is done.
    std::function<void(const Synced&)> OnSync;

    // The path the system gives a file or folder (the temporary folder may be a link).
    static std::string SystemPath(const std::string& path);

private:
    mutable std::mutex mutex_;
    std::vector<Synced> syncs_;
    int failAt_ = -1;
};
