#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "minigames/common/grid.h"

namespace ZKT::PushMarble {

/// The board of pushing marbles, which scripts know as "PushMarbleMap". It reads the level's grid, draws its
/// blocks and holes, and hands the grid to its game. The marbles are built after it.
class Map : public Core::DisplayObjectContainer {
    TF50_CLASS(Map, DisplayObjectContainer);

public:
    /// The middle of a cell, in the coordinates of the stage.
    TVec2 GetGlobalPosition(MiniGames::Cell cell) const;

    void PostChildrenInit(const TWindowStyle& style) override;
    /// The pictures stand still.
    void Update() override {}

private:
    void AddPicture(MiniGames::Cell cell, const TString& texture);

    MiniGames::GridLayout m_layout;
};

} // namespace ZKT::PushMarble
