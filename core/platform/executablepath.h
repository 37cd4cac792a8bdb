#pragma once

#include <filesystem>

namespace TF50 {

/// The file of the running program; empty when the system does not tell.
inline std::filesystem::path GetExecutablePath()
{
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error);
}

} // namespace TF50
