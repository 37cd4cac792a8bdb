#include "minigames/freepharaoh/mgfreepharaon.h"

#include "adventure/screensnapshot.h"
#include "core/script/windowstyle.h"
#include "framework/display/stage.h"
#include "framework/display/widgets/simplebutton.h"
#include "framework/states/game.h"
#include "game/scenes/namedtransition.h"
#include "game/shell/nuvragame.h"
#include "minigames/common/lookup.h"
#include "minigames/freepharaoh/board.h"

namespace ZKT::Nuvra::States::Minigames {

using Core::DisplayObjectContainer;
using FreePharaoh::Board;

namespace {

constexpr const char* kReward = "key_mg_freepharaoh";
constexpr int kSkipKey = 'O';
constexpr int kSolvedPhase = 3; // the scene's phase once the last configuration is solved

UserProgressRecord& Progress()
{
    return NuvraGame::Instance()->GetProgress();
}

} // namespace

MGFreePharaon::MGFreePharaon() = default;

MGFreePharaon::~MGFreePharaon() = default;

void MGFreePharaon::PostChildrenInit(const TWindowStyle& style)
{
    RewardMiniGame::PostChildrenInit(style);
    SetAvailableItemsEnabled(false);
    SetAvailableItemVisible(kReward, false);
    NuvraGame& game = *NuvraGame::Instance();
    if (game.GetCondition(GetSolvedCondition())) {
        OnSolved();
        return;
    }
    m_mainContainer = MiniGames::RequireChild<DisplayObjectContainer>(GetMainContainer(), "mainContainer");
    if (m_board) {
        return;
    }
    m_configIndex = game.IsConditionLocked() ? 0 : Progress().freePharaohStage;
    if (m_configIndex >= kConfigurations) {
        // Solved before, though the condition has gone: there is nothing left to play.
        OnSolved();
        return;
    }
    m_board = std::make_unique<Board>(
        kBoardScript, MiniGames::FindChild<DisplayObjectContainer>(GetMainContainer(), "gameMainContainer"));
    m_board->LoadConfig(m_configIndex);
    if (!m_mainContainer) {
        return;
    }
    if (auto own = m_board->TakeContainer()) {
        m_mainContainer->AddChild(std::move(own));
    } else if (DisplayObjectContainer* const container = m_board->GetContainer()) {
        m_mainContainer->Adopt(*container);
    }
}

void MGFreePharaon::Update(Object& owner)
{
    RewardMiniGame::Update(owner);
    if (!m_board || m_phase != 0) {
        return;
    }
    if (!m_board->IsSolved()) {
        m_board->Update();
        return;
    }
    PlayEffect("audio/fx/fx_core_popup_success.ogg");
    if (!Advance()) {
        OnSolved();
    }
}

bool MGFreePharaon::OnMouseUp(const TPoint& point)
{
    if (!m_board || !m_board->IsDragging()) {
        return RewardMiniGame::OnMouseUp(point);
    }
    if (m_board->EndDrag() && !m_board->IsSolved()) {
        PlayEffect("audio/fx/fx_piece_slide.ogg");
    }
    return true;
}

void MGFreePharaon::OnMouseCancel()
{
    if (m_board) {
        m_board->CancelDrag();
    }
    RewardMiniGame::OnMouseCancel();
}

bool MGFreePharaon::OnBoardPress(const TPoint& point)
{
    if (m_board && IsActive()) {
        m_board->OnMouseDown(point);
    }
    return RewardMiniGame::OnBoardPress(point);
}

bool MGFreePharaon::OnMouseMove(const TPoint& point)
{
    if (m_board) {
        m_board->SetMouse(point);
    }
    return RewardMiniGame::OnMouseMove(point);
}

bool MGFreePharaon::OnMouseLeave()
{
    return OnMouseUp(ToPoint(Core::Stage::GetLastMousePosition()));
}

bool MGFreePharaon::OnKeyDown(int key, int modifiers)
{
    if (key == kSkipKey && m_board && Core::Game::IsCheatMode() && Advance()) {
        return true;
    }
    return RewardMiniGame::OnKeyDown(key, modifiers);
}

void MGFreePharaon::DestroyBoard()
{
    m_board.reset();
}

void MGFreePharaon::RestartBoard()
{
    if (!m_board) {
        return;
    }
    FreeNavigationLibrary::CaptureScreenSnapshot();
    Progress().freePharaohStage = 0;
    m_configIndex = 0;
    m_board->LoadConfig(m_configIndex);
    StartNamedTransition("CommonFadeTransition");
}

void MGFreePharaon::CreateSkipButton()
{
    AddSkipButton(FindSkipContainer(), [this] {
        PlaySkipSound();
        OnSolved();
    });
}

void MGFreePharaon::OnRewardCollected()
{
    NuvraGame::Instance()->AddCondition(GetSceneName() + "_picked");
    RewardMiniGame::OnRewardCollected();
}

bool MGFreePharaon::Advance()
{
    UserProgressRecord& progress = Progress();
    ++progress.freePharaohStage;
    progress.Save();
    m_configIndex =
        NuvraGame::Instance()->IsConditionLocked() ? m_configIndex + 1 : progress.freePharaohStage;
    if (m_configIndex >= kConfigurations) {
        return false;
    }
    m_board->LoadConfig(m_configIndex);
    return true;
}

void MGFreePharaon::OnSolved()
{
    if (Core::SimpleButton* const skip = GetSkipButton()) {
        skip->SetEnabled(false);
        skip->SetVisible(false);
    }
    OfferReward(GetSolvedCondition());
    m_phase = kSolvedPhase;
    Progress().freePharaohStage = kConfigurations;
}

TString MGFreePharaon::GetSolvedCondition() const
{
    return GetSceneName() + "_solved";
}

} // namespace ZKT::Nuvra::States::Minigames
