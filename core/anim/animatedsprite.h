#pragma once

#include "core/anim/sprite.h"
#include "core/foundation/tstring.h"

namespace TF50 {

class T2dAnimationInstance;
class TAnimatedTexture;
class TAnimation;
class TClock;

/// A sprite that shows a frame of an animated texture, and can play the texture's timelines. It remembers its
/// own frame, so any number of sprites can share one texture.
class TAnimatedSprite : public TSprite {
    TF50_CLASS(TAnimatedSprite, TSprite);

public:
    static std::shared_ptr<TAnimatedSprite> Create(int32_t z = 0);

    using TSprite::TSprite;

    /// Also moves the animation on, which happens nowhere else.
    void Draw(const TDrawInfo& parentInfo = {}, int depth = kAllLevels) override;

    /// Goes to frame 0. An image that is not animated counts as one frame.
    void SetImage(std::shared_ptr<TTexture> image) override;

    /// Frames count from 0; -1 shows nothing.
    void SetFrame(int index);
    int GetFrame() const { return m_frame; }
    int GetFrameCount() const;

    /// Without a clock, animations follow the engine's timer.
    void SetClock(std::shared_ptr<TClock> clock);
    const std::shared_ptr<TClock>& GetClock() const { return m_clock; }

    /// Plays the animation from its start; an empty handle stops.
    void SetAnimation(std::shared_ptr<TAnimation> animation);
    /// Plays the texture's timeline of this name; a name that it lacks stops.
    void PlayAnimation(const TString& name);
    /// Stays on the present frame.
    void Stop();
    /// Whether this sprite, or an animated sprite among its children, has an animation that has not ended.
    bool IsAnimating(int depth = kAllLevels) const;

protected:
    void DrawImage(const TDrawInfo& info) override;
    TRect GetImageBounds(const TDrawInfo& info) override;

private:
    void UpdateAnimation();

    int m_frame = 0;
    /// The image, when that is animated.
    std::shared_ptr<TAnimatedTexture> m_texture;
    std::shared_ptr<T2dAnimationInstance> m_instance;
    std::shared_ptr<TClock> m_clock;
};

} // namespace TF50
