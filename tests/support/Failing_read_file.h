#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

// A regular file whose reads fail part-way, as at a disk sector that cannot be read: the process's
// own memory, /proc/self/mem, seen at a mapping of a scratch file one page longer than the file.
// Its first bytes (whole pages) read as given; a read reaching the page after them gets the bytes
// before it and then fails with an input/output error, until Mend gives that page its bytes.
class FailingReadFile {
public:
    FailingReadFile(const std::string& scratchPath, const std::string& readable)
        : page_(PageSize()), size_(readable.size())
    {
        if (size_ == 0 || size_ % page_ != 0)
            throw std::invalid_argument("whole pages are readable");
        scratch_ = open(scratchPath.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (scratch_ < 0 || !WriteAll(readable, 0))
            throw std::runtime_error("scratch file");
        mapping_ = mmap(nullptr, size_ + page_, PROT_READ, MAP_SHARED, scratch_, 0);
        if (mapping_ == MAP_FAILED)
            throw std::runtime_error("mapping");
    }
    ~FailingReadFile()
    {
        munmap(mapping_, size_ + page_);
        close(scratch_);
    }
    FailingReadFile(const FailingReadFile&) = delete;
    FailingReadFile& operator=(const FailingReadFile&) = delete;

    static std::string Path() { return "/proc/self/mem"; }
    static std::size_t PageSize() { return static_cast<std::size_t>(sysconf(_SC_PAGESIZE)); }
    // The file position of the first readable byte.
    int64_t Start() const { return static_cast<int64_t>(reinterpret_cast<uintptr_t>(mapping_)); }
    // The page that failed reads as these bytes (at most a page) from now on.
    void Mend(const std::string& bytes)
    {
        if (bytes.size() > page_ || !WriteAll(bytes, size_))
            throw std::runtime_error("mend");
    }

private:
    bool WriteAll(const std::string& bytes, std::size_t at) const
    {
        return pwrite(scratch_, bytes.data(), bytes.size(), static_cast<off_t>(at)) ==
               static_cast<ssize_t>(bytes.size());
    }

    std::size_t page_;
    std::size_t size_;
    int scratch_ = -1;
    void* mapping_ = MAP_FAILED;
};
