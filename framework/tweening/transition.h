#pragma once

#include "framework/classregistry.h"
#include "framework/display/displayobjectcontainer.h"
#include "framework/tweening/easeregistry.h"

#include <functional>
#include <memory>

namespace TF50 {
class TClock;
class TTexture;
} // namespace TF50

namespace ZKT::Core {
class Bitmap;
}

namespace ZKT::Core::Tweening {

/// Leads from a snapshot of the screen before a change of state to one after it. A subclass shows the eased
/// progress by what it does to the two pictures, of which the old one lies on top.
class Transition : public DisplayObjectContainer {
    TF50_CLASS(Transition, DisplayObjectContainer);

public:
    /// Runs at the end of each run, and may destroy the transition.
    using Action = std::function<void(Transition&)>;

    virtual void Start();
    virtual void Finish();
    bool IsRunning() const { return m_running; }
    /// Moves a running transition on. Its children are not updated.
    void Update() override;

    void SetAction(Action action) { m_action = std::move(action); }
    /// Without a clock the engine's timer is used.
    void SetClock(std::shared_ptr<TClock> clock) { m_clock = std::move(clock); }

    void SetFromSnapshot(std::shared_ptr<TTexture> image);
    void SetToSnapshot(std::shared_ptr<TTexture> image);
    std::shared_ptr<TTexture> GetFromImage() const;
    std::shared_ptr<TTexture> GetToImage() const;

    /// In clock mode, the default, times are seconds; otherwise they count updates.
    bool IsClockMode() const { return m_clockMode; }
    void SetClockMode(bool clockMode) { m_clockMode = clockMode; }
    float GetDuration() const { return m_duration; }
    void SetDuration(float duration) { m_duration = duration; }
    float GetElapsed() const { return m_elapsed; }

    EaseFunction GetEase() const { return m_ease; }
    /// Null is the linear ease.
    void SetEase(EaseFunction ease) { m_ease = ease ? ease : LinearEase; }
    const EaseParams& GetParams() const { return m_params; }
    void SetParams(EaseParams params) { m_params = std::move(params); }

protected:
    Transition();

    /// Shows the eased progress, from 0 to 1.
    virtual void Progress(float progress) = 0;

    Bitmap& GetFromBitmap() const { return m_fromBitmap; }
    Bitmap& GetToBitmap() const { return m_toBitmap; }

private:
    uint32_t Now() const;
    void Rewind();
    void Advance();
    void SetElapsed(float elapsed);
    void Apply();
    float EaseValue(float elapsed) const;

    bool m_clockMode = true;
    bool m_running = false;
    float m_elapsed = 0;
    float m_duration = 1;
    uint32_t m_startTime = 0;
    EaseFunction m_ease = LinearEase;
    EaseParams m_params;
    Action m_action;
    std::shared_ptr<TClock> m_clock;
    Bitmap& m_toBitmap;
    Bitmap& m_fromBitmap;
};

/// What a state says about the transition that reveals it.
struct TransitionDescription {
    Creator creator = nullptr;
    EaseFunction ease = nullptr;
    float duration = 0; // seconds
    EaseParams params;
};

/// Reads "transition", and beside it "duration" and "tween", from a state's table. Null without "transition".
std::unique_ptr<TransitionDescription> ReadTransitionDescription(const TLuaTable& state);

/// Null when the description names no class of transition.
std::unique_ptr<Transition> CreateTransition(const TransitionDescription& description);

} // namespace ZKT::Core::Tweening
