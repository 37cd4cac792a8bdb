#pragma once

#include "core/render/textures/animationdescription.h"
#include "core/render/textures/texture.h"

#include <mutex>
#include <vector>

namespace TF50 {

class TKeyFramedAnimation;
class TSurfaceTexture;

/// A texture made of the frames of one sheet, with named timelines that say how to play them. It draws and
/// measures as its current frame, which all its users share: select the frame right before using it.
class TAnimatedTexture final : public TTexture {
    TF50_CLASS(TAnimatedTexture, TTexture);

public:
    /// The frame that shows nothing.
    static constexpr int kNoFrame = -1;

    /// The animated texture that an XML file describes (".xml" may be left out); empty when there is no such
    /// file. Besides the options of the sheet's image it takes image=<file>, proxyload and keepsurface.
    static std::shared_ptr<TAnimatedTexture> Get(const TString& name, bool immediate = false);

    /// Makes and registers a new animated texture, and requests its load unless the name says "proxyload".
    static std::shared_ptr<TAnimatedTexture> Create(const TString& name, bool immediate);

    static bool DescriptionExists(const TString& name);

    explicit TAnimatedTexture(TString name);

    int GetFrameCount();
    int GetCurrentFrame() const { return m_currentFrame; }

    /// Selects a frame, or `kNoFrame`. Any other index is ignored.
    void SetFrame(int index);

    int GetCurrentFrameAnchorCount();

    /// The frame's registration point. This and the rectangles are all zero for an index out of range.
    TPoint GetFrameOffset(int index);

    /// The frame's rectangle relative to its registration point.
    TRect GetFrameBounds(int index);

    /// The frame's rectangle in the sheet.
    TRect GetFrameRect(int index);

    /// The extra transform that the frame is drawn with, if it has one.
    std::optional<TMat3> GetFrameTransform(int index);

    /// The parameters that the current frame's texture is drawn with: `info` with the frame's transform and
    /// alpha, and with its registration point unless `info` has an origin of its own.
    TDrawInfo PlaceCurrentFrame(TDrawInfo info);

    /// The registration point of the image as a whole.
    TPoint GetRegistrationPoint();

    /// The texture that is really drawn: a proxy over the sheet or over an atlas page. May be empty.
    std::shared_ptr<TTexture> GetCurrentFrameTexture();

    std::shared_ptr<TKeyFramedAnimation> GetTimeline(const TString& name);

    /// The Lua text that drives the frames of an animation without timelines.
    TString GetScript();

    /// The image that holds all frames; empty when they come from an atlas.
    std::shared_ptr<TSurfaceTexture> GetSheet() const;

    /// Lets go of the sheet, unless the name says "keepsurface".
    void ReleaseSheet();

    /// The name under which an atlas registers a frame.
    TString GetFrameName(int index) const;

    /// Takes the textures registered under the frames' names as its frames.
    void AttachFrameTextures();

    bool Load() override;
    void Draw(const TDrawInfo& info) override;
    void DrawSprite(float x, float y, float alpha = 1.0f, float scale = 1.0f, float rotation = 0.0f,
                    DrawFlag flags = DrawFlag::None) override;
    void CopyTo(int x, int y, const std::optional<TRect>& source,
                const std::shared_ptr<TTexture>& target) override;
    std::optional<PixelView> Lock(LockMode mode) override;
    void Unlock() override;
    std::uint8_t GetPixelAlpha(int x, int y) override;
    int GetWidth() override;
    int GetHeight() override;
    TString GetName() const override { return m_name; }
    bool IsSlow() override;
    bool IsRenderTarget() override;
    bool HasAlpha() override;
    void Clear() override;
    bool Save(const TString& fileName, float quality = 1.0f) override;
    bool IsRotated() override;
    bool IsNoRotate() const override;

private:
    const TAnimatedTextureFrame* FindFrame(int index);
    std::shared_ptr<TTexture> GetPixelSource();
    bool LoadImage();
    std::shared_ptr<TSurfaceTexture> CreateSheet(const TString& folder) const;
    void CreateFrameProxies();

    const TString m_name;
    TAnimatedTextureData m_data;
    int m_currentFrame = 0;
    bool m_hasAlpha = false;
    std::shared_ptr<TTexture> m_lockedTexture;

    // An atlas exchanges these on the loader thread while the texture may be on the screen.
    mutable std::mutex m_texturesMutex;
    std::shared_ptr<TSurfaceTexture> m_sheet;
    std::vector<std::shared_ptr<TTexture>> m_frameTextures;
};

} // namespace TF50
