#pragma once

namespace TF50 {

class TAssetManager;

/// Teaches the asset manager to make textures, animated textures and atlases.
void RegisterTextureAssets(TAssetManager& assets);

} // namespace TF50
