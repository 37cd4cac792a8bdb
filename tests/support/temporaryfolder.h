#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace TF50::Test {

/// A new, empty folder that is deleted with everything in it. Paths are relative to it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    std::filesystem::path Path(const std::string& path) const { return m_root / path; }
    /// Makes the folders on the way.
    void Put(const std::string& path, std::string_view content) const;
    /// Empty when there is no such file.
    std::string Get(const std::string& path) const;

private:
    std::filesystem::path m_root;
};

} // namespace TF50::Test
