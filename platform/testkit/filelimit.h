#pragma once
// A full disk for a test, without a file system of its own: while a FileSizeLimit lives, no
// file of this process grows past `bytes`. A write across the limit takes the bytes that fit
// and the next one fails with EFBIG (SIGXFSZ is ignored meanwhile), as a disk that fills up
// in the middle of a write does.
#include <csignal>
#include <sys/resource.h>

namespace testkit {

class FileSizeLimit {
public:
    explicit FileSizeLimit(long long bytes)
    {
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit small = saved_;
        small.rlim_cur = rlim_t(bytes);
        set_ = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit() { Lift(); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // The limit took hold; a test asserts this before it relies on it.
    bool Set() const { return set_; }

    // Space is free again.
    void Lift()
    {
        if (lifted_)
            return;
        lifted_ = true;
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = SIG_DFL;
    bool set_ = false;
    bool lifted_ = false;
};

}  // namespace testkit
