#include "minigames/pushmarbles/statemgpushmarble.h"

#include "core/script/windowstyle.h"
#include "framework/display/movieclip.h"
#include "framework/display/stage.h"
#include "game/hud/widgets/arrowcontrol.h"
#include "game/shell/nuvragame.h"
#include "minigames/common/lookup.h"
#include "minigames/pushmarbles/map.h"
#include "minigames/pushmarbles/marbles.h"

namespace ZKT::PushMarble {

using namespace MiniGames;

void StateMGPushMarble::SetMap(Map& map, MarbleBoard board)
{
    m_map = map;
    m_board = std::move(board);
}

void StateMGPushMarble::AddMarble(Marbles& marble, int type, Cell cell)
{
    const MarbleBoard::MarbleId id = m_board.AddMarble(type, cell);
    m_marbles.resize(id + 1);
    m_marbles[id] = marble;
    if (!m_board.CellOf(id)) {
        ReportLevelFault(marble,
                         TString::Format("it cannot lie on row %d, column %d", cell.row, cell.column));
    }
    ShowMarbles();
}

void StateMGPushMarble::Move(int direction)
{
    PlayEffect("audio/fx/fx_item_place_generic.ogg");
    if (m_solved || !m_board.MovePlayer(direction)) {
        return;
    }
    ShowMarbles();
    // Only after the whole move: a push that wins may still be rolling a marble out of a hole behind it.
    if (m_board.IsSolved()) {
        OnSolved();
    }
}

void StateMGPushMarble::PostChildrenInit(const TWindowStyle& style)
{
    RewardMiniGame::PostChildrenInit(style);
    BindArrows();
    m_endGameCondition = style.GetString("endGameCondition");
    m_endAnimationCondition = style.GetString("endAnimationCondition");
    if (!m_endGameCondition.IsEmpty() && Nuvra::NuvraGame::Instance()->GetCondition(m_endGameCondition)) {
        OnSolved();
    }
}

void StateMGPushMarble::CreateSkipButton()
{
    AddSkipButton(GetUIContainer(), [this] {
        PlaySkipSound();
        OnSolved();
    });
}

void StateMGPushMarble::BindArrows()
{
    for (const char* const name : {"up", "down", "left", "right"}) {
        if (auto* const arrow = RequireChild<Nuvra::ArrowControl>(&GetRootContainer(), name)) {
            arrow->SetAction(Core::ButtonEvent::Click, [this](Core::SimpleButton& clicked) {
                Move(static_cast<Nuvra::ArrowControl&>(clicked).GetArrowType());
            });
        }
    }
}

void StateMGPushMarble::ShowMarbles()
{
    if (!m_map) {
        return;
    }
    for (MarbleBoard::MarbleId id = 0; id < m_marbles.size(); ++id) {
        Marbles* const marble = m_marbles[id].Get();
        const std::optional<Cell> cell = m_board.CellOf(id);
        if (marble && cell && marble->GetParent()) {
            marble->SetPosition(marble->GetParent()->GlobalToLocal(m_map->GetGlobalPosition(*cell)));
        }
    }
}

void StateMGPushMarble::OnSolved()
{
    if (m_solved) {
        return;
    }
    m_solved = true;
    SetVisibleIfPresent(RequireChild(&GetRootContainer(), "gameContainer"), false);
    if (auto* const ending = RequireChild<Core::MovieClip>(GetMiddleContainer(), "end_animation")) {
        ending->SetVisible(true);
        ending->Rewind();
        ending->Play();
    }
    Nuvra::NuvraGame& game = *Nuvra::NuvraGame::Instance();
    for (const TString& condition : {m_endGameCondition, m_endAnimationCondition}) {
        if (!condition.IsEmpty()) {
            game.AddCondition(condition);
        }
    }
    CheckCallToActions();
    EnableAvailableItems();
}

} // namespace ZKT::PushMarble
