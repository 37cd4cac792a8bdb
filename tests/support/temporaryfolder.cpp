#include "tests/support/temporaryfolder.h"

#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

namespace TF50::Test {

TemporaryFolder::TemporaryFolder()
{
    do {
        m_root = fs::temp_directory_path() / ("nuvra-test-" + std::to_string(std::random_device()()));
    } while (!fs::create_directory(m_root));
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code error;
    fs::remove_all(m_root, error);
}

void TemporaryFolder::Put(const std::string& path, std::string_view content) const
{
    fs::create_directories(Path(path).parent_path());
    std::ofstream(Path(path), std::ios::binary) << content;
}

std::string TemporaryFolder::Get(const std::string& path) const
{
    std::ostringstream content;
    content << std::ifstream(Path(path), std::ios::binary).rdbuf();
    return content.str();
}

} // namespace TF50::Test
