#pragma once

// What a sync asks the disk to keep: a whole file (data and size), only a file's data, or a
// folder's entries (a file made or renamed in it).
enum class DiskSyncKind { File, Data, Folder };

// Every sync of the program passes here, so that a test can count the syncs of an operation and
// make any of them fail as a failing disk would.
class IDiskSync {
public:
    virtual ~IDiskSync() = default;
    // 0 when what the open descriptor fd holds, as kind says, has reached the disk; otherwise the
    // system's error number (EIO from a failing disk, EINVAL from a file system that cannot sync
    // folders, ...).
    virtual int Sync(int fd, DiskSyncKind kind) = 0;
};

// The operating system's syncs (fsync, fdatasync).
IDiskSync& OperatingSystemDiskSync();
// Installs the syncs every caller goes through; nullptr restores the operating system's.
void SetDiskSync(IDiskSync* sync);
// Syncs through the installed service: 0, or the error number.
int SyncToDisk(int fd, DiskSyncKind kind);
