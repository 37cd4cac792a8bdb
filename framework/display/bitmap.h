#pragma once

#include "framework/display/displayobject.h"

#include <memory>

namespace TF50 {
class TAnimatedTexture;
class TClock;
class TTexture;
} // namespace TF50

namespace ZKT::Core {

class ZktAnimSprite;
class ZktSprite;

/// Shows one image, still or animated, centred on its position unless it is given an origin. It takes no
/// input. Scripts know it as "ZktBitmap".
class Bitmap : public DisplayObject {
    TF50_CLASS(Bitmap, DisplayObject);

public:
    Bitmap();
    explicit Bitmap(std::shared_ptr<TTexture> image);
    ~Bitmap() override;

    /// A bitmap whose position is its top-left corner.
    static std::unique_ptr<Bitmap> CreateFromTopLeft(std::shared_ptr<TTexture> image = nullptr);

    /// An animated image starts playing; null shows nothing.
    void SetImage(std::shared_ptr<TTexture> image);
    /// As `SetImage`, and then starts the named animation, if any; "*" names the default one.
    void SetAnimatedImage(std::shared_ptr<TAnimatedTexture> image, const TString& animation);
    std::shared_ptr<TTexture> GetImage() const;

    /// The clock that animations run on; without one they cannot be paused.
    void SetClock(std::shared_ptr<TClock> clock);
    /// Jumps to a frame, counted from 0.
    void SetAnimationFrame(int frame);
    /// The frame shown, counted from 0; 0 for a still image.
    int GetAnimationFrame() const;
    virtual bool IsAnimationPlaying() const;
    virtual void StopAnimation();
    void PlayAnimation(const TString& name, int depth = 0) override;

    void InitFromLua(const TWindowStyle& style) override;
    void Draw(const TDrawInfo& parentInfo) override;
    TRect GetBounds(const TDrawInfo& parentInfo) const override;
    TRect GetVisibleBounds(const TDrawInfo& parentInfo) const override;
    bool HitTestObject(const DisplayObject& other) const override;
    bool HitTestPoint(const TPoint& point, const TDrawInfo& parentInfo, int alphaThreshold) const override;

private:
    ZktAnimSprite* GetAnimSprite() const;

    std::shared_ptr<ZktSprite> m_sprite;
    std::shared_ptr<TClock> m_clock;
};

} // namespace ZKT::Core
