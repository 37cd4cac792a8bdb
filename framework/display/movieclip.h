#pragma once

#include "framework/display/displayobjectcontainer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace TF50 {
class TClock;
class TLuaFunction;
} // namespace TF50

namespace ZKT::Core {

/// A container that plays a film: the keyframe animations of its children, all on one frame counter, with
/// commands attached to frames. Scripts know it as "ZktMovieClip".
///
/// A clip that has read a script table counts its frames in milliseconds of its state's clock, provided that
/// the game has a frame multiplier. Any other clip shows one frame per update.
class MovieClip : public DisplayObjectContainer {
    TF50_CLASS(MovieClip, DisplayObjectContainer);

public:
    /// A command may do anything: move, stop or destroy the clip, or replace itself.
    using Action = std::function<void(MovieClip&)>;

    static constexpr uint32_t kRepeatForever = 0;

    /// The action that hands a script function to the window script; none for an empty handle.
    static Action LuaAction(const TLuaFunction& function);

    MovieClip();
    ~MovieClip() override;

    /// Both do nothing to a clip that is hidden or has fewer than two frames.
    void Play();
    void Stop();
    /// Goes back to the first frame of the first pass, and plays on if it was playing.
    void Rewind();
    /// Shows a frame and, if that is a change, runs its command. With `runPassed` a playing clip first runs
    /// the commands of the frames on the way.
    void GotoFrame(uint32_t frame, bool runPassed);

    bool IsPlaying() const { return m_playing; }
    uint32_t GetCurrentFrame() const { return m_currentFrame; }
    uint32_t GetFrameCount() const { return m_frameCount; }
    uint32_t GetRepeatCount() const { return m_repeatCount; }

    /// These three do nothing while the clip plays.
    void SetRepeatCount(uint32_t count);
    void SetFrameCount(uint32_t count);
    /// Makes the film as long as the longest animation.
    void UpdateFrameCount();

    /// Whether a clip that is shown again starts over, or goes on where it was hidden.
    bool GetRestartOnVisible() const { return m_restartOnVisible; }
    void SetRestartOnVisible(bool restart) { m_restartOnVisible = restart; }
    /// Null is the engine's timer. The film keeps its place.
    void SetClock(std::shared_ptr<TClock> clock);
    /// Replaces the command of a frame; an empty action removes it.
    void SetCommand(Action action, uint32_t frame);

    /// Both do nothing while the clip plays. The animation is relative to the child's present pose.
    void SetChildAnimation(DisplayObject& child, const TLuaTable& animation, bool goToCurrentFrame);
    void RemoveChildAnimation(const DisplayObject& child);
    /// Leaves a stopped film of one frame.
    void RemoveAllAnimations();

    void InitFromLua(const TWindowStyle& style) override;
    void PostChildrenInit(const TWindowStyle& style) override;
    /// A hidden clip neither advances nor updates its children.
    void Update() override;
    void OnAddedToStage(Stage& stage) override;
    void OnRemovedFromStage(Stage& stage) override;
    void OnChildAnimationRead(DisplayObject& child, const TLuaTable& animation) override;
    std::unique_ptr<DisplayObject> RemoveChild(DisplayObject& child) override;
    void RemoveAllChildren() override;

private:
    uint32_t Now() const;
    void Reappear();
    void Advance();
    bool RunPassedCommands(uint32_t previousFrame);
    bool RunCommandsBetween(std::optional<uint32_t> after, uint32_t before);
    void RunCommand(uint32_t frame);
    void PoseChildren();

    std::shared_ptr<TClock> m_clock;
    std::map<uint32_t, std::shared_ptr<Action>> m_commands; // shared with the call that runs one
    std::map<ObjectId, std::unique_ptr<Tweening::Animator>> m_animators;
    uint32_t m_currentFrame = 0;
    uint32_t m_frameCount = 1;
    uint32_t m_repetitions = 0;
    uint32_t m_repeatCount = 1;
    uint32_t m_startTime = 0; // when the present pass was at its first frame
    uint32_t m_lastFired = 0;
    bool m_playing = false;
    bool m_timeBased = false;
    bool m_restartOnVisible = true;
    bool m_wasHidden = false;
};

} // namespace ZKT::Core
