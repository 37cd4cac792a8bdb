#pragma once

#include "framework/display/zktsprite.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace TF50 {
class TAnimatedSprite;
class TAnimatedTexture;
class TClock;
class TScript;
class TScriptBindings;
} // namespace TF50

namespace ZKT::Core {

/// A sprite over an animated texture, whose timeline "main" it plays on a clock. A hit anywhere on the frame
/// counts, whatever its alpha.
class ZktAnimSprite : public ZktSprite {
    TF50_CLASS(ZktAnimSprite, ZktSprite);

public:
    static std::shared_ptr<ZktAnimSprite> Create();
    ZktAnimSprite();
    ~ZktAnimSprite() override;

    void SetTexture(std::shared_ptr<TTexture> texture) override;
    /// Without a clock the animation follows the engine's timer.
    void SetClock(std::shared_ptr<TClock> clock);
    const std::shared_ptr<TClock>& GetClock() const { return m_clock; }
    /// Shifts the sprite within the draw parameters it is given.
    void SetPosition(const TVec2& position) { m_position = position; }

    /// Starts the animation afresh; nothing is drawn before. Every name stands for the timeline "main".
    void Load(const TString& name);
    bool IsPlaying() const;
    void Stop();

    /// Shows a frame counted from 0, or none with -1, and answers its index. An index out of range changes
    /// nothing and answers the nearer of 0 and the frame count; a still image answers -1.
    int SetFrameIndex(int index);
    /// Shows a frame counted from 1, and takes a fade one step further.
    virtual void SetFrame(int number);
    /// The frame that was set last.
    int GetCurrentFrame() const { return m_currentFrame; }
    int GetFrameCount() const;
    /// The number of anchors of the texture's current frame.
    int GetCurrentFrameValue() const;
    /// The factor that scripts and their fades have put on the alpha.
    float GetAlpha() const { return m_alpha; }

    /// Lets a script drive the frames and the alpha, for as long as the sprite lives.
    void RegisterScriptFunctions(TScript& script);

    void Draw(const TDrawInfo& info) override;
    TRect GetBounds(const TDrawInfo& info) const override;
    bool HitTest(const TPoint& point, const TDrawInfo& info, int alphaThreshold) const override;

private:
    /// The frame on show and where it lies.
    struct PlacedFrame {
        std::shared_ptr<TAnimatedTexture> texture;
        TDrawInfo info;
    };

    TDrawInfo PlaceRegistrationPoint(TDrawInfo info) const;
    std::optional<PlacedFrame> SelectShownFrame(const TDrawInfo& info) const;

    std::shared_ptr<TAnimatedTexture> m_frames;
    std::shared_ptr<TAnimatedSprite> m_sprite;
    std::shared_ptr<TClock> m_clock;
    std::unique_ptr<TScriptBindings> m_bindings;
    TVec2 m_position;
    int m_currentFrame = 0;
    float m_alphaStep = 0;
    float m_alpha = 1;
};

} // namespace ZKT::Core
