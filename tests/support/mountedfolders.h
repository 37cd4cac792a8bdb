#pragma once

#include "tests/support/temporaryfolder.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace TF50::Test {

/// The file layer and the log over a temporary folder, for tests that need no engine. The folder holds
/// "program" (with "assets" inside), "user", "common" and "desktop".
class MountedFolders {
public:
    MountedFolders();
    ~MountedFolders();

    /// Paths here are real ones, relative to the temporary folder.
    std::filesystem::path Path(const std::string& path) const { return m_root.Path(path); }
    void Put(const std::string& path, std::string_view content) const;
    std::string Get(const std::string& path) const;

    void PutAsset(const std::string& name, std::string_view content) const;
    std::string LogText() const;

private:
    TemporaryFolder m_root;
    std::filesystem::path m_startFolder = std::filesystem::current_path();
};

} // namespace TF50::Test
