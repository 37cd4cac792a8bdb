#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "minigames/common/grid.h"

namespace ZKT::Jump {

/// A cell of the jump board. A tile shows the pictures of the level's cell script; the other cells show
/// nothing of their own.
class MapPosition : public Core::DisplayObjectContainer {
    TF50_CLASS(MapPosition, DisplayObjectContainer);

public:
    static constexpr const char* kTileScript = "level/minigames/jump/cell/cell.lua";

    MapPosition(int type, MiniGames::Cell cell) : m_type(type), m_cell(cell) {}

    int GetType() const { return m_type; }
    MiniGames::Cell GetCell() const { return m_cell; }

    /// Builds the tile's pictures; the cell must be on its stage by then.
    void BuildPictures();

private:
    int m_type;
    MiniGames::Cell m_cell;
};

} // namespace ZKT::Jump
