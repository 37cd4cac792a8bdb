#include "core/foundation/log.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace TF50 {
namespace {

TEST(Log, WrapsIntoItsSecondHalfAndKeepsTheStart)
{
    const std::string path = testing::TempDir() + "log" + std::to_string(std::random_device()());
    StartLog(path);
    Log("started at %d%%", 100);
    for (int line = 0; line < 1000; ++line) {
        WriteLog(std::string(100, 'x'));
    }
    StopLog();

    std::string text;
    std::getline(std::ifstream(path), text, '\0');
    std::filesystem::remove(path);
    EXPECT_THAT(text.substr(24), testing::StartsWith(": started at 100%\n"));
    EXPECT_THAT(text.substr(51200), testing::StartsWith("\n\n\n\n ****************** LOG WRAP AROUND"));
    EXPECT_LT(text.size(), 102600u);
}

} // namespace
} // namespace TF50
