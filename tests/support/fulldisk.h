#pragma once

#include <sys/resource.h>

#include <csignal>

namespace TF50::Test {

/// Acts, while it lives, as a disk on which no file of the process can grow beyond a size: a write past it
/// fails as it would on a full disk. Without privileges, the file-size limit is the way to get there.
class FullDisk {
public:
    explicit FullDisk(rlim_t size)
    {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        const rlimit lowered = {size, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_limit{};
    // Otherwise the signal of an oversized write ends the process.
    sighandler_t m_handler = std::signal(SIGXFSZ, SIG_IGN);
};

} // namespace TF50::Test
