#include "framework/media/particles.h"

#include "core/anim/particles/luaparticlesystem.h"
#include "core/foundation/clock.h"
#include "core/foundation/platform.h"
#include "core/script/luastack.h"
#include "core/script/script.h"
#include "core/script/windowstyle.h"
#include "framework/display/stage.h"
#include "framework/media/emitterinputs.h"
#include "framework/states/basegamestate.h"
#include "framework/states/game.h"

#include <algorithm>

namespace ZKT::Core {
namespace {

constexpr uint32_t kTaskPeriodMs = 15;
constexpr uint32_t kStepMs = 12;
constexpr uint32_t kMaxStepsPerRun = 4;

uint32_t TimeOn(const std::shared_ptr<TClock>& clock)
{
    return clock ? clock->GetTime() : TPlatform::GetTimer();
}

} // namespace

/// Moves an effect on in steps of a fixed length. Time that does not fill a step is dropped, and so is most
/// of a long frame.
class ParticlesEntityAnimTask : public TAnimTask {
public:
    ParticlesEntityAnimTask(Particles& particles, std::shared_ptr<TClock> clock)
        : TAnimTask(std::move(clock)), m_particles(particles), m_lastRun(Now())
    {
        SetPeriod(kTaskPeriodMs, Repeat::FromNow);
    }

    bool Animate() override
    {
        if (GetClock() && GetClock()->IsPaused()) {
            return true;
        }
        const uint32_t now = Now();
        const uint32_t steps = std::min((now - std::exchange(m_lastRun, now)) / kStepMs, kMaxStepsPerRun);
        for (uint32_t step = 0; step < steps; ++step) {
            m_particles.Advance(kStepMs);
        }
        m_particles.Step();
        return true;
    }

private:
    Particles& m_particles;
    uint32_t m_lastRun;
};

Particles::Particles(const TString& path)
    : m_locus(std::make_unique<TEmitterLocus>()), m_up(std::make_unique<TEmitterUp>()),
      m_system(std::make_unique<TLuaParticleSystem>())
{
    Load(path);
}

Particles::~Particles() = default;

bool Particles::Load(const TString& path, bool reset)
{
    if (reset) {
        m_drawn = false;
        // Setting a system up makes a new script state, which one that is untouched can do without.
        if (std::exchange(m_systemUsed, false)) {
            m_system->Setup();
        }
    }
    if (path.IsEmpty()) {
        return true;
    }
    m_systemUsed = true;
    PlaceEmitter(GetConcatenatedDrawInfo().transform);
    m_system->RegisterValue("dLocus", m_locus.get());
    m_system->RegisterValue("dUp", m_up.get());
    if (!m_system->Load(path)) {
        return false;
    }
    m_path = path;
    if (!m_task) {
        StartTask();
    }
    SetEmitting(false);
    return true;
}

void Particles::Play(int timeMs)
{
    if (timeMs == 0) {
        return;
    }
    SetEmitting(true);
    m_playing = true;
    m_stopping = false;
    m_running = false;
    m_playTime = std::max(timeMs, kUntilDone);
    m_playClock = FindClock();
    m_playStart = TimeOn(m_playClock);
}

void Particles::Stop()
{
    SetEmitting(false);
    m_playTime = 0;
    m_stopping = true;
}

bool Particles::IsDone() const
{
    return m_system->IsDone();
}

void Particles::SetClock(std::shared_ptr<TClock> clock)
{
    const uint32_t played = GetPlayedTime();
    m_clock = std::move(clock);
    m_playClock = FindClock();
    m_playStart = TimeOn(m_playClock) - played;
    if (m_task) {
        StartTask();
    }
}

void Particles::SetAction(Action action, Event event)
{
    m_actions[static_cast<size_t>(event)] = std::move(action);
}

void Particles::InitFromLua(const TWindowStyle& style)
{
    DisplayObject::InitFromLua(style);
    m_autoDestroy = style.GetBool("autoDestroy");
    m_bindGenerator = style.GetBool("bindGenerator");
    m_useGlobalRenderOrigin = style.GetBool("useGlobalRenderOrigin");
    if (const TString path = style.GetString("path"); !path.IsEmpty()) {
        Load(path);
    }
    m_scriptedPlayTime = style.GetInt("playTime", kUntilDone);
    if (style.GetBool("autoPlay", true)) {
        Play(m_scriptedPlayTime);
    }
}

void Particles::Draw(const TDrawInfo& parentInfo)
{
    if (!m_playing || !IsDrawn()) {
        return;
    }
    if (m_useGlobalRenderOrigin) {
        m_renderOrigin = s_globalRenderOrigin;
    }
    const TMat3 placement = TDrawInfo::Concat(GetDrawInfo(), parentInfo).transform;
    PlaceEmitter(placement);
    m_up->SetValue({placement[1][0], -placement[1][1]});
    m_drawn = true;
    m_system->Draw(m_renderOrigin);
}

void Particles::StartTask()
{
    m_task = TPlatform::Instance()->GetTaskList().Emplace<ParticlesEntityAnimTask>(*this, m_clock);
}

void Particles::PlaceEmitter(const TMat3& placement)
{
    const TVec2 origin = m_bindGenerator ? TVec2{m_renderOrigin.x, m_renderOrigin.y} : TVec2();
    m_locus->SetValue(placement.GetTranslation() - origin);
}

void Particles::SetEmitting(bool emitting)
{
    m_system->GetScript()->SetGlobal("gActive", emitting);
}

std::shared_ptr<TClock> Particles::FindClock() const
{
    const Stage* const stage = GetStage();
    return !m_clock && stage && stage->GetOwnerState() ? stage->GetOwnerState()->GetClock() : m_clock;
}

uint32_t Particles::GetPlayedTime() const
{
    return TimeOn(m_playClock) - m_playStart;
}

void Particles::Advance(uint32_t milliseconds)
{
    if (m_drawn && m_playing) {
        m_system->Update(static_cast<int>(milliseconds));
    }
}

void Particles::Step()
{
    if (!IsVisible() || !m_drawn) {
        return;
    }
    if (!m_running) {
        m_running = m_system->GetParticleCount() > 0;
        return;
    }
    if (m_playTime > 0 && GetPlayedTime() > static_cast<uint32_t>(m_playTime)) {
        Stop();
        if (!RunAction(Event::TimeUp)) {
            return;
        }
    }
    if ((m_stopping || m_playTime == kUntilDone) && m_system->GetParticleCount() == 0) {
        Finish();
    }
}

void Particles::Finish()
{
    m_stopping = false;
    m_playing = false;
    m_running = false;
    if (RunAction(Event::Finished) && m_autoDestroy && Game::Instance()) {
        Game::Instance()->DeleteLater(*this);
    }
}

bool Particles::RunAction(Event event)
{
    const ObjectRef self(this);
    if (const Action action = m_actions[static_cast<size_t>(event)]) {
        action(*this);
    }
    return static_cast<bool>(self);
}

bool RunFxScript(DisplayObjectContainer* parent, const TString& scriptName)
{
    if (!parent) {
        return false;
    }
    TScript script;
    lua_pushlightuserdata(script.GetLuaState(), parent);
    lua_setglobal(script.GetLuaState(), "gParent");
    script.Bind("CreateFx", [&script, parent](const TLuaTable& table) {
        // The script may clear the global, but what it puts there is never taken for an address.
        if (script.GetGlobal("gParent").IsNil()) {
            return;
        }
        auto effect = std::make_unique<Particles>(table.GetString("spec"));
        effect->SetPosition(table.GetFloat("x"), table.GetFloat("y"));
        effect->SetAutoDestroy(table.GetBool("autoDestroy"));
        parent->AddChild(std::move(effect));
    });
    return script.RunScript(scriptName);
}

} // namespace ZKT::Core
