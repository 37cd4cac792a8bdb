#pragma once

#include "core/foundation/mat3.h"
#include "core/foundation/vec.h"
#include "framework/tweening/animatedobject.h"
#include "framework/tweening/animatortimeline.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace ZKT::Core::Tweening {

/// The pose that an entity had when it was bound. Keyed values are relative to it.
struct AnimatorBaseTransform {
    TF50::TVec2 pivot{0.0f, 0.0f};
    TF50::TVec2 translation{0.0f, 0.0f};
    TF50::TVec2 scale{1.0f, 1.0f};
    TF50::TVec2 skewDegrees{0.0f, 0.0f};
    float alpha = 1.0f;
};

/// Plays a timeline on an entity, one frame per update. Commands and the finish action may replace
/// themselves or destroy the animator that runs them. Without an entity it still counts frames and runs both.
class Animator {
public:
    /// Runs when a frame is reached or the last repetition ends.
    class Action {
    public:
        virtual ~Action() = default;
        virtual void Run(Animator& animator) = 0;
    };
    class LuaAction;
    using Callback = std::function<void()>;

    /// A repeat count that never runs out.
    static constexpr int kRepeatForever = 0;

    /// Reads an animation table. `multiplier` stretches the frames of its commands, and of its keyframes
    /// unless the table has a "keyframeMultiplier". `entity` may be null.
    Animator(const TF50::TLuaTable& table, std::unique_ptr<AnimatedObject> entity, int multiplier = 1);
    Animator(const TF50::TLuaTable& table, DisplayObject& object, int multiplier = 1);
    Animator(AnimatorTimeline timeline, std::unique_ptr<AnimatedObject> entity);
    Animator(AnimatorTimeline timeline, DisplayObject& object);
    virtual ~Animator();

    Animator(const Animator&) = delete;
    Animator& operator=(const Animator&) = delete;

    /// Moves on by one frame while playing. Owners call it once per game update.
    void Update();

    bool IsPlaying() const { return m_playing; }
    void Play() { m_playing = true; }
    void Pause() { m_playing = false; }
    void PlayFromStart();
    /// Stops on the last frame, or on the first with auto-rewind.
    void Stop();
    void StopAndRewind();

    /// -1 until a frame has been shown.
    int GetCurrentFrame() const { return m_currentFrame; }
    void Rewind();
    void NextFrame();
    /// Shows a frame, clamped to the timeline.
    void GotoFrame(int frame, bool runCommand = true);
    void GotoLabel(const TF50::TString& label);

    AnimatorTimeline& GetTimeline() { return m_timeline; }
    const AnimatorTimeline& GetTimeline() const { return m_timeline; }
    void SetTimeline(AnimatorTimeline timeline) { m_timeline = std::move(timeline); }

    AnimatedObject* GetEntity() const { return m_entity.get(); }
    /// The display object that the entity stands for, if it is one and still exists.
    DisplayObject* GetDisplayObject() const;
    /// Binds an entity and takes its pose as the base; starts playing with auto-play. Null changes nothing.
    void SetEntity(std::unique_ptr<AnimatedObject> entity);
    /// Binds the present entity again, in the pose that it has now.
    void RebindEntity();

    int GetRepeatCount() const { return m_repeatCount; }
    void SetRepeatCount(int count) { m_repeatCount = count; }
    bool GetAutoRewind() const { return m_autoRewind; }
    void SetAutoRewind(bool autoRewind) { m_autoRewind = autoRewind; }
    void SetAutoPlay(bool autoPlay) { m_autoPlay = autoPlay; }

    /// Transforms the keyed positions.
    const TF50::TMat3& GetPositionMatrix() const { return m_positionMatrix; }
    void SetPositionMatrix(const TF50::TMat3& matrix) { m_positionMatrix = matrix; }

    /// The pivot of scaling and skewing; a change takes effect when an entity is next bound.
    TF50::TVec2 GetTransformationPoint() const;
    void SetTransformationPoint(const TF50::TVec2& point) { m_transformationPoint = point; }

    /// Replaces what runs after the last repetition, just before the animator stops.
    void SetFinishAction(std::unique_ptr<Action> action);
    void OnFinish(Callback callback);
    /// Replaces what runs when a frame is reached; null removes it.
    void SetCommand(std::unique_ptr<Action> action, int frame);
    void OnFrame(int frame, Callback callback);

private:
    void LoadCommands(const TF50::TLuaTable& commands, int multiplier);
    void ReadBaseTransform();
    void ShowFrame(int frame);
    TF50::TMat3 MatrixAt(int frame) const;
    TF50::TVec2 SkewDegreesAt(int frame) const;
    void ReachEnd();

    AnimatorTimeline m_timeline;
    std::unique_ptr<AnimatedObject> m_entity;
    AnimatorBaseTransform m_base;
    TF50::TMat3 m_positionMatrix;
    std::optional<TF50::TVec2> m_transformationPoint;

    // Shared with the call that runs them, so that an action outlives its own replacement.
    std::shared_ptr<Action> m_finishAction;
    std::map<int, std::shared_ptr<Action>> m_commands;
    /// Expires with the animator, which tells a call that an action has destroyed it.
    std::shared_ptr<void> m_lifetime = std::make_shared<char>();

    int m_currentFrame = -1;
    int m_repeatCount = 1;
    unsigned m_playCount = 0;
    bool m_playing = false;
    bool m_autoPlay = false;
    bool m_autoRewind = false;
    bool m_orientToPath = false;
    bool m_transformPointInPixels = false;
};

} // namespace ZKT::Core::Tweening
