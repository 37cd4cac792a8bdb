#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "minigames/common/grid.h"

namespace ZKT::Pipes {

/// The board of the pipes, which scripts know as "PipesMap". It reads the level's grid, scatters the rocks
/// ("destructors" of them), works out how many pipes of each shape the player gets, and hands all that to its
/// game. The source pipes are built after it.
class Map : public Core::DisplayObjectContainer {
    TF50_CLASS(Map, DisplayObjectContainer);

public:
    const MiniGames::GridLayout& GetLayout() const { return m_layout; }

    void PostChildrenInit(const TWindowStyle& style) override;
    /// Nothing on the board moves.
    void Update() override {}

private:
    void AddRock(MiniGames::Cell cell);

    MiniGames::GridLayout m_layout;
};

} // namespace ZKT::Pipes
