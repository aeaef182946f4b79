/*
 * Sends every disk sync through one IDiskSync held in an atomic pointer, so a test can swap it at
 * run time. The default service calls fdatasync or fsync and retries while a signal interrupts it.
 */
#include "platform/Disk_sync.h"

#include <atomic>
#include <cerrno>
#include <unistd.h>

namespace {

class OsDiskSync : public IDiskSync {
public:
    int Sync(int fd, DiskSyncKind kind) override
    {
        int rc;
        do {
            rc = kind == DiskSyncKind::Data ? fdatasync(fd) : fsync(fd);
        } while (rc != 0 && errno == EINTR);
        return rc == 0 ? 0 : errno;
    }
};

OsDiskSync osSync;
std::atomic<IDiskSync*> currentSync{&osSync};

}  // namespace

IDiskSync& OperatingSystemDiskSync()
{
    return osSync;
}

void SetDiskSync(IDiskSync* sync)
{
    // A null pointer puts back the system's syncs, so SyncToDisk never calls through null.
    currentSync.store(sync ? sync : &osSync);
}

int SyncToDisk(int fd, DiskSyncKind kind)
{
    return currentSync.load()->Sync(fd, kind);
}
