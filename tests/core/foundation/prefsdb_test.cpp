#include "core/foundation/prefsdb.h"

#include "core/foundation/prefs/sqlconnection.h"
#include "core/foundation/prefs/stringcipher.h"
#include "core/foundation/settings.h"
#include "tests/support/damagedprefs.h"
#include "tests/support/fulldisk.h"
#include "tests/support/mountedfolders.h"

#include <gmock/gmock.h>

#include <csignal>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <thread>

namespace TF50::Test {
namespace {

using testing::HasSubstr;

constexpr int kInstallWide = TPrefsDB::kInstallWide;
constexpr size_t kRecordSize = 262776;

class Prefs : public testing::Test, protected MountedFolders {
protected:
    Prefs() { SetSetting("encryptionkey", "the first key"); }

    /// The rows of the preferences file as it stands on the disk, without the log of commits beside it.
    int RowsOnDisk() const
    {
        TSqlConnection file;
        int rows = -1;
        const bool read = file.Open("file:" + Path("user/prefsdb.dat").string() + "?immutable=1") &&
                          file.Run("SELECT COUNT(*) FROM prefs", {},
                                   [&](std::string_view count) { rows = std::stoi(std::string(count)); });
        EXPECT_TRUE(read) << file.GetErrorText();
        return rows;
    }
};

std::vector<int> Record(int generation)
{
    std::vector<int> record(kRecordSize / sizeof(int), generation);
    return record;
}

TEST_F(Prefs, KeepsValuesEncipheredAcrossRuns)
{
    {
        TPrefsDB prefs;
        prefs.SetString("name", "Plain Jane", 0);
        prefs.SetString("it's; empty", "", 0);
        prefs.SetInt("level", -750, kInstallWide);
        prefs.SetBytes("userData", Record(7).data(), kRecordSize, 0, false);
    }
    EXPECT_THAT(Get("user/prefsdb.dat"), testing::Not(HasSubstr("Plain Jane")));

    const TPrefsDB prefs;
    EXPECT_FALSE(prefs.WasDamaged());
    EXPECT_EQ(prefs.GetString("name", "", 0), "Plain Jane");
    EXPECT_EQ(prefs.GetString("it's; empty", "default", 0), "");
    EXPECT_EQ(prefs.GetString("level", "", kInstallWide), "-750");
    EXPECT_EQ(prefs.GetInt("level", 3, 0), 3);

    std::vector<int> record = Record(0);
    EXPECT_FALSE(prefs.GetBytes("userData", record.data(), kRecordSize - 1, 0));
    EXPECT_EQ(record, Record(0));
    EXPECT_TRUE(prefs.GetBytes("userData", record.data(), kRecordSize, 0));
    EXPECT_EQ(record, Record(7));
}

TEST_F(Prefs, KeepsTheFirstValueOfANewFileInTheFileItselfOnceItIsStored)
{
    TPrefsDB prefs;
    ASSERT_TRUE(prefs.SetString("name", "Wren", 0));
    EXPECT_EQ(RowsOnDisk(), 1);
}

TEST_F(Prefs, CountsTheFirstValueOfANewFileStoredOnlyOnceNoReaderHoldsTheFileBack)
{
    TPrefsDB prefs;
    TSqlConnection reader;
    ASSERT_TRUE(reader.Open(Path("user/prefsdb.dat")));
    ASSERT_TRUE(reader.Run("BEGIN"));
    ASSERT_TRUE(reader.Run("SELECT COUNT(*) FROM prefs"));
    EXPECT_FALSE(prefs.SetString("name", "Wren", 0));

    ASSERT_TRUE(reader.Run("COMMIT"));
    EXPECT_TRUE(prefs.SetString("name", "Ann", 0));
    EXPECT_EQ(RowsOnDisk(), 1);
}

TEST_F(Prefs, DefersTheDiskForTheFirstChangeOfANewFileOnly)
{
    TPrefsDB::DeferFirstChanges();
    {
        TPrefsDB prefs;
        ASSERT_TRUE(prefs.SetString("name", "Wren", 0));
        TSqlConnection file;
        ASSERT_TRUE(file.Open("file:" + Path("user/prefsdb.dat").string() + "?immutable=1"));
        EXPECT_FALSE(file.Run("SELECT COUNT(*) FROM prefs"))
            << "The file itself holds the new table already.";
        EXPECT_EQ(TPrefsDB().GetString("name", "", 0), "Wren");

        TPrefsDB::StopDeferringFirstChanges();
        EXPECT_EQ(RowsOnDisk(), 1);
    }
    std::filesystem::remove_all(Path("user"));
    std::filesystem::create_directories(Path("user"));
    TPrefsDB::DeferFirstChanges();
    {
        TPrefsDB prefs;
        prefs.SetString("name", "Wren", 0);
        ASSERT_TRUE(prefs.SetInt("level", 3, 0));
        EXPECT_EQ(RowsOnDisk(), 2);
    }
    TPrefsDB::StopDeferringFirstChanges();
}

TEST_F(Prefs, NumbersUsersWithoutGaps)
{
    TPrefsDB prefs;
    prefs.SetString("name", "nobody");
    EXPECT_FALSE(prefs.SetString("name", "too far", 1));
    EXPECT_EQ(prefs.GetNumUsers(), 0);

    for (const char* name : {"Ann", "Bo", "Cy", "Di"}) {
        prefs.SetString("name", name, prefs.GetNumUsers(), false);
    }
    prefs.SetInt("only Bo", 1, 1, false);
    prefs.DeleteUser(1);
    prefs.DeleteUser(kInstallWide);
    EXPECT_EQ(prefs.GetNumUsers(), 3);
    EXPECT_EQ(prefs.GetInt("only Bo", 0, 1), 0);

    const struct {
        int current;
        const char* name;
    } cases[] = {{0, "Ann"}, {1, "Cy"}, {2, "Di"}, {3, "nobody"}, {-1, "nobody"}};
    for (const auto& [current, name] : cases) {
        prefs.SetInt("curuser", current, kInstallWide);
        EXPECT_EQ(prefs.GetString("name"), name);
    }
}

TEST_F(Prefs, ShowsOthersOnlyWhatIsCommittedAndSkipsIdleWrites)
{
    TPrefsDB first;
    TPrefsDB second;
    first.SetInt("a", 1, 0, false);
    EXPECT_EQ(first.GetInt("a", 0, 0), 1);
    EXPECT_EQ(second.GetInt("a", 0, 0), 0);
    EXPECT_TRUE(first.Commit());
    EXPECT_EQ(second.GetInt("a", 0, 0), 1);

    const std::string journal = Get("user/prefsdb.dat-wal");
    EXPECT_TRUE(second.SetInt("a", 1, 0));
    EXPECT_EQ(Get("user/prefsdb.dat-wal"), journal);
}

TEST_F(Prefs, MovesADamagedFileAside)
{
    const std::string file = "user/prefsdb.dat";
    const std::function<void()> damages[] = {
        [&] { Put(file, std::string(5000, 'x')); },
        [&] { OverwriteHeader(Path(file)); },
        [&] {
            TSqlConnection connection;
            connection.Open(Path(file));
            connection.Run("ALTER TABLE prefs RENAME COLUMN key TO other");
        },
    };
    int number = 0;
    for (const auto& damage : damages) {
        SCOPED_TRACE(++number);
        {
            TPrefsDB saved;
            saved.SetString("name", "Wren", 0, false);
            saved.SetBytes("userData", Record(1).data(), kRecordSize, 0);
        }
        damage();
        const std::string damaged = Get(file);
        {
            TPrefsDB prefs;
            EXPECT_EQ(prefs.GetDamage(), TPrefsDB::Damage::BegunAfresh);
            EXPECT_EQ(prefs.GetDamagedCopy(), Path(file + ".damaged" + std::to_string(number)));
            EXPECT_THAT(prefs.GetLostValues(), testing::IsEmpty());
            EXPECT_EQ(prefs.GetKeyState(), TPrefsDB::KeyState::Fits);
            EXPECT_EQ(prefs.GetNumUsers(), 0);
            prefs.SetInt("fresh", number);
        }
        EXPECT_TRUE(Get(file + ".damaged" + std::to_string(number)) == damaged);
        EXPECT_FALSE(std::filesystem::exists(Path(file + ".damaged" + std::to_string(number) + "-wal")));
        EXPECT_FALSE(std::filesystem::exists(Path(file + ".damaged" + std::to_string(number) + "-shm")));
        EXPECT_EQ(TPrefsDB().GetInt("fresh"), number);
    }
}

/// What the tests save under a value's name: a progress record of the user's number, or a short text.
std::string SavedValue(const TPrefsDB::ValueName& value)
{
    return value.second == "userData"
               ? std::string(reinterpret_cast<const char*>(Record(value.first).data()), kRecordSize)
               : value.second + std::to_string(value.first);
}

/// Stores each value as `SavedValue` has it, in a file of its own that is closed again.
void SaveValues(const std::vector<TPrefsDB::ValueName>& values)
{
    TPrefsDB saved;
    for (const auto& value : values) {
        const std::string bytes = SavedValue(value);
        saved.SetBytes(value.second, bytes.data(), bytes.size(), value.first, false);
    }
}

/// The values that the file no longer gives. Each one that it gives must be the one that was saved.
std::vector<TPrefsDB::ValueName> ValuesLost(const TPrefsDB& prefs,
                                            const std::vector<TPrefsDB::ValueName>& values)
{
    std::vector<TPrefsDB::ValueName> lost;
    for (const auto& value : values) {
        std::string bytes(SavedValue(value).size(), '\0');
        if (!prefs.GetBytes(value.second, bytes.data(), bytes.size(), value.first)) {
            lost.push_back(value);
        } else {
            EXPECT_TRUE(bytes == SavedValue(value)) << value.first << " " << value.second;
        }
    }
    return lost;
}

TEST_F(Prefs, KeepsEveryValueThatADamagedDatabaseStillGivesAndTheFileAsFoundBeside)
{
    const std::string file = "user/prefsdb.dat";
    // Six players with the game's keys, so that the table's rows run over three pages.
    constexpr int kPlayers = 6;
    std::vector<TPrefsDB::ValueName> values = {{kInstallWide, "CORRUPTED_KEY"}, {kInstallWide, "curuser"}};
    for (int user = 0; user < kPlayers; ++user) {
        for (const char* key : {"cuscursor", "firsttime", "fixAspectRatio", "fullScreen", "musiclevel",
                                "name", "pinnedhud", "soundlevel", "userData"}) {
            values.emplace_back(user, key);
        }
    }
    using testing::Contains;
    using testing::ElementsAre;
    using testing::Not;
    using Name = TPrefsDB::ValueName;
    const struct {
        const char* damage;
        std::function<bool()> damageFile;
        testing::Matcher<const std::vector<Name>&> lost;
    } cases[] = {
        {"a page inside a player's progress record",
         [&] { return OverwritePages(Path(file), 0, "userData"); },
         ElementsAre(Name{0, "userData"})},
        // It holds the rows from the third player's progress to the sixth player's first option.
        {"the middle page of the table",
         [&] { return OverwritePages(Path(file), 3, "name"); },
         testing::AllOf(testing::IsSupersetOf({Name{2, "userData"}, Name{3, "name"}, Name{4, "userData"}}),
                        testing::Each(testing::Field(&Name::first, testing::Ge(2))),
                        Not(Contains(Name{2, "name"})), Not(Contains(Name{5, "name"})),
                        Not(Contains(Name{5, "userData"})))},
        {"the file cut short by some pages",
         [&] {
             Put(file, Get(file).substr(0, Get(file).size() - 4 * 4096));
             return true;
         },
         ElementsAre(Name{5, "userData"})},
    };
    for (const auto& [damage, damageFile, lostMatcher] : cases) {
        SCOPED_TRACE(damage);
        std::filesystem::remove_all(Path("user"));
        std::filesystem::create_directories(Path("user"));
        SaveValues(values);
        ASSERT_TRUE(damageFile());
        const std::string damaged = Get(file);
        {
            const TPrefsDB prefs;
            EXPECT_EQ(prefs.GetDamage(), TPrefsDB::Damage::Repaired);
            EXPECT_EQ(prefs.GetDamagedCopy(), Path(file + ".damaged1"));
            EXPECT_EQ(prefs.GetNumUsers(), kPlayers);
            // Every value is either kept as it was saved or named as lost.
            const std::vector<TPrefsDB::ValueName> lost = ValuesLost(prefs, values);
            EXPECT_EQ(prefs.GetLostValues(), lost);
            EXPECT_THAT(lost, lostMatcher);
        }
        EXPECT_TRUE(Get(file + ".damaged1") == damaged);
        EXPECT_FALSE(std::filesystem::exists(Path(file + ".damaged1-wal"))) << "There was no log beside it.";
        EXPECT_FALSE(std::filesystem::exists(Path(file + ".damaged1-shm")));
        const TPrefsDB reopened;
        EXPECT_FALSE(reopened.WasDamaged()) << "The repair was not stored.";
        EXPECT_EQ(reopened.GetString("name", "", kPlayers - 1), "name5");
    }
}

TEST_F(Prefs, KeepsOnlyValuesAsTheyWereSavedWhicheverPageIsOverwritten)
{
    const std::string file = "user/prefsdb.dat";
    std::vector<TPrefsDB::ValueName> values = {{kInstallWide, "CORRUPTED_KEY"}, {kInstallWide, "curuser"}};
    for (int user = 0; user < 2; ++user) {
        for (const char* key : {"musiclevel", "name", "soundlevel", "userData"}) {
            values.emplace_back(user, key);
        }
    }
    SaveValues(values);
    const std::string intact = Get(file);
    constexpr size_t kPageSize = 4096;
    ASSERT_EQ(intact.size() % kPageSize, 0u);
    std::minstd_rand random(7);
    int begunAfresh = 0;
    for (size_t page = 0; page < intact.size() / kPageSize; ++page) {
        SCOPED_TRACE(page + 1);
        std::filesystem::remove_all(Path("user"));
        std::filesystem::create_directories(Path("user"));
        std::string damaged = intact;
        std::generate_n(damaged.begin() + static_cast<std::ptrdiff_t>(page * kPageSize), kPageSize,
                        [&] { return static_cast<char>(random()); });
        Put(file, damaged);

        const TPrefsDB prefs;
        ASSERT_NE(prefs.GetDamage(), TPrefsDB::Damage::None);
        if (prefs.GetDamage() == TPrefsDB::Damage::BegunAfresh) {
            ++begunAfresh;
            EXPECT_EQ(prefs.GetNumUsers(), 0);
            continue;
        }
        const std::vector<TPrefsDB::ValueName> lost = ValuesLost(prefs, values);
        EXPECT_EQ(prefs.GetLostValues(), lost);
        EXPECT_LE(lost.size(), 1u) << "A page holds a piece of one progress record, or the index.";
        EXPECT_TRUE(Get(file + ".damaged1") == damaged);
    }
    // The header, and the table's one page, which holds a part of every row.
    EXPECT_EQ(begunAfresh, 2);
}

TEST_F(Prefs, RepairsAFileOfWhichSomeValuesDoNotDecipherAndKeepsItAsFoundBeside)
{
    const std::string file = "user/prefsdb.dat";
    const std::vector<TPrefsDB::ValueName> values = {
        {kInstallWide, "CORRUPTED_KEY"},
        {kInstallWide, "curuser"},
        {0, "name"},
        {0, "soundlevel"},
        {0, "userData"},
        {1, "name"},
        {1, "soundlevel"},
        {1, "userData"},
    };
    const struct {
        const char* value;
        TPrefsDB::ValueName garbled;
    } cases[] = {
        {"a player's progress record", {0, "userData"}},
        {"a player's name", {1, "name"}},
        {"an install-wide value", {kInstallWide, "curuser"}},
    };
    for (const auto& [what, garbled] : cases) {
        SCOPED_TRACE(what);
        std::filesystem::remove_all(Path("user"));
        std::filesystem::create_directories(Path("user"));
        SaveValues(values);
        ASSERT_TRUE(GarbleValue(Path(file), garbled.first, garbled.second));
        const std::string damaged = Get(file);
        {
            const TPrefsDB prefs;
            EXPECT_EQ(prefs.GetDamage(), TPrefsDB::Damage::Repaired);
            EXPECT_THAT(prefs.GetLostValues(), testing::ElementsAre(garbled));
            EXPECT_EQ(prefs.GetDamagedCopy(), Path(file + ".damaged1"));
            EXPECT_EQ(prefs.GetNumUsers(), 2);
            EXPECT_THAT(ValuesLost(prefs, values), testing::ElementsAre(garbled));
        }
        EXPECT_TRUE(Get(file + ".damaged1") == damaged);
        EXPECT_FALSE(std::filesystem::exists(Path(file + ".damaged1-wal"))) << "There was no log beside it.";
        EXPECT_FALSE(TPrefsDB().WasDamaged()) << "The repair was not stored.";
        EXPECT_FALSE(std::filesystem::exists(Path(file + ".damaged2")));
    }
}

TEST_F(Prefs, KeepsTheLogThatAKillLeftWithTheCopyOfADamagedFile)
{
    const std::string file = "user/prefsdb.dat";
    const struct {
        const char* damage;
        std::function<bool()> damageFile;
    } cases[] = {
        {"a value garbled", [&] { return GarbleValue(Path(file), 0, "userData"); }},
        {"a page of a value overwritten", [&] { return OverwritePages(Path(file), 0, "userData"); }},
    };
    for (const auto& [damage, damageFile] : cases) {
        SCOPED_TRACE(damage);
        std::filesystem::remove_all(Path("user"));
        std::filesystem::create_directories(Path("user"));
        {
            TPrefsDB saved;
            saved.SetString("name", "Wren", 0, false);
            saved.SetBytes("userData", Record(2).data(), kRecordSize, 0);
        }
        ASSERT_TRUE(damageFile());
        // A later value, in the log of a game that was killed before the damage was found.
        if (const pid_t child = fork(); child == 0) {
            TSqlConnection connection;
            connection.Open(Path(file));
            connection.Run("PRAGMA journal_mode = WAL");
            const std::string sealed = TStringCipher("the first key").Encipher("250");
            connection.Run("INSERT INTO prefs VALUES (?, ?, ?)", {0, std::string_view("soundlevel"), sealed});
            raise(SIGKILL);
        } else {
            waitpid(child, nullptr, 0);
        }
        const std::string damaged = Get(file);
        const std::string log = Get(file + "-wal");
        ASSERT_FALSE(log.empty());

        const TPrefsDB prefs;
        EXPECT_EQ(prefs.GetDamage(), TPrefsDB::Damage::Repaired);
        EXPECT_THAT(prefs.GetLostValues(), testing::ElementsAre(TPrefsDB::ValueName{0, "userData"}));
        EXPECT_EQ(prefs.GetString("name", "", 0), "Wren");
        EXPECT_EQ(prefs.GetInt("soundlevel", 0, 0), 250);
        EXPECT_TRUE(Get(file + ".damaged1") == damaged);
        EXPECT_TRUE(Get(file + ".damaged1-wal") == log);
    }
}

/// What a folder holds: each file with a digest of its content.
std::map<std::string, size_t> FolderContent(const std::filesystem::path& folder)
{
    std::map<std::string, size_t> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        files[entry.path().filename()] = std::hash<std::string>()({std::istreambuf_iterator<char>(file), {}});
    }
    return files;
}

TEST_F(Prefs, LeavesAFileAloneWithoutTheKeyItWasWrittenUnder)
{
    const struct {
        const char* key;
        TPrefsDB::KeyState state;
    } cases[] = {{"", TPrefsDB::KeyState::Missing}, {"another key", TPrefsDB::KeyState::Foreign}};
    {
        TPrefsDB saved;
        saved.SetString("name", "Wren", 0, false);
        saved.SetInt("curuser", 0, kInstallWide);
    }
    const auto before = FolderContent(Path("user"));
    ASSERT_EQ(before.size(), 1u);
    for (const auto& [key, state] : cases) {
        SCOPED_TRACE(key);
        SetSetting("encryptionkey", key);
        {
            TPrefsDB prefs;
            EXPECT_EQ(prefs.GetKeyState(), state);
            EXPECT_FALSE(prefs.WasDamaged());
            EXPECT_EQ(prefs.GetNumUsers(), 0);
            EXPECT_TRUE(prefs.SetString("name", "Usurper", 0));
        }
        EXPECT_EQ(FolderContent(Path("user")), before);
    }
    SetSetting("encryptionkey", "the first key");
    const TPrefsDB prefs;
    EXPECT_EQ(prefs.GetKeyState(), TPrefsDB::KeyState::Fits);
    EXPECT_EQ(prefs.GetString("name"), "Wren");
}

TEST_F(Prefs, LeavesAFileAndTheLogThatAKillLeftByteForByteUnderAnotherKey)
{
    const pid_t child = fork();
    if (child == 0) {
        TPrefsDB saved;
        saved.SetString("name", "Wren", 0);
        saved.SetInt("curuser", 0, kInstallWide);
        saved.SetBytes("userData", Record(3).data(), kRecordSize, 0);
        raise(SIGKILL);
    }
    waitpid(child, nullptr, 0);
    const auto before = FolderContent(Path("user"));
    ASSERT_EQ(before.size(), 3u) << "The file, its log and the log's index.";

    SetSetting("encryptionkey", "another key");
    EXPECT_EQ(TPrefsDB().GetKeyState(), TPrefsDB::KeyState::Foreign);
    EXPECT_EQ(FolderContent(Path("user")), before);

    SetSetting("encryptionkey", "the first key");
    const TPrefsDB prefs;
    EXPECT_EQ(prefs.GetKeyState(), TPrefsDB::KeyState::Fits);
    EXPECT_FALSE(prefs.WasDamaged());
    EXPECT_EQ(prefs.GetString("name"), "Wren");
    std::vector<int> record = Record(0);
    EXPECT_TRUE(prefs.GetBytes("userData", record.data(), kRecordSize, 0));
    EXPECT_TRUE(record == Record(3));
}

TEST_F(Prefs, MakesNoFileWithoutAKey)
{
    SetSetting("encryptionkey", "");
    TPrefsDB prefs;
    EXPECT_TRUE(prefs.SetString("name", "Wren", 0));
    EXPECT_EQ(prefs.GetKeyState(), TPrefsDB::KeyState::Missing);
    EXPECT_TRUE(std::filesystem::is_empty(Path("user")));
}

TEST_F(Prefs, PlaysOnInMemoryWhenTheFileCannotBeOpened)
{
    std::filesystem::create_directory(Path("user/prefsdb.dat"));
    TPrefsDB prefs;
    prefs.SetInt("a", 1);
    EXPECT_EQ(prefs.GetInt("a"), 1);
    EXPECT_FALSE(prefs.WasDamaged());
    EXPECT_THAT(LogText(), HasSubstr("nothing will be saved"));
}

/// Gives up the rights of the administrator to write where the file rights forbid it.
bool ObeyFileRights()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (syscall(SYS_capget, &header, data) != 0) {
        return false;
    }
    data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    return syscall(SYS_capset, &header, data) == 0;
}

TEST_F(Prefs, ReadsAFileInAFolderThatCannotBeWrittenTo)
{
    TPrefsDB().SetString("name", "kept", 0);
    std::filesystem::permissions(Path("user"), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    // In a process of its own, which alone gives up its rights.
    const pid_t child = fork();
    if (child == 0) {
        if (!ObeyFileRights()) {
            _exit(2);
        }
        TPrefsDB prefs;
        prefs.SetString("name", "changed", 0);
        const bool readsAndChanges = prefs.GetString("name", "", 0) == "changed";
        const bool keepsItsOwn = TPrefsDB().GetString("name", "", 0) == "kept";
        SetSetting("encryptionkey", "another key");
        const bool knowsTheKeyIsNotItsOwn = TPrefsDB().GetKeyState() == TPrefsDB::KeyState::Foreign;
        _exit(readsAndChanges && keepsItsOwn && knowsTheKeyIsNotItsOwn ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    std::filesystem::permissions(Path("user"), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    ASSERT_TRUE(WIFEXITED(status));
    // The log lies in that folder too, so the child's lines went to its error output.
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(TPrefsDB().GetString("name", "", 0), "kept");
}

TEST_F(Prefs, AFailedCommitLeavesTheEarlierValues)
{
    TPrefsDB prefs;
    prefs.SetString("a", "earlier", 0);
    prefs.SetString("b", "earlier", 0);
    {
        const FullDisk disk(kRecordSize / 2);
        prefs.SetString("a", "later", 0, false);
        EXPECT_FALSE(prefs.SetBytes("b", Record(1).data(), kRecordSize, 0));
    }
    EXPECT_THAT(LogText(), HasSubstr("Could not save the preferences"));
    EXPECT_EQ(prefs.GetString("a", "", 0), "earlier");
    EXPECT_EQ(prefs.GetString("b", "", 0), "earlier");

    EXPECT_TRUE(prefs.SetString("b", "room again", 0));
    EXPECT_EQ(TPrefsDB().GetString("b", "", 0), "room again");
}

/// Saves one generation after another, and reports each to the pipe once its commit has returned.
[[noreturn]] void CommitUntilKilled(int pipeEnd)
{
    TPrefsDB prefs;
    for (int generation = prefs.GetInt("generation", 0, 0) + 1;; ++generation) {
        prefs.SetInt("generation", generation, 0, false);
        if (!prefs.SetBytes("userData", Record(generation).data(), kRecordSize, 0) ||
            write(pipeEnd, &generation, sizeof generation) < 0) {
            _exit(1);
        }
    }
}

/// The last generation that a process acknowledged before it was killed, `delay` after its first.
int KillWhileCommitting(std::chrono::microseconds delay)
{
    int ends[2];
    const pid_t child = pipe(ends) == 0 ? fork() : -1;
    if (child < 0) {
        return -1;
    }
    if (child == 0) {
        close(ends[0]);
        CommitUntilKilled(ends[1]);
    }
    close(ends[1]);

    int acknowledged = -1;
    const auto readNext = [&] { return read(ends[0], &acknowledged, sizeof acknowledged) > 0; };
    readNext();
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    while (readNext()) {
    }
    close(ends[0]);
    return acknowledged;
}

TEST_F(Prefs, ReopensWithTheLastAcknowledgedValueAfterSigkill)
{
    for (int round = 0; round < 30; ++round) {
        const int acknowledged = KillWhileCommitting(std::chrono::microseconds(round * round * 97));
        ASSERT_GT(acknowledged, 0);

        const TPrefsDB prefs;
        ASSERT_FALSE(prefs.WasDamaged());
        // The kill may fall between a commit and its acknowledgement.
        const int generation = prefs.GetInt("generation", 0, 0);
        EXPECT_THAT(generation, testing::AnyOf(acknowledged, acknowledged + 1));
        std::vector<int> record = Record(0);
        prefs.GetBytes("userData", record.data(), kRecordSize, 0);
        EXPECT_TRUE(record == Record(generation));
    }
}

TEST_F(Prefs, AFileKilledWhileItWasBeingMadeOpensUndamaged)
{
    for (int round = 0; round < 12; ++round) {
        std::filesystem::remove_all(Path("user"));
        std::filesystem::create_directories(Path("user"));
        const pid_t child = fork();
        if (child == 0) {
            TPrefsDB().SetString("name", "Wren", 0);
            _exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(round * round * 40));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const TPrefsDB prefs;
        EXPECT_FALSE(prefs.WasDamaged()) << round;
        EXPECT_THAT(prefs.GetString("name", "", 0).Str(), testing::AnyOf("", "Wren")) << round;
    }
}

} // namespace
} // namespace TF50::Test
