#pragma once

#include "core/anim/animationinstance.h"
#include "core/anim/keyframe.h"
#include "core/anim/keyframescript.h"

#include <optional>

namespace TF50 {

class T2dAnimation;
class TAnimatedTexture;

/// Plays a timeline: walks its keyframes as time passes, and knows which frame is to be shown.
class T2dAnimationInstance final : public TAnimationInstance {
public:
    static constexpr int kNoFrame = -1;

    static std::shared_ptr<T2dAnimationInstance> Create(std::shared_ptr<TAnimation> animation,
                                                        std::shared_ptr<TClock> clock);

    T2dAnimationInstance(std::shared_ptr<TAnimation> animation, std::shared_ptr<TClock> clock);

    /// Executes the keyframes that have become due. Lua keyframes run inside this call.
    void Update() override;

    void SetAnimation(std::shared_ptr<TAnimation> animation) override;
    /// Rewinds the keyframes.
    void SetClock(std::shared_ptr<TClock> clock) override;
    /// Resuming also moves past a pause keyframe.
    void SetPaused(bool pause) override;
    /// Plays again from the first keyframe, whatever the time.
    void SetTime(float seconds) override;

    /// kNoFrame until the first Update.
    int GetCurrentFrame() const;
    /// Shows another frame until a keyframe changes it.
    void SetCurrentFrame(int frame) { m_frame = frame; }
    /// False once the end of the timeline is reached; a pause still counts as playing.
    bool IsPlaying() const { return m_playing; }

    /// Goes on with the timeline "name" of the same texture, or with "file<name>". False when there is none.
    bool SwitchTimeline(const TString& name);
    /// The texture that a switch to "file<name>" has moved to; it is given out once.
    std::shared_ptr<TAnimatedTexture> TakePendingTexture();

private:
    static constexpr int kNotStarted = -1;

    int GetKeyFrameCount() const;
    const T2dKeyFrame& GetCurrentKeyFrame() const;
    int32_t GetCurrentDuration() const;
    bool NeedsStart() const;
    bool StopIfAtEnd();

    void Start();
    bool CatchUp(uint32_t now);
    void Step();

    // These give the milliseconds to wait, or 0 to go on with the keyframe that is then current.
    int32_t ExecuteUntilWait();
    int32_t ExecuteKeyFrame();
    int32_t ExecuteWait();
    int32_t ExecuteJump();
    int32_t ExecuteSwitch();
    int32_t ExecuteLua();
    int32_t Obey(const TKeyFrameRequests& requests);
    int32_t MoveTo(int index, int32_t wait = 0);

    std::shared_ptr<T2dAnimation> m_timeline;
    std::shared_ptr<TAnimatedTexture> m_pendingTexture;
    TKeyFrameScript m_script;

    int m_index = kNotStarted;
    int m_frame = kNoFrame;
    uint32_t m_lastUpdate;
    /// Milliseconds; negative while the current keyframe still runs.
    int64_t m_remaining = 0;
    int32_t m_frameTimeOverride = T2dKeyFrame::kFrameTime;
    /// Where to go on once the current Lua keyframe has waited as it asked to.
    std::optional<int> m_resumeIndex;
    /// How many keyframes the present update has executed.
    int m_executedCount = 0;
    bool m_playing = true;
    bool m_switched = false;
    bool m_rewound = false;
};

} // namespace TF50
