#pragma once

#include "core/foundation/assets/assetmanager.h"
#include "core/foundation/settings.h"
#include "core/render/textures/textureassets.h"
#include "tests/support/mountedfolders.h"
#include "tests/support/testimages.h"

#include <gtest/gtest.h>

namespace TF50::Test {

/// Files and an asset manager: all that textures need as long as they are not drawn.
class TextureFixture : public testing::Test {
protected:
    TextureFixture() { RegisterTextureAssets(m_assets); }
    ~TextureFixture() override { ClearSettings(); }

    bool Logged(std::string_view text) const { return TString(m_folders.LogText()).Contains(text); }

    MountedFolders m_folders;
    TAssetManager m_assets;
};

/// An opaque colour that tells where in its image a pixel lay.
inline TColor32 Coordinates(int x, int y)
{
    return {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 100};
}

} // namespace TF50::Test
