#include "core/platform/system.h"
#include "tests/support/temporaryfolder.h"

#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace TF50::Test {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* kDataFolder = "data/zkt/Quillmere The Vantor";
/// Enough for the splash screen to load and play its first seconds.
constexpr const char* kShortRun = " -noerrormsgboxes -quitafterframe:120 -constantframetime:0.016";

/// The real program, installed in a temporary folder as a player would have it, run without a display.
class InstalledGame : public testing::Test {
protected:
    enum class Content { Present, Missing };

    void Install(Content content)
    {
        const std::filesystem::path built = GetProgramPath().parent_path();
        std::filesystem::copy_file(built / "nuvra", m_folder.Path("nuvra"));
        if (content == Content::Present) {
            std::filesystem::create_directory_symlink(built / "assets", m_folder.Path("assets"));
        }
    }

    /// Runs the game with those switches after the shell commands; its exit code, or -1 when it did not end.
    int Run(const std::string& switches, const std::string& before = "",
            const std::string& launcher = "") const
    {
        m_folder.Put("run.sh",
                     "export XDG_DATA_HOME=$PWD/data SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy\n" +
                         before + "\n" + launcher + " ./nuvra " + switches + " 2> errors.txt\n");
        const std::string line = "cd '" + m_folder.Path("").string() +
                                 "' && env -u DISPLAY -u WAYLAND_DISPLAY timeout 120 bash run.sh > /dev/null";
        const int status = std::system(line.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Errors() const { return m_folder.Get("errors.txt"); }
    std::string LogText() const { return m_folder.Get(std::string(kDataFolder) + "/logfile.txt"); }

    TemporaryFolder m_folder;
};

TEST_F(InstalledGame, WithoutItsAssetsFolderSaysWhatIsMissingAndFails)
{
    Install(Content::Missing);
    EXPECT_NE(Run(kShortRun), 0);
    EXPECT_THAT(Errors(),
                HasSubstr("The game's files are missing: the folder \"" + m_folder.Path("assets").string() +
                          "\" holds no \"scripts/mainloop.lua\""));
}

TEST_F(InstalledGame, WithoutASoundDevicePlaysOnInSilence)
{
    Install(Content::Present);
    // Looking for a sound driver that does not exist leaves two small blocks behind in the system's loader,
    // outside our code, which the leak checker of a sanitized build would count against the game.
    ASSERT_EQ(Run(kShortRun, "export SDL_AUDIODRIVER=none-such ASAN_OPTIONS=detect_leaks=0"), 0)
        << Errors() << LogText();
    EXPECT_THAT(LogText(), HasSubstr("Warning: The sound device could not be opened"));
    EXPECT_THAT(LogText(), Not(HasSubstr("ERROR")));
}

} // namespace
} // namespace TF50::Test
