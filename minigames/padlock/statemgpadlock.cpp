#include "minigames/padlock/statemgpadlock.h"

#include "core/foundation/clock.h"
#include "game/shell/nuvragame.h"
#include "minigames/common/lookup.h"
#include "minigames/padlock/lockrules.h"
#include "minigames/padlock/spintexture.h"

#include <algorithm>

namespace ZKT::Padlock {

void StateMGPadlock::PostChildrenInit(const TWindowStyle& style)
{
    StateMiniGame::PostChildrenInit(style);
    for (size_t index = 0; index < m_cubes.size(); ++index) {
        m_cubes[index] =
            MiniGames::RequireChild<SpinTexture>(GetMainContainer(), TString::Format("Cube%d", index + 1));
    }
}

void StateMGPadlock::Update(Object& owner)
{
    StateMiniGame::Update(owner);
    if (!m_solved) {
        CheckSolved();
    }
    if (!m_solved) {
        return;
    }
    const uint32_t now = GetClock()->GetTime();
    if (!m_solvedTime) {
        m_solvedTime = now;
    } else if (*m_solvedTime + kShowOpenMs < now) {
        KeepCompleting();
    }
}

void StateMGPadlock::CreateSkipButton()
{
    AddSkipButton(FindSkipContainer(), [this] {
        OnSolved();
        PlaySkipSound();
    });
}

void StateMGPadlock::CheckSolved()
{
    // A level that lacks a cube can only be skipped.
    if (!std::ranges::all_of(m_cubes, [](const auto& cube) { return cube.Get() != nullptr; })) {
        return;
    }
    if (IsOpen({m_cubes[0]->GetShownFace(), m_cubes[1]->GetShownFace(), m_cubes[2]->GetShownFace()})) {
        OnSolved();
    }
}

void StateMGPadlock::OnSolved()
{
    if (m_solved) {
        return;
    }
    m_solved = true;
    for (const auto& cube : m_cubes) {
        if (cube) {
            cube->SetEnabled(false);
        }
    }
    Nuvra::NuvraGame::Instance()->AddCondition(GetSceneName() + "_solved");
    CheckCallToActions();
}

} // namespace ZKT::Padlock
