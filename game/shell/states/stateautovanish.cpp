#include "game/shell/states/stateautovanish.h"

#include "core/foundation/clock.h"
#include "core/foundation/numeric.h"
#include "core/script/windowstyle.h"
#include "game/shell/nuvragame.h"

namespace ZKT::Nuvra::States {

void StateAutoVanish::PostChildrenInit(const TWindowStyle& style)
{
    Scene::PostChildrenInit(style);
    m_remainingMs = Truncate(style.GetNumber("delay") * 1000);
    m_completeOnClick = style.GetBool("completeOnClick", true);
}

void StateAutoVanish::Enter(Object& owner)
{
    Scene::Enter(owner);
    m_lastTime = GetClock()->GetTime();
    m_vanished = false;
}

void StateAutoVanish::Update(Object& owner)
{
    Scene::Update(owner);
    const uint32_t now = GetClock()->GetTime();
    m_remainingMs -= now - m_lastTime;
    m_lastTime = now;
    // The script cannot close a scene while its entry transition is starting.
    if (m_remainingMs <= 0 && !NuvraGame::Instance()->IsInputBlocked()) {
        Vanish();
    }
}

bool StateAutoVanish::OnMouseDown(const TPoint&)
{
    if (!IsCurrent()) {
        return false;
    }
    if (m_completeOnClick) {
        Vanish();
    }
    return true;
}

void StateAutoVanish::Vanish()
{
    if (m_vanished) {
        return;
    }
    m_vanished = true;
    NuvraGame::Instance()->AddCondition(GetOwnSceneFolder() + GetOwnSceneName());
    RunActionOnComplete();
}

} // namespace ZKT::Nuvra::States
