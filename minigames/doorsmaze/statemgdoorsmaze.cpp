#include "minigames/doorsmaze/statemgdoorsmaze.h"

#include "framework/display/stage.h"
#include "game/hud/widgets/arrowcontrol.h"
#include "minigames/common/lookup.h"
#include "minigames/doorsmaze/map.h"
#include "minigames/doorsmaze/piece.h"

#include <algorithm>

namespace ZKT::DoorsMaze {

namespace {

constexpr const char* kRefusedSound = "audio/fx/fx_core_wrongclick.ogg";
constexpr const char* kBarredNote = "mg_doorsmaze_barred";

} // namespace

void StateMGDoorsMaze::SetBoard(Map& board)
{
    m_board = board;
}

Map* StateMGDoorsMaze::GetBoard() const
{
    return m_board.Get();
}

void StateMGDoorsMaze::AddPiece(Piece& piece)
{
    m_pieces.emplace_back(piece);
}

void StateMGDoorsMaze::OnArrow(Direction direction)
{
    const bool barred = m_board && m_board->GetMaze().IsBarredByDoor(direction);
    const bool moved = m_board && m_board->MovePiece(direction);
    PlayEffect("audio/fx/fx_item_place.ogg");
    if (!moved) {
        // Over the click, which every press gives: a hedge is plain to see, a gate's rule is not.
        GetSounds().Play(kRefusedSound, /*loop=*/false, /*stopOthers=*/false);
        if (barred) {
            TellOnPlaque(kBarredNote);
        }
    }
    // Also after the piece has reached the goal: the arrows stay, and a repeated condition changes nothing.
    if (IsSolved()) {
        OfferReward(GetSceneName() + "_solved");
    }
}

void StateMGDoorsMaze::PostChildrenInit(const TWindowStyle& style)
{
    RewardMiniGame::PostChildrenInit(style);
    for (const char* const name : {"up", "down", "left", "right"}) {
        auto* const arrow = MiniGames::RequireChild<Nuvra::ArrowControl>(&GetRootContainer(), name);
        if (arrow) {
            arrow->SetAction(Core::ButtonEvent::Click, [this](Core::SimpleButton& clicked) {
                OnArrow(static_cast<Direction>(static_cast<Nuvra::ArrowControl&>(clicked).GetArrowType()));
            });
        }
    }
}

bool StateMGDoorsMaze::IsSolved() const
{
    return std::ranges::any_of(m_pieces, [](const auto& piece) {
        return piece && piece->IsOnGoal() && piece->GetType() == Maze::kMovingPiece;
    });
}

} // namespace ZKT::DoorsMaze
