#include "core/foundation/assets/assetmap.h"

#include "core/foundation/assets/assetmanager.h"
#include "core/sound/sound.h"
#include "tests/support/mountedfolders.h"

#include <gmock/gmock.h>

namespace TF50::Test {
namespace {

using testing::HasSubstr;

class AssetMap : public testing::Test, protected MountedFolders {
protected:
    AssetMap()
    {
        m_manager.RegisterCreator(".ogg", [](const TString& name, bool) {
            auto sound = std::make_shared<TSound>(name, 0, SoundStorage{});
            sound->SetLoadState(name.Contains("torn") ? LoadState::Failed : LoadState::Loaded);
            return sound;
        });
        PutAsset("audio/click.ogg", "");
        PutAsset("audio/torn.ogg", "");
    }

    TAssetManager m_manager;
    TAssetMap m_map;
};

TEST_F(AssetMap, KeepsWhatLoadedUntilItIsCleared)
{
    EXPECT_TRUE(m_map.AddAsset("audio\\click?group=1000"));
    const std::weak_ptr<TSound> sound = m_map.GetSound("audio/click?group=1000");
    EXPECT_FALSE(sound.expired());
    m_map.Clear();
    EXPECT_TRUE(sound.expired());

    for (const std::string name : {"audio/torn.ogg", "audio/lost.ogg"}) {
        EXPECT_FALSE(m_map.AddAsset(name));
        EXPECT_EQ(m_map.GetSound(name), nullptr);
        EXPECT_THAT(LogText(), HasSubstr("TAssetMap::AddAsset: Error loading " + name));
    }
}

TEST_F(AssetMap, LoadsOnAMissOnlyWhenAskedTo)
{
    EXPECT_EQ(m_map.GetSound("audio/click.ogg"), nullptr);
    EXPECT_THAT(LogText(), HasSubstr("Sound asset not found: audio/click.ogg"));
    m_map.SetLoadOnMiss(true);
    EXPECT_NE(m_map.GetSound("audio/click.ogg"), nullptr);
}

} // namespace
} // namespace TF50::Test
