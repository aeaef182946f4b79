/*
 * Wraps POSIX file descriptors behind the FileHandle calls. Every open, write, read and truncate
 * is retried when a signal interrupts it. The positioned and plain calls share the descriptor's
 * file offset, except WriteFileHandleAt, which uses pwrite and leaves the offset alone.
 * Descriptors are opened close-on-exec, so a started program does not inherit them.
 */
#include "platform/File_handle.h"

#include "platform/Disk_sync.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FileHandle CreateFileHandle(const std::string& path)
{
    int fd;
    do {
        // O_TRUNC empties an existing file. The mode 0644 applies only to a new file and is
        // reduced by the process umask.
        fd = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    return fd < 0 ? kNoFileHandle : fd;
}

FileHandle CreateNewFileHandle(const std::string& path)
{
    int fd;
    do {
        // O_EXCL makes the open fail with EEXIST when the name exists, so two callers never both
        // get the same new file.
        fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    return fd < 0 ? kNoFileHandle : fd;
}

FileHandle OpenFileHandle(const std::string& path, bool read, bool write)
{
    if (!read && !write)
        return kNoFileHandle;
    // For example, read only gives O_RDONLY, write only gives O_WRONLY, and both give O_RDWR.
    const int access = read && write ? O_RDWR : (write ? O_WRONLY : O_RDONLY);
    // Non-blocking only for the open itself, so that a named pipe is refused instead of waiting for its peer.
    int fd;
    do {
        fd = open(path.c_str(), access | O_CLOEXEC | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return kNoFileHandle;
    struct stat st {};
    const int flags = fcntl(fd, F_GETFL);
    // A folder, device or pipe is closed and refused. The non-blocking flag is cleared afterwards
    // so that later reads and writes block as usual.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        close(fd);
        return kNoFileHandle;
    }
    return fd;
}

void CloseFileHandle(FileHandle handle)
{
    if (handle != kNoFileHandle)
        close(handle);
}

bool SeekFileHandle(FileHandle handle, int64_t position)
{
    // lseek returns the new offset, so comparing it with position confirms the seek; negative
    // positions are refused before the call.
    return position >= 0 && lseek(handle, static_cast<off_t>(position), SEEK_SET) == position;
}

bool SeekFileHandleEnd(FileHandle handle)
{
    return lseek(handle, 0, SEEK_END) >= 0;
}

bool TellFileHandle(FileHandle handle, int64_t& position)
{
    const off_t p = lseek(handle, 0, SEEK_CUR);
    if (p < 0)
        return false;
    position = p;
    return true;
}

bool FileHandleSize(FileHandle handle, int64_t& size)
{
    struct stat st {};
    if (fstat(handle, &st) != 0)
        return false;
    size = st.st_size;
    return true;
}

bool TruncateFileHandle(FileHandle handle)
{
    // The current offset becomes the new size. For example, after SeekFileHandle(h, 100), the file
    // is cut or zero-extended to 100 bytes.
    const off_t p = lseek(handle, 0, SEEK_CUR);
    if (p < 0)
        return false;
    int rc;
    do {
        rc = ftruncate(handle, p);
    } while (rc != 0 && errno == EINTR);
    return rc == 0;
}

bool WriteFileHandle(FileHandle handle, const void* data, std::size_t n)
{
    const char* bytes = static_cast<const char*>(data);
    std::size_t done = 0;
    while (done < n) {
        // write may take only part of the buffer, so the loop continues from the first unwritten
        // byte until all n are done.
        const ssize_t w = write(handle, bytes + done, n - done);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // A write of zero bytes would repeat forever, so it counts as failure.
        if (w == 0)
            return false;
        done += static_cast<std::size_t>(w);
    }
    return true;
}

bool WriteFileHandleAt(FileHandle handle, int64_t position, const void* data, std::size_t n)
{
    if (position < 0)
        return false;
    const char* bytes = static_cast<const char*>(data);
    std::size_t done = 0;
    while (done < n) {
        // Each retry writes at position plus what is already done, so a partial pwrite continues
        // where it stopped.
        const ssize_t w = pwrite(handle, bytes + done, n - done, static_cast<off_t>(position + static_cast<int64_t>(done)));
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (w == 0)
            return false;
        done += static_cast<std::size_t>(w);
    }
    return true;
}

bool SyncFileHandleData(FileHandle handle)
{
    return SyncToDisk(handle, DiskSyncKind::Data) == 0;
}

bool ReadFileHandle(FileHandle handle, void* data, std::size_t n, std::size_t& got)
{
    char* bytes = static_cast<char*>(data);
    got = 0;
    while (got < n) {
        // End of file (read returns 0) stops the loop but still returns true. Callers compare got
        // with n to detect a short file.
        const ssize_t r = read(handle, bytes + got, n - got);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (r == 0)
            break;
        got += static_cast<std::size_t>(r);
    }
    return true;
}
