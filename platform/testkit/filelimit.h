#pragma once
// A full disk for a test, without a file system of its own: while a FileSizeLimit lives, no
// file of this process grows past `bytes`. A write across the limit takes the bytes that fit
// and the next one fails with EFBIG (SIGXFSZ is ignored meanwhile), as a disk that fills up
// in the middle of a write does.
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <utility>

namespace testkit {

class FileSizeLimit {
public:
    explicit FileSizeLimit(long long bytes)
    {
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        small_ = saved_;
        small_.rlim_cur = rlim_t(bytes);
        set_ = ::setrlimit(RLIMIT_FSIZE, &small_) == 0;
    }
    ~FileSizeLimit() { Lift(); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // The limit took hold; a test asserts this before it relies on it.
    bool Set() const { return set_; }

    // Runs `other` once when a write first meets the limit, after the bytes that fit and
    // before the writer sees the failure (its SIGXFSZ comes on return from that write):
    // another program writing just then, which the limit of this process does not hold back.
    void WhenFull(std::function<void()> other)
    {
        whenFull_ = std::move(other);
        active_ = this;
        std::signal(SIGXFSZ, &FileSizeLimit::full);
    }

    // Space is free again.
    void Lift()
    {
        if (lifted_)
            return;
        lifted_ = true;
        if (active_ == this)
            active_ = nullptr;
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    static void full(int)
    {
        FileSizeLimit* self = std::exchange(active_, nullptr);
        std::signal(SIGXFSZ, SIG_IGN);
        if (!self)
            return;
        ::setrlimit(RLIMIT_FSIZE, &self->saved_);
        std::exchange(self->whenFull_, nullptr)();
        ::setrlimit(RLIMIT_FSIZE, &self->small_);
    }

    static inline FileSizeLimit* active_ = nullptr;
    rlimit saved_{};
    rlimit small_{};
    void (*previous_)(int) = SIG_DFL;
    std::function<void()> whenFull_;
    bool set_ = false;
    bool lifted_ = false;
};

}  // namespace testkit
