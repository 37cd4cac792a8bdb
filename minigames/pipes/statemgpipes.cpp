#include "minigames/pipes/statemgpipes.h"

#include "core/script/windowstyle.h"
#include "framework/display/movieclip.h"
#include "game/shell/nuvragame.h"
#include "minigames/common/lookup.h"
#include "minigames/pipes/map.h"
#include "minigames/pipes/pipe.h"

namespace ZKT::Pipes {

using MiniGames::Cell;

namespace {

constexpr const char* kWaterSound = "audio/fx/fx_water_MG.ogg";

} // namespace

StateMGPipes::StateMGPipes()
{
    m_bindings.Bind("CheckPath", [this] { CheckPath(); });
    m_bindings.Bind("ShowPath", [this] { ShowPath(); });
}

int StateMGPipes::GetPipeCount(int type) const
{
    const auto found = m_pipeCounts.find(type);
    return found == m_pipeCounts.end() ? 0 : found->second;
}

void StateMGPipes::SetMap(Map& map, PipeBoard board, std::map<int, int> pipeCounts)
{
    m_map = map;
    m_board = std::move(board);
    m_pipeCounts = std::move(pipeCounts);
}

size_t StateMGPipes::AddPipe(int type)
{
    return m_board.AddPipe(type);
}

bool StateMGPipes::WithdrawPipe(const Pipe& pipe)
{
    return pipe.GetBoardId() && m_board.WithdrawPipe(*pipe.GetBoardId());
}

bool StateMGPipes::DropOnMap(Pipe& pipe)
{
    if (!m_map || !pipe.GetBoardId() || !pipe.GetParent()) {
        return false;
    }
    const MiniGames::GridLayout& layout = m_map->GetLayout();
    const std::optional<Cell> cell =
        NearestCell(m_board.GetCells(), layout, m_map->GlobalToLocal(pipe.GetGlobalPosition()));
    if (!cell || !m_board.Drop(*pipe.GetBoardId(), *cell)) {
        return false;
    }
    pipe.SetPosition(pipe.GetParent()->GlobalToLocal(m_map->LocalToGlobal(layout.PositionOf(*cell))));
    return true;
}

void StateMGPipes::CheckPath()
{
    if (m_board.IsConnected()) {
        ShowPath();
    }
}

void StateMGPipes::ShowPath()
{
    if (auto* const water = MiniGames::RequireChild<Core::MovieClip>(GetUIContainer(), "dirty_water")) {
        water->Play();
    }
    Nuvra::NuvraGame::Instance()->AddCondition(kSolvedCondition);
    CheckCallToActions();
    EnableAvailableItems();
    PlayEffect(kWaterSound);
}

void StateMGPipes::PostChildrenInit(const TWindowStyle& style)
{
    RewardMiniGame::PostChildrenInit(style);
    if (Nuvra::NuvraGame::Instance()->GetCondition(kSolvedCondition)) {
        EnableAvailableItems();
        PlayEffect(kWaterSound);
    }
}

void StateMGPipes::CreateSkipButton()
{
    AddSkipButton(FindSkipContainer(), [this] {
        PlaySkipSound();
        ShowPath();
    });
}

} // namespace ZKT::Pipes
