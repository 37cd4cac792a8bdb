#include "minigames/pipes/map.h"

#include "core/script/windowstyle.h"
#include "framework/states/game.h"
#include "minigames/common/lookup.h"
#include "minigames/pipes/pipeboard.h"
#include "minigames/pipes/statemgpipes.h"

namespace ZKT::Pipes {

using MiniGames::Cell;

void Map::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    m_layout = MiniGames::ReadGridLayout(style);
    PipeBoard board(MiniGames::ReadGridMap(style, MiniGames::ReadGridSize(style, *this)));
    if (!board.GetInlet() || !board.GetOutlet()) {
        MiniGames::ReportLevelFault(*this, "its \"map\" lacks an inlet or an outlet");
    }
    TRandom& random = Core::Game::Instance()->GetRandom();
    board.PlaceRocks(style.GetInt("destructors"), random);
    for (const Cell cell : board.GetCells().Cells()) {
        if (board.ValueAt(cell) == kRock) {
            AddRock(cell);
        }
    }
    std::map<int, int> counts = CountPipesForPath(board.FindPath(), random);
    if (auto* const game = MiniGames::RequireOwner<StateMGPipes>(*this)) {
        game->SetMap(*this, std::move(board), std::move(counts));
    }
}

void Map::AddRock(Cell cell)
{
    DisplayObjectContainer* const parent = GetParent();
    if (!parent) {
        return;
    }
    auto& rock = parent->EmplaceChild<DisplayObjectContainer>();
    rock.SetPosition(parent->GlobalToLocal(LocalToGlobal(m_layout.PositionOf(cell))));
    Core::Game::Instance()->LoadDisplayHierarchyFile(rock, "level/minigames/pipes/pipe_lua/destructor.lua");
}

} // namespace ZKT::Pipes
