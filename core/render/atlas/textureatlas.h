#pragma once

#include "core/foundation/assets/asset.h"

#include <atomic>
#include <memory>
#include <vector>

namespace TF50 {

class TAnimatedTexture;
class TSurfaceTexture;
class TTexture;
struct TTextureImageInfo;

/// Packs a group of images and animation frames into a few large pages. Once it has loaded, each of them is
/// found under its own name as a proxy over a page, for as long as the atlas lives.
class TTextureAtlas final : public TAsset {
    TF50_CLASS(TTextureAtlas, TAsset);

public:
    /// Makes an empty atlas and registers it, under a made-up name when `name` is empty.
    static std::shared_ptr<TTextureAtlas> Create(const TString& name);

    TTextureAtlas();
    ~TTextureAtlas() override;

    /// Adds an image or an animated texture, before `StartLoad`. Any other name is ignored.
    void AddImage(const TString& fileName);

    /// Builds the pages, at once or on the background loader. Only the first call counts.
    void StartLoad(bool immediate);

    /// From 0 to 1; any thread may ask.
    float GetLoadProgress() const;

    /// Complete once the atlas has loaded.
    const std::vector<std::shared_ptr<TSurfaceTexture>>& GetPages() const { return m_pages; }

    bool Load() override;

private:
    using ImageList = std::vector<TTextureImageInfo>;

    bool BuildTextures(ImageList& images);
    void GatherFrames(TAnimatedTexture& animation, ImageList& images);
    bool BuildPages(ImageList& images);
    void PlaceImage(const TTextureImageInfo& image, const std::shared_ptr<TSurfaceTexture>& page);
    void AddWork(const TAsset& asset);
    void AdvanceWork(int amount, int reserve);

    TString m_madeUpName;
    std::vector<std::shared_ptr<TTexture>> m_textures;
    std::vector<std::shared_ptr<TAnimatedTexture>> m_animations;
    std::vector<std::shared_ptr<TTexture>> m_proxies;
    std::vector<std::shared_ptr<TSurfaceTexture>> m_pages;
    std::atomic<int> m_totalWork = 0;
    std::atomic<int> m_doneWork = 0;
    std::atomic<bool> m_started = false;
};

} // namespace TF50
