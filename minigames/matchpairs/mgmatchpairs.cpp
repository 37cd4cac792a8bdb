#include "minigames/matchpairs/mgmatchpairs.h"

#include "core/script/luatable.h"
#include "core/script/script.h"
#include "core/script/windowstyle.h"
#include "framework/display/stage.h"
#include "game/hud/clocks/stoneclock.h"
#include "minigames/common/lookup.h"

namespace ZKT::Nuvra::States::Minigames::MatchPairs {

namespace {

constexpr const char* kDialogTable = "gDialogTable";
constexpr const char* kDialogFrame = "level/menus/dummydialog.lua";

} // namespace

MGMatchPairs::MGMatchPairs() : m_controller(*this) {}

void MGMatchPairs::OnTableCleared()
{
    CompleteScene();
    KeepCompleting();
}

void MGMatchPairs::OnTimeUp()
{
    m_phase = kPhaseTimeUp;
    TScript* const script = GetWindowScript();
    if (!script) {
        return;
    }
    const TString dialog = QuoteLuaString(m_controller.GetSettings().path + "/continueplaying.lua");
    script->DoLuaString("DisplayStateDialog{" + dialog + ", " + QuoteLuaString(kDialogFrame) + "};");
    m_resumePending = true;
}

void MGMatchPairs::PostChildrenInit(const TWindowStyle& style)
{
    HintMiniGame::PostChildrenInit(style);
    m_controller.LoadConfig(style.GetString("luaConfigFile"));
    Core::DisplayObjectContainer* const main = GetMainContainer();
    if (!main) {
        MiniGames::ReportLevelFault(*this, "it has no main container for its cards");
        return;
    }
    m_controller.AttachBoard(*main);
    ResetDialogTable();
    if (Core::DisplayObjectContainer* const ui = GetUIContainer()) {
        m_controller.CreateClock(*ui);
    }
}

void MGMatchPairs::OnFirstUpdate()
{
    HintMiniGame::OnFirstUpdate();
    if (StoneClock* const clock = m_controller.GetClock()) {
        clock->Pause();
    }
    m_controller.StartGame();
}

void MGMatchPairs::Update(Object& owner)
{
    if (std::exchange(m_resumePending, false)) {
        if (StoneClock* const clock = m_controller.GetClock()) {
            clock->Pause();
        }
        if (IsExitOnResume()) {
            OnTableCleared();
            return;
        }
        m_controller.StartGame();
        m_phase = kPhasePlaying;
    }
    HintMiniGame::Update(owner);
    if (!IsExitOnResume()) {
        m_controller.Update();
    }
}

void MGMatchPairs::Exit(Object& owner)
{
    HintMiniGame::Exit(owner);
    m_controller.RemoveClock();
}

void MGMatchPairs::Pause(Object& owner)
{
    HintMiniGame::Pause(owner);
    // The time limit's clock runs on under a menu; the round should not.
    StoneClock* const clock = m_controller.GetClock();
    m_clockHeldByCover = clock && !clock->IsPaused() && !clock->IsStopped();
    if (m_clockHeldByCover) {
        clock->Pause();
    }
}

void MGMatchPairs::Resume(Object& owner)
{
    HintMiniGame::Resume(owner);
    if (StoneClock* const clock = m_controller.GetClock();
        clock && std::exchange(m_clockHeldByCover, false)) {
        clock->Resume();
    }
}

bool MGMatchPairs::OnBoardPress(const TPoint& point)
{
    if (IsActive() && GetRootContainer().IsEnabled() && m_controller.OnMouseDown(point)) {
        return true;
    }
    return HintMiniGame::OnBoardPress(point);
}

void MGMatchPairs::ResetDialogTable() const
{
    const TScript* const script = GetWindowScript();
    if (const auto dialog = script ? script->GetGlobalTable(kDialogTable) : std::nullopt) {
        dialog->SetBool("exitOnResume", false);
        dialog->SetBool("resetOnResume", false);
    }
}

} // namespace ZKT::Nuvra::States::Minigames::MatchPairs
