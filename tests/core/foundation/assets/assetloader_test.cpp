#include "core/foundation/assets/assetloader.h"

#include "core/foundation/assets/assetmanager.h"
#include "core/foundation/assets/loader.h"
#include "core/render/textures/proxytexture.h"
#include "core/script/script.h"
#include "tests/support/engineharness.h"
#include "tests/support/mountedfolders.h"
#include "tests/support/testimages.h"

#include <gmock/gmock.h>

namespace TF50::Test {
namespace {

using testing::ElementsAre;
using testing::Pair;

class AssetLoader : public testing::Test, protected MountedFolders {
protected:
    AssetLoader()
    {
        m_manager.RegisterCreator(".png", [](const TString&, bool) { return std::make_shared<TAsset>(); });
        m_manager.RegisterAtlasCreator([this](const TString& name, const std::vector<TString>& files) {
            m_atlases.emplace_back(name, files);
            auto atlas = std::make_shared<TAsset>();
            m_manager.AddAsset(name, atlas);
            return atlas;
        });
    }

    std::vector<std::pair<TString, std::vector<TString>>> m_atlases;
    TAssetManager m_manager;
    TScript m_script;
    TAssetLoader m_loader{m_script};
};

TEST_F(AssetLoader, KeepsWhatAScriptListsUntilItIsReleased)
{
    PutAsset("door.png", "");
    ASSERT_TRUE(
        m_script.DoLuaString("LoadAssets { 'lost.png', { 'door' }, Atlas { name = 'hud', 'bar.png' } }"));
    EXPECT_TRUE(m_manager.FindAsset("door"));
    EXPECT_TRUE(m_manager.FindAsset("hud"));
    EXPECT_THAT(LogText(), testing::HasSubstr("lost.png was not found"));

    m_script.DoLuaString("ReleaseAssets()");
    EXPECT_FALSE(m_manager.FindAsset("door"));
    EXPECT_FALSE(m_manager.FindAsset("hud"));
}

TEST_F(AssetLoader, BuildsOneAtlasForTheOutermostGroup)
{
    ASSERT_TRUE(m_script.DoLuaString(R"(
        _EndAtlas()
        local hud = Atlas { name = "hud", "c.png", Atlas { name = "inner", "a.png", "c.png" }, "b.png" }
        LoadAssets { hud, hud, Atlas { "d.png" }, Atlas { "e.png" } })"));
    EXPECT_THAT(m_atlases, ElementsAre(Pair("hud", ElementsAre("a.png", "b.png", "c.png")),
                                       Pair("", ElementsAre("d.png")), Pair("", ElementsAre("e.png"))));
}

TEST(EngineAssets, TurnsTheImagesOfAGroupIntoAtlasPieces)
{
    const EngineHarness engine;
    WritePng("hud/bar.png", 40, 20, TColor32(0xffff0000));
    WritePng("door.png", 8, 8, TColor32(0xff00ff00));
    engine.RunLua("LoadAssets { 'door', Atlas { name = 'hud', 'hud/bar.png' } }");
    TLoader::Instance()->WaitUntilIdle();

    EXPECT_TRUE(AssetCast<TProxyTexture>(TTexture::Get("hud/bar")));
    const auto door = TTexture::Find("door");
    EXPECT_TRUE(door && door->IsLoaded());
}

TEST(EngineAssets, StartsDespiteADamagedPack)
{
    EngineHarness engine({.start = false});
    engine.WriteAsset("torn.cvp", "CVPK");
    ASSERT_TRUE(engine.Start());
    EXPECT_TRUE(engine.LogContains("torn.cvp is damaged"));
}

} // namespace
} // namespace TF50::Test
