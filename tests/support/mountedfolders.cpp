#include "tests/support/mountedfolders.h"

#include "core/foundation/files/mount.h"
#include "core/foundation/log.h"
#include "core/foundation/settings.h"

#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

namespace TF50::Test {

MountedFolders::MountedFolders()
{
    do {
        m_root = fs::temp_directory_path() / ("nuvra-files-" + std::to_string(std::random_device()()));
    } while (!fs::create_directory(m_root));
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
    fs::remove_all(m_root);
}

void MountedFolders::Put(const std::string& path, std::string_view content) const
{
    fs::create_directories(Path(path).parent_path());
    std::ofstream(Path(path), std::ios::binary) << content;
    RefreshFileIndex();
}

std::string MountedFolders::Get(const std::string& path) const
{
    std::ostringstream content;
    content << std::ifstream(Path(path), std::ios::binary).rdbuf();
    return content.str();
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
