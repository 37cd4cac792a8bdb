#include "framework/states/basegamestate.h"

#include "core/foundation/clock.h"
#include "core/script/windows/windowmanager.h"
#include "core/script/windowstyle.h"
#include "framework/aspectratioadjuster.h"
#include "framework/display/stage.h"
#include "framework/media/soundstack.h"
#include "framework/states/game.h"
#include "framework/tweening/transition.h"

namespace ZKT::Core {

BaseGameState::BaseGameState() : m_clock(TClock::Create()), m_stage(std::make_unique<Stage>(this))
{
    m_dispatcher.SetClock(m_clock);
}

BaseGameState::~BaseGameState() = default;

void BaseGameState::AddTask(std::shared_ptr<TTask> task)
{
    m_tasks.Add(std::move(task));
}

bool BaseGameState::RemoveTask(const TTask* task)
{
    return m_tasks.Remove(task);
}

void BaseGameState::ClearTasks()
{
    m_tasks.Clear();
}

void BaseGameState::SetFocusByName(const TString& name)
{
    if (auto* const object = m_stage->FindChildByName<InteractiveObject>(name)) {
        m_stage->SetFocus(object);
    }
}

void BaseGameState::InitFromLua(const TWindowStyle& style)
{
    SetName(style.GetString("name"));
    m_soundName = style.GetString("sound");
    m_transition = Tweening::ReadTransitionDescription(style);
}

void BaseGameState::Reset()
{
    m_clock->Resume();
    m_stage->Reset();
}

void BaseGameState::Enter(Object&)
{
    BaseGameState::ApplyAspectRatio();
    m_clock->Reset();
    m_clock->Resume();
    StartBackgroundSound();
    if (const TScript* const script = GetWindowScript()) {
        m_dialog = script->GetGlobalNumber("gIsDialog") != 0;
    }
}

void BaseGameState::StartBackgroundSound()
{
    const TString sound = GetSoundName();
    const Game* const game = Game::Instance();
    if (!m_soundLayers || !game) {
        return;
    }
    if (GetStatus() == StateStatus::Pushed) {
        game->GetSoundStack().PushSound(sound);
    } else if (GetStatus() == StateStatus::Changed) {
        game->GetSoundStack().SwapSound(sound);
    }
}

void BaseGameState::Update(Object&)
{
    m_dispatcher.Update();
    m_tasks.Run(TaskPhase::Update);
    m_stage->Update();
}

void BaseGameState::Exit(Object&)
{
    // A replaced state keeps its layer of sound, for its successor to swap.
    if (m_soundLayers && GetStatus() == StateStatus::Popped && Game::Instance()) {
        Game::Instance()->GetSoundStack().PopSound();
    }
    m_clock->Pause();
    if (m_dialog && TWindowManager::Instance()) {
        TWindowManager::Instance()->PostMessage({.type = kDialogClosedMessage});
    }
}

void BaseGameState::Resume(Object&)
{
    m_clock->Resume();
}

void BaseGameState::Pause(Object&)
{
    m_clock->Pause();
}

void BaseGameState::Draw()
{
    m_stage->Draw(TDrawInfo());
}

TString BaseGameState::GetStateType() const
{
    return {};
}

TString BaseGameState::GetSoundName() const
{
    return m_soundName;
}

void BaseGameState::ApplyAspectRatio()
{
    m_stage->GetDrawInfo().transform[0][0] = AspectRatioAdjuster::Instance().GetScale();
}

void BaseGameState::PauseClock()
{
    m_clock->Pause();
}

void BaseGameState::ResumeClock()
{
    m_clock->Resume();
}

bool BaseGameState::OnMouseUp(const TPoint& point)
{
    return m_stage->DispatchMouseUp(point);
}

bool BaseGameState::OnMouseDown(const TPoint& point)
{
    return m_stage->DispatchMouseDown(point);
}

bool BaseGameState::OnMouseMove(const TPoint& point)
{
    return m_stage->DispatchMouseMove(point);
}

void BaseGameState::OnMouseCancel()
{
    m_stage->DispatchMouseCancel();
}

bool BaseGameState::OnMouseLeave()
{
    return false;
}

bool BaseGameState::OnMouseOther(const TPoint& point)
{
    return m_stage->DispatchMouseOther(point);
}

bool BaseGameState::OnKeyDown(int key, int modifiers)
{
    return m_stage->OnKeyDown(key, modifiers);
}

bool BaseGameState::OnKeyUp(int key)
{
    return m_stage->OnKeyUp(key);
}

bool BaseGameState::OnChar(const TString& text)
{
    return m_stage->OnChar(text);
}

void BaseGameState::OnActivate()
{
    m_stage->OnActivate();
}

void BaseGameState::OnDeactivate()
{
    m_stage->OnDeactivate();
}

} // namespace ZKT::Core
