#include "minigames/turns/statemgturns.h"

#include "core/script/script.h"
#include "framework/display/stage.h"
#include "game/hud/widgets/arrowcontrol.h"
#include "minigames/common/lookup.h"
#include "minigames/turns/map.h"

namespace ZKT::Turns {

void StateMGTurns::SetBoard(Map& board)
{
    m_board = board;
}

Map* StateMGTurns::GetBoard() const
{
    return m_board.Get();
}

void StateMGTurns::OnPieceHome()
{
    m_pieceHome = true;
}

void StateMGTurns::Update(Object& owner)
{
    StateMiniGame::Update(owner);
    if (m_pieceHome && !(m_board && m_board->IsTurning())) {
        m_pieceHome = false;
        CompleteScene();
        KeepCompleting();
    }
}

void StateMGTurns::PostChildrenInit(const TWindowStyle& style)
{
    StateMiniGame::PostChildrenInit(style);
    for (const char* const name : {"left", "right"}) {
        auto* const arrow = MiniGames::RequireChild<Nuvra::ArrowControl>(&GetRootContainer(), name);
        if (!arrow) {
            continue;
        }
        arrow->SetAction(Core::ButtonEvent::Click, [this](Core::SimpleButton& clicked) {
            // The ratchet sounds even when the board is still turning and takes no notice.
            PlayEffect("audio/fx/fx_crests_mg_rotate.ogg");
            if (m_board) {
                m_board->Turn(static_cast<Nuvra::ArrowControl&>(clicked).GetArrowType());
            }
        });
    }
}

void StateMGTurns::CreateSkipButton()
{
    AddSkipButton(FindSkipContainer(), [this] {
        PlaySkipSound();
        SetActionOnComplete("SwapTopNavLevel(" + QuoteLuaString(kRewardScene) + ");");
        CompleteScene();
        KeepCompleting();
    });
}

} // namespace ZKT::Turns
