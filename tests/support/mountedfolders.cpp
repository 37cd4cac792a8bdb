#include "tests/support/mountedfolders.h"

#include "core/foundation/files/mount.h"
#include "core/foundation/log.h"
#include "core/foundation/settings.h"

namespace fs = std::filesystem;

namespace TF50::Test {

MountedFolders::MountedFolders()
{
    fs::create_directories(Path("program/assets"));

    StartLog(Path("log.txt").native());
    MountFolders({.program = Path("program"),
                  .user = Path("user"),
                  .common = Path("common"),
                  .desktop = Path("desktop")});
}

MountedFolders::~MountedFolders()
{
    UnmountFolders();
    StopLog();
    ClearSettings();
    fs::current_path(m_startFolder);
}

void MountedFolders::Put(const std::string& path, std::string_view content) const
{
    m_root.Put(path, content);
    RefreshFileIndex();
}

std::string MountedFolders::Get(const std::string& path) const
{
    return m_root.Get(path);
}

void MountedFolders::PutAsset(const std::string& name, std::string_view content) const
{
    Put("program/assets/" + name, content);
}

std::string MountedFolders::LogText() const
{
    return Get("log.txt");
}

} // namespace TF50::Test
