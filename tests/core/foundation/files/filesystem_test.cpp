#include "core/foundation/files/filesystem.h"

#include "core/foundation/files/file.h"
#include "core/foundation/files/mount.h"
#include "tests/support/mountedfolders.h"
#include "tests/support/packwriter.h"

#include <gmock/gmock.h>

namespace TF50::Test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class FileLayer : public testing::Test, protected MountedFolders {};

TEST_F(FileLayer, FindsAFileUnderEverySpellingOfItsName)
{
    PutAsset("Level/Door.png", "door");
    Put("user/Saves/One.dat", "save");
    for (const char* name :
         {"level/door.png", "LEVEL\\DOOR.PNG", "assets/level/door.png", "level//./door.png",
          "x/../level/door.png", "level/door.png?slow,alpha", "::Assets/level/door.png"}) {
        EXPECT_TRUE(FileExists(name)) << name;
        EXPECT_EQ(ReadFileText(name), "door") << name;
    }
    EXPECT_EQ(ReadFileText("USER:saves\\one.dat"), "save");
    EXPECT_EQ(ResolvePath("level/door.png").Str(), Path("program/assets/Level/Door.png"));

    for (const char* name : {"", "level", "user:saves", "door.png", "common:saves/one.dat"}) {
        EXPECT_FALSE(FileExists(name)) << name;
        EXPECT_EQ(OpenFile(name), nullptr) << name;
        EXPECT_EQ(ResolvePath(name), "") << name;
    }
}

TEST_F(FileLayer, IndexesFilesAtEveryDepthAndInLinkedFolders)
{
    PutAsset("a/b/c/Deep.txt", "deep");
    PutAsset("a-b/side.txt", "side");
    Put("elsewhere/Shared/far.txt", "far");
    std::filesystem::create_directory_symlink(Path("elsewhere"), Path("program/assets/linked"));
    RefreshFileIndex();
    const std::pair<const char*, const char*> cases[] = {
        {"a/b/c/deep.txt", "deep"}, {"A-B/Side.txt", "side"}, {"linked/shared/far.txt", "far"}};
    for (const auto& [name, content] : cases) {
        EXPECT_EQ(ReadFileText(name), content) << name;
    }
    EXPECT_EQ(ResolvePath("a/b/c/deep.txt").Str(), Path("program/assets/a/b/c/Deep.txt"));
}

TEST_F(FileLayer, KeepsNamesInsideTheirFolders)
{
    Put("secret", "kept");
    const std::string absolute = Path("secret");
    for (const std::string& name :
         std::vector<std::string>{"user:../secret", R"(user:a\..\..\secret)", "::../secret", "../../secret",
                                  "desktop:../secret", absolute, "user:" + absolute}) {
        EXPECT_NE(ReadFileText(name), "kept") << name;
        WriteFileText(name, "overwritten");
        EXPECT_EQ(Get("secret"), "kept") << name;
    }
}

TEST_F(FileLayer, WritesOnlyToDataFoldersDesktopAndMemory)
{
    const struct {
        const char* name;
        const char* path;
    } cases[] = {{"user:a/b.txt", "user/a/b.txt"},
                 {"common:c.txt", "common/c.txt"},
                 {"desktop:d.txt", "desktop/d.txt"},
                 {"level/root.lua", "user/level/root.lua"}};
    for (const auto& [name, path] : cases) {
        EXPECT_TRUE(WriteFileText(name, "a longer first text"));
        EXPECT_TRUE(WriteFileText(TString(name).Replace(".txt", ".TXT"), name));
        EXPECT_EQ(Get(path), name);
        EXPECT_EQ(ReadFileText(name), name);
    }
    EXPECT_FALSE(WriteFileText("::e.txt", "x"));

    EXPECT_TRUE(WriteFileText("buffer:scratch", "memory"));
    EXPECT_EQ(ReadFileText("buffer:scratch"), "memory");
    UnmountFolders();
    EXPECT_FALSE(FileExists("buffer:scratch"));
    EXPECT_FALSE(WriteFileText("user:a/b.txt", "x"));
}

TEST_F(FileLayer, ReportsAWriteThatDidNotArrive)
{
    std::filesystem::create_symlink("/dev/full", Path("user/full"));
    EXPECT_FALSE(WriteFileText("user:full", "x"));
}

TEST_F(FileLayer, PrefersLooseFilesAndThenLaterPacks)
{
    Put("program/b.cvp", MakePack({{"two", "b"}, {"three", "b"}}));
    PutAsset("a.cvp", MakePack({{"assets\\One", "a"}, {"two", "a"}, {"three", "a"}}));
    PutAsset("three", "loose");
    EXPECT_EQ(ReadFileText("one"), "a");
    EXPECT_EQ(ReadFileText("two"), "b");
    EXPECT_EQ(ReadFileText("three"), "loose");

    Put("overlay/three", "overlay");
    MountFolders({.program = Path("program"), .assets = {Path("overlay"), Path("program/assets")}});
    EXPECT_EQ(ReadFileText("three"), "overlay");
    EXPECT_EQ(ReadFileText("one"), "a");
}

TEST_F(FileLayer, ReadsAndSeeksAlikeInEveryKindOfFile)
{
    static constexpr uint8_t kDigits[] = {'0', '1', '2', '3', '4', '5'};
    RegisterMemoryFile("built/in", kDigits);
    PutAsset("loose", "012345");
    PutAsset("a.cvp", MakePack({{"before", "xx"}, {"packed", "012345"}, {"after", "yy"}}));
    WriteFileText("buffer:b", "012345");

    for (const char* name : {"built/in", "loose", "packed", "buffer:b"}) {
        SCOPED_TRACE(name);
        TFile file;
        ASSERT_TRUE(file.Open(name));
        const auto readFour = [&] {
            std::string text = "....";
            file.Read(text.data(), text.size());
            return text;
        };
        EXPECT_EQ(file.GetSize(), 6u);
        EXPECT_EQ(readFour(), "0123");
        EXPECT_FALSE(file.IsEof());
        EXPECT_EQ(readFour(), "45..");
        EXPECT_TRUE(file.IsEof());

        EXPECT_TRUE(file.Seek(-5, SeekOrigin::End));
        EXPECT_TRUE(file.Seek(2, SeekOrigin::Current));
        EXPECT_FALSE(file.Seek(-1));
        EXPECT_FALSE(file.Seek(INT64_MAX, SeekOrigin::Current));
        EXPECT_EQ(file.Tell(), 3u);
        EXPECT_EQ(file.Write("x", 1), 0u);
        EXPECT_EQ(readFour(), "345.");
    }
}

TEST_F(FileLayer, OverwritesAfterSeekingBack)
{
    for (const char* name : {"user:f", "buffer:f"}) {
        const auto file = OpenFile(name, FileMode::Write);
        file->Write("abcd", 4);
        file->Seek(1);
        file->Write("X", 1);
        file->Seek(0, SeekOrigin::End);
        file->Write("e", 1);
        EXPECT_TRUE(file->Close());
        EXPECT_EQ(ReadFileText(name), "aXcde") << name;
    }
}

TEST_F(FileLayer, ListsTheFilesDirectlyInsideAFolder)
{
    PutAsset("hud/B.png", "");
    PutAsset("hud/deeper/x.png", "");
    PutAsset("hudson/y.png", "");
    PutAsset("a.cvp", MakePack({{"hud/a.png", ""}, {"hud/b.png", ""}, {"hud/c.png", ""}}));
    Put("user/mod.cvmod", "");

    for (const char* folder : {"hud", "hud/"}) {
        std::vector<TString> names;
        for (TString name; NextFileInFolder(folder, name);) {
            names.push_back(name);
        }
        EXPECT_THAT(names, ElementsAre("hud/a.png", "hud/B.png", "hud/c.png"));
    }
    EXPECT_THAT(ListFiles(""), testing::IsSupersetOf({"a.cvp", "mod.cvmod"}));
    EXPECT_THAT(ListFiles("user:"), ElementsAre("user:mod.cvmod"));
    EXPECT_THAT(ListFiles("missing"), ElementsAre());
}

TEST_F(FileLayer, LeavesOutADamagedPack)
{
    const std::string pack = MakePack({{"a", "content"}});
    const auto patched = [&](size_t position, std::string_view bytes) {
        return std::string(pack).replace(position, bytes.size(), bytes);
    };
    constexpr size_t kCountAt = 4;
    constexpr size_t kOffsetAt = 10;
    constexpr size_t kSizeAt = 14;

    std::vector<std::string> damaged = {patched(0, "X"), MakePack({{"a", ""}, {"../b", ""}})};
    for (const size_t field : {kCountAt, kOffsetAt, kSizeAt}) {
        damaged.push_back(patched(field, "\xff\xff\xff\x7f"));
        damaged.push_back(patched(field, "\xff\xff\xff\xff"));
    }
    for (size_t length = 0; length < pack.size(); ++length) {
        damaged.push_back(pack.substr(0, length));
    }
    for (const std::string& bytes : damaged) {
        PutAsset("a.cvp", bytes);
        EXPECT_FALSE(FileExists("a")) << testing::PrintToString(bytes);
    }
    EXPECT_THAT(LogText(), HasSubstr("a.cvp is damaged"));

    PutAsset("a.cvp", pack);
    EXPECT_EQ(ReadFileText("a"), "content");
}

} // namespace
} // namespace TF50::Test
