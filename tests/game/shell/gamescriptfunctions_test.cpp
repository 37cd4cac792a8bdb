#include "core/anim/particles/luaparticlesystem.h"
#include "core/foundation/files/file.h"
#include "core/render/textures/texture.h"
#include "core/script/script.h"
#include "game/shell/scripttables.h"
#include "tests/support/quillmerefixture.h"

namespace ZKT::Test {
namespace {

using GameScript = QuillmereFixture;

TEST_F(GameScript, ScoresThePlayersClicksAndTime)
{
    WriteAsset("level/common/ranking_system.lua", R"(Ranks = {
        { limit = 50, quality = "poor" }, { limit = 70, quality = "fair" }, { limit = 80, quality = "good" } })");
    ASSERT_TRUE(Restart());
    const struct {
        int finds, clicks, timeMs;
        const char* scores;
    } cases[] = {
        {7, 10, 5'999, "69% good 0 : 05 5"}, {3, 4, 150'000, "75% good 2 : 30 150"},
        {1, 2, 0, "50% fair 0 : 00 0"},      {5, 4, 0, "100% #no_rank 0 : 00 0"},
        {0, 0, 0, "100% #no_rank 0 : 00 0"},
    };
    for (const auto& [finds, clicks, timeMs, scores] : cases) {
        Progress().finds = finds;
        Progress().clicks = clicks;
        Progress().stageTimeMs = timeMs;
        EXPECT_EQ(
            Evaluate(
                "table.concat({GetStrHitAccuracy(), GetRank(), GetStrStageTime(), GetStageTime()}, ' ')"),
            scores);
    }
}

TEST_F(GameScript, SetsTheGameModeByAWholeNumber)
{
    const std::pair<const char*, bool> cases[] = {
        {"GameSetMode(1)", true},    {"GameSetMode(0.5)", false},  {"SetGameMode(-1)", true},
        {"SetGameMode(0.7)", false}, {"GameSetMode(true)", false},
    };
    for (const auto& [call, mode] : cases) {
        RunLua(call);
        EXPECT_EQ(Progress().modeFlags.Has(Nuvra::ModeFlag::GameMode), mode) << call;
    }
}

TEST_F(GameScript, LooksUpAnAssetsPosition)
{
    EXPECT_EQ(Evaluate("next(GetAssetPosition('key'))"), "nil");
    WriteAsset("room.xml", "<assets><asset url='cup' x='1' y='2'/><asset url='key' x='30' y='40'/></assets>");
    WriteAsset("level/stages/utilities.lua", "positionTable = nil");
    RunLua("LoadXMLAssetList('room.lua')");
    EXPECT_EQ(Evaluate("next(GetAssetPosition('key'))"), "nil");

    WriteAsset("level/stages/utilities.lua", "positionTable = {}");
    ASSERT_TRUE(Restart());
    RunLua("LoadXMLAssetList('room.lua'); at = GetAssetPosition('key')");
    EXPECT_EQ(Evaluate("at.x .. ',' .. at.y"), "30,40");
}

TEST_F(GameScript, CopiesOnlyOntoTheDesktopAndOnlyWhatExists)
{
    const std::string content(3000, 'w');
    WriteAsset("wallpaper.txt", content);
    EXPECT_EQ(Evaluate("CopyAssetFile('wallpaper.txt', 'copy.txt')"), "true");
    EXPECT_EQ(Evaluate("CopyAssetFile('absent.txt', 'copy.txt')"), "false");
    EXPECT_EQ(ReadFileText("desktop:copy.txt"), content);
    EXPECT_EQ(Evaluate("CopyAssetFile('wallpaper.txt', '../escaped.txt')"), "false");
    EXPECT_FALSE(std::filesystem::exists(Folder().Path("escaped.txt")));
    ClearLog();
}

TEST_F(GameScript, MakesAButtonFromATable)
{
    ReachMainMenu();
    RunLua(R"(skip = { name = "skip", label = "done", x = 800, y = 20, idleImage = "ui/button_small_up" })");
    EXPECT_EQ(Nuvra::MakeButtonFromTable(std::nullopt), nullptr);

    int clicks = 0;
    const auto& button = CurrentScene().GetRootContainer().AddChild(Nuvra::MakeButtonFromTable(
        GetWindowScript()->GetGlobalTable("skip"), [&](Core::SimpleButton&) { ++clicks; }));
    EXPECT_EQ(button.GetStateLabel(Core::VisualState::Disabled), "Done");
    EXPECT_EQ(button.GetStateImage(Core::VisualState::Down), TTexture::Get("ui/button_small_up"));
    Click(940, 60);
    EXPECT_EQ(clicks, 1);
}

TEST_F(GameScript, LevelsRunWithoutTheMathLibraryWhileParticleEffectsHaveIt)
{
    ReachMainMenu();
    OpenLevel("level/story/jetty.lua");
    EXPECT_EQ(Evaluate("type(math)"), "nil");

    // The shipped sparkles size themselves with math.ceil.
    TLuaParticleSystem sparkles;
    sparkles.Setup();
    ASSERT_TRUE(sparkles.Load("scripts/fx/items_sparkle.lua"));
    EXPECT_TRUE(sparkles.GetScript()->GetGlobal("math").IsTable());
    EXPECT_FALSE(LogContains("math"));
}

} // namespace
} // namespace ZKT::Test
