#include "framework/settings.h"

#include "core/foundation/prefsdb.h"
#include "core/sound/soundmanager.h"
#include "framework/aspectratioadjuster.h"
#include "tests/support/gamefixture.h"
#include "tests/support/testimages.h"

namespace ZKT::Core {
namespace {

class SettingsTest : public Test::GameFixture {
protected:
    static float GroupVolume(int group) { return TSoundManager::Instance()->GetGroupVolume(group); }

    /// The users in order, the current one marked: "Ann *Bob".
    static std::string Users()
    {
        const Settings& settings = *Settings::Instance();
        std::string users;
        for (int user = 0; user < settings.GetNumUsers(); ++user) {
            users += user == 0 ? "" : " ";
            users += (user == settings.GetCurrentUser() ? "*" : "") + settings.GetUserName(user).Str();
        }
        return users;
    }
};

TEST_F(SettingsTest, ProfilesAndTheirOptionsSurviveARestart)
{
    EXPECT_EQ(Evaluate("GetCurrentUser()"), "-1");
    EXPECT_EQ(GroupVolume(TSoundManager::kMusicGroup), 0.75f);
    RunLua(R"(CreateNewUser("Ann"); SetSoundVolume(0.7); MarkAsPlayed()
              CreateNewUser("Bob"); SetMusicVolume(0.25); SetUseCustomCursor(false); ToggleFullScreen())");
    Settings::Instance()->SetPinnedHud(true);
    EXPECT_FALSE(GetGame().UsesCustomCursor());

    ASSERT_TRUE(Restart());
    EXPECT_EQ(Users(), "Ann *Bob");
    EXPECT_EQ(GroupVolume(TSoundManager::kEffectsGroup), 0.7f);
    EXPECT_EQ(GroupVolume(TSoundManager::kMusicGroup), 0.25f);
    EXPECT_EQ(Evaluate("IsFullScreen() and IsFirstTimePlayed() and not GetCorruptedFile()"), "true");
    EXPECT_FALSE(GetGame().UsesCustomCursor());
    EXPECT_TRUE(Settings::Instance()->GetPinnedHud());

    RunLua("SetCurrentUser(0)");
    EXPECT_EQ(GroupVolume(TSoundManager::kMusicGroup), 0.75f);
    EXPECT_EQ(Evaluate("IsFullScreen() or IsFirstTimePlayed() or not GetUseCustomCursor()"), "false");
}

TEST_F(SettingsTest, ManagesUsersAndIgnoresIndexesOutOfRange)
{
    RunLua("for _, name in ipairs{ 'a', 'b', 'c', 'd' } do CreateNewUser(name) end");
    const struct {
        const char* script;
        const char* users;
    } steps[] = {
        {"DeleteUser(4); DeleteUser(-1); SetCurrentUser(4); SetCurrentUser(-2); SetUserName(4, 'x')",
         "a b c *d"},
        {"DeleteUser(2)", "a *b d"},
        {"SetCurrentUserName('Bea'); SetUserName(2, 'Dan')", "a *Bea Dan"},
        {"assert(IsNameInUse('bEA') and not IsNameInUse('c') and GetUserName(3) == '')", "a *Bea Dan"},
        {"DeleteUser(0)", "Bea *Dan"},
        {"SetCurrentUser(-1)", "Bea Dan"},
        {"DeleteUser(0); SetSoundVolume(0.1); DeleteUser(0); assert(GetCurrentUser() == -1)", ""},
    };
    for (const auto& [script, users] : steps) {
        RunLua(script);
        EXPECT_EQ(Users(), users) << script;
    }
    EXPECT_EQ(GroupVolume(TSoundManager::kEffectsGroup), 0.75f);
}

TEST_F(SettingsTest, AStoredCurrentUserWhoIsGoneLeavesNobodyCurrent)
{
    RunLua("CreateNewUser('Ann'); SetSoundVolume(0.2)");
    Settings::Instance()->GetPrefs().SetInt("curuser", 1, TPrefsDB::kInstallWide);
    ASSERT_TRUE(Restart());
    EXPECT_EQ(TPlatform::Instance()->GetDisplayMode(), (TDisplayMode{1024, 768, false}));
    EXPECT_EQ(Evaluate("GetCurrentUser()"), "-1");
    EXPECT_EQ(GroupVolume(TSoundManager::kEffectsGroup), 0.75f);
    RunLua("SetSoundVolume(0.4); MarkAsPlayed()");
    EXPECT_EQ(Users(), "Ann");
}

TEST_F(SettingsTest, ReportsAnAlteredMarkerOnceAndKeepsTheProfiles)
{
    EXPECT_EQ(Evaluate("GetCorruptedFile()"), "false");
    RunLua("CreateNewUser('Ann')");
    Settings::Instance()->GetPrefs().SetString("CORRUPTED_KEY", "altered", TPrefsDB::kInstallWide);
    for (const char* reported : {"true", "false"}) {
        ASSERT_TRUE(Restart());
        EXPECT_EQ(Evaluate("GetCorruptedFile()"), reported);
        EXPECT_EQ(Users(), "*Ann");
    }
}

TEST_F(SettingsTest, ReportsAnUnreadableFileForTheWholeRun)
{
    Stop();
    Folder().Put("user/prefsdb.dat", std::string(4096, 'x'));
    ASSERT_TRUE(Start());
    EXPECT_EQ(Evaluate("GetCorruptedFile()"), "true");
    RunLua("CreateNewUser('Ann')");
    EXPECT_EQ(Evaluate("GetCorruptedFile()"), "true");
    ASSERT_TRUE(Restart());
    EXPECT_EQ(Evaluate("GetCorruptedFile()"), "false");
}

TEST_F(SettingsTest, ReadsTheConfigurationAndRefusesASizeThatNoDisplayHas)
{
    Settings& settings = *Settings::Instance();
    WriteAsset("small.lua", "width = 640.9; height = 480; defaultMusicLevel = 400; defaultSoundLevel = 0");
    settings.Load("small.lua", ScreenOverride::FullScreen);
    EXPECT_EQ(TPlatform::Instance()->GetDisplayMode(), (TDisplayMode{640, 480, true}));
    EXPECT_EQ(settings.GetMusicVolume(), 0.4f);
    EXPECT_EQ(settings.GetSoundVolume(), 0.75f);
    EXPECT_TRUE(settings.DisplayModeSwitchSucceeded());

    WriteAsset("huge.lua", "width = 9000");
    settings.Load("huge.lua");
    EXPECT_FALSE(settings.DisplayModeSwitchSucceeded());
    EXPECT_TRUE(LogContains("Valid Display Mode not found, Requested Width:9000, Height:480"));
}

TEST_F(SettingsTest, FullScreenOnAWideDisplayHasSideBarsAndAMappedMouse)
{
    constexpr TColor32 kBar(0, 0, 0);
    constexpr TColor32 kPicture(0, 0, 255);
    constexpr TColor32 kButton(255, 0, 0);
    TF50::Test::WritePng("picture.png", 1024, 768, kPicture);
    TF50::Test::WritePng("button.png", 100, 100, kButton);
    PushState(R"({ ZktBitmap{ image = "picture.png", center = {} },
        TestButton("button.png", { transformMatrix = { x = 900, y = 100 },
                                   command = function() gClicks = gClicks + 1 end }) })");
    const auto clicksAt = [this](int x) {
        RunLua("gClicks = 0");
        Click(x, 150);
        return Evaluate("gClicks") == "1";
    };

    // The display is 1920 x 1080, so the button's 900 to 1000 become 128 + 675 to 128 + 750.
    RunLua("CreateNewUser('Ann'); CreateNewUser('Bob'); assert(ToggleFullScreen()); ToggleFixAspectRatio()");
    Draw();
    SaveScreenshot("side_bars");
    const std::pair<int, TColor32> columns[] = {{127, kBar},    {129, kPicture}, {801, kPicture},
                                                {805, kButton}, {876, kButton},  {894, kPicture},
                                                {896, kBar}};
    for (const auto& [x, color] : columns) {
        EXPECT_EQ(Pixel(x, 150), color) << x;
        EXPECT_EQ(clicksAt(x), color == kButton) << x;
    }
    EXPECT_FALSE(clicksAt(950));

    // Ann plays in full screen too, but stretched.
    Settings::Instance()->GetPrefs().SetInt("fullScreen", 1, 0);
    RunLua("SetCurrentUser(0)");
    Draw();
    EXPECT_EQ(Pixel(10, 150), kPicture);
    EXPECT_TRUE(clicksAt(950));
}

TEST(AspectRatioAdjuster, SqueezesOnlyForAWiderDisplay)
{
    const struct {
        PixelSize display;
        float scale;
        int offset;
    } cases[] = {
        {{1920, 1080}, 0.75f, 128}, {{1920, 1200}, 5 / 6.0f, 85}, {{1600, 1200}, 1, 0}, {{1280, 1024}, 1, 0}};
    for (const auto& [display, scale, offset] : cases) {
        AspectRatioAdjuster adjuster;
        adjuster.SetToFullsceen(display.width, display.height, 1024, 768);
        EXPECT_FLOAT_EQ(adjuster.GetScale(), scale) << display.height;
        EXPECT_EQ(adjuster.GetXOffset(), offset) << display.height;
    }
}

} // namespace
} // namespace ZKT::Core
