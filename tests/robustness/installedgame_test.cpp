#include "core/foundation/prefs/prefsstore.h"
#include "core/platform/system.h"
#include "game/shell/progressdata.h"
#include "tests/support/damagedprefs.h"
#include "tests/support/temporaryfolder.h"

#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>

namespace TF50::Test {
namespace {

using testing::HasSubstr;
using testing::Not;

// In a sanitized build the off-screen OpenGL driver leaves two small blocks behind at exit, from code that
// the leak checker cannot name. These runs look at what a player sees; the in-process tests check our own
// leaks.
constexpr const char* kEnvironment = R"(
    export XDG_DATA_HOME=$PWD/data SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
)";
constexpr const char* kDataFolder = "data/zkt/Quillmere The Vantor";
/// Enough for the splash screen to load and play its first seconds.
constexpr const char* kShortRun = " -noerrormsgboxes -quitafterframe:120 -constantframetime:0.016";

/// The real program, installed in a temporary folder as a player would have it, run without a display.
class InstalledGame : public testing::Test {
protected:
    /// The game's files as built, or none, or all of them with a settings file that the test writes.
    enum class Content { Present, Missing, OwnSettings };

    void Install(Content content)
    {
        const std::filesystem::path built = GetProgramPath().parent_path();
        for (const char* file : {"nuvra", "nuvra-movie.so", "nuvra-http.so"}) {
            std::filesystem::copy_file(built / file, m_folder.Path(file));
        }
        if (content == Content::Present) {
            std::filesystem::create_directory_symlink(built / "assets", m_folder.Path("assets"));
        } else if (content == Content::OwnSettings) {
            std::filesystem::create_directory(m_folder.Path("assets"));
            for (const auto& entry : std::filesystem::directory_iterator(built / "assets")) {
                if (entry.path().filename() != "settings.xml") {
                    std::filesystem::create_symlink(entry.path(),
                                                    m_folder.Path("assets") / entry.path().filename());
                }
            }
        }
    }

    static std::string BuiltSettings()
    {
        std::ifstream file(GetProgramPath().parent_path() / "assets/settings.xml");
        return {std::istreambuf_iterator<char>(file), {}};
    }

    /// The files of the saved players, each with a digest of its content.
    std::map<std::string, size_t> SavedPlayers() const
    {
        std::map<std::string, size_t> files;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path(kDataFolder))) {
            const std::string name = entry.path().filename();
            if (name.starts_with("prefsdb")) {
                files[name] = std::hash<std::string>()(m_folder.Get(std::string(kDataFolder) + "/" + name));
            }
        }
        return files;
    }

    /// Runs the game with those switches after the shell commands; its exit code, or -1 when it did not end.
    int Run(const std::string& switches, const std::string& before = "",
            const std::string& launcher = "") const
    {
        m_folder.Put("run.sh",
                     kEnvironment + before + "\n" + launcher + " ./nuvra " + switches + " 2> errors.txt\n");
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

TEST_F(InstalledGame, StopsWithoutTheKeyOfItsSavedPlayersAndLeavesThemForTheRightOne)
{
    Install(Content::OwnSettings);
    const std::string settings = BuiltSettings();
    std::smatch match;
    ASSERT_TRUE(std::regex_search(settings, match, std::regex("<encryptionkey>(.+)</encryptionkey>")));
    const std::string key = match[1];
    const std::string otherKey = key.substr(0, key.size() - 1) + (key.back() == 'Q' ? "R" : "Q");
    std::string otherSettings = settings;
    otherSettings.replace(otherSettings.find(key), key.size(), otherKey);
    m_folder.Put("assets/settings.xml", settings);
    ASSERT_EQ(Run(kShortRun), 0) << Errors();
    const std::filesystem::path store = m_folder.Path(kDataFolder) / "prefsdb.dat";
    // A player, as the Players screen adds one, in a game that was killed then: its log of commits stays.
    if (const pid_t child = fork(); child == 0) {
        TPrefsStore(store, key).Write({{{0, "name"}, "Wren"}, {{-1, "curuser"}, "0"}});
        TPrefsStore killed(store, key);
        killed.Write({{{0, "soundlevel"}, "250"}});
        raise(SIGKILL);
    } else {
        waitpid(child, nullptr, 0);
    }
    const auto saved = SavedPlayers();
    ASSERT_EQ(saved.size(), 3u) << "The file, its log and the log's index.";

    const std::string settingsFile = "the file \"" + m_folder.Path("assets/settings.xml").string() + "\"";
    const std::string missing = "The setting \"encryptionkey\" is missing from " + settingsFile;
    const std::string foreign =
        "The saved players in \"" + store.string() + "\" do not open under the setting \"encryptionkey\" of ";
    const std::string afresh = "To begin afresh without them instead, move that file to another folder, with "
                               "the files beside it whose names begin with \"prefsdb.dat-\", and start the "
                               "game again.";
    const struct {
        const char* start;
        std::string settings;
        std::string switches;
        std::string message;
    } cases[] = {
        {"without its line", "<settings>\n</settings>\n", "", missing},
        {"with an empty key", "<settings><encryptionkey></encryptionkey></settings>", "", missing},
        {"without the settings file", "", "", missing},
        {"with a key that differs in one letter", otherSettings, "", foreign + settingsFile},
        {"with an empty key given on the command line", settings,
         " options=encryptionkey=", "The setting \"encryptionkey\" has no value in the switch \"options=\""},
        {"with another key given on the command line", settings, " options=encryptionkey=" + otherKey,
         foreign + "the switch \"options=\""},
    };
    for (const auto& start : cases) {
        SCOPED_TRACE(start.start);
        std::filesystem::remove(m_folder.Path("assets/settings.xml"));
        if (!start.settings.empty()) {
            m_folder.Put("assets/settings.xml", start.settings);
        }
        EXPECT_EQ(Run(kShortRun + start.switches), 1) << Errors();
        EXPECT_THAT(Errors(), HasSubstr(start.message));
        EXPECT_THAT(LogText(), HasSubstr(start.message));
        if (start.message.starts_with(foreign)) {
            EXPECT_THAT(Errors(), HasSubstr(afresh));
        }
        EXPECT_EQ(SavedPlayers(), saved);
    }

    m_folder.Put("assets/settings.xml", settings);
    ASSERT_EQ(Run(kShortRun), 0) << Errors();
    EXPECT_THAT(LogText(), Not(HasSubstr("ERROR")));
    EXPECT_THAT(SavedPlayers(), testing::Each(testing::Key(Not(HasSubstr("damaged")))));
    TPrefsStore reopened(store, key);
    EXPECT_EQ(reopened.Read(0, "name"), "Wren");
    EXPECT_EQ(reopened.Read(0, "soundlevel"), "250");
    EXPECT_EQ(reopened.Read(-1, "curuser"), "0");
}

TEST_F(InstalledGame, KeepsThePlayersOfAFileWithADamagedProgressRecordAndTheFileAsFoundBeside)
{
    Install(Content::Present);
    ASSERT_EQ(Run(kShortRun), 0) << Errors();
    std::smatch match;
    const std::string settings = BuiltSettings();
    ASSERT_TRUE(std::regex_search(settings, match, std::regex("<encryptionkey>(.+)</encryptionkey>")));
    const std::string key = match[1];
    const std::filesystem::path store = m_folder.Path(kDataFolder) / "prefsdb.dat";
    const std::string copy = store.string() + ".damaged1";
    const std::string record(sizeof(ZKT::Nuvra::ProgressData), 'r');
    const struct {
        const char* damage;
        std::function<bool()> damageFile;
        std::string logged;
    } cases[] = {
        {"some bytes garbled", [&] { return GarbleValue(store, 0, "userData"); },
         "ERROR: The preferences file is damaged: user 0's \"userData\" does not decipher, and the game goes "
         "on "
         "without it; the file as it was found is kept as " +
             copy + "."},
        {"a page overwritten", [&] { return OverwritePages(store, 0, "userData"); },
         "ERROR: The preferences file is damaged: user 0's \"userData\" cannot be read, and the game goes on "
         "with the rest in a new file; the file as it was found is kept as " +
             copy + "."},
    };
    for (const auto& [damage, damageFile, logged] : cases) {
        SCOPED_TRACE(damage);
        for (const auto& [name, digest] : SavedPlayers()) {
            std::filesystem::remove(m_folder.Path(kDataFolder) / name);
        }
        TPrefsStore(store, key)
            .Write({{{0, "name"}, "Wren"},
                    {{0, "soundlevel"}, "250"},
                    {{0, "userData"}, record},
                    {{1, "name"}, "Ann"},
                    {{1, "userData"}, record},
                    {{-1, "curuser"}, "1"}});
        ASSERT_TRUE(damageFile());
        const std::string found = m_folder.Get(std::string(kDataFolder) + "/prefsdb.dat");

        ASSERT_EQ(Run(kShortRun), 0) << Errors();
        EXPECT_THAT(LogText(), HasSubstr(logged));
        EXPECT_TRUE(m_folder.Get(std::string(kDataFolder) + "/prefsdb.dat.damaged1") == found);
        EXPECT_THAT(SavedPlayers(),
                    testing::ElementsAre(testing::Key("prefsdb.dat"), testing::Key("prefsdb.dat.damaged1")));
        TPrefsStore repaired(store, key);
        EXPECT_EQ(repaired.GetDamage(), TPrefsStore::Damage::None);
        EXPECT_EQ(repaired.Read(0, "name"), "Wren");
        EXPECT_EQ(repaired.Read(0, "soundlevel"), "250");
        EXPECT_EQ(repaired.Read(0, "userData"), std::nullopt);
        EXPECT_EQ(repaired.Read(1, "name"), "Ann");
        EXPECT_EQ(repaired.Read(1, "userData"), record);
        EXPECT_EQ(repaired.Read(-1, "curuser"), "1");
    }
}

TEST_F(InstalledGame, WithoutASoundDevicePlaysOnInSilence)
{
    Install(Content::Present);
    ASSERT_EQ(Run(kShortRun, "export SDL_AUDIODRIVER=none-such"), 0) << Errors() << LogText();
    EXPECT_THAT(LogText(), HasSubstr("Warning: The sound device could not be opened"));
    EXPECT_THAT(LogText(), Not(HasSubstr("ERROR")));
}

TEST_F(InstalledGame, WithAReadOnlyDataFolderPlaysOnAndTellsWhyNothingIsSaved)
{
    Install(Content::Present);
    ASSERT_EQ(Run(kShortRun), 0) << Errors();
    const std::string before = LogText();
    // The administrator's rights would write through the folder's.
    const std::string launcher =
        geteuid() == 0 ? "setpriv --bounding-set -dac_override,-dac_read_search" : "";

    const int exitCode = Run(kShortRun, "chmod -R a-w data", launcher);
    std::system(("chmod -R u+w '" + m_folder.Path("data").string() + "'").c_str());
    EXPECT_EQ(exitCode, 0) << Errors();
    EXPECT_THAT(Errors(), HasSubstr("ERROR: The preferences file cannot be used; nothing will be saved."));
    EXPECT_THAT(Errors(), HasSubstr("The preferences are read from the file as they stand"));
    EXPECT_THAT(Errors(), HasSubstr("Starting Quillmere The Vantor"));
    EXPECT_EQ(LogText(), before);
}

} // namespace
} // namespace TF50::Test
