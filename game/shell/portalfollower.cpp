#include "game/shell/portalfollower.h"

#include "adventure/states/navigationlevel.h"
#include "core/platform/timesource.h"
#include "core/script/script.h"
#include "core/services/gamestate.h"
#include "game/shell/nuvragame.h"

#include <algorithm>

namespace ZKT::Nuvra {
namespace {

using FreeNavigationLibrary::States::NavigationLevel;

/// Whether the state is the screen that its script names.
bool IsScreen(const Core::State& state, const TString& name)
{
    const auto* const level = Core::ObjectCast<NavigationLevel>(&state);
    return state.GetName() == name || (level && level->GetOwnSceneName() == name);
}

} // namespace

void PortalFollower::Update()
{
    TF50::TGameState* const state = TF50::TGameState::Instance();
    TF50::TScript* const script = TF50::GetWindowScript();
    if (!state || !script) {
        return;
    }
    ReportPause();
    // A request is served once it is asked for, so it is asked for only when the scripts can act on it.
    if (m_game.IsConditionLocked() || m_game.IsRecovering() || !script->IsYielded()) {
        return;
    }
    // The box about a damaged file of players lies over the main menu, and is read before the menu is
    // reached.
    m_hasReachedMenu = m_hasReachedMenu || IsAtMainMenu();
    if (!m_hasReachedMenu) {
        return;
    }
    const bool backToMenu = state->QueryJumpToMenu();
    const bool restart = state->QueryRestartMode();
    if ((backToMenu || restart) && !IsAtMainMenu()) {
        script->CallGlobal(backToMenu ? "HostBackToMenu" : "HostRestart");
    }
}

void PortalFollower::ReportPause()
{
    TF50::TGameState* const state = TF50::TGameState::Instance();
    if (const bool paused = IsPlayerPaused(); state && paused != m_paused) {
        m_paused = paused;
        state->SetStateInt("pause", paused ? 1 : 0);
    }
}

bool PortalFollower::IsPlayerPaused() const
{
    const auto& states = m_game.GetStateMachine().GetStates();
    // The host's own pause stands the time too, and the host knows of that one.
    return TF50::TimeSource::IsPaused(TF50::TimeSource::PauseReason::Player) ||
           std::ranges::any_of(states, [](const auto& state) { return IsScreen(*state, "pausemenu"); });
}

bool PortalFollower::IsAtMainMenu() const
{
    const auto scene = m_game.GetCurrentScene();
    return scene && IsScreen(*scene, "mainmenu");
}

} // namespace ZKT::Nuvra
