#include "core/foundation/binaryreader.h"
#include "core/platform/system.h"
#include "tests/support/packwriter.h"
#include "tests/support/quillmerefixture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace ZKT::Test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr const char* kPack = "media.cvp";
constexpr const char* kGarbage = "\x89PNG\r\n\x1a\n but no more than that: this file was cut short";

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

void WriteFile(const fs::path& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

/// The files of a pack, read by its layout: "CVPK", a count, and for each file its name, offset and size.
std::vector<std::pair<std::string, std::string>> ReadPack(const std::string& pack)
{
    TF50::TBinaryReader reader(pack);
    std::vector<std::pair<std::string, std::string>> files;
    reader.Skip(4);
    const auto count = reader.Read<int32_t>();
    for (int32_t index = 0; index < count && reader.Ok(); ++index) {
        const auto length = reader.Read<uint8_t>();
        std::string name(reader.ReadText(length));
        const auto offset = reader.Read<int32_t>();
        const auto size = reader.Read<int32_t>();
        files.emplace_back(std::move(name), pack.substr(offset, size));
    }
    return files;
}

enum class Harm { Missing, Damaged };

struct Case {
    const char* what;
    const char* file;
    const char* place;
    /// A font that is not there falls back to the default one without a word, and the text still shows.
    bool missingIsSilent = false;
};

/// The game over a copy of its content in which one file is missing or damaged.
class BrokenContent : public QuillmereFixture, public testing::WithParamInterface<std::tuple<Case, Harm>> {
protected:
    BrokenContent() : QuillmereFixture(Launch::Later)
    {
        Options().gameAssets = false;
        const fs::path content = Folder().Path("program/assets");
        fs::create_directories(content);
        fs::copy(GetProgramPath().parent_path() / "assets", content, fs::copy_options::recursive);
    }

    /// Harms a loose file, or the file of that name in the pack.
    void Break(const std::string& name, Harm harm) const
    {
        const fs::path content = Folder().Path("program/assets");
        if (fs::exists(content / name)) {
            if (harm == Harm::Missing) {
                fs::remove(content / name);
            } else {
                WriteFile(content / name, kGarbage);
            }
            return;
        }
        auto files = ReadPack(ReadFile(content / kPack));
        const auto found = std::ranges::find(files, name, &std::pair<std::string, std::string>::first);
        if (found == files.end()) {
            throw std::runtime_error("No such file in the content: " + name);
        }
        if (harm == Harm::Missing) {
            files.erase(found);
        } else {
            found->second = kGarbage;
        }
        WriteFile(content / kPack, TF50::Test::MakePack(files));
    }

    void GoTo(const std::string& place)
    {
        if (place == "mainmenu") {
            return;
        }
        if (place == "credits") {
            RunLua("ShowCredits()");
            Settle();
            return;
        }
        if (place.starts_with("mg_")) {
            RunLua("OpenPuzzleRoom()");
            WaitForState("puzzleroom");
            ClickOn("play_" + place.substr(3));
            Settle();
            return;
        }
        SetDifficulty(Difficulty::Relaxed);
        OpenLevel("level/story/" + place + ".lua");
    }
};

TEST_P(BrokenContent, LeavesALineInTheLogAndPlaysOn)
{
    const auto& [brokenCase, harm] = GetParam();
    Break(brokenCase.file, harm);
    ASSERT_TRUE(Start()) << LogText();
    ReachMainMenu();
    GoTo(brokenCase.place);
    if (harm == Harm::Damaged || !brokenCase.missingIsSilent) {
        // Scripts may leave the extension out.
        const std::string file = brokenCase.file;
        EXPECT_THAT(LogText(), HasSubstr(file.substr(0, file.rfind('.'))));
        EXPECT_NE(LogProblems(), "");
    }
    EXPECT_TRUE(TakesInput());
    RunLua("GoToMainMenu()");
    WaitForState("mainmenu");
    ClearLog();
}

const Case kCases[] = {
    {"image", "level/story/textures_island/background.jpg", "island"},
    {"sound", "audio/music/theme.ogg", "mainmenu"},
    {"script", "hints/hints_level_1.lua", "mainmenu"},
    {"font", "fonts/title.mvec", "mainmenu", true},
    {"level", "level/story/island.lua", "island"},
    {"menu", "level/menus/credits.lua", "credits"},
};

std::string NameOf(const testing::TestParamInfo<std::tuple<Case, Harm>>& info)
{
    const Case& brokenCase = std::get<Case>(info.param);
    return std::string(brokenCase.what) +
           (std::get<Harm>(info.param) == Harm::Missing ? "Missing" : "Damaged");
}

INSTANTIATE_TEST_SUITE_P(Content, BrokenContent,
                         testing::Combine(testing::ValuesIn(kCases),
                                          testing::Values(Harm::Missing, Harm::Damaged)),
                         NameOf);

} // namespace
} // namespace ZKT::Test
