#pragma once
#include <csignal>
#include <sys/resource.h>

// While alive, every write of this process that would reach past limit bytes of a file is cut
// there and fails, as on a full disk (the signal of it is ignored): a write failing at any byte.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit cut = saved_;
        cut.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &cut);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};
