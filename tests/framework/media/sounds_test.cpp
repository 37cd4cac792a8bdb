#include "core/foundation/assets/assetmanager.h"
#include "core/sound/sound.h"
#include "core/sound/soundinstance.h"
#include "framework/media/assetpreloader.h"
#include "framework/media/soundchannels.h"
#include "framework/media/soundstack.h"
#include "tests/support/gamefixture.h"
#include "tests/support/oggwriter.h"
#include "tests/support/testimages.h"

namespace ZKT::Core {
namespace {

class SoundsTest : public TF50::Test::EngineTest {
protected:
    SoundsTest()
    {
        const std::string sound = TF50::Test::EncodeOgg();
        WriteAsset("a.ogg", sound);
        WriteAsset("b.ogg", sound);
    }

    /// What can be heard, oldest first, as "file:group".
    static std::string Heard()
    {
        std::string heard;
        for (const auto& playing : TSoundManager::Instance()->GetInstances()) {
            if (!playing->IsDonePlaying() && !playing->IsPaused()) {
                heard += TString::Format("%s%s:%d", heard.empty() ? "" : " ",
                                         playing->GetSound()->GetFileName(), playing->GetGroup())
                             .Str();
            }
        }
        return heard;
    }
};

TEST_F(SoundsTest, AHandlerStopsAndPausesOnlyWhatItStarted)
{
    MusicSoundHandler().Play("a.ogg", true);
    {
        SoundHandler handler;
        handler.Play("a.ogg", true);
        handler.Play("a.ogg", true);
        handler.Play("b.ogg", true);
        handler.Play("missing.ogg", false, true);
        handler.SetPaused("b.ogg", true);
        handler.SetPaused("A.ogg", true);
        EXPECT_EQ(Heard(), "a.ogg:1001 a.ogg:1000 a.ogg:1000");
        handler.Stop("a.ogg");
        handler.SetAllPaused(false);
        EXPECT_EQ(Heard(), "a.ogg:1001 b.ogg:1000");
        handler.Play("a.ogg", true, true);
        EXPECT_EQ(Heard(), "a.ogg:1001 a.ogg:1000");
    }
    AmbientSoundHandlers().back().Play("b.ogg", true);
    EXPECT_EQ(Heard(), "a.ogg:1001 b.ogg:1000");
    ResetSoundChannels();
    EXPECT_EQ(Heard(), "");
}

TEST_F(SoundsTest, OnlyTheTopLayerOfTheStackIsHeard)
{
    SoundStack stack;
    const std::pair<const char*, const char*> steps[] = {
        {"PopSound(); SwapSound('a.ogg', -1)", "a.ogg:1001"},
        {"PushSound('b.ogg' .. SFXGroupStr(), BGMGroup())", "b.ogg:1000"},
        {"PushSound('')", "b.ogg:1000"},
        {"SwapSound(''); PushSound('[silent]')", ""},
        {"PopSound()", "b.ogg:1000"},
        {"PopSound(); SwapSound('b.ogg')", "b.ogg:0"},
        {"SwapSound('missing.ogg', SFXGroup())", ""},
        {"PopSound()", "a.ogg:1001"},
        {"PushSound('a.ogg', -1); PopSound()", "a.ogg:1001"},
    };
    for (const auto& [script, heard] : steps) {
        RunLua(script);
        TSoundManager::Instance()->PauseGroup(false,
                                              TSoundManager::kAllGroups); // as coming back to the game does
        EXPECT_EQ(Heard(), heard) << script;
    }
    stack.StopAll();
    EXPECT_EQ(Heard(), "");
}

TEST_F(SoundsTest, ATransparentLayerNeverRestartsTheSound)
{
    SoundStack stack;
    stack.PushSound("a.ogg");
    const auto playing = TSoundManager::Instance()->GetInstances().front();
    stack.PushSound("");
    stack.PopSound();
    EXPECT_FALSE(playing->IsDonePlaying());
    stack.PushSound("b.ogg");
    stack.PopSound();
    EXPECT_TRUE(playing->IsDonePlaying());
}

TEST_F(SoundsTest, ThePreloaderLoadsOneAssetAtATime)
{
    TF50::Test::WritePng("one.png", 2, 2, TColor32(1, 2, 3));
    WriteAsset("first.lua",
               "LoadAssetsFromScript{ images = { 'one.png', { { 'lost.png' }, '' } }, note = 'b.ogg' }");
    WriteAsset(
        "second.lua",
        "LoadAssetsFromScript{ sounds = { { 'a.ogg?group=1001', 'music' }, {}, 'b.ogg', { 'c.ogg' } } }");
    AssetMapStack maps;
    {
        AssetPreloader preloader(maps.Push(), maps);
        preloader.RunScript("second.lua");
        preloader.RunScripts(std::vector<TString>{"first.lua", "second.lua"});
        preloader.RunScript("missing.lua");
        ASSERT_EQ(preloader.Count(), 4);
        EXPECT_EQ(preloader.GetSoundType("a.ogg?group=1001"), "music");
        EXPECT_EQ(preloader.GetSoundType("c.ogg"), "sfx_type");
        EXPECT_EQ(preloader.GetSoundType("one.png"), "");

        EXPECT_TRUE(preloader.LoadNext());
        EXPECT_TRUE(GetAssetManager()->FindAsset("one.png"));
        EXPECT_EQ(maps.MapSoundName("a.ogg"), "a.ogg");
        EXPECT_TRUE(preloader.LoadNext() && preloader.LoadNext() && preloader.LoadNext());
        EXPECT_FALSE(preloader.LoadNext());
        EXPECT_TRUE(LogContains("Error loading lost.png"));
        EXPECT_EQ(maps.MapSoundName("a.ogg"), "a.ogg?group=1001");
    }
    RunLua("LoadAssetsFromScript{ { 'one.png' } }"); // reaches nobody

    maps.Push();
    EXPECT_TRUE(GetAssetManager()->FindAsset("one.png"));
    maps.KeepCurrentOnly();
    EXPECT_FALSE(GetAssetManager()->FindAsset("one.png"));
}

TEST_F(SoundsTest, AHandlerPlaysAPreloadedSoundInTheGroupThatItWasLoadedIn)
{
    const ZKT::Test::PlainGame game;
    AssetMapStack& maps = game.GetAssetMapStack();
    AssetPreloader preloader(maps.Push(), maps);
    RunLua("LoadAssetsFromScript{ sounds = { { 'a.ogg?group=1001' } } }");
    preloader.LoadNext();

    SoundHandler handler;
    handler.Play("a.ogg");
    handler.Play("b.ogg");
    EXPECT_EQ(Heard(), "a.ogg:1001 b.ogg:1000");
}

} // namespace
} // namespace ZKT::Core
