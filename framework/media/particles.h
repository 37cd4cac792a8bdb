#pragma once

#include "core/foundation/task.h"
#include "framework/display/displayobject.h"

#include <array>
#include <functional>
#include <memory>

namespace TF50 {
class TClock;
class TLuaParticleSystem;
} // namespace TF50

namespace ZKT::Core {

class ParticlesEntityAnimTask;
class TEmitterLocus;
class TEmitterUp;

/// A particle effect in the display list. Its description reads the object's place on the screen from
/// "dLocus" and its direction from "dUp", and emits while "gActive" is true. The effect only moves on while
/// it is visible and once it has been drawn. Scripts know it as "ZktParticles".
class Particles : public DisplayObject {
    TF50_CLASS(Particles, DisplayObject);

public:
    enum class Event {
        TimeUp,   ///< The playing time has run out.
        Finished, ///< The last particle has died.
    };
    /// May destroy the effect.
    using Action = std::function<void(Particles&)>;

    /// The playing time of an effect that ends when it has no particle left.
    static constexpr int kUntilDone = -1;

    /// Loads the description, if one is named, but does not play it.
    explicit Particles(const TString& path = {});
    ~Particles() override;

    /// `reset` discards what was loaded before.
    bool Load(const TString& path, bool reset = true);
    const TString& GetPath() const { return m_path; }

    /// Emits for that many milliseconds. 0 does nothing.
    void Play(int timeMs = kUntilDone);
    /// The "playTime" of its script table.
    int GetScriptedPlayTime() const { return m_scriptedPlayTime; }
    /// Stops emitting, and lets the effect die out.
    void Stop();
    /// False as soon as the effect is dying out.
    bool IsPlaying() const { return m_playing && !m_stopping; }
    /// Whether the description has called "Done".
    bool IsDone() const;

    /// An effect freezes while this clock is paused. Without one it moves on the engine's timer, and its
    /// playing time follows the clock of the state that shows it.
    void SetClock(std::shared_ptr<TClock> clock);
    void SetAction(Action action, Event event);

    /// Whether the object has itself deleted when the effect has finished.
    bool GetAutoDestroy() const { return m_autoDestroy; }
    void SetAutoDestroy(bool autoDestroy) { m_autoDestroy = autoDestroy; }

    /// The point by which all particles are shifted when they are drawn.
    const TVec3& GetRenderOrigin() const { return m_renderOrigin; }
    void SetRenderOrigin(const TVec3& origin) { m_renderOrigin = origin; }
    /// Whether the emitter makes up for that shift, so that new particles still appear at the object.
    bool GetBindGenerator() const { return m_bindGenerator; }
    void SetBindGenerator(bool bind) { m_bindGenerator = bind; }
    /// Whether each draw takes the render origin from `SetGlobalRenderOrigin`.
    bool GetUseGlobalRenderOrigin() const { return m_useGlobalRenderOrigin; }
    void SetUseGlobalRenderOrigin(bool use) { m_useGlobalRenderOrigin = use; }
    static void SetGlobalRenderOrigin(const TVec3& origin) { s_globalRenderOrigin = origin; }

    void InitFromLua(const TWindowStyle& style) override;
    void Draw(const TDrawInfo& parentInfo) override;

private:
    friend class ParticlesEntityAnimTask;

    void StartTask();
    void PlaceEmitter(const TMat3& placement);
    void SetEmitting(bool emitting);
    std::shared_ptr<TClock> FindClock() const;
    uint32_t GetPlayedTime() const;
    void Advance(uint32_t milliseconds);
    void Step();
    void Finish();
    /// False when the action has destroyed this object.
    bool RunAction(Event event);

    static inline TVec3 s_globalRenderOrigin;

    const std::unique_ptr<TEmitterLocus> m_locus;
    const std::unique_ptr<TEmitterUp> m_up;
    const std::unique_ptr<TLuaParticleSystem> m_system;
    bool m_systemUsed = false;
    TString m_path;
    TVec3 m_renderOrigin;
    bool m_bindGenerator = false;
    bool m_useGlobalRenderOrigin = false;
    bool m_autoDestroy = false;
    int m_scriptedPlayTime = kUntilDone;

    bool m_playing = false;
    bool m_stopping = false;
    bool m_drawn = false;
    bool m_running = false; // particles have existed since Play; only then can the effect finish
    int m_playTime = 0;     // 0 when no end is pending
    uint32_t m_playStart = 0;
    std::shared_ptr<TClock> m_playClock; // on which that start was read; null for the engine's timer

    std::array<Action, 2> m_actions;
    std::shared_ptr<TClock> m_clock;
    TScopedTask<ParticlesEntityAnimTask> m_task;
};

/// Runs an effect script in a script state of its own. Each `CreateFx{x =, y =, spec =, autoDestroy =}` in it
/// adds an effect to the container, loaded but not playing. False when there is no container or the script
/// fails.
bool RunFxScript(DisplayObjectContainer* parent, const TString& scriptName);

} // namespace ZKT::Core
